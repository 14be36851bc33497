/*
 * Creates, clones and replaces chart series, all held as unique_ptrs by a TSeriesOwner.
 * CreateNewSeries adopts a new series and attaches it to the chart. It gives the series, and any
 * function made for the function class, a name that no owned series or function already uses.
 * SeriesClassOf finds a series' registered class by building a probe of each kind and comparing
 * dynamic types. CloneSeries uses it to recreate a series under its own class. ChangeSeriesKind
 * uses it to swap a series for one of another class, carrying settings, handlers, linked series
 * and list position across.
 */
#include "chart/model/SeriesCreation.h"

#include "chart/model/ChartSeries.h"
#include "chart/model/FunctionKinds.h"
#include "chart/model/SeriesChart.h"
#include "chart/model/SeriesList.h"
#include "chart/support/LibraryItems.h"

#include <algorithm>
#include <typeinfo>

namespace chart {

TChartSeries& TSeriesOwner::Adopt(std::unique_ptr<TChartSeries> series)
{
  // The returned reference stays valid as the vector grows, because only the unique_ptr moves,
  // never the series.
  series_.push_back(std::move(series));
  return *series_.back();
}

void TSeriesOwner::Free(TChartSeries& series)
{
  const auto it = std::find_if(series_.begin(), series_.end(), [&](const auto& owned) { return owned.get() == &series; });
  // A series this owner does not hold is left alone.
  if (it == series_.end()) return;
  // Out of the list before it goes, so its destruction finds the list whole.
  std::unique_ptr<TChartSeries> doomed = std::move(*it);
  series_.erase(it);
}

bool TSeriesOwner::Owns(const TChartSeries& series) const
{
  return std::any_of(series_.begin(), series_.end(), [&](const auto& owned) { return owned.get() == &series; });
}

TChartSeries* TSeriesOwner::FindSeries(const QString& name) const
{
  for (const auto& series : series_)
    if (series->Name().compare(name, Qt::CaseInsensitive) == 0) return series.get();
  return nullptr;
}

bool TSeriesOwner::IsNameTaken(const QString& name) const
{
  // Series and function names share one space, so a new function cannot take a series' name, nor
  // the reverse.
  if (FindSeries(name) != nullptr) return true;
  return std::any_of(series_.begin(), series_.end(), [&](const auto& series) {
    const TTeeFunction* function = series->SeriesFunction();
    return function != nullptr && function->Name().compare(name, Qt::CaseInsensitive) == 0;
  });
}

TChartSeries& CreateNewSeries(TSeriesOwner& owner, TSeriesChart& chart, const TSeriesClass& seriesClass,
                              const TFunctionClass& functionClass)
{
  TChartSeries& series = owner.Adopt(seriesClass.Create());
  const auto taken = [&](const QString& name) { return owner.IsNameTaken(name); };
  series.SetName(MakeUniqueName(QStringLiteral("Series"), taken));
  series.SetParentChart(&chart);
  // An empty or unknown function class gives no function, and the series stays plain.
  if (auto function = CreateFunction(functionClass)) {
    // Named after the series, so the check already sees the series' new name.
    function->SetName(MakeUniqueName(QStringLiteral("TeeFunction"), taken));
    series.SetFunction(std::move(function));
  }
  return series;
}

TSeriesClass SeriesClassOf(const TChartSeries& series, const TTeeSeriesTypes& list)
{
  for (int i = 0; i < list.Count(); ++i) {
    const TSeriesClass& kind = list[i].SeriesKindClass;
    if (kind.IsNone() || !kind.Create) continue;
    // Each registered kind is built only to read its dynamic type, and the probe is freed at the
    // end of the iteration.
    const auto probe = kind.Create();
    if (typeid(*probe) == typeid(series)) return kind;
  }
  return {};
}

TChartSeries* CloneSeries(TSeriesOwner& owner, const TChartSeries& series, const TTeeSeriesTypes& list)
{
  const TSeriesClass kind = SeriesClassOf(series, list);
  // A series of an unregistered class, or one with no chart, gives no clone, since CreateNewSeries
  // needs both.
  if (kind.IsNone() || series.ParentChart() == nullptr) return nullptr;
  const TTeeFunction* function = series.SeriesFunction();
  TChartSeries& clone =
      CreateNewSeries(owner, *series.ParentChart(), kind, function != nullptr ? FunctionClassOf(*function) : TFunctionClass{});
  // The clone has a function only when FunctionClassOf knew the kind; then its period settings are
  // copied.
  if (function != nullptr && clone.SeriesFunction() != nullptr) clone.SeriesFunction()->Assign(*function);
  // The qualified call skips any override and copies only the base settings.
  clone.TChartSeries::Assign(series);
  return &clone;
}

void ChangeSeriesKind(TSeriesOwner& owner, TChartSeries*& series, const TSeriesClass& newClass,
                      const TTeeSeriesTypes& list)
{
  // Nothing changes, and series keeps its value, when it is null, the class is none, or the class
  // is already the same.
  if (series == nullptr || newClass.IsNone() || SeriesClassOf(*series, list) == newClass) return;
  TChartSeries& old = *series;
  TChartSeries& fresh = owner.Adopt(newClass.Create());
  TSeriesChart* chart = old.ParentChart();
  fresh.SetDesigning(old.Designing());
  fresh.SetParentChart(chart);
  // Base settings first, then those of the kind, which AssignKindSettings carries over.
  fresh.TChartSeries::Assign(old);
  fresh.AssignKindSettings(old);
  fresh.AfterDrawValues = old.AfterDrawValues;
  fresh.BeforeDrawValues = old.BeforeDrawValues;
  fresh.OnAfterAdd = old.OnAfterAdd;
  fresh.OnBeforeAdd = old.OnBeforeAdd;
  fresh.OnClearValues = old.OnClearValues;
  fresh.OnClick = old.OnClick;
  fresh.OnDblClick = old.OnDblClick;
  fresh.OnGetMarkText = old.OnGetMarkText;
  // Linked series move to fresh before old may be destroyed below.
  old.HandLinkedSeriesTo(fresh);
  if (chart != nullptr) {
    TChartSeriesList& seriesList = chart->SeriesList();
    const int oldIndex = seriesList.IndexOf(old);
    const int freshIndex = seriesList.IndexOf(fresh);
    // Exchanging the two puts fresh at the old series' place in the chart's list.
    if (oldIndex >= 0 && freshIndex >= 0) seriesList.Exchange(oldIndex, freshIndex);
  }
  // The name is read before old may be freed, and fresh takes it only afterwards, so two series
  // never share it.
  const QString name = old.Name();
  if (owner.Owns(old))
    owner.Free(old);
  else
    old.SetParentChart(nullptr);
  fresh.SetName(name);
  // At design time, a series without data sources is shown with sample values.
  if (fresh.Designing() && fresh.DataSources().empty()) fresh.FillSampleValues(fresh.NumSampleValues());
  if (chart != nullptr) chart->Invalidate();
  // The caller's pointer now names fresh, since an owned old series is already destroyed.
  series = &fresh;
}

}  // namespace chart
