#pragma once

#include <QIcon>

// The program's icon: the one installed in the desktop's icon theme under the program's id, at
// every size the theme has; where it is not installed, the one compiled in, 16 to 256 pixels.
QIcon IkonaProgramu();
