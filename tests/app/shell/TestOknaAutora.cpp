/*
 * Checks the author window from two sides: the function that turns ampersand marks into underlined
 * HTML is run on literal strings, and a fresh Tmorvi is built in each of the other tests to read
 * its labels, layout, key handling and reopening. Label texts are compared with the DaneAutora
 * constants, so the expectations follow whatever values the build was given.
 */
#include <QLabel>
#include <QtTest>

#include "DaneAutora.h"
#include "app/authorwindow/KlawiszDostepu.h"
#include "app/authorwindow/Tmorvi.h"
#include "app/pictures/Obrazek.h"
#include "tests/app/Pomocnicze.h"
#include "tests/fakty/Barwy.h"

// The author window: a fixed card that shows the build-time settings and does nothing else.
class TestOknaAutora : public QObject {
  Q_OBJECT

 private slots:
  void klawiszDostepu_data() {
    QTest::addColumn<QString>("napis");
    QTest::addColumn<QString>("html");
    QTest::newRow("plain text") << "Jan Kowalski"
                                << "Jan Kowalski";
    // The character after the mark is the blank, so the blank itself is underlined and the S of
    // Syn is not.
    QTest::newRow("one ampersand underlines the next letter") << "Kowalski & Syn"
                                                              << "Kowalski <u> </u>Syn";
    QTest::newRow("mark before a letter") << "&Jan"
                                          << "<u>J</u>an";
    QTest::newRow("two ampersands show one") << "A && B"
                                             << "A &amp; B";
    // Pairs are taken from the left: the first two ampersands give one visible ampersand, and the
    // third is left over as the mark for B.
    QTest::newRow("three ampersands") << "A&&&B"
                                      << "A&amp;<u>B</u>";
    QTest::newRow("a trailing mark is hidden") << "Jan&"
                                               << "Jan";
    QTest::newRow("markup stays text") << "<b>x</b>"
                                       << "&lt;b&gt;x&lt;/b&gt;";
    QTest::newRow("leading blank kept") << " www"
                                        << " www";
    // A mark takes the whole character after it, however many UTF-16 units it has.
    QTest::newRow("mark before a character outside the BMP") << "&😀x"
                                                             << "<u>😀</u>x";
    QTest::newRow("mark before a letter with a combining accent") << "&e\u0301la"
                                                                  << "<u>e\u0301</u>la";
    // Each of the two code points is a surrogate pair, so the underline has to span four UTF-16
    // units; stopping earlier would split the flag.
    QTest::newRow("mark before a flag of two code points") << "&🇵🇱!"
                                                           << "<u>🇵🇱</u>!";
    QTest::newRow("two ampersands before an emoji") << "&&😀"
                                                    << "&amp;😀";
  }
  void klawiszDostepu() {
    QFETCH(QString, napis);
    QFETCH(QString, html);
    // The span is expected around every result, since HTML would otherwise collapse runs of blanks
    // and drop a leading one.
    QCOMPARE(TekstZKlawiszemDostepu(napis),
             QStringLiteral("<span style=\"white-space:pre\">") + html + QStringLiteral("</span>"));
  }

  void etykietyPokazujaUstawieniaZaStalymiTekstami() {
    Tmorvi okno;
    // Reads a label as the user sees it: rich text goes through a QTextDocument, which drops the
    // tags and resolves entities such as &amp;, while other text is returned as it stands. A
    // setting containing an ampersand mark would therefore come back without it.
    const auto tekst = [](QLabel* l) {
      if (l->textFormat() != Qt::RichText) return l->text();
      QTextDocument dokument;
      dokument.setHtml(l->text());
      return dokument.toPlainText();
    };
    QCOMPARE(
        tekst(Kontrolka<QLabel>(okno, "Label1")),
        QStringLiteral("Autorem programu jest ") + QString::fromUtf8(DaneAutora::ImieNazwisko));
    QCOMPARE(tekst(Kontrolka<QLabel>(okno, "Label2")),
             QStringLiteral("adres: ") + QString::fromUtf8(DaneAutora::Adres));
    QCOMPARE(tekst(Kontrolka<QLabel>(okno, "Label3")),
             QStringLiteral("e-mail: ") + QString::fromUtf8(DaneAutora::Email));
    QCOMPARE(tekst(Kontrolka<QLabel>(okno, "Label4")),
             QStringLiteral(" ") + QString::fromUtf8(DaneAutora::Strona1));
    QCOMPARE(tekst(Kontrolka<QLabel>(okno, "Label5")), QString::fromUtf8(DaneAutora::Strona2));
    QCOMPARE(tekst(Kontrolka<QLabel>(okno, "Label6")), QString::fromUtf8(DaneAutora::Strona3));
  }

