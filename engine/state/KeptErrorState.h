#pragma once
// The error state and the last result ("?") of the current context, put back as they were when the keeper
// goes out of scope: for work that may record an error the caller must not see, and that evaluates no
// text (a format, a literal's reading, a compile, a bound), so no stop reaches it. A construct's try of
// f keeps the state through TKeptTrial (engine/evaluator/KeptTrial.h), which keeps a user break
// recorded. The work begins without an error.

#include "engine/state/EngineState.h"

namespace engine {

class TKeptErrorState {
public:
  TKeptErrorState()
      : flag_(ErrorFlag), code_(ErrorCode), pos_(ErrorPos), span_(ErrorSpan), lastResult_(LastResult)
  {
    ErrorFlag = false;
  }
  ~TKeptErrorState()
  {
    ErrorFlag = flag_;
    ErrorCode = code_;
    ErrorPos = pos_;
    ErrorSpan = span_;
    LastResult = lastResult_;
  }
  TKeptErrorState(const TKeptErrorState&) = delete;
  TKeptErrorState& operator=(const TKeptErrorState&) = delete;

private:
  bool flag_;
  int code_;
  int pos_;
  int span_;
  Extended lastResult_;
};

}  // namespace engine
