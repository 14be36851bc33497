// The User Variables page: the list, its editing, its file and its [Files] key.

#include "app/pages/UserVariablesPage.h"

#include "app/CalculationScope.h"
#include "app/DataFiles.h"
#include "app/EngineCharValidator.h"
#include "app/EngineText.h"
#include "app/MainWindow.h"
#include "app/pages/PageControls.h"
#include "app/pages/PageFiles.h"

#include "controls/small/TextListBox.h"
#include "engine/evaluator/Calculation.h"
#include "engine/state/ErrorText.h"
#include "engine/evaluator/ResultText.h"
#include "engine/state/ScannerState.h"
#include "engine/state/UserVariablesSeam.h"

#include "platform/ClipboardText.h"
#include "platform/Exceptions.h"
#include "platform/FileDialogs.h"
#include "platform/MessageDlg.h"
#include "platform/TextFile.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace app {

// The address of the engine's variable list at construction is kept; WindowVariablesCurrent
// compares the list current later against it to tell the window's calculations from others.
TUserVariablesPage::TUserVariablesPage(TfmCalc& calc) : calc_(calc), windowVariables_(&*engine::UserVariables)
{
  tsUserVars = NamedPage("tsUserVars");
  auto* row = new QHBoxLayout(tsUserVars);
  lbVars = NamedListBox(tsUserVars, "lbVars");
  lbVars->setToolTip(QStringLiteral("Double click for modify"));
  row->addWidget(lbVars, 1);
  auto* side = new QFormLayout;
  edName = NamedEdit(tsUserVars, "edName");
  edValue = NamedEdit(tsUserVars, "edValue");
  // Only the value edit is guarded; the name edit is filtered on each change instead.
  GuardEngineEdit(*edValue);
  side->addRow(QStringLiteral("Name"), edName);
  side->addRow(QStringLiteral("Value"), edValue);
  connect(lbVars, &QListWidget::itemDoubleClicked, this, [this] { lbVarsDblClick(); });
  // Names are ASCII letters only: anything else typed or pasted goes at once.
  connect(edName, &QLineEdit::textChanged, this, [this] { FilterName(*edName); });
  btAdd = ClickButton(tsUserVars, QStringLiteral("Add/Modify"), this, [this] { btAddClick(); });
  btDelete = ClickButton(tsUserVars, QStringLiteral("Delete"), this, [this] { btDeleteClick(); });
  bbSave = ClickButton(tsUserVars, QStringLiteral("Save"), this, [this] { bbSaveClick(); });
  bnSaveAs = ClickButton(tsUserVars, QStringLiteral("Save As"), this, [this] { bnSaveAsClick(); });
  btLoad = ClickButton(tsUserVars, QStringLiteral("Load"), this, [this] { btLoadClick(); });
  for (QPushButton* button : {btAdd, btDelete, bbSave, bnSaveAs, btLoad})
    side->addRow(button);
  row->addLayout(side);
}

void TUserVariablesPage::LoadUserVariables(const QString& path)
{
  // An empty or missing path leaves the engine's variables and the list untouched, with no
  // message.
  if (path.isEmpty() || !QFileInfo::exists(path))
    return;  // no user variables yet
  std::vector<std::string> lines;
  try {
    lines = platform::ReadTextLines(path);
  } catch (const platform::EFileError&) {
    platform::ShowError(QStringLiteral("Can't read file ") + path);
    return;
  }
  QString error;
  // Lines the parser refuses are reported in error; the variables it did read are still set, and
  // the error is shown only after the list is filled.
  const std::vector<TUserVariableLine> variables = ParseUserVariableLines(lines, error);
  engine::ClearUserVariables();
  // New entries go in front: the last line first keeps the file's order.
  for (auto it = variables.rbegin(); it != variables.rend(); ++it)
    SetUserVariable(it->Name, false, it->Value);
  // After the clear, no variable set with show false existed, so no row is written while setting;
  // the whole list is written once here.
  FillVariableList();
  if (!error.isEmpty())
    platform::ShowError(error);
}

int TUserVariablesPage::SetUserVariable(const QString& name, bool show, engine::Extended value)
{
  return SetEngineUserVariable(ToEngineText(name).Text, show, value);
}

int TUserVariablesPage::SetEngineUserVariable(const std::string& name, bool show, engine::Extended value)
{
  // The name is cut before the lookup and the set, so two names that agree in their first
  // MaxNameLength characters set the same variable.
  const std::string shortName = name.substr(0, engine::TUserVariables::MaxNameLength);
  // Checked before the set: a new variable with show false gets no row now, while a row that
  // already exists is always rewritten, since its value changed.
  const bool existed = engine::UserVariables->Find(shortName) != nullptr;
  const int code = engine::SetUserVariable(shortName, value);
  if (!show && !existed)
    return code;
  // During a window calculation each code is queued once, however often the variable is set, and
  // its row waits for ShowWaitingUserVariables; anywhere else the row is written at once.
  if (calc_.Calculating() && WindowVariablesCurrent()) {
    if (std::find(waitingCodes_.begin(), waitingCodes_.end(), code) == waitingCodes_.end())
      waitingCodes_.push_back(code);
    return code;
  }
  ShowUserVariable(code);
  return code;
}

