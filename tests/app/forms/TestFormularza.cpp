/*
 * Drives a Formularz holding two buttons, two panels and a label through scrolling, mouse moves,
 * modal opening and closing, and keyboard focus. MalyFormularz fixes the layout and the tab order,
 * and the sizes and focus lists in the tables follow from them. Each test builds its own form, so
 * no state passes between tests. The modal tests queue their actions with Potem before calling
 * ShowModal, which blocks until the form is closed or hidden. The keyboard tests wait for the
 * window to become active first, since keys go to the focused widget.
 */
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include "app/forms/Formularz.h"
#include "app/forms/Panel.h"
#include "app/forms/Przycisk.h"
#include "tests/app/Pomocnicze.h"

namespace {

// A form laid out like a small window: two push buttons, a panel, a label, bare surface around.
struct MalyFormularz : Formularz {
  // The second size is the extent of the controls: drugi ends at 180 + 80 = 260 across and 125 +
  // 25 = 150 down. Moving drugi means changing this size and the scroll bar rows too.
  MalyFormularz() : Formularz(QSize(300, 200), QSize(260, 150)) {
    panelA = NowyPanel("panelA", {10, 10, 60, 20});
    pierwszy = NowyPrzycisk("pierwszy", {10, 40, 80, 25});
    panelB = NowyPanel("panelB", {100, 10, 60, 20});
    drugi = NowyPrzycisk("drugi", {180, 125, 80, 25});
    etykieta = new QLabel(QStringLiteral("etykieta"), Klient());
    etykieta->setGeometry(100, 80, 60, 13);
    // The focus tests walk this order, so their expected lists change with it. The label is no
    // stop in it.
    UstawKolejnoscTabulacji({panelA, pierwszy, panelB, drugi});
  }

  Panel* NowyPanel(const char* nazwa, QRect miejsce) {
    auto* panel = new Panel(Klient());
    // Object names are how the focus tests find their controls with findChild and how they report
    // which one has the focus.
    panel->setObjectName(QLatin1String(nazwa));
    panel->setGeometry(miejsce);
    return panel;
  }
  Przycisk* NowyPrzycisk(const char* nazwa, QRect miejsce) {
    auto* przycisk = new Przycisk(QLatin1String(nazwa), Klient());
    przycisk->setObjectName(QLatin1String(nazwa));
    przycisk->setGeometry(miejsce);
    return przycisk;
  }

  Panel* panelA;
  Przycisk* pierwszy;
  Panel* panelB;
  Przycisk* drugi;
  QLabel* etykieta;
};

}  // namespace

class TestFormularza : public QObject {
  Q_OBJECT

 private slots:
  void paskiPrzewijania_data() {
    QTest::addColumn<QSize>("klient");
    QTest::addColumn<bool>("poziomy");
    QTest::addColumn<bool>("pionowy");
    QTest::newRow("as laid out") << QSize(300, 200) << false << false;
    QTest::newRow("exactly the controls' extent") << QSize(260, 150) << false << false;
    // 259 is one less than the 260 needed, so the horizontal bar appears. The height of 200 has
    // room for that bar above the 150 needed, so it does not bring up the vertical one as well.
    QTest::newRow("one pixel too narrow") << QSize(259, 200) << true << false;
    QTest::newRow("one pixel too low") << QSize(300, 149) << false << true;
    QTest::newRow("too narrow and too low") << QSize(200, 100) << true << true;
  }
  void paskiPrzewijania() {
    QFETCH(QSize, klient);
    QFETCH(bool, poziomy);
    QFETCH(bool, pionowy);
    MalyFormularz f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.UstawRozmiarKlienta(klient);
    // The new size and the bars may settle only after further events, hence the retrying
    // comparisons before the geometry is checked.
    QTRY_COMPARE(f.RozmiarKlienta(), klient);
    QTRY_COMPARE(f.Przewijanie()->horizontalScrollBar()->isVisible(), poziomy);
    QTRY_COMPARE(f.Przewijanie()->verticalScrollBar()->isVisible(), pionowy);
    QCOMPARE(f.drugi->geometry(), QRect(180, 125, 80, 25));
  }

