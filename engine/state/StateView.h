#pragma once
// The engine's state as the folders above the engine see it: read-only names of the state of the
// evaluation context current on this thread (ContextState.h). Above the engine the state changes only
// through a calculation, the other evaluations and the named setters.
//
// A view's name is declared in engine_views and made a name of engine by a using-directive. The
// engine's own headers (EngineState.h and its neighbours, which the folders above may not include)
// declare a writable name of the same spelling in engine itself; where both are declared that one
// hides the view, so the engine's code and its tests write as before, while "engine::ErrorPos = 3"
// in a file that includes only public headers does not compile. A header that reads a name inline
// includes the header whose name it means, so that it means the same one in every file.

#include "engine/state/ContextState.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

// The state of the context current on this thread, to read.
const TContextState& CurrentStateToRead();

// A read-only name of one member of the current context's state: it reads as the member, "*" gives
// the member itself and "->" its members, all const.
template <auto Member>
class TStateView {
public:
  using Type = std::remove_reference_t<decltype(std::declval<const TContextState&>().*Member)>;

  constexpr TStateView() = default;
  TStateView(const TStateView&) = delete;
  TStateView& operator=(const TStateView&) = delete;

  operator Type&() const { return CurrentStateToRead().*Member; }
  Type& operator*() const { return CurrentStateToRead().*Member; }
  Type* operator->() const { return std::addressof(**this); }

  template <class I>
  decltype(auto) operator[](I&& index) const
  {
    return (**this)[std::forward<I>(index)];
  }
};

}  // namespace engine

namespace engine_views {

// The first error of the last evaluation
inline constexpr engine::TStateView<&engine::TContextState::ErrorFlag> ErrorFlag{};
inline constexpr engine::TStateView<&engine::TContextState::ErrorCode> ErrorCode{};
inline constexpr engine::TStateView<&engine::TContextState::ErrorPos> ErrorPos{};
inline constexpr engine::TStateView<&engine::TContextState::ErrorSpan> ErrorSpan{};

// The expression line's text between calculations (SetLineText)
inline constexpr engine::TStateView<&engine::TContextState::ExprString> ExprString{};

// The last real result, read by "?" (SetLastResult)
inline constexpr engine::TStateView<&engine::TContextState::LastResult> LastResult{};

// Modes (Modes.h) and the stop request (UserBreakSeam.h)
inline constexpr engine::TStateView<&engine::TContextState::AngleMode> AngleMode{};
inline constexpr engine::TStateView<&engine::TContextState::NotationMode> NotationMode{};
inline constexpr engine::TStateView<&engine::TContextState::NumberBase> NumberBase{};
inline constexpr engine::TStateView<&engine::TContextState::ProcDigits> ProcDigits{};
inline constexpr engine::TStateView<&engine::TContextState::ValueDigits> ValueDigits{};
inline constexpr engine::TStateView<&engine::TContextState::StopFlag> StopFlag{};

// Variables read or assigned by the last evaluation, with their values
inline constexpr engine::TStateView<&engine::TContextState::UsedVarNames> UsedVarNames{};
inline constexpr engine::TStateView<&engine::TContextState::UsedVarValues> UsedVarValues{};

}  // namespace engine_views

namespace engine {
using namespace ::engine_views;
}  // namespace engine
