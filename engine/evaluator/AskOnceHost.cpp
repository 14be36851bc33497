/*
 * Asks the outer host about each variable once; its first refusal cancels all later questions and,
 * with TCancelEnds::Run, the run.
 */
#include "engine/evaluator/AskOnceHost.h"

namespace engine {

bool TAskOnceHost::AskVariableValue(int i)
{
  if (cancelled_ || !askedVariables_.insert(i).second)
    return false;
  if (Outer().AskVariableValue(i))
    return true;
  cancelled_ = true;
  return false;
}

bool TAskOnceHost::QuitRequested() const
{
  return (cancelled_ && cancelEnds_ == TCancelEnds::Run) || Outer().QuitRequested();
}

}  // namespace engine
