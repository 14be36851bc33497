#pragma once
// The User Variables page: the engine's user variables listed, row i for entry i; adding, changing and
// deleting them; their file saved and loaded.

#include "engine/number/Extended.h"
#include "engine/state/UserVariableList.h"

#include <QObject>
#include <QString>
#include <string>
#include <vector>

class QLineEdit;
class QPushButton;
class QWidget;
namespace controls {
class TTextListBox;
}

namespace app {

class TfmCalc;

class TUserVariablesPage : public QObject {
 public:
  // Values show with calc's display digits; a value is calculated as one of calc's calculations.
  explicit TUserVariablesPage(TfmCalc& calc);

  QWidget* tsUserVars;
  controls::TTextListBox* lbVars;
  QLineEdit* edName;
  QLineEdit* edValue;
  QPushButton* btAdd;
  QPushButton* btDelete;
  QPushButton* bbSave;
  QPushButton* bnSaveAs;
  QPushButton* btLoad;

  QString VariablesFile;

  // Sets the variable (its name cut to the longest allowed); its row is shown when asked or when it
  // existed. The engine's code of the variable.
  int SetUserVariable(const QString& name, bool show, engine::Extended value);
  // The same for a name in engine text (an assignment the engine calculated). During a calculation of
  // the window, whose text may assign a variable many thousand times (in a search), the row is written
  // when the window next shows anything (ShowWaitingUserVariables).
  int SetEngineUserVariable(const std::string& name, bool show, engine::Extended value);
  // Writes the rows of the variables set during the calculation under way since the last time: the
  // window calls it before it pumps events and when a calculation ends.
  void ShowWaitingUserVariables();
  void LoadUserVariables(const QString& path);
  void FillVariableList();
  void ShowUserVariable(int code);
  void btAddClick();
  void btDeleteClick();
  void lbVarsDblClick();
  void bbSaveClick();
  void bnSaveAsClick();  // the file chosen is VariablesFile from then on
  void btLoadClick();

 private:
  // Whether the engine's current variables are those of the window's calculations.
  bool WindowVariablesCurrent() const;

  TfmCalc& calc_;
  const engine::TUserVariables* windowVariables_;  // those of the context the window calculates in
  std::vector<int> waitingCodes_;  // variables set during the calculation, their rows not written yet
};

}  // namespace app
