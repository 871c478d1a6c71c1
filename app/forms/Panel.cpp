#include "app/forms/Panel.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

#include "app/forms/KolorTekstu.h"
#include "app/platforma/WarstwaTekstu.h"

Panel::Panel(QWidget* rodzic) : QWidget(rodzic) {
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::UstawTekst(const QString& tekst) {
  if (tekst == tekst_) return;
  tekst_ = tekst;
  if (zapas_.gotowa && zapas_.tekst == tekst) {
    std::swap(linia_, zapas_);
  } else {
    linia_.gotowa = false;
  }
  zapas_.gotowa = false;
  update();
  // A screen reader names the panel by its text, unless it was given a name of its own.
  if (accessibleName().isEmpty()) {
    QAccessibleEvent zmiana(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&zmiana);
  }
}

namespace {

const QEvent::Type ZdarzenieUlozenia = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

void Panel::PrzygotujTekst(const QString& tekst) {
  if (tekst == tekst_ || (zapas_.gotowa && zapas_.tekst == tekst)) return;
  doUlozenia_ = tekst;
  if (czekaUlozenie_) return;
  czekaUlozenie_ = true;
  // Behind every event of normal priority, so that the repaint and any input come first.
  QCoreApplication::postEvent(this, new QEvent(ZdarzenieUlozenia), Qt::LowEventPriority);
}

bool Panel::event(QEvent* zdarzenie) {
  if (zdarzenie->type() != ZdarzenieUlozenia) return QWidget::event(zdarzenie);
  czekaUlozenie_ = false;
  if (window()->isVisible() && doUlozenia_ != tekst_) Uloz(zapas_, doUlozenia_);
  doUlozenia_.clear();
  return true;
}

// What QPainter::drawText does for one line: line breaks and tabs become blanks, laid out in the
// painter's font (the widget's font for its device), left-aligned, never wrapped, in the
// painter's text direction.
void Panel::Uloz(Linia& linia, const QString& tekst) const {
  QString jednaLinia = tekst;
  for (QChar& znak : jednaLinia) {
    if (znak == u'\n' || znak == u'\r' || znak == u'\t') znak = u' ';
  }
  linia.tekst = tekst;
  linia.uklad->clearLayout();
  linia.uklad->setText(jednaLinia);
  linia.uklad->setFont(QFont(font(), this));
  QTextOption opcje;
  opcje.setTextDirection(layoutDirection());
  opcje.setAlignment(Qt::AlignLeft);
  linia.uklad->setTextOption(opcje);
  linia.uklad->setCacheEnabled(true);
  linia.uklad->beginLayout();
  QTextLine wiersz = linia.uklad->createLine();
  if (wiersz.isValid()) {
    wiersz.setLineWidth(0x01000000);
    wiersz.setPosition(QPointF(0, 0));
  }
  linia.uklad->endLayout();
  linia.gotowa = true;
}

void Panel::changeEvent(QEvent* zdarzenie) {
  QWidget::changeEvent(zdarzenie);
  if (zdarzenie->type() == QEvent::FontChange ||
      zdarzenie->type() == QEvent::LayoutDirectionChange) {
    linia_.gotowa = zapas_.gotowa = false;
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

// A bevel g wide along the inside of r: raised is light at the top and left, dark at the bottom
// and right; lowered is the other way round. The dark edges are drawn last, so they own the
// bottom-left and top-right corners. Filled rather than stroked: the same pixels, at a fraction
// of what the raster engine spends on a pen.
void RysujBevel(QPainter& p, const QRectF& r, qreal g, bool podniesiony) {
  const QColor jasny = Qt::white, ciemny{128, 128, 128};
  const QColor& gora = podniesiony ? jasny : ciemny;
  const QColor& dol = podniesiony ? ciemny : jasny;
  p.fillRect(QRectF(r.left(), r.top(), r.width(), g), gora);
  p.fillRect(QRectF(r.left(), r.top(), g, r.height()), gora);
  p.fillRect(QRectF(r.left(), r.bottom() - g, r.width(), g), dol);
  p.fillRect(QRectF(r.right() - g, r.top(), g, r.height()), dol);
}

}  // namespace

void Panel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRectF r = rect();
  qreal g = 1;
  // On a scaled screen a panel's edges fall between device pixels: they are moved to the nearest
  // pixel boundary, and a bevel is as many whole device pixels wide as one layout pixel rounds
  // to, so that all four sides stay equal and sharp and no half-covered pixel is rounded two ways.
  const qreal skala = devicePixelRatioF();
  if (skala != 1.0) {
    const QPointF poczatek = p.deviceTransform().map(QPointF(0, 0));
    const auto krawedz = [skala](qreal urzadzenia, int logiczna) {
      return (std::floor(urzadzenia + logiczna * skala + 0.5) - urzadzenia) / skala;
    };
    r = QRectF(QPointF(krawedz(poczatek.x(), 0), krawedz(poczatek.y(), 0)),
               QPointF(krawedz(poczatek.x(), width()), krawedz(poczatek.y(), height())));
    g = std::max(1, qRound(skala)) / skala;
  }
  p.fillRect(r, kolor_);
  RysujBevel(p, r, g, true);
  if (wewnetrznyBevel_) RysujBevel(p, r.adjusted(g, g, -g, -g), g, false);
  if (tekst_.isEmpty()) return;
  p.setPen(KolorTekstuNa(kolor_, palette().color(QPalette::WindowText)));
  if (!linia_.gotowa) Uloz(linia_, tekst_);
  const QTextLine wiersz = linia_.uklad->lineAt(0);
  // Centred as drawText centres a line: its height is the line's ascent plus descent, unrounded
  // (not the font's line spacing, nor QTextLine::height(), which round up); an overflowing line
  // overflows both sides equally and the widget's bounds cut it.
  const qreal y = (height() - (wiersz.ascent() + wiersz.descent())) / 2;
  const qreal x = (width() - wiersz.horizontalAdvance()) / 2;
  RysujTekst(p, rect(), [&](QPainter& w) { wiersz.draw(&w, QPointF(x, y)); });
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
