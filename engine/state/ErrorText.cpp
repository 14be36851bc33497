/*
 * Maps error codes to the messages shown to the user, and trims a quoted text so that a message
 * stays short.
 */
#include "engine/state/ErrorText.h"

#include "engine/state/EngineState.h"
#include "engine/state/MathError.h"

namespace engine {

std::string ErrorText(int code)
{
  switch (code) {
  case 0: return "Syntax error";
  case 2: return "Stack overflow";
  case 3: return "Dummy string";
  case 4: return "No possibility";
  case 6: return "Extremum not found";
  case 7: return "Scale Overflow";
  case 8: return "Argument(s) Error";
  case 9: return "Average undefined";
  case 10: return "Argument Negative";
  case 11: return "Overflow";
  case 12: return "Function singularity";
  case 13: return "Division by zero";
  case 14: return "Empty";
  case 15: return "working...";
  case 16: return "Too many \")\"";
  case 17: return "Missing \"(\"";
  case 18: return "Missing \")\"";
  case 19: return "String stack saved";
  case 20: return "\",\" expected";
  case 21: return "Interval Error";
  case 22: return "User break";
  case 23: return "Change notation";
  case 24: return "Argument out of range";
  case 25: return "Missing \";\"";
  case 26: return "Missing argument";
  case 27:
    // Code 27 quotes the inner error through a recursive call. An inner code that is itself 27
    // would call this case again without end, so it shows "Undefined" instead.
    return "User Function Error \"" + (UserFuncErrorCode == 27 ? std::string("Undefined") : ErrorText(UserFuncErrorCode)) +
           " position: " + std::to_string(UserFuncErrorPos) + "\" ";
  case 28: return "Underflow";
  default: return "Undefined";
  }
}

std::string OverflowText() { return ErrorText(ecOverflow); }

std::string QuotedPiece(std::string_view text)
{
  if (text.size() <= MaxQuotedChars)
    return std::string(text);
  // A text of 41 characters keeps its first 40 and gets "..." appended, 43 characters in all.
  return std::string(text.substr(0, MaxQuotedChars)) + "...";
}

}  // namespace engine
