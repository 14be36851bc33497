#pragma once
// The one keeper of the engine's error state around a construct's try of work that may fail while the
// construct goes on: f at a trial place, a second search, the cut of a keyword. Whatever the keeper puts
// back, a user break inside stays recorded, so it ends the construct and every one around it. The
// constructs keep the error state through it alone; TKeptErrorState serves work that evaluates no text,
// which no stop reaches.

#include "engine/evaluator/UserBreak.h"
#include "engine/number/Extended.h"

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
  explicit TKeptTrial(Leaves leaves = Leaves::StateBefore);
  ~TKeptTrial();
  TKeptTrial(const TKeptTrial&) = delete;
  TKeptTrial& operator=(const TKeptTrial&) = delete;

  // What the work has given so far.
  Tried Outcome() const;
  // The work's error stands as the work recorded it, a failure of the construct ("?" is put back all
  // the same where the state before is).
  void PassError() { passes_ = true; }

private:
  Leaves leaves_;
  bool passes_ = false;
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
