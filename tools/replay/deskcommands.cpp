// Where a task's question waits: "scroll list N" moves the element list's
// scroll bar to N, and the question goes on waiting. In the main window:
// "zoom PERCENT" sets the size of what the window shows. The dump tells
// the percentage as "Zoom".
#include <QJsonObject>
#include <QScrollBar>
#include <cstdlib>
#include <string>

#include "app/tform1.h"
#include "app/zoom.h"
#include "testkit/form1.h"
#include "tools/replay/commands.h"

namespace replay {

namespace {

bool isNumber(const std::string &text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

const Registration desk([] {
    AddCommand(Where::Question, "scroll", [](Session &s, const std::string &arg) {
        if (arg.rfind("list ", 0) != 0) return false;
        zyk::testing::ScrollBar1(s.form)->setValue(std::atoi(arg.c_str() + 5));
        return true;
    });
    AddCommand(Where::Main, "zoom", [](Session &s, const std::string &arg) {
        if (!isNumber(arg)) s.badLine("zoom " + arg);
        s.form.ViewZoom()->SetPercent(std::atoi(arg.c_str()));
        return true;
    });
    AddDumpKeys([](const Session &s, QJsonObject &dump) { dump["Zoom"] = s.form.ViewZoom()->Percent(); });
});

}  // namespace

}  // namespace replay
