// The chart editor window run modally through its entry points: the tab it opens on, the pages built
// on first show, the series list's buttons, the help set-up, and what it costs the chart to open.
#include "EditorChart.h"

#include "chart/editor/ChartEditEntry.h"
#include "chart/editor/ChartEditForm.h"
#include "chart/editor/ChartListBox.h"
#include "chart/editor/SeriesPage.h"
#include "chart/editor/pages/AxisPage.h"
#include "chart/editor/pages/GeneralPage.h"
#include "chart/editor/pages/LegendPage.h"
#include "chart/editor/pages/PagingPage.h"
#include "chart/editor/pages/PanelPage.h"
#include "chart/editor/pages/ThreeDPage.h"
#include "chart/editor/pages/TitlePage.h"
#include "chart/editor/pages/WallPage.h"
#include "chart/series/SurfaceSeries.h"

#include "platform/PageControl.h"
#include "platform/ProgramFolder.h"
#include "platform/Registry.h"
#include "platform/Shell.h"
#include "platform/VirtualKeys.h"
#include "tests/support/KeyInput.h"
#include "tests/support/MouseInput.h"
#include "tests/support/ScratchFile.h"

#include <QFile>
#include <QHelpEvent>
#include <QLayout>
#include <QUrl>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <typeinfo>

namespace chart::testing {
namespace {

// Helpers for running the editor modally on the fixture's chart and reading the series list's
// seven buttons at once.
class ChartEditFormTest : public EditorChartTest {
 public:
  // Enabled states of the seven series-list buttons, compared as a whole so one expectation covers
  // a row of a case table; operator<< below prints them when a comparison fails.
  struct TButtons {
    bool Add, Delete, Rename, Clone, Change, Up, Down;
    bool operator==(const TButtons&) const = default;
  };

