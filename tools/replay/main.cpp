// zyklomat-replay [SCRIPT]: runs the real windows with scripted answers and
// writes the window's state as JSON lines. Exit status: 0 done, 2 bad usage
// or script line, 3 a dialog waited for an answer the script did not give,
// 4 a script line was left that no dialog took. Besides the answers, a
// script can copy and hover in the main window ("copy list", "hover list L")
// and, while a table window is open, give it "copy table", "copy latex",
// "hover I J", "colors on|off", "view R C", "save PATH" and "dump"; the
// first other line closes it with "Zurück".
#include <QApplication>
#include <QClipboard>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScrollBar>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/elementlistmenu.h"
#include "app/elementlistview.h"
#include "app/tform1.h"
#include "platform/qt/translations.h"
#include "tablewin/tableactions.h"
#include "tablewin/tableblock.h"
#include "tablewin/tform2.h"
#include "tests/support/form1.h"
#include "tools/replay/script.h"
#include "tools/replay/scripteddialogs.h"

namespace {

using zyk::testing::DesignArea;
using zyk::testing::Edit1Text;
using zyk::testing::ElemList;
using zyk::testing::ElemListPage;
using zyk::testing::Items;
using zyk::testing::LabelText;
using zyk::testing::ListMenu;
using zyk::testing::Memo1Bold;
using zyk::testing::MemoLines;
using zyk::testing::PaintBox1;
using zyk::testing::ScrollBar1;

// What the table window shows while it is open.
QJsonObject tableView(const TForm2 &table) {
    const TableBlock &block = *table.Block();
    QJsonValue colors = QJsonValue::Null;
    if (block.Colors()) {
        QJsonArray rows;
        for (const auto &row : block.Backgrounds()) {
            QJsonArray r;
            for (const QColor &c : row) r.append(c.name());
            rows.append(r);
        }
        colors = rows;
    }
    return QJsonObject{{"title", table.Edit1Text()},
                       {"top", block.Top()},
                       {"left", block.Left()},
                       {"cells", replay::CellsJson(block.Cells())},
                       {"colors", colors}};
}

// Two whole numbers after the verb, as in "hover 3 4".
std::optional<std::pair<int, int>> twoNumbers(const std::string &arg) {
    std::istringstream in(arg);
    int a = 0, b = 0;
    std::string rest;
    if (!(in >> a >> b) || (in >> rest)) return std::nullopt;
    return std::make_pair(a, b);
}

std::string dump(const TForm1 &form, replay::ScriptedDialogs &dialogs, const TForm2 &table, const QString &toolTip) {
    QJsonObject out;
    out["caption"] = form.windowTitle();
    for (int i = 1; i <= 9; ++i) out[QStringLiteral("Label%1").arg(i)] = LabelText(form, i);
    out["Edit1"] = Edit1Text(form);
    out["Memo1"] = QJsonArray::fromStringList(MemoLines(form, zyk::Memo::Memo1));
    out["Memo2"] = QJsonArray::fromStringList(MemoLines(form, zyk::Memo::Memo2));
    out["Memo1Bold"] = Memo1Bold(form);
    out["RadioIndex"] = form.ItemIndex();
    out["ElemList"] = QJsonArray::fromStringList(ElemList(form));
    out["ScrollPosition"] = ScrollBar1(form)->value();
    out["ScrollMax"] = ScrollBar1(form)->maximum();
    out["ElemListPage"] = QJsonArray::fromStringList(ElemListPage(form));
    out["ElemListLineHeight"] = PaintBox1(form)->LineHeight();
    out["ElemListPageLines"] = PaintBox1(form)->FullLines();
    out["events"] = dialogs.TakeEvents();
    out["Clipboard"] = QApplication::clipboard()->text();
    out["ToolTip"] = toolTip;
    if (table.isVisible()) out["TableView"] = tableView(table);
    return QJsonDocument(out).toJson(QJsonDocument::Compact).toStdString();
}

bool isAnswer(const std::string &verb) {
    return verb == "answer" || verb == "answer-repeat" || verb == "cancel" || verb == "yes" || verb == "no" ||
           verb == "close";
}

}  // namespace

