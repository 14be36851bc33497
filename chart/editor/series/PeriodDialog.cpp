/*
 * Turns a function period into text and supplies the dialogs that edit it. PeriodText shows a
 * period as a plain number, a named date step, or a day count with a time of day. Two range
 * editors change the period, one through the axis increment dialog and one through a plain input
 * box. TFormPeriod edits the period style, the period and the alignment in its public fields,
 * which the caller fills before showing and reads after OK. FormShow fills the controls under
 * filling_, so handlers fired by that fill neither move focus nor write back.
 */
#include "chart/editor/series/PeriodDialog.h"

#include "chart/editor/AxisDialogs.h"
#include "chart/support/DateSteps.h"
#include "chart/editor/series/NumberEntry.h"
#include "chart/support/DateSteps.h"
#include "platform/InputBox.h"
#include "platform/RadioGroup.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <cmath>

namespace chart {

namespace {

// Indexed by the kind that StepKindOf returns, so the order and count must follow the step kinds.
constexpr const char* kStepNames[kStepKinds] = {
    "One Second",   "Five Seconds", "Ten Seconds", "Fifteen Seconds", "Thirty Seconds", "One Minute",
    "Five Minutes", "Ten Minutes",  "Fifteen Minutes", "Thirty Minutes", "One Hour",    "Two Hours",
    "Six Hours",    "Twelve Hours", "One Day",     "Two Days",        "Three Days",     "One Week",
    "Half Month",   "One Month",    "Two Months",  "Three Months",    "Four Months",    "Six Months",
    "One Year"};

// The time of day of a fraction of a day, as hours, minutes and seconds.
QString DayTimeText(double days)
{
  // Only the fraction of a day is kept, rounded to whole seconds. 0.5 gives 43200 seconds,
  // "12:00:00". The % 86400 turns a fraction that rounds up to a full day into "00:00:00".
  const long long seconds = std::llround((days - std::floor(days)) * 86400.0) % 86400;
  return QStringLiteral("%1:%2:%3")
      .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
      .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
      .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// Fifteen significant digits: 0.1 gives "0.1" and 1e20 gives "1e+20".
QString PlainNumberText(double value) { return QString::number(value, 'g', 15); }

}  // namespace

QString PeriodText(double period, bool isDateTime)
{
  if (!isDateTime) return PlainNumberText(period);
  const int kind = StepKindOf(period);
  if (kind != kNoStepKind) return QString::fromLatin1(kStepNames[kind]);
  // A period of zero or less that matches no step shows "00:00:01".
  if (period <= 0) return DayTimeText(1.0 / 86400);
  // A period of 2.5 that matches no step gives "2 12:00:00"; a whole day count gives only the
  // number.
  if (period > 1) {
    const double days = std::floor(period);
    QString text = PlainNumberText(days);
    if (period > days) text += QLatin1Char(' ') + DayTimeText(period - days);
    return text;
  }
  return DayTimeText(period);
}

bool EditPeriodRangeWithIncrementDialog(QWidget* owner, const QString& caption, double& period, bool& isDateTime)
{
  TAxisIncrement dialog(owner);
  dialog.setWindowTitle(caption);
  dialog.IncrementValue = period;
  dialog.DateTimeMode = isDateTime;
  dialog.ExactDateTime = true;
  // StepKindOf gives kNoStepKind when the period is not a known step.
  dialog.StepIndex = StepKindOf(period);
  // On any result but OK, period and isDateTime stay as passed.
  if (dialog.ShowModal() != platform::mrOk) return false;
  period = dialog.IncrementValue;
  isDateTime = dialog.DateTimeMode;
  return true;
}

// The owner is not used and isDateTime is never changed; the input box returns only a number.
bool EditPeriodRangeAsNumber(QWidget*, const QString& caption, double& period, bool&)
{
  QString text = PlainNumberText(period);
  if (!platform::InputQuery(caption, QStringLiteral("&Increment:"), text)) return false;
  // A text that is no period leaves it as it was.
  const std::optional<double> typed = TypedNumber(text);
  // Returns true whenever the input box is accepted, even when the period is left unchanged.
  if (typed && *typed >= 0) period = *typed;
  return true;
}

TFormPeriod::TFormPeriod(QWidget* owner) : platform::Form(owner)
{
  setObjectName(QStringLiteral("FormPeriod"));
  setWindowTitle(QStringLiteral("Function Period"));
  auto* layout = new QVBoxLayout(this);
  lCalc_ = new QLabel(QStringLiteral("Calculate every:"), this);
  layout->addWidget(lCalc_);

  auto* grid = new QGridLayout;
  rbNum_ = new QRadioButton(QStringLiteral("&Number of points:"), this);
  eNum_ = new QLineEdit(QStringLiteral("0"), this);
  cbAll_ = new QCheckBox(QStringLiteral("&All points"), this);
  rbRange_ = new QRadioButton(QStringLiteral("&Range of values:"), this);
  bLabel_ = new QLabel(QStringLiteral("0"), this);
  bLabel_->setFrameShape(QFrame::Panel);
  bLabel_->setFrameShadow(QFrame::Sunken);
  bChange_ = new QPushButton(QStringLiteral("&Change..."), this);
  // Without auto-default, the Change button does not take Enter over from the default button set
  // below.
  bChange_->setAutoDefault(false);
  grid->addWidget(rbNum_, 0, 0);
  grid->addWidget(eNum_, 0, 1);
  grid->addWidget(cbAll_, 0, 2);
  grid->addWidget(rbRange_, 1, 0);
  grid->addWidget(bLabel_, 1, 1);
  grid->addWidget(bChange_, 1, 2);
  layout->addLayout(grid);

  rgAlign_ = new platform::RadioGroup(this);
  rgAlign_->setTitle(QStringLiteral("Alignment:"));
  rgAlign_->SetColumns(3);
  rgAlign_->SetItems({QStringLiteral("&First"), QStringLiteral("C&enter"), QStringLiteral("&Last")});
  layout->addWidget(rgAlign_);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  ok_ = new QPushButton(QStringLiteral("OK"), this);
  cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);
  BindModalButton(ok_, platform::mrOk);
  BindModalButton(cancel_, platform::mrCancel);
  // Cancel is both the default and the cancel button, so Enter and Escape both close the dialog
  // without accepting.
  SetDefaultButton(cancel_);
  SetCancelButton(cancel_);

