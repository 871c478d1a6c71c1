#include <QSignalSpy>
#include <QtTest>

#include "Obserwator.h"
#include "app/forms/Przycisk.h"
#include "quiz/StanTestu.h"

namespace {

const QString Bezbledny = QString::fromUtf8(KomunikatBezbledny.data(), KomunikatBezbledny.size());
const QString KoniecPytan =
    QString::fromUtf8(KomunikatKoniecPytan.data(), KomunikatKoniecPytan.size());

QPoint SrodekWOknie(const QWidget* kontrolka) {
  return kontrolka->mapTo(kontrolka->window(), kontrolka->rect().center());
}

// The hover colour aside: a mouse pressed on a panel and dragged still counts as over it.
Ekran BezKolorowOdpowiedzi(Ekran e) {
  e.koloryOdpowiedzi.clear();
  return e;
}

enum class Zamkniecie { PoleZamkniecia, ZakonczTest, BezblednaProba };

// A quiz window whose system refuses the first starts of its clock.
class TtestBezZegara : public Ttest {
 public:
  TtestBezZegara(const WariantTestu& wariant, int odmowy) : Ttest(wariant), odmowy_(odmowy) {}

 protected:
  bool WlaczTimer1() override {
    if (odmowy_ == 0) return Ttest::WlaczTimer1();
    --odmowy_;
    return false;
  }

 private:
  int odmowy_;
};

}  // namespace

Q_DECLARE_METATYPE(Zamkniecie)

// Attempts played on a quiz window with real clicks, read back from what the window shows.
class TestProbyWOknie : public QObject {
  Q_OBJECT

  const ZestawPytan boks = ZaladujZestaw1();

 private slots:
  void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Trofeusz")); }

  void noweOknoPokazujePierwszePytanie_data() {
    QTest::addColumn<int>("zestaw");
    for (int n = 1; n <= LiczbaZestawow; ++n) {
      const auto& kategoria = Kategorie.at(static_cast<std::size_t>(n - 1));
      QTest::newRow(std::string(kategoria.NapisPrzycisku).c_str()) << n;
    }
  }
  void noweOknoPokazujePierwszePytanie() {
    QFETCH(int, zestaw);
    const WariantTestu& wariant = WariantyTestu.at(static_cast<std::size_t>(zestaw - 1));
    Ttest okno(wariant);
    QCOMPARE(Zobacz(okno), EkranStartowy(wariant.ZaladujZestaw()));
    QVERIFY(!okno.isVisible());
  }

