#pragma once

// A child widget inherits every palette role that its parent set, and a window that set its
// Window role to its own background would draw its menu bar in it too: only a role set on the
// child itself, even to the value it already has, stops that. Every platform. Pinned by
// tests/app/shell/TestOknaGlownego.cpp (shell_main_window_tests, the menu bar in the system's
// colours).

class QWidget;

// kontrolka keeps the system's window colour whatever its window set.
void ZachowajKolorySystemu(QWidget* kontrolka);
