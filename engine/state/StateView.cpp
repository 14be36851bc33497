/*
 * Gives read-only access to the current thread's context state, making the thread's own context
 * current when none is yet.
 */
#include "engine/state/StateView.h"

#include "engine/state/StateName.h"

namespace engine {

const TContextState& CurrentStateToRead()
{
  return CurrentState();
}

}  // namespace engine
