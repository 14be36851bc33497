#pragma once
// The base of the series editor forms: the fill on each show with the handlers quiet meanwhile, the
// edited series of a kind, and the further tab a form asks of the series page once.

#include "chart/editor/SeriesEditorForms.h"

#include <QString>
#include <functional>

class QCheckBox;
class QPushButton;

namespace chart {

class TColorSwatch;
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
  // Runs change, guarded against exceptions, unless the controls are being filled.
  void ChangeUnlessFilling(const std::function<void()>& change);

  // The "Point" tab with the pointer editor on pointer, or the "Grid 3D" tab on series; once per form.
  void AddPointTab(TSeriesPointer& pointer);
  void AddGrid3DTab(TChartSeries& series);
  // The series' one colour, from the colour dialog: a colour for each point goes off, box and all.
  void PickSeriesColor(TChartSeries& series, QCheckBox& colorEach);
  // The colour button and its swatch, both running edit; the button's run is guarded.
  void ConnectColorPicker(QPushButton* button, TColorSwatch* swatch, const std::function<void()>& edit);
  // The stairs box and its "Inverted" box (enabled with stairs), wired to the series that series() gives.
  void ConnectStairs(QCheckBox* stairs, QCheckBox* inverted, std::function<TCustomSeries*()> series);

 private:
  void AddTab(const QString& formClassName, const char* caption, TEditorFormTag tag);

  bool filling_ = false;
  bool tabAdded_ = false;
};

// A form over one kind of series: the series it edits, taken from Tag on each fill, and the changes
// its handlers make to it.
template <typename Series>
class TSeriesKindForm : public TSeriesFormBase {
 public:
  using TSeriesFormBase::TSeriesFormBase;

 protected:
  // Takes the series of the kind from Tag; false when Tag holds none.
  bool TakeTagSeries()
  {
    series_ = TagSeries<Series>();
    return series_ != nullptr;
  }
  // Runs change while the controls are not being filled and a series is edited.
  void Change(const std::function<void(Series&)>& change)
  {
    if (series_) ChangeUnlessFilling([&] { change(*series_); });
  }

  TSeriesRef<Series> series_;
};

}  // namespace chart