  void tytulBezOdstepow() {
    Ttest okno(WariantyTestu[0]);
    QCOMPARE(okno.windowTitle(), QStringLiteral("Boks . Pytanie1/10"));
    QVERIFY(Odpowiadaj(okno, boks, "+-"));
    QCOMPARE(okno.windowTitle(), QStringLiteral("Boks . Pytanie3/10"));
  }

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
    Ttest okno(WariantyTestu[0]);
    okno.show();
    QVERIFY(Odpowiadaj(okno, boks, odpowiedzi.toStdString()));
    const int nr = int(odpowiedzi.size()) + 1;
    QCOMPARE(Zobacz(okno), EkranPytania(boks, nr, pasek, QString::number(dobrze),
                                        QString::number(nr - 1 - dobrze), "0", true));
  }

  // The box stands over the finished attempt, the window under it takes no click, and the start
  // shows only once the box is gone.
  void koniecProby_data() {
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
    Ttest okno(WariantyTestu[0]);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    const std::string wzor = odpowiedzi.toStdString();
    QVERIFY(Odpowiadaj(okno, boks, wzor.substr(0, 3)));
    Tyknij(okno);
    Tyknij(okno);
    QVERIFY(Odpowiadaj(okno, boks, wzor.substr(3, 6)));
    QTest::mouseMove(okno.Klient(), QPoint(20, 380));
    QTest::mouseMove(okno.PanelOdpowiedz2);
    QTRY_COMPARE(okno.PanelOdpowiedz2->Kolor(), Kolory::clCream);

    Komunikat komunikat;
    Ekran podPudlem, poKliknieciu;
    PrzyKomunikacie(komunikat, [&] {
      podPudlem = Zobacz(okno);
      QTest::mouseClick(okno.windowHandle(), Qt::LeftButton, {},
                        SrodekWOknie(okno.PanelOdpowiedz1));
      poKliknieciu = Zobacz(okno);
    });
    QVERIFY(Odpowiadaj(okno, boks, wzor.substr(9)));

    QVERIFY2(komunikat.byl, "no message box came up");
    QCOMPARE(komunikat.tytul, QStringLiteral("Trofeusz"));
    QCOMPARE(komunikat.tekst, tekst);
    QCOMPARE(podPudlem, EkranPytania(boks, 10, pasek, QString::number(dobrze),
                                     QString::number(10 - dobrze), "2", false));
    QCOMPARE(poKliknieciu, podPudlem);

    QVERIFY2(okno.isVisible(), "the window closed inside the handler");
    QCOMPARE(Zobacz(okno), EkranStartowy(boks));
    if (zamyka) {
      QTRY_VERIFY(!okno.isVisible());
      okno.show();
    } else {
      QCoreApplication::processEvents();
      QVERIFY(okno.isVisible());
    }
    QCOMPARE(Zobacz(okno), EkranStartowy(boks));
  }

  void zegarRuszaPierwszaOdpowiedzia() {
    Ttest okno(WariantyTestu[0]);
    okno.show();
    QVERIFY(!okno.Timer1->isActive());
    QVERIFY(Odpowiadaj(okno, boks, "+"));
    QVERIFY(okno.Timer1->isActive());
    QCOMPARE(okno.Timer1->interval(), 1000);
    QCOMPARE(okno.PanelSekundy->Tekst(), QStringLiteral("0"));
    QTRY_COMPARE_WITH_TIMEOUT(okno.PanelSekundy->Tekst(), QStringLiteral("1"), 5000);
    Tyknij(okno);
    QCOMPARE(okno.PanelSekundy->Tekst(), QStringLiteral("2"));
  }

  void odPoczatkuPrzedOdpowiedziaNicNieZmienia() {
    Ttest okno(WariantyTestu[0]);
    okno.show();
    QTest::mouseClick(okno.OdPoczatku, Qt::LeftButton);
    QCOMPARE(Zobacz(okno), EkranStartowy(boks));
    QVERIFY(okno.isVisible());
  }

  void odPoczatkuWTrakcieWracaDoPierwszegoPytania() {
    Ttest okno(WariantyTestu[0]);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    QVERIFY(Odpowiadaj(okno, boks, "+-+"));
    Tyknij(okno);
    QTest::mouseMove(okno.Klient(), QPoint(20, 380));
    QTest::mouseMove(okno.PanelOdpowiedz3);
    QTRY_COMPARE(okno.PanelOdpowiedz3->Kolor(), Kolory::clCream);

    QTest::mouseClick(okno.OdPoczatku, Qt::LeftButton);
    Ekran start = EkranStartowy(boks);
    start.koloryOdpowiedzi = QStringLiteral("BBC");
    QCOMPARE(Zobacz(okno), start);
    QVERIFY(okno.isVisible());

    QVERIFY(Odpowiadaj(okno, boks, "-"));
    QVERIFY2(okno.Timer1->isActive(), "the next answer starts the clock again");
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
  void zamkniecie() {
    QFETCH(Zamkniecie, jak);
    Ttest okno(WariantyTestu[0]);
    QWidget* modalne = nullptr;
    Komunikat komunikat;
    Potem([&] {
      modalne = QApplication::activeModalWidget();
      switch (jak) {
        case Zamkniecie::PoleZamkniecia:
          Odpowiadaj(okno, boks, "+-");
          Tyknij(okno);
          okno.windowHandle()->close();
          break;
        case Zamkniecie::ZakonczTest:
          Odpowiadaj(okno, boks, "+-");
          Tyknij(okno);
          QTest::mouseClick(okno.ZakonczTest, Qt::LeftButton);
          break;
        case Zamkniecie::BezblednaProba:
          PrzyKomunikacie(komunikat);
          Odpowiadaj(okno, boks, "++++++++++");
          break;
      }
    });
    okno.ShowModal();
    QCOMPARE(modalne, &okno);
    QVERIFY(!okno.isVisible());
    QCOMPARE(komunikat.byl, jak == Zamkniecie::BezblednaProba);
    QCOMPARE(Zobacz(okno), EkranStartowy(boks));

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
  void najechanieNaPanelOdpowiedzi() {
    QFETCH(QString, cel);
    QFETCH(QString, kolory);
    Ttest okno(WariantyTestu[0]);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    QWidget* kontrolka = okno.findChild<QWidget*>(cel);
    QVERIFY(kontrolka);

    QTest::mouseMove(okno.Klient(), QPoint(20, 380));
    QTest::mouseMove(okno.PanelOdpowiedz2, QPoint(100, 12));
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

  void puszczenieObokPaneluNieOdpowiada() {
    Ttest okno(WariantyTestu[0]);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    const QPoint obok = SrodekWOknie(okno.PanelOdpowiedz1) + QPoint(0, 24);
    QTest::mousePress(okno.windowHandle(), Qt::LeftButton, {}, SrodekWOknie(okno.PanelOdpowiedz1));
    QTest::mouseMove(okno.windowHandle(), obok);
    QTest::mouseRelease(okno.windowHandle(), Qt::LeftButton, {}, obok);
    QCOMPARE(BezKolorowOdpowiedzi(Zobacz(okno)), BezKolorowOdpowiedzi(EkranStartowy(boks)));
  }

  void dwuklikOdpowiadaRaz() {
    Ttest okno(WariantyTestu[0]);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    QCOMPARE(boks.PytanieNr(1).Dobra, 1);
    QTest::mouseDClick(okno.windowHandle(), Qt::LeftButton, {}, SrodekWOknie(okno.PanelOdpowiedz1));
    QCOMPARE(BezKolorowOdpowiedzi(Zobacz(okno)),
             BezKolorowOdpowiedzi(EkranPytania(boks, 2, "LWWWWWWWWW", "1", "0", "0", true)));
  }

  // When the system refuses the clock the user is told, the click gives no answer, and the next
  // click tries again.
  void odmowaZegara() {
    TtestBezZegara okno(WariantyTestu[0], 1);
    okno.show();
    Komunikat komunikat;
    Ekran podPudlem;
    PrzyKomunikacie(komunikat, [&] { podPudlem = Zobacz(okno); });
    QTest::mouseClick(okno.PanelOdpowiedz1, Qt::LeftButton);
    QVERIFY2(komunikat.byl, "no error box came up");
    QCOMPARE(komunikat.tekst, QStringLiteral("Not enough timers available"));
    QCOMPARE(komunikat.tytul, QStringLiteral("Trofeusz"));
    QCOMPARE(podPudlem, EkranStartowy(boks));
    QCOMPARE(Zobacz(okno), EkranStartowy(boks));

    QVERIFY(Odpowiadaj(okno, boks, "+"));
    QCOMPARE(Zobacz(okno), EkranPytania(boks, 2, "LWWWWWWWWW", "1", "0", "0", true));
  }
};

QTEST_MAIN(TestProbyWOknie)
#include "TestProbyWOknie.moc"
