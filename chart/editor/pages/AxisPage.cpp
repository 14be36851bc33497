/*
 * Holds the axis page's common controls: which axis is edited, whether the chart shows its axes,
 * and whether the edited axis is visible. It also fills whichever tab is active. RGWhich switches
 * axis_ among the chart's five axes, and each switch refills the visible tab from the new axis.
 * filling_ stays set while controls are being loaded, so their change handlers write nothing back
 * to the axis.
 */
#include "chart/editor/pages/AxisPage.h"

#include "chart/model/ChartAxis.h"
#include "chart/panel/CustomChart.h"
#include "chart/support/Messages.h"
#include "platform/PageControl.h"
#include "platform/RadioGroup.h"

#include <QCheckBox>

namespace chart {

namespace {
// The order of the RGWhich items; FormShow and RGWhichClick map an item index to an axis through
// it.
enum TAxisItem { kLeft, kRight, kTop, kBottom, kDepth };
}

TFormTeeAxis::TFormTeeAxis(QWidget* owner, TChartAxis& axis) : TEditorPage(owner), axis_(&axis)
{
  setObjectName(QStringLiteral("FormTeeAxis"));
  // BuildCommon runs first because it creates the tab sheets that the later builders put their
  // controls on.
  BuildCommon();
  BuildScales();
  BuildTitle();
  BuildLabels();
  BuildTicks();
  BuildPosition();
}

// Null when the axis' parent chart is not a TCustomChart; FormShow then disables RGWhich and
// CBShow.
TCustomChart* TFormTeeAxis::Chart() const { return dynamic_cast<TCustomChart*>(axis_->ParentChart()); }

TChartAxis* TFormTeeAxis::SideAxis() const { return dynamic_cast<TChartAxis*>(axis_); }

QString TFormTeeAxis::AxisName() const
{
  if (const TCustomChart* chart = Chart())
    return chart->AxisTitleOrName(*axis_);
  return axis_->Title().Caption();
}

void TFormTeeAxis::FormShow()
{
  filling_ = true;
  if (TCustomChart* chart = Chart()) {
    const TCustomChartAxis* axes[] = {&chart->LeftAxis(), &chart->RightAxis(), &chart->TopAxis(),
                                      &chart->BottomAxis(), &chart->DepthAxis()};
    // Selects the edited axis' position among the five, in TAxisItem order.
    RGWhich->SetItemIndex(int(std::find(std::begin(axes), std::end(axes), axis_) - std::begin(axes)));
    CBShow->setChecked(chart->AxisVisible());
  }
  RGWhich->setEnabled(Chart() != nullptr);
  CBShow->setEnabled(Chart() != nullptr);
  CBVisible->setChecked(axis_->Visible());
  // Switching tabs makes the sheet's OnShow fill it; a tab that is already active must be filled
  // here.
  if (PageAxis->ActivePage() != TabScales)
    PageAxis->SetActivePage(TabScales);  // fills it
  else
    FillActiveTab();
}

void TFormTeeAxis::FillActiveTab()
{
  filling_ = true;
  const platform::TTabSheet* active = PageAxis->ActivePage();
  if (active == TabScales)
    FillScales();
  else if (active == TabTitle)
    FillTitle();
  else if (active == TabLabels)
    FillLabels();
  else if (active == TabTicks)
    FillTicks();
  else if (active == TabPositions)
    FillPositions();
  // Loading is over, so from here on the change handlers write to the axis again.
  filling_ = false;
}

void TFormTeeAxis::RGWhichClick()
{
  TCustomChart* chart = Chart();
  if (!chart)
    return;
  switch (RGWhich->ItemIndex()) {
  case kLeft: axis_ = &chart->LeftAxis(); break;
  case kRight: axis_ = &chart->RightAxis(); break;
  case kTop: axis_ = &chart->TopAxis(); break;
  case kBottom: axis_ = &chart->BottomAxis(); break;
  case kDepth: axis_ = &chart->DepthAxis(); break;
  // Any other index, such as no selection, leaves the edited axis as it was.
  default: return;
  }
  // Setting the check box in code does not emit clicked, so CBVisibleClick is not triggered.
  CBVisible->setChecked(axis_->Visible());
  FillActiveTab();
}

void TFormTeeAxis::CBShowClick()
{
  if (TCustomChart* chart = Chart())
    chart->SetAxisVisible(CBShow->isChecked());
}

void TFormTeeAxis::CBVisibleClick() { axis_->SetVisible(CBVisible->isChecked()); }

}  // namespace chart
