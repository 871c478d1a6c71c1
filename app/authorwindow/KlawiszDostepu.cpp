#include "app/authorwindow/KlawiszDostepu.h"

QString TekstZKlawiszemDostepu(const QString& napis) {
  QString html = QStringLiteral("<span style=\"white-space:pre\">");
  for (qsizetype i = 0; i < napis.size(); ++i) {
    if (napis[i] != u'&') {
      html += QString(napis[i]).toHtmlEscaped();
    } else if (i + 1 < napis.size() && napis[i + 1] == u'&') {
      html += QStringLiteral("&amp;");
      ++i;
    } else if (i + 1 < napis.size()) {
      html +=
          QStringLiteral("<u>") + QString(napis[i + 1]).toHtmlEscaped() + QStringLiteral("</u>");
      ++i;
    }
  }
  return html + QStringLiteral("</span>");
}
