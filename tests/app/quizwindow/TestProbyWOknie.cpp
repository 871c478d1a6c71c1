/*
 * Plays whole and partial attempts on a Ttest window with simulated mouse input and compares what
 * its controls show with an expected Ekran. A test builds its own window, drives it with
 * Odpowiadaj, whose string holds + for a right answer and - for a wrong one, and reads it back
 * with Zobacz. Whatever has to happen while a message box or the modal window is up is handed to
 * PrzyKomunikacie or Potem beforehand, because the call that opens it returns after it has closed.
 * The tests share just the question set boks and the application name, so their order does not
 * matter.
 */
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include "Obserwator.h"
#include "app/forms/Przycisk.h"
#include "tests/fakty/Komunikaty.h"

namespace {

// Held as QString because the tekst column of koniecProby_data carries that type; passing the size
// means no terminating zero is needed.
const QString Bezbledny = QString::fromUtf8(TekstBezbledny.data(), TekstBezbledny.size());
const QString KoniecPytan = QString::fromUtf8(TekstKoniecPytan.data(), TekstKoniecPytan.size());

// Gives the centre in window coordinates, for events sent to windowHandle(). Those go through Qt's
// window dispatch, which holds input back from a window blocked by a modal box and picks the
// control under the point, while an event sent to the widget would reach it directly.
QPoint SrodekWOknie(const QWidget* kontrolka) {
  return kontrolka->mapTo(kontrolka->window(), kontrolka->rect().center());
}

// The hover colour aside: a mouse pressed on a panel and dragged still counts as over it.
Ekran BezKolorowOdpowiedzi(Ekran e) {
  // e is a copy, so the caller's Ekran keeps its colours. Both sides of a comparison must pass
  // through here, or an emptied field is held against a filled one.
  e.koloryOdpowiedzi.clear();
  return e;
}

// The ways of ending the modal display that zamkniecie goes through: the window's own close, the
// ZakonczTest button, and ten right answers.
enum class Zamkniecie { PoleZamkniecia, ZakonczTest, BezblednaProba };

QPushButton* PrzyciskOkna(const Ttest& okno, const char* nazwa) {
  return Kontrolka<QPushButton>(okno, QLatin1String(nazwa));
}

// The order of the window's ticks and the timeout of a timer of the test's own, started at a
// moment the test picks.
struct Kolejnosc {
  // Entries stand in order of arrival: the name given to the constructor for wzorzec, "tick" for
  // the window's timer.
  QStringList zdarzenia;
  QTimer wzorzec;

  Kolejnosc(const Ttest& okno, const QString& nazwa) {
    wzorzec.setSingleShot(true);
    // A coarse timer may be off by 5 percent, 50 ms in a second, which is enough to swap two
    // timeouts that lie close together.
    wzorzec.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wzorzec, &QTimer::timeout, &wzorzec, [this, nazwa] { zdarzenia << nazwa; });
    // wzorzec is the context object of both connections, so its destruction cuts them and neither
    // lambda can run on a Kolejnosc that is gone. Ticks are recorded from this moment on; earlier
    // ones leave no entry.
    QObject::connect(Timer1(okno), &QTimer::timeout, &wzorzec, [this] { zdarzenia << "tick"; });
  }
};

}  // namespace

// Makes the enum a meta type, so that the test table can store it for addColumn and QFETCH. The
// macro has to stand outside any namespace, hence its place after the closing brace.
Q_DECLARE_METATYPE(Zamkniecie)

// Attempts played on a quiz window with real clicks, read back from what the window shows.
class TestProbyWOknie : public QObject {
  Q_OBJECT

  const ZestawPytan boks = ZaladujZestaw1();

 private slots:
  // QtTest runs this once before the tests. koniecProby and odmowaZegara expect the same word as
  // the title of the message box.
  void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Trofeusz")); }

  void noweOknoPokazujePierwszePytanie_data() {
    QTest::addColumn<int>("zestaw");
    for (int n = 1; n <= LiczbaZestawow; ++n) {
      const auto& kategoria = Kategorie.at(static_cast<std::size_t>(n - 1));
      // The temporary std::string supplies a terminated name and lives until the end of the
      // statement.
      QTest::newRow(std::string(kategoria.NapisPrzycisku).c_str()) << n;
    }
  }
  // The window is never shown here, so question 1 has to be in place as soon as the constructor is
  // done, and the constructor must not show the window itself.
  void noweOknoPokazujePierwszePytanie() {
    QFETCH(int, zestaw);
    const Kategoria& kategoria = Kategorie.at(static_cast<std::size_t>(zestaw - 1));
    Ttest okno(kategoria);
    QCOMPARE(Zobacz(okno), EkranStartowy(kategoria.Zaladuj()));
    QVERIFY(!okno.isVisible());
  }

