#pragma once
// The function period dialog ("Function Period"): a period of a number of points or a range of
// values, and where each computed point sits in its period.

#include "chart/model/TeeFunction.h"
#include "platform/Form.h"

#include <QString>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class RadioGroup;
}

namespace chart {

// Edits a range period (the increment dialog captioned caption): true on OK with the new period
// and date-time flag.
using TPeriodRangeEditor =
    std::function<bool(QWidget* owner, const QString& caption, double& period, bool& isDateTime)>;
// The range editor: the increment dialog on the period, exact date-time on, its step preselected.
bool EditPeriodRangeWithIncrementDialog(QWidget* owner, const QString& caption, double& period, bool& isDateTime);
// A plain range editor: one input box holding the number.
bool EditPeriodRangeAsNumber(QWidget* owner, const QString& caption, double& period, bool& isDateTime);

// The period as text: a date-time step name, or days and a time, for a date-time period; else the number.
QString PeriodText(double period, bool isDateTime);

class TFormPeriod : public platform::Form {
public:
  explicit TFormPeriod(QWidget* owner);

  double Period = 0;
  TFunctionPeriodStyle PeriodStyle = TFunctionPeriodStyle::psNumPoints;
  TFunctionPeriodAlign PeriodAlign = TFunctionPeriodAlign::paCenter;
  bool IsDateTime = false;
  TPeriodRangeEditor RangeEditor = EditPeriodRangeWithIncrementDialog;

  QLabel* LCalc() const { return lCalc_; }
  QRadioButton* RBNum() const { return rbNum_; }
  QLineEdit* ENum() const { return eNum_; }
  QCheckBox* CBAll() const { return cbAll_; }
  QRadioButton* RBRange() const { return rbRange_; }
  QLabel* BLabel() const { return bLabel_; }
  QPushButton* BChange() const { return bChange_; }
  platform::RadioGroup* RGAlign() const { return rgAlign_; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }

protected:
  void showEvent(QShowEvent* event) override;

private:
  void FormShow();
  void SetNumberMode(bool on);
  void RBNumClick();
  void RBRangeClick();
  void ENumChange();
  void CBAllClick();
  void BChangeClick();

  QLabel* lCalc_;
  QRadioButton* rbNum_;
  QLineEdit* eNum_;
  QCheckBox* cbAll_;
  QRadioButton* rbRange_;
  QLabel* bLabel_;
  QPushButton* bChange_;
  platform::RadioGroup* rgAlign_;
  QPushButton* ok_;
  QPushButton* cancel_;
  bool filling_ = false;
};

}  // namespace chart
