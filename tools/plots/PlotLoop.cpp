/*
 * Reports progress and checks for Stop between the points of a plot loop, and turns the engine's
 * error state into the error kept with the failing point.
 */
#include "tools/plots/PlotLoop.h"

#include "tools/EngineText.h"

#include "engine/state/ErrorText.h"
#include "engine/state/StateView.h"

#include <utility>

namespace tools {

bool TPlotLoop::Step(long long i, long long count)
{
  // Updates the gauge and pumps events on the first point and on every 64th after it (1, 64, 128,
  // ...), so a large grid is not slowed by repaints.
  if (i == 1 || i % 64 == 0) {
    gauge_.setValue(Percent(i, count));
    host_.PumpMessages();
  }
  if (engine::StopFlag != 0 && host_.ConfirmStop()) {
    Outcome.Stopped = true;
    return false;
  }
  return true;
}

TPointError TPlotLoop::EngineError(QString point)
{
  return {engine::ErrorCode, engine::ErrorPos, engine::ErrorSpan, std::move(point),
          FromEngineText(engine::ErrorText(engine::ErrorCode))};
}

TPointError TPlotLoop::OverflowError(int textLength, QString point)
{
  return {11, 1, textLength, std::move(point), FromEngineText(engine::OverflowText())};
}

}  // namespace tools