 protected:
  // Runs action in the editor opened by open; the window is closed by its "Close" button afterwards.
  void InEditor(const std::function<void()>& open, const std::function<void(TChartEditForm&)>& action)
  {
    // Failing() stands for any modal run beyond the scripted one; the single Act step is the
    // editor's own modal run.
    platform::ModalScript script(Failing());
    bool ran = false;
    script.Act([&](platform::Form& form) {
      auto& editor = dynamic_cast<TChartEditForm&>(form);
      // Settling first lets the editor's first show finish before action looks at it.
      Settle();
      ran = true;
      action(editor);
      // An action that already closed the editor is left alone; otherwise Close ends the run.
      // Either way the result must be mrCancel, so an action that closes with another result fails
      // here.
      if (editor.ModalResult() == platform::mrNone) editor.BClose->click();
      EXPECT_EQ(editor.ModalResult(), platform::mrCancel);
    });
    open();
    // ran and a StepsLeft of 0 together show the entry point really opened the editor modally and
    // used the scripted step.
    EXPECT_TRUE(ran);
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  void InEditor(const std::function<void(TChartEditForm&)>& action)
  {
    // The usual entry: no parent window, the fixture's chart, and owner as the owner of series
    // made in the editor.
    InEditor([this] { EditChart(nullptr, chart, &owner); }, action);
  }

  static TButtons Buttons(const TChartEditForm& e)
  {
    // The order follows the fields of TButtons: add, delete, rename, clone, change, up, down.
    return {e.BAddSeries->isEnabled(),    e.BDeleteSeries->isEnabled(),     e.BRenameSeries->isEnabled(),
            e.BCloneSeries->isEnabled(),  e.BChangeTypeSeries->isEnabled(), e.BMoveUP->isEnabled(),
            e.BMoveDown->isEnabled()};
  }
};

std::ostream& operator<<(std::ostream& out, const ChartEditFormTest::TButtons& b)
{
  return out << "add " << b.Add << " delete " << b.Delete << " rename " << b.Rename << " clone " << b.Clone
             << " change " << b.Change << " up " << b.Up << " down " << b.Down;
}

TEST_F(ChartEditFormTest, AnEmptyChartOpensOnTheSeriesListWithOnlyAdd)
{
  InEditor([&](TChartEditForm& editor) {
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Editing Chart1"));
    // A chart with no series opens on the Chart tab's series list, and SeriesPage stays null
    // because no series has been edited.
    EXPECT_EQ(editor.MainPage->ActivePage(), editor.TabChart);
    EXPECT_EQ(editor.Notebook1->ActivePageIndex(), kSeriesListPage);
    EXPECT_EQ(editor.LBSeries->Chart(), &chart);
    EXPECT_EQ(Buttons(editor), (TButtons{true, false, false, false, false, false, false}));
    EXPECT_EQ(editor.SeriesPage, nullptr);
  });
}

TEST_F(ChartEditFormTest, ButtonsFollowTheSelectionTheStyleBitsAndTheOptions)
{
  AddLines({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
  struct TCase {
    const char* What;
    int Style;  // of the current (second) series
    TChartEditorOptions Options;
    bool SelectTwo;
    TButtons Expected;
  };
  // From the table: style bit 1 turns off delete and clone, bit 2 change, bit 4 delete and bit 8
  // clone; two selected rows turn off rename, clone and both moves; options remove the buttons
  // they name. The middle series is current, so both moves are on in the single-row cases.
  const TCase cases[] = {
      {"plain", 0, kAllEditorOptions, false, {true, true, true, true, true, true, true}},
      {"bit 1", 1, kAllEditorOptions, false, {true, false, true, false, true, true, true}},
      {"bit 2", 2, kAllEditorOptions, false, {true, true, true, true, false, true, true}},
      {"bit 4", 4, kAllEditorOptions, false, {true, false, true, true, true, true, true}},
      {"bit 8", 8, kAllEditorOptions, false, {true, true, true, false, true, true, true}},
      {"two rows", 0, kAllEditorOptions, true, {true, true, false, false, true, false, false}},
      {"no add, no rename", 0, kAllEditorOptions & ~(eoAdd | eoRename), false,
       {false, true, false, true, true, true, true}},
      {"no delete, clone, change", 0, eoAdd | eoRename, false, {true, false, true, false, false, true, true}},
  };
  for (const TCase& c : cases) {
    // The style stays on the series until the next case overwrites it; each case builds a fresh
    // editor with its own options.
    chart.SeriesAt(1).SetStyle(c.Style);
    auto editor = CreateChartEditForm(chart, &owner);
    editor->Options = c.Options;
    InEditor([&] { editor->ShowModal(); },
             [&](TChartEditForm& e) {
               e.LBSeries->FillSeries(&chart.SeriesAt(1));
               if (c.SelectTwo) {
                 e.LBSeries->SetSelected(2, true);
                 // Called by hand after the selection made in code, so the buttons are worked out
                 // again for two rows.
                 e.LBSeriesRefreshButtons();
               }
               EXPECT_EQ(Buttons(e), c.Expected) << c.What;
             });
  }
  // The first and last rows: one move each.
  InEditor([&](TChartEditForm& e) {
    e.LBSeries->FillSeries(&chart.SeriesAt(0));
    EXPECT_FALSE(e.BMoveUP->isEnabled());
    EXPECT_TRUE(e.BMoveDown->isEnabled());
    e.BMoveDown->click();
    EXPECT_EQ(ChartNames(), (QStringList{"Series2", "Series1", "Series3"}));
    e.LBSeries->FillSeries(&chart.SeriesAt(2));
    EXPECT_TRUE(e.BMoveUP->isEnabled());
    EXPECT_FALSE(e.BMoveDown->isEnabled());
  });
}

TEST_F(ChartEditFormTest, WithoutASeriesOwnerNothingNewCanBeMadeButSeriesStillLeave)
{
  AddLines({QStringLiteral("A"), QStringLiteral("B")});
  InEditor([&] { EditChart(nullptr, chart); },
           [&](TChartEditForm& e) {
             // With no owner given, add, clone and change are off; the first row is current, so up
             // is off as well, while delete and rename remain.
             EXPECT_EQ(Buttons(e), (TButtons{false, true, true, false, false, false, true}));
             platform::ModalScript confirm(Failing());
             confirm.ExpectMessage(QStringLiteral("Delete Series1?"), platform::mrYes);
             e.BDeleteSeries->click();
             EXPECT_EQ(confirm.StepsLeft(), 0);
           });
  EXPECT_EQ(ChartNames(), QStringList{"Series2"});
  EXPECT_EQ(owner.Count(), 2);  // not freed: the editor was not given their owner
}

TEST_F(ChartEditFormTest, EditChartSeriesOpensTheSeriesTabOnThatSeries)
{
  AddLines({QStringLiteral("A"), QStringLiteral("B")});
  TChartSeries& second = chart.SeriesAt(1);
  // EditChartSeries picks the Series tab, builds SeriesPage on the given series and makes its row
  // current in the list.
  InEditor([&] { EditChartSeries(nullptr, second, &owner); },
           [&](TChartEditForm& editor) {
             EXPECT_EQ(editor.MainPage->ActivePage(), editor.TabSeries);
             ASSERT_NE(editor.SeriesPage, nullptr);
             EXPECT_EQ(editor.SeriesPage->Series(), &second);
             EXPECT_TRUE(editor.SeriesPage->isVisible());
             EXPECT_EQ(editor.LBSeries->currentRow(), 1);
             // The series page's combo box is kept in step by the list.
             EXPECT_EQ(editor.SeriesPage->CBSeries()->count(), 2);
             EXPECT_EQ(editor.SeriesPage->CBSeries()->currentIndex(), 1);
           });
}

TEST_F(ChartEditFormTest, ADoubleClickOnATitleOpensTheSeriesPageAndKeysMoveTheButtonsAlong)
{
  AddLines({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
  InEditor([&](TChartEditForm& e) {
    TChartListBox& list = *e.LBSeries;
    // The list needs focus for the key presses to move its current row: two Downs go from row 0 to
    // the last row, 2.
    list.setFocus();
    EXPECT_FALSE(e.BMoveUP->isEnabled());
    testing_support::PressKey(list, Qt::Key_Down);
    testing_support::PressKey(list, Qt::Key_Down);
    EXPECT_EQ(list.currentRow(), 2);
    EXPECT_TRUE(e.BMoveUP->isEnabled());
    EXPECT_FALSE(e.BMoveDown->isEnabled());

    const platform::TRect r = list.ItemRect(1);
    // Twenty pixels into the title column, at the row's vertical middle.
    const QPointF at(list.SectionLeft(TChartListBox::colTitle) + 20, (r.Top + r.Bottom) / 2.0);
    QWidget& port = *list.viewport();
    testing_support::ClickAt(port, at);
    // Press and release, then the double-click event and a second release: the order Qt delivers
    // for a real double click.
    testing_support::SendMouse(port, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    testing_support::ReleaseAt(port, at);
    EXPECT_EQ(e.MainPage->ActivePage(), e.TabSeries);
    ASSERT_NE(e.SeriesPage, nullptr);
    EXPECT_EQ(e.SeriesPage->Series(), &chart.SeriesAt(1));
    EXPECT_EQ(e.SeriesPage->CBSeries()->currentIndex(), 1);
    // Back on the list, another row: the series page's combo box follows.
    ASSERT_TRUE(e.MainPage->SelectTab(0));
    // Up from row 1 makes row 0 current while the Series tab is hidden; the page's combo box
    // follows at once and the page shows that series when its tab returns.
    testing_support::PressKey(list, Qt::Key_Up);
    EXPECT_EQ(e.SeriesPage->CBSeries()->currentIndex(), 0);
    ASSERT_TRUE(e.MainPage->SelectTab(1));
    EXPECT_EQ(e.SeriesPage->Series(), &chart.SeriesAt(0));
  });
}

TEST_F(ChartEditFormTest, DeletingTheSeriesPagesSeriesHandsThePageAnother)
{
  AddLines({QStringLiteral("A"), QStringLiteral("B")});
  TChartSeries& second = chart.SeriesAt(1);
  InEditor([&] { EditChartSeries(nullptr, second, &owner); },
           [&](TChartEditForm& e) {
             ASSERT_EQ(e.SeriesPage->Series(), &second);
             // The list's tab is made current before the delete button is clicked; each delete is
             // confirmed by one of the two queued answers, in order.
             ASSERT_TRUE(e.MainPage->SelectTab(0));
             platform::ModalScript confirm(Failing());
             confirm.ExpectMessage(QStringLiteral("Delete Series2?"), platform::mrYes)
                 .ExpectMessage(QStringLiteral("Delete Series1?"), platform::mrYes);
             e.BDeleteSeries->click();
             // The page is handed the series now first in the chart, and with none left it holds
             // no series.
             EXPECT_EQ(e.SeriesPage->Series(), &chart.SeriesAt(0));
             e.BDeleteSeries->click();
             EXPECT_EQ(e.SeriesPage->Series(), nullptr);
             EXPECT_EQ(confirm.StepsLeft(), 0);
           });
  EXPECT_EQ(chart.SeriesCount(), 0);
}

TEST_F(ChartEditFormTest, EditChartSeriesOfASeriesOnNoChartOpensNothing)
{
  TLineSeries alone;
  platform::ModalScript script(Failing());  // a modal run would fail the test
  EditChartSeries(nullptr, alone, &owner);
  EXPECT_TRUE(script.Answered().isEmpty());
}

TEST_F(ChartEditFormTest, StartPagesOutsideTheTabsOpenOnTheSeriesList)
{
  AddLines({QStringLiteral("A")});
  struct TCase {
    int StartPage;
    int Opened;
  };
  // Only start pages 0 to 8 are kept: 3 and 8 open as given, while -1, -2, 9 and 1000 fall back to
  // page 0, the series list.
  const TCase cases[] = {{-1, 0}, {0, 0}, {3, 3}, {8, 8}, {9, 0}, {-2, 0}, {1000, 0}};
  for (const TCase& c : cases)
    InEditor([&] { EditChartPage(nullptr, chart, c.StartPage, &owner); },
             [&](TChartEditForm& editor) {
               EXPECT_EQ(editor.Notebook1->ActivePageIndex(), c.Opened) << c.StartPage;
               EXPECT_EQ(editor.MainPage->ActivePage(), editor.TabChart);
               // Page 0 is the series list itself and gets no built page, so PageOf is null there
               // and non-null for any other opened page.
               EXPECT_EQ(editor.PageOf(c.Opened) != nullptr, c.Opened != 0) << c.StartPage;
             });
}

TEST_F(ChartEditFormTest, EachPageIsBuiltOnceWhenItsTabFirstShows)
{
  AddLines({QStringLiteral("A")});
  // Indexed by tab: the series list at 0 has no page class.
  const std::type_info* kinds[] = {nullptr,
                                   &typeid(TFormTeeGeneral),
                                   &typeid(TFormTeeAxis),
                                   &typeid(TFormTeeTitle),
                                   &typeid(TFormTeeLegend),
                                   &typeid(TFormTeePanel),
                                   &typeid(TFormTeePage),
                                   &typeid(TFormTeeWall),
                                   &typeid(TFormTee3D)};
  InEditor([&](TChartEditForm& editor) {
    // No page exists before its tab is shown; selecting each one builds a page of its class and
    // shows it.
    for (int i = 1; i < kInnerPageCount; ++i) EXPECT_EQ(editor.PageOf(i), nullptr) << i;
    for (int i = 1; i < kInnerPageCount; ++i) {
      ASSERT_TRUE(editor.Notebook1->SelectTab(i));
      QWidget* page = editor.PageOf(i);
      ASSERT_NE(page, nullptr) << i;
      EXPECT_EQ(typeid(*page), *kinds[i]) << i;
      EXPECT_TRUE(page->isVisible()) << i;
    }
    QWidget* axisPage = editor.PageOf(kAxisPage);
    ASSERT_TRUE(editor.Notebook1->SelectTab(kSeriesListPage));
    ASSERT_TRUE(editor.Notebook1->SelectTab(kAxisPage));
    // Going away and back keeps the same axis page object, so a page is built only once.
    EXPECT_EQ(editor.PageOf(kAxisPage), axisPage);
    // With no start axis, title or wall set, the pages start on the left axis, the chart's title
    // and the left wall.
    EXPECT_EQ(editor.StartAxis, &chart.LeftAxis());
    EXPECT_EQ(editor.StartTitle, &chart.Title());
    EXPECT_EQ(editor.StartWall, &chart.LeftWall());
    // A chart of line series may rotate freely in the 3-D page.
    EXPECT_TRUE(dynamic_cast<TFormTee3D&>(*editor.PageOf(k3DPage)).AllowRotation);
  });
}

TEST_F(ChartEditFormTest, HiddenTabsAreNotShown)
{
  auto editor = CreateChartEditForm(chart, &owner);
  editor->HiddenTabs = htAxis | htWalls;
  editor->StartPage = kAxisPage;  // hidden: stays on the list
  InEditor([&] { editor->ShowModal(); },
           [&](TChartEditForm& e) {
             EXPECT_FALSE(e.Tabs[kAxisPage]->TabVisible());
             EXPECT_FALSE(e.Tabs[kWallsPage]->TabVisible());
             EXPECT_TRUE(e.Tabs[kTitlePage]->TabVisible());
             EXPECT_EQ(e.Notebook1->ActivePageIndex(), kSeriesListPage);
             // A hidden tab's page is never built.
             EXPECT_EQ(e.PageOf(kAxisPage), nullptr);
           });
}

TEST_F(ChartEditFormTest, TheSeriesPageGetsItsTabsAndDataSourceFromTheWindow)
{
  AddLines({QStringLiteral("A")});
  struct TCase {
    TChartEditorHiddenTabs Hidden;
    TChartEditorOptions Options;
    bool Persistent;
  };
  // Each case changes one setting against the first, so every one of the four page fields is seen
  // with both of its values.
  const TCase cases[] = {{0, kAllEditorOptions, false},
                         {htSeriesGeneral, kAllEditorOptions & ~eoDataSource, true},
                         {htSeriesMarks, kAllEditorOptions, false}};
  for (const TCase& c : cases) {
    auto editor = CreateChartEditForm(chart, &owner);
    editor->HiddenTabs = c.Hidden;
    editor->Options = c.Options;
    editor->ShowPersistent = c.Persistent;
    editor->EditSeries = &chart.SeriesAt(0);
    InEditor([&] { editor->ShowModal(); },
             [&](TChartEditForm& e) {
               ASSERT_NE(e.SeriesPage, nullptr);
               // The page's tab flags are the negation of the matching hidden-tab bits, and
               // AllowDataSource follows eoDataSource.
               EXPECT_EQ(e.SeriesPage->ShowGeneralTab, !(c.Hidden & htSeriesGeneral));
               EXPECT_EQ(e.SeriesPage->ShowMarksTab, !(c.Hidden & htSeriesMarks));
               EXPECT_EQ(e.SeriesPage->AllowDataSource, (c.Options & eoDataSource) != 0);
               EXPECT_EQ(e.SeriesPage->ShowPersistent, c.Persistent);
             });
  }
}

TEST_F(ChartEditFormTest, TheHelpButtonComesWithTheRegistryKey)
{
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  struct TCase {
    const char* What;
    const char* Ini;
    TChartEditorOptions Options;
    QString HelpFile;  // empty: no button
  };
  // With the key and its value, HelpFile is the value's folder, a backslash and the help file
  // name; with the key but not that value, the folder part is empty; without the key, or with
  // eoHelp off, there is no help file and no button.
  const TCase cases[] = {
      {"key and value", "[Software\\Vexal\\Help]\nVexalChart.hlp=/opt/help\n", kAllEditorOptions,
       QStringLiteral("/opt/help\\VexalChart.hlp")},
      {"key without the value", "[Software\\Vexal\\Help]\nOther.hlp=x\n", kAllEditorOptions,
       QStringLiteral("\\VexalChart.hlp")},
      {"no key", "[Software\\Vexal]\nVexalChart.hlp=x\n", kAllEditorOptions, QString()},
      {"help not offered", "[Software\\Vexal\\Help]\nVexalChart.hlp=/opt/help\n", kAllEditorOptions & ~eoHelp,
       QString()},
  };
  for (const TCase& c : cases) {
    // The same file is rewritten for each case, truncated first so no earlier case's keys remain.
    const QString fileName = folder.filePath(QStringLiteral("registry.ini"));
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.Ini);
    file.close();
    TChartEditForm editor;
    editor.Chart = &chart;
    editor.Options = c.Options;
    platform::TRegistry registry(fileName);
    editor.SetupHelp(registry);
    EXPECT_EQ(editor.HelpFile, c.HelpFile) << c.What;
    ASSERT_EQ(editor.HelpButton != nullptr, !c.HelpFile.isEmpty()) << c.What;
    if (editor.HelpButton == nullptr) continue;
    EXPECT_EQ(editor.HelpButton->text(), QStringLiteral("&Help..."));
    // Activating the layout places the new button so its geometry can be compared with Close's:
    // same row, same width.
    editor.layout()->activate();
    EXPECT_EQ(editor.HelpButton->x(), 31);
    EXPECT_EQ(editor.HelpButton->y(), editor.BClose->y());
    EXPECT_EQ(editor.HelpButton->width(), editor.BClose->width());
  }
}

TEST_F(ChartEditFormTest, F1AndTheTitleBarHelpShowTheHelpOnlyWhenTheRegistryGaveAHelpFile)
{
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // The program folder is pointed at a scratch folder holding an empty HTML page and a
  // Registry.INI with the help key, and is restored at the end.
  const QString oldFolder = platform::ProgramFolder();
  platform::SetProgramFolder(folder.path());
  QFile page(folder.filePath(QStringLiteral("VexalChart.html")));
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  page.close();
  QFile keys(folder.filePath(QStringLiteral("Registry.INI")));
  ASSERT_TRUE(keys.open(QIODevice::WriteOnly));
  keys.write("[Software\\Vexal\\Help]\nVexalChart.hlp=/opt/help\n");
  keys.close();
  QStringList opened;
  // The URL opener records each local file it is asked to open and reports success, so nothing is
  // launched.
  platform::SetUrlOpener([&](const QUrl& url) {
    opened << url.toLocalFile();
    return true;
  });
  for (const bool withHelp : {true, false}) {
    opened.clear();
    auto editor = CreateChartEditForm(chart, &owner);  // reads the program folder's Registry.INI
    // Replaced by a form made directly, which the check below expects to have no help button.
    if (!withHelp) {
      editor = std::make_unique<TChartEditForm>();
      editor->Chart = &chart;
    }
    ASSERT_EQ(editor->HelpButton != nullptr, withHelp);
    InEditor([&] { editor->ShowModal(); },
             [&](TChartEditForm& e) {
               // Controls carry their own help contexts, and the list reports the form's
               // kHelpContext.
               EXPECT_EQ(TChartEditForm::HelpContextOf(e.BAddSeries), 33);
               EXPECT_EQ(TChartEditForm::HelpContextOf(e.LBSeries), TChartEditForm::kHelpContext);
               EXPECT_EQ(TChartEditForm::HelpContextOf(e.Tabs[kPanelPage]), 371);
               e.BAddSeries->setFocus();
               // F1 on the focused add button and the what's-this request on it each open the HTML
               // page from the program folder once, so two opens are expected with a help file and
               // none without.
               testing_support::PressKey(*e.BAddSeries, Qt::Key_F1);
               // The title bar's help button, then a click on a control.
               const QPoint at = e.BAddSeries->mapTo(&e, e.BAddSeries->rect().center());
               // The position is in the editor's coordinates: the centre of the add button mapped
               // from the button.
               QHelpEvent request(QEvent::WhatsThis, at, e.mapToGlobal(at));
               QApplication::sendEvent(&e, &request);
             });
    const QString shown = folder.filePath(QStringLiteral("VexalChart.html"));
    EXPECT_EQ(opened, withHelp ? (QStringList{shown, shown}) : QStringList{});
  }
  platform::SetUrlOpener({});
  platform::SetProgramFolder(oldFolder);
}

TEST_F(ChartEditFormTest, OpeningOnALargeSurfaceDrawsTheChartAtMostOnce)
{
  // 500 × 500 = 250000 points, with the capacity set to that count before they are added.
  TSurfaceSeries& surface = static_cast<TSurfaceSeries&>(owner.Adopt(std::make_unique<TSurfaceSeries>()));
  surface.SetName(QStringLiteral("Surface1"));
  surface.SetNumXValues(500);
  surface.SetNumZValues(500);
  surface.SetDefaultCapacity(500 * 500);
  // The points are added while the chart is not ready, the series joins the chart afterwards, and
  // the chart is drawn once before counting starts.
  chart.SetReady(false);
  for (int x = 1; x <= 500; ++x)
    for (int z = 1; z <= 500; ++z) surface.AddXYZ(x, (x * z) % 17, z, QString(), platform::clBlack);
  chart.SetReady(true);
  chart.AddSeries(surface);
  chart.show();
  chart.repaint();
  Settle();
  int draws = 0;
  // Counting starts only now, so draws before the editor opens are not counted.
  chart.OnBeforeDrawSeries = [&] { ++draws; };
  InEditor([&](TChartEditForm& editor) {
    EXPECT_EQ(editor.LBSeries->count(), 1);
    editor.LBSeries->viewport()->repaint();
    Settle();
  });
  Settle();
  EXPECT_LE(draws, 1);
  // The count sees a drawing when there is one.
  const int before = draws;
  chart.Invalidate();
  chart.repaint();
  EXPECT_EQ(draws, before + 1);
}

}  // namespace
}  // namespace chart::testing
