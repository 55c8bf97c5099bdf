#pragma once
// Colours that belong to elements: a cell's background depends only on the
// element number (or coset label) it holds, so an element keeps its colour
// in every table and every paint.
#include <QColor>
#include <cstdint>

// White for the identity (1); a qualitative palette for the next numbers,
// then evenly spread hues.
QColor ElementColor(int32_t element);

// Black or white, whichever contrasts more with background.
QColor TextColorOn(const QColor &background);
