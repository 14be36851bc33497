// The road of one calculation: Enter or "=", the prepared input, the evaluation, the result or the error,
// and the history, results and tape; the keys of the window and the insertions at the caret.

#include "app/MainWindow.h"

#include "app/BaseNames.h"
#include "app/CalculationScope.h"
#include "app/EngineText.h"
#include "app/LinesMemo.h"
#include "app/ProgramFiles.h"

#include "controls/textfile/TextFileEditor.h"
#include "engine/evaluator/Calculation.h"
#include "engine/state/ComplexEvaluatorSeam.h"
#include "engine/builtins/ComplexFunctionTable.h"
#include "engine/state/ErrorText.h"
#include "engine/state/EvaluatorSeam.h"
#include "engine/builtins/FunctionTable.h"
#include "engine/evaluator/Modes.h"
#include "engine/evaluator/ResultText.h"
#include "engine/state/StateView.h"
#include "engine/state/UserBreakSeam.h"
#include "engine/state/VariablesSeam.h"

#include "platform/Application.h"
#include "platform/ClipboardText.h"
#include "platform/MessageDlg.h"
#include "platform/Shell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <string_view>

namespace app {

namespace {

// A box the user types text into: a page's own editor, edit, editable list or memo.
bool TakesTypedText(const QWidget* widget)
{
  if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
    return !edit->isReadOnly();
  if (const auto* box = qobject_cast<const QComboBox*>(widget))
    return box->isEditable();
  return qobject_cast<const QPlainTextEdit*>(widget) != nullptr;
}

using platform::FromLatin1;

// An engine message as text: Latin-1, except the file name of the loader's "Cannot load <name>!", which
// holds the file system's bytes of the path.
QString EngineMessage(const std::string& message)
{
  static constexpr std::string_view kCannotLoad = "Cannot load ";
  if (!message.starts_with(kCannotLoad) || !message.ends_with('!'))
    return FromLatin1(message);
  const std::string name = message.substr(kCannotLoad.size(), message.size() - kCannotLoad.size() - 1);
  return FromLatin1(std::string(kCannotLoad)) + FromEngineFileName(name) + QLatin1Char('!');
}

}  // namespace

void TfmCalc::DisablePages()
{
  pcCalc->setEnabled(false);
}

void TfmCalc::EnablePages()
{
  pcCalc->setEnabled(true);
}

void TfmCalc::CalculationEnded()
{
  if (calculating_)
    return;
  userVariables_->ShowWaitingUserVariables();
  // A close asked for during the calculation happens now that it has ended.
  if (closeRequested_) {
    QTimer::singleShot(0, this, [this] {
      closeRequested_ = false;
      modalRunsEnded_.reset();  // the close itself may tell of a failure (the settings not written)
      close();
    });
    return;
  }
  // So do the changes of form asked for meanwhile, after what the calculation's caller still shows.
  if (!waitingFormChanges_.empty())
    QTimer::singleShot(0, this, [this] { MakeWaitingFormChanges(); });
}

void TfmCalc::MakeWaitingFormChanges()
{
  std::vector<TWaitingFormChange> waiting = std::move(waitingFormChanges_);
  waitingFormChanges_.clear();
  if (waiting.empty())
    return;
  // The forms between were never shown: no value and no tape line in them.
  const auto asked = [&waiting](TFormTape tape) {
    return std::ranges::any_of(waiting, [tape](const TWaitingFormChange& change) { return change.Tape == tape; });
  };
  const TFormTape tape = asked(TFormTape::Base)          ? TFormTape::Base
                         : asked(TFormTape::ComplexForm) ? TFormTape::ComplexForm
                                                         : TFormTape::None;
  ChangeForm(
      [this, waiting = std::move(waiting)] {
        ShowFormDigits();
        for (const TWaitingFormChange& change : waiting)
          change.Apply();
      },
      tape);
}

void TfmCalc::SetResultColor(bool error)
{
  resultShowsError_ = error;
  Edit2->setStyleSheet(error ? QStringLiteral("color: #ff0000;") : QStringLiteral("color: #0000ff;"));
}

void TfmCalc::ShowCalcError(int code, int pos, int span) { ShowCalcError(FromLatin1(engine::ErrorText(code)), pos, span); }

void TfmCalc::ShowCalcError(const QString& message, int pos, int span)
{
  line_.Failed(Edit1->text(), engine::NumberBase, ComplexMode);
  SetResultColor(true);
  Edit2->setText(message + QStringLiteral(": position ") + QString::number(pos));
  Edit1->setFocus();
  Edit1->setSelection(std::max(pos - 1, 0), span);
}

void TfmCalc::ReturnClick()
{
  // The engine is not re-entrant: a calculation started while one runs does nothing.
  if (calculating_)
    return;
  const CalculationScope scope(*this, calculating_);
  const QString typed = Edit1->text();
  if (typed.isEmpty())
    return;
  const std::optional<QString> text = CalculateLine(typed, DisplayDigits);
  if (!text)
    return;
  Edit2->clear();
  SetResultColor(false);
  Edit2->setText(*text);
  Edit1->selectAll();
  if (Edit1->isModified())
    AddToLists(typed, Edit2->text());
}

std::optional<QString> TfmCalc::CalculateLine(const QString& typed, int digits)
{
  const platform::HourglassCursor hourglass;
  const engine::TCalculation calculation =
      engine::Calculate(ToEngineText(typed).Text, {.Complex = ComplexMode, .Digits = digits});
  if (calculation.Failed) {
    Edit2->clear();
    ShowCalcError(calculation.ErrorCode, calculation.ErrorPos, calculation.ErrorSpan);
    return std::nullopt;
  }
  if (ComplexMode)
    line_.Succeeded(typed, engine::NumberBase, calculation.ComplexValue);
  else
    line_.Succeeded(typed, engine::NumberBase, calculation.Value);
  resultKnown_[std::size_t(ModeIndex())] = true;
  return FromLatin1(calculation.Text);
}

TfmCalc::TKeptLines TfmCalc::KeptLines() const
{
  return {Edit1->text(), Edit2->text(), resultShowsError_, line_};
}

void TfmCalc::RestoreLines(const TKeptLines& kept)
{
  Edit1->setText(kept.Expression);
  Edit2->setText(kept.Result);
  SetResultColor(kept.Error);
  line_ = kept.Line;
}

void TfmCalc::ChangeForm(const std::function<void()>& apply, TFormTape tape)
{
  // The running calculation reads its modes to the end: the change waits for it.
  if (calculating_) {
    waitingFormChanges_.push_back({apply, tape});
    return;
  }
  const QString typed = Edit1->text();
  bool calculated = false;
  QString enterText;  // the result and the tape line as Enter shows them, in the form before the change
  QString enterTapeLine;
  if (!typed.isEmpty() && !line_.Holds(typed, ComplexMode)) {
    const CalculationScope scope(*this, calculating_);
    const int shownBase = engine::NumberBase;
    engine::SetNumberBase(line_.Base());
    // Without a result text: a value the old form cannot show is still shown in the new one.
    calculated = CalculateLine(typed, 0).has_value();
    if (calculated) {
      const TShownResult& value = line_.Shown(ComplexMode);
      int errorCode = 0;
      const std::string text = ComplexMode ? engine::ComplexToText(value.ComplexValue, DisplayDigits)
                                           : engine::ShownValueText(DisplayDigits, value.Value, errorCode);
      if (errorCode == 0) {
        enterText = FromLatin1(text);
        enterTapeLine = TapeLine(typed, enterText);
      }
    }
    engine::SetNumberBase(shownBase);
    if (!calculated) {  // the error shows; "?", the variables and the lists stay
      apply();
      return;
    }
  }
  apply();
  const bool shown = ShowLineResult();
  if (calculated) {
    Edit1->selectAll();
    if (enterText.isEmpty() && shown) {  // only the new form can show the value
      enterText = Edit2->text();
      enterTapeLine = TapeLine(typed, enterText);
    }
    // The calculation's own tape line only where the change writes none.
    if (Edit1->isModified() && !enterText.isEmpty())
      AddToLists(typed, enterText, tape == TFormTape::None || !shown ? enterTapeLine : QString());
  }
  if (!shown || tape == TFormTape::None)
    return;
  if (tape == TFormTape::ComplexForm) {
    InsertTapeLine(Edit1->text() + QStringLiteral(" = ") + Edit2->text());
    return;
  }
  InsertTapeLine(tape_->chbRes->isChecked() ? Edit2->text()
                                             : Edit1->text() + QStringLiteral(" = ") + Edit2->text() +
                                                   QStringLiteral("; Base=") + TapeBaseName(engine::NumberBase));
}

void TfmCalc::AddToLists(const QString& expression, const QString& result)
{
  AddToLists(expression, result, TapeLine(expression, result));
}

void TfmCalc::AddToLists(const QString& expression, const QString& result, const QString& tapeLine)
{
  cbResults->insertItem(0, result);
  cbResults->setCurrentIndex(-1);
  const int found = cbHistory->findText(expression, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (found != 0) {
    if (found > 0)
      cbHistory->removeItem(found);
    cbHistory->insertItem(0, expression);
  }
  cbHistory->setCurrentIndex(-1);
  if (!tapeLine.isEmpty())
    InsertTapeLine(tapeLine);
}

void TfmCalc::InsertTapeLine(const QString& line)
{
  tape_->mmTape->InsertProgramLineAtTop(line);
}

QString TfmCalc::TapeLine(const QString& expression, const QString& result) const
{
  if (tape_->chbRes->isChecked() && !ComplexMode)
    return result;
  QString line = expression + QStringLiteral(" = ") + result + QStringLiteral("; ");
  const auto& names = *engine::UsedVarNames;
  const auto& values = *engine::UsedVarValues;
  if (names.size() >= 10)
    return line;
  QString variables = QStringLiteral("; ");
  for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) {
    const QString name = FromLatin1(names[i]);
    if (name.isEmpty() || name == QString(QChar(0)))
      continue;
    if (variables.contains(name + QLatin1Char('=')))
      continue;
    const QString entry = name + QLatin1Char('=') + FromLatin1(engine::UsedValueText(values[i])) + QStringLiteral("; ");
    variables += entry;
    line += entry;
  }
  return line;
}

void TfmCalc::sbEQClick()
{
  if (calculating_)
    return;
  {
    const platform::HourglassCursor hourglass;
    ReturnClick();
  }
  Edit1->setFocus();
}

void TfmCalc::sbStopClick()
{
  engine::RequestStop();
}

void TfmCalc::HandleEnterKey()
{
  QWidget* focused = focusWidget();
  if (focused == Edit1) {
    ReturnClick();
    return;
  }
  if (focused == userVariables_->edName || focused == userVariables_->edValue) {
    userVariables_->btAddClick();
    return;
  }
  for (int i = 1; i <= 10; ++i)
    if (focused == variables_->VarExprEdits[std::size_t(i - 1)]) {
      if (calculating_)
        return;
      const CalculationScope scope(*this, calculating_, false);
      variables_->EvalVariableEdit(i, *variables_->VarExprEdits[std::size_t(i - 1)],
                                   *variables_->VarValueEdits[std::size_t(i - 1)]);
      return;
    }
}

void TfmCalc::FormKeyDown(int& key, platform::TShiftState shift)
{
  using namespace platform;
  if (key == VK_RETURN) {
    // The Enter that answered a dialog is not a new calculation.
    if (enterGuard_.EnterBelongsElsewhere()) {
      key = 0;
      return;
    }
    if (pcCalc->currentWidget() == tsCalc)
      ReturnClick();
    else
      HandleEnterKey();
    return;
  }
  if (key == VK_ESCAPE && Edit1->text().isEmpty() && cbHistory->count() > 0) {
    Edit1->setText(cbHistory->itemText(0));
    Edit1->selectAll();
    return;
  }
  if (key == VK_F1) {
    ShowHelp(HelpFileName());
    return;
  }
  // The text boxes of the pages keep their own Ctrl and Alt keys: the "Eval it" editor (find, replace,
  // undo, ...), the output format, the memos and edits; the shortcuts below write into the expression line.
  QWidget* focused = focusWidget();
  if ((shift & (ssCtrl | ssAlt)) && focused &&
      (evalIt_->OE->hasFocus() || (pcCalc->isAncestorOf(focused) && TakesTypedText(focused))))
    return;
  if (shift & ssCtrl) {
    static const std::pair<int, int> ctrlKeys[] = {
        {'1', 87}, {'4', 27}, {'A', 2},  {'C', 12}, {'D', 39}, {'F', 25}, {'G', 17}, {'I', 20}, {'J', 18},
        {'K', 21}, {'L', 16}, {'M', 38}, {'N', 4},  {'O', 3},  {'Q', 15}, {'R', 25}, {'S', 1},  {'T', 13},
        {'Y', 19}};
    if (key == 'E') {
      SetFunc(QStringLiteral("e"));
      key = 0;
      return;
    }
    if (key == 'P') {
      SetFunc(QString(QChar(182)));
      key = 0;
      return;
    }
    for (const auto& [k, tag] : ctrlKeys)
      if (key == k) {
        Clicker(tag);
        key = 0;  // the edit must not also act on the key (select all, copy, ...)
        return;
      }
    return;
  }
  if (shift & ssAlt) {
    static const std::pair<int, int> altKeys[] = {{'A', 5},  {'C', 9},  {'E', 14}, {'G', 26}, {'H', 6},
                                                  {'O', 22}, {'Q', 40}, {'R', 11}, {'S', 8},  {'T', 10}};
    // The shortcut inserts its name only: the line does not also take the letter.
    for (const auto& [k, tag] : altKeys)
      if (key == k) {
        Clicker(tag);
        key = 0;
        return;
      }
    for (int i = 1; i <= 10; ++i)
      if (key == engine::VarName(i)) {
        VariableButtonClick(i);
        key = 0;
        return;
      }
    return;
  }
  // Any other key: the assistant looks at the caret once the key has done its work.
  StartAssistantTimer(1);
}

void TfmCalc::SetFunc(const QString& text)
{
  // The selection the line lost when a list took the focus is still the one to replace.
  if (!Edit1->hasSelectedText() && lostSelectionStart_ >= 0)
    Edit1->setSelection(lostSelectionStart_, lostSelectionLength_);
  lostSelectionStart_ = -1;
  if (Edit1->hasSelectedText())
    Edit1->del();
  const int caretBefore = Edit1->cursorPosition();
  Edit1->insert(text);
  Edit1->setModified(true);
  for (const char* pattern : {"()", "(,)", "(,,)"}) {
    const int at = int(text.indexOf(QLatin1String(pattern)));
    if (at >= 0)
      Edit1->setCursorPosition(caretBefore + at + 1);
  }
  // The engine's text changes only between calculations (a shortcut may come while one runs).
  if (!calculating_)
    engine::SetLineText(ToEngineText(Edit1->text()).Text);
  Edit1->setFocus();
}

void TfmCalc::Clicker(int tag)
{
  std::string_view name;
  int argKind = 0;
  if (ComplexMode) {
    const engine::TComplexEntry* entry = engine::ComplexEntryOfCode(tag);
    if (entry == nullptr)
      return;  // a real-mode name, which complex mode lacks
    name = entry->Name;
    argKind = entry->ArgKind;
  } else {
    const auto table = engine::FunctionTable();
    if (tag < 0 || tag >= int(table.size()))
      return;
    name = table[std::size_t(tag)].Name;
    argKind = table[std::size_t(tag)].ArgKind;
  }
  static const char* const templates[] = {"", ")", ",)", ",,)"};
  const QString text = QString::fromLatin1(name.data(), qsizetype(name.size())) +
                       QString::fromLatin1(templates[std::clamp(argKind, 0, 3)]).left(25);
  HintFunction = tag;
  SetFunc(text);
  if (chAssistant->isChecked())
    ShowFunctionHint(HintFunction);
}

// The engine's host

bool TfmCalc::AskVariableValue(int i)
{
  return SetVar.Ask(i);
}

std::optional<int> TfmCalc::EvalVariableEdit(int i)
{
  if (i < 1 || i > 10)
    return EngineHost::EvalVariableEdit(i);
  QLineEdit& exprEdit = *variables_->VarExprEdits[std::size_t(i - 1)];
  // A definition made by an assignment shows in the edit before it is evaluated from there.
  if (exprEdit.text().isEmpty())
    exprEdit.setText(FromLatin1(engine::VarExprs[std::size_t(i)]));
  return variables_->EvalVariableEdit(i, exprEdit, *variables_->VarValueEdits[std::size_t(i - 1)]);
}

int TfmCalc::SetUserVariable(const std::string& name, engine::Extended value)
{
  return userVariables_->SetEngineUserVariable(name, true, value);
}

std::string TfmCalc::ChooseFunctionsFile()
{
  platform::TOpenDialog& dialog = DM.OpenDialog1;
  dialog.Title = QStringLiteral("Load functions from File");
  dialog.DefaultExt = QStringLiteral("FNC");
  dialog.Filter = QStringLiteral("User functions files (*.FNC)|*.FNC");
  dialog.Options = platform::ofHideReadOnly | platform::ofFileMustExist;
  return dialog.Execute() ? EngineFileName(dialog.FileName) : std::string();
}

void TfmCalc::ShowError(const std::string& message)
{
  platform::ShowError(EngineMessage(message));
}

void TfmCalc::PumpMessages()
{
  userVariables_->ShowWaitingUserVariables();
  platform::PumpMessages();
  if (platform::QuitPending())
    closeRequested_ = true;
}

bool TfmCalc::ConfirmStop()
{
  // A close stops the calculation unasked, also one that came while the question was open.
  if (closeRequested_ || platform::Confirm(QStringLiteral("Do you really want to stop the calculation?")) ||
      closeRequested_)
    return true;
  engine::ClearStopRequest();
  return false;
}

std::string TfmCalc::PrecisionText() const
{
  return ToEngineText(Edit3->text()).Text;
}

void TfmCalc::ShowIntermediateResult(const std::string& text)
{
  Edit2->setText(FromLatin1(text));
}

}  // namespace app
