// zyklomat-replay [SCRIPT]: runs the real windows with scripted answers and
// writes the window's state as JSON lines. Exit status: 0 done, 2 bad usage
// or script line, 3 a dialog waited for an answer the script did not give,
// 4 a script line was left that no dialog took.
#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScrollBar>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/tform1.h"
#include "tablewin/tform2.h"
#include "tools/replay/script.h"
#include "tools/replay/scripteddialogs.h"

namespace {

std::string dump(const TForm1 &form, replay::ScriptedDialogs &dialogs) {
    QJsonObject out;
    out["caption"] = form.windowTitle();
    for (int i = 1; i <= 9; ++i) out[QStringLiteral("Label%1").arg(i)] = form.LabelText(i);
    out["Edit1"] = form.Edit1Text();
    out["Memo1"] = QJsonArray::fromStringList(form.MemoLines(zyk::Memo::Memo1));
    out["Memo2"] = QJsonArray::fromStringList(form.MemoLines(zyk::Memo::Memo2));
    out["Memo1Bold"] = form.Memo1Bold();
    out["RadioIndex"] = form.ItemIndex();
    out["ElemList"] = QJsonArray::fromStringList(form.ElemList());
    out["ScrollPosition"] = form.ScrollBar1()->value();
    out["ScrollMax"] = form.ScrollBar1()->maximum();
    out["ElemListPage"] = QJsonArray::fromStringList(form.ElemListPage());
    out["events"] = dialogs.TakeEvents();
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
    TForm1 form;
    TForm2 table(&form);

    bool dumped = false;
    replay::ScriptedDialogs *dialogsPtr = nullptr;
    auto finish = [&](int status) {
        if (!dumped) std::cout << dump(form, *dialogsPtr) << "\n";
        std::cout.flush();
        std::_Exit(status);
    };
    replay::ScriptedDialogs dialogs(script, table, [&](const std::string &why) {
        std::cerr << "zyklomat-replay: " << why << "\n";
        finish(3);
    });
    dialogsPtr = &dialogs;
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
            form.ScrollBar1()->setValue(std::atoi(arg.c_str()));
        } else if (verb == "dump") {
            std::cout << dump(form, dialogs) << "\n";
            dumped = true;
        } else if (isAnswer(verb)) {
            if (leftOver.empty()) leftOver = line;
        } else {
            std::cerr << "zyklomat-replay: unknown script line: " << line << "\n";
            finish(2);
        }
    }
    if (!script.Empty() && leftOver.empty()) leftOver = script.Peek();
    if (!leftOver.empty()) {
        std::cerr << "zyklomat-replay: no dialog took the script line: " << leftOver << "\n";
        finish(4);
    }
    finish(0);
}
