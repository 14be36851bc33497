#include "engine/state/MathError.h"

#include "engine/state/EngineState.h"

namespace engine {

Extended MathError(int code)
{
  ErrorCode = code;
  ErrorFlag = true;
  switch (code) {
  case ecArgumentError:
  case ecUnderflow:
    return 0;
  case ecOverflow:
  case ecSingularity:
    return MaxResultValue;
  default:  // recorded all the same: an error, never a value
    return 0;
  }
}

}  // namespace engine

namespace engine {

Extended FunctionError(int code)
{
  ErrorCode = code;
  ErrorFlag = true;
  return 0;
}

}  // namespace engine
