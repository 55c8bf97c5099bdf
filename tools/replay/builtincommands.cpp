// The driver's own commands: in the main window "select N", "click",
// "scroll N" (or "scroll list N"), "dump", "copy list" and "hover list L"; in an open table
// window "dump", "copy table", "copy latex", "hover I J", "colors on|off",
// "view R C" and "save PATH".
#include <QJsonObject>
#include <cstdlib>

#include "app/elementlistmenu.h"
#include "app/elementlistview.h"
#include "app/tform1.h"
#include "tablewin/tableactions.h"
#include "tablewin/tableblock.h"
#include "tablewin/tform2.h"
#include "testkit/form1.h"
#include "tools/replay/commands.h"
#include "tools/replay/scripteddialogs.h"

namespace replay {

namespace {

using zyk::testing::ListMenu;
using zyk::testing::PaintBox1;
using zyk::testing::ScrollBar1;

// Registered for both the main and the table window; the argument is ignored.
bool dumpNow(Session &s, const std::string &) {
    s.dump();
    return true;
}

const Registration mainWindow([] {
    AddCommand(Where::Main, "select", [](Session &s, const std::string &arg) {
        // atoi gives 0 for an argument that is no number, so such a line is not reported but
        // selects item 0.
        s.form.SelectItem(std::atoi(arg.c_str()));
        return true;
    });
    AddCommand(Where::Main, "click", [](Session &s, const std::string &) {
        s.form.ClickBackground();
        return true;
    });
    AddCommand(Where::Main, "scroll", [](Session &s, const std::string &arg) {
        // "scroll list N" is said where a question waits too (deskcommands.cpp).
        const bool list = arg.rfind("list ", 0) == 0;
        // The 5 skips "list " so that atoi sees the number alone: "list 12" and "12" both set the
        // bar to 12.
        ScrollBar1(s.form)->setValue(std::atoi(arg.c_str() + (list ? 5 : 0)));
        return true;
    });
    AddCommand(Where::Main, "dump", dumpNow);
    AddCommand(Where::Main, "copy", [](Session &s, const std::string &arg) {
        // Returning false leaves the line to the next command registered under "copy"; badLine
        // here would end the run before that one had its turn.
        if (arg != "list") return false;
        ListMenu(s.form)->Copy();
        return true;
    });
    AddCommand(Where::Main, "hover", [](Session &s, const std::string &arg) {
        if (arg.rfind("list ", 0) != 0) return false;
        // Nothing is written yet: the tooltip is kept in the session for a later dump.
        s.toolTip = PaintBox1(s.form)->ToolTipOfPageLine(std::atoi(arg.c_str() + 5));
        return true;
    });
});

// Answering false matters more here than in the main window: "copy list" is refused by this
// "copy", which closes the table and lets the main window's command take the line.
const Registration tableWindow([] {
    AddCommand(Where::TableWindow, "dump", dumpNow);
    AddCommand(Where::TableWindow, "copy", [](Session &s, const std::string &arg) {
        if (arg == "table")
            s.table.Actions()->CopyTable();
        else if (arg == "latex")
            s.table.Actions()->CopyLatex();
        else
            return false;
        // Reached only after a copy was started. Without the wait, the next script line could run
        // before the clipboard holds the table.
        AwaitTableWork(*s.table.Actions());
        return true;
    });
    AddCommand(Where::TableWindow, "hover", [](Session &s, const std::string &arg) {
        int i = 0, j = 0;
        // A line that is not two numbers is passed on with false, so "hover list 3" can still
        // reach the main window; "view" below reports such a line instead.
        if (!TwoNumbers(arg, i, j)) return false;
        s.toolTip = s.table.Block()->ToolTip(i, j);
        return true;
    });
    AddCommand(Where::TableWindow, "colors", [](Session &s, const std::string &arg) {
        // Must come before the comparison below, which would read any other word as "off".
        if (arg != "on" && arg != "off") s.badLine("colors " + arg);
        s.table.Actions()->ColorsAction()->setChecked(arg == "on");
        return true;
    });
    AddCommand(Where::TableWindow, "view", [](Session &s, const std::string &arg) {
        int row = 0, column = 0;
        if (!TwoNumbers(arg, row, column)) s.badLine("view " + arg);
        s.table.Block()->MoveTo(row, column);
        return true;
    });
    AddCommand(Where::TableWindow, "save", [](Session &s, const std::string &arg) {
        const QString path = QString::fromStdString(arg);
        // SaveTable returns only when the save has been answered, so the entry carries its final
        // message. It is recorded among the dialogs, which keeps saves in order with the other
        // entries there.
        s.dialogs.Record(
            QJsonObject{{"kind", "Save"}, {"path", path}, {"message", SaveTable(*s.table.Actions(), path)}});
        return true;
    });
});

}  // namespace

}  // namespace replay
