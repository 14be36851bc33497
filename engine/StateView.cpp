/*
 * Gives the current evaluation context's state through a const reference, for reading only.
 */
#include "engine/StateView.h"

#include "engine/StateName.h"

namespace engine {

const TContextState& CurrentStateToRead()
{
  return CurrentState();
}

}  // namespace engine