  // The number follows the word directly, with no space, and moves on by one for a wrong answer as
  // for a right one: "+-" leads from question 1 to question 3.
  void tytulBezOdstepow() {
    Ttest okno(Kategorie[0]);
    QCOMPARE(okno.windowTitle(), QStringLiteral("Boks . Pytanie1/10"));
    QVERIFY(Odpowiadaj(okno, 1, "+-"));
    QCOMPARE(okno.windowTitle(), QStringLiteral("Boks . Pytanie3/10"));
  }

  // pasek has one letter for each of the ten strip cells: L for a right answer, R for a wrong one,
  // W for a question still open. dobrze is the number of L's, so "+-+" goes with LRLWWWWWWW and 2.
  void odpowiedziPrzesuwajaPytanie_data() {
    QTest::addColumn<QString>("odpowiedzi");
    QTest::addColumn<QString>("pasek");
    QTest::addColumn<int>("dobrze");
    QTest::newRow("one right") << "+"
                               << "LWWWWWWWWW" << 1;
    QTest::newRow("one wrong") << "-"
                               << "RWWWWWWWWW" << 0;
    QTest::newRow("right, wrong, right") << "+-+"
                                         << "LRLWWWWWWW" << 2;
    QTest::newRow("nine answered, four wrong") << "+-+-+-+-+"
                                               << "LRLRLRLRLW" << 5;
  }
  void odpowiedziPrzesuwajaPytanie() {
    QFETCH(QString, odpowiedzi);
    QFETCH(QString, pasek);
    QFETCH(int, dobrze);
    Ttest okno(Kategorie[0]);
    okno.show();
    QVERIFY(Odpowiadaj(okno, 1, odpowiedzi.toStdString()));
    // The question on show is one past the answers given, and the wrong ones are what remains: for
    // "+-+" nr is 4 and the wrong counter 4 - 1 - 2 = 1. The seconds stay at 0 because the
    // comparison comes well within the first second.
    const int nr = int(odpowiedzi.size()) + 1;
    QCOMPARE(Zobacz(okno), EkranPytania(boks, nr, pasek, QString::number(dobrze),
                                        QString::number(nr - 1 - dobrze), "0", true));
  }

