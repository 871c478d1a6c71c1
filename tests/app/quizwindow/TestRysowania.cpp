// Every quiz window drawn in every question, with the mouse off the answers and over answer 2,
// against fingerprints of the same screenshots taken when the panels drew their text afresh at
// every paint: a change in how text is laid out or drawn must not move a single pixel.
//   TROFEUSZ_WZORCE_ZAPISZ=1 quizwindow_drawing_tests   rewrites wzorce_rysowania.txt
// The fingerprints hold for the fonts they were taken with; where the windows resolve to other
// fonts the test is skipped, and ctest says so.
#include <QCryptographicHash>
#include <QFile>
#include <QFontInfo>
#include <QMap>
#include <QtTest>

#include "Obserwator.h"
#include "app/platforma/CzcionkaOkna.h"
#include "quiz/ZestawyPytan.h"
#include "tests/app/NaTejMaszynie.h"

namespace {

const QString PlikWzorcow = QStringLiteral(TROFEUSZ_WZORCE_RYSOWANIA);

QString Skala() { return QString::number(qApp->devicePixelRatio()); }

// The fonts the windows draw with, as the system resolves them: part of every fingerprint.
QString Czcionki() {
  const QFontInfo zwykla(CzcionkaOkna()), licznik(CzcionkaOkna(16, true));
  return QStringLiteral("%1 %2, %3 %4")
      .arg(zwykla.family())
      .arg(zwykla.pixelSize())
      .arg(licznik.family())
      .arg(licznik.pixelSize());
}

QString Odcisk(QWidget* okno) {
  const QImage obraz = okno->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QCryptographicHash skrot(QCryptographicHash::Sha1);
  for (int y = 0; y < obraz.height(); ++y) {
    skrot.addData(QByteArrayView(obraz.constScanLine(y), obraz.width() * 4));
  }
  return QStringLiteral("%1x%2 ").arg(obraz.width()).arg(obraz.height()) +
         QString::fromLatin1(skrot.result().toHex());
}

// Sent to the control itself: on a scaled offscreen screen the window reaches past the screen's
// edge, where the platform's own mouse events would not arrive.
void Mysz(QWidget* w, QEvent::Type rodzaj, QPoint gdzie = QPoint(100, 12)) {
  const Qt::MouseButton przycisk = rodzaj == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent zdarzenie(rodzaj, gdzie, w->mapToGlobal(gdzie), przycisk,
                        rodzaj == QEvent::MouseButtonPress ? przycisk : Qt::NoButton,
                        Qt::NoModifier);
  QApplication::sendEvent(w, &zdarzenie);
}

}  // namespace

class TestRysowania : public QObject {
  Q_OBJECT

  QMap<QString, QString> wzorce;  // "scale window question hover" → fingerprint
  QMap<QString, QString> zrobione;

 private slots:
  void initTestCase() {
    QCoreApplication::setApplicationName(QStringLiteral("Trofeusz"));
    if (qEnvironmentVariableIsSet("TROFEUSZ_WZORCE_ZAPISZ")) return;
    QFile plik(PlikWzorcow);
    QVERIFY2(plik.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(PlikWzorcow));
    QString czcionki;
    while (!plik.atEnd()) {
      const QString wiersz = QString::fromUtf8(plik.readLine()).trimmed();
      if (wiersz.startsWith(QLatin1String("# fonts at ") + Skala() + QLatin1String(": "))) {
        czcionki = wiersz.section(QLatin1String(": "), 1);
      } else if (!wiersz.isEmpty() && !wiersz.startsWith(u'#')) {
        const QStringList pola = wiersz.split(u' ');
        if (pola.size() == 6 && pola[0] == Skala()) {
          wzorce.insert(pola.mid(0, 4).join(u' '), pola.mid(4).join(u' '));
        }
      }
    }
#ifdef Q_OS_WIN
    if (Skala() != QLatin1String("1")) {
      POMIN_NA_INNEJ_MASZYNIE(
          "at this scale all text is antialiased, and Qt for Windows blends its edges with the "
          "FreeType it bundles, not Debian's: the fingerprints are the Linux ones");
    }
#endif
    if (czcionki != Czcionki()) {
      POMIN_NA_INNEJ_MASZYNIE(
          qPrintable(QStringLiteral("the fingerprints were taken with %1, this system has %2")
                         .arg(czcionki, Czcionki())));
    }
    QCOMPARE(wzorce.size(), LiczbaZestawow * LiczbaPytan * 2);
  }

