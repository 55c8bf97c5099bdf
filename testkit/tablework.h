#pragma once
// A table window's copies and saves run in jobs; a test waits for them.
#include <QCoreApplication>
#include <QSignalSpy>
#include <QString>
#include <QtTest>

#include "tablewin/tableactions.h"

namespace zyk::testing {

// The save's message ("" when written), once it has ended.
inline QString SaveTable(TableActions &actions, const QString &path) {
    QSignalSpy saved(&actions, &TableActions::saved);
    actions.Save(path);
    if (saved.isEmpty() && !saved.wait(60000)) return QStringLiteral("<no answer>");
    return saved.first().at(1).toString();
}

// Every copy and save started has ended.
inline bool AwaitTableWork(TableActions &actions) {
    return QTest::qWaitFor([&actions] { return actions.Running() == 0; }, 60000);
}

}  // namespace zyk::testing
