#pragma once
// The work behind the two graph windows, run away from the window's thread:
// from G to a laid-out picture.
#include <QPromise>
#include <memory>

#include "graphview/graphview.h"
#include "group/workspace.h"

namespace zyk {

// Past this many elements a picture is hard to read; it is drawn when asked.
inline constexpr int32_t kReadableElements = 200;

// Node k-1 is element k, labelled with its number, its cycle text in the
// tooltip. The promise is left without a result when cancelled.
void CycleGraphJob(QPromise<GraphPicture> &promise, std::shared_ptr<const BaseGroup> G);
void CayleyGraphJob(QPromise<GraphPicture> &promise, std::shared_ptr<const BaseGroup> G);

// One colour per generator, told apart also in print.
QColor GeneratorColor(int index);

}  // namespace zyk
