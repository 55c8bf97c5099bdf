// The second group and the window "Abbildungen": "second library ARGS" (as
// "library"), "second cycles DEGREE GEN;GEN;…", "second same", "maps" (opens
// the window), "hom IMAGE;IMAGE;…" (an H number or a cycle text per
// generator of G), "take kernel" (task 3 with the kernel; its questions take
// the next lines), "isomorphic" and "automorphisms". Once H exists the dump
// holds "SecondGroup"; once the window shows them, "Homomorphism",
// "Isomorphism" and "Automorphisms". A refused input is recorded with its
// message.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QThread>
#include <sstream>

#include "app/tform1.h"
#include "desk/desk.h"
#include "desk/mapswiring.h"
#include "librarywin/groupexchange.h"
#include "mapswin/mapswindow.h"
#include "tools/replay/commands.h"
#include "tools/replay/dumps/exchangeverbs.h"
#include "tools/replay/dumps/mapsdump.h"
#include "tools/replay/scripteddialogs.h"

namespace replay {

namespace {

// The window computes in workers; a script goes on once they are done.
void awaitJobs(MapsWindow *window) {
    QElapsedTimer waited;
    waited.start();
    while (window && window->IsComputing() && waited.elapsed() < 120000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
}

std::vector<std::string> split(const std::string &text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    return parts;
}

void recordRefusal(Session &s, const QString &text) {
    if (!text.isEmpty()) s.dialogs.Record(QJsonObject{{"kind", "MapsMessage"}, {"text", text}});
}

MapsWindow *window(Session &s) {
    MapsWindow *w = s.desk.Maps().Window();
    return w && w->isVisible() ? w : s.desk.Maps().Open();
}

const Registration maps([] {
    AddCommand(Where::Main, "second", [](Session &s, const std::string &arg) {
        MapsWiring &wiring = s.desk.Maps();
        if (arg == "same") {
            wiring.SetSecondSame();
        } else if (arg.rfind("library ", 0) == 0) {
            if (RunExchangeVerb(wiring.Exchange(), QString::fromStdString(arg)) == VerbOutcome::NotMine)
                s.badLine("second " + arg);
        } else if (arg.rfind("cycles ", 0) == 0) {
            std::istringstream in(arg.substr(7));
            int32_t degree = 0;
            if (!(in >> degree)) s.badLine("second " + arg);
            std::string rest;
            std::getline(in >> std::ws, rest);
            wiring.SetSecond(degree, split(rest, ';'));
        } else {
            s.badLine("second " + arg);
        }
        QElapsedTimer waited;
        waited.start();
        while (wiring.Building() && waited.elapsed() < 60000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(1);
        }
        awaitJobs(wiring.Window());
        return true;
    });
    AddCommand(Where::Main, "maps", [](Session &s, const std::string &arg) {
        if (!arg.empty()) s.badLine("maps " + arg);
        awaitJobs(s.desk.Maps().Open());
        return true;
    });
    AddCommand(Where::Main, "hom", [](Session &s, const std::string &arg) {
        MapsWindow *w = window(s);
        QStringList texts;
        for (const std::string &part : split(arg, ';')) texts << QString::fromStdString(part).trimmed();
        recordRefusal(s, w->SetImages(texts));
        awaitJobs(w);
        return true;
    });
    AddCommand(Where::Main, "take", [](Session &s, const std::string &arg) {
        if (arg != "kernel") return false;
        MapsWindow *w = window(s);
        awaitJobs(w);
        const std::vector<int32_t> generators = w->KernelGenerators();
        if (generators.empty()) {
            recordRefusal(s, QStringLiteral("Noch kein Homomorphismus."));
            return true;
        }
        s.form.RunSubgroupWith(generators);
        return true;
    });
    AddCommand(Where::Main, "isomorphic", [](Session &s, const std::string &arg) {
        if (!arg.empty()) s.badLine("isomorphic " + arg);
        MapsWindow *w = window(s);
        w->TestIsomorphism();
        awaitJobs(w);
        return true;
    });
    AddCommand(Where::Main, "automorphisms", [](Session &s, const std::string &arg) {
        if (!arg.empty()) s.badLine("automorphisms " + arg);
        MapsWindow *w = window(s);
        w->CountAutomorphisms();
        awaitJobs(w);
        return true;
    });
    AddDumpKeys([](const Session &s, QJsonObject &dump) {
        const MapsWiring &wiring = s.desk.Maps();
        if (wiring.Second()) dump[QStringLiteral("SecondGroup")] = SecondGroupJson(*wiring.Second());
        MapsWindow *w = wiring.Window();
        if (!w || !w->isVisible()) return;
        awaitJobs(w);
        if (const HomResult *hom = w->Hom()) dump[QStringLiteral("Homomorphism")] = HomomorphismJson(hom->hom);
        if (const zyk::IsomorphismResult *iso = w->Isomorphism())
            dump[QStringLiteral("Isomorphism")] = IsomorphismJson(*iso);
        if (const zyk::AutomorphismReport *aut = w->Automorphisms())
            dump[QStringLiteral("Automorphisms")] = AutomorphismsJson(*aut);
    });
});

}  // namespace

}  // namespace replay
