#include "chart/editor/forms/SeriesFormBase.h"

namespace chart {

void TSeriesFormBase::FormShow()
{
  filling_ = true;
  try {
    FillControls();
  } catch (...) {
    filling_ = false;
    throw;
  }
  filling_ = false;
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
