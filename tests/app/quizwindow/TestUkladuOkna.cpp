/*
 * Checks how the Ttest window is built and operated: captions, fonts, drawn colours, the place of
 * its controls in all six variants, scroll bars, remembered position and keyboard focus. Expected
 * places come from UkladQuizu and the constants beside it, and each test opens a window of its
 * own. Tests that read pixels or send keys first wait until the window is exposed or active, since
 * before that nothing reliable is drawn and no control has the focus. Those that need an attempt
 * in progress play it with Odpowiadaj and compare screens through Zobacz.
 */
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include "Obserwator.h"
#include "app/forms/Przycisk.h"
#include "app/platforma/CzcionkaOkna.h"
#include "tests/fakty/Uklad.h"

namespace {

// One past the last column, unlike QRect::right(), which is one less. For ZakonczTest at x 488
// with width 81 this gives 569, the number at which the horizontal scroll bar is no longer needed.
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
    Ttest okno(Kategorie[0]);
    QCOMPARE(Kontrolka<QLabel>(okno, "tekstdobrze")->text(), QStringLiteral("dobrze"));
    QCOMPARE(Kontrolka<QLabel>(okno, "tekstzle")->text(), QStringLiteral("źle"));
    QCOMPARE(Kontrolka<QLabel>(okno, "tekstczas")->text(), QStringLiteral("czas"));
    QCOMPARE(Kontrolka<QPushButton>(okno, "OdPoczatku")->text(), QStringLiteral("Od Początku"));
    QCOMPARE(Kontrolka<QPushButton>(okno, "ZakonczTest")->text(), QStringLiteral("Zakończ Test"));

    const QFont zwykla = CzcionkaOkna();
    const QWidget* const zwykle[] = {
        Kontrolka<QLabel>(okno, "tekstzle"), PanelOkna(okno, "PanelPytanie"),
        PanelOkna(okno, "PanelOdpowiedz1"),  PanelOkna(okno, "PanelSekundy"),
        PanelOkna(okno, "PanelPyt10"),       Kontrolka<QPushButton>(okno, "ZakonczTest")};
    // Sizes are compared as requested, but families as QFontInfo resolves them, so the test holds
    // on a system that substitutes another font for the one asked for.
    for (const QWidget* w : zwykle) {
      QCOMPARE(w->font().pixelSize(), 11);
      QVERIFY(!w->font().bold());
      QCOMPARE(QFontInfo(w->font()).family(), QFontInfo(zwykla).family());
    }
    for (const Panel* licznik : {PanelOkna(okno, "PanelDobrze"), PanelOkna(okno, "PanelZle")}) {
      // Asks for the font really used on screen: a substitute without a bold face or without this
      // size would fail here, though the requested font looks right.
      const QFontInfo naEkranie(licznik->font());
      QCOMPARE(naEkranie.pixelSize(), 16);
      QVERIFY(naEkranie.bold());
    }

    for (const Panel* p : {PanelOkna(okno, "PanelOdpowiedz1"), PanelOkna(okno, "PanelOdpowiedz2"),
                           PanelOkna(okno, "PanelOdpowiedz3")}) {
      // The hand marks what can be clicked. The question panel and the strip cells, checked below,
      // keep the arrow.
      QCOMPARE(p->cursor().shape(), Qt::PointingHandCursor);
    }
    QCOMPARE(PanelOkna(okno, "PanelPytanie")->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(PanelOkna(okno, "PanelPyt1")->cursor().shape(), Qt::ArrowCursor);
  }

