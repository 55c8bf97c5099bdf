#pragma once
// While a task's question waits, the user may still look things up in the
// widgets let through (the element list): the question is shown without
// modality, and an application-wide filter holds back every other input,
// so that no second task can start and no window closes.
#include <QList>
#include <QObject>
#include <QPointer>

class QDialog;
class QKeyEvent;
class QWidget;

class WaitingGate : public QObject {
public:
    explicit WaitingGate(QObject *parent = nullptr) : QObject(parent) {}

    // widget and everything inside it take input while a question waits;
    // keys that would move the focus elsewhere (Tab) and its context menu
    // stay held back. Text, Backspace and Enter typed anywhere in the asking
    // window go to the waiting input box.
    void LetThrough(QWidget *widget) { open_ << widget; }
    // Shows dialog and waits until it is closed; its result, as exec() gives it.
    int Wait(QDialog &dialog);
    bool Waiting() const { return !waiting_.isEmpty(); }

    // The object name a waiting dialog carries, so that tests can find it.
    static QString DialogName();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool insideDialog(const QWidget *widget) const;
    bool letThrough(const QWidget *widget) const;
    // Passes a key typed in the asking window to the waiting input box.
    bool handToAnswer(const QWidget *widget, QKeyEvent *event);

    QList<QPointer<QWidget>> open_;
    QList<QDialog *> waiting_;
};
