#pragma once
// The "Tape calc" page: the lines of the memo joined into one expression, its result appended below a
// rule; the lines loaded from, saved to and printed.

#include <QObject>
#include <QString>

class QPushButton;
class QWidget;

namespace app {

class TLinesMemo;
class TfmCalc;

class TTapeCalcPage : public QObject {
 public:
  // The joined lines are calculated on calc's expression line.
  explicit TTapeCalcPage(TfmCalc& calc);

  QWidget* tsTapeCalc;
  TLinesMemo* OET;
  QPushButton* SpeedButton85;  // "Eval it"
  QPushButton* SpeedButton83;  // load
  QPushButton* SpeedButton84;  // save
  QPushButton* SpeedButton89;  // print
  QPushButton* SpeedButton92;  // copy
  QPushButton* SpeedButton93;  // paste

  void SpeedButton85Click();
  void SpeedButton83Click();
  bool SpeedButton84Click();  // save through the save dialog; false when not saved
  void SpeedButton89Click();
  // The lines differ from those last saved, or those an open left when nothing was to save.
  bool HasUnsavedChanges() const;

 private:
  TfmCalc& calc_;
  QString savedText_;  // the text as last saved or opened
};

}  // namespace app
