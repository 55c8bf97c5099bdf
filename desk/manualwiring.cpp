/*
 * Puts the manual into the help menu, makes its window on the first Open and keeps its text size
 * in step with the zoom of the main form.
 */
#include "desk/manualwiring.h"

#include <QAction>
#include <QMenu>
#include <cmath>

#include "app/tform1.h"
#include "app/zoom.h"
#include "manualwin/manualwindow.h"

ManualWiring::ManualWiring(TForm1 &form) : form_(form) {
    QAction *manual =
        form.AddMenuAction(MainMenu::Hilfe, QStringLiteral("&Handbuch …"), "actionHandbuch", [this] { Open(); });
    // Beside "Hinweise", above "Über Zyklomat".
    QMenu *hilfe = form.Menu(MainMenu::Hilfe);
    const QList<QAction *> entries = hilfe->actions();
    // The list already includes the manual. With "Hinweise", "Über" and the manual, it is moved
    // before entry 1 and so becomes second; with two entries or fewer nothing is moved.
    if (entries.size() > 2) {
        hilfe->removeAction(manual);
        hilfe->insertAction(entries.at(1), manual);
    }
}

ManualWindow *ManualWiring::Window() const { return window_; }

ManualWindow *ManualWiring::Open() {
    if (!window_) {
        // A window of the main window: it stays above it and goes with it.
        window_ = new ManualWindow(&form_);
        Zoom *zoom = form_.ViewZoom();
        ManualWindow *window = window_;
        // Rounded, not cut off: 1.15 * 100 lies just below 115 in floating point and would
        // otherwise give 114.
        const auto follow = [window](double factor) {
            window->SetPercent(static_cast<int>(std::lround(factor * 100)));
        };
        // The signal reports only later changes, so the present factor is applied by hand. With
        // the window as context, the connection ends when the window is deleted.
        follow(zoom->Factor());
        connect(zoom, &Zoom::Changed, window, follow);
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
    return window_;
}
