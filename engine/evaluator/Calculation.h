#pragma once
// One calculation as a window asks for it: the text as typed (Latin-1, blanks included) and the modes
// in, the value and its result text or the error placed on the typed text out.

#include "engine/state/ComplexNumber.h"
#include "engine/number/Extended.h"

#include <string>

namespace engine {

struct TCalculationModes {
  bool Complex = false;     // complex mode: the text is a complex expression
  int Digits = 0;           // digits of the result text; 0: no result text
  bool KeepsResult = true;  // a success becomes the last result ("?"): LastResult or ComplexResult;
                            // nothing else a calculation does changes them
};

struct TCalculation {
  bool Failed = false;
  Extended Value = 0;                   // real mode
  TComplex ComplexValue = ComplexZero;  // complex mode
  std::string Text;                     // the result text; empty on an error or without digits
  int ErrorCode = 0;
  int ErrorPos = 0;                     // 1-based on the typed text
  int ErrorSpan = 0;                    // characters of the typed text from ErrorPos
  bool Stopped = false;                 // the user stopped it (the stop confirmed, or the program ending)
};

// Calculates a typed text. A control character or the end marker in it is a syntax error at its place;
// blanks are removed and parentheses checked before the evaluation; a value the result text cannot show
// (the number base or notation) is an error over the whole text. A calculation begun outside any other
// starts without a pending stop. The error state is clear before and after; an empty text is a success with
// the value 0 that keeps nothing. The scanner is not saved: a caller inside another evaluation saves it
// (ScannerState).
TCalculation Calculate(const std::string& typed, const TCalculationModes& modes = {});

// A typed text that is one number as the calculator reads it: without its blanks, an optional sign and
// one number literal (decimal, $hexadecimal, #binary, h:m[:s]; the fraction and the exponent in the
// number base), nothing more. False for any other text (an expression, a name, "?", a control
// character) and for a literal beyond the range, which a calculation calls error 11. The engine's state
// is left as it was.
bool ReadTypedNumber(const std::string& typed, Extended& value);

// The first character of a typed text that is never part of an expression (a control character or the
// end marker), as a 0-based index; -1 when none.
int FirstNotAllowed(const std::string& typed);

}  // namespace engine
