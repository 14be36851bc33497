#include "chart/editor/SeriesEditorForms.h"

namespace chart {

TEditorFormClasses& EditorFormClassList()
{
  static TEditorFormClasses list;
  return list;
}

}  // namespace chart
