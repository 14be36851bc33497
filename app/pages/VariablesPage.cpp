// The Variables page: the edits of the variables, their calculation and the variables file.

#include "app/pages/VariablesPage.h"

#include "app/CalculationScope.h"
#include "app/DataFiles.h"
#include "app/EngineCharValidator.h"
#include "app/EngineText.h"
#include "app/MainWindow.h"
#include "app/pages/PageControls.h"
#include "app/pages/PageFiles.h"

#include "engine/evaluator/Calculation.h"
#include "engine/state/ErrorText.h"
#include "engine/evaluator/ResultText.h"
#include "engine/state/ScannerState.h"
#include "engine/state/VariablesSeam.h"

#include "platform/ClipboardText.h"
#include "platform/Exceptions.h"
#include "platform/FileDialogs.h"
#include "platform/MessageDlg.h"
#include "platform/TextFile.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace app {

TVariablesPage::TVariablesPage(TfmCalc& calc) : calc_(calc)
{
  tsVars = NamedPage("tsVars");
  auto* grid = new QGridLayout(tsVars);
  grid->addWidget(new QLabel(QStringLiteral("Expression"), tsVars), 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Value"), tsVars), 0, 2);
  static const char* const exprNames[] = {"edXVar", "edYvar", "edZvar", "edVvar", "edWvar",
                                          "edIvar", "edJvar", "edKvar", "edMvar", "edNvar"};
  static const char* const valueNames[] = {"edXVal", "edYval", "edZval", "edVval", "edWval",
                                           "edIval", "edJval", "edKval", "edMval", "edNval"};
  // Variable i, from 1 to 10, has its edits at index i - 1 and its row i of the grid; row 0 holds
  // the headings.
  for (int i = 1; i <= 10; ++i) {
    const auto n = std::size_t(i - 1);
    grid->addWidget(new QLabel(QString(QLatin1Char(engine::VarName(i))) + QStringLiteral(" ="), tsVars), i, 0);
    VarExprEdits[n] = NamedEdit(tsVars, exprNames[n]);
    GuardEngineEdit(*VarExprEdits[n]);
    VarValueEdits[n] = NamedEdit(tsVars, valueNames[n]);
    // The value edits are read-only and take no focus: only an evaluation writes them.
    VarValueEdits[n]->setReadOnly(true);
    VarValueEdits[n]->setFocusPolicy(Qt::NoFocus);
    auto* calculate = new QPushButton(QStringLiteral("Calculate"), tsVars);
    // Each button captures its own i and n, so it evaluates only its row, and does nothing while a
    // calculation runs.
    connect(calculate, &QPushButton::clicked, this, [this, i, n] {
      if (calc_.Calculating())
        return;
      EvalVariableEdit(i, *VarExprEdits[n], *VarValueEdits[n]);
    });
    grid->addWidget(VarExprEdits[n], i, 1);
    grid->addWidget(VarValueEdits[n], i, 2);
    grid->addWidget(calculate, i, 3);
  }
  lbError = new QLabel(tsVars);
  lbError->setObjectName(QStringLiteral("lbError"));
  lbError->setStyleSheet(QStringLiteral("color: #ff0000;"));
  // lbError spans the expression and value columns; each evaluation of a non-empty row writes or
  // clears it.
  grid->addWidget(lbError, 11, 1, 1, 2);
  auto* buttons = new QHBoxLayout;
  auto* all = ClickButton(tsVars, QStringLiteral("Calculate All"), this, [this] { CalculateAll(); });
  buttons->addWidget(all);
  BitBtn13 = ClickButton(tsVars, QStringLiteral("Save"), this, [this] { SaveVariablesFile(); });
  BitBtn14 = ClickButton(tsVars, QStringLiteral("Load"), this, [this] { LoadVariablesFile(); });
  buttons->addWidget(BitBtn13);
  buttons->addWidget(BitBtn14);
  buttons->addWidget(HelpButton(tsVars));
  buttons->addStretch();
  grid->addLayout(buttons, 12, 1, 1, 3);
  grid->setColumnStretch(1, 2);
  grid->setColumnStretch(2, 1);
  grid->setRowStretch(13, 1);
}

QString TVariablesPage::ValueText(int i) const
{
  // VarValues is indexed by i itself, from 1 to 10, unlike the edits at i - 1.
  const engine::Extended value = engine::VarValues[std::size_t(i)];
  // The mark of a variable without a value is no number, whatever the variable's definition.
  if (value == engine::UndefinedValue)
    return QStringLiteral("Undefind");
  return platform::FromLatin1(engine::ShownValueText(calc_.DisplayDigits, value));
}

void TVariablesPage::ShowVariables()
{
  for (int i = 1; i <= 10; ++i) {
    // Here n is i, so the edits take n - 1 while VarExprs takes n.
    const auto n = std::size_t(i);
    VarExprEdits[n - 1]->setText(platform::FromLatin1(engine::VarExprs[n]));
    VarValueEdits[n - 1]->setText(ValueText(i));
  }
}

std::optional<int> TVariablesPage::EvalVariableEdit(int i, QLineEdit& exprEdit, QLineEdit& valueEdit)
{
  const QString typed = exprEdit.text();
  // An empty expression leaves the value edit and lbError as they are.
  if (typed.isEmpty())
    return std::nullopt;
  // The evaluation that asked for this variable goes on with its own text.
  const engine::ScannerState outer;
  std::string text = ToEngineText(typed).Text;
  const engine::TCalculation calculation = engine::Calculate(text, {.KeepsResult = false});
  if (calculation.Failed) {
    valueEdit.setText(ValueText(i));  // Calculate All left it without a value
    lbError->setText(platform::FromLatin1(engine::ErrorText(calculation.ErrorCode)) +
                     QStringLiteral(": position ") + QString::number(calculation.ErrorPos));
    if (exprEdit.isVisible())
      exprEdit.setFocus();
    // The selection starts at ErrorPos - 1, never below 0, and spans ErrorSpan characters:
    // ErrorPos 5 with span 2 selects the characters at indexes 4 and 5.
    exprEdit.setSelection(std::max(calculation.ErrorPos - 1, 0), calculation.ErrorSpan);
    return calculation.ErrorCode;
  }
  // Spaces are dropped only from the stored definition, after the calculation succeeded: "x + 1"
  // is kept as "x+1".
  std::erase(text, ' ');
  engine::SetVariableDefinition(i, std::move(text));
  engine::SetVariableValue(i, calculation.Value);
  // A value the number base cannot show reads as the format leaves it.
  valueEdit.setText(ValueText(i));
  lbError->clear();
  return std::nullopt;
}

void TVariablesPage::CalculateAll()
{
  if (calc_.Calculating())
    return;
  // One scope covers both passes.
  const CalculationScope scope(calc_, TPages::Kept);
  // Defined variables are computed afresh; a value given without a definition stays.
  for (int i = 1; i <= 10; ++i) {
    std::string definition = ToEngineText(VarExprEdits[std::size_t(i - 1)]->text()).Text;
    // The first pass sets all ten definitions before any is evaluated; an empty edit clears the
    // definition but leaves the value.
    if (!definition.empty())
      engine::SetVariableValue(i, engine::UndefinedValue);
    engine::SetVariableDefinition(i, std::move(definition));
  }
  for (int i = 1; i <= 10; ++i)
    EvalVariableEdit(i, *VarExprEdits[std::size_t(i - 1)], *VarValueEdits[std::size_t(i - 1)]);
}

void TVariablesPage::SaveVariablesFile()
{
  if (calc_.Calculating())
    return;
  // Everything is calculated before the dialog opens, and stays calculated if the dialog is
  // cancelled.
  CalculateAll();
  platform::TSaveDialog& dialog = calc_.DM.SaveDialog1;
  SetUpFileDialog(dialog, QStringLiteral("Save variables to File"), QStringLiteral("VAR"),
                  QStringLiteral("Variables files (*.VAR)|*.VAR"),
                  platform::ofOverwritePrompt | platform::ofHideReadOnly);
  if (!dialog.Execute())
    return;
  WriteLinesOrSay(dialog.FileName, VariablesFileLines());
}

void TVariablesPage::LoadVariablesFile()
{
  if (calc_.Calculating())
    return;
  platform::TOpenDialog& dialog = calc_.DM.OpenDialog1;
  if (ChooseFileToLoad(dialog, QStringLiteral("Load variables from File"), QStringLiteral("VAR"),
                       QStringLiteral("User variables files (*.VAR)|*.VAR"))) {
    try {
      // Lines that ReadVariablesFileLines refuses come back as one error text, which is shown
      // before the page goes on.
      const QString error = ReadVariablesFileLines(platform::ReadTextLines(dialog.FileName));
      if (!error.isEmpty())
        platform::ShowError(error);
    } catch (const platform::EFileError&) {
      // An unreadable file returns here, before the edits are rewritten, so they keep what was
      // typed.
      platform::ShowError(QStringLiteral("Can't open file ") + dialog.FileName);
      return;
    }
  }
  // Also reached when no file was chosen: the edits are rewritten from the engine's definitions
  // and all are calculated again, so text typed but not calculated is replaced.
  ShowVariables();
  CalculateAll();
}

}  // namespace app
