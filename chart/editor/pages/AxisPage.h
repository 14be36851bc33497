#pragma once
// The chart editor's axis page: the five axes' scales, title, labels, ticks and position. Every
// change goes to the edited axis at once.

#include "chart/editor/EditorPage.h"

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class RadioGroup;
class TPageControl;
class TTabSheet;
class UpDown;
}  // namespace platform

namespace chart {

class TChartAxis;
class TCustomChart;
class TCustomChartAxis;

class TFormTeeAxis : public TEditorPage {
public:
  TFormTeeAxis(QWidget* owner, TChartAxis& axis);

  TCustomChartAxis& EditedAxis() const { return *axis_; }

  // Above the tabs.
  QCheckBox* CBShow;
  platform::RadioGroup* RGWhich;
  QCheckBox* CBVisible;
  platform::TPageControl* PageAxis;
  platform::TTabSheet* TabScales;
  platform::TTabSheet* TabTitle;
  platform::TTabSheet* TabLabels;
  platform::TTabSheet* TabTicks;
  platform::TTabSheet* TabPositions;
  // Scales.
  QCheckBox* CBAutomatic;
  QCheckBox* CBAutoMax;
  QCheckBox* CBAutoMin;
  QLabel* LAxisMax;
  QLabel* LAxisMin;
  QPushButton* BAxisMax;
  QPushButton* BAxisMin;
  QLabel* LAxisIncre;
  QPushButton* BIncre;
  QCheckBox* CBLogarithmic;
  QCheckBox* CBInverted;
  // Title.
  QLineEdit* ETitle;
  QPushButton* BTitleFont;
  QLineEdit* SETitleAngle;
  platform::UpDown* UDTitleAngle;
  QLineEdit* SETitleSize;
  platform::UpDown* UDTitleSize;
  // Labels.
  QCheckBox* CBLabels;
  QCheckBox* CBOnAxis;
  QCheckBox* CBRoundFirst;
  QCheckBox* CBMultiline;
  QLabel* LabelAxisFormat;
  QLineEdit* EValuesFormat;
  QLineEdit* SESepar;
  platform::UpDown* UDSepar;
  QLineEdit* SELabelsSize;
  platform::UpDown* UDLabelsSize;
  QLineEdit* SELabelsAngle;
  platform::UpDown* UDLabelsAngle;
  QPushButton* BLabelsFont;
  platform::RadioGroup* RGLabelStyle;
  // Ticks.
  QPushButton* BAxisPen;
  QPushButton* BTickPen;
  QLineEdit* SEAxisTickLength;
  platform::UpDown* UDAxisTickLength;
  QPushButton* BTickInner;
  QLineEdit* SEInnerTicksLength;
  platform::UpDown* UDInnerTicksLength;
  QPushButton* BTickMinor;
  QLineEdit* SEAxisMinorTickLen;
  platform::UpDown* UDAxisMinorTickLen;
  QLineEdit* SEMinorCount;
  platform::UpDown* UDMinorCount;
  QCheckBox* CBTickOnLabels;
  QPushButton* BAxisGrid;
  QCheckBox* CBGridCentered;
  // Position.
  QLineEdit* EPos;
  platform::UpDown* UDPos;
  QLineEdit* EStart;
  platform::UpDown* UDStart;
  QLineEdit* EEnd;
  platform::UpDown* UDEnd;

protected:
  void FormShow() override;

private:
  // Construction, one tab each (AxisPageLayout.cpp).
  void BuildCommon();
  void BuildScales();
  void BuildTitle();
  void BuildLabels();
  void BuildTicks();
  void BuildPosition();
  // An edit with its up-down; the handler gets the typed or stepped value, within the range.
  QLineEdit* AddSpin(QWidget* parent, const char* editName, const char* upDownName, platform::UpDown*& upDown,
                     int min, int max, int step, std::function<void(int)> changed);

  TCustomChart* Chart() const;
  TChartAxis* SideAxis() const;  // the edited axis unless it is the depth axis
  QString AxisName() const;      // its title, else "Left Axis", ...
  void FillActiveTab();

  // Common (AxisPage.cpp).
  void RGWhichClick();
  void CBShowClick();
  void CBVisibleClick();

  // Scales (AxisPageScales.cpp).
  void FillScales();
  void CBAutomaticClick();
  void CBAutoMaxClick(bool maximum);
  void BAxisMaxClick(bool maximum);
  void BIncreClick();
  void CBLogarithmicClick();
  void CBInvertedClick();

  // Title, labels, ticks and position (AxisPageTabs.cpp).
  void FillTitle();
  void FillLabels();
  void FillTicks();
  void FillPositions();
  void EValuesFormatChange();
  void BLabelsFontClick();
  void EStartChange(int start);
  void EEndChange(int end);

  TCustomChartAxis* axis_;
  bool filling_ = true;  // the controls are being filled: their change events change nothing
};

}  // namespace chart
