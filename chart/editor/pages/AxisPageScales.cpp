// The axis page's "Scales" tab: automatic range, maximum, minimum, increment, logarithmic, inverted.
#include "chart/editor/pages/AxisPage.h"

#include "chart/editor/AxisDialogs.h"
#include "chart/editor/DateTimeText.h"
#include "chart/editor/IncrementText.h"
#include "chart/model/ChartAxis.h"
#include "chart/support/ChartExceptions.h"
#include "chart/support/DateSteps.h"
#include "chart/support/Messages.h"
#include "chart/support/NumberPicture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace chart {

namespace {

// A date-time value of at least one day shows its date and time, a smaller one its time only.
QString RangeText(const TCustomChartAxis& axis, bool dateTime, double value)
{
  // Values that are not dates use the axis' number format, the same one the increment text gets.
  if (!dateTime)
    return FormatFloatPicture(axis.AxisValuesFormat(), value);
  // For example, 1.5 shows a date and a time, while 0.25 shows only a time.
  if (value >= 1)
    return DateText(value) + u' ' + TimeText(value);
  return TimeText(value);
}

}  // namespace

void TFormTeeAxis::FillScales()
{
  TCustomChartAxis& axis = *axis_;
  const bool dateTime = axis.IsDateTimeAxis();
  QString increment;
  // GetIncrementText writes its result into increment through its reference parameter.
  GetIncrementText(this, dateTime, true, increment, axis.AxisValuesFormat(), axis.Increment());
  LAxisIncre->setText(increment);
  LAxisMin->setText(RangeText(axis, dateTime, axis.Minimum()));
  LAxisMax->setText(RangeText(axis, dateTime, axis.Maximum()));
  CBAutomatic->setChecked(axis.Automatic());
  CBAutoMax->setChecked(axis.AutomaticMaximum());
  CBAutoMin->setChecked(axis.AutomaticMinimum());
  CBLogarithmic->setChecked(axis.Logarithmic());
  // The depth axis never offers the logarithmic option.
  CBLogarithmic->setEnabled(!axis.IsDepth());
  CBInverted->setChecked(axis.Inverted());
  // A Change button works only when the bound is fixed. With Automatic off and only the maximum's
  // Auto on, BAxisMax is disabled and BAxisMin is enabled.
  BAxisMax->setEnabled(!axis.Automatic() && !axis.AutomaticMaximum());
  BAxisMin->setEnabled(!axis.Automatic() && !axis.AutomaticMinimum());
  // While Automatic is on, the per-bound Auto boxes are disabled and keep showing their stored
  // state.
  CBAutoMax->setEnabled(!axis.Automatic());
  CBAutoMin->setEnabled(!axis.Automatic());
}

void TFormTeeAxis::CBAutomaticClick()
{
  const bool on = CBAutomatic->isChecked();
  axis_->SetAutomatic(on);
  if (on) {
    // The axis recomputes its range so that the labels refreshed below show the automatic maximum
    // and minimum.
    axis_->AdjustMaxMin();
  } else {
    // Turning Automatic off clears both per-bound flags, so both bounds become fixed and both
    // Change buttons are enabled.
    axis_->SetAutomaticMaximum(false);
    axis_->SetAutomaticMinimum(false);
  }
  FillActiveTab();
}

void TFormTeeAxis::CBAutoMaxClick(bool maximum)
{
  if (maximum)
    axis_->SetAutomaticMaximum(CBAutoMax->isChecked());
  else
    axis_->SetAutomaticMinimum(CBAutoMin->isChecked());
  // The range is recomputed after either flag changes, so the refreshed labels show the new bound.
  axis_->AdjustMaxMin();
  // Refilling the tab updates the labels and the enabled state of the Change buttons.
  FillActiveTab();
}

void TFormTeeAxis::BAxisMaxClick(bool maximum)
{
  TAxisMaxMin dialog(this);
  dialog.setWindowTitle((maximum ? QStringLiteral("Maximum ") : QStringLiteral("Minimum ")) + AxisName());
  dialog.DateTimeMode = axis_->IsDateTimeAxis();
  dialog.EditValue = maximum ? axis_->Maximum() : axis_->Minimum();
  // Cancel leaves the axis and its automatic flags untouched.
  if (dialog.ShowModal() != platform::mrOk)
    return;
  // The axis refuses a maximum below its minimum (and the reverse) and keeps its value.
  if (maximum) {
    axis_->SetMaximum(dialog.EditValue);
    // The check box is cleared in code, which does not emit clicked, so CBAutoMaxClick is not
    // triggered here.
    CBAutoMax->setChecked(false);
    axis_->SetAutomaticMaximum(false);
  } else {
    axis_->SetMinimum(dialog.EditValue);
    CBAutoMin->setChecked(false);
    axis_->SetAutomaticMinimum(false);
  }
  // Refilling shows the value the axis actually kept, which may differ from the one typed.
  FillActiveTab();
}

void TFormTeeAxis::BIncreClick()
{
  TAxisIncrement dialog(this);
  dialog.setWindowTitle(FormatMessage("Desired %s Increment", {AxisName()}));
  dialog.DateTimeMode = axis_->IsDateTimeAxis();
  dialog.ExactDateTime = axis_->ExactDateTime();
  dialog.IncrementValue = axis_->Increment();
  // Preselects the dialog's step from the current increment.
  dialog.StepIndex = StepKindOf(axis_->Increment());
  if (dialog.ShowModal() != platform::mrOk)
    return;
  axis_->SetIncrement(dialog.IncrementValue);
  // Both the increment and the exact date-time flag are read back only after OK.
  axis_->SetExactDateTime(dialog.ExactDateTime);
  FillActiveTab();
}

void TFormTeeAxis::CBLogarithmicClick()
{
  try {
    axis_->SetLogarithmic(CBLogarithmic->isChecked());
  } catch (const AxisException&) {
    // Puts the axis, the check box and the labels back to a linear scale before the error reaches
    // the boundary.
    axis_->SetLogarithmic(false);
    CBLogarithmic->setChecked(false);
    FillActiveTab();
    throw;  // shown by the boundary
  }
  FillActiveTab();
}

void TFormTeeAxis::CBInvertedClick()
{
  axis_->SetInverted(CBInverted->isChecked());
  FillActiveTab();
}

}  // namespace chart
