#pragma once
// A host installed over the current one for a while: it installs itself at its start and puts the host
// it replaced back at its end; what a kind of it does not change goes to that host.

#include "engine/evaluator/Host.h"

namespace engine {

class THostOver : public EngineHost {
public:
  // Installs itself in the current context.
  THostOver() : outer_(Host()) { SetHost(this); }
  ~THostOver() override { SetHost(&outer_); }
  THostOver(const THostOver&) = delete;
  THostOver& operator=(const THostOver&) = delete;

  int DigitGroup() const override { return outer_.DigitGroup(); }
  bool AskVariableValue(int i) override { return outer_.AskVariableValue(i); }
  std::optional<int> EvalVariableEdit(int i) override { return outer_.EvalVariableEdit(i); }
  int SetUserVariable(const std::string& name, Extended value) override { return outer_.SetUserVariable(name, value); }
  std::string ChooseFunctionsFile() override { return outer_.ChooseFunctionsFile(); }
  void ShowError(const std::string& message) override { outer_.ShowError(message); }
  void PumpMessages() override { outer_.PumpMessages(); }
  std::chrono::milliseconds PumpInterval() const override { return outer_.PumpInterval(); }
  bool ConfirmStop() override { return outer_.ConfirmStop(); }
  bool QuitRequested() const override { return outer_.QuitRequested(); }
  std::string PrecisionText() const override { return outer_.PrecisionText(); }
  void ShowIntermediateResult(const std::string& text) override { outer_.ShowIntermediateResult(text); }

protected:
  EngineHost& Outer() const { return outer_; }

private:
  EngineHost& outer_;
};

}  // namespace engine
