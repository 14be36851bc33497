#pragma once
// The Constants page: the constants file's lines, searched by name; a line's value pasted into the
// expression line; the file edited on the desktop and read again.

#include <QObject>
#include <QString>
#include <functional>

class QLineEdit;
class QPushButton;
class QWidget;
namespace controls {
class TTextListBox;
}

namespace app {

class TConstantsPage : public QObject {
 public:
  // insert puts a constant's value into the expression line.
  explicit TConstantsPage(std::function<void(const QString&)> insert);

  QWidget* tsConst;
  controls::TTextListBox* lbConst;
  QLineEdit* edFind;
  QPushButton* bbPaste;
  QPushButton* bbEdit;
  QPushButton* bbReload;

  // The constants file's lines into the list, sorted; false when the file cannot be read.
  bool LoadConstants();
  void lbConstClick();
  void edFindChange();
  void bbEditClick();
  void bbReloadClick();

 private:
  std::function<void(const QString&)> insert_;
};

}  // namespace app
