#pragma once
// Operands that begin with a letter: built-in names, variables, user functions and user variables.

#include "engine/number/Extended.h"
#include "engine/builtins/FunctionTable.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

struct TUserVariable;

// Name lookup failed; the error is recorded.
inline constexpr int NoNameCode = -1;

// A name as read, upper-cased, up to and including its terminator; longer names keep their first
// characters, which no table name matches (the table's check sees to it).
struct TCollectedName {
  static constexpr std::size_t Capacity = ScannedNameLength;
  char Text[Capacity];
  std::size_t Length = 0;
  std::string_view View() const { return {Text, Length}; }
};

// Reads a name up to and including its terminator; ExprChar stays on the terminator.
TCollectedName CollectName();
// The user variable the name read from nameStart (ExprChar on its terminator) names, or null.
const TUserVariable* TypedUserVariable(int nameStart);
// Reads a name up to and including its terminator (ExprChar stays on the terminator) and finds what
// it names. nameStart receives the position of its first character.
int ParseName(int& nameStart);
// A named operand at ExprChar, times sign; the caller applies the postfix signs.
void ParseNamedOperand(Extended& value, int sign);

// Why no call reaches a user function of this name (as written, with its "("), or empty when a call
// does. A call is a named operand, collected up to its first terminator, and ParseName finds the
// constructs and the built-in names before the user functions.
std::string UserFunctionNameRefusal(std::string_view name);

}  // namespace engine
