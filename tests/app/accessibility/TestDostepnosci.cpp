#include <QAccessible>
#include <QLabel>
#include <QSignalSpy>
#include <QTextDocument>
#include <QtTest>

#include "DaneAutora.h"
#include "Nasluch.h"
#include "app/accessibility/Dostepnosc.h"
#include "app/authorwindow/Tmorvi.h"
#include "app/forms/Przycisk.h"
#include "app/mainwindow/Ttesty.h"
#include "app/pictures/Obrazek.h"
#include "tests/app/quizwindow/Obserwator.h"
#include "tests/fakty/Komunikaty.h"

namespace {

QAccessibleInterface* Dostep(QObject* obiekt) {
  return QAccessible::queryAccessibleInterface(obiekt);
}

QString Nazwa(QObject* obiekt) { return Dostep(obiekt)->text(QAccessible::Name); }

// Everything a screen reader reaches from iface by walking down the tree, depth first.
QList<QAccessibleInterface*> Potomkowie(QAccessibleInterface* iface) {
  QList<QAccessibleInterface*> wszystkie;
  for (int i = 0; i < iface->childCount(); ++i) {
    QAccessibleInterface* dziecko = iface->child(i);
    if (!dziecko) continue;
    wszystkie << dziecko << Potomkowie(dziecko);
  }
  return wszystkie;
}

// The names of the objects of one role in the window's tree, in tree order.
QStringList NazwyORoli(QWidget* okno, QAccessible::Role rola) {
  QStringList nazwy;
  for (QAccessibleInterface* iface : Potomkowie(Dostep(okno))) {
    if (iface->role() == rola) nazwy << iface->text(QAccessible::Name);
  }
  return nazwy;
}

// A screen reader's press on a control.
void Nacisnij(QObject* kontrolka) {
  Dostep(kontrolka)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

QString Tekst(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// What changes with every answer, whatever the clock does meanwhile.
QString Postep(const Ttest& okno) {
  const Ekran e = Zobacz(okno);
  return e.tytul + e.pasek + e.dobrze + u':' + e.zle;
}

Ekran BezSekund(Ekran e) {
  e.sekundy.clear();
  return e;
}

// What a screen reader reads of the counters and the strip.
QStringList Liczniki(const Ttest& okno) {
  QStringList nazwy{Nazwa(PanelOkna(okno, "PanelDobrze")), Nazwa(PanelOkna(okno, "PanelZle"))};
  for (int n = 1; n <= LiczbaPytan; ++n)
    nazwy << Nazwa(PanelOkna(okno, QStringLiteral("PanelPyt%1").arg(n)));
  return nazwy;
}

// The panel that gives the answer '+' (right) or '-' (wrong) to the question the window shows.
Panel* PanelDlaOdpowiedzi(const Ttest& okno, const ZestawPytan& zestaw, char znak) {
  for (int n = 1; n <= LiczbaPytan; ++n) {
    const Pytanie& p = zestaw.PytanieNr(n);
    if (QString::fromStdString(p.Tresc) == PanelOkna(okno, "PanelPytanie")->Tekst()) {
      return PanelOdpowiedzi(okno, znak == '+' ? p.Dobra : p.Dobra % 3 + 1);
    }
  }
  return nullptr;
}

enum class Przeszkoda {
  UkryteOkno,
  ZminimalizowaneOkno,
  InneOknoModalne,
  ZablokowanePoNacisnieciu
};

}  // namespace

Q_DECLARE_METATYPE(Przeszkoda)

// The windows as a screen reader sees them through Qt's accessibility: the tree, the names, the
// press action of the answer panels, and the events that keep a reader up to date.
class TestDostepnosci : public QObject {
  Q_OBJECT

  const ZestawPytan boks = ZaladujZestaw1();

  // Presses the answer panel for znak and waits until the answer has landed.
  void NacisnijOdpowiedz(Ttest& okno, char znak) {
    Panel* panel = PanelDlaOdpowiedzi(okno, boks, znak);
    QVERIFY(panel);
    const QString przed = Postep(okno);
    Nacisnij(panel);
    QTRY_VERIFY(Postep(okno) != przed);
  }

 private slots:
  void initTestCase() {
    QCoreApplication::setApplicationName(QStringLiteral("Trofeusz"));
    WlaczDostepnosc();
  }
  void init() { Nasluch::Wyczysc(); }

  void panelWOczachCzytnika_data() {
    QTest::addColumn<QString>("etykieta");
    QTest::addColumn<QString>("wlasnaNazwa");
    QTest::addColumn<bool>("klikalny");
    QTest::addColumn<int>("rola");
    QTest::addColumn<QString>("nazwa");
    QTest::newRow("text") << ""
                          << "" << false << int(QAccessible::StaticText) << "Kto?";
    QTest::newRow("named by its label")
        << "źle"
        << "" << false << int(QAccessible::StaticText) << "źle Kto?";
    QTest::newRow("a name of its own")
        << "źle"
        << "Pytanie 3: źle" << false << int(QAccessible::StaticText) << "Pytanie 3: źle";
    QTest::newRow("clickable") << ""
                               << "" << true << int(QAccessible::Button) << "Kto?";
  }
  void panelWOczachCzytnika() {
    QFETCH(QString, etykieta);
    QFETCH(QString, wlasnaNazwa);
    QFETCH(bool, klikalny);
    QFETCH(int, rola);
    QFETCH(QString, nazwa);
    QWidget okno;
    auto* panel = new Panel(&okno);
    panel->UstawTekst(QStringLiteral("Kto?"));
    panel->UstawKlikalny(klikalny);
    if (!etykieta.isEmpty()) (new QLabel(etykieta, &okno))->setBuddy(panel);
    if (!wlasnaNazwa.isEmpty()) panel->setAccessibleName(wlasnaNazwa);
    okno.show();

    QCOMPARE(int(Dostep(panel)->role()), rola);
    QCOMPARE(Nazwa(panel), nazwa);
    const QStringList akcje = Dostep(panel)->actionInterface()->actionNames();
    QCOMPARE(akcje.contains(QAccessibleActionInterface::pressAction()), klikalny);

    QSignalSpy kliki(panel, &Panel::Klik);
    Nacisnij(panel);
    if (klikalny) {
      QTRY_COMPARE(kliki.size(), 1);
    } else {
      QCoreApplication::processEvents();
      QCOMPARE(kliki.size(), 0);
    }
  }

  void oknoTestuWOczachCzytnika() {
    Ttest okno(Kategorie[0]);
    const Pytanie& p = boks.PytanieNr(1);
    QCOMPARE(Dostep(&okno)->role(), QAccessible::Window);
    QCOMPARE(Nazwa(&okno), QStringLiteral("Boks . Pytanie1/10"));
    QCOMPARE(NazwyORoli(&okno, QAccessible::Button),
             (QStringList{Tekst(p.Odpowiedz1), Tekst(p.Odpowiedz2), Tekst(p.Odpowiedz3),
                          QStringLiteral("Od Początku"), QStringLiteral("Zakończ Test")}));

    QStringList tekst{QStringLiteral("dobrze"), QStringLiteral("źle"), QStringLiteral("czas"),
                      QStringLiteral("dobrze 0"), QStringLiteral("źle 0")};
    for (int n = 1; n <= LiczbaPytan; ++n) {
      tekst << QStringLiteral("Pytanie %1: bez odpowiedzi").arg(n);
    }
    tekst << Tekst(p.Tresc) << QStringLiteral("czas 0");
    QCOMPARE(NazwyORoli(&okno, QAccessible::StaticText), tekst);
  }

  // The same answers, one window clicked with the mouse and the other pressed by a screen reader:
  // after each answer both show and read the same, and the end box says the same.
  void nacisniecieOdpowiadaJakKlikniecie_data() {
    QTest::addColumn<QString>("odpowiedzi");
    QTest::newRow("one right") << "+";
    QTest::newRow("one wrong") << "-";
    QTest::newRow("nine mixed") << "+-+--++-+";
    QTest::newRow("ten right, the window closes") << "++++++++++";
    QTest::newRow("sixth wrong, the attempt starts again") << "+++++-++++";
  }
  void nacisniecieOdpowiadaJakKlikniecie() {
    QFETCH(QString, odpowiedzi);
    Ttest mysz(Kategorie[0]);
    Ttest czytnik(Kategorie[0]);
    mysz.show();
    czytnik.show();
    QVERIFY(QTest::qWaitForWindowExposed(&czytnik));

    Komunikat poKlikach, poNacisnieciach;
    for (int i = 0; i < odpowiedzi.size(); ++i) {
      const char znak = odpowiedzi.at(i).toLatin1();
      if (i == LiczbaPytan - 1) PrzyKomunikacie(poKlikach);
      QVERIFY(Odpowiadaj(mysz, 1, std::string(1, znak)));
      if (i == LiczbaPytan - 1) PrzyKomunikacie(poNacisnieciach);
      NacisnijOdpowiedz(czytnik, znak);
      if (QTest::currentTestFailed()) return;
      QCOMPARE(BezSekund(Zobacz(czytnik)), BezSekund(Zobacz(mysz)));
      QCOMPARE(Liczniki(czytnik), Liczniki(mysz));
    }
    QCOMPARE(poNacisnieciach.byl, poKlikach.byl);
    QCOMPARE(poNacisnieciach.tekst, poKlikach.tekst);
    QTRY_COMPARE(czytnik.isVisible(), mysz.isVisible());
  }

  // A press gives no answer where a click could not reach the panel, and answers again as soon as
  // one could.
  void nacisniecieTamGdzieKlikNieDotrze_data() {
    QTest::addColumn<Przeszkoda>("przeszkoda");
    QTest::newRow("hidden window") << Przeszkoda::UkryteOkno;
    QTest::newRow("minimised window") << Przeszkoda::ZminimalizowaneOkno;
    QTest::newRow("under another modal window") << Przeszkoda::InneOknoModalne;
    QTest::newRow("blocked between the press and the click")
        << Przeszkoda::ZablokowanePoNacisnieciu;
  }
  void nacisniecieTamGdzieKlikNieDotrze() {
    QFETCH(Przeszkoda, przeszkoda);
    Ttest okno(Kategorie[0]);
    QWidget modalne;
    modalne.setWindowModality(Qt::ApplicationModal);
    Panel* dobra = PanelDlaOdpowiedzi(okno, boks, '+');
    switch (przeszkoda) {
      case Przeszkoda::UkryteOkno:
        Nacisnij(dobra);
        break;
      case Przeszkoda::ZminimalizowaneOkno:
        okno.showMinimized();
        QTRY_VERIFY(okno.isMinimized());
        Nacisnij(dobra);
        break;
      case Przeszkoda::InneOknoModalne:
        okno.show();
        modalne.show();
        Nacisnij(dobra);
        break;
      case Przeszkoda::ZablokowanePoNacisnieciu:
        okno.show();
        Nacisnij(dobra);
        modalne.show();
        break;
    }
    QCoreApplication::processEvents();
    QCOMPARE(Zobacz(okno), EkranStartowy(boks));

    modalne.hide();
    okno.showNormal();
    NacisnijOdpowiedz(okno, '+');
    if (QTest::currentTestFailed()) return;
    QCOMPARE(Zobacz(okno), EkranPytania(boks, 2, "LWWWWWWWWW", "1", "0", "0", true));
  }

  // While the end box is up the window under it takes no press; once it is gone, the attempt
  // starts again and a press answers question 1.
  void nacisniecieGdyStoiPudlo() {
    Ttest okno(Kategorie[0]);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    QVERIFY(Odpowiadaj(okno, 1, "+-+-+-+-+"));
    Komunikat komunikat;
    Ekran przed, po;
    PrzyKomunikacie(komunikat, [&] {
      przed = Zobacz(okno);
      for (Panel* p :
           {PanelOdpowiedzi(okno, 1), PanelOdpowiedzi(okno, 2), PanelOdpowiedzi(okno, 3)}) {
        Nacisnij(p);
      }
      QCoreApplication::processEvents();
      po = Zobacz(okno);
    });
    QVERIFY(Odpowiadaj(okno, 1, "-"));
    QVERIFY(komunikat.byl);
    QCOMPARE(po, przed);
    QCoreApplication::processEvents();
    QCOMPARE(Zobacz(okno), EkranStartowy(boks));

    NacisnijOdpowiedz(okno, '-');
    if (QTest::currentTestFailed()) return;
    QCOMPARE(Zobacz(okno), EkranPytania(boks, 2, "RWWWWWWWWW", "0", "1", "0", true));
  }

  // A screen reader's press on a push button does what a click does, and nothing where a click
  // could not reach the button: "Zakończ Test" under the end box, "Koniec Programu" under a quiz
  // window.
  void przyciskTylkoTamGdzieKlik() {
    Ttest okno(Kategorie[0]);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    QCOMPARE(Nazwa(Kontrolka(okno, "ZakonczTest")), QStringLiteral("Zakończ Test"));
    QVERIFY(Odpowiadaj(okno, 1, "+-+-+-+-+"));
    Komunikat komunikat;
    bool widocznePodPudlem = false;
    PrzyKomunikacie(komunikat, [&] {
      Nacisnij(Kontrolka(okno, "ZakonczTest"));
      QCoreApplication::processEvents();
      widocznePodPudlem = okno.isVisible();
    });
    QVERIFY(Odpowiadaj(okno, 1, "-"));
    QVERIFY(komunikat.byl);
    QVERIFY(widocznePodPudlem);
    QCoreApplication::processEvents();
    QVERIFY(okno.isVisible());
    Nacisnij(Kontrolka(okno, "ZakonczTest"));
    QTRY_VERIFY(!okno.isVisible());

    Ttesty glowne;
    glowne.show();
    QWidget quiz;
    quiz.setWindowModality(Qt::ApplicationModal);
    quiz.show();
    QSignalSpy zamkniecia(&glowne, &Formularz::Zamykany);
    Nacisnij(Kontrolka(glowne, "koniec"));
    QCoreApplication::processEvents();
    QCOMPARE(zamkniecia.size(), 0);
    quiz.hide();
    Nacisnij(Kontrolka(glowne, "koniec"));
    QTRY_COMPARE(zamkniecia.size(), 1);
  }

  // Each change of the question, a counter or the strip reaches a screen reader as a change of
  // the name it reads; what does not change is not announced.
  void zmianyDochodzaDoCzytnika() {
    Ttest okno(Kategorie[0]);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    const QStringList odpowiedziPrzed{PanelOdpowiedzi(okno, 1)->Tekst(),
                                      PanelOdpowiedzi(okno, 2)->Tekst(),
                                      PanelOdpowiedzi(okno, 3)->Tekst()};
    Nasluch::Wyczysc();
    NacisnijOdpowiedz(okno, '+');
    if (QTest::currentTestFailed()) return;
    QCOMPARE(Nasluch::Nazwy(PanelOkna(okno, "PanelPyt1")), QStringList{"Pytanie 1: dobrze"});
    QCOMPARE(Nasluch::Nazwy(&okno), QStringList{"Boks . Pytanie2/10"});
    QCOMPARE(Nasluch::Nazwy(PanelOkna(okno, "PanelPytanie")),
             QStringList{Tekst(boks.PytanieNr(2).Tresc)});
    for (int k = 1; k <= 3; ++k) {
      Panel* p = PanelOdpowiedzi(okno, k);
      const QStringList spodziewane =
          p->Tekst() == odpowiedziPrzed.at(k - 1) ? QStringList{} : QStringList{p->Tekst()};
      QCOMPARE(Nasluch::Nazwy(p), spodziewane);
    }
    QCOMPARE(Nasluch::Nazwy(PanelOkna(okno, "PanelDobrze")), QStringList{"dobrze 1"});
    QCOMPARE(Nasluch::Nazwy(PanelOkna(okno, "PanelZle")), QStringList{});
    QCOMPARE(Nasluch::Nazwy(PanelOkna(okno, "PanelPyt2")), QStringList{});

    Tyknij(okno);
    QCOMPARE(Nasluch::Nazwy(PanelOkna(okno, "PanelSekundy")), QStringList{"czas 1"});
    NacisnijOdpowiedz(okno, '-');
    if (QTest::currentTestFailed()) return;
    QCOMPARE(Nasluch::Nazwy(PanelOkna(okno, "PanelZle")), QStringList{"źle 1"});
    QCOMPARE(Nasluch::Nazwy(PanelOkna(okno, "PanelPyt2")), QStringList{"Pytanie 2: źle"});

    Nasluch::Wyczysc();
    QTest::mouseClick(Kontrolka(okno, "OdPoczatku"), Qt::LeftButton);
    QCOMPARE(Nasluch::Nazwy(PanelOkna(okno, "PanelPyt1")),
             QStringList{"Pytanie 1: bez odpowiedzi"});
    QCOMPARE(Nasluch::Nazwy(PanelOkna(okno, "PanelPyt2")),
             QStringList{"Pytanie 2: bez odpowiedzi"});
    QCOMPARE(Nasluch::Nazwy(PanelOkna(okno, "PanelPyt3")), QStringList{});
    QCOMPARE(Nasluch::Nazwy(PanelOkna(okno, "PanelDobrze")), QStringList{"dobrze 0"});
    QCOMPARE(Nasluch::Nazwy(PanelOkna(okno, "PanelZle")), QStringList{"źle 0"});
    QCOMPARE(Nasluch::Nazwy(PanelOkna(okno, "PanelSekundy")), QStringList{"czas 0"});
    QCOMPARE(Nasluch::Nazwy(&okno), QStringList{"Boks . Pytanie1/10"});
  }

  // The box at the end of an attempt is a standard alert: a screen reader reads its caption and
  // text as soon as it comes up.
  void koniecProbyToAlert() {
    Ttest okno(Kategorie[0]);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    QVERIFY(Odpowiadaj(okno, 1, "---------"));
    Komunikat komunikat;
    QAccessible::Role rola{};
    QString nazwa;
    QStringList teksty, przyciski;
    bool alert = false;
    PrzyKomunikacie(komunikat, [&] {
      QWidget* pudlo = QApplication::activeModalWidget();
      rola = Dostep(pudlo)->role();
      nazwa = Nazwa(pudlo);
      teksty = NazwyORoli(pudlo, QAccessible::StaticText);
      przyciski = NazwyORoli(pudlo, QAccessible::Button);
      alert = Nasluch::Bylo(QAccessible::Alert, pudlo);
    });
    QVERIFY(Odpowiadaj(okno, 1, "-"));
    QVERIFY(komunikat.byl);
    QCOMPARE(rola, QAccessible::AlertMessage);
    QCOMPARE(nazwa, QStringLiteral("Trofeusz"));
    QVERIFY2(teksty.contains(Tekst(TekstKoniecPytan)), qPrintable(teksty.join(u'|')));
    QCOMPARE(przyciski, QStringList{"OK"});
    QVERIFY(alert);
  }

  // The category buttons and "Koniec Programu"; the background picture is not there at all.
  void oknoGlowneBezTla() {
    Ttesty okno;
    QCOMPARE(Dostep(&okno)->role(), QAccessible::Window);
    QCOMPARE(Nazwa(&okno), QStringLiteral("Trofeusz"));
    QStringList przyciski{QStringLiteral("Koniec Programu")};
    for (int zestaw : {1, 4, 3, 5, 2, 6}) {
      przyciski << Tekst(Kategorie.at(static_cast<std::size_t>(zestaw - 1)).NapisPrzycisku);
    }
    QCOMPARE(NazwyORoli(&okno, QAccessible::Button), przyciski);
    QCOMPARE(NazwyORoli(&okno, QAccessible::Graphic), QStringList{});
    QCOMPARE(Dostep(Kontrolka(okno, "Image1")->parentWidget())
                 ->indexOfChild(Dostep(Kontrolka(okno, "Image1"))),
             -1);
  }

  // The labels read as the text they show, markup and access-key marks aside; the photograph is
  // a named picture.
  void oknoAutoraCzytaneJakoTekst() {
    Tmorvi okno;
    QCOMPARE(Dostep(&okno)->role(), QAccessible::Window);
    QCOMPARE(Nazwa(&okno), QStringLiteral("Autor programu"));
    QStringList widoczne;
    for (QLabel* l : {Kontrolka<QLabel>(okno, "Label1"), Kontrolka<QLabel>(okno, "Label2"),
                      Kontrolka<QLabel>(okno, "Label3"), Kontrolka<QLabel>(okno, "Label4"),
                      Kontrolka<QLabel>(okno, "Label5"), Kontrolka<QLabel>(okno, "Label6")}) {
      QTextDocument dokument;
      if (l->textFormat() == Qt::RichText) {
        dokument.setHtml(l->text());
      } else {
        dokument.setPlainText(l->text());
      }
      widoczne << dokument.toPlainText();
    }
    QCOMPARE(widoczne.first(), QStringLiteral("Autorem programu jest ") +
                                   QString::fromUtf8(DaneAutora::ImieNazwisko));
    QCOMPARE(NazwyORoli(&okno, QAccessible::StaticText), widoczne);
    QCOMPARE(NazwyORoli(&okno, QAccessible::Graphic), QStringList{"Zdjęcie autora"});
  }
};

QTEST_MAIN(TestDostepnosci)
#include "TestDostepnosci.moc"