  void kontrolkiStojaPrzyZmianieRozmiaru() {
    MalyFormularz f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.UstawRozmiarKlienta(QSize(640, 480));
    QTRY_COMPARE(f.RozmiarKlienta(), QSize(640, 480));
    QCOMPARE(f.drugi->geometry(), QRect(180, 125, 80, 25));
    // The surface still starts at the form's top left corner, so the added room lies to the right
    // and below and the controls are not shifted.
    QCOMPARE(f.Klient()->mapTo(&f, QPoint(0, 0)), QPoint(0, 0));
  }

  // Only moves over the bare surface reach it: not those over a label, a panel or a button.
  void ruchMyszyNadGolaPowierzchnia() {
    MalyFormularz f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QSignalSpy powierzchnia(f.Klient(), &Powierzchnia::RuchMyszy);
    QTest::mouseMove(f.Klient(), QPoint(200, 60));
    QTRY_VERIFY(powierzchnia.count() >= 1);

    for (QWidget* kontrolka : {static_cast<QWidget*>(f.etykieta), static_cast<QWidget*>(f.panelB),
                               static_cast<QWidget*>(f.pierwszy)}) {
      // Clearing per control keeps a signal from an earlier move from being blamed on this one.
      powierzchnia.clear();
      QTest::mouseMove(kontrolka, QPoint(5, 5));
      // A second point inside the same control checks a move within it, not just the entry from
      // outside.
      QTest::mouseMove(kontrolka, QPoint(8, 6));
      QVERIFY2(powierzchnia.isEmpty(), qPrintable(kontrolka->objectName() + " passed it on"));
    }
    // Coming back to the bare surface shows that the spy still hears moves, so the silence over
    // the controls was real.
    QTest::mouseMove(f.Klient(), QPoint(200, 70));
    QTRY_VERIFY(!powierzchnia.isEmpty());
  }

  void showModalWracaPoZamknieciu_data() {
    QTest::addColumn<bool>("zamkniecie");
    QTest::newRow("closed by the close box") << true;
    QTest::newRow("hidden") << false;
  }
  void showModalWracaPoZamknieciu() {
    QFETCH(bool, zamkniecie);
    // The QPointer turns null if closing deletes the form, which is what the check after ShowModal
    // looks for. The form is therefore on the heap and deleted by hand at the end.
    QPointer<MalyFormularz> f = new MalyFormularz;
    QSignalSpy zamykany(f.data(), &Formularz::Zamykany);
    QWidget* modalne = nullptr;
    bool widoczny = false;
    // Queued before ShowModal, because nothing after that call runs while the form is open. The
    // captured locals stay valid, as the lambda runs before ShowModal returns.
    Potem([&] {
      modalne = QApplication::activeModalWidget();
      widoczny = f->isVisible();
      if (zamkniecie) {
        // Closing the QWindow takes the road of the close box and brings a close event. The hide()
        // in the other branch brings none, so Zamykany is expected once here and not at all there.
        f->windowHandle()->close();
      } else {
        f->hide();
      }
    });
    f->ShowModal();
    QCOMPARE(modalne, f.data());
    QVERIFY(widoczny);
    QVERIFY2(f, "closing destroyed the window");
    QVERIFY(!f->isVisible());
    QCOMPARE(zamykany.count(), zamkniecie ? 1 : 0);
    delete f.data();
  }

  void kazdeZamkniecieOglaszaZamykany() {
    MalyFormularz f;
    QSignalSpy zamykany(&f, &Formularz::Zamykany);
    bool widocznyPrzyZamykaniu = false;
    // The visibility is sampled inside the signal, so it shows whether listeners are told while
    // the form is still on the screen; after ShowModal it would be too late to ask.
    connect(&f, &Formularz::Zamykany, this, [&] { widocznyPrzyZamykaniu = f.isVisible(); });
    for (int raz = 1; raz <= 2; ++raz) {
      Potem([&] { f.close(); });
      f.ShowModal();
      // The spy is not cleared between rounds, so the count equals the round: 1 after the first
      // closing, 2 after the second.
      QCOMPARE(zamykany.count(), raz);
      QVERIFY(widocznyPrzyZamykaniu);
    }
  }

