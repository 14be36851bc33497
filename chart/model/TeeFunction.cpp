/*
 * Implements the base series function: its period settings, its move between parent series, and
 * the filling of its parent. A setting change or the end of an update calls ReCalculate, which
 * asks the parent to check its data source. AddPoints then fills the cleared parent from a source
 * in one of two ways. Across several sources it goes point by point through CalculateMany. From
 * one source it adds one value over all points, or one per period, through Calculate. Periods go
 * by point count or by value range, the latter stepping by the calendar on exact date-time axes.
 */
#include "chart/model/TeeFunction.h"

#include "chart/model/ChartAxis.h"
#include "chart/model/ChartSeries.h"
#include "chart/support/DateSteps.h"
#include "chart/support/Messages.h"
#include "platform/Exceptions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace chart {

void TTeeFunction::SetPeriod(double period)
{
  // Throws before any change, so the old period stays.
  if (period < 0) throw platform::Exception(QString::fromLatin1(msg::FunctionPeriod));
  // An equal period triggers no recalculation.
  if (period == period_) return;
  period_ = period;
  ReCalculate();
}

void TTeeFunction::SetPeriodAlign(TFunctionPeriodAlign align)
{
  if (align == periodAlign_) return;
  periodAlign_ = align;
  ReCalculate();
}

void TTeeFunction::SetPeriodStyle(TFunctionPeriodStyle style)
{
  if (style == periodStyle_) return;
  periodStyle_ = style;
  ReCalculate();
}

void TTeeFunction::Assign(const TTeeFunction& source)
{
  // Only period settings are copied; the name and parent stay.
  period_ = source.period_;
  periodStyle_ = source.periodStyle_;
  periodAlign_ = source.periodAlign_;
}

void TTeeFunction::SetParentSeries(TChartSeries& series)
{
  // Without a parent there is no function to release and nothing moves.
  if (parent_ == &series || parent_ == nullptr) return;
  series.SetFunction(parent_->ReleaseFunction());
}

void TTeeFunction::EndUpdate()
{
  // A call without BeginUpdate does nothing; otherwise all the changes made during the update are
  // recalculated once.
  if (!updating_) return;
  updating_ = false;
  ReCalculate();
}

void TTeeFunction::ReCalculate()
{
  if (!updating_ && parent_ != nullptr) parent_->CheckDataSource();
}

const TChartValueList& TTeeFunction::ValueListOf(const TChartSeries& source) const
{
  if (parent_ == nullptr) return source.MandatoryValueList();
  const QString& name = parent_->MandatoryValueList().ValueSource();
  // A parent whose mandatory list names "Close" makes the function read the source's list of that
  // name.
  return name.isEmpty() ? source.MandatoryValueList() : source.ValueListByName(name);
}

void TTeeFunction::AddFunctionXY(bool sourceYMandatory, double value, double position)
{
  // The position goes on the source's non-mandatory axis: a Y-mandatory source gives x = position
  // and y = value.
  if (sourceYMandatory)
    parent_->AddXY(position, value, {}, platform::clDefault);
  else
    parent_->AddXY(value, position, {}, platform::clDefault);
}

double TTeeFunction::Calculate(const TChartSeries& /*source*/, int /*first*/, int /*last*/) const { return 0; }

std::optional<double> TTeeFunction::CalculateMany(const std::vector<TChartSeries*>& /*sources*/, int /*index*/) const
{
  // The base class gives 0 at every index, so no point is ever left out.
  return 0;
}

void TTeeFunction::AddPoints(const TChartSeries* source)
{
  // Reset on every call, so DivisionsByZero reports only the last fill.
  divisionsByZero_ = 0;
  if (source == nullptr || parent_ == nullptr) return;
  const bool yMandatory = source->YMandatory();
  const TChartValueList& positions = yMandatory ? source->XValues() : source->YValues();
  const auto& sources = parent_->DataSources();
  // The index runs over this source's points; sources with fewer points just add nothing at the
  // missing indices.
  if (sources.size() > 1) {
    for (int i = 0; i < source->Count(); ++i) {
      const std::optional<double> value = CalculateMany(sources, i);
      if (!value) {
        // Every none is counted here, whatever made a subclass return it.
        ++divisionsByZero_;
        continue;
      }
      const double position = positions.GetValue(i);
      if (yMandatory)
        parent_->AddXY(position, *value, source->ValueLabel(i), platform::clDefault);
      else
        parent_->AddXY(*value, position, source->ValueLabel(i), platform::clDefault);
    }
    return;
  }
  if (source->Count() == 0) return;
  // Period 0 means one value over the whole source.
  if (period_ != 0)
    AddPeriodPoints(*source, positions);
  else
    AddAllPoints(*source, positions);
}

void TTeeFunction::AddAllPoints(const TChartSeries& source, const TChartValueList& positions)
{
  const double value = Calculate(source, -1, -1);
  const bool yMandatory = source.YMandatory();
  // Without FunctionAsPoint the value is drawn as a flat line: positions 1..5 give two points at 1
  // and 5 with the same value.
  if (!parent_->FunctionAsPoint()) {
    AddFunctionXY(yMandatory, value, positions.MinValue());
    AddFunctionXY(yMandatory, value, positions.MaxValue());
    return;
  }
  // Positions 1..5 give (5 - 1) * 0.5 + 1 = 3.
  const double middle = (positions.MaxValue() - positions.MinValue()) * 0.5 + positions.MinValue();
  if (parent_->YMandatory())
    parent_->AddXY(middle, value, {}, platform::clDefault);
  else
    parent_->AddXY(value, middle, {}, platform::clDefault);
}

