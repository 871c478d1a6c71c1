#pragma once

#include <QRect>
#include <functional>

class QPainter;

// Qt 6.4's raster engine lays one-bit glyphs, those of the bitmap "MS Sans Serif", onto a 16-bit
// surface with half of its row stride: every other row of a glyph lands half a surface to the
// right, so texts print over each other and copies of them are strewn over the window. On such a
// surface the text goes through a 32-bit layer, where the same glyphs are laid correctly, and the
// layer is then laid on as an image. Elsewhere it is drawn straight, as before.

// Whether the painter draws onto a 16-bit surface (a window on a screen of depth 16).
bool NaPowierzchni16Bitowej(QPainter& p);

// Runs rysuj, which draws text within obszar (logical coordinates of p), either on p itself or,
// on a 16-bit surface, on a transparent 32-bit layer that carries p's font, pen and hints.
void RysujTekst(QPainter& p, const QRect& obszar, const std::function<void(QPainter&)>& rysuj);
