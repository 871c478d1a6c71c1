/*
 * Tests a Panel's clicks, mouse moves, keys and painting. The window okno lives as long as the
 * test class, while init and cleanup make and delete a fresh panel around each test, so no text or
 * bevel carries over. The mouse gestures are sent to the window at positions worked out from the
 * panel's geometry, and a spy counts the resulting Klik signals. The painting tests grab the panel
 * into an image and find the text by its dark pixels, which relies on the light colour set in
 * init.
 */
#include <QImage>
#include <QSignalSpy>
#include <QtTest>

#include "app/forms/Kolory.h"
#include "app/forms/Panel.h"

namespace {

enum class Gest {
  KlikLewym,
  KlikPrawym,
  WcisniecieWewnatrzPuszczenieZewnatrz,
  WcisniecieZewnatrzPuszczenieWewnatrz,
  WyjscieIPowrotZWcisnietym,
  Dwuklik,
  DwuklikIKlik,
};

// Pixels of the text inside the bevels: clearly darker than the light background.
bool Ciemny(QRgb piksel) { return qGray(piksel) < 200; }

}  // namespace

Q_DECLARE_METATYPE(Gest)

// The panel, inside a top-level window so that mouse events take Qt's real road:
// through the window, with its implicit grab and its double-click detection.
class TestPanelu : public QObject {
  Q_OBJECT

  QWidget okno;
  Panel* panel = nullptr;

  // In the window's coordinates, not the panel's, because the gestures are sent to the window. For
  // the geometry set in init this is 139, 49.
  QPoint Srodek() const { return panel->geometry().center(); }
  // The bottom right corner is 199, 69, so this gives 219, 79: outside the panel but still inside
  // the 300 x 120 window.
  QPoint ObokPanelu() const { return panel->geometry().bottomRight() + QPoint(20, 10); }

 private slots:
  void init() {
    okno.resize(300, 120);
    panel = new Panel(&okno);
    panel->setGeometry(80, 30, 120, 40);
    panel->UstawKolor(Kolory::clCream);
    panel->show();
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
  }
  // The panel goes before the window does, and before the next init puts another one in the same
  // place.
  void cleanup() { delete panel; }

  void klik_data() {
    QTest::addColumn<Gest>("gest");
    QTest::addColumn<int>("klikniecia");
    QTest::newRow("left click inside") << Gest::KlikLewym << 1;
    QTest::newRow("right click inside") << Gest::KlikPrawym << 0;
    QTest::newRow("press inside, release outside")
        << Gest::WcisniecieWewnatrzPuszczenieZewnatrz << 0;
    QTest::newRow("press outside, release inside")
        << Gest::WcisniecieZewnatrzPuszczenieWewnatrz << 0;
    // What counts is where the button is pressed and released; leaving the panel in between does
    // not cancel the click.
    QTest::newRow("leave and come back with the button down")
        << Gest::WyjscieIPowrotZWcisnietym << 1;
    // A double click holds two presses and two releases but has to count once. The row below adds
    // a plain click after it and so expects 2.
    QTest::newRow("double click") << Gest::Dwuklik << 1;
    QTest::newRow("double click, then one more click") << Gest::DwuklikIKlik << 2;
  }
  void klik() {
    QFETCH(Gest, gest);
    QFETCH(int, klikniecia);
    QSignalSpy klik(panel, &Panel::Klik);
    QWindow* w = okno.windowHandle();
    switch (gest) {
      case Gest::KlikLewym:
        QTest::mouseClick(w, Qt::LeftButton, {}, Srodek());
        break;
      case Gest::KlikPrawym:
        QTest::mouseClick(w, Qt::RightButton, {}, Srodek());
        break;
      case Gest::WcisniecieWewnatrzPuszczenieZewnatrz:
        QTest::mousePress(w, Qt::LeftButton, {}, Srodek());
        QTest::mouseMove(w, ObokPanelu());
        QTest::mouseRelease(w, Qt::LeftButton, {}, ObokPanelu());
        break;
      case Gest::WcisniecieZewnatrzPuszczenieWewnatrz:
        QTest::mousePress(w, Qt::LeftButton, {}, ObokPanelu());
        QTest::mouseMove(w, Srodek());
        QTest::mouseRelease(w, Qt::LeftButton, {}, Srodek());
        break;
      case Gest::WyjscieIPowrotZWcisnietym:
        QTest::mousePress(w, Qt::LeftButton, {}, Srodek());
        QTest::mouseMove(w, ObokPanelu());
        QTest::mouseMove(w, Srodek() + QPoint(5, 0));
        QTest::mouseRelease(w, Qt::LeftButton, {}, Srodek() + QPoint(5, 0));
        break;
      case Gest::Dwuklik:
        QTest::mouseDClick(w, Qt::LeftButton, {}, Srodek());
        break;
      case Gest::DwuklikIKlik:
        QTest::mouseDClick(w, Qt::LeftButton, {}, Srodek());
        QTest::mouseClick(w, Qt::LeftButton, {}, Srodek());
        break;
    }
    QCOMPARE(klik.count(), klikniecia);
  }

