#pragma once
// The small pieces the series editor forms are built from: colour swatches, spin edits, numeric
// edits that take only finished numbers, and a grid that lays captions and controls out in rows.

#include "chart/editor/ColorSwatch.h"
#include "platform/Color.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace platform {
class RadioGroup;
class UpDown;
}  // namespace platform

namespace chart {

// The number in text typed into an edit; false for text that is not a number yet ("", "-", "1e", "."),
// which the edits ignore while the user types.
bool TypedNumber(const QString& text, double& value);
bool TypedInteger(const QString& text, int& value);

// An edit with up-down buttons and its caption.
struct TSpinEdit {
  QLabel* Label = nullptr;
  QLineEdit* Edit = nullptr;
  platform::UpDown* Buttons = nullptr;

  void SetVisible(bool visible) const;
  void SetEnabled(bool enabled) const;
  void SetPosition(int position) const;
  // Runs onValue with each whole number typed or stepped into the edit.
  void OnValue(std::function<void(int)> onValue) const;
};

// Lays controls out in rows of a grid: captions in the first column, controls in the second.
class TFormGrid {
 public:
  explicit TFormGrid(QWidget* parent);

  QWidget* Parent() const { return parent_; }
  QCheckBox* Check(const char* name, const QString& caption);
  QPushButton* Button(const char* name, const QString& caption);
  QComboBox* Combo(const char* name, const QString& caption, const QStringList& items);
  QLineEdit* Edit(const char* name, const QString& caption, const QString& text);
  TSpinEdit Spin(const char* name, const char* upDownName, const QString& caption, int min, int max,
                 int step = 1, bool wrap = false);
  QPlainTextEdit* Memo(const char* name, const QString& caption);
  TColorSwatch* Swatch(const char* name);
  QGroupBox* Group(const char* name, const QString& caption);
  platform::RadioGroup* Radios(const char* name, const QString& caption, const QStringList& items);
  QLabel* LastLabel() const { return lastLabel_; }

 private:
  void Place(QWidget* control, QLabel* label);
  // Names control, places it with its label (if any) and returns it.
  template <class Control>
  Control* Placed(const char* name, Control* control, QLabel* label)
  {
    control->setObjectName(QString::fromLatin1(name));
    Place(control, label);
    return control;
  }

  static constexpr int kSpareColumn = 2;
  QWidget* parent_;
  QGridLayout* layout_;
  QLabel* lastLabel_ = nullptr;
  int row_ = 0;
};

// Runs a control's handler; what the series refuses is shown in a message box.
void RunGuarded(const std::function<void()>& handler);

}  // namespace chart
