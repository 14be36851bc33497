#pragma once
// The Variables page: the definitions and values of the variables X .. N, each calculated alone or all
// together; the variables file saved and loaded.

#include <QObject>
#include <QString>
#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace app {

class TfmCalc;

class TVariablesPage : public QObject {
 public:
  // Values show with calc's display digits; a definition is calculated as one of calc's calculations.
  explicit TVariablesPage(TfmCalc& calc);

  QWidget* tsVars;
  std::array<QLineEdit*, 10> VarExprEdits{};   // edXVar, edYvar, ...
  std::array<QLineEdit*, 10> VarValueEdits{};  // edXVal, edYval, ...
  QLabel* lbError;
  QPushButton* BitBtn13;  // Save
  QPushButton* BitBtn14;  // Load

  // The engine's definitions and values in the edits.
  void ShowVariables();
  // Calculates the definition in exprEdit into variable i and valueEdit; an error is shown under the
  // edits and selected in exprEdit, and its code returned (none for an empty edit or a success).
  std::optional<int> EvalVariableEdit(int i, QLineEdit& exprEdit, QLineEdit& valueEdit);
  void CalculateAll();
  void SaveVariablesFile();  // "Save"
  void LoadVariablesFile();  // "Load"

 private:
  // Variable i's value as its edit shows it: "Undefind" for the mark of no value.
  QString ValueText(int i) const;

  TfmCalc& calc_;
};

}  // namespace app
