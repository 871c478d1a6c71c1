#include "app/forms/Panel.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "app/forms/KolorTekstu.h"
#include "app/platforma/WarstwaTekstu.h"

Panel::Panel(QWidget* rodzic) : QWidget(rodzic) {
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::UstawTekst(const QString& tekst) {
  if (tekst == tekst_) return;
  // Only the text's pixels change: where the two lines differ, when that was found ahead for the
  // panel as it is now, or else wherever either line reaches. A hidden panel is painted whole
  // when it is shown, and lays out nothing before.
  const bool widoczny = isVisible();
  const bool przygotowana = zapas_.gotowa && zapas_.tekst == tekst;
  const bool znanaZmiana = przygotowana && zmiana_.z == tekst_ && zmiana_.na == tekst &&
                           zmiana_.rozmiar == size() && zmiana_.skala == devicePixelRatioF() &&
                           zmiana_.czcionka == font() && zmiana_.kolor == KolorTekstu();
  QRegion obszar;
  if (widoczny) obszar = znanaZmiana ? zmiana_.obszar : QRegion(Zasieg(linia_, tekst_));
  tekst_ = tekst;
  if (przygotowana) {
    std::swap(linia_, zapas_);
  } else {
    linia_.gotowa = false;
  }
  zapas_.gotowa = false;
  if (!widoczny) {
    update();
  } else {
    if (!znanaZmiana) obszar += Zasieg(linia_, tekst_);
    update(obszar);
  }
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
  if (window()->isVisible() && doUlozenia_ != tekst_) {
    Uloz(zapas_, doUlozenia_);
    zmiana_ = {Roznica(linia_, tekst_, zapas_, zapas_.tekst),
               tekst_,
               zapas_.tekst,
               size(),
               devicePixelRatioF(),
               font(),
               KolorTekstu()};
  }
  doUlozenia_.clear();
  return true;
}

QPointF Panel::Poczatek(const QTextLine& wiersz) const {
  // Centred as drawText centres a line: its height is the line's ascent plus descent, unrounded
  // (not the font's line spacing, nor QTextLine::height(), which round up); an overflowing line
  // overflows both sides equally and the widget's bounds cut it.
  return {(width() - wiersz.horizontalAdvance()) / 2,
          (height() - (wiersz.ascent() + wiersz.descent())) / 2};
}

QColor Panel::KolorTekstu() const {
  return KolorTekstuNa(kolor_, palette().color(QPalette::WindowText));
}

// Where the line of tekst can draw, laid out first where it is not yet: its box, widened by what
// the font's glyphs may reach beyond their advance, and a pixel round it.
QRect Panel::Zasieg(Linia& linia, const QString& tekst) const {
  if (tekst.isEmpty()) return {};
  if (!linia.gotowa) Uloz(linia, tekst);
  const QTextLine wiersz = linia.uklad->lineAt(0);
  const QFontMetricsF miary(linia.uklad->font());
  QRectF pole(Poczatek(wiersz),
              QSizeF(wiersz.horizontalAdvance(), wiersz.ascent() + wiersz.descent()));
  pole.adjust(std::min(0.0, miary.minLeftBearing()), 0, -std::min(0.0, miary.minRightBearing()), 0);
  return pole.toAlignedRect().adjusted(-1, -1, 1, 1) & rect();
}

// What a colour changes: all inside the bevels, which keep theirs. On a scale that puts the
// bevels between layout pixels, the whole panel.
QRect Panel::Wnetrze() const {
  const qreal skala = devicePixelRatioF();
  if (skala != std::floor(skala)) return rect();
  const int bevele = wewnetrznyBevel_ ? 2 : 1;
  return rect().adjusted(bevele, bevele, -bevele, -bevele);
}

// The pixels where line na, drawn in place of line z, differs from it, in a rectangle around each
// run of changed pixel columns (runs closer than a few pixels are one): each line is drawn alone
// in black on white at the panel's scale, and the two pictures compared. Where the scale is not
// whole, a device pixel has no fixed place in the layout's grid and both lines' extents are
// taken instead.
QRegion Panel::Roznica(Linia& z, const QString& tekstZ, Linia& na, const QString& tekstNa) const {
  const QRect obszar = Zasieg(z, tekstZ) | Zasieg(na, tekstNa);
  const qreal skala = devicePixelRatioF();
  if (obszar.isEmpty() || skala != std::floor(skala)) return obszar;
  const int s = static_cast<int>(skala);
  const auto obraz = [&](const Linia& linia, const QString& tekst) {
    QImage wynik(obszar.size() * s, QImage::Format_RGB32);
    wynik.setDevicePixelRatio(skala);
    wynik.fill(Qt::white);
    if (!tekst.isEmpty()) {
      QPainter p(&wynik);
      p.setPen(Qt::black);
      p.translate(-obszar.topLeft());
      const QTextLine wiersz = linia.uklad->lineAt(0);
      wiersz.draw(&p, Poczatek(wiersz));
    }
    return wynik;
  };
  const QImage a = obraz(z, tekstZ), b = obraz(na, tekstNa);
  const int szerokosc = a.width(), wysokosc = a.height();
  std::vector<int> gora(static_cast<std::size_t>(szerokosc), wysokosc), dol(gora.size(), -1);
  for (int y = 0; y < wysokosc; ++y) {
    const auto* wa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* wb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < szerokosc; ++x) {
      if (wa[x] == wb[x]) continue;
      gora[x] = std::min(gora[x], y);
      dol[x] = std::max(dol[x], y);
    }
  }
  constexpr int Przerwa = 8;  // unchanged columns that still join two runs, in device pixels
  QRegion wynik;
  for (int x = 0; x < szerokosc;) {
    if (dol[x] < 0) {
      ++x;
      continue;
    }
    int koniec = x, g = gora[x], d = dol[x];
    for (int k = x + 1; k < szerokosc && k - koniec <= Przerwa; ++k) {
      if (dol[k] < 0) continue;
      koniec = k;
      g = std::min(g, gora[k]);
      d = std::max(d, dol[k]);
    }
    // Device pixels to the layout pixels that hold them.
    wynik += QRect(QPoint(x / s, g / s), QPoint(koniec / s, d / s)).translated(obszar.topLeft());
    x = koniec + 1;
  }
  return wynik;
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
  // Text that overflows onto the bevels may change its colour with the panel's.
  if (isVisible()) {
    update(QRegion(Wnetrze()) + Zasieg(linia_, tekst_));
  } else {
    update();
  }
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
  p.setPen(KolorTekstu());
  if (!linia_.gotowa) Uloz(linia_, tekst_);
  const QTextLine wiersz = linia_.uklad->lineAt(0);
  const QPointF poczatek = Poczatek(wiersz);
  RysujTekst(p, rect(), [&](QPainter& w) { wiersz.draw(&w, poczatek); });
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

void Panel::UstawWyborKlawiszem(bool wlaczony) {
  wyborKlawiszem_ = wlaczony;
  setFocusPolicy(wlaczony ? Qt::StrongFocus : Qt::NoFocus);
}

// A held key repeats: it chooses once.
void Panel::keyPressEvent(QKeyEvent* zdarzenie) {
  const int klawisz = zdarzenie->key();
  const bool wybor =
      klawisz == Qt::Key_Space || klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter;
  const bool sam = (zdarzenie->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (wyborKlawiszem_ && klikalny_ && wybor && sam) {
    if (!zdarzenie->isAutoRepeat()) emit Klik();
    return;
  }
  QWidget::keyPressEvent(zdarzenie);
}