  void pytaniaIPodswietlenie_data() {
    QTest::addColumn<int>("wariant");
    for (int i = 0; i < LiczbaZestawow; ++i)
      QTest::newRow(qPrintable(QStringLiteral("test%1").arg(i + 1))) << i;
  }

  // Question 1 to 10, each answered with answer 1, so that counters and strip fill in too.
  void pytaniaIPodswietlenie() {
    QFETCH(int, wariant);
    Ttest okno(Kategorie[wariant]);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    Panel* const odpowiedz1 = Kontrolka<Panel>(okno, QStringLiteral("PanelOdpowiedz1"));
    Panel* const odpowiedz2 = Kontrolka<Panel>(okno, QStringLiteral("PanelOdpowiedz2"));
    for (int nr = 1; nr <= LiczbaPytan; ++nr) {
      for (const bool nad : {false, true}) {
        Mysz(okno.Klient(), QEvent::MouseMove, QPoint(20, 380));
        if (nad) Mysz(odpowiedz2, QEvent::MouseMove);
        QCOMPARE(odpowiedz2->Kolor(), (nad ? Barwy::clCream : Barwy::clSkyBlue).Rgb());
        const QString klucz = QStringLiteral("%1 %2 %3 %4")
                                  .arg(Skala())
                                  .arg(wariant + 1)
                                  .arg(nr)
                                  .arg(nad ? QLatin1String("over") : QLatin1String("off"));
        const QString odcisk = Odcisk(&okno);
        zrobione.insert(klucz, odcisk);
        if (!wzorce.isEmpty()) {
          QVERIFY2(odcisk == wzorce.value(klucz), qPrintable(klucz + QLatin1String(" differs")));
        }
      }
      if (nr == LiczbaPytan) break;
      Mysz(odpowiedz1, QEvent::MouseButtonPress);
      Mysz(odpowiedz1, QEvent::MouseButtonRelease);
      QVERIFY(okno.windowTitle().endsWith(QStringLiteral("Pytanie%1/10").arg(nr + 1)));
    }
  }

  // Rewrites this scale's lines of the file, keeping the other scale's.
  void cleanupTestCase() {
    if (!qEnvironmentVariableIsSet("TROFEUSZ_WZORCE_ZAPISZ")) return;
    QStringList inne;
    QFile plik(PlikWzorcow);
    if (plik.open(QIODevice::ReadOnly | QIODevice::Text)) {
      while (!plik.atEnd()) {
        const QString wiersz = QString::fromUtf8(plik.readLine()).trimmed();
        const bool tejSkali = wiersz.startsWith(Skala() + u' ') ||
                              wiersz.startsWith(QLatin1String("# fonts at ") + Skala() + u':');
        if (!wiersz.isEmpty() && !wiersz.startsWith(QLatin1String("# scale")) && !tejSkali) {
          inne << wiersz;
        }
      }
      plik.close();
    }
    QVERIFY(plik.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate));
    QStringList wiersze{QStringLiteral("# scale window question hover size sha1-of-RGB32-rows")};
    wiersze << inne << QStringLiteral("# fonts at %1: %2").arg(Skala(), Czcionki());
    for (auto i = zrobione.cbegin(); i != zrobione.cend(); ++i) wiersze << i.key() + u' ' + *i;
    plik.write((wiersze.join(u'\n') + u'\n').toUtf8());
  }
};

int main(int argc, char* argv[]) { return UruchomNaTejMaszynie<TestRysowania>(argc, argv); }
#include "TestRysowania.moc"
