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

namespace {

QString FromLatin1(const std::string& text)
{
  return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

}  // namespace

// Variables page files

void TfmCalc::SaveVariablesFile()
{
  if (calculating_)
    return;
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
  if (dialog.Execute()) {
    try {
      const QString error = ReadVariablesFileLines(platform::ReadTextLines(dialog.FileName));
      if (!error.isEmpty())
        platform::ShowError(error);
    } catch (const platform::EFileError&) {
      platform::ShowError(QStringLiteral("Can't open file ") + dialog.FileName);
      return;
    }
  }
  ShowVariables();
  CalculateAll();
}

// User variables: the list box shows the engine's list, row i for entry i.

void TfmCalc::FillVariableList()
{
  const bool flag = engine::ErrorFlag;
  QStringList rows;
  for (const engine::TUserVariable& variable : engine::UserVariables->Items())
    rows << FromLatin1(variable.Name) + QStringLiteral(" = ") +
                FromLatin1(engine::FormatResult(DisplayDigits, variable.Value));
  engine::ErrorFlag = flag;
  const int current = lbVars->currentRow();
  lbVars->SetItems(rows);
  if (current >= 0 && current < lbVars->count())
    lbVars->setCurrentRow(current);
}

void TfmCalc::ShowUserVariable(int code)
{
  const auto& items = engine::UserVariables->Items();
  if (lbVars->count() != int(items.size())) {
    FillVariableList();
    return;
  }
  for (int i = 0; i < int(items.size()); ++i)
    if (items[std::size_t(i)].Code == code) {
      const bool flag = engine::ErrorFlag;
      const QString row = FromLatin1(items[std::size_t(i)].Name) + QStringLiteral(" = ") +
                          FromLatin1(engine::FormatResult(DisplayDigits, items[std::size_t(i)].Value));
      engine::ErrorFlag = flag;
      lbVars->item(i)->setText(row);
      return;
    }
}

void TfmCalc::btAddClick()
{
  if (calculating_)
    return;
  if (edName->text().isEmpty() || edValue->text().isEmpty()) {
    platform::ShowError(QStringLiteral("Varible name or value invalid!"));
    return;
  }
  engine::Extended value = 0;
  {
    const CalculationScope scope(*this, calculating_, false);
    const engine::ScannerState outer;
    engine::ErrorFlag = false;
    engine::StopFlag = 0;
    const TEngineText typed = ToEngineText(edValue->text());
    engine::ExprString = typed.Text;
    if (typed.Valid())
      value = engine::EvalExpression(engine::ExprString);
    else
      SetNotAllowedError(typed, false);
  }
  if (engine::ErrorFlag) {
    engine::ErrorFlag = false;
    platform::ShowError(FromLatin1(engine::ErrorText(engine::ErrorCode)) + QStringLiteral(": position ") +
                        QString::number(engine::ErrorPos));
    return;
  }
  SetUserVariable(edName->text(), true, value);
}

void TfmCalc::btDeleteClick()
{
  const int row = lbVars->currentRow();
  const auto& items = engine::UserVariables->Items();
  if (row < 0 || row >= int(items.size()))
    return;
  engine::UserVariables->Remove(items[std::size_t(row)].Code);
  FillVariableList();
}

void TfmCalc::lbVarsDblClick()
{
  const int row = lbVars->currentRow();
  if (row < 0)
    return;
  const QString text = lbVars->ItemText(row);
  const int at = int(text.indexOf(QStringLiteral(" = ")));
  edName->setText(at < 0 ? text : text.left(at));
  edValue->setText(at < 0 ? QString() : text.mid(at + 3));
}

void TfmCalc::bbSaveClick()
{
  WriteLinesOrSay(VariablesFile, UserVariablesFileLines());
}

void TfmCalc::bnSaveAsClick()
{
  platform::TSaveDialog& dialog = DM.SaveDialog1;
  dialog.Title = QStringLiteral("Save variables to File");
  dialog.DefaultExt = QStringLiteral("USR");
  dialog.Filter = QStringLiteral("User variables files (*.USR)|*.USR");
  dialog.Options = platform::ofOverwritePrompt | platform::ofHideReadOnly;
  if (!dialog.Execute() || !WriteLinesOrSay(dialog.FileName, UserVariablesFileLines()))
    return;
  WriteFilesKey(QStringLiteral("Variables"), dialog.FileName);
}

void TfmCalc::btLoadClick()
{
  platform::TOpenDialog& dialog = DM.OpenDialog1;
  dialog.Title = QStringLiteral("Load variables from File");
  dialog.DefaultExt = QStringLiteral("USR");
  dialog.Filter = QStringLiteral("User variables files (*.USR)|*.USR");
  dialog.Options = platform::ofHideReadOnly | platform::ofFileMustExist;
  if (dialog.Execute())
    LoadUserVariables(dialog.FileName);
}

}  // namespace app
