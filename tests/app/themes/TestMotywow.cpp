#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QtTest>

#include "DaneAutora.h"
#include "app/authorwindow/Tmorvi.h"
#include "app/forms/KolorTekstu.h"
#include "app/forms/Panel.h"
#include "app/mainwindow/Ttesty.h"
#include "app/platforma/CzcionkaOkna.h"
#include "app/quizwindow/Ttest.h"

namespace {

QImage Zrzut(QWidget* okno) {
  okno->show();
  if (!QTest::qWaitForWindowExposed(okno)) return {};
  return okno->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QByteArray Skrot(const QImage& obraz) {
  QCryptographicHash skrot(QCryptographicHash::Sha256);
  skrot.addData(QByteArray::number(obraz.width()) + 'x' + QByteArray::number(obraz.height()));
  for (int y = 0; y < obraz.height(); ++y) {
    skrot.addData(
        QByteArrayView(reinterpret_cast<const char*>(obraz.constScanLine(y)), obraz.width() * 4));
  }
  return skrot.result().toHex();
}

// What the author window shows of the build-time settings, the photograph's bytes included.
QByteArray SkrotDanychAutora() {
  QCryptographicHash skrot(QCryptographicHash::Sha256);
  for (const char* tekst : {DaneAutora::ImieNazwisko, DaneAutora::Adres, DaneAutora::Email,
                            DaneAutora::Strona1, DaneAutora::Strona2, DaneAutora::Strona3}) {
    skrot.addData(QByteArrayView(tekst));
    skrot.addData("\n");
  }
  QFile zdjecie(QString::fromUtf8(DaneAutora::Zdjecie));
  if (zdjecie.open(QIODevice::ReadOnly)) skrot.addData(zdjecie.readAll());
  return skrot.result().toHex();
}
// The defaults of cmake/DaneAutora.cmake, assets/autor.jpg the photograph.
constexpr char DomyslneDaneAutora[] =
    "7b5c114299b82bc3127c291ab59917963d7f5af448f7e95c9cb806e4e3dfde18";

Panel* PanelWOknie(QWidget* okno, const char* nazwa) {
  return okno->findChild<Panel*>(QLatin1String(nazwa));
}

// Question 1 answered right, question 2 wrong, the mouse over answer 1: every surface of the
// quiz window carries text at once (lime, red, white, aqua, cream, sky blue, money green).
void RozegrajDwaPytania(Ttest& okno, const ZestawPytan& zestaw) {
  const auto panelOdpowiedzi = [&okno](int nr) {
    return PanelWOknie(&okno, QStringLiteral("PanelOdpowiedz%1").arg(nr).toLatin1().constData());
  };
  QTest::mouseClick(panelOdpowiedzi(zestaw.PytanieNr(1).Dobra), Qt::LeftButton);
  QTest::mouseClick(panelOdpowiedzi(zestaw.PytanieNr(2).Dobra % 3 + 1), Qt::LeftButton);
  // Qt drops a move to where the mouse already is, so it comes from the bare surface.
  QTest::mouseMove(okno.Klient(), QPoint(5, 5));
  QTest::mouseMove(panelOdpowiedzi(1), QPoint(10, 10));
}

QPalette PaletaSystemu(QColor okno, QColor tekst, QColor przycisk, QColor baza) {
  QPalette paleta(tekst, przycisk, przycisk.lighter(), przycisk.darker(), przycisk, tekst,
                  Qt::white, baza, okno);
  paleta.setColor(QPalette::ButtonText, tekst);
  return paleta;
}

// The surfaces of the texts, as laid out, in the quiz window of RozegrajDwaPytania.
struct TloKontrolki {
  const char* kontrolka;
  QRgb kolor;
};
constexpr QRgb clMoneyGreen = qRgb(192, 220, 192), clCream = qRgb(255, 251, 240),
               clSkyBlue = qRgb(166, 202, 240), clLime = qRgb(0, 255, 0), clRed = qRgb(255, 0, 0),
               clAqua = qRgb(0, 255, 255), clWhite = qRgb(255, 255, 255);
constexpr TloKontrolki PowierzchnieTestu[] = {
    {"tekstdobrze", clMoneyGreen},  {"tekstzle", clMoneyGreen},
    {"tekstczas", clMoneyGreen},    {"PanelOdpowiedz1", clCream},
    {"PanelOdpowiedz2", clSkyBlue}, {"PanelOdpowiedz3", clSkyBlue},
    {"PanelDobrze", clLime},        {"PanelZle", clRed},
    {"PanelSekundy", clAqua},       {"PanelPytanie", clCream},
    {"PanelPyt1", clLime},          {"PanelPyt2", clRed},
    {"PanelPyt3", clWhite},         {"PanelPyt10", clWhite},
};

// What a control shows in the window's picture: its most frequent colour (the surface) and the
// colour of its text, the pixel that stands out most from the surface. A panel's bevels are left
// out.
struct Napis {
  QRgb tlo = 0;
  QRgb tusz = 0;
  int pikseleTekstu = 0;
};
Napis CzytajNapis(const QImage& obraz, const QWidget* okno, const QWidget* kontrolka) {
  QRect r(kontrolka->mapTo(okno, QPoint(0, 0)), kontrolka->size());
  if (qobject_cast<const Panel*>(kontrolka)) r.adjust(2, 2, -2, -2);
  QHash<QRgb, int> ile;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) ++ile[obraz.pixel(x, y) | 0xff000000u];
  }
  Napis napis;
  int najwiecej = 0;
  for (auto it = ile.cbegin(); it != ile.cend(); ++it) {
    if (it.value() > najwiecej) {
      najwiecej = it.value();
      napis.tlo = it.key();
    }
  }
  double najwiekszy = 1;
  for (auto it = ile.cbegin(); it != ile.cend(); ++it) {
    if (it.key() == napis.tlo) continue;
    napis.pikseleTekstu += it.value();
    const double k = Kontrast(QColor(it.key()), QColor(napis.tlo));
    if (k > najwiekszy) {
      najwiekszy = k;
      napis.tusz = it.key();
    }
  }
  return napis;
}

}  // namespace

