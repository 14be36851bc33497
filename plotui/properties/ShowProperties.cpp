// The plot's properties dialog run: the plot's switches applied, then its last page and live state
// kept for the next run.
#include "plotui/Plot.h"
#include "plotui/properties/AxisPage.h"
#include "plotui/properties/GraphProperties.h"
#include "plotui/properties/InfoPage.h"
#include "plotui/properties/SettingsPage.h"

#include "platform/Application.h"
#include "platform/PageControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace plotui {

namespace {

// Only page indices 0 to 9 are restored or remembered; any other index leaves LastPropertiesPage
// as it was.
constexpr int kListedPages = 10;

// Only hides tabs, never shows them, which is enough because each run builds a new dialog.
// Controls are disabled rather than removed, and the series style and order switches are handed on
// as dialog flags.
void ApplySwitches(const TPlotProperties& s, TfmGraphProperties& d)
{
  if (s.DisabledAxis2Tab)
    d.tsAxis2->SetTabVisible(false);
  if (s.DisabledAxisTab)
    d.tsAxis->SetTabVisible(false);
  if (s.DisabledOperationsTab)
    d.tsOperations->SetTabVisible(false);
  if (s.DisabledInfoTab)
    d.tsInfo->SetTabVisible(false);
  d.Settings->lbView3D->setEnabled(!s.Disabled3D);
  d.Settings->edView3D->setEnabled(!s.Disabled3D);
  d.Axes->gbXAxis->chLogarithm->setEnabled(!s.DisabledXAxisLog);
  d.Axes->GroupBox3->chLogarithm->setEnabled(!s.DisabledYAxisLog);
  d.Axes->gbXAxis->chInvert->setEnabled(!s.DisabledXAxisInvert);
  d.Axes->GroupBox3->chInvert->setEnabled(!s.DisabledYAxisInvert);
  d.Axes2->gbXAxis->chLogarithm->setEnabled(!s.DisabledXAxis2Log);
  d.Axes2->GroupBox3->chLogarithm->setEnabled(!s.DisabledYAxis2Log);
  d.Axes2->gbXAxis->chInvert->setEnabled(!s.DisabledXAxis2Invert);
  d.Axes2->GroupBox3->chInvert->setEnabled(!s.DisabledYAxis2Invert);
  d.Info->pnlInfoShow->setVisible(!s.DisabledInfoShow);
  d.SeriesStyleDisabled = s.DisabledSeriesStyle;
  d.SeriesOrderDisabled = s.DisabledSeriesOrder;
  d.Settings->gbZoom->setEnabled(!s.DisabledZoom);
  d.Settings->gbPicture->setEnabled(!s.DisabledPicture);
  d.Settings->lbBarStyle->setEnabled(!s.DisabledBarStyle);
  d.Settings->cbBarStyle->setEnabled(!s.DisabledBarStyle);
}

}  // namespace

void TPlot::ShowProperties()
{
  TfmGraphProperties dialog(window());
  ApplySwitches(PropertiesControl, dialog);
  // The box takes liveUpdate_ before it is cleared below, so it shows the plot's own setting.
  dialog.cbAutoApply->setChecked(liveUpdate_);
  if (LastPropertiesPage >= 0 && LastPropertiesPage < kListedPages)
    dialog.pcProperties->SetActivePageIndex(LastPropertiesPage);
  // The Help button is shown only when Plot.HLP exists as a file in the program folder.
  dialog.btHelp->setVisible(QFileInfo(platform::ProgramFolder() + QStringLiteral("Plot.HLP")).isFile());
  // The dialog paints its changes itself while it runs.
  struct TRestoreLive {
    bool& flag;
    bool was;
    ~TRestoreLive() { flag = was; }
  } restore{liveUpdate_, liveUpdate_};
  // liveUpdate_ stays off for the run, and the destructor puts a value back even if Execute
  // throws. After a normal return that value is the dialog's auto-apply box, so the user's choice
  // carries to the next run.
  liveUpdate_ = false;
  dialog.Execute(*this, *Graph);
  restore.was = dialog.cbAutoApply->isChecked();
  const int page = dialog.pcProperties->ActivePageIndex();
  if (page >= 0 && page < kListedPages)
    LastPropertiesPage = page;
}

}  // namespace plotui
