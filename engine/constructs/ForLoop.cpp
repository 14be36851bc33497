// forJtoKstepMdo(E): E evaluated for J = J, J+M, ... while J <= K (at least once).
#include "engine/builtins/Constructs.h"
#include "engine/state/EngineState.h"
#include "engine/state/ErrorCodes.h"
#include "engine/evaluator/Evaluator.h"
#include "engine/constructs/FunctionText.h"
#include "engine/evaluator/UserBreak.h"
#include "engine/evaluator/Variables.h"

namespace engine {

namespace {

// The slots in VarValues that hold J, K and M; the body is read with J as its variable.
constexpr int VarJ = 7;
constexpr int VarK = 8;
constexpr int VarM = 9;

// The step must carry J past K.
bool StepAdvances()
{
  const Extended j = VarValues[VarJ];
  return VarValues[VarM] > 0 && j + VarValues[VarM] != j;
}

}  // namespace

Extended RunForLoop(int keywordPos, int keywordSpan)
{
  for (const int i : {VarJ, VarK, VarM}) {
    // An undefined J, K or M is asked for, and declining to give it counts as a user break.
    if (VarValues[i] == UndefinedValue && !AskVariableValue(i)) {
      SetEvalErrorAt(ecUserBreak, keywordPos, keywordSpan);
      return 0;
    }
  }
  ReadChar();
  FunctionText body(VarJ);
  Extended value = 0;
  do {
    // This is checked on every pass, because J grows: with J = 1E30 and M = 1, J + M rounds back
    // to J, and J would repeat forever.
    if (!StepAdvances()) {
      SetEvalErrorAt(ecIntervalError, keywordPos, keywordSpan);
      return 0;
    }
    value = body.Evaluate();
    if (ErrorFlag)
      return 0;
    LastResult = value;
    ++StateWrites;
    if (PumpAndCheckBreak())
      return 0;
    // The do-while runs the body once even when J starts above K.
    VarValues[VarJ] += VarValues[VarM];
  } while (VarValues[VarJ] <= VarValues[VarK]);
  return value;
}

}  // namespace engine
