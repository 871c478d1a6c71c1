#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include "Obserwator.h"
#include "app/forms/Czcionka.h"
#include "app/forms/Przycisk.h"

namespace {

int Prawa(const QWidget* w) { return w->x() + w->width(); }
int Dolna(const QWidget* w) { return w->y() + w->height(); }

QString NazwaFokusu() {
  return QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                     : QStringLiteral("(none)");
}

}  // namespace

// The quiz window's layout, its six variants, its scrolling and its keyboard.
class TestUkladuOkna : public QObject {
  Q_OBJECT

  const ZestawPytan boks = ZaladujZestaw1();

 private slots:
  void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Trofeusz")); }

  void napisyKoloryICzcionki() {
    Ttest okno(WariantyTestu[0]);
    QCOMPARE(okno.tekstdobrze->text(), QStringLiteral("dobrze"));
    QCOMPARE(okno.tekstzle->text(), QStringLiteral("źle"));
    QCOMPARE(okno.tekstczas->text(), QStringLiteral("czas"));
    QCOMPARE(okno.OdPoczatku->text(), QStringLiteral("Od Początku"));
    QCOMPARE(okno.ZakonczTest->text(), QStringLiteral("Zakończ Test"));

    QCOMPARE(okno.Klient()->palette().color(QPalette::Window), Kolory::clMoneyGreen);
    QVERIFY(okno.Klient()->autoFillBackground());
    QCOMPARE(okno.PanelPytanie->Kolor(), Kolory::clCream);
    QCOMPARE(okno.PanelDobrze->Kolor(), Kolory::clLime);
    QCOMPARE(okno.PanelZle->Kolor(), Kolory::clRed);
    QCOMPARE(okno.PanelSekundy->Kolor(), Kolory::clAqua);

    const QFont zwykla = CzcionkaOkna();
    const QWidget* const zwykle[] = {okno.tekstzle,     okno.PanelPytanie, okno.PanelOdpowiedz1,
                                     okno.PanelSekundy, okno.PanelPyt10,   okno.ZakonczTest};
    for (const QWidget* w : zwykle) {
      QCOMPARE(w->font().pixelSize(), 11);
      QVERIFY(!w->font().bold());
      QCOMPARE(QFontInfo(w->font()).family(), QFontInfo(zwykla).family());
    }
    for (const Panel* licznik : {okno.PanelDobrze, okno.PanelZle}) {
      const QFontInfo naEkranie(licznik->font());
      QCOMPARE(naEkranie.pixelSize(), 16);
      QVERIFY(naEkranie.bold());
    }

    for (const Panel* p : {okno.PanelOdpowiedz1, okno.PanelOdpowiedz2, okno.PanelOdpowiedz3}) {
      QCOMPARE(p->cursor().shape(), Qt::PointingHandCursor);
    }
    QCOMPARE(okno.PanelPytanie->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(okno.PanelPyt1->cursor().shape(), Qt::ArrowCursor);
  }

  void rozstawienieKontrolek() {
    Ttest okno(WariantyTestu[0]);
    const std::pair<const QLabel*, const Panel*> nadLicznikiem[] = {
        {okno.tekstdobrze, okno.PanelDobrze},
        {okno.tekstzle, okno.PanelZle},
        {okno.tekstczas, okno.PanelSekundy}};
    for (const auto& [etykieta, licznik] : nadLicznikiem) {
      QVERIFY(Dolna(etykieta) <= licznik->y());
      QVERIFY(licznik->y() - Dolna(etykieta) < 10);
      const int srodek = etykieta->geometry().center().x();
      QVERIFY(srodek > licznik->x() && srodek < Prawa(licznik));
    }

    const Panel* pasek[] = {okno.PanelPyt1, okno.PanelPyt2, okno.PanelPyt3, okno.PanelPyt4,
                            okno.PanelPyt5, okno.PanelPyt6, okno.PanelPyt7, okno.PanelPyt8,
                            okno.PanelPyt9, okno.PanelPyt10};
    QCOMPARE(pasek[0]->x(), 76);
    QCOMPARE(pasek[9]->x(), 500);
    for (int i = 0; i < LiczbaPytan; ++i) {
      QCOMPARE(pasek[i]->Tekst(), QString::number(i + 1));
      QCOMPARE(pasek[i]->geometry().size(), QSize(25, 25));
      QCOMPARE(pasek[i]->y(), 12);
      if (i > 0) QVERIFY(pasek[i]->x() > Prawa(pasek[i - 1]));
    }

    int top = 232;
    for (const Panel* p : {okno.PanelOdpowiedz1, okno.PanelOdpowiedz2, okno.PanelOdpowiedz3}) {
      QCOMPARE(p->geometry(), QRect(176, top, 233, 25));
      top += 48;
    }

    int prawa = 0, dolna = 0;
    for (const QWidget* w : okno.Klient()->findChildren<QWidget*>()) {
      prawa = std::max(prawa, Prawa(w));
      dolna = std::max(dolna, Dolna(w));
    }
    QCOMPARE(QSize(prawa, dolna), QSize(569, 353));
    QCOMPARE(Prawa(okno.OdPoczatku), 569);
    QCOMPARE(Dolna(okno.PanelOdpowiedz3), 353);
  }

  // Each window opens first where it was laid out; later it reopens where it was left.
  void warianty_data() {
    QTest::addColumn<int>("zestaw");
    QTest::addColumn<QPoint>("miejsce");
    QTest::addColumn<int>("lewaPytania");
    QTest::addColumn<int>("prawaPytania");
    QTest::newRow("Ttest, boxing") << 1 << QPoint(127, 106) << 60 << 525;
    QTest::newRow("Ttest2, football") << 2 << QPoint(126, 105) << 60 << 525;
    QTest::newRow("Ttest3, ski jumping") << 3 << QPoint(127, 105) << 60 << 525;
    QTest::newRow("Ttest4, jumps") << 4 << QPoint(119, 104) << 60 << 525;
    QTest::newRow("Ttest5, runs: the wide question panel") << 5 << QPoint(125, 102) << 32 << 561;
    QTest::newRow("Ttest6, throws") << 6 << QPoint(108, 102) << 60 << 525;
  }
  void warianty() {
    QFETCH(int, zestaw);
    QFETCH(QPoint, miejsce);
    QFETCH(int, lewaPytania);
    QFETCH(int, prawaPytania);
    Ttest okno(WariantyTestu.at(static_cast<std::size_t>(zestaw - 1)));
    QCOMPARE(okno.windowTitle(),
             QString::fromStdString(
                 Kategorie.at(static_cast<std::size_t>(zestaw - 1)).Zaladuj().Naglowek()) +
                 QStringLiteral("1/10"));
    QCOMPARE(okno.PanelPytanie->x(), lewaPytania);
    QCOMPARE(Prawa(okno.PanelPytanie), prawaPytania);
    QCOMPARE(okno.PanelPytanie->y(), 168);
    QCOMPARE(okno.PanelPytanie->height(), 41);

    QPoint pierwsze;
    QSize rozmiar;
    Potem([&] {
      pierwsze = okno.frameGeometry().topLeft();
      rozmiar = okno.RozmiarKlienta();
      okno.move(miejsce + QPoint(150, 40));
      okno.UstawRozmiarKlienta(QSize(520, 300));
      okno.close();
    });
    okno.ShowModal();
    QCOMPARE(pierwsze, miejsce);
    QCOMPARE(rozmiar, QSize(600, 393));

    QPoint drugie;
    Potem([&] {
      drugie = okno.frameGeometry().topLeft();
      rozmiar = okno.RozmiarKlienta();
      okno.close();
    });
    okno.ShowModal();
    QCOMPARE(drugie, miejsce + QPoint(150, 40));
    QCOMPARE(rozmiar, QSize(520, 300));
  }

  void rodzajOkna() {
    Ttest okno(WariantyTestu[0]);
    QCOMPARE(okno.windowType(), Qt::Window);
    const Qt::WindowFlags flagi = okno.windowFlags();
    QVERIFY(flagi.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flagi.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flagi.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flagi.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flagi.testFlag(Qt::MSWindowsFixedSizeDialogHint));
    QCOMPARE(okno.minimumSize(), QSize(0, 0));
  }

  void paskiPrzewijania_data() {
    QTest::addColumn<QSize>("klient");
    QTest::addColumn<bool>("poziomy");
    QTest::addColumn<bool>("pionowy");
    QTest::newRow("as laid out, 600 x 393") << QSize(600, 393) << false << false;
    QTest::newRow("569 wide") << QSize(569, 393) << false << false;
    QTest::newRow("568 wide") << QSize(568, 393) << true << false;
    QTest::newRow("353 high") << QSize(600, 353) << false << false;
    QTest::newRow("352 high") << QSize(600, 352) << false << true;
  }
  void paskiPrzewijania() {
    QFETCH(QSize, klient);
    QFETCH(bool, poziomy);
    QFETCH(bool, pionowy);
    Ttest okno(WariantyTestu[0]);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    okno.UstawRozmiarKlienta(klient);
    QTRY_COMPARE(okno.RozmiarKlienta(), klient);
    QTRY_COMPARE(okno.Przewijanie()->horizontalScrollBar()->isVisible(), poziomy);
    QTRY_COMPARE(okno.Przewijanie()->verticalScrollBar()->isVisible(), pionowy);
    QCOMPARE(okno.ZakonczTest->geometry(), QRect(488, 312, 81, 25));
  }

  // The longest question text of all six sets, in the narrow panel: one line, cut at both ends.
  void najdluzszePytanieWJednejLinii() {
    Ttest okno(WariantyTestu[0]);
    const QFontMetrics miara(okno.PanelPytanie->font());
    Pytanie najdluzsze = boks.PytanieNr(1);
    for (const auto& kategoria : Kategorie) {
      const ZestawPytan zestaw = kategoria.Zaladuj();
      for (int n = 1; n <= LiczbaPytan; ++n) {
        if (miara.horizontalAdvance(QString::fromStdString(zestaw.PytanieNr(n).Tresc)) >
            miara.horizontalAdvance(QString::fromStdString(najdluzsze.Tresc))) {
          najdluzsze = zestaw.PytanieNr(n);
        }
      }
    }
    const QString tresc = QString::fromStdString(najdluzsze.Tresc);
    QVERIFY2(miara.horizontalAdvance(tresc) > okno.PanelPytanie->width() - 4,
             "no question text is wider than the panel");

    okno.PokazPytanie(1, najdluzsze);
    QCOMPARE(okno.PanelPytanie->Tekst(), tresc);
    const QImage obraz = okno.PanelPytanie->grab().toImage();
    bool przyLewej = false, przyPrawej = false;
    int gora = obraz.height(), dol = -1;
    for (int y = 2; y < obraz.height() - 2; ++y) {
      for (int x = 2; x < obraz.width() - 2; ++x) {
        if (qGray(obraz.pixel(x, y)) >= 200) continue;
        przyLewej |= x < 5;
        przyPrawej |= x >= obraz.width() - 5;
        gora = std::min(gora, y);
        dol = std::max(dol, y);
      }
    }
    QVERIFY2(przyLewej && przyPrawej, "the text does not run over both edges");
    QVERIFY2(dol - gora < miara.height(), "the text runs over more than one line");
    QCOMPARE(okno.PanelPytanie->size(), QSize(465, 41));
  }

  void fokusNaOdPoczatkuPoOtwarciu() {
    Ttest okno(WariantyTestu[0]);
    QString fokus;
    Potem([&] {
      if (QTest::qWaitForWindowActive(&okno)) fokus = NazwaFokusu();
      okno.close();
    });
    okno.ShowModal();
    QCOMPARE(fokus, QStringLiteral("OdPoczatku"));
  }

  void klawiszNaciskaOdPoczatku_data() {
    QTest::addColumn<int>("klawisz");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
  }
  void klawiszNaciskaOdPoczatku() {
    QFETCH(int, klawisz);
    Ttest okno(WariantyTestu[0]);
    okno.show();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    QVERIFY(Odpowiadaj(okno, boks, "+-"));
    QSignalSpy odPoczatku(okno.OdPoczatku, &QPushButton::clicked);
    QTest::keyClick(okno.windowHandle(), Qt::Key(klawisz));
    QCOMPARE(odPoczatku.count(), 1);
    QCOMPARE(Zobacz(okno), EkranStartowy(boks));
  }

  void escNicNieRobi() {
    Ttest okno(WariantyTestu[0]);
    okno.show();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    QVERIFY(Odpowiadaj(okno, boks, "+-"));
    const Ekran przed = Zobacz(okno);
    QTest::keyClick(okno.windowHandle(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    QVERIFY(okno.isVisible());
    QCOMPARE(Zobacz(okno), przed);
    QCOMPARE(NazwaFokusu(), QStringLiteral("OdPoczatku"));
  }

  void tabMiedzyDwomaPrzyciskami() {
    Ttest okno(WariantyTestu[0]);
    okno.show();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    QStringList fokus;
    for (Qt::Key klawisz : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab}) {
      QTest::keyClick(okno.windowHandle(), klawisz);
      fokus << NazwaFokusu();
    }
    QCOMPARE(fokus, (QStringList{"ZakonczTest", "OdPoczatku", "ZakonczTest", "OdPoczatku"}));
  }

  // The arrows also stop on panels, which show no focus mark and ignore Enter and Space.
  void strzalkiPrzechodzaPrzezPanele() {
    Ttest okno(WariantyTestu[0]);
    okno.show();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    const QImage bezFokusu = okno.PanelPyt1->grab().toImage();
    QStringList fokus;
    for (Qt::Key klawisz : {Qt::Key_Right, Qt::Key_Right}) {
      QTest::keyClick(okno.windowHandle(), klawisz);
      fokus << NazwaFokusu();
    }
    QCOMPARE(fokus, (QStringList{"ZakonczTest", "PanelPyt1"}));
    QCOMPARE(okno.PanelPyt1->grab().toImage(), bezFokusu);

    QSignalSpy odPoczatku(okno.OdPoczatku, &QPushButton::clicked);
    QSignalSpy zakoncz(okno.ZakonczTest, &QPushButton::clicked);
    QVERIFY(Odpowiadaj(okno, boks, "+"));
    const Ekran przed = Zobacz(okno);
    QTest::keyClick(okno.windowHandle(), Qt::Key_Return);
    QTest::keyClick(okno.windowHandle(), Qt::Key_Space);
    QCoreApplication::processEvents();
    QCOMPARE(odPoczatku.count() + zakoncz.count(), 0);
    QCOMPARE(Zobacz(okno), przed);
    QVERIFY(okno.isVisible());

    fokus.clear();
    for (Qt::Key klawisz : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Tab}) {
      QTest::keyClick(okno.windowHandle(), klawisz);
      fokus << NazwaFokusu();
    }
    QCOMPARE(fokus,
             (QStringList{"ZakonczTest", "OdPoczatku", "PanelZle", "OdPoczatku", "ZakonczTest"}));
  }
};

QTEST_MAIN(TestUkladuOkna)
#include "TestUkladuOkna.moc"
