/*
 * Builds the question dialog and its three askers. Each asker puts the current value into the edit
 * and shows the dialog modally through Ask. It repeats until OK brings an entry that passes its
 * check or Cancel ends the loop, and it writes the value back only on success. Entries are
 * evaluated by EvaluateCell while an engine::ScannerState is held for the whole questioning.
 */
#include "tools/matrix/MatrixQuestion.h"

#include "tools/EngineText.h"
#include "tools/matrix/MatrixCalculator.h"
#include "tools/matrix/MatrixText.h"

#include "engine/state/ScannerState.h"
#include "engine/state/StateView.h"
#include "platform/Application.h"
#include "platform/ClipboardText.h"
#include "platform/Shell.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace tools {

namespace {

// Errors that depend on the value put in for A: the trial with 1 may meet them and still be sound.
bool ValueDependentError(int code) { return (code >= 8 && code <= 13) || code == 24; }

}  // namespace

TfmMult::TfmMult(QWidget* parent) : Form(parent)
{
  setObjectName(QStringLiteral("fmMult"));
  Label1 = new QLabel(QStringLiteral("Expession"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  QPalette red = Label1->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  Label1->setPalette(red);
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setMinimumWidth(260);
  btOK = new QPushButton(QStringLiteral("       &OK"), this);
  btCancel = new QPushButton(QStringLiteral("     &Cancel"), this);
  btHelp = new QPushButton(QStringLiteral("       &Help"), this);
  btOK->setObjectName(QStringLiteral("btOK"));
  btCancel->setObjectName(QStringLiteral("btCancel"));
  btHelp->setObjectName(QStringLiteral("btHelp"));
  // OK and Cancel close the modal dialog with their results; Help only opens the help file and
  // leaves the dialog open.
  BindModalButton(btOK, platform::mrOk);
  BindModalButton(btCancel, platform::mrCancel);
  SetDefaultButton(btOK);
  SetCancelButton(btCancel);
  // No button becomes the default through focus, so Enter reaches OK only through
  // SetDefaultButton.
  for (QPushButton* b : {btOK, btCancel, btHelp})
    b->setAutoDefault(false);
  connect(btHelp, &QPushButton::clicked, this,
          [] { platform::ShowHelp(platform::ProgramFolder() + QStringLiteral("Vexal.hlp")); });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* b : {btOK, btCancel, btHelp})
    buttons->addWidget(b);
  auto* column = new QVBoxLayout(this);
  column->addWidget(Label1);
  column->addWidget(Edit1);
  column->addLayout(buttons);
  // The window takes the size its controls need, and a window manager is told it can be no other, so
  // none of them is cut off.
  column->setSizeConstraint(QLayout::SetFixedSize);
}

bool TfmMult::Ask(const QString& caption, QString& text)
{
  setWindowTitle(caption);
  Edit1->setText(text);
  // The whole text is selected so that typing replaces the old value.
  Edit1->selectAll();
  Edit1->setFocus();
  // Any result other than OK counts as Cancel and leaves text as it was.
  if (ShowModal() != platform::mrOk)
    return false;
  text = Edit1->text();
  return true;
}

bool TfmMult::AskReal(engine::Extended& x)
{
  const engine::ScannerState outer;
  // After a failed evaluation the loop shows the dialog again with the entry the user typed,
  // because Ask has already written it into text.
  QString text = platform::FromLatin1(MatrixValueText(x));
  while (Ask(QStringLiteral("r*A"), text)) {
    engine::Extended value = 0;
    if (EvaluateCell(EngineBytes(text), value)) {
      x = value;
      return true;
    }
  }
  return false;
}

bool TfmMult::AskInteger(int& n)
{
  const engine::ScannerState outer;
  QString text = QString::number(n);
  while (Ask(QStringLiteral("Power(A,n)"), text)) {
    engine::Extended value = 0;
    // The value must be whole and within int range. For example, 2.5 or 3e9 asks again, while 4.0
    // gives n = 4.
    if (EvaluateCell(EngineBytes(text), value) && value == std::nearbyint(value) &&
        std::fabs(value) <= 2147483647.0L) {
      n = static_cast<int>(std::nearbyint(value));
      return true;
    }
  }
  return false;
}

bool TfmMult::AskFunction(std::string& f)
{
  const engine::ScannerState outer;
  // When no function is stored yet, a sample expression is offered.
  QString text = platform::FromLatin1(f.empty() ? std::string("sin(A)+cos(A)/3") : f);
  while (Ask(QStringLiteral("Function f(A)"), text)) {
    std::string trial = EngineBytes(text);
    // Each "(A)" is replaced by "(1)" so the expression can be tried with A = 1; for example,
    // "sin(A)+cos(A)/3" is tried as "sin(1)+cos(1)/3". Only the parenthesised form is replaced, so
    // other uses of A stay as typed.
    for (std::size_t at = trial.find("(A)"); at != std::string::npos; at = trial.find("(A)", at + 3))
      trial.replace(at, 3, "(1)");
    engine::Extended value = 0;
    // A trial that fails with a value-dependent error code still accepts the entry, because
    // another value of A may evaluate. The untried text is stored, not the trial.
    if (EvaluateCell(trial, value) || ValueDependentError(engine::ErrorCode)) {
      f = EngineBytes(text);
      return true;
    }
  }
  return false;
}

}  // namespace tools
