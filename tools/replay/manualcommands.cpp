// "manual" opens the guide as "Hilfe → Handbuch …" does; from then on the
// dump holds "Manual", the number of its pages.
#include "app/manualwiring.h"
#include "app/tform1.h"
#include "manualwin/manualwindow.h"
#include "tools/replay/commands.h"

namespace replay {

namespace {

const Registration manual([] {
    AddCommand(Where::Main, "manual", [](Session &s, const std::string &arg) {
        if (!arg.empty()) s.badLine("manual " + arg);
        OpenManual(s.form);
        return true;
    });
    AddDumpKeys([](const Session &s, QJsonObject &dump) {
        const ManualWindow *window = FindManual(s.form);
        if (window && window->isVisible()) dump[QStringLiteral("Manual")] = window->PageCount();
    });
});

}  // namespace

}  // namespace replay
