#include <QAccessible>
#include <QAction>
#include <QMenuBar>
#include <QtTest>
#include <memory>

#include "app/accessibility/Dostepnosc.h"
#include "app/mainwindow/Ttesty.h"
#include "app/startup/Aplikacja.h"

namespace {

// Every window shown modally, by its caption, in the order they came up; each is closed as soon
// as it is the one on top, the way a user would dismiss it.
class ZapisOkienModalnych : public QObject {
 public:
  ZapisOkienModalnych() {
    qApp->installEventFilter(this);
    connect(&zamykanie_, &QTimer::timeout, this, [] {
      if (QWidget* okno = QApplication::activeModalWidget()) okno->close();
    });
    zamykanie_.start(10);
  }
  ~ZapisOkienModalnych() override { qApp->removeEventFilter(this); }

  QStringList Otwarte;
  int NajwiecejNaraz = 0;

 protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
    if (zdarzenie->type() == QEvent::Show && obiekt->isWidgetType()) {
      auto* okno = static_cast<QWidget*>(obiekt);
      if (okno->isWindow() && okno->isModal()) {
        Otwarte << okno->windowTitle();
        int naraz = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
          naraz += w != okno && w->isVisible() && w->isModal();
        }
        NajwiecejNaraz = std::max(NajwiecejNaraz, naraz + 1);
      }
    }
    return false;
  }

 private:
  QTimer zamykanie_;
};

// A user's press as the window system delivers it: to the main window, at a point of its own.
struct Klik {
  enum Rodzaj { Pojedynczy, Podwojny } rodzaj;
  QString cel;  // a menu command by its caption, or a button by its object name
};

QPoint MiejsceCelu(const QString& cel) {
  auto* menu = testy->findChild<QMenuBar*>();
  for (QAction* polecenie : menu->actions()) {
    if (polecenie->text().remove(u'&') == cel) {
      return menu->mapTo(testy, menu->actionGeometry(polecenie).center());
    }
  }
  auto* przycisk = testy->findChild<QWidget*>(cel);
  return przycisk->mapTo(testy, przycisk->rect().center());
}

// Queues the press and release (and for a double-click the second press and release) at the
// window, behind whatever is waiting already. Each is built only as its turn comes: Qt keeps one
// state per pointer, which events made ahead of time would share.
void Wyslij(const Klik& klik) {
  const QPointF miejsce = MiejsceCelu(klik.cel);
  const auto zdarzenie = [miejsce](QEvent::Type rodzaj, Qt::MouseButtons wcisniete) {
    QMetaObject::invokeMethod(
        qApp,
        [=] {
          QWindow* okno = testy->windowHandle();
          QMouseEvent mysz(rodzaj, miejsce, miejsce, okno->mapToGlobal(miejsce), Qt::LeftButton,
                           wcisniete, Qt::NoModifier);
          QCoreApplication::sendEvent(okno, &mysz);
        },
        Qt::QueuedConnection);
  };
  zdarzenie(QEvent::MouseButtonPress, Qt::LeftButton);
  zdarzenie(QEvent::MouseButtonRelease, Qt::NoButton);
  if (klik.rodzaj == Klik::Podwojny) {
    zdarzenie(QEvent::MouseButtonPress, Qt::LeftButton);
    zdarzenie(QEvent::MouseButtonDblClick, Qt::LeftButton);
    zdarzenie(QEvent::MouseButtonRelease, Qt::NoButton);
  }
}

}  // namespace

Q_DECLARE_METATYPE(QList<Klik>)

// Input that piles up while the program is busy arrives as one burst once its event loop turns
// again. The main window must take none of it while a window that one of its commands opens is
// up or about to come up.
class TestSeriiZdarzen : public QObject {
  Q_OBJECT

  std::unique_ptr<OknaProgramu> okna;

 private slots:
  void initTestCase() {
    QCoreApplication::setApplicationName(QStringLiteral("Trofeusz"));
    WlaczDostepnosc();
  }
  void init() {
    okna = std::make_unique<OknaProgramu>();
    testy->show();
    QVERIFY(QTest::qWaitForWindowExposed(testy));
  }
  void cleanup() { okna.reset(); }

