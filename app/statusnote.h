#pragma once
// A short note at the main window's lower left corner, as a status line
// shows it: "… in die Zwischenablage kopiert" after every copy. It lies
// over the window for a few seconds, so that the layout stays as designed.
#include <QLabel>
#include <QTimer>

class TForm1;

class StatusNote : public QLabel {
public:
    explicit StatusNote(QWidget *window);

    void Show(const QString &text);
    static constexpr int kShownMs = 4000;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeAtBottom();

    QTimer hide_;
};

// A note for the window, in which every copy is confirmed; made once.
StatusNote *ConfirmCopies(TForm1 &form);