void TTeeFunction::AddPeriodPoint(const TChartSeries& source, int first, int last, double position)
{
  AddFunctionXY(source.YMandatory(), Calculate(source, first, last), position);
}

double TTeeFunction::RangeBoundary(double start, double previous, int k, int stepKind) const
{
  // Long date steps go by the calendar on an exact date-time axis, others are k periods from start.
  const TChartAxis* axis = parent_->ResolvedHorizAxis();
  // Calendar steps need both an exact date-time setting and a date-time axis.
  const bool calendar = axis != nullptr && axis->ExactDateTime() && axis->IsDateTimeAxis();
  // Boundary k is computed from start, not from previous, so rounding does not add up across
  // periods.
  if (!StepsByCalendar(calendar, previous, stepKind)) return start + k * period_;
  double boundary = previous;
  StepDateTime(calendar, true, boundary, stepKind, period_);
  return boundary;
}

namespace {

// Whether x lies before a range period's boundary: an x that equals the boundary to the rounding of
// the data and of start + k * period (a few units in the last place, and far less than a period)
// starts the later period, so 0.3 is no point of the period from 0.2 to 3 x 0.1 = 0.30000000000000004.
bool BeforeBoundary(double x, double boundary, double start, double period)
{
  constexpr double kRounding = 8 * std::numeric_limits<double>::epsilon();
  const double scale = std::max({std::fabs(boundary), std::fabs(start), std::fabs(boundary - start)});
  // The tolerance is capped at a thousandth of a period, so a tiny period cannot absorb whole
  // periods of points.
  return x < boundary - std::min(kRounding * scale, period * 0.001);
}

}  // namespace

void TTeeFunction::AddPeriodPoints(const TChartSeries& source, const TChartValueList& positions)
{
  const int count = source.Count();
  const bool yMandatory = source.YMandatory();
  const bool byRange = periodStyle_ == TFunctionPeriodStyle::psRange;
  // A period of points below one half would round to no point and never advance: one point.
  const int pointsPerPeriod = std::max(1, int(std::lround(std::min(period_, double(count) + 1))));
  const int stepKind = StepKindOf(period_);
  const double start = positions.GetValue(0);
  double boundary = start;
  int first = 0;
  // The loop stops once every point is taken, or after kMaxFunctionPeriods periods.
  for (int periods = 0; first <= count - 1 && periods < kMaxFunctionPeriods; ++periods) {
    double position = 0, endPosition = 0;
    int last = 0;
    bool holdsPoints = true;
    if (byRange) {
      const double next = RangeBoundary(start, boundary, periods + 1, stepKind);
      // The negated test also stops on a NaN boundary.
      if (!(next > boundary)) break;  // a period too small to move the boundary
      position = boundary;
      boundary = next;
      endPosition = boundary - period_ * 0.001;
      last = first;
      while (last < count - 1 && BeforeBoundary(positions.GetValue(last + 1), boundary, start, period_)) ++last;
      // An empty range adds a 0 value at its position and keeps first, so that point is tried
      // against the next range.
      holdsPoints = BeforeBoundary(positions.GetValue(first), boundary, start, period_);
    } else {
      position = positions.GetValue(first);
      last = first + pointsPerPeriod - 1;
      // With 10 points and 3 per period, 0-2, 3-5 and 6-8 are added, while 9-11 runs past the end
      // and is skipped.
      endPosition = last < count ? positions.GetValue(last) : 0;
    }
    if (last < count) {
      if (periodAlign_ == TFunctionPeriodAlign::paLast)
        position = endPosition;
      else if (periodAlign_ == TFunctionPeriodAlign::paCenter)
        position = (position + endPosition) * 0.5;
      if (holdsPoints)
        AddPeriodPoint(source, first, last, position);
      else
        AddFunctionXY(yMandatory, 0, position);
    }
    if (holdsPoints) first = last + 1;
  }
}

std::vector<double> TTeeFunction::FiniteValuesAt(const std::vector<TChartSeries*>& sources, int index) const
{
  std::vector<double> values;
  for (const TChartSeries* source : sources) {
    const TChartValueList& list = ValueListOf(*source);
    // A source too short for the index adds no value at it.
    if (index >= list.Count()) continue;
    const double value = list.GetValue(index);
    if (std::isfinite(value)) values.push_back(value);
  }
  return values;
}

std::optional<double> TManySeriesTeeFunction::CalculateMany(const std::vector<TChartSeries*>& sources,
                                                            int index) const
{
  const std::vector<double> values = FiniteValuesAt(sources, index);
  // No finite value gives 0 rather than none, so it is not counted as a division by zero.
  if (values.empty()) return 0;
  std::optional<double> result = values.front();
  // Folding stops at the first none: dividing 12 by 3 and then 2 gives 2, while 12 and 0 give
  // none.
  for (std::size_t i = 1; i < values.size() && result; ++i) result = CalculateValue(*result, values[i]);
  return result;
}

}  // namespace chart
