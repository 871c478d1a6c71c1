#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <array>
#include <memory>
#include <vector>

#include "app/authorwindow/Tmorvi.h"
#include "app/forms/Formularz.h"
#include "app/forms/Przycisk.h"
#include "app/mainwindow/Ttesty.h"
#include "app/pictures/DekoderJpeg.h"
#include "app/pictures/Obrazek.h"
#include "app/quizwindow/Ttest.h"
#include "app/startup/Aplikacja.h"
#include "tests/app/Pomocnicze.h"
#include "tests/fakty/Barwy.h"
#include "tests/fakty/Uklad.h"
#include "tests/fakty/Zestawy.h"

namespace {

QPushButton* PrzyciskOkna(const char* nazwa) { return Kontrolka<QPushButton>(testy, nazwa); }
QMenuBar* MainMenu1() { return Kontrolka<QMenuBar>(testy, "MainMenu1"); }
QAction* Polecenie(const char* nazwa) { return Kontrolka<QAction>(testy, nazwa); }
Obrazek* Image1() { return Kontrolka<Obrazek>(testy, "Image1"); }

// Runs krok from inside the next modal window that opens, once it is up.
template <typename F>
void GdyOtworzySieModalne(F krok) {
  auto* czekanie = new QTimer(qApp);
  QObject::connect(czekanie, &QTimer::timeout, qApp, [czekanie, krok] {
    if (!QApplication::activeModalWidget()) return;
    czekanie->deleteLater();
    czekanie->stop();
    krok();
  });
  czekanie->start(0);
}

// Plain windows handed to glowne in place of the seven it opens: element 0 stands for the
// author window, element n for the quiz window of set n.
std::vector<std::unique_ptr<Formularz>> DajZastepczeOkna(Ttesty& glowne) {
  std::vector<std::unique_ptr<Formularz>> zastepcze;
  for (int n = 0; n <= LiczbaZestawow; ++n)
    zastepcze.push_back(std::make_unique<Formularz>(QSize(200, 100), QSize(10, 10)));
  std::array<Formularz*, LiczbaZestawow> quizy{};
  for (std::size_t i = 0; i < quizy.size(); ++i) quizy[i] = zastepcze[i + 1].get();
  glowne.UstawOkna(quizy, zastepcze[0].get());
  return zastepcze;
}

// Clicks glowne's button przycisk, or triggers its menu command where okno is 0, and returns the
// modal window that opened, closed again at once; null if none opened.
QWidget* OtworzIZamknij(Ttesty& glowne, const QString& przycisk, int okno) {
  QWidget* otwarte = nullptr;
  GdyOtworzySieModalne([&otwarte] {
    otwarte = QApplication::activeModalWidget();
    otwarte->close();
  });
  if (okno == 0) {
    Kontrolka<QAction>(glowne, przycisk)->trigger();
  } else {
    QTest::mouseClick(Kontrolka(glowne, przycisk), Qt::LeftButton);
  }
  if (!QTest::qWaitFor([&otwarte] { return otwarte != nullptr; })) return nullptr;
  return otwarte;
}

// The program's top-level widgets in the order in which each received its first event: its
// constructor sends it the first ones as it builds its controls, so this is the order in which they
// were created, seen from outside. A widget that has gone is not mistaken for a later one at its
// address.
class Narodziny : public QObject {
 public:
  Narodziny() { qApp->installEventFilter(this); }
  ~Narodziny() override { qApp->removeEventFilter(this); }

  // The names of those of okna that were seen, in the order in which they were first seen.
  QStringList Kolejnosc(const std::vector<std::pair<QObject*, QString>>& okna) const {
    QStringList kolejnosc;
    for (const QPointer<QObject>& widziany : widziane_)
      for (const auto& [okno, nazwa] : okna)
        if (widziany && widziany == okno) kolejnosc << nazwa;
    return kolejnosc;
  }

 protected:
  bool eventFilter(QObject* obiekt, QEvent*) override {
    if (obiekt->isWidgetType() && !static_cast<QWidget*>(obiekt)->parentWidget() &&
        !widziane_.contains(obiekt)) {
      widziane_ << obiekt;
    }
    return false;
  }

