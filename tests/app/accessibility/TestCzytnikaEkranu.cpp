#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QtTest>

#include "DaneAutora.h"
#include "Nasluch.h"
#include "app/accessibility/CzytnikEkranu.h"
#include "app/accessibility/Dostepnosc.h"
#include "app/accessibility/KomentarzProby.h"
#include "app/authorwindow/Tmorvi.h"
#include "tests/app/quizwindow/Obserwator.h"
#include "tests/fakty/Komunikaty.h"

namespace {

// What a screen reader is told of boxing, written out here as the user hears it.
const QString Pytanie1 =
    QStringLiteral("1. Jak nazywa się miejsce walk bokserskich? Odpowiedzi: ring, mata, tatami.");
const QString Pytanie2 = QStringLiteral(
    "2. Który z Polaków zdobył dwa złote medale olimpijskie w boksie? Odpowiedzi: Tovalder, "
    "Brenowit, Salmerat.");
const QString Pytanie3 = QStringLiteral(
    "3. Który z bokserów nie zdobył złotego medalu olimpijskiego? Odpowiedzi: Dervillo, Pomastel, "
    "Kuvernal.");

QString Tekst(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QWidget* Fokus() { return QApplication::focusWidget(); }

QString NazwaFokusu() { return Fokus() ? Fokus()->objectName() : QStringLiteral("(none)"); }

// A key pressed and released as a user's keyboard gives it: to the control that has the focus.
void Klawisz(Qt::Key klawisz, Qt::KeyboardModifiers modyfikatory = Qt::NoModifier) {
  QTest::keyClick(Fokus(), klawisz, modyfikatory);
}

// The notification through which the window tells a screen reader what changed, as the reader
// finds it in the window's tree; nullptr where there is none.
QAccessibleInterface* Ogloszenie(QWidget* okno) {
  QList<QAccessibleInterface*> doSprawdzenia{QAccessible::queryAccessibleInterface(okno)};
  while (!doSprawdzenia.isEmpty()) {
    QAccessibleInterface* iface = doSprawdzenia.takeFirst();
    if (iface->role() == QAccessible::Notification) return iface;
    for (int i = 0; i < iface->childCount(); ++i) {
      if (QAccessibleInterface* dziecko = iface->child(i)) doSprawdzenia << dziecko;
    }
  }
  return nullptr;
}

// What the window told a screen reader since the last Nasluch::Wyczysc: the notification's text
// each time it was shown.
QStringList Powiedziane(QWidget* okno) {
  QAccessibleInterface* ogloszenie = Ogloszenie(okno);
  if (!ogloszenie) return {};
  QStringList powiedziane;
  for (const Zdarzenie& z : Nasluch::Zdarzenia()) {
    if (z.typ == QAccessible::ObjectShow && z.obiekt == ogloszenie->object()) {
      powiedziane << z.nazwa;
    }
  }
  return powiedziane;
}

}  // namespace

// The windows for a screen reader's user: the answers chosen by keyboard, and every change told
// as it comes. And, without a screen reader, exactly the window as laid out.
class TestCzytnikaEkranu : public QObject {
  Q_OBJECT

  const ZestawPytan boks = ZaladujZestaw1();

  // A shown, active quiz window of boxing.
  static bool Otworz(Ttest& okno) {
    okno.show();
    okno.activateWindow();
    return QTest::qWaitForWindowActive(&okno);
  }

 private slots:
  void initTestCase() {
    QCoreApplication::setApplicationName(QStringLiteral("Trofeusz"));
    WlaczDostepnosc();
  }
  void init() {
    CzytnikEkranu::Program().Ustaw(true);
    Nasluch::Wyczysc();
  }
  void cleanup() { CzytnikEkranu::Program().Ustaw(false); }

