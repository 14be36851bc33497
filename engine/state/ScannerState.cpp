#include "engine/state/ScannerState.h"

#include "engine/state/EngineState.h"

#include <utility>

namespace engine {

ScannerState::ScannerState()
    : exprString_(std::move(*ExprString)), exprChar_(ExprChar), exprPos_(ExprPos), exprStart_(ExprStart),
      argListDepth_(ArgListDepth)
{
  ExprString->clear();
}

ScannerState::~ScannerState()
{
  ExprString = std::move(exprString_);
  ExprChar = exprChar_;
  ExprPos = exprPos_;
  ExprStart = exprStart_;
  ArgListDepth = argListDepth_;
}

}  // namespace engine
