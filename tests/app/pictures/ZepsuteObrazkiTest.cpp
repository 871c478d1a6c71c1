#include <QFile>
#include <QMessageBox>
#include <QtTest>

#include "DaneAutora.h"
#include "app/authorwindow/Tmorvi.h"
#include "app/forms/Panel.h"
#include "app/forms/Przycisk.h"
#include "app/mainwindow/Ttesty.h"
#include "app/pictures/DekoderJpeg.h"
#include "app/pictures/Obrazek.h"
#include "app/quizwindow/Ttest.h"
#include "app/startup/Aplikacja.h"
#include "tests/app/Pomocnicze.h"
#include "tests/fakty/Barwy.h"

namespace {

// The first pixel of the control's area in the window's grab that is not the given colour,
// leaving out the areas of the controls that lie over it; empty when there is none.
QString PierwszyInnyPiksel(QWidget* okno, QWidget* kontrolka, const QColor& kolor,
                           const QList<QWidget*>& nad = {}) {
  const QImage zrzut = okno->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRect obszar(kontrolka->mapTo(okno, QPoint(0, 0)), kontrolka->size());
  for (int y = obszar.top(); y <= obszar.bottom(); ++y)
    for (int x = obszar.left(); x <= obszar.right(); ++x) {
      bool zakryty = false;
      for (QWidget* w : nad)
        zakryty =
            zakryty ||
            QRect(w->mapTo(okno, QPoint(0, 0)), w->size()).adjusted(-2, -2, 2, 2).contains(x, y);
      if (!zakryty && zrzut.pixel(x, y) != kolor.rgb())
        return QStringLiteral("(%1, %2): %3").arg(x).arg(y).arg(zrzut.pixel(x, y), 8, 16);
    }
  return {};
}

}  // namespace

// The program built with a corrupt background and a corrupt author photograph. The real pictures
// are taken out of the resources and pictures of damaged bytes put in at the same paths (this
// executable compiles them in, CMakeLists.txt); the windows are built as start-up builds them.
class ZepsuteObrazkiTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QCoreApplication::setApplicationName(QStringLiteral("Trofeusz"));
    Q_CLEANUP_RESOURCE(trofeusz_assets);
    Q_CLEANUP_RESOURCE(dane_autora_zdjecie);
    for (const QString& zasob :
         {QStringLiteral(":/assets/tlo.jpg"), QString::fromUtf8(DaneAutora::Zdjecie)}) {
      QFile plik(zasob);
      QVERIFY2(plik.open(QIODevice::ReadOnly), qPrintable(zasob));
      QVERIFY2(!DekodujJpeg(plik.readAll()).has_value(), "the picture is not the damaged one");
    }
  }

  // The window colour where the pictures would be, and the program goes on: a quiz window, the
  // author window, and the end by "Koniec Programu".
  void programRuszaIPokazujeKolorOkna() {
    OknaProgramu okna;
    testy->show();
    QVERIFY(QTest::qWaitForWindowExposed(testy));
    QList<QWidget*> przyciski = {Kontrolka(testy, "koniec")};
    for (int n = 1; n <= LiczbaZestawow; ++n)
      przyciski << Kontrolka(testy, QStringLiteral("BitBtn%1").arg(n));
    auto* tlo = Kontrolka<Obrazek>(testy, "Image1");
    QCOMPARE(PierwszyInnyPiksel(testy, tlo, Barwy::clMoneyGreen.Rgb(), przyciski), QString());
    QVERIFY(tlo->CzyProbowanoDekodowac());
    QVERIFY(!tlo->CzyZdekodowany());

    QString tytulPoOdpowiedzi;
    Potem([&] {
      QTest::mouseClick(Kontrolka(test, "PanelOdpowiedz1"), Qt::LeftButton);
      tytulPoOdpowiedzi = test->windowTitle();
      test->close();
    });
    QTest::mouseClick(Kontrolka(testy, "BitBtn1"), Qt::LeftButton);
    QCOMPARE(tytulPoOdpowiedzi, QStringLiteral("Boks . Pytanie2/10"));

    QString zdjecie = QStringLiteral("not shown");
    bool probowano = false;
    Potem([&] {
      Obrazek* zdjecieAutora = Kontrolka<Obrazek>(morvi, "Image1");
      zdjecie = PierwszyInnyPiksel(morvi, zdjecieAutora, Barwy::clCream.Rgb());
      probowano = zdjecieAutora->CzyProbowanoDekodowac() && !zdjecieAutora->CzyZdekodowany();
      morvi->close();
    });
    testy->Autor1Click();
    QCOMPARE(zdjecie, QString());
    QVERIFY(probowano);

    QTimer bezpiecznik;
    bezpiecznik.setSingleShot(true);
    connect(&bezpiecznik, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    bezpiecznik.start(5000);
    Potem([] { QTest::mouseClick(Kontrolka(testy, "koniec"), Qt::LeftButton); });
    QCOMPARE(QCoreApplication::exec(), 0);
  }
};

QTEST_MAIN(ZepsuteObrazkiTest)
#include "ZepsuteObrazkiTest.moc"
