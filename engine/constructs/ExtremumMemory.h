#pragma once
// The memory of each min( and max( of a text (TSearchMemory, engine/state/SearchMemory.h): the pass a
// call takes, and the answer a call gives again within one evaluation from the same inputs, which
// leaves the state as the search would have left it.

#include "engine/number/Extended.h"
#include "engine/state/SearchMemory.h"

#include <cstddef>

namespace engine {

// The memory of the search whose function text starts at `start` in the text under evaluation, as the
// evaluation under way sees it. At its first call in an evaluation the last pass of those before
// becomes the pass it refines, and it goes last in the list; the searches of the evaluation under
// way are never forgotten. The reference holds until a search runs.
TSearchMemory& RecalledSearch(int start);

// The pass a search of a kind over [low, up] takes: twice the subintervals of the earlier evaluations'
// last pass where it repeats that one (more than MaxSubdivisions once they can double no more), else
// one. Its abscissa is the last pass's until it finds its own.
TSearchPass NextPass(const TSearchMemory& memory, bool isMax, Extended low, Extended up);

// What a search's function text can read besides its own variable (X), as it stands.
TSearchInputs CurrentSearchInputs(int ownVariable);

// Whether the last pass's answer stands for this one: the same kind, bounds and inputs in the same
// evaluation. Never while the context's SearchAnswersRecalled is off.
bool AnswerStands(const TSearchMemory& memory, const TSearchPass& pass, const TSearchInputs& inputs);

// Leaves the state as the answer's search left it (minx and maxx too) and returns its shown value.
Extended ReplayedAnswer(const TSearchAnswer& answer);

// The marks a function text writes and no text reads (the variable named last, a user function's
// failure), cleared while a search runs, so that what the run wrote shows; put back where it wrote
// none.
class TWrittenMarks {
public:
  TWrittenMarks();
  ~TWrittenMarks();
  TWrittenMarks(const TWrittenMarks&) = delete;
  TWrittenMarks& operator=(const TWrittenMarks&) = delete;

  // What the run wrote of them.
  void Leave(TSearchAnswer& answer) const;

private:
  int currentVarIndex_;
  int userFuncErrorCode_;
  int userFuncErrorPos_;
};

// What a search that ran leaves besides its value: the scanner's place after it is `end`, it recorded
// the used variables from `usedFrom` on, and wrote `written`.
TSearchAnswer AnswerLeft(Extended value, int end, std::size_t usedFrom, const TWrittenMarks& written);

// Keeps the pass the search of the text at `start` took last: without an answer that stands again, or
// with one (a search whose text wrote nothing a text reads and ran to its end).
void RememberPass(int start, const TSearchPass& pass);
void RememberAnswer(int start, const TSearchPass& pass, TSearchInputs inputs, TSearchAnswer answer);

}  // namespace engine
