#include "app/forms/Panel.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

Panel::Panel(QWidget* rodzic) : QWidget(rodzic) {
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::UstawTekst(const QString& tekst) {
  if (tekst == tekst_) return;
  tekst_ = tekst;
  update();
  // A screen reader names the panel by its text, unless it was given a name of its own.
  if (accessibleName().isEmpty()) {
    QAccessibleEvent zmiana(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&zmiana);
  }
}

void Panel::UstawKolor(const QColor& kolor) {
  if (kolor == kolor_) return;
  kolor_ = kolor;
  update();
}

void Panel::UstawWewnetrznyBevel(bool obnizony) {
  wewnetrznyBevel_ = obnizony;
  update();
}

void Panel::UstawKursorReki() { setCursor(Qt::PointingHandCursor); }

namespace {

// A one-pixel bevel along the inside of r: raised is light at the top and left, dark at the
// bottom and right; lowered is the other way round. The dark edges are drawn last, so they own
// the bottom-left and top-right corners. Filled one pixel wide rather than stroked: the same
// pixels, at a fraction of what the raster engine spends on a pen.
void RysujBevel(QPainter& p, const QRect& r, bool podniesiony) {
  const QColor jasny = Qt::white, ciemny{128, 128, 128};
  const QColor& gora = podniesiony ? jasny : ciemny;
  const QColor& dol = podniesiony ? ciemny : jasny;
  p.fillRect(r.left(), r.top(), r.width(), 1, gora);
  p.fillRect(r.left(), r.top(), 1, r.height(), gora);
  p.fillRect(r.left(), r.bottom(), r.width(), 1, dol);
  p.fillRect(r.right(), r.top(), 1, r.height(), dol);
}

}  // namespace

void Panel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), kolor_);
  RysujBevel(p, rect(), true);
  if (wewnetrznyBevel_) RysujBevel(p, rect().adjusted(1, 1, -1, -1), false);
  p.setPen(palette().color(QPalette::WindowText));
  p.setFont(font());
  // Qt centres an overflowing line on the rectangle; the widget's bounds cut it.
  p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, tekst_);
}

void Panel::mousePressEvent(QMouseEvent* zdarzenie) {
  if (zdarzenie->button() == Qt::LeftButton) wcisniety_ = true;
}

// The second press of a double-click counts as nothing (Qt's default would treat it as a press).
void Panel::mouseDoubleClickEvent(QMouseEvent*) { wcisniety_ = false; }

void Panel::mouseReleaseEvent(QMouseEvent* zdarzenie) {
  if (zdarzenie->button() != Qt::LeftButton || !wcisniety_) return;
  wcisniety_ = false;
  if (rect().contains(zdarzenie->position().toPoint())) emit Klik();
}

void Panel::mouseMoveEvent(QMouseEvent*) { emit RuchMyszy(); }
