#pragma once
// The shape editor: figure, corners, text, alignment, font, transparency, colour, border and pattern.

#include "chart/editor/forms/FormControls.h"
#include "chart/editor/forms/SeriesFormBase.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace chart {

class TChartShape;

class TChartShapeEditor : public TSeriesKindForm<TChartShape> {
 public:
  explicit TChartShapeEditor(QWidget* owner);

 protected:
  void FillControls() override;

 private:
  // A corner edit: the number typed goes to its coordinate.
  void BindCorner(QLineEdit* edit, void (TChartShape::*set)(double));
  void EditShapeColor();

  QComboBox* CBStyle;
  QLineEdit* SEX0;
  QLineEdit* SEY0;
  QLineEdit* SEX1;
  QLineEdit* SEY1;
  QPlainTextEdit* MemoText;
  platform::RadioGroup* RGAlign;
  QPushButton* Button1;
  QCheckBox* CBTrans;
  QPushButton* BShapeColor;
  TColorSwatch* SHColor;
  QPushButton* BShapePen;
  QPushButton* BShapeBrush;
};

}  // namespace chart
