#pragma once
// What the window "Bahnen und Zählen" shows, as JSON: the shape the replay
// dump writes under "Action".
#include <QJsonObject>
#include <cstdint>
#include <optional>
#include <vector>

#include "action/induced.h"
#include "action/report.h"
#include "actionwin/actionwindow.h"

// What is shown beside the report; a stabiliser point 0 means none.
struct ActionShown {
    int32_t stabiliserPoint = 0;
    std::vector<int32_t> stabiliser;
    std::optional<ActionWindow::Colourings> colourings;
    const zyk::InducedAction *cosetAction = nullptr;
};

// {"orbits", "transitive", "transitivity", "regular", "primitive",
// "blockSystems", "rank", "subdegrees", "stabiliser" (or null), "burnside",
// "cycleIndex" (coefficients as "p/q"), "colourings" (or null),
// "cosetAction" (or null)}.
QJsonObject ActionJson(const zyk::ActionReport &r, const ActionShown &shown);
// What the window shows now; empty while it has no figures.
QJsonObject ActionJson(const ActionWindow &window);
