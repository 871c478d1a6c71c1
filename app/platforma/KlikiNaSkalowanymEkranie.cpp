#include "app/platforma/KlikiNaSkalowanymEkranie.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <cmath>

int KrawedzUrzadzenia(qreal pozycja) { return int(std::floor(pozycja + 0.5)); }

QRect PikseleRysunku(const QWidget* kontrolka) {
  const qreal skala = kontrolka->devicePixelRatioF();
  const QPoint lewyGorny = kontrolka->mapTo(kontrolka->window(), QPoint(0, 0));
  const QPoint prawyDolny = lewyGorny + QPoint(kontrolka->width(), kontrolka->height());
  return QRect(
      QPoint(KrawedzUrzadzenia(lewyGorny.x() * skala), KrawedzUrzadzenia(lewyGorny.y() * skala)),
      QPoint(KrawedzUrzadzenia(prawyDolny.x() * skala) - 1,
             KrawedzUrzadzenia(prawyDolny.y() * skala) - 1));
}

QPoint PikselPodMysza(const QWidget* kontrolka, const QMouseEvent* zdarzenie) {
  // The event's position in the window keeps the fraction of a layout pixel that its position in
  // the control, rounded by Qt on the way, has lost. An event sent to the control directly has
  // none: there the window position is the control's own position, mapped.
  const QPointF mapowana = kontrolka->mapTo(kontrolka->window(), zdarzenie->position());
  const QPointF roznica = zdarzenie->scenePosition() - mapowana;
  const bool zOkna = qAbs(roznica.x()) <= 0.5 && qAbs(roznica.y()) <= 0.5;
  const QPointF wOknie = zOkna ? zdarzenie->scenePosition() : mapowana;
  // A device pixel's own position is its top left corner.
  const qreal skala = kontrolka->devicePixelRatioF();
  constexpr qreal Zapas = 1e-6;
  return QPoint(int(std::floor(wOknie.x() * skala + Zapas)),
                int(std::floor(wOknie.y() * skala + Zapas)));
}

bool PrzekazMysz(QWidget* powierzchnia, QWidget* kontrolka, const QMouseEvent* zdarzenie) {
  QMouseEvent przekazane(zdarzenie->type(), kontrolka->mapFrom(powierzchnia, zdarzenie->position()),
                         zdarzenie->scenePosition(), zdarzenie->globalPosition(),
                         zdarzenie->button(), zdarzenie->buttons(), zdarzenie->modifiers(),
                         zdarzenie->pointingDevice());
  przekazane.setTimestamp(zdarzenie->timestamp());
  QCoreApplication::sendEvent(kontrolka, &przekazane);
  return przekazane.isAccepted();
}