  // The box stands over the finished attempt, the window under it takes no click, and the start
  // shows only once the box is gone.
  void koniecProby_data() {
    // zamyka tells whether the window is to close by itself afterwards. The middle row shows that
    // a single wrong answer, even the last, brings the other text and leaves the window open.
    QTest::addColumn<QString>("odpowiedzi");
    QTest::addColumn<QString>("pasek");
    QTest::addColumn<int>("dobrze");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("zamyka");
    QTest::newRow("ten right") << "++++++++++"
                               << "LLLLLLLLLL" << 10 << Bezbledny << true;
    QTest::newRow("nine right, tenth wrong") << "+++++++++-"
                                             << "LLLLLLLLLR" << 9 << KoniecPytan << false;
    QTest::newRow("ten wrong") << "----------"
                               << "RRRRRRRRRR" << 0 << KoniecPytan << false;
  }
  void koniecProby() {
    QFETCH(QString, odpowiedzi);
    QFETCH(QString, pasek);
    QFETCH(int, dobrze);
    QFETCH(QString, tekst);
    QFETCH(bool, zamyka);
    Ttest okno(Kategorie[0]);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    const std::string wzor = odpowiedzi.toStdString();
    // The ten answers are split as 3, 6 and 1. The ticks come after the third, when the clock is
    // running, and make the seconds counter 2; the tenth is kept back because it opens the box.
    QVERIFY(Odpowiadaj(okno, 1, wzor.substr(0, 3)));
    Tyknij(okno);
    Tyknij(okno);
    QVERIFY(Odpowiadaj(okno, 1, wzor.substr(3, 6)));
    // Leaves answer 2 cream before the last click. The start screen compared further down has no
    // cream panel, so the end of an attempt has to clear it, whereas odPoczatkuWTrakcie expects a
    // restart to keep it.
    QTest::mouseMove(okno.Klient(), QPoint(20, 380));
    QTest::mouseMove(PanelOdpowiedzi(okno, 2));
    QTRY_COMPARE(PanelOdpowiedzi(okno, 2)->Kolor(), Barwy::clCream.Rgb());

    Komunikat komunikat;
    Ekran podPudlem, poKliknieciu;
    // Registered before the tenth answer, since the box opens inside that click. Both screens are
    // taken while it is up: one untouched, one after a click aimed at answer 1 of the blocked
    // window.
    PrzyKomunikacie(komunikat, [&] {
      podPudlem = Zobacz(okno);
      QTest::mouseClick(okno.windowHandle(), Qt::LeftButton, {},
                        SrodekWOknie(PanelOdpowiedzi(okno, 1)));
      poKliknieciu = Zobacz(okno);
    });
    QVERIFY(Odpowiadaj(okno, 1, wzor.substr(9)));

    QVERIFY2(komunikat.byl, "no message box came up");
    QCOMPARE(komunikat.tytul, QStringLiteral("Trofeusz"));
    QCOMPARE(komunikat.tekst, tekst);
    QCOMPARE(podPudlem, EkranPytania(boks, 10, pasek, QString::number(dobrze),
                                     QString::number(10 - dobrze), "2", false));
    QCOMPARE(poKliknieciu, podPudlem);

    // Checked before the event loop gets another turn: the window must outlive the click handler
    // that finished the attempt, and a perfect attempt closes it later.
    QVERIFY2(okno.isVisible(), "the window closed inside the handler");
    QCOMPARE(Zobacz(okno), EkranStartowy(boks));
    if (zamyka) {
      QTRY_VERIFY(!okno.isVisible());
      // Shown again, so that the last comparison covers the reopened window as well.
      okno.show();
    } else {
      // Gives a close that might be queued the chance to run; without this turn of the event loop
      // the check below would pass too early.
      QCoreApplication::processEvents();
      QVERIFY(okno.isVisible());
    }
    QCOMPARE(Zobacz(okno), EkranStartowy(boks));
  }

  void zegarRuszaPierwszaOdpowiedzia() {
    Ttest okno(Kategorie[0]);
    okno.show();
    QVERIFY(!Timer1(okno)->isActive());
    QVERIFY(Odpowiadaj(okno, 1, "+"));
    QVERIFY(Timer1(okno)->isActive());
    QCOMPARE(Timer1(okno)->interval(), 1000);
    QCOMPARE(PanelOkna(okno, "PanelSekundy")->Tekst(), QStringLiteral("0"));
    // This tick comes from the real timer, which proves that the clock is connected and not merely
    // active. The one after it is made by Tyknij, so 2 appears without another second of waiting.
    QTRY_COMPARE_WITH_TIMEOUT(PanelOkna(okno, "PanelSekundy")->Tekst(), QStringLiteral("1"), 5000);
    Tyknij(okno);
    QCOMPARE(PanelOkna(okno, "PanelSekundy")->Tekst(), QStringLiteral("2"));
  }

  void odPoczatkuPrzedOdpowiedziaNicNieZmienia() {
    Ttest okno(Kategorie[0]);
    okno.show();
    QTest::mouseClick(PrzyciskOkna(okno, "OdPoczatku"), Qt::LeftButton);
    QCOMPARE(Zobacz(okno), EkranStartowy(boks));
    QVERIFY(okno.isVisible());
  }

  // A restart resets the question, counters, strip and clock but not the hover colour. The click
  // goes straight to the button widget, so the mouse still counts as over answer 3 and BBC is
  // expected, C being cream and B sky blue.
  void odPoczatkuWTrakcieWracaDoPierwszegoPytania() {
    Ttest okno(Kategorie[0]);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    QVERIFY(Odpowiadaj(okno, 1, "+-+"));
    Tyknij(okno);
    QTest::mouseMove(okno.Klient(), QPoint(20, 380));
    QTest::mouseMove(PanelOdpowiedzi(okno, 3));
    QTRY_COMPARE(PanelOdpowiedzi(okno, 3)->Kolor(), Barwy::clCream.Rgb());

    QTest::mouseClick(PrzyciskOkna(okno, "OdPoczatku"), Qt::LeftButton);
    Ekran start = EkranStartowy(boks);
    start.koloryOdpowiedzi = QStringLiteral("BBC");
    QCOMPARE(Zobacz(okno), start);
    QVERIFY(okno.isVisible());

    // A wrong answer will do: the clock has to start on any first answer after a restart, not just
    // on a right one.
    QVERIFY(Odpowiadaj(okno, 1, "-"));
    QVERIFY2(Timer1(okno)->isActive(), "the next answer starts the clock again");
    QCOMPARE(okno.windowTitle(), QStringLiteral("Boks . Pytanie2/10"));
  }

