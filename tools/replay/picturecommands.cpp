// "cosettable", "cyclegraph" and "cayleygraph" open the pictures of G from
// the "Struktur" menu; while one is open the dump gains "CosetTable",
// "CycleGraph" or "CayleyGraph". "save picture PATH" saves the one opened last.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QThread>

#include "app/tform1.h"
#include "desk/desk.h"
#include "desk/picturewiring.h"
#include "pictures/cyclegraph.h"
#include "picturewin/picturewindow.h"
#include "tablewin/tableactions.h"
#include "tablewin/tform2.h"
#include "tools/replay/commands.h"
#include "tools/replay/dumps/picturedump.h"
#include "tools/replay/scripteddialogs.h"

namespace replay {

namespace {

PictureWiring &wiring(const Session &s) { return s.desk.Pictures(); }

// A graph is laid out in a worker; the script goes on once it is drawn.
void awaitPicture(zyk::PictureWindow *window) {
    QElapsedTimer clock;
    clock.start();
    while (window->busy() && clock.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
    }
}

// The table by cosets too.
void awaitCosetTable(const PictureWiring &w) {
    QElapsedTimer clock;
    clock.start();
    while (w.IsBuilding() && clock.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
    }
}

const Registration pictures([] {
    AddCommand(Where::Main, "cosettable", [](Session &s, const std::string &) {
        wiring(s).OpenCosetTable();
        awaitCosetTable(wiring(s));
        return true;
    });
    AddCommand(Where::Main, "cyclegraph", [](Session &s, const std::string &) {
        wiring(s).OpenCycleGraph();
        awaitPicture(wiring(s).CycleGraphWindow());
        return true;
    });
    AddCommand(Where::Main, "cayleygraph", [](Session &s, const std::string &) {
        wiring(s).OpenCayleyGraph();
        awaitPicture(wiring(s).CayleyGraphWindow());
        return true;
    });
    AddCommand(Where::Main, "save", [](Session &s, const std::string &arg) {
        const std::string prefix = "picture ";
        if (arg.rfind(prefix, 0) != 0) return false;
        const QString path = QString::fromStdString(arg.substr(prefix.size()));
        QWidget *latest = wiring(s).Latest();
        QString message = QStringLiteral("Kein Bild offen.");
        if (auto *table = qobject_cast<TForm2 *>(latest)) {
            awaitCosetTable(wiring(s));
            message = SaveTable(*table->Actions(), path);
        } else if (auto *picture = qobject_cast<zyk::PictureWindow *>(latest)) {
            awaitPicture(picture);
            message = picture->savePicture(path) ? QString() : QStringLiteral("Das Bild ließ sich nicht speichern.");
        }
        s.dialogs.Record(QJsonObject{{"kind", "Save"}, {"path", path}, {"message", message}});
        return true;
    });
    AddDumpKeys([](const Session &s, QJsonObject &dump) {
        const PictureWiring &w = wiring(s);
        // A new UG rebuilds the open table.
        awaitCosetTable(w);
        if (w.CosetTableWindow() && w.Order()) dump["CosetTable"] = zyk::CosetTableDump(*w.Order());
        if (zyk::PictureWindow *c = w.CycleGraphWindow(); c && c->group() && c->group()->Exists())
            dump["CycleGraph"] = zyk::CycleGraphDump(zyk::BuildCycleGraph(*c->group()));
        if (zyk::PictureWindow *c = w.CayleyGraphWindow(); c && c->group() && c->group()->Exists())
            dump["CayleyGraph"] = zyk::CayleyGraphDump(zyk::BuildCayleyGraph(*c->group()));
    });
});

}  // namespace

}  // namespace replay
