#pragma once
// The loop a plot walk runs over its points, evaluated in a copy of the calculator's variables (the
// walk then leaves its end in X and Y itself): the gauge, the window's events and the Stop button
// between points, and the first error with the point it came at.

#include "engine/evaluator/EvalContext.h"
#include "engine/number/Extended.h"
#include "engine/evaluator/Host.h"
#include "engine/evaluator/LastingState.h"
#include "engine/state/UserBreakSeam.h"

#include <QProgressBar>
#include <QString>
#include <cmath>
#include <memory>

namespace tools {

// The gauge's per cent for point i of count.
inline int Percent(long long i, long long count) { return int(std::lround(double(i) * 100.0 / double(count))); }

// Where a plot loop failed: the engine's error at the point.
struct TPointError {
  int Code = 0;
  int Pos = 0;
  int Span = 0;
  QString Point;    // "x = 1" or "x = 1, y = 2"
  QString Message;  // the error's text as the expression line gives it, a user function's inner error too
};

// How a plot loop ended.
struct TPlotOutcome {
  bool Stopped = false;  // by the user
  bool Failed = false;
  TPointError Error;
};

inline QString PointText(double x) { return QStringLiteral("x = ") + QString::number(x, 'g', 12); }
inline QString PointText(double x, double y) { return PointText(x) + QStringLiteral(", y = ") + QString::number(y, 'g', 12); }

// The points of a plot loop in an evaluation context of their own: the host pumps the events and
// confirms a stop between points; the first error is kept.
class TPlotLoop {
 public:
  TPlotLoop(engine::EngineHost& host, QProgressBar& gauge)
      : host_(host), gauge_(gauge), context_(engine::TEvalContext::CopyOfCurrent()), scope_(*context_)
  {
    engine::ClearStopRequest();
  }

  // Before point i of count; false when the user stopped the loop.
  bool Step(long long i, long long count);

  // After a point's evaluation; false when it failed. A value beyond the double range would plot as
  // a wrong number: it counts as an overflow at that point. The point's text is made only then.
  template <typename PointName>
  bool Check(bool ok, engine::Extended value, int textLength, const PointName& point)
  {
    engine::ForgetExtremumSearch();
    if (ok && std::isfinite(double(value)))
      return true;
    Outcome.Failed = true;
    Outcome.Error = ok ? OverflowError(textLength, point()) : EngineError(point());
    return false;
  }

  TPlotOutcome Outcome;

 private:
  // The engine's error state at the point, read while the loop's context holds it (a user function's
  // inner error lives there only). Out of line, as Step: this header reads no engine state, so its code
  // means the same names in every file that includes it.
  static TPointError EngineError(QString point);
  // A value beyond the double range: an overflow over the whole text.
  static TPointError OverflowError(int textLength, QString point);

  engine::EngineHost& host_;
  QProgressBar& gauge_;
  std::unique_ptr<engine::TEvalContext> context_;
  engine::TContextScope scope_;
};

}  // namespace tools
