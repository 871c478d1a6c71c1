#pragma once

#include <QProxyStyle>
#include <QRect>
#include <functional>

class QPainter;

// Qt 6.4's raster engine lays one-bit glyphs, those of the bitmap "MS Sans Serif", onto a 16-bit
// surface with half of its row stride: every other row of a glyph lands half a surface to the
// right, so texts print over each other and copies of them are strewn over the window. On such a
// surface the text goes through a 32-bit layer, where the same glyphs are laid correctly, and the
// layer is then laid on as an image. Elsewhere it is drawn straight, as before. Screens of depth
// 16 (some VNC servers, thin clients) on X11. Pinned by tests/app/screens/glebia16
// (glebia16_screens), every window at depth 16 against depth 24.

// Whether the painter draws onto a 16-bit surface (a window on a screen of depth 16).
bool NaPowierzchni16Bitowej(QPainter& p);

// Runs rysuj, which draws text within obszar (logical coordinates of p), either on p itself or,
// on a 16-bit surface, on a transparent 32-bit layer that carries p's font, pen and hints.
void RysujTekst(QPainter& p, const QRect& obszar, const std::function<void(QPainter&)>& rysuj);

// The platform's own style, with one change: the texts it draws (captions of push buttons, plain
// labels, menu bars) go through RysujTekst, so that they print correctly on a 16-bit screen too.
class StylOkien : public QProxyStyle {
 public:
  void drawItemText(QPainter* p, const QRect& rect, int flags, const QPalette& paleta, bool aktywny,
                    const QString& tekst,
                    QPalette::ColorRole rola = QPalette::NoRole) const override;
};
