#pragma once
// The small controls the chart editor's pages share: named check boxes and buttons, numeric edits with
// up-downs, labelled rows and the colour swatch that acts like its button.

#include "chart/editor/ColorSwatch.h"
#include "chart/support/FlagScope.h"
#include "platform/Color.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class UpDown;
}

namespace chart {

QCheckBox* NewCheckBox(QWidget* parent, const char* name, const QString& caption);
QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption);
// A label whose mnemonic focuses buddy.
QLabel* NewLabel(QWidget* parent, const QString& caption, QWidget* buddy = nullptr);

// An edit with its up-down: the edit named editName, the up-down upDownName, the range [min, max].
struct TNumberEdit {
  QLineEdit* Edit = nullptr;
  platform::UpDown* UpDown = nullptr;

  // The edit's number held to the up-down's range; none while the edit holds no number.
  std::optional<int> Typed() const;
  void SetPosition(int position) const;
  // Edit and up-down side by side in one cell.
  QWidget* Row() const { return row_; }
  QWidget* row_ = nullptr;
};
TNumberEdit NewNumberEdit(QWidget* parent, const char* editName, const char* upDownName, int min, int max,
                          int increment = 1);

}  // namespace chart
