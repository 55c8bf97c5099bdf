// "structure" opens the window "Struktur von G" as the menu entry does and
// waits for its figures; from then on the dump holds "Structure".
// "centraliser K" shows C_G(K) as the element list's entry does; the dump
// holds "Centraliser".
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <optional>
#include <sstream>

#include "app/tform1.h"
#include "desk/desk.h"
#include "desk/structurewiring.h"
#include "structurewin/structurewindow.h"
#include "tools/replay/commands.h"
#include "tools/replay/dumps/structuredump.h"

namespace replay {

namespace {

// The element last asked for, and the G it was asked in.
struct Asked {
    std::shared_ptr<const zyk::BaseGroup> G;
    int32_t element = 0;
};
std::optional<Asked> centraliserShown;

// The window computes in a worker; a script reads its figures once they are there.
void awaitFigures(StructureWindow *window) {
    QElapsedTimer waited;
    waited.start();
    while (window->IsComputing() && waited.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
}

const Registration structure([] {
    AddCommand(Where::Main, "structure", [](Session &s, const std::string &arg) {
        if (!arg.empty()) s.badLine("structure " + arg);
        awaitFigures(s.desk.Structure().Open());
        return true;
    });
    AddCommand(Where::Main, "centraliser", [](Session &s, const std::string &arg) {
        std::istringstream in(arg);
        int32_t k = 0;
        std::string rest;
        if (!(in >> k) || (in >> rest) || !s.form.Workspace().G->ValidElement(k)) s.badLine("centraliser " + arg);
        s.desk.Structure().ShowCentraliser(k);
        awaitFigures(s.desk.Structure().Window());
        centraliserShown = Asked{s.form.Workspace().G, k};
        return true;
    });
    AddDumpKeys([](const Session &s, QJsonObject &dump) {
        StructureWindow *window = s.desk.Structure().Window();
        if (!window || !window->isVisible()) return;
        awaitFigures(window);
        if (const StructureResult *shown = window->Result())
            dump[QStringLiteral("Structure")] = StructureJson(*shown->report, shown->ug.get());
        if (centraliserShown && centraliserShown->G == s.form.Workspace().G)
            dump[QStringLiteral("Centraliser")] = CentraliserJson(*centraliserShown->G, centraliserShown->element);
    });
});

}  // namespace

}  // namespace replay
