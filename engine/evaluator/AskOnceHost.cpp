#include "engine/evaluator/AskOnceHost.h"

namespace engine {

TAskOnceHost::TAskOnceHost(TCancelEnds cancelEnds) : outer_(Host()), cancelEnds_(cancelEnds)
{
  SetHost(this);
}

TAskOnceHost::~TAskOnceHost()
{
  SetHost(&outer_);
}

bool TAskOnceHost::AskVariableValue(int i)
{
  if (cancelled_ || !askedVariables_.insert(i).second)
    return false;
  if (outer_.AskVariableValue(i))
    return true;
  cancelled_ = true;
  return false;
}

bool TAskOnceHost::QuitRequested() const
{
  return (cancelled_ && cancelEnds_ == TCancelEnds::Run) || outer_.QuitRequested();
}

}  // namespace engine
