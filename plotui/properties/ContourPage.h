#pragma once
// The "Contour" page of the properties dialog: the range, count or interval, manual levels, labels
// and colour style of the graph's first contour-line layer.

#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace plot {
class TContour;
}

namespace plotui {

class TfmGraphProperties;

// A level as the page shows it: decimals places in fixed notation, trailing zeros dropped down to
// one after the point ("2.5", "2.0", "100"); the short scientific text for tiny and huge values.
QString FormatLevel(int decimals, double x);

class TContourPage : public QWidget {
public:
  // The most levels an interval may ask for.
  static constexpr int kMaxLevels = 100;

  TContourPage(TfmGraphProperties& dialog, QWidget* parent);

  // Finds the layer and shows it; false when the graph has none.
  bool Fill();
  // Keeps the count and the interval consistent and stores them in the layer.
  void SyncContourLevels();

  plot::TContour* ContourLayer = nullptr;

  QLineEdit* edRMin;
  QLineEdit* edRMax;
  QLineEdit* edMin;
  QLineEdit* edMax;
  QCheckBox* chLowLab;
  QCheckBox* chUpLab;
  QRadioButton* rbNum;
  QRadioButton* rbInt;
  QLineEdit* edNum;
  QLineEdit* edInt;
  QPushButton* Button1;  // "Apply" (levels)
  QCheckBox* chkAuto;
  QCheckBox* chkManual;
  QPlainTextEdit* mmManual;
  QPushButton* btApplyManual;
  QCheckBox* chLabVisible;
  QLineEdit* edLblInt;
  QLineEdit* edPos;
  QPushButton* btConLabelFont;
  QComboBox* cbColorStyle;
  QPushButton* btConColor;

private:
  void Connect();
  void rbNumClick();
  void Recalculate();
  void MarkAndApply();
  void LimitChange(bool lower);
  void FixedClick(bool lower);
  void ApplyManual();
  int Decimals() const;

  TfmGraphProperties& d_;
};

}  // namespace plotui