  // However the window closes, the modal display ends, the window survives hidden, and the next
  // opening begins at question 1.
  void zamkniecie_data() {
    QTest::addColumn<Zamkniecie>("jak");
    QTest::newRow("close box in the middle") << Zamkniecie::PoleZamkniecia;
    QTest::newRow("Zakończ Test in the middle") << Zamkniecie::ZakonczTest;
    QTest::newRow("perfect attempt") << Zamkniecie::BezblednaProba;
  }
  // The callback given to Potem runs inside ShowModal, which is why it can ask for the active
  // modal widget and why modalne must equal the window afterwards. The locals it captures by
  // reference stay alive, as ShowModal returns within this function.
  void zamkniecie() {
    QFETCH(Zamkniecie, jak);
    Ttest okno(Kategorie[0]);
    QWidget* modalne = nullptr;
    Komunikat komunikat;
    Potem([&] {
      modalne = QApplication::activeModalWidget();
      switch (jak) {
        case Zamkniecie::PoleZamkniecia:
          Odpowiadaj(okno, 1, "+-");
          Tyknij(okno);
          okno.windowHandle()->close();
          break;
        case Zamkniecie::ZakonczTest:
          Odpowiadaj(okno, 1, "+-");
          Tyknij(okno);
          QTest::mouseClick(PrzyciskOkna(okno, "ZakonczTest"), Qt::LeftButton);
          break;
        case Zamkniecie::BezblednaProba:
          // The box must be awaited before the ten answers, because the tenth click does not come
          // back while it is open. In the other two cases none may appear, which komunikat.byl
          // confirms.
          PrzyKomunikacie(komunikat);
          Odpowiadaj(okno, 1, "++++++++++");
          break;
      }
    });
    okno.ShowModal();
    QCOMPARE(modalne, &okno);
    QVERIFY(!okno.isVisible());
    QCOMPARE(komunikat.byl, jak == Zamkniecie::BezblednaProba);
    QCOMPARE(Zobacz(okno), EkranStartowy(boks));

    // The same object is opened a second time, and its screen is taken from within the display,
    // before anything has been clicked.
    Ekran poOtwarciu;
    Potem([&] {
      poOtwarciu = Zobacz(okno);
      okno.close();
    });
    okno.ShowModal();
    QCOMPARE(poOtwarciu, EkranStartowy(boks));
  }

  // Only the bare surface takes the cream off; moving onto any control leaves it on.
  void najechanieNaPanelOdpowiedzi_data() {
    QTest::addColumn<QString>("cel");
    QTest::addColumn<QString>("kolory");
    QTest::newRow("label dobrze") << "tekstdobrze"
                                  << "BCB";
    QTest::newRow("label czas") << "tekstczas"
                                << "BCB";
    QTest::newRow("question panel") << "PanelPytanie"
                                    << "BCB";
    QTest::newRow("correct counter") << "PanelDobrze"
                                     << "BCB";
    QTest::newRow("seconds counter") << "PanelSekundy"
                                     << "BCB";
    QTest::newRow("strip cell") << "PanelPyt7"
                                << "BCB";
    QTest::newRow("push button") << "ZakonczTest"
                                 << "BCB";
    QTest::newRow("another answer panel") << "PanelOdpowiedz3"
                                          << "BCC";
  }
  // The expected screen is the start screen with the colours replaced, so hovering may change
  // nothing else: no counter, no title, no question.
  void najechanieNaPanelOdpowiedzi() {
    QFETCH(QString, cel);
    QFETCH(QString, kolory);
    Ttest okno(Kategorie[0]);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    QWidget* kontrolka = okno.findChild<QWidget*>(cel);
    QVERIFY(kontrolka);

    // The outermost controls end at 569 across and 353 down, so (20, 380) lies below them and
    // (580, 200) to their right, both on bare surface. Starting there makes the next move a real
    // entry into the panel.
    QTest::mouseMove(okno.Klient(), QPoint(20, 380));
    QTest::mouseMove(PanelOdpowiedzi(okno, 2), QPoint(100, 12));
    QTRY_COMPARE(Zobacz(okno).koloryOdpowiedzi, QStringLiteral("BCB"));
    QTest::mouseMove(kontrolka, QPoint(4, 4));
    QTest::mouseMove(kontrolka, QPoint(6, 5));
    QTRY_COMPARE(Zobacz(okno).koloryOdpowiedzi, kolory);
    Ekran start = EkranStartowy(boks);
    start.koloryOdpowiedzi = kolory;
    QCOMPARE(Zobacz(okno), start);

    QTest::mouseMove(okno.Klient(), QPoint(580, 200));
    QTRY_COMPARE(Zobacz(okno), EkranStartowy(boks));
  }