int main(int argc, char *argv[]) {
    if (argc > 2) {
        std::cerr << "usage: zyklomat-replay [SCRIPT]\n";
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

    std::ifstream file;
    if (argc == 2) {
        file.open(argv[1]);
        if (!file) {
            std::cerr << "zyklomat-replay: cannot read " << argv[1] << "\n";
            return 2;
        }
    }
    replay::Script script(argc == 2 ? static_cast<std::istream &>(file) : std::cin);

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zyklomat"));
    InstallQtGerman(application);
    TForm1 form;
    TForm2 &table = *form.TableWindow();

    bool dumped = false;
    QString toolTip;
    replay::ScriptedDialogs *dialogsPtr = nullptr;
    auto finish = [&](int status) {
        if (!dumped) std::cout << dump(form, *dialogsPtr, table, toolTip) << "\n";
        std::cout.flush();
        std::_Exit(status);
    };
    replay::ScriptedDialogs dialogs(script, table, [&](const std::string &why) {
        std::cerr << "zyklomat-replay: " << why << "\n";
        finish(3);
    });
    dialogsPtr = &dialogs;
    auto badLine = [&](const std::string &line) {
        std::cerr << "zyklomat-replay: unknown script line: " << line << "\n";
        finish(2);
    };
    dialogs.SetTableLines([&](const std::string &line) {
        const std::string verb = replay::Script::Verb(line);
        const std::string arg = line.size() > verb.size() ? line.substr(verb.size() + 1) : std::string();
        if (verb == "dump") {
            std::cout << dump(form, dialogs, table, toolTip) << "\n";
            dumped = true;
        } else if (verb == "copy" && (arg == "table" || arg == "latex")) {
            if (arg == "table")
                table.Actions()->CopyTable();
            else
                table.Actions()->CopyLatex();
        } else if (verb == "hover" && twoNumbers(arg)) {
            const auto [i, j] = *twoNumbers(arg);
            toolTip = table.Block()->ToolTip(i, j);
        } else if (verb == "colors") {
            if (arg != "on" && arg != "off") badLine(line);
            table.Actions()->ColorsAction()->setChecked(arg == "on");
        } else if (verb == "view") {
            const auto at = twoNumbers(arg);
            if (!at) badLine(line);
            table.Block()->MoveTo(at->first, at->second);
        } else if (verb == "save") {
            const QString path = QString::fromStdString(arg);
            dialogs.Record(QJsonObject{{"kind", "Save"}, {"path", path}, {"message", table.Actions()->SaveTo(path)}});
        } else {
            return false;
        }
        return true;
    });
    form.SetDialogs(&dialogs);
    form.showMaximized();
    form.ActivateFirstTime();

    std::string leftOver;
    while (!script.Empty() && form.isVisible()) {
        const std::string line = script.Take();
        const std::string verb = replay::Script::Verb(line);
        const std::string arg = line.size() > verb.size() ? line.substr(verb.size() + 1) : std::string();
        if (verb == "select") {
            form.SelectItem(std::atoi(arg.c_str()));
        } else if (verb == "click") {
            form.ClickBackground();
        } else if (verb == "scroll") {
            ScrollBar1(form)->setValue(std::atoi(arg.c_str()));
        } else if (verb == "dump") {
            std::cout << dump(form, dialogs, table, toolTip) << "\n";
            dumped = true;
        } else if (verb == "copy" && arg == "list") {
            ListMenu(form)->Copy();
        } else if (verb == "hover" && arg.rfind("list ", 0) == 0) {
            toolTip = PaintBox1(form)->ToolTipOfPageLine(std::atoi(arg.c_str() + 5));
        } else if (isAnswer(verb)) {
            if (leftOver.empty()) leftOver = line;
        } else {
            badLine(line);
        }
    }
    if (!script.Empty() && leftOver.empty()) leftOver = script.Peek();
    if (!leftOver.empty()) {
        std::cerr << "zyklomat-replay: no dialog took the script line: " << leftOver << "\n";
        finish(4);
    }
    finish(0);
}
