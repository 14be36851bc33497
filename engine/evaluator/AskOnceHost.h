#pragma once
// A host for one run of many evaluations (a matrix's cells, say): while it is installed, a variable
// without a value is asked for at most once, and after the first Cancel nothing more is asked, every
// later question being answered Cancel. All else goes to the host it replaced, which it puts back at
// its end.

#include "engine/evaluator/Host.h"

#include <set>

namespace engine {

class TAskOnceHost : public EngineHost {
public:
  TAskOnceHost();  // installs itself in the current context
  ~TAskOnceHost() override;
  TAskOnceHost(const TAskOnceHost&) = delete;
  TAskOnceHost& operator=(const TAskOnceHost&) = delete;

  bool AskVariableValue(int i) override;

  // Forwarded to the outer host
  int DigitGroup() const override { return outer_.DigitGroup(); }
  void EvalVariableEdit(int i) override { outer_.EvalVariableEdit(i); }
  int SetUserVariable(const std::string& name, Extended value) override { return outer_.SetUserVariable(name, value); }
  std::string ChooseFunctionsFile() override { return outer_.ChooseFunctionsFile(); }
  void ShowError(const std::string& message) override { outer_.ShowError(message); }
  void PumpMessages() override { outer_.PumpMessages(); }
  std::chrono::milliseconds PumpInterval() const override { return outer_.PumpInterval(); }
  bool ConfirmStop() override { return outer_.ConfirmStop(); }
  bool QuitRequested() const override { return outer_.QuitRequested(); }
  std::string PrecisionText() const override { return outer_.PrecisionText(); }
  void ShowIntermediateResult(const std::string& text) override { outer_.ShowIntermediateResult(text); }

private:
  EngineHost& outer_;
  bool cancelled_ = false;
  std::set<int> askedVariables_;
};

}  // namespace engine
