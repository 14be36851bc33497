/*
 * Implements the axis value dialogs. Each constructor builds its controls and a grid layout, then
 * calls MakeButtons for OK and Cancel. FormShow fills the controls from the public fields
 * (DateTimeMode, EditValue, IncrementValue, ExactDateTime, StepIndex). BitBtn1Click converts the
 * typed text through Converted. Only on success does it write the result field and set mrOk; on
 * failure an error box is shown and the dialog stays open. Cancel is bound straight to mrCancel.
 * In the increment dialog, the radio group, combo and check box update ExactDateTime and StepIndex
 * as soon as they are used.
 */
#include "chart/editor/AxisDialogs.h"

#include "chart/editor/DateTimeText.h"
#include "chart/editor/IncrementText.h"
#include "chart/support/DateSteps.h"
#include "chart/support/Messages.h"
#include "platform/ExceptionBoundary.h"
#include "platform/Exceptions.h"
#include "platform/MessageDlg.h"
#include "platform/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace chart {

namespace {

// The %s slot is filled with the exception's message by FormatMessage.
constexpr const char* kIncorrectValue = "Incorrect value. Reason: %s";
// Positions of the two items that RadioGroup1 receives in the TAxisIncrement constructor, in that
// order.
constexpr int kStandardItem = 0;
constexpr int kCustomItem = 1;

// Runs a conversion; its error is reported and false returned.
template <class Convert>
bool Converted(Convert convert)
{
  // Only platform::Exception is caught here; an exception of any other type passes out of
  // Converted.
  try {
    convert();
    return true;
  } catch (const platform::Exception& e) {
    platform::MessageDlg(FormatMessage(kIncorrectValue, {e.Message()}), platform::mtError, platform::mbOK);
    return false;
  }
}

}  // namespace

void TAxisValueDialog::MakeButtons()
{
  BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn2 = new QPushButton(QStringLiteral("Cancel"), this);
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  // OK goes through platform::Guarded to the subclass's BitBtn1Click, which decides whether to
  // close; Cancel is bound to mrCancel with no check.
  connect(BitBtn1, &QPushButton::clicked, this, platform::Guarded([this](bool) { BitBtn1Click(); }));
  BindModalButton(BitBtn2, platform::mrCancel);
  SetDefaultButton(BitBtn1);
  SetCancelButton(BitBtn2);
}

