/*
 * A modal dialog that asks for the expression defining one calculator variable. Ask fills the
 * labels and fields from the engine's variable tables and runs the dialog. On OK the expression
 * goes to the engine: the dialog closes on success, and otherwise it shows the engine's error and
 * selects its span. An answer that needs another undefined variable reaches Ask again while this
 * one runs, and that question goes to a new dialog over this one.
 */
#include "app/SetVarDialog.h"

#include "app/EngineCharValidator.h"
#include "app/EngineText.h"
#include "app/ProgramFiles.h"

#include "engine/state/ErrorText.h"
#include "engine/state/EvaluatorSeam.h"
#include "engine/evaluator/ResultText.h"
#include "engine/state/StateView.h"
#include "engine/state/UserBreakSeam.h"
#include "engine/state/VariablesSeam.h"

#include "platform/ScopedValue.h"
#include "platform/Shell.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace app {

namespace {

// The alignment given is always centred vertically too.
QLabel* RedLabel(const QString& text, QWidget* parent, Qt::Alignment alignment = Qt::AlignLeft)
{
  auto* label = new QLabel(text, parent);
  label->setStyleSheet(QStringLiteral("color: #ff0000;"));
  label->setAlignment(alignment | Qt::AlignVCenter);
  return label;
}

}  // namespace

TSetVar::TSetVar(QWidget* parent) : Form(parent, true)
{
  setObjectName(QStringLiteral("SetVar"));
  setWindowTitle(QStringLiteral("Set variable"));
  Edit1 = new QLineEdit(this);
  GuardEngineEdit(*Edit1);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit2 = new QLineEdit(this);
  Edit2->setObjectName(QStringLiteral("Edit2"));
  Edit2->setReadOnly(true);
  lbValue = RedLabel(QString(), this, Qt::AlignRight);
  lbExp = RedLabel(QString(), this, Qt::AlignRight);
  OKBtn = new QPushButton(QStringLiteral("&OK"), this);
  CancelBtn = new QPushButton(QStringLiteral("&Cancel"), this);
  HelpBtn = new QPushButton(QStringLiteral("&Help"), this);
  cbEval = new QCheckBox(QStringLiteral("Evaluate after settings"), this);
  cbEval->setChecked(true);

  auto* grid = new QGridLayout;
  grid->addWidget(RedLabel(QStringLiteral("Value"), this), 0, 0);
  grid->addWidget(lbValue, 0, 1);
  grid->addWidget(Edit2, 0, 2);
  grid->addWidget(RedLabel(QStringLiteral("Expession"), this), 1, 0);
  grid->addWidget(lbExp, 1, 1);
  grid->addWidget(Edit1, 1, 2);
  grid->setColumnStretch(2, 1);
  grid->setColumnMinimumWidth(2, 260);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cbEval);
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  buttons->addWidget(HelpBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);
  // Fixed to its laid-out size, at least 420 pixels wide.
  setFixedSize(sizeHint().expandedTo(QSize(420, 0)));

  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
  BindModalButton(CancelBtn, platform::mrCancel);
  SetCancelButton(CancelBtn);
  SetDefaultButton(OKBtn);
}

bool TSetVar::Ask(int i)
{
  // Each form asks for a variable without a value or definition, and an answer becomes its definition
  // before it is evaluated: the forms over one another are at most one per variable.
  if (asking_) {
    // The nested form takes the question, so this form's variable_ and fields stay as they are
    // until its own OK returns.
    TSetVar over(this);
    return over.Ask(i);
  }
  // Set back to false however Ask returns.
  const platform::TScopedValue<bool> asking(asking_, true);
  variable_ = i;
  const QString letter(QLatin1Char(engine::VarName(i)));
  lbValue->setText(letter);
  lbExp->setText(letter);
  Edit1->setText(QString::fromLatin1(engine::VarExprs[std::size_t(i)].c_str()));
  const engine::Extended value = engine::VarValues[std::size_t(i)];
  if (value == engine::UndefinedValue) {
    ShowValueText(QStringLiteral("undefined"), false);
  } else {
    // A value the notation cannot show reads as the calculator shows it: its message, in red.
    int errorCode = 0;
    const std::string text = engine::ShownValueText(engine::ValueDigits, value, errorCode);
    // A nonzero errorCode swaps the number text for the engine's message for that code.
    const std::string shown = errorCode == 0 ? text : engine::ErrorText(errorCode);
    ShowValueText(QString::fromLatin1(shown.c_str()), errorCode != 0);
  }
  // Any close other than OK gives false.
  return ShowModal() == platform::mrOk;
}

void TSetVar::showEvent(QShowEvent* event)
{
  Form::showEvent(event);
  // The dialog opens with the expression focused and selected.
  QTimer::singleShot(0, this, [this] {
    Edit1->setFocus();
    Edit1->selectAll();
  });
}

void TSetVar::ShowValueText(const QString& text, bool error)
{
  Edit2->setText(text);
  Edit2->setStyleSheet(error ? QStringLiteral("color: #ff0000;") : QString());
}

void TSetVar::OKBtnClick()
{
  // The expression is converted to the engine's text before it is evaluated; success ends the
  // dialog with OK.
  if (engine::EvalVariableText(variable_, ToEngineText(Edit1->text()).Text)) {
    SetModalResult(platform::mrOk);
    return;
  }
  if (!engine::ErrorFlag)
    return;  // an empty expression keeps the dialog open
  // A question the answer led to was cancelled, or the calculation is ending: so is this question.
  if (engine::FailedByBreak()) {
    SetModalResult(platform::mrCancel);
    return;
  }
  Edit2->setEnabled(true);
  ShowValueText(QString::fromLatin1(engine::ErrorText(engine::ErrorCode).c_str()) +
                    QStringLiteral(": position ") + QString::number(engine::ErrorPos),
                false);
  Edit2->setStyleSheet(QStringLiteral("color: #ff0000;"));
  Edit1->setFocus();
  // The selection starts one before ErrorPos, clamped at 0: ErrorPos 3 with span 2 selects
  // characters 2 and 3, counted from 0.
  Edit1->setSelection(std::max(engine::ErrorPos - 1, 0), engine::ErrorSpan);
  // The error is cleared so the next OK starts without it.
  engine::ClearError();
}

void TSetVar::HelpBtnClick()
{
  platform::ShowHelp(HelpFileName());
}

}  // namespace app
