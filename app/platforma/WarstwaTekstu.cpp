#include "app/platforma/WarstwaTekstu.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <cmath>

bool NaPowierzchni16Bitowej(QPainter& p) {
  QPaintEngine* silnik = p.paintEngine();
  if (!silnik || silnik->type() != QPaintEngine::Raster) return false;
  // A widget's painter draws into its window's backing store, the engine's own device.
  QPaintDevice* cel = silnik->paintDevice();
  if (!cel || cel->devType() != QInternal::Image) return false;
  return static_cast<QImage*>(cel)->depth() == 16;
}

void RysujTekst(QPainter& p, const QRect& obszar, const std::function<void(QPainter&)>& rysuj) {
  // The layer is placed by a plain translation; anything else is drawn as it comes.
  if (!NaPowierzchni16Bitowej(p) || obszar.isEmpty() ||
      p.worldTransform().type() > QTransform::TxTranslate) {
    rysuj(p);
    return;
  }
  const qreal skala = p.device()->devicePixelRatioF();
  QImage warstwa(
      QSize(int(std::ceil(obszar.width() * skala)), int(std::ceil(obszar.height() * skala))),
      QImage::Format_ARGB32_Premultiplied);
  warstwa.setDevicePixelRatio(skala);
  warstwa.fill(Qt::transparent);
  {
    QPainter w(&warstwa);
    w.setRenderHints(p.renderHints());
    w.setFont(p.font());
    w.setPen(p.pen());
    w.setBrush(p.brush());
    w.setLayoutDirection(p.layoutDirection());
    w.translate(-obszar.topLeft());
    rysuj(w);
  }
  p.drawImage(obszar.topLeft(), warstwa);
}

void StylOkien::drawItemText(QPainter* p, const QRect& rect, int flags, const QPalette& paleta,
                             bool aktywny, const QString& tekst, QPalette::ColorRole rola) const {
  if (tekst.isEmpty() || !NaPowierzchni16Bitowej(*p)) {
    QProxyStyle::drawItemText(p, rect, flags, paleta, aktywny, tekst, rola);
    return;
  }
  // A disabled text may be etched one pixel down and right of where it stands.
  const QRect obszar = p->boundingRect(rect, flags, tekst).united(rect).adjusted(0, 0, 1, 1);
  RysujTekst(*p, obszar, [&](QPainter& w) {
    QProxyStyle::drawItemText(&w, rect, flags, paleta, aktywny, tekst, rola);
  });
}
