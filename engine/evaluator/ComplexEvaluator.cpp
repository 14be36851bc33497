/*
 * Parses ComplexExprString by recursive descent: ParseComplexExpression takes sums of terms,
 * ParseComplexTerm takes products of factors, and ParseComplexFactor takes a sign, "?", a
 * parenthesised group or a name, then its postfix signs. The scanner (position, current character,
 * group start) and the first error (flag, position, span) are state of the current context shared
 * by all these functions, with the error's code in ErrorCode. Recording an error moves the scanner
 * to EndMarker, so every caller's loop ends and each returns at its next flag check. Numbers occur
 * only inside comp(Real, Image), whose parts are cut out as text and evaluated by the real
 * evaluator, their error places shifted onto this text. EvaluateComplex parses the text as it
 * stands, while EvaluateComplexChecked first removes blanks and checks parentheses.
 */
#include "engine/evaluator/ComplexEvaluator.h"

#include "engine/number/CharClasses.h"
#include "engine/builtins/ComplexFunctionTable.h"
#include "engine/builtins/ComplexMath.h"
#include "engine/builtins/ComplexRoutines.h"
#include "engine/state/EngineState.h"
#include "engine/state/ErrorCodes.h"
#include "engine/evaluator/Evaluator.h"
#include "engine/evaluator/KeptTrial.h"
#include "engine/builtins/FunctionTable.h"
#include "engine/evaluator/NestingLevel.h"

#include <algorithm>
#include <string>
#include <utility>

