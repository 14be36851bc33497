#include "chart/editor/forms/SeriesFormBase.h"

#include "chart/editor/EditDialogs.h"
#include "chart/model/ChartSeries.h"
#include "chart/support/FlagScope.h"

#include <QCheckBox>

namespace chart {

void TSeriesFormBase::FormShow()
{
  const TFlagScope filling(filling_);
  FillControls();
}

void TSeriesFormBase::PickSeriesColor(TChartSeries& series, QCheckBox& colorEach)
{
  series.SetSeriesColor(EditColor(this, series.SeriesColor()));
  series.SetColorEachPoint(false);
  colorEach.setChecked(false);
}

void TSeriesFormBase::AddPointTab(TSeriesPointer& pointer)
{
  AddTab(QStringLiteral("TSeriesPointerEditor"), kPointTabCaption, TEditorFormTag{nullptr, &pointer});
}

void TSeriesFormBase::AddGrid3DTab(TChartSeries& series)
{
  AddTab(QStringLiteral("TGrid3DSeriesEditor"), kGrid3DTabCaption, TEditorFormTag{&series, nullptr});
}

void TSeriesFormBase::AddTab(const QString& formClassName, const char* caption, TEditorFormTag tag)
{
  if (!SeriesPage || tabAdded_) return;
  tabAdded_ = true;
  SeriesPage->AddFormTab(formClassName, 1, QString::fromLatin1(caption), tag);
}

}  // namespace chart