  void ukladJakZaprojektowano() {
    Tmorvi okno;
    QCOMPARE(okno.windowTitle(), QStringLiteral("Autor programu"));
    QCOMPARE(okno.pos(), QPoint(221, 132));
    QCOMPARE(okno.size(), QSize(393, 348));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(okno.minimumSize(), okno.maximumSize());
    const Qt::WindowFlags flagi = okno.windowFlags();
    QVERIFY(flagi & Qt::WindowCloseButtonHint);
    QVERIFY(flagi & Qt::WindowSystemMenuHint);
    QVERIFY(!(flagi & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flagi & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flagi & Qt::WindowContextHelpButtonHint));
    QCOMPARE(okno.palette().color(QPalette::Window), Barwy::clCream.Rgb());

    // Entry i belongs to Label i+1, so this list and the one below must keep the same order.
    const QPoint miejsca[] = {{96, 16}, {112, 200}, {112, 224}, {109, 255}, {112, 280}, {112, 304}};
    QLabel* etykiety[] = {Kontrolka<QLabel>(okno, "Label1"), Kontrolka<QLabel>(okno, "Label2"),
                          Kontrolka<QLabel>(okno, "Label3"), Kontrolka<QLabel>(okno, "Label4"),
                          Kontrolka<QLabel>(okno, "Label5"), Kontrolka<QLabel>(okno, "Label6")};
    for (int i = 0; i < 6; ++i) {
      QCOMPARE(etykiety[i]->pos(), miejsca[i]);
      QVERIFY(!etykiety[i]->wordWrap());
      // The texts vary with the build settings, so the width is held against the size hint and not
      // a fixed number: without word wrap, a narrower label would cut its text off.
      QVERIFY(etykiety[i]->width() >= etykiety[i]->sizeHint().width());
    }
    QCOMPARE(Kontrolka(okno, "Image1")->geometry(), QRect(136, 48, 113, 129));
  }

  void escIEnterNieZamykajaOkna() {
    Tmorvi okno;
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    // QDialog by default rejects on Escape and lets Enter press its default button, so a window of
    // that kind has to override this to stay open.
    QTest::keyClick(&okno, Qt::Key_Escape);
    QTest::keyClick(&okno, Qt::Key_Return);
    QTest::keyClick(&okno, Qt::Key_Enter);
    QVERIFY(okno.isVisible());
  }

  // Closing only hides the window: it shows again with the same content where it was left.
  void ponowneOtwarciePokazujeToSamo() {
    Tmorvi okno;
    // Queued before ShowModal, which returns only after the window closes; the move and the close
    // thus run while it is open.
    QTimer::singleShot(0, &okno, [&okno] {
      okno.move(300, 200);
      okno.close();
    });
    okno.ShowModal();
    QVERIFY(!okno.isVisible());
    const QString napis = Kontrolka<QLabel>(okno, "Label1")->text();
    // This time the window is closed without being moved, so the position read afterwards shows
    // that reopening kept 300, 200 and did not go back to the initial 221, 132.
    QTimer::singleShot(0, &okno, [&okno] { okno.close(); });
    okno.ShowModal();
    QCOMPARE(okno.pos(), QPoint(300, 200));
    QCOMPARE(Kontrolka<QLabel>(okno, "Label1")->text(), napis);
  }
};

QTEST_MAIN(TestOknaAutora)
#include "TestOknaAutora.moc"
