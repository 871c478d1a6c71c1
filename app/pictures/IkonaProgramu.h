#pragma once

#include <QIcon>

// The program's icon: the one installed in the desktop's icon theme under the program's id, where
// there is one, else the one compiled in, 16 to 256 pixels. Drawn at any size; offered to the
// window system at 16, 32 and 48 pixels only, the sizes a desktop shows a window's icon at.
QIcon IkonaProgramu();
