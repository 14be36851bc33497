/*
 * Runs the series gallery and turns the chosen sample chart into classes. The first series of the
 * chosen chart gives the series class, found by matching its dynamic type against an instance of
 * each registered kind; its function gives the function class. AddSeriesFromGallery and
 * ChangeSeriesKindFromGallery share ChooseKind, which applies the chosen 3-D state before a series
 * is created or replaced.
 */
#include "chart/editor/SeriesGallery.h"

#include "chart/editor/gallery/GalleryPanel.h"
#include "chart/editor/gallery/GalleryWindow.h"
#include "chart/model/ChartSeries.h"
#include "chart/model/FunctionKinds.h"
#include "chart/model/SeriesCreation.h"
#include "chart/panel/CustomChart.h"

#include <QCheckBox>

#include <typeinfo>

namespace chart {

namespace {

// The registered series class of exactly series' class, else one made from the series itself.
TSeriesClass ClassOfSample(const TChartSeries& series)
{
  const TTeeSeriesTypes& kinds = SeriesKindList();
  for (int i = 0; i < kinds.Count(); ++i) {
    const TSeriesClass& kind = kinds[i].SeriesKindClass;
    if (kind.IsNone() || !kind.Create) continue;
    // Exact dynamic types are compared, so a sample of a subclass does not match its base's kind;
    // the first match in list order wins.
    if (typeid(*kind.Create()) == typeid(series)) return kind;
  }
  // An empty class means no match, which RunSeriesGallery reports as false.
  return {};
}

}  // namespace

bool RunSeriesGallery(QWidget*, const TChartSeries* currentSeries, bool allowFunctions, bool& view3D,
                      TSeriesClass& seriesClass, TFunctionClass& functionClass)
{
  TTeeGallery gallery;
  gallery.CB3D().setChecked(view3D);
  gallery.Panel().SetCurrentSeries(currentSeries);
  if (!allowFunctions) gallery.HideFunctions();
  if (gallery.ShowModal() != platform::mrOk) return false;
  const TCustomChart* chosen = gallery.Panel().SelectedChart();
  // A chosen chart with no series counts as no choice.
  if (chosen == nullptr || chosen->SeriesList().Count() == 0) return false;
  const TChartSeries& first = chosen->SeriesList()[0];
  seriesClass = ClassOfSample(first);
  const TTeeFunction* function = first.SeriesFunction();
  functionClass = function != nullptr ? FunctionClassOf(*function) : TFunctionClass{};
  // The outputs are written before the IsNone check, so a false return at this point still changes
  // seriesClass, functionClass and view3D.
  view3D = chosen->View3D();
  return !seriesClass.IsNone();
}

namespace {

// Runs the gallery for chart and applies the chosen 3-D state; false when nothing is to be made:
// no choice, or in change-kind mode the current series' own kind.
bool ChooseKind(const TChartSeries* currentSeries, TCustomChart& chart, bool allowFunctions,
                TSeriesClass& seriesClass, TFunctionClass& functionClass)
{
  bool view3D = chart.View3D();
  if (!RunSeriesGallery(&chart, currentSeries, allowFunctions, view3D, seriesClass, functionClass)) return false;
  // The 3-D state is applied as soon as the gallery reports a choice, whether or not a series is
  // made afterwards.
  chart.SetView3D(view3D);
  // With functions off and a current series, picking that series' own kind makes nothing.
  return allowFunctions || currentSeries == nullptr || !(seriesClass == ClassOfSample(*currentSeries));
}

}  // namespace

TChartSeries* AddSeriesFromGallery(TSeriesOwner& owner, const TChartSeries* currentSeries, TCustomChart& chart,
                                   bool allowFunctions)
{
  TSeriesClass seriesClass;
  TFunctionClass functionClass;
  if (!ChooseKind(currentSeries, chart, allowFunctions, seriesClass, functionClass)) return nullptr;
  return &CreateNewSeries(owner, chart, seriesClass, functionClass);
}

void ChangeSeriesKindFromGallery(TSeriesOwner& owner, TChartSeries*& series)
{
  if (series == nullptr) return;
  // Only a series whose parent chart is a TCustomChart can be changed; otherwise the call does
  // nothing.
  auto* chart = dynamic_cast<TCustomChart*>(series->ParentChart());
  if (chart == nullptr) return;
  TSeriesClass seriesClass;
  TFunctionClass functionClass;
  if (!ChooseKind(series, *chart, false, seriesClass, functionClass)) return;
  ChangeSeriesKind(owner, series, seriesClass);
}

QString SeriesKindDescription(const TChartSeries& series)
{
  const TTeeSeriesTypes& kinds = SeriesKindList();
  for (int i = 0; i < kinds.Count(); ++i) {
    const TTeeSeriesType& kind = kinds[i];
    // Only plain series kinds count: entries with a function class or no creator are skipped, so a
    // function's description is never returned.
    if (kind.SeriesKindClass.IsNone() || !kind.FunctionKindClass.IsNone() || !kind.SeriesKindClass.Create) continue;
    if (typeid(*kind.SeriesKindClass.Create()) == typeid(series)) return kind.KindDescription;
  }
  // A series whose exact type no plain kind matches falls back to its class name.
  return SeriesClassOf(series).ClassName;
}

}  // namespace chart
