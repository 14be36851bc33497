#pragma once
// The first error of the current context, put back as it was when the keeper goes out of scope: for
// work that may record an error the caller must not see.

#include "engine/EngineState.h"

namespace engine {

class TKeptErrorState {
public:
  TKeptErrorState() : flag_(ErrorFlag), code_(ErrorCode), pos_(ErrorPos), span_(ErrorSpan) {}
  ~TKeptErrorState()
  {
    ErrorFlag = flag_;
    ErrorCode = code_;
    ErrorPos = pos_;
    ErrorSpan = span_;
  }
  TKeptErrorState(const TKeptErrorState&) = delete;
  TKeptErrorState& operator=(const TKeptErrorState&) = delete;

private:
  bool flag_;
  int code_;
  int pos_;
  int span_;
};

}  // namespace engine
