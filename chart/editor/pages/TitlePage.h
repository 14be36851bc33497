#pragma once
// The chart editor's titles page: the chart's title or foot.

#include "chart/editor/EditorPage.h"

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace platform {
class RadioGroup;
}

namespace chart {

class TChartTitle;
class TCustomChart;

class TFormTeeTitle : public TEditorPage {
 public:
  TFormTeeTitle(QWidget* owner, TChartTitle& title);

 protected:
  void FormShow() override;

 private:
  TCustomChart* Chart() const;
  void CBTitlesChange(int index);
  // Alignment, check boxes, memo font, colour and text from the edited title.
  void LoadTitle();
  // The title's colour, or for the default colour grey behind a white font and white otherwise.
  void SetMemoColors();
  void MTextChange();

  TChartTitle* title_;
  bool updatingText_ = false;
  QComboBox* titles_;
  QCheckBox* visible_;
  QCheckBox* adjust_;
  QPushButton* font_;
  QPushButton* frame_;
  QPushButton* brush_;
  QPushButton* color_;
  platform::RadioGroup* align_;
  QPlainTextEdit* text_;
};

}  // namespace chart
