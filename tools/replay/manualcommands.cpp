// "manual" opens the guide as "Hilfe → Handbuch …" does; from then on the
// dump holds "Manual", the number of its pages.
#include "app/tform1.h"
#include "desk/desk.h"
#include "desk/manualwiring.h"
#include "manualwin/manualwindow.h"
#include "tools/replay/commands.h"

namespace replay {

namespace {

const Registration manual([] {
    AddCommand(Where::Main, "manual", [](Session &s, const std::string &arg) {
        if (!arg.empty()) s.badLine("manual " + arg);
        s.desk.Manual().Open();
        return true;
    });
    AddDumpKeys([](const Session &s, QJsonObject &dump) {
        const ManualWindow *window = s.desk.Manual().Window();
        if (window && window->isVisible()) dump[QStringLiteral("Manual")] = window->PageCount();
    });
});

}  // namespace

}  // namespace replay
