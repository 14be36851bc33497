#pragma once
// The "Eval it" page: a text of expressions evaluated into its output through the work files and back to
// the source; loading, saving and printing the text; find and replace.

#include "app/FindReplaceDialog.h"

#include "platform/VirtualKeys.h"

#include <QObject>
#include <memory>

class QComboBox;
class QPushButton;
class QWidget;
namespace controls {
class TOvcController;
class TOvcTextFileEditor;
}  // namespace controls

namespace app {

class TfmCalc;

class TEvalItPage : public QObject {
 public:
  // The page's evaluation is one of calc's calculations; its dialogs belong to calc.
  explicit TEvalItPage(TfmCalc& calc);
  ~TEvalItPage() override;

  QWidget* tsEval;
  controls::TOvcTextFileEditor* OE;  // the text
  QComboBox* cmbFormat;
  QPushButton* SpeedButton7;   // "Eval it"
  QPushButton* SpeedButton39;  // "Edit source"
  QPushButton* sbtNewProject;  // load
  QPushButton* spbSave;
  QPushButton* SpeedButton20;  // find
  QPushButton* SpeedButton24;  // replace
  QPushButton* SpeedButton36;  // print
  QPushButton* SpeedButton40;  // undo
  QPushButton* SpeedButton65;  // redo
  QPushButton* SpeedButton82;  // paste
  QPushButton* SpeedButton81;  // copy
  TfrmFindReplace frmFindReplace;

  // Evaluate the source into its output, and show the source again.
  void SpeedButton7Click();
  void SpeedButton39Click();
  void sbtNewProjectClick();  // load a source
  void spbSaveClick();
  bool SaveEvalText();  // through the save dialog; false when not saved
  // The text has edits since it was last opened or saved.
  bool HasUnsavedChanges() const;
  // Before the text is replaced by another file: a text with edits not saved is saved on Yes and
  // dropped on No; false on Cancel or when the save did not happen.
  bool EvalTextMayBeReplaced();
  void SpeedButton20Click();  // find
  void SpeedButton24Click();  // replace
  void SpeedButton36Click();  // print
  void OEKeyDown(int& key, platform::TShiftState shift);

 private:
  // Which text the editor shows: the source ("Eval it" enabled) or the result ("Edit source" enabled).
  void ShowsSource(bool source);
  // "Edit source" is one step of the editor's undo history: undone, the result is shown again.
  void FollowUndo();
  // The find or replace dialog (option) on the word at the caret; true when the user went on.
  bool AskSearch(controls::TEditorSearchOptions option);

  TfmCalc& calc_;
  std::unique_ptr<controls::TOvcController> editorController_;  // key tables and timers of the editor
  // The source was edited since it was opened or saved, though "Eval it" wrote it to its work file (the
  // editor's own flag only knows the last load or save).
  bool evalSourceEdited_ = false;
};

}  // namespace app
