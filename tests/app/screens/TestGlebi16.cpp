// Screenshots of every window taken from the X server, to compare a screen of depth 16 with one
// of depth 24. Run by `glebia16`, which gives each run an Xvfb of its own:
//   TROFEUSZ_ZRZUTY_ZAPISZ=<folder>    saves the screenshots (on the 24-bit screen)
//   TROFEUSZ_ZRZUTY_POROWNAJ=<folder>  compares with those saved (on the 16-bit screen)
// A 16-bit screen shows each colour cut to 5, 6 and 5 bits; the 24-bit screenshot is cut the same
// way before comparing. Where the window blends (antialiased edges of the bold counters, rounded
// corners of push buttons) it blends in 16 bits and may round the other way: every pixel must
// agree to one step of each channel's 5 or 6 bits, and no more than 1 % of them may differ at all.
#include <QDir>
#include <QScreen>
#include <QWindow>
#include <QtTest>
#include <cstdlib>
#include <memory>

#include "app/authorwindow/Tmorvi.h"
#include "app/forms/Panel.h"
#include "app/mainwindow/Ttesty.h"
#include "app/quizwindow/Ttest.h"
#include "app/startup/Aplikacja.h"

class TestGlebi16 : public QObject {
  Q_OBJECT

  std::unique_ptr<OknaProgramu> okna;

  static QImage Zrzut(QWidget* okno) {
    okno->repaint();  // painted and flushed to the server before the server is read
    return okno->screen()->grabWindow(okno->winId()).toImage();
  }

 private slots:
  void initTestCase() {
    okna = std::make_unique<OknaProgramu>();
    testy->show();
    QVERIFY(QTest::qWaitForWindowExposed(testy));
  }
  void cleanupTestCase() { okna.reset(); }

  void oknoJakNaEkranie24Bitowym_data() {
    QTest::addColumn<QString>("okno");
    QTest::addColumn<int>("odpowiedzi");  // answers given (first answer each time) before the shot
    QTest::newRow("testy") << "testy" << 0;
    for (const char* nazwa : {"test", "test2", "test3", "test4", "test5", "test6"}) {
      QTest::newRow(nazwa) << nazwa << 0;
    }
    QTest::newRow("test after four answers") << "test" << 4;
    QTest::newRow("morvi") << "morvi" << 0;
  }

  void oknoJakNaEkranie24Bitowym() {
    QFETCH(QString, okno);
    QFETCH(int, odpowiedzi);
    const std::pair<QLatin1String, QWidget*> okna[] = {
        {QLatin1String("testy"), testy}, {QLatin1String("test"), test},
        {QLatin1String("test2"), test2}, {QLatin1String("test3"), test3},
        {QLatin1String("test4"), test4}, {QLatin1String("test5"), test5},
        {QLatin1String("test6"), test6}, {QLatin1String("morvi"), morvi}};
    QWidget* w = nullptr;
    for (const auto& [nazwa, o] : okna) {
      if (okno == nazwa) w = o;
    }
    QVERIFY(w);
    if (w != testy) {
      w->show();
      QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    for (int i = 0; i < odpowiedzi; ++i) {
      QTest::mouseClick(w->findChild<Panel*>(QStringLiteral("PanelOdpowiedz1")), Qt::LeftButton);
    }
    const QImage zrzut = Zrzut(w);
    if (w != testy) w->close();
    const QString plik = QTest::currentDataTag() + QStringLiteral(".png");

    if (const QString katalog = qEnvironmentVariable("TROFEUSZ_ZRZUTY_ZAPISZ");
        !katalog.isEmpty()) {
      QCOMPARE(zrzut.depth(), 32);
      QVERIFY(zrzut.save(QDir(katalog).filePath(plik)));
      return;
    }
    const QString katalog = qEnvironmentVariable("TROFEUSZ_ZRZUTY_POROWNAJ");
    if (katalog.isEmpty()) QSKIP("no folder to save to or compare with");
    QCOMPARE(zrzut.depth(), 16);
    const QImage wzor = QImage(QDir(katalog).filePath(plik)).convertToFormat(QImage::Format_RGB16);
    const QImage nasz = zrzut.convertToFormat(QImage::Format_RGB16);
    QCOMPARE(nasz.size(), wzor.size());
    int rozne = 0, dalekie = 0;
    QString pierwsze;
    for (int y = 0; y < nasz.height(); ++y) {
      for (int x = 0; x < nasz.width(); ++x) {
        const QRgb a = nasz.pixel(x, y), b = wzor.pixel(x, y);
        if (a == b) continue;
        ++rozne;
        const bool blisko = std::abs(qRed(a) / 8 - qRed(b) / 8) <= 1 &&
                            std::abs(qGreen(a) / 4 - qGreen(b) / 4) <= 1 &&
                            std::abs(qBlue(a) / 8 - qBlue(b) / 8) <= 1;
        if (blisko || dalekie++ >= 5) continue;
        pierwsze += QStringLiteral(" (%1, %2): %3 for %4")
                        .arg(x)
                        .arg(y)
                        .arg(QColor(nasz.pixel(x, y)).name(), QColor(wzor.pixel(x, y)).name());
      }
    }
    if (dalekie) nasz.save(QDir(katalog).filePath(QStringLiteral("16-") + plik));
    QVERIFY2(
        dalekie == 0,
        qPrintable(
            QStringLiteral("%1 pixels differ by more than a step:%2").arg(dalekie).arg(pierwsze)));
    QVERIFY2(rozne * 100 <= nasz.width() * nasz.height(),
             qPrintable(QStringLiteral("%1 pixels differ by a step").arg(rozne)));
  }
};

int main(int argc, char** argv) {
  Aplikacja aplikacja(argc, argv);
  TestGlebi16 test;
  return QTest::qExec(&test, argc, argv);
}

#include "TestGlebi16.moc"
