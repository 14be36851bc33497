// The Variables page's files, and the User Variables and User Functions pages: the lists, their editing,
// their files and the [Files] keys.

#include "app/MainWindow.h"

#include "app/CalculationScope.h"
#include "app/DataFiles.h"
#include "app/EngineText.h"
#include "app/ProgramFiles.h"
#include "app/pages/PageControls.h"
#include "app/pages/PageFiles.h"

#include "engine/Engine.h"
#include "engine/ResultText.h"
#include "engine/ScannerState.h"
#include "engine/UserFunctions.h"
#include "engine/UserVariables.h"
#include "engine/Variables.h"

#include "platform/Exceptions.h"
#include "platform/IniFile.h"
#include "platform/MessageDlg.h"
#include "platform/TextFile.h"

#include <QLineEdit>

namespace app {

// Variables page files

void TfmCalc::SaveVariablesFile()
{
  if (calculating_)
    return;
  // Recalculates before the save dialog opens, so the lines written come after that calculation; a
  // cancelled dialog writes nothing.
  CalculateAll();
  platform::TSaveDialog& dialog = DM.SaveDialog1;
  dialog.Title = QStringLiteral("Save variables to File");
  dialog.DefaultExt = QStringLiteral("VAR");
  dialog.Filter = QStringLiteral("Variables files (*.VAR)|*.VAR");
  dialog.Options = platform::ofOverwritePrompt | platform::ofHideReadOnly;
  if (!dialog.Execute())
    return;
  WriteLinesOrSay(dialog.FileName, VariablesFileLines());
}

void TfmCalc::LoadVariablesFile()
{
  if (calculating_)
    return;
  platform::TOpenDialog& dialog = DM.OpenDialog1;
  dialog.Title = QStringLiteral("Load variables from File");
  dialog.DefaultExt = QStringLiteral("VAR");
  dialog.Filter = QStringLiteral("User variables files (*.VAR)|*.VAR");
  dialog.Options = platform::ofHideReadOnly | platform::ofFileMustExist;
  // A cancelled dialog still goes on to ShowVariables and CalculateAll below; only a file that
  // cannot be opened returns before them.
  if (dialog.Execute()) {
    try {
      // A non-empty returned text is a message about the file's lines: it is shown, and the page
      // is still refreshed and recalculated after it.
      const QString error = ReadVariablesFileLines(platform::ReadTextLines(dialog.FileName));
      if (!error.isEmpty())
        platform::ShowError(error);
    } catch (const platform::EFileError&) {
      // ReadTextLines signals a file it cannot read with EFileError; the dialog's name goes into
      // the message.
      platform::ShowError(QStringLiteral("Can't open file ") + dialog.FileName);
      return;
    }
  }
  ShowVariables();
  CalculateAll();
}

}  // namespace app