  void komentarz_data() {
    QTest::addColumn<int>("werdykt");  // -1 none, 0 wrong, 1 right
    QTest::addColumn<int>("dobrze");   // -1: no counters
    QTest::addColumn<int>("zle");
    QTest::addColumn<int>("pytanie");  // 0: none
    QTest::addColumn<QString>("tekst");
    QTest::newRow("the window opens") << -1 << -1 << 0 << 1 << Pytanie1;
    QTest::newRow("right, the next question")
        << 1 << 1 << 0 << 2 << QStringLiteral("Dobrze. Wynik: dobrze 1, źle 0. ") + Pytanie2;
    QTest::newRow("wrong, the next question")
        << 0 << 1 << 1 << 3 << QStringLiteral("Źle. Wynik: dobrze 1, źle 1. ") + Pytanie3;
    QTest::newRow("the tenth answer, before the box")
        << 0 << 9 << 1 << 0 << QStringLiteral("Źle. Wynik: dobrze 9, źle 1.");
    QTest::newRow("a new attempt")
        << -1 << 0 << 0 << 1 << QStringLiteral("Wynik: dobrze 0, źle 0. ") + Pytanie1;
  }
  void komentarz() {
    QFETCH(int, werdykt);
    QFETCH(int, dobrze);
    QFETCH(int, zle);
    QFETCH(int, pytanie);
    QFETCH(QString, tekst);
    KomentarzProby komentarz;
    QVERIFY(komentarz.Pusty());
    if (werdykt >= 0) komentarz.Werdykt(werdykt == 1);
    if (dobrze >= 0) komentarz.Liczniki(dobrze, zle);
    if (pytanie > 0) {
      const Pytanie& p = boks.PytanieNr(pytanie);
      komentarz.Pytanie(QString::fromStdString(p.Tresc),
                        {QString::fromStdString(p.Odpowiedz1), QString::fromStdString(p.Odpowiedz2),
                         QString::fromStdString(p.Odpowiedz3)});
    }
    QVERIFY(!komentarz.Pusty());
    QCOMPARE(komentarz.Zabierz(), tekst);
    QVERIFY(komentarz.Pusty());
  }

  // Orca listens to "Object:StateChanged:Focused" and "Focus:"; our own AT-SPI reader to name
  // changes only.
  void slyszyFokus_data() {
    QTest::addColumn<QString>("zdarzenia");
    QTest::addColumn<bool>("slyszy");
    QTest::newRow("focused state") << "Object:StateChanged:Focused" << true;
    QTest::newRow("as a client asks") << "object:state-changed:focused" << true;
    QTest::newRow("every state") << "Object:StateChanged:" << true;
    QTest::newRow("every object event") << "Object:" << true;
    QTest::newRow("everything") << "" << true;
    QTest::newRow("focus events") << "Focus:" << true;
    QTest::newRow("name changes") << "Object:PropertyChange:AccessibleName" << false;
    QTest::newRow("another state") << "Object:StateChanged:Showing" << false;
    QTest::newRow("a longer name") << "Object:StateChanged:Focusable" << false;
    QTest::newRow("windows") << "Window:Activate:" << false;
  }
  void slyszyFokus() {
    QFETCH(QString, zdarzenia);
    QFETCH(bool, slyszy);
    QCOMPARE(SlyszyFokus(zdarzenia), slyszy);
  }

