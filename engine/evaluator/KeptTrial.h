#pragma once
// The one keeper of the engine's error state and "?" around work that may fail while its caller goes
// on: a construct's try of f at a place, a second search, the cut of a keyword; a format, a literal's
// reading, a compile, a program's bounds, a compiled program's run, the complex evaluator's check of
// the parentheses. Whatever the keeper puts back, a user break stays recorded: one the work met ends
// the construct and every one around it, and an error of any work while the break stands is the
// break. The engine keeps its error state around such work through it alone.

#include "engine/evaluator/UserBreak.h"
#include "engine/number/Extended.h"
#include "engine/state/EngineState.h"

#include <cassert>
#include <cstring>

namespace engine {

// What a try gave: a value; none (the work failed, and the keeper drops its error); or the stop of the
// calculation (a user break, or any error once the break stands), which stays recorded.
enum class Tried { Value, NoValue, Stopped };

class TKeptTrial {
public:
  // What the keeper leaves when it goes out of scope, beside a user break.
  enum class Leaves {
    StateBefore,   // the error state and "?" as they were before the work
    ErrorCleared,  // all as the work left it, but a failure's error, cleared with its code and place
  };

  // The work begins without an error.
  explicit TKeptTrial(Leaves leaves = Leaves::StateBefore) : TKeptTrial(CurrentState(), leaves) {}
  // The same for a caller that holds the current context's state already.
  explicit TKeptTrial(TContextState& state, Leaves leaves = Leaves::StateBefore)
      : state_(state), leaves_(leaves), flag_(state.ErrorFlag), code_(state.ErrorCode), pos_(state.ErrorPos),
        span_(state.ErrorSpan)
  {
    assert(&state == CurrentStatePointer);
    // As bytes: through the floating unit an 80-bit load and store cost more.
    std::memcpy(&lastResult_, &state.LastResult, sizeof lastResult_);
    state.ErrorFlag = false;
  }
  ~TKeptTrial()
  {
    if (!gave_)
      Leave();
  }
  TKeptTrial(const TKeptTrial&) = delete;
  TKeptTrial& operator=(const TKeptTrial&) = delete;

  // What the work has given so far.
  Tried Outcome() const;
  // The work's error stands as the work recorded it, a failure of the construct ("?" is put back all
  // the same where the state before is).
  void PassError() { passes_ = true; }
  // The work gave its value: the error state and "?" stay as it left them (no error: the keeper
  // cleared it), whatever the keeper leaves otherwise.
  void Gave() { gave_ = true; }

private:
  void Leave();

  TContextState& state_;
  Leaves leaves_;
  bool passes_ = false;
  bool gave_ = false;
  bool flag_;
  int code_;
  int pos_;
  int span_;
  Extended lastResult_;
};

// `work` tried with the state before it kept: what it gave. After a user break every try stops at once,
// the work not begun.
template <typename Work>
Tried TryKept(Work&& work)
{
  if (FailedByBreak())
    return Tried::Stopped;
  const TKeptTrial trial;
  work();
  return trial.Outcome();
}

}  // namespace engine
