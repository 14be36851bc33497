#pragma once
// The axis range dialog ("Axis Maximum and Minimum": one value, a number or a date and a time) and
// the axis increment dialog ("Axis Increment": a number, or a date-time step or a custom number of
// days and time). A text that does not convert is reported and the dialog stays open.

#include "chart/editor/ShownDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class RadioGroup;
}

namespace chart {

// What both share: OK takes the typed value (or reports why not), Cancel leaves; the controls are
// filled on each show.
class TAxisValueDialog : public TShownDialog {
public:
  QPushButton* BitBtn1 = nullptr;  // OK
  QPushButton* BitBtn2 = nullptr;  // Cancel

protected:
  using TShownDialog::TShownDialog;
  // Makes OK and Cancel, after the dialog's own controls (the tab order).
  void MakeButtons();

  virtual void BitBtn1Click() = 0;
};

class TAxisMaxMin : public TAxisValueDialog {
public:
  explicit TAxisMaxMin(QWidget* owner);

  bool DateTimeMode = false;
  double EditValue = 0;

  QLabel* Label1;
  QLineEdit* EMaximum;  // the value, or the date
  QLabel* Label2;
  QLineEdit* EMinimum;  // the time

private:
  void FormShow() override;
  void BitBtn1Click() override;
};

class TAxisIncrement : public TAxisValueDialog {
public:
  explicit TAxisIncrement(QWidget* owner);

  bool DateTimeMode = false;
  bool ExactDateTime = false;
  double IncrementValue = 0;
  int StepIndex = 25;  // the date-time step kind, 25 for none

  platform::RadioGroup* RadioGroup1;
  QComboBox* CBSteps;
  QLabel* Label1;
  QLineEdit* ECustom;
  QCheckBox* CBExact;

private:
  void FormShow() override;
  void BitBtn1Click() override;
  void RadioGroup1Click();
  void CBExactClick();
  void CBStepsChange();
  void ChooseStandard();
  void ChooseCustom();
};

}  // namespace chart
