#pragma once
// Picture sheets: picture files that hold equal cells side by side and in
// rows (the arrows, the separator tiles, the logos). A window reads its sheet
// whole, once, and copies cells out of it by rectangle.

#include "platform/Surface.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

namespace Plaatjesvel {

// Loads the sheet at a path below the program folder ("\Data\Arrows.arr"),
// read by its contents whatever its extension, into the hidden picture that
// holds it (which takes its size). A sheet smaller than `minimum` (its whole
// grid) counts as unreadable: no cell is ever cut half empty. False, and the
// holder unchanged, when the sheet is missing or unreadable.
bool Laad(Vb::Surface &houder, const QString &relatief, QSize minimum);

// The top-left corner of cell `nummer` (0, 1, ...) of a grid with `perRij`
// cells to a row, stapX pixels apart along a row and stapY pixels between
// rows: (stapX * (nummer Mod perRij), stapY * (nummer \ perRij)).
QPoint Hoek(int nummer, int perRij, int stapX, int stapY);

// Copies the breedte x hoogte pixels of the sheet from `hoek` unscaled into
// `doel` at (x, y), in pixels. Whatever of that rectangle lies beyond the
// sheet's edges (a sheet smaller than its grid, or none at all) takes doel's
// BackColor, so nothing of an earlier cell stays behind.
void KopieerCel(Vb::Surface &doel, int x, int y, const QImage &vel, QPoint hoek, int breedte, int hoogte);

} // namespace Plaatjesvel
