#pragma once
// The hourglass cursor while a long piece of work runs (no widgets needed).

#include "platform/NoCopy.h"

namespace platform {

// The hourglass cursor while it lives (nests).
class HourglassCursor : NoCopy {
 public:
  HourglassCursor();
  ~HourglassCursor();
};

}  // namespace platform
