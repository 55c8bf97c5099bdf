#pragma once
// The work behind the two graph windows, run away from the window's thread:
// from G to a laid-out picture.
#include <memory>
#include <optional>

#include "graphview/graphview.h"
#include "group/workspace.h"
#include "platform/qt/job.h"

namespace zyk {

// Past this many elements a picture is hard to read; it is drawn when asked.
inline constexpr int32_t kReadableElements = 200;

// Node k-1 is element k, labelled with its number, its cycle text in the
// tooltip. Nothing when cancelled.
std::optional<GraphPicture> CycleGraphJob(const BaseGroup &G, JobControl &control);
std::optional<GraphPicture> CayleyGraphJob(const BaseGroup &G, JobControl &control);

// One colour per generator, told apart also in print.
QColor GeneratorColor(int index);

}  // namespace zyk
