#pragma once
// The files of the program folder, and window bounds kept in the settings file.

#include <QString>
#include <QStringList>

class QWidget;

namespace app {

// The program folder followed by "Vexal": the base of Vexal.INI, Vexal.HST and Vexal.CON.
QString ProgramBase();
QString SettingsFileName();   // Vexal.INI
QString HistoryFileName();    // Vexal.HST
QString ConstantsFileName();  // Vexal.CON
QString HelpFileName();       // Vexal.hlp
QString DefaultVariablesFile();  // Vexal.USR
QString DefaultFunctionsFile();  // Vexal.FNC
QString EvalSourceFile();        // temp.in: the "Eval it" text as it is evaluated
QString EvalOutputFile();        // temp.out: the evaluated text

// Every file the program writes into its folder (the files above that it writes, and the unit tables): a
// start removes what saves of them stopped midway left there (RemoveInterruptedSaves). A new one joins.
QStringList ProgramWrittenFiles();

// Left, Top, Width, Height of a window in the settings section named after it (0, 0, 640, 480), the window
// brought wholly onto a screen (PlaceWindow); a width or height below the least stored size's
// (PlaceableSize) is the default's.
void LoadFormPosition(QWidget& form);
void SaveFormPosition(const QWidget& form);

}  // namespace app
