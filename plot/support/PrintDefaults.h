#pragma once
// The print choices the program keeps while it runs: the colour mode last chosen in the print
// dialog and the printed program-title block the program fills in at start-up.

#include "plot/support/PrintLogo.h"

namespace plot {

struct TPrintDefaults {
  bool BlackAndWhite = false;
  TProgramTitleDefaults ProgramTitle;
};

// The one instance (user-interface thread only).
TPrintDefaults& PrintDefaults();

}  // namespace plot