  // The press lands on answer 1 and the release 24 pixels below its centre. An answer must need
  // both on the panel, so the attempt stays at question 1 with the clock at rest.
  void puszczenieObokPaneluNieOdpowiada() {
    Ttest okno(Kategorie[0]);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    const QPoint obok = SrodekWOknie(PanelOdpowiedzi(okno, 1)) + QPoint(0, 24);
    QTest::mousePress(okno.windowHandle(), Qt::LeftButton, {},
                      SrodekWOknie(PanelOdpowiedzi(okno, 1)));
    QTest::mouseMove(okno.windowHandle(), obok);
    QTest::mouseRelease(okno.windowHandle(), Qt::LeftButton, {}, obok);
    QCOMPARE(BezKolorowOdpowiedzi(Zobacz(okno)), BezKolorowOdpowiedzi(EkranStartowy(boks)));
  }

  void dwuklikOdpowiadaRaz() {
    Ttest okno(Kategorie[0]);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    // Answer 1 is the right one for question 1, so the first click must give an L. If the second
    // half of the double click counted too, the window would already stand at question 3.
    QCOMPARE(boks.PytanieNr(1).Dobra, 1);
    QTest::mouseDClick(okno.windowHandle(), Qt::LeftButton, {},
                       SrodekWOknie(PanelOdpowiedzi(okno, 1)));
    QCOMPARE(BezKolorowOdpowiedzi(Zobacz(okno)),
             BezKolorowOdpowiedzi(EkranPytania(boks, 2, "LWWWWWWWWW", "1", "0", "0", true)));
  }

  // When the system refuses the clock the user is told, the click gives no answer, and the next
  // click tries again. Qt refuses to start a timer of negative interval by the same road as any
  // refusal (QObject::startTimer gives no id), so such an interval stands for the system's no.
  void odmowaZegara() {
    Ttest okno(Kategorie[0]);
    okno.show();
    Timer1(okno)->setInterval(-1);
    // The refusal works only if the timer really keeps -1; where Qt changes the value the start
    // would succeed and the test would prove nothing.
    if (Timer1(okno)->interval() != -1) QSKIP("this Qt keeps no negative interval to refuse");
    Komunikat komunikat;
    Ekran podPudlem;
    PrzyKomunikacie(komunikat, [&] { podPudlem = Zobacz(okno); });
    QTest::mouseClick(PanelOdpowiedzi(okno, 1), Qt::LeftButton);
    QVERIFY2(komunikat.byl, "no error box came up");
    QCOMPARE(komunikat.tekst, QStringLiteral("Not enough timers available"));
    QCOMPARE(komunikat.tytul, QStringLiteral("Trofeusz"));
    QCOMPARE(podPudlem, EkranStartowy(boks));
    QCOMPARE(Zobacz(okno), EkranStartowy(boks));
    QVERIFY(!Timer1(okno)->isActive());

    // With a valid interval back in place the same window must accept an answer, so the refused
    // attempt may leave nothing behind that blocks the next one.
    Timer1(okno)->setInterval(1000);
    QVERIFY(Odpowiadaj(okno, 1, "+"));
    QCOMPARE(Zobacz(okno), EkranPytania(boks, 2, "LWWWWWWWWW", "1", "0", "0", true));
  }

  // Every set's answer key, clicked answer by answer, is a perfect attempt.
  void kluczDajeBezblednaProbe_data() {
    QTest::addColumn<int>("zestaw");
    for (int n = 1; n <= LiczbaZestawow; ++n) {
      QTest::newRow(
          std::string(Kategorie.at(static_cast<std::size_t>(n - 1)).NapisPrzycisku).c_str())
          << n;
    }
  }
  void kluczDajeBezblednaProbe() {
    QFETCH(int, zestaw);
    Ttest okno(Kategorie.at(static_cast<std::size_t>(zestaw - 1)));
    okno.show();
    Komunikat komunikat;
    QString pasek;
    // The strip is read while the box is up, because the window is back at its start screen once
    // Odpowiadaj returns.
    PrzyKomunikacie(komunikat, [&] { pasek = Zobacz(okno).pasek; });
    QVERIFY(Odpowiadaj(okno, zestaw, "++++++++++"));
    QCOMPARE(pasek, QStringLiteral("LLLLLLLLLL"));
    QCOMPARE(komunikat.tekst, Bezbledny);
  }