  // Without a screen reader: the answers take no keys, Tab stops only on the two buttons, "Od
  // Początku" has the first focus, and the window holds nothing more than laid out.
  void bezCzytnikaJakWUkladzie() {
    CzytnikEkranu::Program().Ustaw(false);
    Ttest okno(Kategorie[0]);
    QVERIFY(Otworz(okno));
    QCOMPARE(NazwaFokusu(), QStringLiteral("OdPoczatku"));
    Klawisz(Qt::Key_Tab);
    QCOMPARE(NazwaFokusu(), QStringLiteral("ZakonczTest"));
    Klawisz(Qt::Key_Tab);
    QCOMPARE(NazwaFokusu(), QStringLiteral("OdPoczatku"));
    // The arrows still reach a panel, which ignores Enter and Space.
    for (int i = 0; i < 3; ++i) Klawisz(Qt::Key_Left);
    QCOMPARE(NazwaFokusu(), QStringLiteral("PanelOdpowiedz3"));
    Klawisz(Qt::Key_Space);
    Klawisz(Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(Zobacz(okno), EkranStartowy(boks));
    QVERIFY(!Ogloszenie(&okno));
    QVERIFY(Powiedziane(&okno).isEmpty());
  }

  void odpowiedzKlawiszem_data() {
    QTest::addColumn<int>("klawisz");
    QTest::addColumn<int>("modyfikatory");
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("the keypad's Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
  }
  // With a screen reader the focus starts on answer 1, Tab goes round the answers and the two
  // buttons, and the key chooses the answer that has the focus.
  void odpowiedzKlawiszem() {
    QFETCH(int, klawisz);
    QFETCH(int, modyfikatory);
    Ttest okno(Kategorie[0]);
    QVERIFY(Otworz(okno));
    QCOMPARE(NazwaFokusu(), QStringLiteral("PanelOdpowiedz1"));
    QStringList kolejnosc;
    for (int i = 0; i < 5; ++i) {
      Klawisz(Qt::Key_Tab);
      kolejnosc << NazwaFokusu();
    }
    QCOMPARE(kolejnosc, (QStringList{"PanelOdpowiedz2", "PanelOdpowiedz3", "OdPoczatku",
                                     "ZakonczTest", "PanelOdpowiedz1"}));
    // Answer 1 is right to question 1 of boxing, answer 3 wrong to question 2.
    Klawisz(Qt::Key(klawisz), Qt::KeyboardModifiers(modyfikatory));
    QCOMPARE(Zobacz(okno), EkranPytania(boks, 2, "LWWWWWWWWW", "1", "0", "0", true));
    Klawisz(Qt::Key_Tab);
    Klawisz(Qt::Key_Tab);
    Klawisz(Qt::Key(klawisz), Qt::KeyboardModifiers(modyfikatory));
    QCOMPARE(Zobacz(okno), EkranPytania(boks, 3, "LRWWWWWWWW", "1", "1", "0", true));
  }

  // A held key repeats; it chooses once.
  void trzymanyKlawiszRazJedenWybor() {
    Ttest okno(Kategorie[0]);
    QVERIFY(Otworz(okno));
    QKeyEvent wcisniety(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QKeyEvent powtorzony(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
                         true);
    QApplication::sendEvent(Fokus(), &wcisniety);
    QApplication::sendEvent(Fokus(), &powtorzony);
    QCOMPARE(Zobacz(okno), EkranPytania(boks, 2, "LWWWWWWWWW", "1", "0", "0", true));
  }

  // The question as the window opens; after each answer the verdict, the counters and the next
  // question; the seconds never.
  void kazdaOdpowiedzPowiedziana() {
    Ttest okno(Kategorie[0]);
    QVERIFY(Otworz(okno));
    QTRY_COMPARE(Powiedziane(&okno), QStringList{Pytanie1});
    Nasluch::Wyczysc();
    QVERIFY(Odpowiadaj(okno, 1, "+"));
    QTRY_COMPARE(Powiedziane(&okno),
                 QStringList{QStringLiteral("Dobrze. Wynik: dobrze 1, źle 0. ") + Pytanie2});
    Nasluch::Wyczysc();
    Tyknij(okno);
    Tyknij(okno);
    QCoreApplication::processEvents();
    QCOMPARE(PanelOkna(okno, "PanelSekundy")->Tekst(), QStringLiteral("2"));
    QCOMPARE(Powiedziane(&okno), QStringList{});
    QVERIFY(Odpowiadaj(okno, 1, "-"));
    QTRY_COMPARE(Powiedziane(&okno),
                 QStringList{QStringLiteral("Źle. Wynik: dobrze 1, źle 1. ") + Pytanie3});
  }

  // The last verdict is told before the box comes up; after a failed attempt question 1 is told
  // and the focus is on its first answer again; after a perfect one nothing more is told.
  void koniecProby_data() {
    QTest::addColumn<QString>("odpowiedzi");
    QTest::addColumn<QString>("werdykt");
    QTest::addColumn<QString>("komunikat");
    QTest::addColumn<bool>("otwarte");
    QTest::newRow("nine right, the tenth wrong")
        << "+++++++++-"
        << "Źle. Wynik: dobrze 9, źle 1." << Tekst(TekstKoniecPytan) << true;
    QTest::newRow("ten right") << "++++++++++"
                               << "Dobrze. Wynik: dobrze 10, źle 0." << Tekst(TekstBezbledny)
                               << false;
  }
  void koniecProby() {
    QFETCH(QString, odpowiedzi);
    QFETCH(QString, werdykt);
    QFETCH(QString, komunikat);
    QFETCH(bool, otwarte);
    Ttest okno(Kategorie[0]);
    QVERIFY(Otworz(okno));
    const std::string wzor = odpowiedzi.toStdString();
    // One by one, as a user answers: each told before the next.
    for (std::size_t i = 0; i < 9; ++i) {
      QVERIFY(Odpowiadaj(okno, 1, std::string_view(wzor).substr(i, 1)));
      QCoreApplication::processEvents();
    }
    Nasluch::Wyczysc();
    Komunikat pudlo;
    QStringList przedPudlem;
    PrzyKomunikacie(pudlo, [&] { przedPudlem = Powiedziane(&okno); });
    QVERIFY(Odpowiadaj(okno, 1, std::string_view(wzor).substr(9)));
    QVERIFY(pudlo.byl);
    QCOMPARE(pudlo.tekst, komunikat);
    QCOMPARE(przedPudlem, QStringList{werdykt});
    if (otwarte) {
      // The tenth answer was clicked on answer 2, which took the focus. The offscreen platform
      // gives the window no activation back from the box, as a window manager does.
      okno.activateWindow();
      QTRY_VERIFY(okno.isActiveWindow());
      QTRY_COMPARE(Powiedziane(&okno),
                   (QStringList{werdykt, QStringLiteral("Wynik: dobrze 0, źle 0. ") + Pytanie1}));
      QCOMPARE(NazwaFokusu(), QStringLiteral("PanelOdpowiedz1"));
    } else {
      QTRY_VERIFY(!okno.isVisible());
      QTest::qWait(20);
      QCOMPARE(Powiedziane(&okno), QStringList{werdykt});
    }
  }

  // A screen reader that leaves takes the keyboard answers and the telling with it, and one that
  // comes brings them back, the window open meanwhile.
  void czytnikPrzychodziIOdchodzi() {
    Ttest okno(Kategorie[0]);
    QVERIFY(Otworz(okno));
    CzytnikEkranu::Program().Ustaw(false);
    QCOMPARE(PanelOdpowiedzi(okno, 1)->focusPolicy(), Qt::NoFocus);
    QCoreApplication::processEvents();
    Nasluch::Wyczysc();
    Klawisz(Qt::Key_Space);
    QCoreApplication::processEvents();
    QCOMPARE(Zobacz(okno), EkranStartowy(boks));
    QVERIFY(Odpowiadaj(okno, 1, "+"));
    QTest::qWait(20);
    QCOMPARE(Powiedziane(&okno), QStringList{});

    CzytnikEkranu::Program().Ustaw(true);
    QCOMPARE(NazwaFokusu(), QStringLiteral("PanelOdpowiedz1"));
    Klawisz(Qt::Key_Space);  // answer 1 is wrong to question 2
    QCOMPARE(Zobacz(okno), EkranPytania(boks, 3, "LRWWWWWWWW", "1", "1", "0", true));
    QTRY_COMPARE(Powiedziane(&okno),
                 QStringList{QStringLiteral("Źle. Wynik: dobrze 1, źle 1. ") + Pytanie3});
  }

  // A counter reads "czas 0" once: its label is in its name, and not given again as a relation.
  void licznikNazwanyRaz() {
    Ttest okno(Kategorie[0]);
    QAccessibleInterface* sekundy =
        QAccessible::queryAccessibleInterface(PanelOkna(okno, "PanelSekundy"));
    QCOMPARE(sekundy->text(QAccessible::Name), QStringLiteral("czas 0"));
    QCOMPARE(sekundy->relations(QAccessible::Label).size(), 0);
  }

  // The card has nothing that takes the focus: it is read out as the window becomes active.
  void oknoAutoraPrzeczytane() {
    Tmorvi okno;
    okno.show();
    okno.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    const QString tekst = QStringLiteral("Autorem programu jest ") +
                          QString::fromUtf8(DaneAutora::ImieNazwisko) +
                          QStringLiteral(". adres: ") + QString::fromUtf8(DaneAutora::Adres) +
                          QStringLiteral(". e-mail: ") + QString::fromUtf8(DaneAutora::Email) +
                          QStringLiteral(". ") + QString::fromUtf8(DaneAutora::Strona1) +
                          QStringLiteral(". ") + QString::fromUtf8(DaneAutora::Strona2) +
                          QStringLiteral(". ") + QString::fromUtf8(DaneAutora::Strona3) + u'.';
    QTRY_COMPARE(Powiedziane(&okno), QStringList{tekst});
  }
};

QTEST_MAIN(TestCzytnikaEkranu)
#include "TestCzytnikaEkranu.moc"
