/*
 * Opens the message box of PokazWiadomosc, looks at it while it is up and dismisses it in one of
 * four ways. Since the call blocks until the box is gone, each test first queues PrzyKomunikacie,
 * whose timer fires inside the box's own event loop and copies what it sees into a Widziany. The
 * assertions run on that copy once the call has returned. The tests share the application name,
 * which initTestCase sets and the box shows as its title.
 */
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "app/forms/Komunikat.h"

namespace {

enum class Zamkniecie { KlikOk, Enter, Esc, PolaZamkniecia };

// What the user saw of the box, read from inside its own loop.
struct Widziany {
  // Stays false when no modal message box was found, which tells a missing box from one with
  // unexpected contents.
  bool byl = false;
  QString tytul;
  QString tekst;
  // Starts as something other than the NoIcon that wygladPudla expects, so the default cannot pass
  // for a reading.
  QMessageBox::Icon ikona = QMessageBox::Information;
  QStringList przyciski;
  bool okDomyslnyIAnulujacy = false;
  bool zawijany = false;
  Qt::TextFormat format = Qt::AutoText;
  QPoint srodek;
};

// Looks at the box once it is up, then dismisses it as the user would.
void PrzyKomunikacie(Widziany& widziany, Zamkniecie jak) {
  // A zero timer waits for the next event loop, here the one that the box runs, so this must be
  // called before PokazWiadomosc. widziany is held by reference and has to outlive the box.
  QTimer::singleShot(0, qApp, [&widziany, jak] {
    auto* pudlo = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!pudlo) return;
    widziany.byl = true;
    widziany.tytul = pudlo->windowTitle();
    widziany.tekst = pudlo->text();
    widziany.ikona = pudlo->icon();
    for (QAbstractButton* b : pudlo->buttons()) widziany.przyciski << b->text();
    // True only if there is a single button and both Enter and Esc lead to it.
    widziany.okDomyslnyIAnulujacy = pudlo->buttons().size() == 1 &&
                                    pudlo->defaultButton() == pudlo->buttons().first() &&
                                    pudlo->escapeButton() == pudlo->buttons().first();
    // The name that Qt gives the text label inside a QMessageBox. If it were not found, zawijany
    // and format would keep their defaults and the tests that expect other values would fail.
    if (auto* etykieta = pudlo->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
      widziany.zawijany = etykieta->wordWrap();
      widziany.format = etykieta->textFormat();
    }
    widziany.srodek = pudlo->frameGeometry().center();
    // Dismissing comes last, because everything above has to be read while the box is still there.
    switch (jak) {
      case Zamkniecie::KlikOk:
        QTest::mouseClick(pudlo->buttons().first(), Qt::LeftButton);
        break;
      case Zamkniecie::Enter:
        QTest::keyClick(pudlo->windowHandle(), Qt::Key_Return);
        break;
      case Zamkniecie::Esc:
#ifdef Q_OS_WIN
        // Qt's offscreen platform on Windows never gives the box the focus, and an Esc sent to
        // its window then misses the escape button; sent to the box, it reaches its Esc handling.
        QTest::keyClick(pudlo, Qt::Key_Escape);
#else
        QTest::keyClick(pudlo->windowHandle(), Qt::Key_Escape);
#endif
        break;
      case Zamkniecie::PolaZamkniecia:
        pudlo->windowHandle()->close();
        break;
    }
  });
}

}  // namespace

Q_DECLARE_METATYPE(Zamkniecie)

class TestKomunikatu : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Trofeusz")); }

  void zamykanyJakUzytkownikZechce_data() {
    QTest::addColumn<Zamkniecie>("jak");
    QTest::newRow("OK clicked") << Zamkniecie::KlikOk;
    QTest::newRow("Enter") << Zamkniecie::Enter;
    QTest::newRow("Esc") << Zamkniecie::Esc;
    QTest::newRow("close box") << Zamkniecie::PolaZamkniecia;
  }
  void zamykanyJakUzytkownikZechce() {
    QFETCH(Zamkniecie, jak);
    Widziany widziany;
    PrzyKomunikacie(widziany, jak);
    PokazWiadomosc(QStringLiteral("Koniec pytań. Możesz spróbować jeszcze raz."));
    QVERIFY2(widziany.byl, "no modal message box came up");
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // No top-level widget may remain, so the box has to be destroyed and not merely hidden.
    QCOMPARE(QApplication::topLevelWidgets().count(), 0);
  }

  void wygladPudla() {
    Widziany widziany;
    PrzyKomunikacie(widziany, Zamkniecie::KlikOk);
    PokazWiadomosc(QStringLiteral("Bezbłędnie. Możesz przejść do innego zestawu pytań."));
    QVERIFY(widziany.byl);
    QCOMPARE(widziany.tytul, QStringLiteral("Trofeusz"));
    QCOMPARE(widziany.tekst, QStringLiteral("Bezbłędnie. Możesz przejść do innego zestawu pytań."));
    QCOMPARE(widziany.ikona, QMessageBox::NoIcon);
    QCOMPARE(widziany.przyciski, QStringList{"OK"});
    QVERIFY(widziany.okDomyslnyIAnulujacy);
    const QPoint srodekEkranu = QGuiApplication::primaryScreen()->availableGeometry().center();
    // The horizontal and vertical offsets are added up: 2 and 2 off the centre still passes, 3 and
    // 2 does not.
    QVERIFY((widziany.srodek - srodekEkranu).manhattanLength() <= 4);
  }

  void tytulToNazwaAplikacji() {
    QCoreApplication::setApplicationName(QStringLiteral("Inna nazwa"));
    Widziany widziany;
    PrzyKomunikacie(widziany, Zamkniecie::KlikOk);
    PokazWiadomosc(QStringLiteral("tekst"));
    // Restored before the comparison, because a failing QCOMPARE returns at once and would leave
    // the wrong name to the tests that follow.
    QCoreApplication::setApplicationName(QStringLiteral("Trofeusz"));
    QCOMPARE(widziany.tytul, QStringLiteral("Inna nazwa"));
  }

  void dlugiTekstZawijany() {
    QStringList slowa;
    // 60 words of 7 letters and 59 blanks make 479 characters on one line.
    for (int i = 0; i < 60; ++i) slowa << QStringLiteral("pytanie");
    Widziany widziany;
    PrzyKomunikacie(widziany, Zamkniecie::KlikOk);
    PokazWiadomosc(slowa.join(u' '));
    QVERIFY(widziany.zawijany);
  }

  void tekstPokazanyDoslownie() {
    // Holds a tag and an entity, which automatic detection could take for rich text. text()
    // returns the same string either way, so the format check is the one that decides.
    const QString tekst = QStringLiteral("<b>pogrubiony?</b> &amp;");
    Widziany widziany;
    PrzyKomunikacie(widziany, Zamkniecie::KlikOk);
    PokazWiadomosc(tekst);
    QCOMPARE(widziany.tekst, tekst);
    QCOMPARE(widziany.format, Qt::PlainText);
  }
};

QTEST_MAIN(TestKomunikatu)
#include "TestKomunikatu.moc"
