#pragma once
// The base of the series editor forms: the fill on each show with the handlers quiet meanwhile, the
// edited series of a kind, and the further tab a form asks of the series page once.

#include "chart/editor/SeriesEditorForms.h"

#include <QString>
#include <functional>

class QCheckBox;

namespace chart {

class TCustomSeries;

// The captions of the tabs the forms add to the series page.
inline constexpr const char* kPointTabCaption = "Point";
inline constexpr const char* kGrid3DTabCaption = "Grid 3D";

class TSeriesFormBase : public TSeriesEditorForm {
 public:
  using TSeriesEditorForm::TSeriesEditorForm;

 protected:
  // Fills the controls from Tag; the handlers do nothing meanwhile.
  virtual void FillControls() = 0;
  void FormShow() final;
  // True while the controls are being filled: control handlers ignore their change events.
  bool Filling() const { return Creating() || filling_; }

  template <typename Series>
  Series* TagSeries() const { return dynamic_cast<Series*>(Tag.Series()); }

  // The "Point" tab with the pointer editor on pointer, or the "Grid 3D" tab on series; once per form.
  void AddPointTab(TSeriesPointer& pointer);
  void AddGrid3DTab(TChartSeries& series);
  // The series' one colour, from the colour dialog: a colour for each point goes off, box and all.
  void PickSeriesColor(TChartSeries& series, QCheckBox& colorEach);
  // The stairs box and its "Inverted" box (enabled with stairs), wired to the series that series() gives.
  void ConnectStairs(QCheckBox* stairs, QCheckBox* inverted, std::function<TCustomSeries*()> series);

 private:
  void AddTab(const QString& formClassName, const char* caption, TEditorFormTag tag);

  bool filling_ = false;
  bool tabAdded_ = false;
};

}  // namespace chart