 private:
  QList<QPointer<QObject>> widziane_;
};

// The eight windows by the names of their global variables, in the order start-up creates them.
std::vector<std::pair<QObject*, QString>> OsiemOkien() {
  return {{testy, "testy"}, {test, "test"},   {test2, "test2"}, {test3, "test3"},
          {test4, "test4"}, {test5, "test5"}, {test6, "test6"}, {morvi, "morvi"}};
}

}  // namespace

// The main window over the program's eight windows, as start-up creates them.
class TestOknaGlownego : public QObject {
  Q_OBJECT

  std::unique_ptr<OknaProgramu> okna;

 private slots:
  void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Trofeusz")); }
  void init() { okna = std::make_unique<OknaProgramu>(); }
  void cleanup() { okna.reset(); }

  void startTworzyOsiemOkienWGlobalnych() {
    QVERIFY(testy && morvi);
    Ttest* const quizy[] = {test, test2, test3, test4, test5, test6};
    for (int i = 0; i < LiczbaZestawow; ++i) {
      QVERIFY(quizy[i]);
      QCOMPARE(quizy[i]->windowTitle(),
               Napis(FaktZestawuNr(i + 1).naglowek) + QStringLiteral("1/10"));
      QVERIFY(!quizy[i]->isVisible());
    }
    QVERIFY(!morvi->isVisible());
    QCOMPARE(testy->windowTitle(), QStringLiteral("Trofeusz"));
  }

  // The main window first, so that it is the one whose close ends the program; the author
  // window last.
  void oknaPowstajaWKolejnosci() {
    okna.reset();
    Narodziny narodziny;
    okna = std::make_unique<OknaProgramu>();
    QCOMPARE(narodziny.Kolejnosc(OsiemOkien()),
             (QStringList{"testy", "test", "test2", "test3", "test4", "test5", "test6", "morvi"}));
  }

  // Qt would delete owned children in creation order; the program's windows go the other way.
  void oknaZnikajaOdOstatniego() {
    QStringList kolejnosc;
    for (const auto& [w, nazwa] : OsiemOkien()) {
      connect(w, &QObject::destroyed, this, [&kolejnosc, nazwa = nazwa] { kolejnosc << nazwa; });
    }
    okna.reset();
    QCOMPARE(kolejnosc,
             (QStringList{"morvi", "test6", "test5", "test4", "test3", "test2", "test", "testy"}));
    QVERIFY(!testy && !test && !morvi);
  }

  void przyciskOtwieraSwojeOkno_data() {
    QTest::addColumn<QString>("przycisk");
    QTest::addColumn<QString>("napis");
    QTest::addColumn<int>("okno");
    QTest::addColumn<QPoint>("miejsce");
    const auto wiersz = [](const char* nazwa, const char* przycisk, int okno, QPoint miejsce) {
      QTest::newRow(nazwa) << przycisk << Napis(FaktZestawuNr(okno).przycisk) << okno << miejsce;
    };
    wiersz("BOKS", "BitBtn1", 1, {24, 48});
    wiersz("PIŁKA NOŻNA, second of the left column", "BitBtn5", 2, {24, 88});
    wiersz("SKOKI NARCIARSKIE", "BitBtn3", 3, {24, 128});
    wiersz("athletics jumps, first of the right column", "BitBtn2", 4, {248, 48});
    wiersz("athletics runs", "BitBtn4", 5, {248, 88});
    wiersz("athletics throws", "BitBtn6", 6, {248, 128});
  }
  void przyciskOtwieraSwojeOkno() {
    QFETCH(QString, przycisk);
    QFETCH(QString, napis);
    QFETCH(int, okno);
    QFETCH(QPoint, miejsce);
    Ttest* const quizy[] = {test, test2, test3, test4, test5, test6};
    Ttest* const oczekiwane = quizy[okno - 1];

    auto* p = Kontrolka<QPushButton>(testy, przycisk);
    QCOMPARE(p->text(), napis);
    QCOMPARE(p->geometry(), QRect(miejsce, QSize(177, 25)));
    QCOMPARE(p->cursor().shape(), Qt::PointingHandCursor);

    testy->show();
    QWidget* otwarte = nullptr;
    Potem([&] {
      otwarte = QApplication::activeModalWidget();
      if (otwarte) otwarte->close();
    });
    QTest::mouseClick(p, Qt::LeftButton);
    QCOMPARE(otwarte, static_cast<QWidget*>(oczekiwane));
    QVERIFY(!oczekiwane->isVisible());
  }

