#include <QBackingStore>
#include <QScreen>
#include <QtTest>

#include "app/forms/Panel.h"
#include "app/platforma/ZwolnienieBufora.h"
#include "app/quizwindow/Ttest.h"

// A window gives back its drawing buffer once it has stayed hidden a while, and shows the same
// pixels when it opens again: read from the screen, which on the offscreen platform is the backing
// store itself.
class TestBuforow : public QObject {
  Q_OBJECT

  static QImage ZEkranu(QWidget* okno) {
    okno->repaint();
    return okno->screen()->grabWindow(okno->winId()).toImage();
  }

  static void Pokaz(QWidget* okno) {
    okno->show();
    QVERIFY(QTest::qWaitForWindowExposed(okno));
  }

 private slots:
  void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Trofeusz")); }

  // Opened again soon after a close, a window still has its buffer.
  void otwartyZarazMaSwojBufor() {
    Ttest okno(Kategorie[0]);
    Pokaz(&okno);
    const QSize pelny = okno.backingStore()->size();
    okno.close();
    QTest::qWait(BuforUkrytegoMs / 4);
    QCOMPARE(okno.backingStore()->size(), pelny);
  }

  void ukrytyOddajeBuforIPokazujeToSamo_data() {
    QTest::addColumn<int>("odpowiedzi");  // given before the first close
    QTest::newRow("at question 1") << 0;
    QTest::newRow("after three answers") << 3;
  }

  void ukrytyOddajeBuforIPokazujeToSamo() {
    QFETCH(int, odpowiedzi);
    Ttest okno(Kategorie[0]);
    Pokaz(&okno);
    for (int i = 0; i < odpowiedzi; ++i) {
      QTest::mouseClick(okno.findChild<Panel*>(QStringLiteral("PanelOdpowiedz2")), Qt::LeftButton);
    }
    // Closing starts the attempt afresh: the same answers are given again after reopening.
    const QImage przed = ZEkranu(&okno);
    const QSize pelny = okno.backingStore()->size();
    QVERIFY(pelny.width() >= okno.width() && pelny.height() >= okno.height());

    okno.close();
    QTRY_VERIFY_WITH_TIMEOUT(
        okno.backingStore()->size().width() <= 1 && okno.backingStore()->size().height() <= 1,
        BuforUkrytegoMs * 3);

    Pokaz(&okno);
    for (int i = 0; i < odpowiedzi; ++i) {
      QTest::mouseClick(okno.findChild<Panel*>(QStringLiteral("PanelOdpowiedz2")), Qt::LeftButton);
    }
    QCOMPARE(okno.backingStore()->size(), pelny);
    const QImage po = ZEkranu(&okno);
    QCOMPARE(po.size(), przed.size());
    QVERIFY(po == przed);
  }
};

QTEST_MAIN(TestBuforow)
#include "TestBuforow.moc"
