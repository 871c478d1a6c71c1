#pragma once

// Qt 6.4 for WebAssembly raises the modal window over a window that it blocks, as that window is
// made: a message box made while a modal quiz window is up is blocked by it for that moment, and
// stayed invisible behind the quiz window while Enter still answered it. Once shown it is raised
// again. WebAssembly. Pinned by tests/web/proba_strony.py (web.proba_strony: the end box's text
// and place read from the page's pixels over the quiz window).

class QWidget;

// From now on the window okno goes over every other each time it is shown, where the platform
// may have buried it.
void NaWierzchPrzyPokazaniu(QWidget* okno);
