/*
 * Implements the sum, maximum, minimum and mean functions, and maps the seven function classes to
 * and from their class names. Each Calculate builds a visitor over the finite values of a range of
 * one value list. Each CalculateMany builds one over the values FiniteValuesAt returns. Either
 * visitor goes to a shared reducer: SumOf for sum and mean, ExtremeOf for maximum and minimum. The
 * kFunctionKinds table pairs each class name with a factory and its type_info, and CreateFunction
 * and FunctionClassOf search it in both directions.
 */
#include "chart/model/FunctionKinds.h"

#include "chart/model/ChartSeries.h"
#include "chart/support/CompensatedSum.h"

#include <cmath>
#include <typeinfo>

namespace chart {

namespace {

// The finite values first..last of a list (all of them for first -1), in order.
template <typename Visit>
void ForEachFinite(const TChartValueList& list, int first, int last, Visit visit)
{
  // With first -1, last is replaced, so an empty list gives last -1 and nothing is visited; any
  // other first..last goes to GetValue, which throws outside the list.
  if (first == -1) {
    first = 0;
    last = list.Count() - 1;
  }
  for (int i = first; i <= last; ++i) {
    const double value = list.GetValue(i);
    if (std::isfinite(value)) visit(value);
  }
}

// The count lets MeanOf divide by the finite values actually visited, not by the length of the
// range.
struct TSumAndCount {
  double Sum = 0;
  int Count = 0;
};

template <typename Values>
TSumAndCount SumOf(Values forEach)
{
  TCompensatedSum sum;
  int count = 0;
  forEach([&](double value) {
    sum.Add(value);
    ++count;
  });
  return {sum.Value(), count};
}

// The largest (or smallest) value; none gives 0.
template <typename Values>
double ExtremeOf(Values forEach, bool largest)
{
  // Without found, result would start at 0 and an all-negative list would report 0 as its maximum;
  // with it, -3 and -1 give -3 and then -1.
  bool found = false;
  double result = 0;
  forEach([&](double value) {
    // Ties keep the earlier value; only finite values arrive here, so the comparisons never meet
    // NaN.
    if (!found || (largest ? value > result : value < result)) result = value;
    found = true;
  });
  return result;
}

// Sum 6 over count 3 gives 2; no finite value gives 0 instead of 0/0.
double MeanOf(const TSumAndCount& values) { return values.Count == 0 ? 0 : values.Sum / values.Count; }

auto Range(const TChartValueList& list, int first, int last)
{
  // The lambda holds list by reference, so it must be used before the list goes, as every caller
  // here does within one expression.
  return [&list, first, last](auto visit) { ForEachFinite(list, first, last, visit); };
}

auto Each(const std::vector<double>& values)
{
  // The vector is a temporary from FiniteValuesAt in each caller and lives until the end of that
  // full expression, where this lambda is consumed.
  return [&values](auto visit) {
    for (const double value : values) visit(value);
  };
}

}  // namespace

double TAddTeeFunction::Calculate(const TChartSeries& source, int first, int last) const
{
  return SumOf(Range(ValueListOf(source), first, last)).Sum;
}

std::optional<double> TAddTeeFunction::CalculateMany(const std::vector<TChartSeries*>& sources, int index) const
{
  // Never none: an index with no finite value still adds a point of 0.
  return SumOf(Each(FiniteValuesAt(sources, index))).Sum;
}

double THighTeeFunction::Calculate(const TChartSeries& source, int first, int last) const
{
  return ExtremeOf(Range(ValueListOf(source), first, last), true);
}

std::optional<double> THighTeeFunction::CalculateMany(const std::vector<TChartSeries*>& sources, int index) const
{
  return ExtremeOf(Each(FiniteValuesAt(sources, index)), true);
}

double TLowTeeFunction::Calculate(const TChartSeries& source, int first, int last) const
{
  return ExtremeOf(Range(ValueListOf(source), first, last), false);
}

std::optional<double> TLowTeeFunction::CalculateMany(const std::vector<TChartSeries*>& sources, int index) const
{
  return ExtremeOf(Each(FiniteValuesAt(sources, index)), false);
}

double TAverageTeeFunction::Calculate(const TChartSeries& source, int first, int last) const
{
  return MeanOf(SumOf(Range(ValueListOf(source), first, last)));
}

std::optional<double> TAverageTeeFunction::CalculateMany(const std::vector<TChartSeries*>& sources, int index) const
{
  return MeanOf(SumOf(Each(FiniteValuesAt(sources, index))));
}

namespace {

// Type gives the exact dynamic type, so a class derived from one of these kinds has no entry.
struct TFunctionKind {
  const char* ClassName;
  std::unique_ptr<TTeeFunction> (*Create)();
  const std::type_info& Type;
};

template <class TKind>
std::unique_ptr<TTeeFunction> New()
{
  return std::make_unique<TKind>();
}

// CreateFunction compares these names exactly and with case, against the name in the function
// class.
const TFunctionKind kFunctionKinds[] = {
    {"TAddTeeFunction", New<TAddTeeFunction>, typeid(TAddTeeFunction)},
    {"TSubtractTeeFunction", New<TSubtractTeeFunction>, typeid(TSubtractTeeFunction)},
    {"TMultiplyTeeFunction", New<TMultiplyTeeFunction>, typeid(TMultiplyTeeFunction)},
    {"TDivideTeeFunction", New<TDivideTeeFunction>, typeid(TDivideTeeFunction)},
    {"THighTeeFunction", New<THighTeeFunction>, typeid(THighTeeFunction)},
    {"TLowTeeFunction", New<TLowTeeFunction>, typeid(TLowTeeFunction)},
    {"TAverageTeeFunction", New<TAverageTeeFunction>, typeid(TAverageTeeFunction)},
};

}  // namespace

std::unique_ptr<TTeeFunction> CreateFunction(const TFunctionClass& functionClass)
{
  for (const TFunctionKind& kind : kFunctionKinds)
    if (functionClass.ClassName == QLatin1String(kind.ClassName)) return kind.Create();
  // An empty or unknown class name gives no function, and callers treat that as a series without
  // one.
  return nullptr;
}

TFunctionClass FunctionClassOf(const TTeeFunction& function)
{
  for (const TFunctionKind& kind : kFunctionKinds)
    if (typeid(function) == kind.Type) return {QString::fromLatin1(kind.ClassName)};
  return {};
}

}  // namespace chart
