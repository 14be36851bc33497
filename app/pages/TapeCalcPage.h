#pragma once
// The "Tape calc" page: the lines of the memo joined into one expression, its result appended below a
// rule; the lines loaded from, saved to and printed. Save writes in the form of the file last opened
// (platform/FileCoding.h): its coding and mark, and each line's own end (platform/LineEnds.h) as the memo
// keeps it through every edit, undo and redo; lines as opened into an empty memo are saved as the file's
// own bytes.

#include "platform/FileCoding.h"
#include "platform/LineEnds.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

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
  // Appends the file's lines and takes its form.
  void OpenFile(const QString& name);
  // The memo's lines with every character as it stands (a no-break space stays one, and so does a line
  // separator U+2028); a U+2029 of a file is a break between lines, as the memo shows it.
  QStringList MemoLines() const;
  // The end of each of MemoLines().
  platform::TLineEnds MemoLineEnds() const;
  // Writes the lines in the form of the file opened (raises platform::EFileError).
  void WriteLines(const QString& name, const QStringList& lines);

  TfmCalc& calc_;
  QString savedText_;                         // the text as last saved or opened
  std::optional<platform::TFileForm> form_;  // none before a file is opened
  QStringList baseLines_;                     // the lines as the last open or save left them
  platform::TLineEnds baseEnds_;              // and the end of each in its file
  std::optional<QByteArray> baseBytes_;       // the file's bytes, when it holds those lines alone
};

}  // namespace app
