#pragma once

#include <QString>

// A label's caption as the author window shows it: a single "&" is an access-key mark, hidden, with
// the next character underlined; "&&" shows one "&". Returns rich text in which nothing else of
// the caption can act as markup, and blanks are kept as they are.
QString TekstZKlawiszemDostepu(const QString& napis);
