// The menu bar above the design area and the program's own entries in it.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include "app/tform1.h"

namespace {

struct MenuSpec {
    MainMenu which;
    const char *title;
    const char *name;
};
// The order here is the order in the bar; the slot in menus_ comes from which, not from the
// position, so moving an entry changes only the display.
constexpr MenuSpec kMenus[] = {
    {MainMenu::Datei, "&Datei", "menuDatei"},          {MainMenu::Gruppe, "&Gruppe", "menuGruppe"},
    {MainMenu::Struktur, "&Struktur", "menuStruktur"}, {MainMenu::Ansicht, "&Ansicht", "menuAnsicht"},
    {MainMenu::Hilfe, "&Hilfe", "menuHilfe"},
};

}  // namespace

void TForm1::makeMenuBar() {
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("MenuBar"));
    // A desktop's global menu would take the bar out of the window and
    // change the window's height.
    menuBar_->setNativeMenuBar(false);
    // All menus must be made before the first AddMenuAction below, which reaches its menu through
    // menus_ and dereferences it.
    for (const MenuSpec &spec : kMenus) {
        QMenu *menu = menuBar_->addMenu(QString::fromUtf8(spec.title));
        menu->setObjectName(QString::fromLatin1(spec.name));
        menus_[static_cast<size_t>(spec.which)] = menu;
    }
    quitAction_ = AddMenuAction(
        MainMenu::Datei, QStringLiteral("&Beenden"), "actionBeenden", [this] { RunItem(6); },
        QKeySequence(Qt::CTRL | Qt::Key_Q));
    // The order counts: WireManual puts the guide before the second entry of this menu, which is
    // "Über Zyklomat" as long as these two come first.
    AddMenuAction(MainMenu::Hilfe, QStringLiteral("&Hinweise"), "actionHinweise", [this] { RunItem(0); });
    AddMenuAction(MainMenu::Hilfe, QString::fromUtf8("Über &Zyklomat"), "actionUeber", [this] {
        QMessageBox::about(this, QString::fromUtf8("Über Zyklomat"),
                           QString::fromUtf8("Zyklomat %1\n\nEin Programm zum Lernen über endliche "
                                             "Permutationsgruppen: Elemente, Untergruppen, Nebenklassen, "
                                             "Faktorgruppen und ihre Operationstafeln.")
                               .arg(QLatin1String(ZYKLOMAT_VERSION)));
    });
}

QMenu *TForm1::Menu(MainMenu which) const { return menus_.at(static_cast<size_t>(which)); }

// The window owns the action, not the menu, so WireLibrary can take "actionBeenden" out of its
// menu and append it again. run must not be empty, since calling an empty std::function throws.
QAction *TForm1::AddMenuAction(MainMenu which, const QString &text, const char *objectName, std::function<void()> run,
                               const QKeySequence &keys) {
    auto *action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(objectName));
    if (!keys.isEmpty()) action->setShortcut(keys);
    connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
    Menu(which)->addAction(action);
    return action;
}

// The index that is already current goes straight to RadioButtonClick; any other goes through
// SelectItem.
void TForm1::RunItem(int index) {
    if (ItemIndex() == index)
        RadioButtonClick();
    else
        SelectItem(index);
}
