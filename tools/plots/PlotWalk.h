#pragma once
// The two walks of the plot launchers over the plot loop: a line of points (f(x), polar) and a grid of
// nodes, X varying slowest (contour, colour shade, surface). Each knows where it ended, which the
// launcher then leaves in the calculator's X (and Y) with LeaveInCalculator.

#include "tools/plots/PlotGrid.h"
#include "tools/plots/PlotLoop.h"

#include "engine/compiler/PointEvaluation.h"
#include "engine/state/VariablesSeam.h"

#include <QString>
#include <algorithm>
#include <string>

namespace tools {

// Evenly spaced points from..to in `steps` intervals: point k (0..steps) is from + k * h, the last
// exactly `to`, so that rounding never takes a point out of the range.
class TAxisPoints {
 public:
  TAxisPoints(double from, double to, int steps)
      : from_(from), to_(to), steps_(steps), step_((to - from) / steps),
        extendedStep_((engine::Extended(to) - from) / steps)
  {
  }

  int Steps() const { return steps_; }
  int Count() const { return steps_ + 1; }
  double At(int k) const { return k == steps_ ? to_ : from_ + k * step_; }
  // The calculator's value for point k, counted in extended: from + k * h (k may pass the last point).
  engine::Extended CalculatorValue(int k) const { return from_ + k * extendedStep_; }

 private:
  double from_;
  double to_;
  int steps_;
  double step_;
  engine::Extended extendedStep_;
};

// The one write a plot makes to the calculator's variables, after its walk: X, and Y for the plots
// over x and y, as the Variables page shows them afterwards.
void LeaveInCalculator(engine::Extended x);
void LeaveInCalculator(engine::Extended x, engine::Extended y);

// The modulus of a complex text at the current X and Y: the real part of the complex evaluator's
// value, which the plots over x and y in complex mode take ("abs(...)" around the expression). The
// evaluator takes its text apart, so it gets a copy.
bool EvaluateComplexPoint(const std::string& text, engine::Extended& value);

// Where a line walk that ran through leaves X: on its last point (polar), or one step past it (f(x),
// whose counter moves on after each point).
enum class TLineEnd { LastPoint, PastTheLast };

// The points of a line plot evaluated in turn.
class TLineWalk {
 public:
  TLineWalk(double from, double to, int steps, TLineEnd end) : points_(from, to, steps), end_(end) {}

  // The expression at every point; add(x, value) takes each point's value. Ends at the first error
  // (an overflow spans the whole expression) or at a Stop.
  template <typename Add>
  TPlotOutcome Run(engine::EngineHost& host, QProgressBar& gauge, const QString& expression, Add&& add)
  {
    TPlotLoop loop(host, gauge);
    const engine::TPointEvaluation evaluation(ToEngineTextOf(expression));
    const int count = points_.Count();
    const int length = int(expression.size());
    for (reached_ = 0; reached_ < count; ++reached_) {
      if (!loop.Step(reached_ + 1, count))
        break;
      const double x = points_.At(reached_);
      engine::SetVariableValue(1, x);
      engine::Extended value = 0;
      const bool ok = evaluation.Evaluate(value);
      if (!loop.Check(ok, value, length, [x] { return PointText(x); }))
        break;
      add(x, double(value));
    }
    return loop.Outcome;
  }

  // The point the walk ended at, in the calculator's counting: the one that failed or was stopped
  // before, else as its TLineEnd says.
  void LeaveInCalculator() const
  {
    const int last = end_ == TLineEnd::PastTheLast ? points_.Count() : points_.Steps();
    tools::LeaveInCalculator(points_.CalculatorValue(std::min(reached_, last)));
  }

 private:
  static std::string ToEngineTextOf(const QString& expression);

  TAxisPoints points_;
  TLineEnd end_;
  int reached_ = 0;
};

// The nodes of a plot over x and y evaluated in turn, X varying slowest.
class TGridWalk {
 public:
  explicit TGridWalk(const TPlotGrid& grid)
      : xs_(grid.X0, grid.X1, grid.StepsX), ys_(grid.Y0, grid.Y1, grid.StepsY)
  {
  }

  long long Nodes() const { return (long long)xs_.Count() * ys_.Count(); }
  const TAxisPoints& Xs() const { return xs_; }
  const TAxisPoints& Ys() const { return ys_; }

  // The engine text at every node (through the complex evaluator when `complex`); store(i, j, z)
  // takes node (i, j), 0-based. Ends at the first error or at a Stop.
  template <typename Store>
  TPlotOutcome Run(engine::EngineHost& host, QProgressBar& gauge, const std::string& text, bool complex,
                   Store&& store)
  {
    TPlotLoop loop(host, gauge);
    const engine::TPointEvaluation evaluation(text);
    const long long count = Nodes();
    const int length = int(text.size());
    bool going = true;
    for (int i = 0; i < xs_.Count() && going; ++i) {
      const double x = xs_.At(i);
      for (int j = 0; j < ys_.Count(); ++j) {
        reachedX_ = i;
        reachedY_ = j;
        going = loop.Step((long long)i * ys_.Count() + j + 1, count);
        if (!going)
          break;
        const double y = ys_.At(j);
        engine::SetVariableValue(1, x);
        engine::SetVariableValue(2, y);
        engine::Extended z = 0;
        const bool ok = complex ? EvaluateComplexPoint(text, z) : evaluation.Evaluate(z);
        going = loop.Check(ok, z, length, [x, y] { return PointText(x, y); });
        if (!going)
          break;
        store(i, j, double(z));
      }
    }
    return loop.Outcome;
  }

  // The node the walk ended at, in the calculator's counting: the one that failed or was stopped
  // before, else the last.
  void LeaveInCalculator() const
  {
    tools::LeaveInCalculator(xs_.CalculatorValue(reachedX_), ys_.CalculatorValue(reachedY_));
  }

 private:
  TAxisPoints xs_;
  TAxisPoints ys_;
  int reachedX_ = 0;
  int reachedY_ = 0;
};

}  // namespace tools