  void ponowneOtwarcieZachowujeMiejsceIRozmiar() {
    MalyFormularz f;
    f.move(40, 30);
    QPoint miejscePierwsze;
    Potem([&] {
      miejscePierwsze = f.pos();
      // Moved and resized while open, as a user might do it. The second ShowModal has to show the
      // form with these values and not with the 40, 30 it began with.
      f.move(200, 150);
      f.resize(420, 260);
      f.close();
    });
    f.ShowModal();
    QCOMPARE(miejscePierwsze, QPoint(40, 30));
    QPoint miejsce;
    QSize rozmiar;
    Potem([&] {
      miejsce = f.pos();
      rozmiar = f.size();
      f.close();
    });
    f.ShowModal();
    QCOMPARE(miejsce, QPoint(200, 150));
    QCOMPARE(rozmiar, QSize(420, 260));
  }

  // Outside a dialog a focused push button still takes Enter; nothing else does, since the form
  // has no default button, and Esc presses nothing.
  void klawiszNaciskaPrzyciskZFokusem_data() {
    QTest::addColumn<QString>("fokus");
    QTest::addColumn<int>("klawisz");
    QTest::addColumn<int>("nacisniecia");
    QTest::newRow("Enter on the focused button") << "drugi" << int(Qt::Key_Return) << 1;
    QTest::newRow("keypad Enter on the focused button") << "drugi" << int(Qt::Key_Enter) << 1;
    QTest::newRow("Space on the focused button") << "drugi" << int(Qt::Key_Space) << 1;
    QTest::newRow("Esc on the focused button") << "drugi" << int(Qt::Key_Escape) << 0;
    QTest::newRow("Enter on a focused panel") << "panelB" << int(Qt::Key_Return) << 0;
    QTest::newRow("Space on a focused panel") << "panelB" << int(Qt::Key_Space) << 0;
  }
  void klawiszNaciskaPrzyciskZFokusem() {
    QFETCH(QString, fokus);
    QFETCH(int, klawisz);
    QFETCH(int, nacisniecia);
    MalyFormularz f;
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    // The focus passes through drugi even in the panel rows, which makes it the button focused
    // last. A count of 0 then shows that Enter and Space on a panel do not fall back to it.
    f.drugi->setFocus();
    f.findChild<QWidget*>(fokus)->setFocus();
    QSignalSpy pierwszy(f.pierwszy, &QPushButton::clicked);
    QSignalSpy drugi(f.drugi, &QPushButton::clicked);
    // The key is sent to the window, not to a widget, so that Qt itself picks the receiver by
    // focus.
    QTest::keyClick(f.windowHandle(), Qt::Key(klawisz));
    QCOMPARE(drugi.count(), nacisniecia);
    QCOMPARE(pierwszy.count(), 0);
    QCOMPARE(QApplication::focusWidget()->objectName(), fokus);
    // Matters most for Esc, which would close a dialog but must leave this form open.
    QVERIFY(f.isVisible());
  }

