#pragma once
// Series editor forms found by class name: each series kind names its form (GetEditorClassName); the
// forms register a factory under that name, and the series page creates the form it finds and embeds it
// in its "Format" tab. A form may ask the page for a further tab (the "Point" and "Grid 3D" tabs).

#include "chart/editor/EditorPage.h"
#include "chart/model/SeriesRef.h"

#include <QString>
#include <functional>
#include <map>

namespace chart {

class TChartSeries;
class TSeriesPointer;

// What an embedded form edits: a series, or a series' pointer (the "Point" tab). Both read as null
// once their series is destroyed, so a form left on a deleted or replaced series edits nothing.
class TEditorFormTag {
 public:
  TEditorFormTag() = default;
  TEditorFormTag(TChartSeries* series, TSeriesPointer* pointer);

  TChartSeries* Series() const { return series_.Get(); }
  TSeriesPointer* Pointer() const { return pointerOwner_ ? pointer_ : nullptr; }

 private:
  TSeriesRef<TChartSeries> series_;
  TSeriesPointer* pointer_ = nullptr;
  TSeriesRef<TChartSeries> pointerOwner_;
};

// The series page as the forms see it.
class TSeriesPageTabs {
 public:
  virtual ~TSeriesPageTabs() = default;
  // Adds a tab at pageIndex of the series page holding a new form of the named class with the given tag.
  virtual void AddFormTab(const QString& formClassName, int pageIndex, const QString& caption,
                          TEditorFormTag tag) = 0;
};

class TSeriesEditorForm : public TEditorPage {
 public:
  using TEditorPage::TEditorPage;

  TEditorFormTag Tag;                     // set by the page before the form is shown
  TSeriesPageTabs* SeriesPage = nullptr;  // the page embedding the form; null when shown on its own
};

// Makes a form parented to owner (which owns it).
using TEditorFormFactory = std::function<TSeriesEditorForm*(QWidget* owner)>;

class TEditorFormClasses {
 public:
  void Register(const QString& className, TEditorFormFactory factory) { factories_[className] = std::move(factory); }
  void Unregister(const QString& className) { factories_.erase(className); }
  // The factory registered under the name, or null.
  const TEditorFormFactory* Find(const QString& className) const
  {
    const auto it = factories_.find(className);
    return it == factories_.end() ? nullptr : &it->second;
  }

 private:
  std::map<QString, TEditorFormFactory> factories_;
};

// The program's one list (user-interface thread only).
TEditorFormClasses& EditorFormClassList();

}  // namespace chart