// Every text of the program stands on a fixed surface; whatever the system's palette, it stays
// readable there, and under the default light palette the windows look exactly as they always did.
class TestMotywow : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Trofeusz")); }

  void kontrastJakWWcag_data() {
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("kontrast");
    QTest::newRow("black on white") << QColor(0, 0, 0) << QColor(255, 255, 255) << 21.0;
    QTest::newRow("white on black") << QColor(255, 255, 255) << QColor(0, 0, 0) << 21.0;
    QTest::newRow("one colour") << QColor(166, 202, 240) << QColor(166, 202, 240) << 1.0;
    QTest::newRow("black on red") << QColor(0, 0, 0) << QColor(255, 0, 0) << 5.252;
    QTest::newRow("white on red") << QColor(255, 255, 255) << QColor(255, 0, 0) << 3.998;
    QTest::newRow("navy on red") << QColor(0, 0, 128) << QColor(255, 0, 0) << 4.004;
    QTest::newRow("grey on money green") << QColor(46, 52, 54) << QColor(192, 220, 192) << 8.575;
  }
  void kontrastJakWWcag() {
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, kontrast);
    QVERIFY2(qAbs(Kontrast(a, b) - kontrast) < 0.001, qPrintable(QString::number(Kontrast(a, b))));
  }

  // Every text colour a theme might choose, on every fixed surface: kept where it reads, black
  // where it does not.
  void kazdyKolorSystemuDajeCzytelnyTekst() {
    for (const QRgb powierzchnia :
         {clMoneyGreen, clCream, clSkyBlue, clLime, clRed, clAqua, clWhite}) {
      for (int r = 0; r <= 255; r += 15) {
        for (int g = 0; g <= 255; g += 15) {
          for (int b = 0; b <= 255; b += 15) {
            const QColor systemu(r, g, b), tlo(powierzchnia);
            const QColor tekst = KolorTekstuNa(tlo, systemu);
            QVERIFY(Kontrast(tekst, tlo) >= 4.5);
            QCOMPARE(tekst, Kontrast(systemu, tlo) >= 4.5 ? systemu : QColor(0, 0, 0));
          }
        }
      }
    }
  }

  void tekstCzytelnyNaKazdejPowierzchni_data() {
    QTest::addColumn<QPalette>("paleta");
    QTest::addColumn<bool>("poUtworzeniu");
    QTest::addColumn<QColor>("tekst");
    QTest::addColumn<QColor>("tekstNaCzerwonym");
    const QColor czarny(0, 0, 0), szary(46, 52, 54);
    const struct {
      const char* nazwa;
      QPalette paleta;
      QColor tekst, tekstNaCzerwonym;
    } palety[] = {
        {"dark", PaletaSystemu({35, 38, 41}, {252, 252, 252}, {49, 54, 59}, {27, 30, 32}), czarny,
         czarny},
        {"high contrast white on black", PaletaSystemu(Qt::black, Qt::white, Qt::black, Qt::black),
         czarny, czarny},
        {"high contrast yellow on black",
         PaletaSystemu(Qt::black, {255, 255, 0}, Qt::black, Qt::black), czarny, czarny},
        // Dark grey stands out from every surface but red, where it reaches only 3.2 : 1.
        {"light with dark grey text",
         PaletaSystemu({246, 245, 244}, szary, {237, 237, 237}, Qt::white), szary, czarny},
    };
    for (const auto& p : palety) {
      for (const bool poUtworzeniu : {false, true}) {
        QTest::addRow("%s, %s", p.nazwa,
                      poUtworzeniu ? "switched to with the windows open" : "before the windows")
            << p.paleta << poUtworzeniu << p.tekst << p.tekstNaCzerwonym;
      }
    }
  }
  void tekstCzytelnyNaKazdejPowierzchni() {
    QFETCH(QPalette, paleta);
    QFETCH(bool, poUtworzeniu);
    QFETCH(QColor, tekst);
    QFETCH(QColor, tekstNaCzerwonym);
    const QPalette domyslna = QApplication::palette();
    auto przywroc = qScopeGuard([&] { QApplication::setPalette(domyslna); });
    if (!poUtworzeniu) QApplication::setPalette(paleta);

    Ttest test(Kategorie[0]);
    Tmorvi morvi;
    test.show();
    QVERIFY(QTest::qWaitForWindowExposed(&test));
    RozegrajDwaPytania(test, Kategorie[0].Zaladuj());
    if (poUtworzeniu) QApplication::setPalette(paleta);
    // The palette reaches open windows from the event loop.
    QTRY_COMPARE(test.palette().color(QPalette::WindowText), paleta.color(QPalette::WindowText));

    const auto sprawdz = [&](const QImage& obraz, QWidget* okno, QWidget* kontrolka, QRgb tlo) {
      const QByteArray nazwa = kontrolka->objectName().toLatin1();
      const Napis napis = CzytajNapis(obraz, okno, kontrolka);
      QCOMPARE(QColor(napis.tlo), QColor(tlo));
      QVERIFY2(napis.pikseleTekstu > 10, nazwa.constData());
      const QColor oczekiwany = tlo == clRed ? tekstNaCzerwonym : tekst;
      QVERIFY2(QColor(napis.tusz) == oczekiwany,
               qPrintable(nazwa + ": text " + QColor(napis.tusz).name().toLatin1()));
      QVERIFY(Kontrast(QColor(napis.tusz), QColor(tlo)) >= 4.5);
    };
    const QImage obrazTestu = Zrzut(&test);
    for (const TloKontrolki& p : PowierzchnieTestu) {
      QWidget* kontrolka = test.findChild<QWidget*>(QLatin1String(p.kontrolka));
      QVERIFY2(kontrolka, p.kontrolka);
      sprawdz(obrazTestu, &test, kontrolka, p.kolor);
      if (QTest::currentTestFailed()) return;
    }
    const QImage obrazAutora = Zrzut(&morvi);
    const QList<QLabel*> etykiety = morvi.findChildren<QLabel*>();
    QCOMPARE(etykiety.size(), 6);
    for (QLabel* etykieta : etykiety) {
      if (etykieta->text().trimmed().isEmpty()) continue;
      sprawdz(obrazAutora, &morvi, etykieta, clCream);
      if (QTest::currentTestFailed()) return;
    }
  }

  void jasnaPaletaNieZmieniaAniPiksela_data() {
    QTest::addColumn<QString>("okno");
    QTest::addColumn<QByteArray>("skrot");
    // sha256 of each window's pixels, taken under Qt 6.4.2's default palette with the metric
    // "MS Sans Serif" clone, DejaVu Sans for the counters and the default author data, before
    // the text colour came to depend on the surface.
    QTest::newRow("testy")
        << QStringLiteral("testy")
        << QByteArray("a0251612ba08189a5588717a4e39d893cccf15af53aff7c9acdbaf9e7c740bec");
    QTest::newRow("test1")
        << QStringLiteral("test1")
        << QByteArray("315e27f29b0b072c9ae41731cb80d911a4f3d3b5e3eeb10cc279f30af01ddeab");
    QTest::newRow("test2")
        << QStringLiteral("test2")
        << QByteArray("8d7f126fac6e047511ae11342fac674bbd7fd4f7987239806818ee3aaa8cde29");
    QTest::newRow("test3")
        << QStringLiteral("test3")
        << QByteArray("bae8d865ea8a17dd98456685e10579f41d1860d6d20a2a1b74c6db3a191161a6");
    QTest::newRow("test4")
        << QStringLiteral("test4")
        << QByteArray("cff980f7960760b4f0b42a7bb7e873fd4d025f5c6844887bb7a5b316b1027ac7");
    QTest::newRow("test5")
        << QStringLiteral("test5")
        << QByteArray("7d9897dc3e0b3e25188bb6dc2510bf9a722e9de8d9c8059ca5b8cb2464ed5608");
    QTest::newRow("test6")
        << QStringLiteral("test6")
        << QByteArray("7922ad298af8fa31a1fae0eed02fdf707b2fddc8bc2944e49d63ffa88efa9d0a");
    QTest::newRow("test1 in play")
        << QStringLiteral("test1 in play")
        << QByteArray("5942c0e243e5c662b9b12390317778f6e88a382c6b0eb8217231b6f0642dab4b");
    QTest::newRow("morvi")
        << QStringLiteral("morvi")
        << QByteArray("400f4156a2bff48d43966e5d8fe385a9244693561de07d36e61384a2815e3aee");
  }
  void jasnaPaletaNieZmieniaAniPiksela() {
    QFETCH(QString, okno);
    QFETCH(QByteArray, skrot);
    if (QStringLiteral(QT_VERSION_STR) != QLatin1String("6.4.2")) {
      QSKIP("the reference pixels were taken with Qt 6.4.2");
    }
    if (QFontInfo(CzcionkaOkna()).family() != QLatin1String("MS Sans Serif")) {
      QSKIP("the reference pixels were taken with the metric \"MS Sans Serif\" clone");
    }
    if (QFontInfo(CzcionkaOkna(16, true)).family() != QLatin1String("DejaVu Sans")) {
      QSKIP("the reference pixels were taken with DejaVu Sans as the system sans");
    }
#ifdef Q_OS_WIN
    if (okno.startsWith(QLatin1String("test")) && okno != QLatin1String("testy")) {
      QSKIP(
          "the quiz window's bold counters are antialiased, and Qt for Windows blends their "
          "edges with the FreeType it bundles, not Debian's: the references are the Linux ones");
    }
#endif
    QImage obraz;
    if (okno == QLatin1String("testy")) {
      Ttesty testy;
      obraz = Zrzut(&testy);
    } else if (okno == QLatin1String("morvi")) {
      if (SkrotDanychAutora() != DomyslneDaneAutora) {
        QSKIP("the reference pixels of the author window are of the default author data");
      }
      Tmorvi morvi;
      obraz = Zrzut(&morvi);
    } else {
      const int n = okno.mid(4, 1).toInt();
      const Kategoria& kategoria = Kategorie.at(static_cast<std::size_t>(n - 1));
      Ttest test(kategoria);
      if (okno.endsWith(QLatin1String("in play"))) {
        test.show();
        QVERIFY(QTest::qWaitForWindowExposed(&test));
        RozegrajDwaPytania(test, kategoria.Zaladuj());
      }
      obraz = Zrzut(&test);
    }
    QVERIFY(!obraz.isNull());
    const QByteArray widziany = Skrot(obraz);
    if (widziany != skrot) {
      const QString plik = QDir::current().filePath(QStringLiteral("widziane-%1.png").arg(okno));
      obraz.save(plik);
      qWarning("%s: sha256 %s, saved as %s", qPrintable(okno), widziany.constData(),
               qPrintable(plik));
    }
    QCOMPARE(widziany, skrot);
  }
};

QTEST_MAIN(TestMotywow)
#include "TestMotywow.moc"