void TUserVariablesPage::ShowWaitingUserVariables()
{
  // While another context's variables are current the queue is kept for a later call.
  if (waitingCodes_.empty() || !WindowVariablesCurrent())
    return;
  // std::exchange takes the queued codes and leaves the queue empty before the rows are written.
  for (const int code : std::exchange(waitingCodes_, {}))
    ShowUserVariable(code);
}

bool TUserVariablesPage::WindowVariablesCurrent() const
{
  // The lists are compared by address, not by content.
  return &*engine::UserVariables == windowVariables_;
}

// User variables: the list box shows the engine's list, row i for entry i.

void TUserVariablesPage::FillVariableList()
{
  QStringList rows;
  for (const engine::TUserVariable& variable : engine::UserVariables->Items())
    rows << platform::FromLatin1(variable.Name) + QStringLiteral(" = ") +
                platform::FromLatin1(engine::ShownValueText(calc_.DisplayDigits, variable.Value));
  // The selected row stays selected when it still exists after the refill.
  const int current = lbVars->currentRow();
  lbVars->SetItems(rows);
  if (current >= 0 && current < lbVars->count())
    lbVars->setCurrentRow(current);
}

void TUserVariablesPage::ShowUserVariable(int code)
{
  const auto& items = engine::UserVariables->Items();
  // Row i must stay entry i, so a count that differs (a variable added or removed) refills the
  // whole list; otherwise only the row of the entry with this code is rewritten.
  if (lbVars->count() != int(items.size())) {
    FillVariableList();
    return;
  }
  for (int i = 0; i < int(items.size()); ++i)
    if (items[std::size_t(i)].Code == code) {
      const QString row = platform::FromLatin1(items[std::size_t(i)].Name) + QStringLiteral(" = ") +
                          platform::FromLatin1(engine::ShownValueText(calc_.DisplayDigits, items[std::size_t(i)].Value));
      lbVars->item(i)->setText(row);
      return;
    }
}

void TUserVariablesPage::btAddClick()
{
  if (calc_.Calculating())
    return;
  if (edName->text().isEmpty() || edValue->text().isEmpty()) {
    platform::ShowError(QStringLiteral("Varible name or value invalid!"));
    return;
  }
  engine::TCalculation calculation;
  {
    // The scope and the saved scanner state end at the brace, before the value is set or an error
    // shown.
    const CalculationScope scope(calc_, TPages::Kept);
    const engine::ScannerState outer;
    calculation = engine::Calculate(ToEngineText(edValue->text()).Text, {.KeepsResult = false});
  }
  if (calculation.Failed) {
    platform::ShowError(platform::FromLatin1(engine::ErrorText(calculation.ErrorCode)) +
                        QStringLiteral(": position ") + QString::number(calculation.ErrorPos));
    return;
  }
  // With show true the row is written, and btAdd returns at once while a calculation runs, so it
  // is never only queued.
  SetUserVariable(edName->text(), true, calculation.Value);
}

void TUserVariablesPage::btDeleteClick()
{
  const int row = lbVars->currentRow();
  const auto& items = engine::UserVariables->Items();
  // Row i is entry i, so the selected row names the entry; a row beyond the entries is ignored.
  if (row < 0 || row >= int(items.size()))
    return;
  engine::RemoveUserVariable(items[std::size_t(row)].Code);
  // The entry count has dropped, so the list is filled anew rather than one row rewritten.
  FillVariableList();
}

void TUserVariablesPage::lbVarsDblClick()
{
  const int row = lbVars->currentRow();
  if (row < 0)
    return;
  const QString text = lbVars->ItemText(row);
  // Splits at the first " = ", the separator FillVariableList writes; "a = 3.5" gives name "a" and
  // value "3.5", the value as shown at the display digits.
  const int at = int(text.indexOf(QStringLiteral(" = ")));
  edName->setText(at < 0 ? text : text.left(at));
  edValue->setText(at < 0 ? QString() : text.mid(at + 3));
}

void TUserVariablesPage::bbSaveClick()
{
  // Writes to VariablesFile without a dialog; WriteLinesOrSay shows its own error.
  WriteLinesOrSay(VariablesFile, UserVariablesFileLines());
}

void TUserVariablesPage::bnSaveAsClick()
{
  platform::TSaveDialog& dialog = calc_.DM.SaveDialog1;
  SetUpFileDialog(dialog, QStringLiteral("Save variables to File"), QStringLiteral("USR"),
                  QStringLiteral("User variables files (*.USR)|*.USR"),
                  platform::ofOverwritePrompt | platform::ofHideReadOnly);
  if (!dialog.Execute() || !WriteLinesOrSay(dialog.FileName, UserVariablesFileLines()))
    return;
  // VariablesFile and the [Files] key change only after the write succeeded.
  VariablesFile = dialog.FileName;
  WriteFilesKey(QStringLiteral("Variables"), VariablesFile);
}

void TUserVariablesPage::btLoadClick()
{
  platform::TOpenDialog& dialog = calc_.DM.OpenDialog1;
  if (ChooseFileToLoad(dialog, QStringLiteral("Load variables from File"), QStringLiteral("USR"),
                       QStringLiteral("User variables files (*.USR)|*.USR")))
    LoadUserVariables(dialog.FileName);
}

}  // namespace app
