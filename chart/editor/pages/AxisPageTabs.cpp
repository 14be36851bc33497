// The axis page's "Title", "Labels", "Ticks" and "Position" tabs.
#include "chart/editor/pages/AxisPage.h"

#include "chart/editor/EditDialogs.h"
#include "chart/model/ChartAxis.h"
#include "chart/support/DateSteps.h"
#include "chart/support/TextLines.h"
#include "platform/RadioGroup.h"
#include "platform/UpDown.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

namespace chart {

namespace {
// Number format shown when the axis has none of its own; like any stored format, it passes through
// ToLocalNumberFormat before display.
constexpr const char* kDefaultValuesFormat = "#,##0.###";

// Rounds to nearest with halves away from zero, so 33.5 gives 34. This lets the double-valued
// positions fit the integer up-downs.
int Whole(double value) { return int(std::lround(value)); }
}  // namespace

void TFormTeeAxis::FillTitle()
{
  ETitle->setText(axis_->Title().Caption());
  UDTitleAngle->SetPosition(axis_->Title().Angle());
  UDTitleSize->SetPosition(axis_->TitleSize());
}

void TFormTeeAxis::FillLabels()
{
  const TCustomChartAxis& axis = *axis_;
  CBLabels->setChecked(axis.Labels());
  CBOnAxis->setChecked(axis.LabelsOnAxis());
  CBRoundFirst->setChecked(axis.RoundFirstLabel());
  CBMultiline->setChecked(axis.LabelsMultiLine());
  RGLabelStyle->SetItemIndex(int(axis.LabelStyle()));
  UDLabelsAngle->SetPosition(axis.LabelsAngle());
  UDSepar->SetPosition(axis.LabelsSeparation());
  UDLabelsSize->SetPosition(axis.LabelsSize());
  // A date-time axis shows its own DateTimeFormat or, if that is empty, the one DateOrTimeFormat
  // picks from the span Maximum minus Minimum. The early return keeps the numeric caption and
  // format from overwriting it.
  if (axis.IsDateTimeAxis()) {
    LabelAxisFormat->setText(QStringLiteral("DateTime For&mat:"));
    EValuesFormat->setText(axis.DateTimeFormat().isEmpty() ? DateOrTimeFormat(axis.Maximum() - axis.Minimum())
                                                           : axis.DateTimeFormat());
    return;
  }
  LabelAxisFormat->setText(QStringLiteral("Values For&mat:"));
  const QString format = axis.AxisValuesFormat();
  EValuesFormat->setText(ToLocalNumberFormat(format.isEmpty() ? QString::fromLatin1(kDefaultValuesFormat) : format));
}

void TFormTeeAxis::EValuesFormatChange()
{
  // While the page itself is filling controls, the edit's text is not written back into the axis.
  if (filling_)
    return;
  if (axis_->IsDateTimeAxis())
    axis_->SetDateTimeFormat(EValuesFormat->text());
  else
    axis_->SetAxisValuesFormat(ToStandardNumberFormat(EValuesFormat->text()));
}

void TFormTeeAxis::BLabelsFontClick() { EditFont(this, axis_->LabelsFont()); }

void TFormTeeAxis::FillTicks()
{
  UDAxisTickLength->SetPosition(axis_->TickLength());
  UDInnerTicksLength->SetPosition(axis_->TickInnerLength());
  UDAxisMinorTickLen->SetPosition(axis_->MinorTickLength());
  UDMinorCount->SetPosition(axis_->MinorTickCount());
  CBTickOnLabels->setChecked(axis_->TickOnLabelsOnly());
  const TChartAxis* side = SideAxis();
  // A null side axis leaves the box unchecked as well as disabled.
  CBGridCentered->setChecked(side && side->GridCentered());
  CBGridCentered->setEnabled(side != nullptr);  // the depth axis has no centred grid
}

void TFormTeeAxis::FillPositions()
{
  // The depth axis runs the whole depth: its places are fixed.
  const TChartAxis* side = SideAxis();
  UDPos->SetPosition(side ? Whole(side->PositionPercent()) : 0);
  UDStart->SetPosition(side ? Whole(side->StartPosition()) : 0);
  UDEnd->SetPosition(side ? Whole(side->EndPosition()) : 100);
  // All six position controls are enabled or disabled together, showing 0, 0 and 100 when there is
  // no side axis.
  for (QWidget* control : {static_cast<QWidget*>(EPos), static_cast<QWidget*>(UDPos), static_cast<QWidget*>(EStart),
                           static_cast<QWidget*>(UDStart), static_cast<QWidget*>(EEnd), static_cast<QWidget*>(UDEnd)})
    control->setEnabled(side != nullptr);
}

void TFormTeeAxis::EStartChange(int start)
{
  TChartAxis* side = SideAxis();
  if (!side)
    return;
  // A start is taken only below the current end. With the end at 80, 70 is stored, but 80 is
  // refused and the up-down is set back to the stored start.
  if (start < side->EndPosition()) {
    side->SetStartPosition(start);
    return;
  }
  // filling_ is raised around the reset, as during filling, so handlers that check it ignore the
  // change.
  filling_ = true;
  UDStart->SetPosition(Whole(side->StartPosition()));
  filling_ = false;
}

void TFormTeeAxis::EEndChange(int end)
{
  TChartAxis* side = SideAxis();
  if (!side)
    return;
  // An end is taken only above the current start; otherwise the up-down is set back to the stored
  // end.
  if (end > side->StartPosition()) {
    side->SetEndPosition(end);
    return;
  }
  filling_ = true;
  UDEnd->SetPosition(Whole(side->EndPosition()));
  filling_ = false;
}

}  // namespace chart
