/*
 * Keeps a table of the accessibility-bus clients whose listeners hear the focus move, and reports
 * a screen reader for as long as the table holds an entry. When Qt's accessibility becomes active,
 * a chain of callbacks runs: the session bus gives the address, Polacz connects and subscribes to
 * the registry's signals, and Zarejestrowane takes in the listeners already there. Later signals
 * change the same table, and Ocen passes the result to CzytnikEkranu. Deactivation and destruction
 * both undo everything through Rozlacz.
 */
#include <QAccessible>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QMultiHash>

#include "app/accessibility/CzytnikEkranu.h"

namespace {

constexpr QLatin1String UslugaRejestru("org.a11y.atspi.Registry");
constexpr QLatin1String SciezkaRejestru("/org/a11y/atspi/registry");
constexpr QLatin1String NazwaPolaczenia("trofeusz-czytnik-ekranu");

// The AT-SPI registry on the accessibility bus knows every client's event listeners. It tells of
// those added and removed, but not of those it drops with a client that leaves the bus (as Orca
// does when it ends), so the clients are watched too. Every call is asynchronous: the program
// never waits for the bus.
class SluchaczeAtSpi : public QObject, public QAccessible::ActivationObserver {
  Q_OBJECT

 public:
  explicit SluchaczeAtSpi(QObject* rodzic) : QObject(rodzic) {
    QAccessible::installActivationObserver(this);
    // The observer hears only of later changes, so the present state is passed in by hand.
    accessibilityActiveChanged(QAccessible::isActive());
  }

  ~SluchaczeAtSpi() override {
    QAccessible::removeActivationObserver(this);
    Rozlacz();
  }

  void accessibilityActiveChanged(bool aktywna) override {
    if (!aktywna) {
      Rozlacz();
      return;
    }
    // Set from the moment the address is asked for, so a repeated activation starts no second
    // connection.
    if (laczy_) return;
    laczy_ = true;
    auto adres = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    QDBusConnection::sessionBus().callWithCallback(adres, this, SLOT(Polacz(QString)));
  }

 private slots:
  void Polacz(const QString& adres) {
    // Rozlacz may have run while the address was on its way; a late reply must not open the bus
    // again.
    if (!laczy_) return;
    bus_ = QDBusConnection::connectToBus(adres, NazwaPolaczenia);
    if (!bus_.isConnected()) return;
    // The signals are subscribed to before the list is asked for: a listener added in between
    // would otherwise be missed. One that arrives both ways is kept once by Dodaj.
    bus_.connect(UslugaRejestru, SciezkaRejestru, UslugaRejestru,
                 QStringLiteral("EventListenerRegistered"), this, SLOT(Dodany(QString, QString)));
    bus_.connect(UslugaRejestru, SciezkaRejestru, UslugaRejestru,
                 QStringLiteral("EventListenerDeregistered"), this,
                 SLOT(Usuniety(QString, QString)));
    klienci_ =
        new QDBusServiceWatcher(QString(), bus_, QDBusServiceWatcher::WatchForUnregistration, this);
    connect(klienci_, &QDBusServiceWatcher::serviceUnregistered, this, &SluchaczeAtSpi::Odszedl);
    auto zarejestrowane = QDBusMessage::createMethodCall(
        UslugaRejestru, SciezkaRejestru, UslugaRejestru, QStringLiteral("GetRegisteredEvents"));
    bus_.callWithCallback(zarejestrowane, this, SLOT(Zarejestrowane(QDBusMessage)));
  }

  // a(ss): each listener's client and the events it listens to.
  void Zarejestrowane(const QDBusMessage& odpowiedz) {
    // Without a watcher the bus has been left since the question was sent, and the reply is
    // dropped.
    if (!klienci_ || odpowiedz.arguments().isEmpty()) return;
    const auto lista = odpowiedz.arguments().constFirst().value<QDBusArgument>();
    lista.beginArray();
    while (!lista.atEnd()) {
      QString klient, zdarzenia;
      lista.beginStructure();
      lista >> klient >> zdarzenia;
      lista.endStructure();
      Dodaj(klient, zdarzenia);
    }
    lista.endArray();
    Ocen();
  }

  void Dodany(const QString& klient, const QString& zdarzenia) {
    Dodaj(klient, zdarzenia);
    Ocen();
  }

  void Usuniety(const QString& klient, const QString& zdarzenia) {
    sluchacze_.remove(klient, zdarzenia);
    // A client stays watched until its last stored listener goes: one with "object:" and "focus:"
    // that drops "focus:" is still watched for "object:".
    if (!sluchacze_.contains(klient) && klienci_) klienci_->removeWatchedService(klient);
    Ocen();
  }

  void Odszedl(const QString& klient) {
    sluchacze_.remove(klient);
    if (klienci_) klienci_->removeWatchedService(klient);
    Ocen();
  }

 private:
  void Dodaj(const QString& klient, const QString& zdarzenia) {
    // Listeners deaf to the focus never enter the table, so Ocen need only ask whether it is
    // empty.
    if (!klienci_ || !SlyszyFokus(zdarzenia) || sluchacze_.contains(klient, zdarzenia)) return;
    if (!sluchacze_.contains(klient)) klienci_->addWatchedService(klient);
    sluchacze_.insert(klient, zdarzenia);
  }

  void Ocen() { CzytnikEkranu::Program().Ustaw(!sluchacze_.isEmpty()); }

  void Rozlacz() {
    laczy_ = false;
    sluchacze_.clear();
    delete klienci_;
    klienci_ = nullptr;
    // Disconnecting only gives up the name; the connection itself lasts while a QDBusConnection
    // refers to it, so bus_ is replaced with an empty one as well.
    if (bus_.isConnected()) QDBusConnection::disconnectFromBus(NazwaPolaczenia);
    bus_ = QDBusConnection(QString());
    Ocen();
  }

  bool laczy_ = false;  // asked for the bus, or on it
  QDBusConnection bus_{QString()};
  QDBusServiceWatcher* klienci_ = nullptr;
  QMultiHash<QString, QString> sluchacze_;  // client -> its listeners that hear the focus move
};

}  // namespace

void SledzCzytnikEkranu() {
  static bool sledzony = false;
  if (sledzony) return;
  sledzony = true;
  // Owned by the application object, which must therefore exist before this is called.
  new SluchaczeAtSpi(QCoreApplication::instance());
}

#include "SledzenieCzytnikaAtSpi.moc"
