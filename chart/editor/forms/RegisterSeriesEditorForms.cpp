/*
 * Fills the editor form registry with one factory for each series editor form, keyed by the class
 * name a series kind answers. Each factory builds a new form of its type on the owner widget it is
 * given.
 */
#include "chart/editor/forms/RegisterSeriesEditorForms.h"

#include "chart/editor/forms/AreaSeriesEditor.h"
#include "chart/editor/forms/ArrowSeriesEditor.h"
#include "chart/editor/forms/BarSeriesEditor.h"
#include "chart/editor/forms/ChartShapeEditor.h"
#include "chart/editor/forms/CustomSeriesEditor.h"
#include "chart/editor/forms/FastLineSeriesEditor.h"
#include "chart/editor/forms/GanttSeriesEditor.h"
#include "chart/editor/forms/Grid3DSeriesEditor.h"
#include "chart/editor/forms/PieSeriesEditor.h"
#include "chart/editor/forms/PolarSeriesEditor.h"
#include "chart/editor/forms/SeriesPointerEditor.h"
#include "chart/editor/forms/SurfaceSeriesEditor.h"

namespace chart {

namespace {

// Turns the Latin-1 class name into the registry key. The lambda captures nothing, so one
// stateless factory per form type is enough.
template <typename Form>
void RegisterForm(TEditorFormClasses& list, const char* className)
{
  list.Register(QString::fromLatin1(className), [](QWidget* owner) -> TSeriesEditorForm* { return new Form(owner); });
}

}  // namespace

// The contour kind names a form that is never registered: it shows an empty "Format" tab.
void RegisterSeriesEditorForms(TEditorFormClasses& list)
{
  // The names must match exactly, because AddPointTab and AddGrid3DTab look up
  // "TSeriesPointerEditor" and "TGrid3DSeriesEditor" by these same strings.
  RegisterForm<TCustomSeriesEditor>(list, "TCustomSeriesEditor");
  RegisterForm<TSeriesPointerEditor>(list, "TSeriesPointerEditor");
  RegisterForm<TAreaSeriesEditor>(list, "TAreaSeriesEditor");
  RegisterForm<TBarSeriesEditor>(list, "TBarSeriesEditor");
  RegisterForm<TPieSeriesEditor>(list, "TPieSeriesEditor");
  RegisterForm<TFastLineSeriesEditor>(list, "TFastLineSeriesEditor");
  RegisterForm<TChartShapeEditor>(list, "TChartShapeEditor");
  RegisterForm<TGanttSeriesEditor>(list, "TGanttSeriesEditor");
  RegisterForm<TArrowSeriesEditor>(list, "TArrowSeriesEditor");
  RegisterForm<TSurfaceSeriesEditor>(list, "TSurfaceSeriesEditor");
  RegisterForm<TGrid3DSeriesEditor>(list, "TGrid3DSeriesEditor");
  RegisterForm<TPolarSeriesEditor>(list, "TPolarSeriesEditor");
}

}  // namespace chart
