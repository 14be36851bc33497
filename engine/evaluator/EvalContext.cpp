/*
 * Switches which evaluator state the engine works on by moving CurrentStatePointer. Each thread
 * gets a default state, and scopes swap in a context's state and put the previous one back.
 * EvalText runs an evaluation inside such a scope and reads its error state before the scope ends.
 */
#include "engine/evaluator/EvalContext.h"

#include "engine/state/EngineState.h"
#include "engine/evaluator/Evaluator.h"
#include "engine/state/StateName.h"

#include <stdexcept>
#include <utility>

namespace engine {

TContextState& EnterThreadContext()
{
  thread_local TContextState own;
  CurrentStatePointer = &own;
  return own;
}

TEvalContext::TEvalContext() = default;

TEvalContext::~TEvalContext() = default;

std::unique_ptr<TEvalContext> TEvalContext::CopyOfCurrent()
{
  auto context = std::make_unique<TEvalContext>();
  // Only the TCopiedState part is assigned, so the evaluation state stays fresh.
  static_cast<TCopiedState&>(context->state_) = CurrentState();
  return context;
}

TContextScope::TContextScope(TEvalContext& context) : previous_(CurrentStatePointer)
{
  const std::thread::id self = std::this_thread::get_id();
  std::thread::id idle{};
  // A failed exchange stores the owner in idle: equal to self means a nested scope, which claims
  // nothing.
  if (context.currentOn_.compare_exchange_strong(idle, self))
    claimed_ = &context;
  else if (idle != self)
    throw std::logic_error("evaluation context current on another thread");
  CurrentStatePointer = &context.state_;
}

TContextScope::~TContextScope()
{
  CurrentStatePointer = previous_;
  if (claimed_ != nullptr)
    claimed_->currentOn_.store(std::thread::id{});
}

TEvaluationAside::TEvaluationAside() : current_(CurrentState()), saved_(std::move(current_))
{
  current_ = TEvaluationState();
}

TEvaluationAside::~TEvaluationAside()
{
  current_ = std::move(saved_);
}

TEvalOutcome EvalText(TEvalContext& context, const std::string& text)
{
  const TContextScope scope(context);
  TEvalOutcome outcome;
  outcome.Value = EvalText(text);
  outcome.Failed = ErrorFlag;
  outcome.ErrorCode = ErrorCode;
  outcome.ErrorPos = ErrorPos;
  outcome.ErrorSpan = ErrorSpan;
  return outcome;
}

}  // namespace engine
