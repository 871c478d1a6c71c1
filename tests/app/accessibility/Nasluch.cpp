#include "Nasluch.h"

#include <QAccessibleBridge>
#include <QtPlugin>

namespace {

QList<Zdarzenie>& Lista() {
  static QList<Zdarzenie> lista;
  return lista;
}

class Most : public QAccessibleBridge {
 public:
  void setRootObject(QAccessibleInterface*) override {}
  void notifyAccessibilityUpdate(QAccessibleEvent* zdarzenie) override {
    Zdarzenie z{zdarzenie->type(), zdarzenie->object(), {}};
    // Only a live object is asked for its name: hide and destroy events come from destructors.
    if (z.typ == QAccessible::NameChanged || z.typ == QAccessible::ObjectShow) {
      if (QAccessibleInterface* iface = zdarzenie->accessibleInterface()) {
        z.nazwa = iface->text(QAccessible::Name);
      }
    }
    Lista() << z;
  }
};

}  // namespace

class NasluchPlugin : public QAccessibleBridgePlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "Nasluch.json")

 public:
  // Qt owns the bridge but never deletes it (Qt 6.4 runs no QPlatformAccessibility::cleanup());
  // the pointer kept here leaves it reachable, so LeakSanitizer does not count it at exit.
  QAccessibleBridge* create(const QString&) override {
    static Most* most = nullptr;
    if (!most) most = new Most;
    return most;
  }
};

Q_IMPORT_PLUGIN(NasluchPlugin)

namespace Nasluch {

void Wyczysc() { Lista().clear(); }

const QList<Zdarzenie>& Zdarzenia() { return Lista(); }

QStringList Nazwy(const QObject* obiekt) {
  QStringList nazwy;
  for (const Zdarzenie& z : Lista()) {
    if (z.typ == QAccessible::NameChanged && z.obiekt == obiekt) nazwy << z.nazwa;
  }
  return nazwy;
}

bool Bylo(QAccessible::Event typ, const QObject* obiekt) {
  for (const Zdarzenie& z : Lista()) {
    if (z.typ == typ && z.obiekt == obiekt) return true;
  }
  return false;
}

}  // namespace Nasluch

#include "Nasluch.moc"
