#include <QTest>
#include <cstddef>

// Made by trofeusz_write_author_header from the awkward values in CMakeLists.txt beside this file,
// not from the real settings.
#include "DaneAutora.h"

namespace {

// Every byte of the array but the terminating zero, so a stray or missing byte shows.
template <std::size_t N>
QByteArray Bajty(const char (&tekst)[N]) {
  return QByteArray(tekst, static_cast<qsizetype>(N - 1));
}

}  // namespace

class DaneAutoraTest : public QObject {
  Q_OBJECT

 private slots:
  void tekstUstawieniaPrzechodziBajtWBajt_data() {
    QTest::addColumn<QByteArray>("wygenerowany");
    QTest::addColumn<QByteArray>("oczekiwany");
    QTest::newRow("polskie litery")
        << Bajty(DaneAutora::ImieNazwisko) << QByteArray("Zażółć gęślą jaźń ŻÓŁĆ");
    QTest::newRow("cudzysłowy i ukośniki")
        << Bajty(DaneAutora::Adres) << QByteArray("ul. \"Długa\" 5\\7, C:\\nowy\\tekst\\");
    QTest::newRow("próba wstrzyknięcia kodu")
        << Bajty(DaneAutora::Email) << QByteArray("a@b.pl\"; int x = 1; /* */ // ");
    QTest::newRow("trigrafy") << Bajty(DaneAutora::Strona1) << QByteArray("?\?= ?\?/ ?\?' ??");
    QTest::newRow("pusty tekst") << Bajty(DaneAutora::Strona2) << QByteArray("");
    QTest::newRow("średniki, odwołania CMake, tabulator i nowy wiersz")
        << Bajty(DaneAutora::Strona3) << QByteArray("a;b ${X} @Strona1@ $<0:y>\tz\nw");
  }

  void tekstUstawieniaPrzechodziBajtWBajt() {
    QFETCH(QByteArray, wygenerowany);
    QFETCH(QByteArray, oczekiwany);
    QCOMPARE(wygenerowany, oczekiwany);
  }
};

QTEST_GUILESS_MAIN(DaneAutoraTest)
#include "DaneAutoraTest.moc"
