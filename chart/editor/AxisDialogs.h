#pragma once
// The axis range dialog ("Axis Maximum and Minimum": one value, a number or a date and a time) and
// the axis increment dialog ("Axis Increment": a number, or a date-time step or a custom number of
// days and time). A text that does not convert is reported and the dialog stays open.

#include "platform/Form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class RadioGroup;
}

namespace chart {

class TAxisMaxMin : public platform::Form {
public:
  explicit TAxisMaxMin(QWidget* owner);

  bool DateTimeMode = false;
  double EditValue = 0;

  QLabel* Label1;
  QLineEdit* EMaximum;  // the value, or the date
  QLabel* Label2;
  QLineEdit* EMinimum;  // the time
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void FormShow();
  void BitBtn1Click();
};

class TAxisIncrement : public platform::Form {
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
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void FormShow();
  void RadioGroup1Click();
  void CBExactClick();
  void CBStepsChange();
  void BitBtn1Click();
  void ChooseStandard();
  void ChooseCustom();
};

}  // namespace chart