  void seriaOtwieraJednoOkno_data() {
    QTest::addColumn<QList<Klik>>("seria");
    QTest::addColumn<QStringList>("otwarte");
    const QString program = QStringLiteral("Program"), autor = QStringLiteral("Autor");
    const QString notka = QStringLiteral("Trofeusz"), oknoAutora = QStringLiteral("Autor programu");
    QList<Klik> dwadziesciaRazy;
    for (int i = 0; i < 20; ++i) dwadziesciaRazy << Klik{Klik::Pojedynczy, program};
    QTest::newRow("20 x Program, a chattering button") << dwadziesciaRazy << QStringList{notka};
    QTest::newRow("Autor, then BOKS")
        << QList<Klik>{{Klik::Pojedynczy, autor}, {Klik::Pojedynczy, "BitBtn1"}}
        << QStringList{oknoAutora};
    QTest::newRow("Program, then BOKS")
        << QList<Klik>{{Klik::Pojedynczy, program}, {Klik::Pojedynczy, "BitBtn1"}}
        << QStringList{notka};
    QTest::newRow("Program, then Koniec Programu")
        << QList<Klik>{{Klik::Pojedynczy, program}, {Klik::Pojedynczy, "koniec"}}
        << QStringList{notka};
    QTest::newRow("double-click on Autor")
        << QList<Klik>{{Klik::Podwojny, autor}} << QStringList{oknoAutora};
    QTest::newRow("double-click on Program")
        << QList<Klik>{{Klik::Podwojny, program}} << QStringList{notka};
    QTest::newRow("BOKS, then Program")
        << QList<Klik>{{Klik::Pojedynczy, "BitBtn1"}, {Klik::Pojedynczy, program}}
        << QStringList{QStringLiteral("Boks . Pytanie1/10")};
  }
  void seriaOtwieraJednoOkno() {
    QFETCH(QList<Klik>, seria);
    QFETCH(QStringList, otwarte);
    ZapisOkienModalnych zapis;
    const QPointer<Ttesty> glowne = testy;

    // The whole burst waits in the queue before the first of it is handled, as after a stall.
    for (const Klik& klik : seria) Wyslij(klik);
    QTRY_VERIFY(!zapis.Otwarte.isEmpty());
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // Whatever is still queued runs now, and anything it opens is recorded and closed.
    QCoreApplication::processEvents();
    QTRY_VERIFY(!QApplication::activeModalWidget());

    QCOMPARE(zapis.Otwarte, otwarte);
    QCOMPARE(zapis.NajwiecejNaraz, 1);
    QVERIFY(glowne && glowne->isVisible());
  }

  // A screen reader's press waits for the loop as a click does: a press on "BOKS" and then one
  // on "Autor", both made before the loop turns, open one window.
  void naciskCzytnikaIPolecenieOtwierajaJednoOkno() {
    ZapisOkienModalnych zapis;
    QAccessibleInterface* boks = QAccessible::queryAccessibleInterface(
        testy->findChild<QWidget*>(QStringLiteral("BitBtn1")));
    QVERIFY(boks && boks->actionInterface());
    boks->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QAccessibleInterface* menu =
        QAccessible::queryAccessibleInterface(testy->findChild<QMenuBar*>());
    QAccessibleInterface* autor = nullptr;
    for (int i = 0; i < menu->childCount(); ++i) {
      QAccessibleInterface* polecenie = menu->child(i);
      if (polecenie->text(QAccessible::Name).remove(u'&') == QStringLiteral("Autor"))
        autor = polecenie;
    }
    QVERIFY(autor && autor->actionInterface());
    autor->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(!zapis.Otwarte.isEmpty());
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCoreApplication::processEvents();
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(zapis.NajwiecejNaraz, 1);
    QCOMPARE(zapis.Otwarte.size(), 1);
  }
};

QTEST_MAIN(TestSeriiZdarzen)
#include "TestSeriiZdarzen.moc"
