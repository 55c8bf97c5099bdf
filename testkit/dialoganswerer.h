#pragma once
// Answers real modal dialogs and popup menus as they open, one handler each,
// in order. A window that opens with no handler left is closed at once and
// fails the test; so does a handler left over at the end. The window that
// was modal when the answerer came is the caller's and is never answered.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <deque>
#include <functional>
#include <vector>

namespace zyk::testing {

class DialogAnswerer : public QObject {
public:
    using Handler = std::function<void(QWidget *)>;

    explicit DialogAnswerer(std::vector<Handler> handlers)
        : handlers_(handlers.begin(), handlers.end()), before_(QApplication::activeModalWidget()) {
        connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
        timer_.start(10);
    }
    // Text for an input box, or the caption of the button to press.
    explicit DialogAnswerer(const std::deque<QString> &answers) : DialogAnswerer(handlersFor(answers)) {}

    ~DialogAnswerer() override {
        if (!failure_.isEmpty())
            QTest::qFail(qPrintable(failure_), __FILE__, __LINE__);
        else if (!handlers_.empty())
            QTest::qFail("a dialog did not open", __FILE__, __LINE__);
    }
    bool done() const { return handlers_.empty() && failure_.isEmpty(); }
    QStringList seen;
    QList<QRect> frames;   // each dialog's frame as it was shown
    QList<QRect> clients;  // and its client area

    // A handler that types text into an input box or presses the button so captioned.
    static Handler Answer(const QString &answer) {
        return [answer](QWidget *open) {
            if (auto *input = qobject_cast<QInputDialog *>(open)) {
                input->setTextValue(answer);
                input->accept();
                return;
            }
            if (auto *box = qobject_cast<QMessageBox *>(open)) {
                for (QAbstractButton *button : box->buttons()) {
                    if (button->text() == answer) {
                        button->click();
                        return;
                    }
                }
            }
            QTest::qFail(qPrintable(QStringLiteral("no button \"%1\" in \"%2\"").arg(answer, open->windowTitle())),
                         __FILE__, __LINE__);
            close(open);
        };
    }

private:
    static std::vector<Handler> handlersFor(const std::deque<QString> &answers) {
        std::vector<Handler> handlers;
        for (const QString &answer : answers) handlers.push_back(Answer(answer));
        return handlers;
    }
    static void close(QWidget *open) {
        if (auto *dialog = qobject_cast<QDialog *>(open))
            dialog->reject();
        else
            open->close();
    }

    // A task's question waits without being modal (see WaitingGate).
    static QWidget *waitingQuestion() {
        QWidget *found = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QLatin1String("TaskDialog")) found = w;
        return found;
    }

    void poll() {
        QWidget *open = QApplication::activePopupWidget();
        if (!open) open = QApplication::activeModalWidget();
        if (!open) open = waitingQuestion();
        if (!open || open == last_ || open == before_) return;
        last_ = open;
        // A new dialog object may reuse the address; forget it once it is gone.
        connect(open, &QObject::destroyed, this, [this] { last_ = nullptr; });
        seen << open->windowTitle();
        frames << open->frameGeometry();
        clients << open->geometry();
        if (handlers_.empty()) {
            if (failure_.isEmpty()) failure_ = QStringLiteral("unexpected \"%1\"").arg(open->windowTitle());
            close(open);
            return;
        }
        const Handler handler = handlers_.front();
        handlers_.pop_front();
        handler(open);
    }

    std::deque<Handler> handlers_;
    QString failure_;
    QTimer timer_;
    QWidget *last_ = nullptr;
    QPointer<QWidget> before_;
};

}  // namespace zyk::testing
