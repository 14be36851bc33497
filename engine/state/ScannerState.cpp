/*
 * Moves the scanner's text and place aside for a nested evaluation and puts both back when it
 * ends.
 */
#include "engine/state/ScannerState.h"

#include "engine/state/EngineState.h"
#include "engine/state/ScannerPlace.h"

#include <utility>

namespace engine {

ScannerState::ScannerState()
    : exprString_(std::move(*ExprString)), place_(CurrentScannerPlace())
{
  // A moved-from std::string's contents are unspecified, so the clear makes sure the nested
  // evaluation starts from an empty text.
  ExprString->clear();
}

ScannerState::~ScannerState()
{
  ExprString = std::move(exprString_);
  ReturnToScannerPlace(place_);
}

}  // namespace engine
