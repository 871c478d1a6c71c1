#pragma once

// FreeType opens a copy of fonts-wine's "MS Sans Serif" clone whose bitmap tables (EBLC, EBDT) are
// cut short or garbled, Qt registers it, and every text then drawn in it is blank: the category
// buttons, the menu, the questions, the answers, the strip; and nothing is said. So the clone is
// kept only where each character of the windows' texts leaves ink at 11 pixels; otherwise it is
// removed again and the windows write in the system sans. The same holds for a face of that
// name that the system itself has installed. Linux and every platform that loads the clone from
// fonts-wine's file. Pinned by tests/app/platforma/TestUszkodzonegoKlonu.cpp
// (platforma_damaged_clone_tests, damaged copies of the file) and
// tests/app/x11/czcionka_uszkodzona.py (x11_damaged_clone, the program with a damaged copy in the
// file's place).

#include <QFont>
#include <QString>

// The characters of the windows' texts (space aside) that czcionka, at its own size, draws
// without ink, in their order: none for a face that really draws. Only czcionka's own face is
// asked, no other standing in for a character it lacks.
QString ZnakiBezAtramentu(const QFont& czcionka);

struct ZaladowanyKlon {
  int id = -1;    // Qt's application font, where the clone was kept
  QString powod;  // otherwise why not, naming the file
};

// Loads the clone from plik and keeps it where its family is "MS Sans Serif" and every character
// of the windows' texts draws at 11 pixels; anything else is removed from Qt's fonts again.
// Without sprawdzAtrament the characters are not drawn: for the copy compiled into the browser's
// program, which the suite draws there ("the installed file"), and which nothing can damage
// afterwards; drawing them one by one took a tenth of the page's time to its first frame.
ZaladowanyKlon ZaladujKlon(const QString& plik, bool sprawdzAtrament = true);