  void fokusPoKolejnosciTabulacji_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QList<int>>("klawisze");
    QTest::addColumn<QStringList>("fokus");
    const QList<int> tab{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab};
    // From pierwszy, Tab steps over panelB to drugi, then wraps past panelA to pierwszy, then
    // reaches drugi again.
    QTest::newRow("Tab visits only the buttons")
        << "pierwszy" << tab << QStringList{"drugi", "pierwszy", "drugi"};
    QTest::newRow("Shift+Tab goes back over the buttons")
        << "drugi" << QList<int>{Qt::Key_Backtab, Qt::Key_Backtab}
        << QStringList{"pierwszy", "drugi"};
    // Unlike Tab, the arrows stop at panels too: from pierwszy to panelB and drugi, then round the
    // end to panelA and back to the start.
    QTest::newRow("Right walks every control and wraps")
        << "pierwszy" << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}
        << QStringList{"panelB", "drugi", "panelA", "pierwszy"};
    QTest::newRow("Down goes forward like Right")
        << "panelA" << QList<int>{Qt::Key_Down, Qt::Key_Down} << QStringList{"pierwszy", "panelB"};
    QTest::newRow("Left goes back and wraps")
        << "pierwszy" << QList<int>{Qt::Key_Left, Qt::Key_Left} << QStringList{"panelA", "drugi"};
    QTest::newRow("Up goes back like Left")
        << "drugi" << QList<int>{Qt::Key_Up, Qt::Key_Up} << QStringList{"panelB", "pierwszy"};
    QTest::newRow("Tab from a panel goes to the next button")
        << "panelB" << QList<int>{Qt::Key_Tab} << QStringList{"drugi"};
  }
  void fokusPoKolejnosciTabulacji() {
    QFETCH(QString, start);
    QFETCH(QList<int>, klawisze);
    QFETCH(QStringList, fokus);
    MalyFormularz f;
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.findChild<QWidget*>(start)->setFocus();
    QStringList odwiedzone;
    for (int klawisz : klawisze) {
      QTest::keyClick(f.windowHandle(), Qt::Key(klawisz));
      // A lost focus is recorded as "(none)", so it shows up as a mismatch in the list instead of
      // a null pointer being followed.
      odwiedzone << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                 : QStringLiteral("(none)"));
    }
    QCOMPARE(odwiedzone, fokus);
    QCOMPARE(f.Przewijanie()->verticalScrollBar()->value(), 0);
  }

  void pierwszyPrzystanekDostajeFokusPoOtwarciu() {
    MalyFormularz f;
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    // panelA comes first in the tab order, yet the first button gets the focus, as panels are no
    // stop for it on opening.
    QCOMPARE(QApplication::focusWidget(), f.pierwszy);
  }

  // A control that the focus moves to is scrolled into view, by the arrows as by Tab.
  void fokusPrzewijaDoKontrolki_data() {
    QTest::addColumn<QList<int>>("klawisze");
    // All three rows lead from pierwszy to drugi: directly, over panelB, or backwards over panelA
    // and round the end.
    QTest::newRow("Tab") << QList<int>{Qt::Key_Tab};
    QTest::newRow("Right, Right") << QList<int>{Qt::Key_Right, Qt::Key_Right};
    QTest::newRow("Left, Left, round the end") << QList<int>{Qt::Key_Left, Qt::Key_Left};
  }
  void fokusPrzewijaDoKontrolki() {
    QFETCH(QList<int>, klawisze);
    MalyFormularz f;
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    // Smaller than 260 x 150 both ways. drugi starts at y = 125, below a view at most 120 high, so
    // it cannot be seen without scrolling.
    f.UstawRozmiarKlienta(QSize(200, 120));
    QTRY_COMPARE(f.RozmiarKlienta(), QSize(200, 120));
    // Both bars must be up before the focus moves, since they take room from the viewport that
    // drugi has to fit into.
    QTRY_VERIFY(f.Przewijanie()->horizontalScrollBar()->isVisible() &&
                f.Przewijanie()->verticalScrollBar()->isVisible());
    f.pierwszy->setFocus();
    for (int klawisz : klawisze) QTest::keyClick(f.windowHandle(), Qt::Key(klawisz));
    QCOMPARE(QApplication::focusWidget(), f.drugi);
    QWidget* widok = f.Przewijanie()->viewport();
    // mapTo takes the scroll offset into account, so this is where the button stands in the
    // viewport now. The whole rectangle must fit, not just a part of it.
    const QRect naEkranie(f.drugi->mapTo(widok, QPoint(0, 0)), f.drugi->size());
    QVERIFY2(widok->rect().contains(naEkranie),
             qPrintable(QStringLiteral("at %1,%2 in a view of %3 x %4")
                            .arg(naEkranie.x())
                            .arg(naEkranie.y())
                            .arg(widok->width())
                            .arg(widok->height())));
  }
};

QTEST_MAIN(TestFormularza)
#include "TestFormularza.moc"
