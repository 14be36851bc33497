/*
 * Supplies the default answers to the engine's host questions and picks the host installed in the
 * current context, falling back to a shared default.
 */
#include "engine/evaluator/Host.h"

#include "engine/state/EngineState.h"
#include "engine/evaluator/UserVariables.h"
#include "engine/evaluator/Variables.h"

namespace engine {

namespace {

EngineHost DefaultHost;

}  // namespace

bool EngineHost::AskVariableValue(int i)
{
  (void)i;
  return false;
}

std::optional<int> EngineHost::EvalVariableEdit(int i)
{
  // A successful re-evaluation, or a failure with no error flag, reports no error code.
  if (EvaluateVariableDefinition(i) || !ErrorFlag)
    return std::nullopt;
  return ErrorCode;
}

int EngineHost::SetUserVariable(const std::string& name, Extended value)
{
  return UserVariables->Set(name, value);
}

EngineHost& Host()
{
  EngineHost* const host = CurrentState().InstalledHost;
  return host != nullptr ? *host : DefaultHost;
}

void SetHost(EngineHost* host)
{
  CurrentState().InstalledHost = host;
  ++SettingChanges;
}

}  // namespace engine
