/*
 * Speaks a text through a hidden widget: Oglos stores the text and then sends a show event, and
 * the accessible interface that Fabryka makes reads the stored text back as the object's name.
 */
#include "app/platforma/OgloszenieCzytnika.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class DostepneOgloszenie : public QAccessibleWidget {
 public:
  explicit DostepneOgloszenie(OgloszenieCzytnika* ogloszenie)
      : QAccessibleWidget(ogloszenie, QAccessible::Notification) {}

  QString text(QAccessible::Text rodzaj) const override {
    if (rodzaj != QAccessible::Name) return QAccessibleWidget::text(rodzaj);
    return static_cast<const OgloszenieCzytnika*>(widget())->Tekst();
  }
};

QAccessibleInterface* Fabryka(const QString& klasa, QObject* obiekt) {
  // Null leaves any other class to the remaining factories.
  if (klasa != QLatin1String("OgloszenieCzytnika")) return nullptr;
  return new DostepneOgloszenie(static_cast<OgloszenieCzytnika*>(obiekt));
}

}  // namespace

OgloszenieCzytnika::OgloszenieCzytnika(QWidget* rodzic) : QWidget(rodzic) {
  // The static's initialiser runs once, however many announcers are made.
  static const bool fabryka = (QAccessible::installFactory(Fabryka), true);
  Q_UNUSED(fabryka);
  setObjectName(QStringLiteral("OgloszenieCzytnika"));
  hide();
}

void OgloszenieCzytnika::Oglos(const QString& tekst) {
  // Stored before the event goes out, since a reader may ask for the name while handling it.
  tekst_ = tekst;
  QAccessibleEvent pokazane(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&pokazane);
}