  // Every control of each of the six windows stands where it was laid out, and the outermost
  // ones make the extent beyond which the window scrolls.
  void rozstawienieKontrolek_data() {
    QTest::addColumn<int>("zestaw");
    for (int n = 1; n <= LiczbaZestawow; ++n)
      QTest::newRow(qPrintable(QStringLiteral("set %1").arg(n))) << n;
  }
  void rozstawienieKontrolek() {
    QFETCH(int, zestaw);
    Ttest okno(Kategorie.at(static_cast<std::size_t>(zestaw - 1)));
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    const std::vector<Miejsce> uklad = UkladQuizu(zestaw);
    // Compared with an empty list instead of a bool, so that a failure prints the controls that
    // are out of place.
    QCOMPARE(NiezgodneZUkladem(&okno, uklad), QStringList());
    // The list above covers the controls named in uklad; the count catches an extra one that the
    // layout does not know.
    QCOMPARE(okno.Klient()->findChildren<QWidget*>().size(), qsizetype(uklad.size()));
    for (int n = 1; n <= LiczbaPytan; ++n)
      QCOMPARE(PanelOkna(okno, QStringLiteral("PanelPyt%1").arg(n))->Tekst(), QString::number(n));

    // The labels stand just above the counters they name.
    const std::pair<const char*, const char*> nadLicznikiem[] = {
        {"tekstdobrze", "PanelDobrze"}, {"tekstzle", "PanelZle"}, {"tekstczas", "PanelSekundy"}};
    for (const auto& [etykieta, licznik] : nadLicznikiem) {
      const QRect e = Kontrolka(okno, etykieta)->geometry(),
                  l = Kontrolka(okno, licznik)->geometry();
      // bottom() is the last row of the label, so a difference of 1 means touching and 10 leaves
      // nine free rows. The second check wants the middle of the label strictly between the
      // counter's edges.
      QVERIFY(e.bottom() < l.top() && l.top() - e.bottom() <= 10);
      QVERIFY(e.center().x() > l.left() && e.center().x() < l.right());
    }
    QCOMPARE(okno.RozmiarKlienta(), KlientQuizu);

    int prawa = 0, dolna = 0;
    // x() and y() count from a control's own parent, so these maxima are the extent of the surface
    // as long as the outermost controls stand directly on Klient().
    for (const QWidget* w : okno.Klient()->findChildren<QWidget*>()) {
      prawa = std::max(prawa, Prawa(w));
      dolna = std::max(dolna, Dolna(w));
    }
    QCOMPARE(QSize(prawa, dolna), QSize(569, 353));
  }

  // The colours as they are drawn: each surface sampled inside its bevel, away from its text,
  // after one right and one wrong answer and with the mouse over answer panel 3.
  void koloryNaEkranie_data() {
    QTest::addColumn<QString>("kontrolka");
    QTest::addColumn<QColor>("kolor");
    QTest::newRow("bare surface: clMoneyGreen") << "" << Barwy::clMoneyGreen.Rgb();
    QTest::newRow("answer at rest: clSkyBlue") << "PanelOdpowiedz1" << Barwy::clSkyBlue.Rgb();
    QTest::newRow("answer under the mouse: clCream") << "PanelOdpowiedz3" << Barwy::clCream.Rgb();
    QTest::newRow("question: clCream") << "PanelPytanie" << Barwy::clCream.Rgb();
    QTest::newRow("correct counter: clLime") << "PanelDobrze" << Barwy::clLime.Rgb();
    QTest::newRow("right answer's cell: clLime") << "PanelPyt1" << Barwy::clLime.Rgb();
    QTest::newRow("wrong counter: clRed") << "PanelZle" << Barwy::clRed.Rgb();
    QTest::newRow("wrong answer's cell: clRed") << "PanelPyt2" << Barwy::clRed.Rgb();
    QTest::newRow("seconds: clAqua") << "PanelSekundy" << Barwy::clAqua.Rgb();
    QTest::newRow("unanswered cell: clWhite") << "PanelPyt3" << Barwy::clWhite.Rgb();
  }
  // The two answers "+-" make cell 1 lime and cell 2 red and leave cell 3 white, so one picture
  // serves every row of the table.
  void koloryNaEkranie() {
    QFETCH(QString, kontrolka);
    QFETCH(QColor, kolor);
    Ttest okno(Kategorie[0]);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    QVERIFY(Odpowiadaj(okno, 1, "+-"));
    QTest::mouseMove(okno.Klient(), QPoint(20, 380));
    QTest::mouseMove(PanelOdpowiedzi(okno, 3), QPoint(30, 12));
    QTRY_COMPARE(Zobacz(okno).koloryOdpowiedzi, QStringLiteral("BBC"));
    const QImage ekran = okno.Klient()->grab().toImage();
    // An empty name stands for the bare surface, sampled below the lowest control, which ends at
    // 353. Otherwise the point is 4 pixels in from the control's corner, past its bevel.
    const QPoint punkt = kontrolka.isEmpty()
                             ? QPoint(20, 380)
                             : Kontrolka(okno, kontrolka)->geometry().topLeft() + QPoint(4, 4);
    QCOMPARE(ekran.pixelColor(punkt), kolor);
  }

