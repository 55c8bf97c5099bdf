// "subgroups" opens the window of the subgroup classes as its menu entry
// does and waits until the classes are known; the dump then has
// "Subgroups". "take subgroup K" takes class K's representative as UG:
// task 3 runs with its generators, and the lines after it answer task 3's
// questions.
#include <QEventLoop>
#include <sstream>

#include "app/tform1.h"
#include "desk/desk.h"
#include "desk/latticewiring.h"
#include "latticewin/latticewindow.h"
#include "tools/replay/commands.h"
#include "tools/replay/dumps/latticejson.h"

namespace replay {

namespace {

const Registration lattice([] {
    AddCommand(Where::Main, "subgroups", [](Session &s, const std::string &arg) {
        if (!arg.empty()) return false;
        LatticeWindow *window = s.desk.Lattice().Open();
        if (window->IsComputing()) {
            QEventLoop loop;
            QObject::connect(window, &LatticeWindow::computationFinished, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return true;
    });
    AddCommand(Where::Main, "take", [](Session &s, const std::string &arg) {
        std::istringstream in(arg);
        std::string what;
        int number = 0;
        std::string rest;
        if (!(in >> what) || what != "subgroup") return false;
        LatticeWindow *window = s.desk.Lattice().Window();
        if (!(in >> number) || (in >> rest) || !window || !window->Result() || number < 1 ||
            number > static_cast<int>(window->Result()->lattice.classes.size()))
            s.badLine("take " + arg);
        window->TakeClass(number);
        return true;
    });
    AddDumpKeys([](const Session &s, QJsonObject &dump) {
        const LatticeWindow *window = s.desk.Lattice().Window();
        if (window && window->Result()) dump.insert(QStringLiteral("Subgroups"), SubgroupsJson(*window->Result()));
    });
});

}  // namespace

}  // namespace replay
