#include "app/authorwindow/KlawiszDostepu.h"

#include <QTextBoundaryFinder>

QString TekstZKlawiszemDostepu(const QString& napis) {
  QString html = QStringLiteral("<span style=\"white-space:pre\">");
  for (qsizetype i = 0; i < napis.size(); ++i) {
    if (napis[i] != u'&') {
      html += QString(napis[i]).toHtmlEscaped();
    } else if (i + 1 < napis.size() && napis[i + 1] == u'&') {
      html += QStringLiteral("&amp;");
      ++i;
    } else if (i + 1 < napis.size()) {
      // The mark underlines the whole character that follows it as the reader sees it: a
      // surrogate pair, a letter with its accents, a flag of two code points.
      QTextBoundaryFinder znaki(QTextBoundaryFinder::Grapheme, napis);
      znaki.setPosition(i + 1);
      const qsizetype koniec = znaki.toNextBoundary();
      html += QStringLiteral("<u>") + napis.sliced(i + 1, koniec - i - 1).toHtmlEscaped() +
              QStringLiteral("</u>");
      i = koniec - 1;
    }
  }
  return html + QStringLiteral("</span>");
}