  // Each window opens first where it was laid out; later it reopens where it was left.
  void warianty_data() {
    // The question panel is 525 - 60 = 465 pixels wide in five windows and 561 - 32 = 529 in the
    // fifth; its top and height are the same in all six.
    QTest::addColumn<int>("zestaw");
    QTest::addColumn<QPoint>("miejsce");
    QTest::addColumn<int>("lewaPytania");
    QTest::addColumn<int>("prawaPytania");
    QTest::newRow("Ttest, boxing") << 1 << PierwszePolozeniaQuizu[0] << 60 << 525;
    QTest::newRow("Ttest2, football") << 2 << PierwszePolozeniaQuizu[1] << 60 << 525;
    QTest::newRow("Ttest3, ski jumping") << 3 << PierwszePolozeniaQuizu[2] << 60 << 525;
    QTest::newRow("Ttest4, jumps") << 4 << PierwszePolozeniaQuizu[3] << 60 << 525;
    QTest::newRow("Ttest5, runs: the wide question panel")
        << 5 << PierwszePolozeniaQuizu[4] << 32 << 561;
    QTest::newRow("Ttest6, throws") << 6 << PierwszePolozeniaQuizu[5] << 60 << 525;
  }
  void warianty() {
    QFETCH(int, zestaw);
    QFETCH(QPoint, miejsce);
    QFETCH(int, lewaPytania);
    QFETCH(int, prawaPytania);
    Ttest okno(Kategorie.at(static_cast<std::size_t>(zestaw - 1)));
    QCOMPARE(okno.windowTitle(), Napis(FaktZestawuNr(zestaw).naglowek) + QStringLiteral("1/10"));
    QCOMPARE(PanelOkna(okno, "PanelPytanie")->x(), lewaPytania);
    QCOMPARE(Prawa(PanelOkna(okno, "PanelPytanie")), prawaPytania);
    QCOMPARE(PanelOkna(okno, "PanelPytanie")->y(), 168);
    QCOMPARE(PanelOkna(okno, "PanelPytanie")->height(), 41);

    QPoint pierwsze;
    QSize rozmiar;
    // The first display notes where the window came up, then moves and shrinks it before closing.
    // ShowModal returns after that close, so the values are ready for the comparisons below it.
    Potem([&] {
      pierwsze = okno.frameGeometry().topLeft();
      rozmiar = okno.RozmiarKlienta();
      // The shift is added to the window's own first place, so returning to that place cannot pass
      // for remembering the new one. The frame's corner is compared because move() places the
      // frame too.
      okno.move(miejsce + QPoint(150, 40));
      okno.UstawRozmiarKlienta(QSize(520, 300));
      okno.close();
    });
    okno.ShowModal();
    QCOMPARE(pierwsze, miejsce);
    QCOMPARE(rozmiar, QSize(600, 393));

    QPoint drugie;
    // The same object is opened again: the place and size are expected to survive a close, not the
    // destruction of the window.
    Potem([&] {
      drugie = okno.frameGeometry().topLeft();
      rozmiar = okno.RozmiarKlienta();
      okno.close();
    });
    okno.ShowModal();
    QCOMPARE(drugie, miejsce + QPoint(150, 40));
    QCOMPARE(rozmiar, QSize(520, 300));
  }

  // An ordinary window that can be minimised, maximised and resized. With no minimum size the user
  // can make it smaller than its contents, which is what the scroll bars are for.
  void rodzajOkna() {
    Ttest okno(Kategorie[0]);
    QCOMPARE(okno.windowType(), Qt::Window);
    const Qt::WindowFlags flagi = okno.windowFlags();
    QVERIFY(flagi.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flagi.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flagi.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flagi.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flagi.testFlag(Qt::MSWindowsFixedSizeDialogHint));
    QCOMPARE(okno.minimumSize(), QSize(0, 0));
  }

