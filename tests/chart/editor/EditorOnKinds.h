#pragma once
// The chart editor opened on a chart of series of any registered kind, with the program's series editor
// forms registered for the test, and the user's clicks on its top tabs.

#include "EditorChart.h"

#include "chart/editor/ChartEditEntry.h"
#include "chart/editor/ChartEditForm.h"
#include "chart/editor/SeriesEditorForms.h"
#include "chart/editor/forms/RegisterSeriesEditorForms.h"
#include "chart/model/SeriesCreation.h"
#include "chart/model/SeriesRegistry.h"

#include "platform/PageControl.h"
#include "tests/support/MouseInput.h"

#include <QPushButton>
#include <QTabBar>
#include <functional>

namespace chart::testing {

class EditorOnKindsTest : public EditorChartTest {
 protected:
  EditorOnKindsTest() : savedForms_(EditorFormClassList()) { RegisterSeriesEditorForms(); }
  ~EditorOnKindsTest() override { EditorFormClassList() = savedForms_; }

  // The registered series kinds (no functions).
  static std::vector<TSeriesClass> SeriesKinds()
  {
    std::vector<TSeriesClass> kinds;
    const TTeeSeriesTypes& list = SeriesKindList();
    for (int i = 0; i < list.Count(); ++i)
      if (!list[i].SeriesKindClass.IsNone() && list[i].FunctionKindClass.IsNone())
        kinds.push_back(list[i].SeriesKindClass);
    return kinds;
  }
  static TSeriesClass KindNamed(const char* className)
  {
    for (const TSeriesClass& kind : SeriesKinds())
      if (kind.ClassName == QLatin1String(className)) return kind;
    ADD_FAILURE() << "no kind " << className;
    return {};
  }

  // A series of the kind with sample values on the chart, owned by the test's owner.
  TChartSeries& AddSeries(const TSeriesClass& kind)
  {
    TChartSeries& series = CreateNewSeries(owner, chart, kind, {});
    series.FillSampleValues(8);
    return series;
  }
  void FreeSeries()
  {
    while (owner.Count() > 0) owner.Free(owner[0]);
  }

  // Runs action in the editor opened on the chart (on series when given); "Close" ends it.
  void InEditor(const std::function<void(TChartEditForm&)>& action, TChartSeries* series = nullptr)
  {
    platform::ModalScript script(Failing());
    script.Act([&](platform::Form& form) {
      auto& editor = dynamic_cast<TChartEditForm&>(form);
      Settle();
      action(editor);
      editor.BClose->click();
    });
    if (series != nullptr)
      EditChartSeries(nullptr, *series, &owner);
    else
      EditChart(nullptr, chart, &owner);
    EXPECT_EQ(script.StepsLeft(), 0);
  }

  // The user clicks a tab of a page control.
  static void ClickTab(platform::TPageControl& pages, int tab)
  {
    QTabBar& bar = pages.TabBar();
    testing_support::ClickAt(bar, bar.tabRect(tab).center());
    Settle();
  }

 private:
  TEditorFormClasses savedForms_;
};

}  // namespace chart::testing
