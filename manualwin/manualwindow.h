#pragma once
// The guide's window: the pages listed on the left, the chosen one on the
// right. It stays open beside the main window, grows and shrinks with its
// own Strg++ / Strg+- (and with the main window's zoom), and prints every page.
#include <QWidget>

class QListWidget;
class QPrinter;
class QTextBrowser;

class ManualWindow : public QWidget {
    Q_OBJECT
public:
    explicit ManualWindow(QWidget *parent = nullptr);

    int PageCount() const;
    int CurrentPage() const;
    void ShowPage(int index);
    // The text size in percent of the normal one, 75 to 300 in steps of 25.
    int Percent() const { return percent_; }
    void SetPercent(int percent);
    // Asks for a printer and prints every page; false when cancelled.
    bool Print();
    // Every page, each headed by its title, on printer.
    static void PrintTo(QPrinter &printer);

private:
    void applyPercent();

    QListWidget *pages_ = nullptr;
    QTextBrowser *text_ = nullptr;
    int percent_ = 100;
    qreal basePoints_ = 0;
};
