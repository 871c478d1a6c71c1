#pragma once

#include <QProxyStyle>

// The platform's own style, with one change: the texts it draws (captions of push buttons, plain
// labels, menu bars) go through RysujTekst, so that they print correctly on a 16-bit screen too.
class StylOkien : public QProxyStyle {
 public:
  void drawItemText(QPainter* p, const QRect& rect, int flags, const QPalette& paleta, bool aktywny,
                    const QString& tekst,
                    QPalette::ColorRole rola = QPalette::NoRole) const override;
};
