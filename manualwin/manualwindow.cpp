/*
 * Shows the guide in a window of its own, with a list of titles that drives a text browser. A page
 * change goes through the list's current row, whether it comes from a click or from ShowPage(),
 * and the row-change handler puts the page into the browser. Buttons and shortcuts both end in
 * SetPercent() or Print(), so rounding and limits sit in one place. Printing builds a separate
 * document and leaves the window's zoom and chosen page out of account.
 */
#include "manualwin/manualwindow.h"

#include <QAction>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "manualwin/manualpages.h"
#include "platform/qt/placement.h"

ManualWindow::ManualWindow(QWidget *parent) : QWidget(parent, kFeatureWindow) {
    setWindowTitle(QStringLiteral("Zyklomat – Handbuch"));
    pages_ = new QListWidget(this);
    for (const ManualPage &page : ManualPages()) pages_->addItem(page.title);
    text_ = new QTextBrowser(this);
    // Keeps a click on a link from replacing the page, which would leave the browser out of step
    // with the list.
    text_->setOpenLinks(false);
    // Taken once, before any zoom. Sizes are computed from this base, so repeated zooming does not
    // build up rounding errors.
    basePoints_ = text_->font().pointSizeF();

    auto *larger = new QPushButton(QStringLiteral("Größer"), this);
    auto *smaller = new QPushButton(QStringLiteral("Kleiner"), this);
    auto *print = new QPushButton(QStringLiteral("Drucken …"), this);
    auto *close = new QPushButton(QStringLiteral("Schließen"), this);
    connect(larger, &QPushButton::clicked, this, [this] { SetPercent(percent_ + 25); });
    connect(smaller, &QPushButton::clicked, this, [this] { SetPercent(percent_ - 25); });
    connect(print, &QPushButton::clicked, this, [this] { Print(); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    const auto shortcut = [this](QList<QKeySequence> keys, auto run) {
        auto *action = new QAction(this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, run);
        addAction(action);
    };
    // On many keyboards plus is the shifted equals key, so Ctrl+= counts as Ctrl++ too.
    shortcut({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
             [this] { SetPercent(percent_ + 25); });
    shortcut({QKeySequence(Qt::CTRL | Qt::Key_Minus)}, [this] { SetPercent(percent_ - 25); });
    shortcut({QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { SetPercent(100); });
    shortcut({QKeySequence(Qt::CTRL | Qt::Key_P)}, [this] { Print(); });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(larger);
    buttons->addWidget(smaller);
    buttons->addStretch(1);
    buttons->addWidget(print);
    buttons->addWidget(close);
    auto *body = new QHBoxLayout;
    body->addWidget(pages_, 0);
    body->addWidget(text_, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);

    // The list is only as wide as its longest title.
    pages_->setMaximumWidth(pages_->sizeHintForColumn(0) + 4 * pages_->frameWidth() + 24);
    connect(pages_, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row is -1 when the list has no current item.
        if (row < 0 || row >= PageCount()) return;
        const ManualPage &page = ManualPages()[static_cast<size_t>(row)];
        text_->setHtml(QStringLiteral("<h2>%1</h2>").arg(page.title.toHtmlEscaped()) + page.html);
    });
    // Has to follow the connect above: the row change it causes is what fills the browser for the
    // first time.
    ShowPage(0);
    resize(760, 560);
}

int ManualWindow::PageCount() const { return static_cast<int>(ManualPages().size()); }

int ManualWindow::CurrentPage() const { return pages_->currentRow(); }

// Out-of-range numbers go to the nearest page. The clamp needs at least one page.
void ManualWindow::ShowPage(int index) { pages_->setCurrentRow(std::clamp(index, 0, PageCount() - 1)); }

void ManualWindow::SetPercent(int percent) {
    // Rounds to the nearest multiple of 25 before clamping: 112 gives 124 / 25 = 4, hence 100,
    // while 113 gives 125 / 25 = 5, hence 125. At 300, a further step asks for 325 and ends at 300
    // again.
    percent = std::clamp((percent + 12) / 25 * 25, 75, 300);
    if (percent == percent_) return;
    percent_ = percent;
    applyPercent();
}

void ManualWindow::applyPercent() {
    QFont font = text_->font();
    font.setPointSizeF(basePoints_ * percent_ / 100.0);
    text_->setFont(font);
    QFont listFont = pages_->font();
    listFont.setPointSizeF(basePoints_ * percent_ / 100.0);
    pages_->setFont(listFont);
    // Repeated because the titles' width grows with the font.
    pages_->setMaximumWidth(pages_->sizeHintForColumn(0) + 4 * pages_->frameWidth() + 24);
}

bool ManualWindow::Print() {
    QPrinter printer;
    printer.setDocName(QStringLiteral("Zyklomat-Handbuch"));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Handbuch drucken"));
    if (dialog.exec() != QDialog::Accepted) return false;
    PrintTo(printer);
    return true;
}

void ManualWindow::PrintTo(QPrinter &printer) {
    QTextDocument document;
    // A fresh document, so the screen zoom does not reach the paper.
    document.setHtml(ManualAsOneDocument());
    document.print(&printer);
}
