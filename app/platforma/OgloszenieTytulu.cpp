/*
 * Turns a window's title signal into an accessible name change, for as long as the window lives.
 */
#include "app/platforma/OgloszenieTytulu.h"

#include <QAccessible>
#include <QWidget>

void OglaszajZmianyTytulu(QWidget* okno) {
  QObject::connect(okno, &QWidget::windowTitleChanged, okno, [okno] {
    QAccessibleEvent zmiana(okno, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&zmiana);
  });
}
