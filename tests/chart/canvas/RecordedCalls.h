#pragma once
// The calls of one kind a recording canvas holds, in order.

#include "platform/CanvasRecording.h"

#include <vector>

namespace chart::testing {

inline std::vector<platform::TCanvasRecord> CallsOf(const platform::TRecordingCanvas& canvas, platform::TCanvasOp op)
{
  std::vector<platform::TCanvasRecord> calls;
  for (const auto& r : canvas.Records())
    if (r.Op == op) calls.push_back(r);
  return calls;
}

}  // namespace chart::testing