  // The two radio buttons each emit toggled on every switch; only the one turned on runs its
  // handler.
  QObject::connect(rbNum_, &QRadioButton::toggled, this, [this](bool on) { if (on) RBNumClick(); });
  QObject::connect(rbRange_, &QRadioButton::toggled, this, [this](bool on) { if (on) RBRangeClick(); });
  QObject::connect(eNum_, &QLineEdit::textChanged, this, [this] { ENumChange(); });
  QObject::connect(cbAll_, &QCheckBox::toggled, this, [this](bool on) { if (on) CBAllClick(); });
  QObject::connect(bChange_, &QPushButton::clicked, this, [this] { BChangeClick(); });
  // An index of -1, meaning no selection, is stored as the first alignment.
  rgAlign_->OnClick = [this] { PeriodAlign = TFunctionPeriodAlign(std::max(0, rgAlign_->ItemIndex())); };
}

void TFormPeriod::showEvent(QShowEvent* event)
{
  platform::Form::showEvent(event);
  // Spontaneous show events come from the window system; only the program's own show refills the
  // controls, so edits already made are kept.
  if (!event->spontaneous()) FormShow();
}

void TFormPeriod::FormShow()
{
  filling_ = true;
  // Any style other than psRange counts as number-of-points.
  const bool numbers = PeriodStyle != TFunctionPeriodStyle::psRange;
  (numbers ? rbNum_ : rbRange_)->setChecked(true);
  rgAlign_->SetItemIndex(int(PeriodAlign));
  // A count of points is a whole number of at least 0: 2.6 becomes 3 and -4 becomes 0.
  if (numbers) Period = std::round(std::max(0.0, Period));
  // A period of 0 means all points. This check and the setText below fire handlers that return
  // early while filling_ is set.
  cbAll_->setChecked(Period == 0);
  eNum_->setText(PlainNumberText(Period));
  bLabel_->setText(PeriodText(Period, IsDateTime));
  SetNumberMode(numbers);
  filling_ = false;
}

void TFormPeriod::SetNumberMode(bool on)
{
  cbAll_->setEnabled(on);
  eNum_->setEnabled(on);
  bChange_->setEnabled(!on);
}

// Focus moves to the edit only for the user's click, not for FormShow's fill.
void TFormPeriod::RBNumClick()
{
  PeriodStyle = TFunctionPeriodStyle::psNumPoints;
  SetNumberMode(true);
  if (!filling_) eNum_->setFocus();
}

void TFormPeriod::RBRangeClick()
{
  PeriodStyle = TFunctionPeriodStyle::psRange;
  SetNumberMode(false);
  if (!filling_) bChange_->setFocus();
}

void TFormPeriod::ENumChange()
{
  if (filling_) return;
  // Text on its way to a number ("", "-", "1e") keeps the period; a period is never negative.
  const std::optional<double> typed = TypedNumber(eNum_->text());
  if (!typed || *typed < 0) return;
  Period = *typed;
  // Any number other than 0 unticks the All points box. A fractional value such as 2.5 is kept as
  // typed; FormShow rounds it the next time the dialog is shown.
  cbAll_->setChecked(Period == 0);
}

// Runs only when the box is ticked; unticking leaves the period at 0 until a number is typed.
void TFormPeriod::CBAllClick()
{
  if (filling_) return;
  eNum_->setText(QStringLiteral("0"));
  Period = 0;
}

void TFormPeriod::BChangeClick()
{
  // Switches to range style first, and that fires RBRangeClick, even when no range editor is set
  // or the editor is cancelled.
  rbRange_->setChecked(true);
  if (!RangeEditor) return;
  // The editor works on copies, so cancelling it leaves Period and IsDateTime as they were.
  double period = Period;
  bool isDateTime = IsDateTime;
  if (!RangeEditor(this, QStringLiteral("Period range"), period, isDateTime)) return;
  Period = period;
  IsDateTime = isDateTime;
  bLabel_->setText(PeriodText(Period, IsDateTime));
  // A period of 0 ticks All points, but a non-zero period does not untick it here.
  if (Period == 0) cbAll_->setChecked(true);
}

}  // namespace chart
