/*
 * Builds form tags, keeping the pointer's owning series alongside the pointer, and holds the
 * program's one registry of editor form factories.
 */
#include "chart/editor/SeriesEditorForms.h"

#include "chart/series/SeriesPointer.h"

namespace chart {

TEditorFormTag::TEditorFormTag(TChartSeries* series, TSeriesPointer* pointer)
    : series_(series), pointer_(pointer), pointerOwner_(pointer != nullptr ? &pointer->Owner() : nullptr)
{
}

TEditorFormClasses& EditorFormClassList()
{
  static TEditorFormClasses list;
  return list;
}

}  // namespace chart
