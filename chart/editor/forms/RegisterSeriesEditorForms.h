#pragma once
// Registers the series editor forms under the class names the series kinds answer.

#include "chart/editor/SeriesEditorForms.h"

namespace chart {

void RegisterSeriesEditorForms(TEditorFormClasses& list = EditorFormClassList());

}  // namespace chart