  // The buttons and "Autor" open the windows that start-up gave the main window, whatever the
  // global variables hold.
  void oknaOdStartu_data() {
    QTest::addColumn<QString>("przycisk");
    QTest::addColumn<int>("okno");  // the set's number; 0 for the author window
    QTest::newRow("BOKS") << "BitBtn1" << 1;
    QTest::newRow("PIŁKA NOŻNA") << "BitBtn5" << 2;
    QTest::newRow("LEKKA  ATLETYKA - RZUTY") << "BitBtn6" << 6;
    QTest::newRow("Autor") << "Autor1" << 0;
  }
  void oknaOdStartu() {
    QFETCH(QString, przycisk);
    QFETCH(int, okno);
    Ttesty glowne;
    const auto zastepcze = DajZastepczeOkna(glowne);
    glowne.show();
    QCOMPARE(OtworzIZamknij(glowne, przycisk, okno),
             static_cast<QWidget*>(zastepcze[std::size_t(okno)].get()));
  }

  // In the browser the seven windows are built once the main window's first frame is drawn: a
  // click that comes sooner builds them then, once, and opens the window it asked for.
  void kliknieciePrzedZbudowaniemOkien_data() { oknaOdStartu_data(); }
  void kliknieciePrzedZbudowaniemOkien() {
    QFETCH(QString, przycisk);
    QFETCH(int, okno);
    std::vector<std::unique_ptr<Formularz>> zbudowane;
    int budowy = 0;
    Ttesty glowne;
    glowne.BudujOknaPrzedUzyciem([&] {
      ++budowy;
      zbudowane = DajZastepczeOkna(glowne);
    });
    glowne.show();
    for (int raz = 1; raz <= 2; ++raz) {
      QWidget* const otwarte = OtworzIZamknij(glowne, przycisk, okno);
      QCOMPARE(budowy, 1);
      QCOMPARE(otwarte, static_cast<QWidget*>(zbudowane.at(std::size_t(okno)).get()));
    }
  }

  // Opening "BOKS" a second time shows the same window object, again at question 1.
  void ponowneOtwarcieToSamoOknoOdPoczatku() {
    testy->show();
    Ttest* const boks = test;
    Potem([] { QApplication::activeModalWidget()->close(); });
    QTest::mouseClick(PrzyciskOkna("BitBtn1"), Qt::LeftButton);
    QString tytul;
    Potem([&tytul] {
      tytul = QApplication::activeModalWidget()->windowTitle();
      QApplication::activeModalWidget()->close();
    });
    QTest::mouseClick(PrzyciskOkna("BitBtn1"), Qt::LeftButton);
    QCOMPARE(test, boks);
    QCOMPARE(tytul, QStringLiteral("Boks . Pytanie1/10"));
  }

  void autorOtwieraOknoAutora() {
    testy->show();
    QWidget* otwarte = nullptr;
    GdyOtworzySieModalne([&otwarte] {
      otwarte = QApplication::activeModalWidget();
      otwarte->close();
    });
    Polecenie("Autor1")->trigger();
    QTRY_COMPARE(otwarte, static_cast<QWidget*>(morvi));
    QTRY_VERIFY(!morvi->isVisible());
  }

  void menuMaDwaPolecenia() {
    const QList<QAction*> polecenia = MainMenu1()->actions();
    QCOMPARE(polecenia.size(), 2);
    QCOMPARE(polecenia[0]->text(), QStringLiteral("&Autor"));
    QCOMPARE(polecenia[1]->text(), QStringLiteral("&Program"));
    for (QAction* a : polecenia) QVERIFY(!a->menu());
  }

