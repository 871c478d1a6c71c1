#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include "app/platforma/UszkodzonyKlon.h"

namespace {

const QString Klon = QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf");

// Where the table of that tag stands in a TrueType file: its offset and length.
QPair<int, int> Tabela(const QByteArray& dane, const char* tag) {
  const auto* d = reinterpret_cast<const uchar*>(dane.constData());
  const int ile = qFromBigEndian<quint16>(d + 4);
  for (int i = 0; i < ile; ++i) {
    const uchar* wpis = d + 12 + 16 * i;
    if (QByteArray(reinterpret_cast<const char*>(wpis), 4) == tag)
      return {int(qFromBigEndian<quint32>(wpis + 8)), int(qFromBigEndian<quint32>(wpis + 12))};
  }
  return {0, 0};
}

QByteArray Zamazana(QByteArray dane, const char* tag, char bajt) {
  const auto [poczatek, dlugosc] = Tabela(dane, tag);
  dane.replace(poczatek, dlugosc, QByteArray(dlugosc, bajt));
  return dane;
}

bool JestMsSansSerif() {
  return QFontDatabase::families().contains(QStringLiteral("MS Sans Serif"), Qt::CaseInsensitive);
}

}  // namespace

// fonts-wine's clone and damaged copies of it: a copy is kept only where it really draws, and
// each one refused is removed from Qt's fonts again, with the reason naming the file.
class TestUszkodzonegoKlonu : public QObject {
  Q_OBJECT

  QByteArray dane;
  QTemporaryDir katalog;

  // A file of its own for the copy, named for the row.
  QString Zapisana(const QByteArray& kopia) {
    const QString sciezka = katalog.filePath(QString::fromLatin1(QTest::currentTestFunction()) +
                                             u'-' + QString::fromLatin1(QTest::currentDataTag()));
    QFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly) || plik.write(kopia) != kopia.size())
      qFatal("cannot write %s", qPrintable(sciezka));
    return sciezka;
  }

 private slots:
  void initTestCase() {
    QFile plik(Klon);
    if (!plik.open(QIODevice::ReadOnly)) QSKIP("fonts-wine's clone is not installed");
    if (JestMsSansSerif()) QSKIP("the system has an \"MS Sans Serif\" of its own");
    dane = plik.readAll();
    QVERIFY(katalog.isValid());
  }

  // What still draws every character is kept, whole or not.
  void rysujacyZatrzymany_data() {
    QTest::addColumn<QByteArray>("kopia");
    QTest::newRow("the installed file") << dane;
    QTest::newRow("cut to 38,000 bytes, in the table of scaled strikes") << dane.left(38000);
  }
  void rysujacyZatrzymany() {
    QFETCH(QByteArray, kopia);
    const ZaladowanyKlon klon = ZaladujKlon(Zapisana(kopia));
    QVERIFY2(klon.id >= 0, qPrintable(klon.powod));
    QVERIFY(JestMsSansSerif());
    QFont czcionka(QStringLiteral("MS Sans Serif"));
    czcionka.setPixelSize(11);
    QCOMPARE(ZnakiBezAtramentu(czcionka), QString());
    QVERIFY(QFontDatabase::removeApplicationFont(klon.id));
  }

  void uszkodzonyOdrzucony_data() {
    QTest::addColumn<QByteArray>("kopia");
    QTest::addColumn<QString>("powod");
    QTest::newRow("empty") << QByteArray() << "is no font that Qt can read";
    QTest::newRow("cut to 1,000 bytes") << dane.left(1000) << "is no font that Qt can read";
    QTest::newRow("cut to 5,000 bytes") << dane.left(5000) << "holds no \"MS Sans Serif\" face";
    for (int bajty : {8000, 12200, 20000, 31600, 35000, 37000}) {
      QTest::newRow(qPrintable(QStringLiteral("cut to %L1 bytes").arg(bajty)))
          << dane.left(bajty) << "draws no ink at 11 pixels";
    }
    QTest::newRow("EBLC garbled") << Zamazana(dane, "EBLC", char(0xFF))
                                  << "draws no ink at 11 pixels";
    QTest::newRow("EBDT zeroed") << Zamazana(dane, "EBDT", 0) << "draws no ink at 11 pixels";
    QTest::newRow("EBDT garbled") << Zamazana(dane, "EBDT", char(0xA5))
                                  << "draws no ink at 11 pixels";
  }
  void uszkodzonyOdrzucony() {
    QFETCH(QByteArray, kopia);
    QFETCH(QString, powod);
    const QString sciezka = Zapisana(kopia);
    const ZaladowanyKlon klon = ZaladujKlon(sciezka);
    QCOMPARE(klon.id, -1);
    QVERIFY2(klon.powod.startsWith(sciezka + u' ') && klon.powod.contains(powod),
             qPrintable(klon.powod));
    QVERIFY2(!JestMsSansSerif(), "the refused copy is still among the fonts");
  }

  // A damaged copy refused, the intact file is kept as if nothing had gone before.
  void poOdrzuceniuCalyPlikRysuje() {
    QCOMPARE(ZaladujKlon(Zapisana(dane.left(20000))).id, -1);
    const ZaladowanyKlon klon = ZaladujKlon(Klon);
    QVERIFY2(klon.id >= 0, qPrintable(klon.powod));
    QVERIFY(QFontDatabase::removeApplicationFont(klon.id));
  }
};

QTEST_MAIN(TestUszkodzonegoKlonu)
#include "TestUszkodzonegoKlonu.moc"
