/*
 * Shows a copy confirmation as a label over the window's bottom edge and hides it after kShownMs.
 * ConfirmCopies ties the note to copies; each one sets the font, places the label and restarts the
 * timer, while an event filter moves it when the window is resized.
 */
#include "app/statusnote.h"

#include <QEvent>
#include <algorithm>

#include "app/tform1.h"
#include "app/zoom.h"
#include "platform/qt/clipboardcopy.h"
#include "platform/qt/qtfonts.h"

namespace {

constexpr int kDesignPixels = 11;  // the main window's font

}  // namespace

StatusNote::StatusNote(QWidget *window) : QLabel(window) {
    setObjectName(QStringLiteral("StatusNote"));
    setAutoFillBackground(true);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setMargin(2);
    hide();
    hide_.setSingleShot(true);
    hide_.setInterval(kShownMs);
    connect(&hide_, &QTimer::timeout, this, &QWidget::hide);
    window->installEventFilter(this);
}

void StatusNote::Show(const QString &text) {
    setText(text);
    placeAtBottom();
    show();
    raise();
    hide_.start();
}

void StatusNote::placeAtBottom() {
    // A hint of 300 x 20 in a window of 980 x 760 lies at y = 740; a larger hint is cut to the
    // window's size.
    const QSize wanted = sizeHint().boundedTo(parentWidget()->size());
    setGeometry(0, parentWidget()->height() - wanted.height(), wanted.width(), wanted.height());
}

bool StatusNote::eventFilter(QObject *watched, QEvent *event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) placeAtBottom();
    return false;
}

StatusNote *ConfirmCopies(TForm1 &form) {
    auto *note = new StatusNote(&form);
    // The font comes first, because Show sizes the note by it: at zoom 1.5, 16.5 gives 17 pixels.
    ListenToCopies(note, [note, &form](const QString &confirmation) {
        // As large as the window's own text, whatever the zoom.
        note->setFont(PixelFont(std::max(qRound(kDesignPixels * form.ViewZoom()->Factor()), 1), false));
        note->Show(confirmation);
    });
    return note;
}
