#pragma once
// The "Eval it" page: a text of expressions evaluated into its output through the work files and back to
// the source; loading, saving and printing the text; find and replace.

#include "app/FindReplaceDialog.h"

#include "platform/VirtualKeys.h"

#include <QObject>
#include <QString>
#include <memory>
#include <string>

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
  bool SaveEvalText();  // the text shown, through the save dialog; false when not saved
  // The source differs from the text last opened or saved, or the result shown from the result as
  // evaluated or saved.
  bool HasUnsavedChanges() const;
  // Before the text is dropped (another file opened, the close): while the result is shown, a source not
  // saved asks first (Yes saves the source); then a text shown that is not saved asks textQuestion (Yes
  // saves it). No drops it; false on Cancel or when a save did not happen.
  bool ChangesMayBeDropped(const QString& textQuestion);
  bool EvalTextMayBeReplaced();  // before another file is opened
  void SpeedButton20Click();  // find
  void SpeedButton24Click();  // replace
  void SpeedButton36Click();  // print
  void OEKeyDown(int& key, platform::TShiftState shift);

 private:
  // Which text the editor shows: the source ("Eval it" enabled) or the result ("Edit source" enabled).
  void ShowsSource(bool source);
  // The source of the result shown differs from the source last opened or saved.
  bool ResultSourceUnsaved() const;
  bool ShownTextUnsaved() const;
  // The source of the result shown, through the save dialog; false when not saved.
  bool SaveResultSource();
  // "Edit source" is one step of the editor's undo history: undone, the result is shown again.
  void FollowUndo();
  // The find or replace dialog (option) on the word at the caret; true when the user went on.
  bool AskSearch(controls::TEditorSearchOptions option);

  TfmCalc& calc_;
  std::unique_ptr<controls::TOvcController> editorController_;  // key tables and timers of the editor
  // The texts as their files hold them (the editor's FileText): the source as last opened or saved, the
  // source of the last result shown as it was evaluated, and that result as evaluated or saved. Text
  // typed and deleted again is no change.
  std::string savedSource_;
  std::string resultSource_;
  std::string savedResult_;
  bool showsResult_ = false;
};

}  // namespace app