namespace engine {

namespace {

void ParseComplexExpression(TComplex& value);
void ParseComplexFactor(TComplex& value, int sign);

// ComplexExprPos becomes the 1-based place of the character returned. Past the end it stays at the
// text's length and EndMarker comes back each time.
unsigned char NextComplexChar()
{
  if (ComplexExprPos >= static_cast<int>(ComplexExprString->size()))
    return EndMarker;
  ++ComplexExprPos;
  return static_cast<unsigned char>(ComplexExprString[ComplexExprPos - 1]);
}

void ReadComplexChar()
{
  ComplexExprChar = NextComplexChar();
}

// Forcing the scanner to EndMarker ends every parsing loop above, so the callers unwind without
// reading further.
void SetComplexErrorAt(int code, int pos, int span = 1)
{
  ComplexErrorFlag = true;
  ComplexErrorPos = pos;
  ComplexErrorSpan = span;
  ComplexExprPos = static_cast<int>(ComplexExprString->size());
  ComplexExprChar = EndMarker;
  ErrorCode = code;
}

void SetComplexError(int code)
{
  SetComplexErrorAt(code, ComplexExprPos);
}

// Reads a 1-based place without moving the scanner; false outside the text.
bool CharAt(int pos, unsigned char& c)
{
  if (pos < 1 || pos > static_cast<int>(ComplexExprString->size()))
    return false;
  c = static_cast<unsigned char>(ComplexExprString[pos - 1]);
  return true;
}

bool IsComplexAddOp(unsigned char c) { return c == '+' || c == '-'; }
bool IsComplexMulOp(unsigned char c) { return c == '*' || c == '/'; }

// An operand must be followed by an operator, ")", ",", "^", a postfix sign or the end, so "?x"
// fails here.
void CheckAfterComplexOperand()
{
  const unsigned char c = ComplexExprChar;
  if (IsComplexAddOp(c) || IsComplexMulOp(c) || c == ')' || c == ',' || c == '^' || c == EndMarker ||
      IsPostfixSign(c))
    return;
  SetComplexError(ecSyntax);
}

// The span of a name from its start, without its terminator; at least the character at the start.
int NameSpan(int nameStart)
{
  // The scanner is on the terminator, so the difference counts the name's characters; at the end
  // the position stays on the last character, hence the added 1. Example: "sin(" starting at 1
  // with "(" at 4 gives 3, and "pi" at the text's end gives 2.
  return std::max(ComplexExprPos - nameStart + (ComplexExprChar == EndMarker ? 1 : 0), 1);
}

bool IsComplexNameTerminator(unsigned char c)
{
  return IsComplexAddOp(c) || IsComplexMulOp(c) || c == '(' || c == ')' || c == ',' || c == '=' || c == '^' ||
         c == EndMarker || IsPostfixSign(c);
}

// The code of the name at ComplexExprChar (case-sensitive); records error 0 over an unknown name.
const TComplexEntry* ParseComplexName(int nameStart)
{
  std::string name;
  for (;;) {
    // The terminator is kept as the name's last character, so entries taking an argument match
    // with their "(" included, while akNone entries are compared without it.
    if (name.size() < ScannedNameLength)
      name += static_cast<char>(ComplexExprChar);
    if (IsComplexNameTerminator(ComplexExprChar))
      break;
    ReadComplexChar();
  }
  const std::string_view withoutTerminator = std::string_view(name).substr(0, name.size() - 1);
  const TComplexEntry* found = nullptr;
  // Where several entries match, the last one is used.
  for (const TComplexEntry& entry : ComplexFunctionTable())
    if ((entry.ArgKind == akNone ? withoutTerminator : std::string_view(name)) == entry.Name)
      found = &entry;
  // Other names (the real-mode ones, the variables) and assignments have no complex value.
  if (found == nullptr || ComplexExprChar == '=') {
    SetComplexErrorAt(ecSyntax, nameStart, NameSpan(nameStart));
    return nullptr;
  }
  return found;
}

// CutComplexArgument: the text up to the "," or ")" that ends a comp( part.
bool CutComplexArgument(std::string& text)
{
  // Depth starts at 1 for the "(" of comp( already read, and nested parentheses are copied into
  // the part. A "," at depth 1 or the closing ")" ends the part with the terminator left in
  // ComplexExprChar. False at the end of the text or for an empty part. Example: "comp(1,(2))"
  // gives "1", then "(2)".
  text.clear();
  int depth = 1;
  for (;;) {
    ReadComplexChar();
    if (ComplexExprChar == EndMarker)
      return false;
    if (ComplexExprChar == '(')
      ++depth;
    else if (ComplexExprChar == ')')
      --depth;
    else if (ComplexExprChar == ',' && depth == 1)
      depth = 0;
    if (depth == 0)
      return !text.empty();
    text += static_cast<char>(ComplexExprChar);
  }
}

// One part of comp(: a real expression.
bool ReadComplexPart(Extended& part, unsigned char terminator)
{
  // start is the place of the "(" or ","; the part's text begins one after it, so a real error at
  // 1-based pos lies at pos + start here.
  const int start = ComplexExprPos;
  std::string text;
  const bool cut = CutComplexArgument(text);
  // A "," where the ")" belongs separates nothing: the comma itself is the fault.
  if (cut && ComplexExprChar == ',' && terminator == ')') {
    SetComplexError(ecSyntax);
    return false;
  }
  if (!cut || ComplexExprChar != terminator) {
    // The error covers the text from just after start up to where the cut stopped, at least one
    // character.
    SetComplexErrorAt(ecSyntax, start + 1, std::max(ComplexExprPos - start, 1));
    return false;
  }
  const int end = ComplexExprPos;
  bool failed = false;
  int pos = 0;
  int span = 1;
  part = EvalSubExpression(text, failed, pos, span);
  if (failed) {
    const int code = ErrorCode;
    SetComplexErrorAt(code, pos + start, span);
    return false;
  }
  // The scanner is put back on the terminator, so the caller reads on from there.
  ComplexExprPos = end;
  ComplexExprChar = terminator;
  return true;
}

// comp(Real, Image) with ComplexExprChar on the "(".
void ParseComplexNumber(TComplex& value)
{
  // On a failure of either part the value stays zero.
  value = ComplexZero;
  Extended re = 0;
  Extended im = 0;
  if (!ReadComplexPart(re, ',') || !ReadComplexPart(im, ')'))
    return;
  value = MakeComplex(ComplexForm, re, im);
  // Steps past the closing ")".
  ReadComplexChar();
}

void CallComplexFunction(const TComplex& argument, int code, int nameStart, TComplex& value)
{
  // Routines report a failure only through ErrorCode, so it is cleared first to tell a new error
  // from an old one.
  ErrorCode = 0;
  if (const TComplexRoutine routine = ComplexRoutineOf(code))
    value = routine(argument);
  else
    ErrorCode = ecUndefinedFunction;
  if (ErrorCode == 0)
    return;
  value = ComplexZero;
  SetComplexError(ErrorCode);
  // The error runs from the name's start to the current character. Example: "sin(x)" with ")" at 6
  // gives place 1, span 6.
  ComplexErrorSpan = std::max(ComplexErrorPos - nameStart + 1, 1);
  ComplexErrorPos = nameStart;
}

void ParseNamedComplexOperand(TComplex& value)
{
  const int nameStart = ComplexExprPos;
  const TComplexEntry* entry = ParseComplexName(nameStart);
  if (entry == nullptr)
    return;
  if (entry->Code == ccComp) {
    ParseComplexNumber(value);
    return;
  }
  if (entry->ArgKind == akNone) {
    CallComplexFunction(ComplexZero, entry->Code, nameStart, value);
    return;
  }
  // Steps past the "(" that ended the name.
  ReadComplexChar();
  TComplex argument = ComplexZero;
  ParseComplexExpression(argument);
  if (ComplexErrorFlag)
    return;
  // A missing ")" at the very end of the text is accepted.
  if (ComplexExprChar != ')' && ComplexExprChar != EndMarker) {
    SetComplexError(ecSyntax);
    return;
  }
  CallComplexFunction(argument, entry->Code, nameStart, value);
  // Steps past the ")"; at the end this reads EndMarker again.
  if (!ComplexErrorFlag)
    ReadComplexChar();
}

// "^", "²", root and "³", each at most once in this order.
void ParseComplexPostfixSigns(TComplex& value)
{
  if (ComplexExprChar == '^') {
    const int opPos = ComplexExprPos;
    ReadComplexChar();
    const unsigned char c = ComplexExprChar;
    // A sign may follow "^" (the factor reads it, as in "z^-1"), but no operator or postfix sign
    // may.
    if (c == '%' || c == '&' || c == '\\' || c == '^' || c == '|' || IsPostfixSign(c) || IsComplexMulOp(c)) {
      SetComplexError(ecSyntax);
      return;
    }
    TComplex exponent = ComplexZero;
    // The exponent is one factor, and that factor's own postfix signs bind to it, so "a^b^c" is
    // a^(b^c) and "a^b*c" is (a^b)*c.
    ParseComplexFactor(exponent, 1);
    if (ComplexErrorFlag)
      return;
    ErrorCode = 0;
    value = ComplexPower(value, exponent);
    if (ErrorCode != 0) {
      // A failing power is placed on the "^".
      SetComplexErrorAt(ErrorCode, opPos);
      return;
    }
  }
  // Each sign is taken once and only in this order; a sign out of order, as in "z³²", is left
  // unread and fails where the term must end.
  const auto apply = [&value](unsigned char sign, auto operation) {
    if (ComplexErrorFlag || ComplexExprChar != sign)
      return;
    ErrorCode = 0;
    value = operation(value);
    if (ErrorCode != 0) {
      SetComplexError(ErrorCode);
      return;
    }
    ReadComplexChar();
  };
  apply(chSquare, [](const TComplex& z) { return ComplexMul(z, z); });
  apply(chRoot, [](const TComplex& z) { return ComplexSqrt(z); });
  apply(chCube, [](const TComplex& z) { return ComplexIntPower(z, 3); });
}

void ParseComplexFactor(TComplex& value, int sign)
{
  // The guard counts the nesting of factors in this context, which bounds the recursion through
  // groups, arguments and exponents.
  const NestingLevel level(ComplexNestingDepth);
  if (level.TooDeep()) {
    SetComplexError(ecStackOverflow);
    return;
  }
  const unsigned char first = ComplexExprChar;
  if (!(first == '(' || first == '?' || IsLetter(first) || first == chPilcrow || IsComplexAddOp(first) ||
        first == '$' || first == '.' || IsDigit(first))) {
    SetComplexError(ecSyntax);
    value = ComplexZero;
    return;
  }
  // One leading sign flips sign; a second sign right after it is a syntax error.
  if (IsComplexAddOp(ComplexExprChar)) {
    if (ComplexExprChar == '-')
      sign = -sign;
    ReadComplexChar();
    if (IsComplexAddOp(ComplexExprChar)) {
      SetComplexError(ecSyntax);
      return;
    }
  }
  const unsigned char c = ComplexExprChar;
  if (c == '?') {
    ReadComplexChar();
    value = ComplexResult;
    CheckAfterComplexOperand();
  } else if (c == '$' || c == '.' || c == '#' || IsDigit(c)) {
    // Numbers are written inside comp( ).
    SetComplexError(ecSyntax);
    return;
  } else if (c == '(') {
    ReadComplexChar();
    // Marks the group's start so that ParseComplexTerm rejects an operator opening the group.
    ComplexExprStart = ComplexExprPos;
    value = ComplexZero;
    ParseComplexExpression(value);
    if (ComplexErrorFlag)
      return;
    if (ComplexExprChar == ')' || ComplexExprChar == EndMarker) {
      ReadComplexChar();
      // The sign is applied to the group here and then reset to 1, so it is not applied again
      // below; at the end of the text no postfix sign can follow.
      if (sign < 0)
        value = ComplexNeg(value);
      if (ComplexExprChar == EndMarker)
        return;
      sign = 1;
    } else {
      SetComplexErrorAt(ecMissingCloseParen, ComplexExprPos + 1);
      return;
    }
  } else {
    ParseNamedComplexOperand(value);
  }
  if (ComplexErrorFlag)
    return;
  if (sign < 0)
    value = ComplexNeg(value);
  ParseComplexPostfixSigns(value);
}

void ParseComplexTerm(TComplex& value)
{
  unsigned char first = 0;
  // At the start of the text or of a group, a binary operator or postfix sign with nothing before
  // it is a syntax error.
  if (ComplexExprPos == ComplexExprStart && CharAt(ComplexExprStart, first) &&
      (first == '%' || first == '&' || first == '\\' || first == '^' || first == '|' || first == chSquare ||
       first == chCube)) {
    SetComplexError(ecSyntax);
    return;
  }
  int sign = 1;
  if (IsComplexAddOp(ComplexExprChar)) {
    sign = ComplexExprChar == '-' ? -1 : 1;
    ReadComplexChar();
    if (IsComplexAddOp(ComplexExprChar)) {
      SetComplexError(ecSyntax);
      return;
    }
  }
  value = ComplexZero;
  ParseComplexFactor(value, sign);
  if (ComplexErrorFlag)
    return;
  while (IsComplexMulOp(ComplexExprChar)) {
    const unsigned char op = ComplexExprChar;
    const int opPos = ComplexExprPos;
    ReadComplexChar();
    // Unlike after "^", no sign may follow "*" or "/": "a*-b" fails.
    if (IsComplexAddOp(ComplexExprChar) || ComplexExprChar == '^') {
      SetComplexError(ecSyntax);
      return;
    }
    TComplex second = ComplexZero;
    ParseComplexFactor(second, 1);
    if (ComplexErrorFlag)
      return;
    // Division by exact zero is caught before dividing. DivisorSpan is given the divisor's last
    // character: the current place at the end of the text, otherwise the one before the current
    // character.
    if (op == '/' && ComplexEquals(second, ComplexZero)) {
      int pos = 0;
      int span = 0;
      DivisorSpan(ComplexExprString, ComplexExprChar == EndMarker ? ComplexExprPos : ComplexExprPos - 1, pos, span);
      SetComplexErrorAt(ecDivisionByZero, pos, span);
      return;
    }
    ErrorCode = 0;
    value = op == '*' ? ComplexMul(value, second) : ComplexDiv(value, second);
    if (ErrorCode != 0) {
      SetComplexErrorAt(ErrorCode, opPos);
      return;
    }
  }
  // What ends a term, as in the real ParseTerm.
  const unsigned char c = ComplexExprChar;
  // A term may end only at ")", the end or "+"/"-", so ",", "=" or "(" after a product fails.
  if (c != ')' && c != EndMarker && !IsComplexAddOp(c))
    SetComplexError(ecSyntax);
}

void ParseComplexExpression(TComplex& value)
{
  ParseComplexTerm(value);
  if (ComplexErrorFlag)
    return;
  while (IsComplexAddOp(ComplexExprChar)) {
    const unsigned char op = ComplexExprChar;
    const int opPos = ComplexExprPos;
    ReadComplexChar();
    // "a+-b", "a+*b" and "a+^b" fail.
    if (IsComplexAddOp(ComplexExprChar) || IsComplexMulOp(ComplexExprChar) || ComplexExprChar == '^') {
      SetComplexError(ecSyntax);
      return;
    }
    TComplex second = ComplexZero;
    ParseComplexTerm(second);
    if (ComplexErrorFlag)
      return;
    ErrorCode = 0;
    value = op == '+' ? ComplexAdd(value, second) : ComplexSub(value, second);
    if (ErrorCode != 0) {
      SetComplexErrorAt(ErrorCode, opPos);
      return;
    }
  }
}

// The whole of ComplexExprString as one expression: the first character it leaves unread fails.
void ParseWholeComplexText(TComplex& value)
{
  // The first read puts the scanner on character 1.
  ReadComplexChar();
  ParseComplexExpression(value);
  // A ")" with no group open ends the expression and fails here, as in "a)b".
  if (!ComplexErrorFlag && ComplexExprChar != EndMarker)
    SetComplexError(ecSyntax);
}

void ResetComplexScanner()
{
  // The group start of 1 makes a leading operator of the whole text fail, and position 0 makes the
  // first read give character 1.
  ComplexExprStart = 1;
  ComplexExprPos = 0;
  ComplexErrorFlag = false;
  ComplexErrorPos = 0;
}

// The real check on the text, its outcome moved into the complex state; the real error state and "?"
// are kept around it. The error code is the complex state's too: a failure's code stands in it, but
// where the real state holds a user break after the check (held before it, or recorded by the keeper
// where the check failed while the break stands), which the failure then is.
void StripAndCheckComplexParentheses()
{
  bool failed = false;
  int code = 0;
  {
    const TKeptTrial check;
    // The real check works on ExprString, so the outer text is moved aside and restored
    // afterwards.
    std::string outer = std::move(*ExprString);
    ExprString = ComplexExprString;
    StripAndCheckParentheses();
    // The checked text, without blanks, becomes the complex text.
    ComplexExprString = ExprString;
    if (ErrorFlag) {
      failed = true;
      code = ErrorCode;
      ComplexErrorFlag = true;
      ComplexErrorPos = ErrorPos;
      ComplexErrorSpan = ErrorSpan;
    }
    ExprString = std::move(outer);
  }
  if (failed && !(ErrorFlag && ErrorCode == ecUserBreak))
    ErrorCode = code;
}

void WriteOutputs(const std::string& typed, bool& failed, int& pos, int& span)
{
  // The error place is clamped to the text's length, since a place may be set one past the last
  // character.
  failed = ComplexErrorFlag;
  pos = ComplexErrorPos;
  span = ComplexErrorSpan;
  if (failed)
    ClampErrorPlace(static_cast<int>(typed.size()), pos, span);
}

}  // namespace

void EvaluateComplex(std::string& text, bool& failed, int& pos, TComplex& value, int& span)
{
  ComplexExprString = text;
  value = ComplexZero;
  // For an empty text the value is zero and the outputs keep what they held.
  if (text.empty())
    return;
  ResetComplexScanner();
  ParseWholeComplexText(value);
  WriteOutputs(text, failed, pos, span);
  text = ComplexExprString;
}

bool EvaluateComplexKeepingError(const std::string& text, TComplex& value)
{
  std::string copy = text;
  bool failed = false;
  // The error place goes straight into the real error state, while the text is copied because
  // EvaluateComplex writes its scanned text back.
  EvaluateComplex(copy, failed, *ErrorPos, value, *ErrorSpan);
  return !failed;
}

TComplex EvaluateComplexChecked(std::string& text, bool& failed, int& pos, int& span)
{
  ComplexExprString = text;
  TComplex value = ComplexZero;
  if (text.empty())
    return value;
  ResetComplexScanner();
  StripAndCheckComplexParentheses();
  if (!ComplexErrorFlag)
    ParseWholeComplexText(value);
  WriteOutputs(text, failed, pos, span);
  // The caller gets the text without its blanks.
  text = ComplexExprString;
  return ConvertComplexForm(value, ComplexForm);
}

}  // namespace engine
