#pragma once
// The User Functions page: the functions document as the user wrote it, one row a line, and the
// engine's entries a load of these rows gives; adding, deleting, saving and loading rows.

#include <QObject>
#include <QString>
#include <QStringList>

class QLineEdit;
class QPushButton;
class QWidget;
namespace controls {
class TTextListBox;
}

namespace app {

class TfmCalc;

// Asked before rows not saved are dropped: Yes saves them first.
inline const QString kUnsavedFunctionsQuestion =
    QStringLiteral("The user functions have changes that are not saved. Save them first?");

class TUserFunctionsPage : public QObject {
 public:
  // Nothing changes while calc calculates; the file dialogs are calc's.
  explicit TUserFunctionsPage(TfmCalc& calc);

  QWidget* tsUserFuncs;
  controls::TTextListBox* lbFuncs;
  QLineEdit* edFuncName;
  QLineEdit* edFuncExpres;
  QPushButton* bbAddFunc;
  QPushButton* bbDeleteFunc;
  QPushButton* BitBtn7;  // Save
  QPushButton* BitBtn5;  // Save As
  QPushButton* BitBtn8;  // Load

  QString FunctionsFile;
  QStringList FunctionRows;  // the user-functions document as written, one row of lbFuncs each

  // The functions file of the settings read into the engine and the rows, as at start.
  void LoadFunctionsFile();
  bool AddUserFunction(const QString& line);
  void FillFunctionList();
  void RebuildUserFunctions();  // the engine's entries from the rows, as a load of them would give
  // The rows of the file loaded last, but those the load refused; the engine's entries are theirs.
  void TakeLoadedRows();
  // Whether the rows differ from those last saved or loaded.
  bool HasUnsavedChanges() const { return FunctionRows != savedRows_; }
  // The rows written to FunctionsFile; false after the error box.
  bool SaveRows();
  // Before the rows are dropped (a load over them, the close): rows not saved are saved on Yes and dropped
  // on No; false on Cancel or when the save failed.
  bool RowsMayBeDropped();
  void lbFuncsClick();
  void bbAddFuncClick();
  void bbDeleteFuncClick();
  void BitBtn7Click();  // Save
  void BitBtn5Click();  // Save As: the file chosen is FunctionsFile from then on
  void BitBtn8Click();  // Load

 private:
  // The rows are those of the file now.
  void RowsSaved() { savedRows_ = FunctionRows; }

  TfmCalc& calc_;
  QStringList savedRows_;  // the rows as last saved or loaded
};

}  // namespace app
