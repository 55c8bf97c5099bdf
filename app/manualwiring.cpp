#include "app/manualwiring.h"

#include <QAction>
#include <QMenu>
#include <cmath>

#include "app/tform1.h"
#include "app/zoom.h"
#include "manualwin/manualwindow.h"

ManualWindow *FindManual(const TForm1 &form) {
    return form.findChild<ManualWindow *>(QString(), Qt::FindDirectChildrenOnly);
}

ManualWindow *OpenManual(TForm1 &form) {
    ManualWindow *window = FindManual(form);
    if (!window) {
        // A child window of the main window: it goes when the program ends,
        // and an open guide does not keep the program running.
        window = new ManualWindow(&form);
        window->setAttribute(Qt::WA_QuitOnClose, false);
        Zoom *zoom = form.ViewZoom();
        const auto follow = [window](double factor) {
            window->SetPercent(static_cast<int>(std::lround(factor * 100)));
        };
        follow(zoom->Factor());
        QObject::connect(zoom, &Zoom::Changed, window, follow);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void WireManual(TForm1 &form) {
    QAction *manual = form.AddMenuAction(MainMenu::Hilfe, QStringLiteral("&Handbuch …"), "actionHandbuch",
                                         [&form] { OpenManual(form); });
    // Beside "Hinweise", above "Über Zyklomat".
    QMenu *hilfe = form.Menu(MainMenu::Hilfe);
    const QList<QAction *> entries = hilfe->actions();
    if (entries.size() > 2) {
        hilfe->removeAction(manual);
        hilfe->insertAction(entries.at(1), manual);
    }
}
