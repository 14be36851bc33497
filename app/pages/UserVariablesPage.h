#pragma once
// The User Variables page: the engine's user variables listed, row i for entry i; adding, changing and
// deleting them; their file saved and loaded.

#include "engine/number/Extended.h"

#include <QObject>
#include <QString>
#include <string>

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
  // The same for a name in engine text (an assignment the engine calculated).
  int SetEngineUserVariable(const std::string& name, bool show, engine::Extended value);
  void LoadUserVariables(const QString& path);
  void FillVariableList();
  void ShowUserVariable(int code);
  void btAddClick();
  void btDeleteClick();
  void lbVarsDblClick();
  void bbSaveClick();
  void bnSaveAsClick();
  void btLoadClick();

 private:
  TfmCalc& calc_;
};

}  // namespace app
