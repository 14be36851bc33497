#pragma once
// The number bases as the main window names them, read from the engine's table of bases.

#include <QString>
#include <QStringList>

namespace app {

// The base buttons' captions in the table's order: every base, or in complex mode the decimal base
// alone (the only one complex values are shown in).
QStringList BaseCaptions(bool complexMode);
// What a base change's tape line writes after "Base=": the base's radix.
QString TapeBaseName(int base);

}  // namespace app
