/*
 * A widget that holds the controls for one series' marks and exposes each control through an
 * accessor that returns the stored pointer. Fill receives the series to show. The private members
 * keep a TSeriesRef to a series, a filling_ flag that starts false, and handlers for the
 * arrow-length edit and the back-colour button.
 */
#pragma once
// The series page's "Marks" tab: the marks' visibility, arrow, style, colours, font, border and clipping.

#include "chart/model/SeriesRef.h"
#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace platform {
class RadioGroup;
}

namespace chart {

class TChartSeries;

class TSeriesMarksTab : public QWidget {
public:
  explicit TSeriesMarksTab(QWidget* parent);

  void Fill(TChartSeries& series);

  QCheckBox* CBMarksVisible() const { return cbMarksVisible_; }
  QLineEdit* SEArrowLength() const { return seArrowLength_; }
  QPushButton* BMarkLinCol() const { return bMarkLinCol_; }
  platform::RadioGroup* RGMarkStyle() const { return rgMarkStyle_; }
  QPushButton* BMarksBackColor() const { return bMarksBackColor_; }
  QCheckBox* CBTransparent() const { return cbTransparent_; }
  QPushButton* BMarkFont() const { return bMarkFont_; }
  QPushButton* BMarksFrame() const { return bMarksFrame_; }
  QCheckBox* CBMarkClip() const { return cbMarkClip_; }

private:
  // Only these two controls have handlers declared in this class; the other controls have none
  // here.
  void SEArrowLengthChange();
  void BMarksBackColorClick();

  TSeriesRef<TChartSeries> series_;
  bool filling_ = false;
  QCheckBox* cbMarksVisible_;
  QLineEdit* seArrowLength_;
  QPushButton* bMarkLinCol_;
  platform::RadioGroup* rgMarkStyle_;
  QPushButton* bMarksBackColor_;
  QCheckBox* cbTransparent_;
  QPushButton* bMarkFont_;
  QPushButton* bMarksFrame_;
  QCheckBox* cbMarkClip_;
};

}  // namespace chart
