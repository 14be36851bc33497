/*
 * Each entry point builds a form with CreateChartEditForm, sets a start page or a series, and runs
 * it modally. The unique_ptr destroys the form when the call returns.
 */
#include "chart/editor/ChartEditEntry.h"

#include "chart/editor/ChartEditForm.h"
#include "chart/model/ChartSeries.h"
#include "chart/panel/CustomChart.h"

#include "platform/Registry.h"

namespace chart {

std::unique_ptr<TChartEditForm> CreateChartEditForm(TCustomChart& chart, TSeriesOwner* seriesOwner)
{
  auto form = std::make_unique<TChartEditForm>();
  form->Chart = &chart;
  form->SeriesOwner = seriesOwner;
  platform::TRegistry registry(platform::TRegistry::MachineFileName());
  form->SetupHelp(registry);
  return form;
}

void EditChartPage(QWidget* /*owner*/, TCustomChart& chart, int startPage, TSeriesOwner* seriesOwner)
{
  const std::unique_ptr<TChartEditForm> form = CreateChartEditForm(chart, seriesOwner);
  // Out-of-range pages map to -1: for example 9 or -3 both become -1, while 3 is kept.
  form->StartPage = startPage >= 0 && startPage < kInnerPageCount ? startPage : -1;
  form->ShowModal();
}

void EditChart(QWidget* owner, TCustomChart& chart, TSeriesOwner* seriesOwner)
{
  EditChartPage(owner, chart, kSeriesListPage, seriesOwner);
}

void EditChartSeries(QWidget* /*owner*/, TChartSeries& series, TSeriesOwner* seriesOwner)
{
  // Null when the series has no parent chart or the parent is not a TCustomChart, and then no
  // editor opens.
  auto* chart = dynamic_cast<TCustomChart*>(series.ParentChart());
  if (chart == nullptr) return;
  const std::unique_ptr<TChartEditForm> form = CreateChartEditForm(*chart, seriesOwner);
  form->EditSeries = &series;
  form->ShowModal();
}

}  // namespace chart