  void ruchMyszyNadPanelem() {
    // The pointer is first parked outside, before the spy exists, so that the next move really
    // enters the panel.
    QTest::mouseMove(&okno, ObokPanelu());
    QSignalSpy ruch(panel, &Panel::RuchMyszy);
    QTest::mouseMove(panel, QPoint(10, 10));
    QTRY_VERIFY(ruch.count() >= 1);
  }

  void nieBierzeFokusuAniKlawiszy() {
    QCOMPARE(panel->focusPolicy(), Qt::NoFocus);
    QSignalSpy klik(panel, &Panel::Klik);
    for (int klawisz : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
      QKeyEvent wcisniecie(QEvent::KeyPress, klawisz, Qt::NoModifier);
      // Sent straight to the panel, since it would not get keys by focus. A new event starts out
      // accepted, so finding it not accepted means that the panel ignored it.
      QApplication::sendEvent(panel, &wcisniecie);
      QVERIFY2(!wcisniecie.isAccepted(), "the panel must leave Enter and Space to its window");
    }
    QCOMPARE(klik.count(), 0);
  }

  // A text wider than the panel: its middle stands at the panel's middle, its ends are cut off at
  // the edges, and it stays on one line although it has blanks to break at.
  void dlugiTekstJednaLiniaUcietaPoObuStronach() {
    panel->UstawWewnetrznyBevel(true);
    const QString odstep(40, u' ');
    // The text is symmetrical, so the bar is its middle and the two W stand at the far ends.
    panel->UstawTekst(u'W' + odstep + u'|' + odstep + u'W');
    // More than twice the panel's 120 pixels, so over 60 pixels hang out on either side and both W
    // are cut off. The checks below mean nothing if the font is too narrow for this.
    QVERIFY(panel->fontMetrics().horizontalAdvance(panel->Tekst()) > 2 * panel->width());

    const QImage obraz = panel->grab().toImage();
    QCOMPARE(obraz.size(), panel->size());
    // The bounds start inside out, so the first dark pixel sets all four, and prawa stays at -1 if
    // there is none.
    int lewa = obraz.width(), prawa = -1, gora = obraz.height(), dol = -1;
    // The two outermost pixels on each side are left out, so that the bevels there are not taken
    // for text.
    for (int y = 2; y < obraz.height() - 2; ++y) {
      for (int x = 2; x < obraz.width() - 2; ++x) {
        if (!Ciemny(obraz.pixel(x, y))) continue;
        lewa = std::min(lewa, x);
        prawa = std::max(prawa, x);
        gora = std::min(gora, y);
        dol = std::max(dol, y);
      }
    }
    QVERIFY2(prawa >= 0, "the middle of the text is not shown");
    QVERIFY2(prawa - lewa <= 3, "more than the bar in the middle is shown: the ends are not cut");
    // In a panel 120 wide and 40 high the middle of the bar must lie within 58 to 62 across and,
    // by the next check, 18 to 22 down.
    QVERIFY(std::abs((lewa + prawa) / 2 - obraz.width() / 2) <= 2);
    QVERIFY(std::abs((gora + dol) / 2 - obraz.height() / 2) <= 2);
    // The long text must not make the panel grow.
    QCOMPARE(panel->size(), QSize(120, 40));
  }

  void dlugiTekstSiegaObuKrawedziWJednejLinii() {
    panel->UstawTekst(
        QStringLiteral("Który pięściarz zdobył złoty medal olimpijski w wadze ciężkiej?"));
    const QImage obraz = panel->grab().toImage();
    bool przyLewej = false, przyPrawej = false;
    int gora = obraz.height(), dol = -1;
    for (int y = 2; y < obraz.height() - 2; ++y) {
      for (int x = 2; x < obraz.width() - 2; ++x) {
        if (!Ciemny(obraz.pixel(x, y))) continue;
        // With the margin of 2 this means columns 2 to 5 on the left and 114 to 117 on the right.
        // Dark pixels in both show that the text runs to either edge instead of being shortened or
        // moved to one side.
        przyLewej |= x < 6;
        przyPrawej |= x >= obraz.width() - 6;
        gora = std::min(gora, y);
        dol = std::max(dol, y);
      }
    }
    QVERIFY(przyLewej && przyPrawej);
    // The dark pixels of one line span less than the font's height; a second line would add its
    // own height to the span.
    QVERIFY2(dol - gora < panel->fontMetrics().height(), "the text runs over more than one line");
  }
};

QTEST_MAIN(TestPanelu)
#include "TestPanelu.moc"