  // The first tick comes one full second after the first answer, never sooner: a timer of one
  // second started just before the answer always times out first.
  void pierwszyTikPoPelnejSekundzie() {
    Ttest okno(Kategorie[0]);
    okno.show();
    Kolejnosc kolejnosc(okno, QStringLiteral("one second"));
    QElapsedTimer odOdpowiedzi;
    odOdpowiedzi.start();
    // Started before the answer, so it is due first: if the answer comes 5 ms later, the tick is
    // due at 1005 ms on this scale. A tick entered before "one second" would mean a shortened
    // first second.
    kolejnosc.wzorzec.start(1000);
    QVERIFY(Odpowiadaj(okno, 1, "+"));
    QTRY_COMPARE_WITH_TIMEOUT(PanelOkna(okno, "PanelSekundy")->Tekst(), QStringLiteral("1"), 10000);
    QCOMPARE_GE(odOdpowiedzi.elapsed(), 1000);
    QCOMPARE(kolejnosc.zdarzenia, (QStringList{"one second", "tick"}));
  }

  // A later answer leaves the running clock alone. The tick is made due and not yet delivered
  // when the second answer comes; it then comes at once, before a timer of half a second started
  // with that answer, and not a second after it.
  void pozniejszaOdpowiedzNiePrzesuwaTiku() {
    Ttest okno(Kategorie[0]);
    okno.show();
    QVERIFY(Odpowiadaj(okno, 1, "+"));
    // Sleeping blocks the event loop, so the tick due at 1000 ms waits undelivered. Kolejnosc is
    // connected after the second answer and still has to catch it. Had the answer restarted the
    // clock, the tick would come a second later, behind the half-second entry.
    QThread::msleep(1100);
    QVERIFY(Odpowiadaj(okno, 1, "-"));
    Kolejnosc kolejnosc(okno, QStringLiteral("half a second"));
    kolejnosc.wzorzec.start(500);
    QTRY_COMPARE_WITH_TIMEOUT(kolejnosc.zdarzenia.size(), 2, 10000);
    QCOMPARE(kolejnosc.zdarzenia.first(), QStringLiteral("tick"));
    // Still 1: the half second ends about 1600 ms after the first answer, and the next tick is not
    // due before 2000.
    QCOMPARE(PanelOkna(okno, "PanelSekundy")->Tekst(), QStringLiteral("1"));
  }

  // Moving onto any one answer panel turns that panel cream on the screen, and the bare surface
  // turns it back.
  void najechanieNaKazdaOdpowiedz_data() {
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("kolory");
    QTest::newRow("answer 1") << 1 << "CBB";
    QTest::newRow("answer 2") << 2 << "BCB";
    QTest::newRow("answer 3") << 3 << "BBC";
  }
  void najechanieNaKazdaOdpowiedz() {
    QFETCH(int, panel);
    QFETCH(QString, kolory);
    Ttest okno(Kategorie[0]);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    Panel* cel = PanelOdpowiedzi(okno, panel);
    // Renders the panel and reads a pixel near its corner, away from the text, so the drawn colour
    // is tested and not just the value Kolor() reports.
    const auto barwa = [cel] { return cel->grab().toImage().pixelColor(4, 4); };
    QTest::mouseMove(okno.Klient(), QPoint(20, 380));
    QTest::mouseMove(cel, QPoint(30, 12));
    QTRY_COMPARE(Zobacz(okno).koloryOdpowiedzi, kolory);
    QCOMPARE(barwa(), Barwy::clCream.Rgb());
    QTest::mouseMove(okno.Klient(), QPoint(580, 200));
    QTRY_COMPARE(Zobacz(okno).koloryOdpowiedzi, QStringLiteral("BBB"));
    QCOMPARE(barwa(), Barwy::clSkyBlue.Rgb());
  }
};

QTEST_MAIN(TestProbyWOknie)
#include "TestProbyWOknie.moc"
