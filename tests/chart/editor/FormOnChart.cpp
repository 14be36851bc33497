/*
 * Sets up a 700×800 shown window holding a chart at its right, beside the 400-wide forms that Open
 * places at its left.
 */
#include "tests/chart/editor/FormOnChart.h"

#include "chart/panel/Chart.h"

namespace chart::testing {

TFormOnChart::TFormOnChart()
{
  window.resize(700, 800);
  chart = new TChart(&window);
  // The chart starts at x 400, where the forms' width ends.
  chart->setGeometry(400, 0, 300, 300);
  window.Show();
  Settle();
}

void TFormOnChart::AddSeries(TChartSeries& series) { chart->AddSeries(series); }
void TFormOnChart::SetView3D(bool on) { chart->SetView3D(on); }
bool TFormOnChart::View3D() const { return chart->View3D(); }

}  // namespace chart::testing
