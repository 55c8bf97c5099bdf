// zyklomat-replay [SCRIPT]: runs the real windows with scripted answers and
// writes the window's state as JSON lines. Exit status: 0 done, 2 bad usage
// or script line, 3 a dialog waited for an answer the script did not give,
// 4 a script line was left that no dialog took. Besides the answers, a
// script holds commands for the main window and, while a table window is
// open, for it; the first other line closes the table window with "Zurück".
// The commands are listed where they are registered (builtincommands.cpp,
// typedcommands.cpp, ...; see commands.h).
#include <QApplication>
#include <QClipboard>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScrollBar>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/elementlistview.h"
#include "app/tform1.h"
#include "desk/desk.h"
#include "platform/qt/translations.h"
#include "tablewin/tableblock.h"
#include "tablewin/tform2.h"
#include "testkit/form1.h"
#include "tools/replay/commands.h"
#include "tools/replay/script.h"
#include "tools/replay/scripteddialogs.h"

namespace {

using zyk::testing::Edit1Text;
using zyk::testing::ElemList;
using zyk::testing::ElemListPage;
using zyk::testing::LabelText;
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

std::string dump(const replay::Session &session) {
    const TForm1 &form = session.form;
    const TForm2 &table = session.table;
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
    out["events"] = session.dialogs.TakeEvents();
    out["Clipboard"] = QApplication::clipboard()->text();
    out["ToolTip"] = session.toolTip;
    if (table.isVisible()) out["TableView"] = tableView(table);
    replay::WriteDumpKeys(session, out);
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
    Desk desk;
    TForm1 &form = desk.Form();
    TForm2 &table = *form.TableWindow();

    bool dumped = false;
    replay::Session *sessionPtr = nullptr;
    auto finish = [&](int status) {
        if (!dumped) std::cout << dump(*sessionPtr) << "\n";
        std::cout.flush();
        std::_Exit(status);
    };
    replay::ScriptedDialogs dialogs(script, table, [&](const std::string &why) {
        std::cerr << "zyklomat-replay: " << why << "\n";
        finish(3);
    });
    replay::Session session{desk,
                            form,
                            table,
                            dialogs,
                            QString(),
                            [&](const std::string &line) {
                                std::cerr << "zyklomat-replay: unknown script line: " << line << "\n";
                                finish(2);
                            },
                            [&] {
                                std::cout << dump(session) << "\n";
                                dumped = true;
                            }};
    sessionPtr = &session;
    dialogs.SetTableLines(
        [&](const std::string &line) { return replay::RunCommand(replay::Where::TableWindow, session, line); });
    dialogs.SetQuestionLines(
        [&](const std::string &line) { return replay::RunCommand(replay::Where::Question, session, line); });
    form.SetDialogs(&dialogs);
    form.showMaximized();
    form.ActivateFirstTime();

    std::string leftOver;
    while (!script.Empty() && form.isVisible()) {
        const std::string line = script.Take();
        if (isAnswer(replay::Script::Verb(line))) {
            if (leftOver.empty()) leftOver = line;
        } else if (!replay::RunCommand(replay::Where::Main, session, line)) {
            session.badLine(line);
        }
    }
    if (!script.Empty() && leftOver.empty()) leftOver = script.Peek();
    if (!leftOver.empty()) {
        std::cerr << "zyklomat-replay: no dialog took the script line: " << leftOver << "\n";
        finish(4);
    }
    finish(0);
}
