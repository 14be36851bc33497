/*
 * Moves the expression scanner and records errors. NextChar reads a given text at ExprPos, while
 * ReadChar and PlaceScanner work on the current state's ExprString and set ExprChar. Positions are
 * 1-based: after a character is read, ExprPos is its position. Each error setter stores the code,
 * position and span, then sets the scanner to the end so the next read returns EndMarker.
 */
#include "engine/evaluator/Evaluator.h"

#include "engine/state/EngineState.h"
#include "engine/state/ErrorCodes.h"

#include <algorithm>

namespace engine {

unsigned char NextChar(const std::string& text)
{
  if (ExprPos >= static_cast<int>(text.size()))
    return EndMarker;
  ++ExprPos;
  return static_cast<unsigned char>(text[ExprPos - 1]);
}

void ReadChar()
{
  TContextState& state = CurrentState();
  if (state.ExprPos >= static_cast<int>(state.ExprString.size())) {
    state.ExprChar = EndMarker;
    return;
  }
  ++state.ExprPos;
  state.ExprChar = static_cast<unsigned char>(state.ExprString[static_cast<std::size_t>(state.ExprPos - 1)]);
}

void PlaceScanner(int pos)
{
  TContextState& state = CurrentState();
  state.ExprPos = pos;
  // Position pos becomes the current character; a position past the text gives EndMarker.
  state.ExprChar = pos <= static_cast<int>(state.ExprString.size())
                       ? static_cast<unsigned char>(state.ExprString[static_cast<std::size_t>(pos - 1)])
                       : EndMarker;
}

namespace {

void DriveToEnd()
{
  // Because ExprPos equals the size, ReadChar and NextChar return EndMarker from here on.
  ExprPos = static_cast<int>(ExprString->size());
  ExprChar = EndMarker;
}

}  // namespace

void SetEvalError(int code)
{
  SetEvalErrorAt(code, ExprPos);
}

void SetLineText(std::string text)
{
  ExprString = std::move(text);
}

void ClearError()
{
  ErrorFlag = false;
  ErrorCode = 0;
  ErrorPos = 0;
  ErrorSpan = 0;
}

void SetEvalErrorAt(int code, int pos, int span)
{
  ErrorFlag = true;
  ErrorCode = code;
  ErrorPos = pos;
  ErrorSpan = span;
  DriveToEnd();
}

void PlaceRecordedError(int pos, int span)
{
  ErrorPos = pos;
  ErrorSpan = span;
  DriveToEnd();
}

void WidenErrorToCall(int nameStart)
{
  if (!ErrorFlag)
    return;
  if (ErrorCode == ecSyntax && ErrorSpan == 1 && ErrorPos >= 1 && ErrorPos <= static_cast<int>(ExprString->size())) {
    const char at = ExprString[ErrorPos - 1];
    const char before = ErrorPos >= 2 ? ExprString[ErrorPos - 2] : '\0';
    // A "," that separates no argument; a ")" that closes an empty one, the place of the argument
    // missing there.
    if (at == ',' || (at == ')' && (before == ',' || before == '(')))
      return;
  }
  // The end is the last character of the recorded error, or the scan position when no position is
  // recorded. A name at 3 with an error at 7 of span 1 gives span 5.
  const int end = ErrorPos > 0 ? ErrorPos + ErrorSpan - 1 : ExprPos;
  PlaceRecordedError(nameStart, std::max(end - nameStart + 1, 1));
}

void ResetValueOnError(Extended& value)
{
  // The flag is set but no code is, so any recorded code stays.
  value = 0;
  ErrorFlag = true;
}

}  // namespace engine
