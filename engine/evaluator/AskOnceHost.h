#pragma once
// A host for one run of many evaluations (a matrix's cells, say): while it is installed, a variable
// without a value is asked for at most once, and after the first Cancel nothing more is asked, every
// later question being answered Cancel. A Cancel may end the run as well: the calculation that asked,
// and every later one at its next check for a stop, then stops as after a confirmed stop, without
// asking. All else goes to the host it replaced, which it puts back at its end.

#include "engine/evaluator/HostOver.h"

#include <set>

namespace engine {

// What a Cancel of a question ends: the questions, or the whole run.
enum class TCancelEnds { Questions, Run };

class TAskOnceHost : public THostOver {
public:
  explicit TAskOnceHost(TCancelEnds cancelEnds = TCancelEnds::Questions) : cancelEnds_(cancelEnds) {}

  bool AskVariableValue(int i) override;
  bool QuitRequested() const override;  // the outer host's, or after a Cancel that ends the run

private:
  TCancelEnds cancelEnds_;
  bool cancelled_ = false;
  std::set<int> askedVariables_;
};

}  // namespace engine
