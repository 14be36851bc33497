#pragma once
// The "Info" page of the properties dialog: the style, position, colour, font and digits of the
// plot's info bubble and what it shows.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace plotui {

class TfmGraphProperties;

class TInfoPage : public QWidget {
public:
  TInfoPage(TfmGraphProperties& dialog, QWidget* parent);

  void Fill();

  QComboBox* cmbStyle;
  QComboBox* cmbPosition;
  QPushButton* btnColor;
  QPushButton* btnFont;
  QLineEdit* edGeneral;
  QLineEdit* Edit3;  // special X values format: neither filled nor read
  QLineEdit* Edit4;  // special Y values format: neither filled nor read
  QPushButton* Button13;  // "&Help": the format help
  QWidget* pnlInfoShow;
  QCheckBox* chbPointName;
  QCheckBox* chbSeriesName;
  QCheckBox* chbPointValue;
  QCheckBox* chbSeriesValue;
  QCheckBox* chbPointVisible;
  QCheckBox* chbSeriesVisible;

private:
  void Connect();

  TfmGraphProperties& d_;
};

}  // namespace plotui
