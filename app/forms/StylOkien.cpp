#include "app/forms/StylOkien.h"

#include <QPainter>

#include "app/forms/WarstwaTekstu.h"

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