  // The rows sit on both sides of the limits 569 and 353: a client area of exactly that size needs
  // no bar, one pixel less brings it up. The other direction keeps 600 - 569 = 31 or 393 - 353 =
  // 40 pixels to spare, so a bar thinner than that does not call up the second one.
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
    Ttest okno(Kategorie[0]);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    okno.UstawRozmiarKlienta(klient);
    // Resizing and the bars that follow may take a turn of the event loop, so these values are
    // awaited, not read once.
    QTRY_COMPARE(okno.RozmiarKlienta(), klient);
    QTRY_COMPARE(okno.Przewijanie()->horizontalScrollBar()->isVisible(), poziomy);
    QTRY_COMPARE(okno.Przewijanie()->verticalScrollBar()->isVisible(), pionowy);
    // The contents are neither squeezed nor moved to fit a smaller window; the button keeps its
    // place on the surface.
    QCOMPARE(Kontrolka<QPushButton>(okno, "ZakonczTest")->geometry(), QRect(488, 312, 81, 25));
  }

  // The longest question text of all six sets, in the narrow panel: one line, cut at both ends.
  void najdluzszePytanieWJednejLinii() {
    Ttest okno(Kategorie[0]);
    const QFontMetrics miara(PanelOkna(okno, "PanelPytanie")->font());
    Pytanie najdluzsze = boks.PytanieNr(1);
    for (const auto& kategoria : Kategorie) {
      const ZestawPytan zestaw = kategoria.Zaladuj();
      for (int n = 1; n <= LiczbaPytan; ++n) {
        // Measured in pixels with the panel's own font, since the text with the most characters
        // need not be the widest. A tie keeps the earlier question.
        if (miara.horizontalAdvance(QString::fromStdString(zestaw.PytanieNr(n).Tresc)) >
            miara.horizontalAdvance(QString::fromStdString(najdluzsze.Tresc))) {
          najdluzsze = zestaw.PytanieNr(n);
        }
      }
    }
    const QString tresc = QString::fromStdString(najdluzsze.Tresc);
    // The 4 pixels are the bevel, 2 on each side. If no text were wider than what is left, the
    // cutting could not be observed.
    QVERIFY2(miara.horizontalAdvance(tresc) > PanelOkna(okno, "PanelPytanie")->width() - 4,
             "no question text is wider than the panel");

    // Shown directly instead of by answering, because the question may belong to another set than
    // the one this window plays.
    okno.PokazPytanie(1, najdluzsze);
    QCOMPARE(PanelOkna(okno, "PanelPytanie")->Tekst(), tresc);
    const QImage obraz = PanelOkna(okno, "PanelPytanie")->grab().toImage();
    bool przyLewej = false, przyPrawej = false;
    // Starting values outside the picture, so the first dark pixel sets both the top and the
    // bottom row of the text.
    int gora = obraz.height(), dol = -1;
    for (int y = 2; y < obraz.height() - 2; ++y) {
      for (int x = 2; x < obraz.width() - 2; ++x) {
        // Pixels with a gray value below 200 count as text. The scan skips the 2-pixel bevel, and
        // dark pixels in the three columns next to it, 2 to 4 on the left and 460 to 462 on the
        // right for a width of 465, prove that the text reaches both edges.
        if (qGray(obraz.pixel(x, y)) >= 200) continue;
        przyLewej |= x < 5;
        przyPrawej |= x >= obraz.width() - 5;
        gora = std::min(gora, y);
        dol = std::max(dol, y);
      }
    }
    QVERIFY2(przyLewej && przyPrawej, "the text does not run over both edges");
    // Two lines of text would put more than one line height between the first and the last dark
    // row.
    QVERIFY2(dol - gora < miara.height(), "the text runs over more than one line");
    QCOMPARE(PanelOkna(okno, "PanelPytanie")->size(), QSize(465, 41));
  }

  void fokusNaOdPoczatkuPoOtwarciu() {
    Ttest okno(Kategorie[0]);
    QString fokus;
    Potem([&] {
      // If the window never becomes active, fokus stays empty and the comparison after ShowModal
      // fails. The window is closed in either case, or the test would hang.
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
  // The key goes to the window, which passes it to the control with the focus. OdPoczatku has it
  // from the opening, and the clicks on answer panels must not take it away. One press must give
  // exactly one click.
  void klawiszNaciskaOdPoczatku() {
    QFETCH(int, klawisz);
    Ttest okno(Kategorie[0]);
    okno.show();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    QVERIFY(Odpowiadaj(okno, 1, "+-"));
    QSignalSpy odPoczatku(Kontrolka<QPushButton>(okno, "OdPoczatku"), &QPushButton::clicked);
    QTest::keyClick(okno.windowHandle(), Qt::Key(klawisz));
    QCOMPARE(odPoczatku.count(), 1);
    QCOMPARE(Zobacz(okno), EkranStartowy(boks));
  }

  void escNicNieRobi() {
    Ttest okno(Kategorie[0]);
    okno.show();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    QVERIFY(Odpowiadaj(okno, 1, "+-"));
    const Ekran przed = Zobacz(okno);
    QTest::keyClick(okno.windowHandle(), Qt::Key_Escape);
    // Lets a close queued by the key take effect before the window is checked.
    QCoreApplication::processEvents();
    QVERIFY(okno.isVisible());
    QCOMPARE(Zobacz(okno), przed);
    QCOMPARE(NazwaFokusu(), QStringLiteral("OdPoczatku"));
  }

  void tabMiedzyDwomaPrzyciskami() {
    Ttest okno(Kategorie[0]);
    okno.show();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    QStringList fokus;
    // OdPoczatku has the focus at first. Three Tabs lead to ZakonczTest, back to OdPoczatku and to
    // ZakonczTest again, and Backtab returns. A panel in the Tab order would show up in this list.
    for (Qt::Key klawisz : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab}) {
      QTest::keyClick(okno.windowHandle(), klawisz);
      fokus << NazwaFokusu();
    }
    QCOMPARE(fokus, (QStringList{"ZakonczTest", "OdPoczatku", "ZakonczTest", "OdPoczatku"}));
  }

  // The arrows also stop on panels, which show no focus mark and ignore Enter and Space.
  void strzalkiPrzechodzaPrzezPanele() {
    Ttest okno(Kategorie[0]);
    okno.show();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    // Taken before the arrows move and compared before the answer below, which would recolour this
    // very cell.
    const QImage bezFokusu = PanelOkna(okno, "PanelPyt1")->grab().toImage();
    QStringList fokus;
    for (Qt::Key klawisz : {Qt::Key_Right, Qt::Key_Right}) {
      QTest::keyClick(okno.windowHandle(), klawisz);
      fokus << NazwaFokusu();
    }
    QCOMPARE(fokus, (QStringList{"ZakonczTest", "PanelPyt1"}));
    QCOMPARE(PanelOkna(okno, "PanelPyt1")->grab().toImage(), bezFokusu);

    QSignalSpy odPoczatku(Kontrolka<QPushButton>(okno, "OdPoczatku"), &QPushButton::clicked);
    QSignalSpy zakoncz(Kontrolka<QPushButton>(okno, "ZakonczTest"), &QPushButton::clicked);
    // The clicked answer panel must not draw the focus away from PanelPyt1, so that the two keys
    // below are tried on a panel. It also starts an attempt, so an unwanted restart would change
    // the screen.
    QVERIFY(Odpowiadaj(okno, 1, "+"));
    const Ekran przed = Zobacz(okno);
    QTest::keyClick(okno.windowHandle(), Qt::Key_Return);
    QTest::keyClick(okno.windowHandle(), Qt::Key_Space);
    QCoreApplication::processEvents();
    QCOMPARE(odPoczatku.count() + zakoncz.count(), 0);
    QCOMPARE(Zobacz(okno), przed);
    QVERIFY(okno.isVisible());

    fokus.clear();
    // From PanelPyt1, Left returns to ZakonczTest, Up goes to OdPoczatku and then to PanelZle,
    // Down comes back to OdPoczatku. The closing Tab skips the panels again, even though the
    // arrows have just stopped on one.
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