  void notkaOProgramie() {
    testy->show();
    QString tytul, tekst;
    int przyciski = -1;
    QMessageBox::Icon ikona = QMessageBox::Critical;
    GdyOtworzySieModalne([&] {
      auto* okno = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!okno) return;
      tytul = okno->windowTitle();
      tekst = okno->text();
      przyciski = static_cast<int>(okno->buttons().size());
      ikona = okno->icon();
      QTest::keyClick(okno, Qt::Key_Return);
    });
    Polecenie("program2")->trigger();
    QTRY_COMPARE(tytul, QStringLiteral("Trofeusz"));
    QCOMPARE(tekst,
             QStringLiteral("Program wykonany w Qt ") + QStringLiteral(QT_VERSION_STR) + u' ');
    QCOMPARE(przyciski, 1);
    QCOMPARE(ikona, QMessageBox::NoIcon);
    QVERIFY(testy->isVisible());
  }

  void paskiPrzewijaniaOdProgu_data() {
    QTest::addColumn<QSize>("klient");
    QTest::addColumn<bool>("poziomy");
    QTest::addColumn<bool>("pionowy");
    QTest::newRow("laid out 454 x 360") << QSize(454, 360) << false << false;
    QTest::newRow("width 425") << QSize(425, 600) << false << false;
    QTest::newRow("width 424") << QSize(424, 600) << true << false;
    QTest::newRow("height 345") << QSize(700, 345) << false << false;
    QTest::newRow("height 344") << QSize(700, 344) << false << true;
  }
  void paskiPrzewijaniaOdProgu() {
    QFETCH(QSize, klient);
    QFETCH(bool, poziomy);
    QFETCH(bool, pionowy);
    testy->show();
    QVERIFY(QTest::qWaitForWindowExposed(testy));
    testy->UstawRozmiarKlienta(klient);
    QTRY_COMPARE(testy->RozmiarKlienta(), klient);
    QTRY_COMPARE(testy->Przewijanie()->horizontalScrollBar()->isVisible(), poziomy);
    QTRY_COMPARE(testy->Przewijanie()->verticalScrollBar()->isVisible(), pionowy);
    // The picture covers the whole scrollable area.
    QCOMPARE(Image1()->geometry(), testy->Klient()->rect());
    QVERIFY(testy->Klient()->width() >= 425 && testy->Klient()->height() >= 345);
  }

  void przyciskiNieRuszajaSiePrzyPowiekszeniu() {
    testy->show();
    testy->UstawRozmiarKlienta(QSize(1000, 800));
    QTRY_COMPARE(testy->RozmiarKlienta(), QSize(1000, 800));
    QCOMPARE(PrzyciskOkna("BitBtn6")->pos(), QPoint(248, 128));
    QCOMPARE(PrzyciskOkna("koniec")->pos(), QPoint(174, 320));
    QCOMPARE(Image1()->size(), QSize(1000, 800));
  }

  void fokusKrazyPoPrzyciskach_data() {
    QTest::addColumn<int>("klawisz");
    QTest::addColumn<bool>("wprzod");
    QTest::newRow("Tab") << int(Qt::Key_Tab) << true;
    QTest::newRow("Right") << int(Qt::Key_Right) << true;
    QTest::newRow("Down") << int(Qt::Key_Down) << true;
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << false;
    QTest::newRow("Left") << int(Qt::Key_Left) << false;
    QTest::newRow("Up") << int(Qt::Key_Up) << false;
  }
  void fokusKrazyPoPrzyciskach() {
    QFETCH(int, klawisz);
    QFETCH(bool, wprzod);
    testy->show();
    QVERIFY(QTest::qWaitForWindowActive(testy));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(PrzyciskOkna("koniec")));
    QList<QWidget*> kolejnosc = {PrzyciskOkna("koniec"),  PrzyciskOkna("BitBtn1"),
                                 PrzyciskOkna("BitBtn2"), PrzyciskOkna("BitBtn3"),
                                 PrzyciskOkna("BitBtn4"), PrzyciskOkna("BitBtn5"),
                                 PrzyciskOkna("BitBtn6")};
    if (!wprzod) std::reverse(kolejnosc.begin() + 1, kolejnosc.end());
    for (int krok = 1; krok <= 7; ++krok) {
      QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(klawisz));
      QCOMPARE(QApplication::focusWidget(), kolejnosc[krok % 7]);
    }
  }

  // The first focus is on "Koniec Programu": Enter right after start ends the program.
  void enterPoStarcieKonczyProgram_data() {
    QTest::addColumn<int>("klawisz");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
  }
  void enterPoStarcieKonczyProgram() {
    QFETCH(int, klawisz);
    testy->show();
    QVERIFY(QTest::qWaitForWindowActive(testy));
    QTimer bezpiecznik;
    bezpiecznik.setSingleShot(true);
    connect(&bezpiecznik, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    bezpiecznik.start(5000);
    Potem(
        [klawisz] { QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(klawisz)); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!testy->isVisible());
  }

  void zamkniecieOknaKonczyProgramBezPytania() {
    testy->show();
    QTimer bezpiecznik;
    bezpiecznik.setSingleShot(true);
    connect(&bezpiecznik, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    bezpiecznik.start(5000);
    Potem([] { testy->close(); });
    QCOMPARE(QCoreApplication::exec(), 0);
  }

  // At the laid-out size the picture leaves one green column at the right and its bottom rows
  // lie below the client area; maximised, it stays at its own size in the top-left corner.
  void tloRysowaneWeWlasnymRozmiarze_data() {
    QTest::addColumn<QSize>("klient");
    QTest::newRow("laid out 454 x 360") << QSize(454, 360);
    QTest::newRow("maximised") << QSize(1000, 700);
  }
  void tloRysowaneWeWlasnymRozmiarze() {
    QFETCH(QSize, klient);
    testy->show();
    QVERIFY(QTest::qWaitForWindowExposed(testy));
    testy->UstawRozmiarKlienta(klient);
    QTRY_COMPARE(testy->RozmiarKlienta(), klient);
    QFile plik(QStringLiteral(":/assets/tlo.jpg"));
    QVERIFY(plik.open(QIODevice::ReadOnly));
    const std::optional<QImage> tlo = DekodujJpeg(plik.readAll());
    QVERIFY(tlo && tlo->size() == QSize(453, 371));

    const QImage ekran = testy->Klient()->grab().toImage();
    QCOMPARE(ekran.size(), klient);
    const auto zgodny = [&](QPoint p) {
      const QColor a = ekran.pixelColor(p), b = tlo->pixelColor(p);
      return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 &&
             std::abs(a.blue() - b.blue()) <= 3;
    };
    // Points clear of the buttons: the sky, the bottom-left snow, the last picture column.
    for (QPoint p : {QPoint(5, 5), QPoint(440, 20), QPoint(5, 355), QPoint(452, 200)}) {
      QVERIFY2(zgodny(p), qPrintable(QStringLiteral("picture at %1,%2").arg(p.x()).arg(p.y())));
    }
    for (int y : {0, 180, klient.height() - 1})
      QCOMPARE(ekran.pixelColor(453, y), Barwy::clMoneyGreen.Rgb());
    if (klient.height() > 371) QCOMPARE(ekran.pixelColor(100, 371), Barwy::clMoneyGreen.Rgb());
  }

  // On the first showing the frame's top left corner is where it was laid out (offscreen, Qt keeps
  // the position it was given).
  void pierwszePolozenie() {
    testy->show();
    QVERIFY(QTest::qWaitForWindowExposed(testy));
    QCOMPARE(testy->frameGeometry().topLeft(), PierwszePolozenieGlownego);
  }

  // Every control stands where it was laid out; the picture fills the client area.
  void ukladKontrolek() {
    testy->show();
    QVERIFY(QTest::qWaitForWindowExposed(testy));
    QCOMPARE(testy->RozmiarKlienta(), KlientGlowny);
    QCOMPARE(NiezgodneZUkladem(testy, UkladOknaGlownego), QStringList());
    QCOMPARE(Image1()->geometry(), QRect(QPoint(0, 0), KlientGlowny));
  }

  // The menu bar is drawn in the system's colours, not in the window's green.
  void menuWKolorachSystemu() {
    testy->show();
    QVERIFY(QTest::qWaitForWindowExposed(testy));
    QMenuBar* menu = MainMenu1();
    const QImage obraz = menu->grab().toImage();
    const QPoint puste(obraz.width() - 4, obraz.height() / 2);  // right of the two commands
    QVERIFY(!menu->actionGeometry(Polecenie("program2")).contains(puste));
    const QColor systemowy = QApplication::palette(menu).color(QPalette::Window);
    QVERIFY(systemowy != Barwy::clMoneyGreen.Rgb());
    QCOMPARE(obraz.pixelColor(puste), systemowy);
  }
};

QTEST_MAIN(TestOknaGlownego)
#include "TestOknaGlownego.moc"
