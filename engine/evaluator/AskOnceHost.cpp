#include "engine/evaluator/AskOnceHost.h"

namespace engine {

TAskOnceHost::TAskOnceHost() : outer_(Host())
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

}  // namespace engine
