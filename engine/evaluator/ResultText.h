#pragma once
// Values as display text: by a format value, or by the modes of the working state (FormatResult).

#include "engine/state/ContextState.h"
#include "engine/number/Extended.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// How a value is shown. For decimal notations the digit count is about the width of the text.
struct TNumberFormat {
  int Notation = nmScn;
  int Base = nbDecimal;
  int Digits = 12;
  int DigitGroup = 32;  // bits per group of binary results
};

// The display text of a value by NotationMode, NumberBase and the host's digit group, as a calculation
// shows its result. Records error 11 (hexadecimal or binary beyond 31 bits) or 23 (Sxg beyond
// 2147483647 seconds); LastResult stays.
std::string FormatResult(int digits, Extended value);
// FormatResult begun without an error, with the error state and LastResult left as they were; errorCode
// is the error the format records (11 or 23), 0 when none.
std::string ShownValueText(int digits, Extended value, int& errorCode);
// The text of a value as the calculator shows it outside a calculation: the format's text, or the message
// of its error when the format cannot show the value ("Overflow", "Change notation").
std::string ShownValueText(int digits, Extended value);
// The format FormatResult uses: the modes with this digit count.
TNumberFormat CurrentNumberFormat(int digits);
// The display text of a value in a format of its own; reads and writes no engine state. False when the
// format cannot show the value: errorCode is 11 or 23 and the text "0.0" or "0:0:0".
bool FormatNumber(const TNumberFormat& format, Extended value, std::string& text, int& errorCode);

// The finite value a result text shows, read back: a text of FormatResult in any notation or base
// (decimal "3.67", "3.6666667E+0", "366.66667E-3"; sexagesimal "3:40:0"; hexadecimal "FF"; binary groups
// of bits, each followed by a blank), "-" in front of a negative one. Digits alone read as decimal; the
// largest value rounded up to its digits (1.1897314954E+4932) reads as the largest value. False for any
// other text, and for one that shows no finite number ("INF", "NAN", "1.0E+99999").
bool ReadResultText(std::string_view text, Extended& value);
// Whether a text is one FormatResult shows for the value with this digit count, in some notation or base.
bool ShowsValue(std::string_view text, Extended value, int digits);

// The shortest decimal scientific text that reads back as exactly this value ("." decimals, "E"
// exponent), for files; "-" in front of a negative value.
std::string ExactNumberText(Extended value);

// The decimal text of a magnitude x in a format's notation: FixedText with Digits - q places when
// fixed, else a two-pass scientific text about Digits wide, q characters left for a sign; engineering
// form in Eng; trimmed.
std::string MagnitudeText(Extended x, const TNumberFormat& format, int q, bool fixed);

// The steps of FormatResult
// x with d digits after the point, right-aligned in w characters.
std::string FixedText(Extended x, int w, int d);
// Scientific text of w characters: w - 8 significant digits (2..18), a four-digit exponent.
std::string SciText(Extended x, int w);
// Deletes leading blanks and surplus trailing zeros (and in Fix a zero exponent); returns the number
// of leading blanks deleted.
int TrimNumberText(std::string& text, int notation);
// Deletes up to three leading zeros of the exponent; returns how many.
int TrimExponentZeros(std::string& text);
// d.dddE[sign]nnnn to an exponent that is a multiple of 3.
std::string ToEngineering(const std::string& text);
// h:m:s of a number of hours (whole seconds, rounded half to even); false with "0:0:0" beyond
// 2147483647 seconds.
bool ToSexagesimal(Extended x, std::string& text);
// The digits of a non-negative integer in a radix of 2..16.
std::string IntToBaseText(std::uint64_t n, int radix);

}  // namespace engine
