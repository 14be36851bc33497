#pragma once
// A host for one run of many evaluations (a matrix's cells, say): while it is installed, a variable
// without a value is asked for at most once, and after the first Cancel nothing more is asked, every
// later question being answered Cancel. A Cancel may end the run as well: the calculation that asked,
// and every later one at its next check for a stop, then stops as after a confirmed stop, without
// asking. All else goes to the host it replaced, which it puts back at its end.

#include "engine/evaluator/Host.h"

#include <set>

namespace engine {

// What a Cancel of a question ends: the questions, or the whole run.
enum class TCancelEnds { Questions, Run };

class TAskOnceHost : public EngineHost {
public:
  // Installs itself in the current context.
  explicit TAskOnceHost(TCancelEnds cancelEnds = TCancelEnds::Questions);
  ~TAskOnceHost() override;
  TAskOnceHost(const TAskOnceHost&) = delete;
  TAskOnceHost& operator=(const TAskOnceHost&) = delete;

  bool AskVariableValue(int i) override;
  bool QuitRequested() const override;  // the outer host's, or after a Cancel that ends the run

  // Forwarded to the outer host
  int DigitGroup() const override { return outer_.DigitGroup(); }
  void EvalVariableEdit(int i) override { outer_.EvalVariableEdit(i); }
  int SetUserVariable(const std::string& name, Extended value) override { return outer_.SetUserVariable(name, value); }
  std::string ChooseFunctionsFile() override { return outer_.ChooseFunctionsFile(); }
  void ShowError(const std::string& message) override { outer_.ShowError(message); }
  void PumpMessages() override { outer_.PumpMessages(); }
  std::chrono::milliseconds PumpInterval() const override { return outer_.PumpInterval(); }
  bool ConfirmStop() override { return outer_.ConfirmStop(); }
  std::string PrecisionText() const override { return outer_.PrecisionText(); }
  void ShowIntermediateResult(const std::string& text) override { outer_.ShowIntermediateResult(text); }

private:
  EngineHost& outer_;
  TCancelEnds cancelEnds_;
  bool cancelled_ = false;
  std::set<int> askedVariables_;
};

}  // namespace engine