TAxisMaxMin::TAxisMaxMin(QWidget* owner)
    : TAxisValueDialog(owner, "AxisMaxMin", QStringLiteral("Axis Maximum and Minimum"))
{
  Label1 = new QLabel(QStringLiteral("&Date:"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  EMaximum = new QLineEdit(this);
  EMaximum->setObjectName(QStringLiteral("EMaximum"));
  EMaximum->setToolTip(QStringLiteral("Enter Date"));
  Label1->setBuddy(EMaximum);
  Label2 = new QLabel(QStringLiteral("&Time:"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  EMinimum = new QLineEdit(this);
  EMinimum->setObjectName(QStringLiteral("EMinimum"));
  EMinimum->setToolTip(QStringLiteral("Enter Time"));
  Label2->setBuddy(EMinimum);
  MakeButtons();

  auto* layout = new QGridLayout(this);
  layout->addWidget(Label1, 0, 0);
  layout->addWidget(EMaximum, 0, 1);
  // Row 0 holds the date (or value) and OK; row 1 holds the time and Cancel.
  layout->addWidget(BitBtn1, 0, 2);
  layout->addWidget(Label2, 1, 0);
  layout->addWidget(EMinimum, 1, 1);
  layout->addWidget(BitBtn2, 1, 2);

}

void TAxisMaxMin::FormShow()
{
  if (DateTimeMode) {
    // A value below 1 hides the date row: 0.5 shows only the time edit, while 2.25 shows both a
    // date and a time.
    const bool hasDate = EditValue >= 1;
    Label1->setVisible(hasDate);
    EMaximum->setVisible(hasDate);
    if (hasDate)
      EMaximum->setText(DateText(EditValue));
    Label2->setVisible(true);
    EMinimum->setVisible(true);
    EMinimum->setText(TimeText(EditValue));
    (hasDate ? EMaximum : EMinimum)->setFocus();
    return;
  }
  // Number mode: tooltips cleared, the first label renamed, and the time row hidden, so only
  // EMaximum is read.
  EMaximum->setToolTip({});
  EMinimum->setToolTip({});
  Label1->setText(QStringLiteral("Value:"));
  EMaximum->setVisible(true);
  EMaximum->setText(NumberText(EditValue));
  Label2->setVisible(false);
  EMinimum->setVisible(false);
  EMaximum->setFocus();
}

void TAxisMaxMin::BitBtn1Click()
{
  double value = 0;
  const bool ok = Converted([&] {
    // Three parses keyed on the mode and on whether the date edit is hidden; with both edits
    // shown, the date text and time text are joined with one space before parsing.
    if (!DateTimeMode)
      value = NumberFromText(EMaximum->text());
    else if (EMaximum->isHidden())
      value = TimeFromText(EMinimum->text());
    else
      value = DateTimeFromText(EMaximum->text() + u' ' + EMinimum->text());
  });
  if (!ok)
    return;
  // Reached only after a successful conversion, so a bad text leaves EditValue unchanged.
  EditValue = value;
  SetModalResult(platform::mrOk);
}

TAxisIncrement::TAxisIncrement(QWidget* owner) : TAxisValueDialog(owner, "AxisIncrement", QStringLiteral("Axis Increment"))
{
  RadioGroup1 = new platform::RadioGroup(this);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  RadioGroup1->setTitle(QStringLiteral("Increment:"));
  RadioGroup1->SetItems({QStringLiteral("&Standard:"), QStringLiteral("&Custom:")});
  CBSteps = new QComboBox(this);
  CBSteps->setObjectName(QStringLiteral("CBSteps"));
  // The combo's current index is later read back as an index into kDateTimeStep, bounded by
  // kStepKinds.
  CBSteps->addItems(DateTimeStepNames());
  CBSteps->setMaxVisibleItems(18);
  Label1 = new QLabel(QStringLiteral("&Increment:"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  ECustom = new QLineEdit(this);
  ECustom->setObjectName(QStringLiteral("ECustom"));
  Label1->setBuddy(ECustom);
  CBExact = new QCheckBox(QStringLiteral("&Exact Date Time"), this);
  CBExact->setObjectName(QStringLiteral("CBExact"));
  MakeButtons();

  auto* layout = new QGridLayout(this);
  // The radio group spans rows 0 and 1 of column 0; the custom edit sits in row 2 and the check
  // box in row 3.
  layout->addWidget(RadioGroup1, 0, 0, 2, 1);
  layout->addWidget(CBSteps, 0, 1);
  layout->addWidget(BitBtn1, 0, 2);
  layout->addWidget(Label1, 1, 1);
  layout->addWidget(BitBtn2, 1, 2);
  layout->addWidget(ECustom, 2, 1);
  layout->addWidget(CBExact, 3, 1);

  // A plain callback, not wrapped in Guarded as the two Qt connections below are.
  RadioGroup1->OnClick = [this] { RadioGroup1Click(); };
  connect(CBExact, &QCheckBox::clicked, this, platform::Guarded([this](bool) { CBExactClick(); }));
  connect(CBSteps, &QComboBox::activated, this, platform::Guarded([this](int) { CBStepsChange(); }));
}

void TAxisIncrement::FormShow()
{
  CBExact->setVisible(DateTimeMode);
  CBExact->setChecked(ExactDateTime);
  if (!DateTimeMode) {
    CBSteps->setVisible(false);
    RadioGroup1->setVisible(false);
    // Forces the custom item. BitBtn1Click's standard branch also requires DateTimeMode, so number
    // mode always parses ECustom as a number.
    RadioGroup1->SetItemIndex(kCustomItem);
    ECustom->setToolTip({});
    ECustom->setEnabled(true);
    ECustom->setText(NumberText(IncrementValue));
    // The edit moves up level with the OK button; its label keeps its place above it.
    auto* layout = static_cast<QGridLayout*>(this->layout());
    layout->addWidget(Label1, 0, 0);
    layout->addWidget(ECustom, 0, 1);
    ECustom->setFocus();
    return;
  }
  ECustom->setToolTip(QStringLiteral("Enter [Number of Days] [hh:mm:ss]"));
  ECustom->setText(CustomIncrementText(IncrementValue));
  // Standard mode only when exact is on and StepIndex is a valid step; otherwise, for example with
  // StepIndex -1, the dialog opens in custom mode.
  if (ExactDateTime && StepIndex >= 0 && StepIndex < kStepKinds) {
    RadioGroup1->SetItemIndex(kStandardItem);
    CBSteps->setEnabled(true);
    CBSteps->setCurrentIndex(StepIndex);
    ECustom->clear();
    ECustom->setEnabled(false);
    CBExact->setEnabled(true);
    CBSteps->setFocus();
    return;
  }
  RadioGroup1->SetItemIndex(kCustomItem);
  // Index -1 leaves the combo with no selection.
  CBSteps->setCurrentIndex(-1);
  CBSteps->setEnabled(false);
  CBExact->setEnabled(false);
  ECustom->setEnabled(true);
  ECustom->setFocus();
}

// Choosing a standard step also forces exact date-time on, and an out-of-range StepIndex is reset
// to 0, the first step.
void TAxisIncrement::ChooseStandard()
{
  ECustom->setEnabled(false);
  CBExact->setEnabled(true);
  CBExact->setChecked(true);
  ExactDateTime = true;
  CBSteps->setEnabled(true);
  if (StepIndex < 0 || StepIndex >= kStepKinds)
    StepIndex = 0;
  CBSteps->setCurrentIndex(StepIndex);
  CBSteps->setFocus();
}

// Custom mode turns exact off and disables it; the edit is refilled from IncrementValue,
// discarding any typed text.
void TAxisIncrement::ChooseCustom()
{
  ECustom->setEnabled(true);
  CBExact->setChecked(false);
  CBExact->setEnabled(false);
  ExactDateTime = false;
  CBSteps->setEnabled(false);
  ECustom->setText(CustomIncrementText(IncrementValue));
  ECustom->setFocus();
}

void TAxisIncrement::RadioGroup1Click()
{
  if (RadioGroup1->ItemIndex() == kStandardItem)
    ChooseStandard();
  else
    ChooseCustom();
}

void TAxisIncrement::CBExactClick()
{
  // ExactDateTime and StepIndex change as soon as their controls are used, so they keep the new
  // values even if the dialog is cancelled.
  ExactDateTime = CBExact->isChecked();
  // Unchecking moves to custom explicitly; checking changes only ExactDateTime.
  if (!ExactDateTime) {
    RadioGroup1->SetItemIndex(kCustomItem);
    ChooseCustom();
  }
}

void TAxisIncrement::CBStepsChange() { StepIndex = CBSteps->currentIndex(); }

void TAxisIncrement::BitBtn1Click()
{
  double value = 0;
  // The standard item counts only in date-time mode.
  const bool standard = DateTimeMode && RadioGroup1->ItemIndex() == kStandardItem;
  if (standard) {
    const int step = CBSteps->currentIndex();
    // With no step chosen, OK does nothing: no message, and the dialog stays open.
    if (step < 0 || step >= kStepKinds)
      return;  // no step chosen: nothing to take
    value = kDateTimeStep[std::size_t(step)];
  } else if (!Converted([&] {
               // Date-time mode parses a number of days and a time, while number mode parses a
               // plain number; a failure reports the error and returns without touching
               // IncrementValue.
               value = DateTimeMode ? CustomIncrementFromText(ECustom->text()) : NumberFromText(ECustom->text());
             })) {
    return;
  }
  IncrementValue = value;
  SetModalResult(platform::mrOk);
}

}  // namespace chart
