// The chart editor's series page after the series it showed was deleted or changed to another kind
// from the series list: the "Series" tab shows again on a live series (or on none) and nothing reads
// the freed one.
#include "EditorOnKinds.h"

#include "chart/editor/ChartListBox.h"
#include "chart/editor/SeriesGallery.h"
#include "chart/editor/SeriesPage.h"
#include "chart/editor/gallery/GalleryPanel.h"
#include "chart/editor/gallery/GalleryWindow.h"
#include "chart/editor/series/SeriesGeneralTab.h"
#include "chart/series/PolarSeries.h"

#include <QCheckBox>
#include <QLabel>

namespace chart::testing {
namespace {

class EditedSeriesGoneTest : public EditorOnKindsTest {
 protected:
  // The user clicks a tab of the editor's top row ("Chart" 0, "Series" 1).
  static void ClickMainTab(TChartEditForm& editor, int tab)
  {
    ClickTab(*editor.MainPage, tab);
    ASSERT_EQ(editor.MainPage->ActivePageIndex(), tab);
  }

  // "Change..." on the list; the gallery's sample with the title is clicked, then OK.
  void ChangeKind(TChartEditForm& editor, const QString& title)
  {
    platform::ModalScript gallery(Failing());
    gallery.Act([&](platform::Form& form) {
      auto& window = dynamic_cast<TTeeGallery&>(form);
      QTabBar& pages = window.TabControl().Tabs();
      for (int page = 0; page < pages.count(); ++page) {
        pages.setCurrentIndex(page);
        Settle();
        TTeeGalleryPanel& panel = window.Panel();
        for (int i = 0; i < panel.ChartCount(); ++i)
          if (panel.Chart(i).Title().Text().join(QString()) == title) {
            EXPECT_TRUE(panel.IsChartEnabled(panel.Chart(i))) << title.toStdString();
            testing_support::Click(panel.Chart(i));
            window.BOk().click();
            return;
          }
      }
      ADD_FAILURE() << "no sample " << title.toStdString();
      window.BCancel().click();
    });
    editor.BChangeTypeSeries->click();
    Settle();
    EXPECT_EQ(gallery.StepsLeft(), 0);
  }

  // The series tab shows the chart's only series with its kind's form on "Format".
  static void ExpectPageOn(TChartEditForm& editor, TChartSeries& series, const QString& title)
  {
    TFormTeeSeries& page = *editor.SeriesPage;
    EXPECT_EQ(page.Series(), &series) << title.toStdString();
    EXPECT_TRUE(page.PageSeries()->isVisible());
    EXPECT_EQ(SeriesKindDescription(series), title);
    EXPECT_TRUE(page.LabelSeriesClass()->text().startsWith(title + QStringLiteral(": ")));
    // Contour is the one kind without a form.
    EXPECT_EQ(page.EditorForms().empty(), title == QStringLiteral("Contour")) << title.toStdString();
    for (TSeriesEditorForm* form : page.EditorForms())
      EXPECT_TRUE(form->Tag.Series() == &series || form->Tag.Pointer() != nullptr) << title.toStdString();
  }
};

TEST_F(EditedSeriesGoneTest, ChangingTheKindOfTheShownSeriesShowsTheNewSeriesOnEachTab)
{
  struct TCase {
    const char* Start;
    std::vector<QString> Kinds;   // chosen in turn in the gallery
    int SeriesTab;                // the series page's tab shown before each change
  };
  const TCase cases[] = {
      {"Polar", {"Bar", "Pie", "Line", "Polar"}, 0},
      {"Polar", {"Line"}, 1},  // the "Point" tab of the polar form
      {"Polar", {"Radar", "Area", "Polar"}, 2},
      {"Surface", {"Contour", "Surface"}, 0},
      {"Surface", {"Line"}, 1},  // the "Grid 3D" tab; a line's values make no surface
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Start);
    AddSeries(KindNamed(QString::fromLatin1(c.Start) == QStringLiteral("Polar") ? "TPolarSeries" : "TSurfaceSeries"));
    InEditor([&](TChartEditForm& editor) {
      QString shown = QString::fromLatin1(c.Start);
      for (const QString& kind : c.Kinds) {
        SCOPED_TRACE(kind.toStdString());
        ClickMainTab(editor, 1);
        ExpectPageOn(editor, chart.SeriesAt(0), shown);
        TFormTeeSeries& page = *editor.SeriesPage;
        ASSERT_TRUE(page.PageSeries()->SelectTab(std::min(c.SeriesTab, page.PageSeries()->TabCount() - 1)));
        ClickMainTab(editor, 0);
        ChangeKind(editor, kind);
        ASSERT_EQ(chart.SeriesCount(), 1);
        ClickMainTab(editor, 1);
        ExpectPageOn(editor, chart.SeriesAt(0), kind);
        shown = kind;
        ClickMainTab(editor, 0);
      }
    });
    FreeSeries();
  }
}

TEST_F(EditedSeriesGoneTest, DeletingTheShownSeriesLeavesTheSeriesTabEmptyAndItsControlsInert)
{
  for (int tab : {0, 1, 2}) {
    SCOPED_TRACE(tab);
    AddSeries(KindNamed("TPolarSeries"));
    InEditor([&](TChartEditForm& editor) {
      ClickMainTab(editor, 1);
      TFormTeeSeries& page = *editor.SeriesPage;
      ASSERT_TRUE(page.PageSeries()->SelectTab(tab));
      ClickMainTab(editor, 0);
      platform::ModalScript confirm(Failing());
      confirm.ExpectMessage(QStringLiteral("Delete Series1?"), platform::mrYes);
      editor.BDeleteSeries->click();
      EXPECT_EQ(confirm.StepsLeft(), 0);
      ASSERT_EQ(chart.SeriesCount(), 0);
      EXPECT_TRUE(page.EditorForms().empty());
      EXPECT_EQ(page.PageSeries()->PageCount(), 4);  // the "Point" tab went with its form
      // The general tab still holds its controls: a click on one edits nothing.
      page.General().CBShowInLegend()->click();
      ClickMainTab(editor, 1);
      EXPECT_EQ(page.Series(), nullptr);
      EXPECT_FALSE(page.PageSeries()->isVisible());
      EXPECT_TRUE(page.EditorForms().empty());
    });
  }
}

TEST_F(EditedSeriesGoneTest, AFormLeftOnAFreedSeriesFillsNothingWhenShown)
{
  auto& polar = dynamic_cast<TPolarSeries&>(AddSeries(KindNamed("TPolarSeries")));
  TEditorFormTag onSeries(&polar, nullptr);
  TEditorFormTag onPointer(nullptr, &polar.Pointer());
  ASSERT_EQ(onSeries.Series(), &polar);
  ASSERT_EQ(onPointer.Pointer(), &polar.Pointer());
  owner.Free(polar);
  EXPECT_EQ(onSeries.Series(), nullptr);
  EXPECT_EQ(onPointer.Pointer(), nullptr);
}

}  // namespace
}  // namespace chart::testing
