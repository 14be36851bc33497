#pragma once
// The Tape page: the calculations' lines, newest first, copied, cut, printed or saved to a text file.

#include <QObject>

class QCheckBox;
class QPushButton;
class QWidget;
namespace platform {
class TSaveDialog;
}

namespace app {

class TLinesMemo;

class TTapePage : public QObject {
 public:
  // "To File..." asks for the file through saveDialog.
  explicit TTapePage(platform::TSaveDialog& saveDialog);

  QWidget* tsTape;
  TLinesMemo* mmTape;
  QCheckBox* chbRes;  // "Result only"
  QPushButton* btPrint;
  QPushButton* btCopy;
  QPushButton* btCut;
  QPushButton* btToFile;

  void btCopyClick();
  void btCutClick();
  void btPrintClick();
  void btToFileClick();
  void UpdateTapeButtons();

 private:
  platform::TSaveDialog& saveDialog_;
};

}  // namespace app
