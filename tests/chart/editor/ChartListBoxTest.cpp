// The series list box driven by real mouse and key events: the check, the colour, drags, the Delete
// key, renaming, cloning and a chart that goes away.
#include "EditorChart.h"
#include "ShownPicture.h"

#include "chart/editor/ChartListBox.h"
#include "chart/panel/SeriesKindImages.h"
#include "chart/series/BarSeries.h"
#include "chart/support/LibraryItems.h"

#include "platform/Cursors.h"
#include "platform/DragDrop.h"
#include "platform/InputBox.h"
#include "platform/MessageDlg.h"
#include "tests/support/KeyInput.h"
#include "tests/support/KeyStorm.h"
#include "tests/support/MouseInput.h"

#include <QComboBox>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace chart::testing {
namespace {

using testing_support::PressAt;
using testing_support::ReleaseAt;
using testing_support::SendMouse;

// Three line series titled "A", untitled and "C", shown in a list that fills a 320 × 200 window,
// with owner as the series owner and the combo box other as the mirrored items.
class ChartListBoxTest : public EditorChartTest {
 protected:
  void SetUp() override
  {
    AddLines({QStringLiteral("A"), QString(), QStringLiteral("C")});
    window.resize(320, 200);
    list = new TChartListBox(&window);
    auto* column = new QVBoxLayout(&window);
    column->addWidget(list);
    list->SeriesOwner = &owner;
    list->SetOtherItems(&other);
    list->SetChart(&chart);
    window.show();
    Settle();
  }
  // A drag left open by a failing test is cancelled so it cannot spill into the next one.
  void TearDown() override { platform::CancelDrag(); }

  // The middle of a row's column, in the list's viewport.
  QPointF At(int row, int column) const
  {
    // x is the middle of the column's section and y the middle of the row, both in viewport
    // coordinates.
    const platform::TRect r = list->ItemRect(row);
    const int left = list->SectionLeft(column);
    return {left + list->Section(column).Width / 2.0, (r.Top + r.Bottom) / 2.0};
  }
  void Click(int row, int column, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
  {
    QWidget& port = *list->viewport();
    // The press is built here so it can carry modifiers, used for Ctrl-clicks that add rows to the
    // selection; the release carries none.
    QMouseEvent press(QEvent::MouseButtonPress, At(row, column), port.mapToGlobal(At(row, column)), Qt::LeftButton,
                      Qt::LeftButton, modifiers);
    QApplication::sendEvent(&port, &press);
    ReleaseAt(port, At(row, column));
  }
  void DoubleClick(int row, int column)
  {
    // The same press, release, double-click, release order as a real double click.
    QWidget& port = *list->viewport();
    Click(row, column);
    SendMouse(port, QEvent::MouseButtonDblClick, At(row, column), Qt::LeftButton, Qt::LeftButton);
    ReleaseAt(port, At(row, column));
  }
  QStringList Items() const
  {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    return items;
  }
  QStringList OtherItems() const
  {
    QStringList items;
    for (int i = 0; i < other.count(); ++i) items << other.itemText(i);
    return items;
  }

  QWidget window;
  QComboBox other;
  TChartListBox* list = nullptr;
};

TEST_F(ChartListBoxTest, ListsTitlesOrNamesInChartOrderAndKeepsTheOtherItemsInStep)
{
  // An untitled series is listed by its name, Series2.
  EXPECT_EQ(Items(), (QStringList{"A", "Series2", "C"}));
  EXPECT_EQ(OtherItems(), Items());
  EXPECT_EQ(list->currentRow(), 0);
  EXPECT_EQ(list->SelectedSeries(), &chart.SeriesAt(0));
  list->FillSeries(&chart.SeriesAt(2));
  EXPECT_EQ(list->currentRow(), 2);
  EXPECT_EQ(other.currentIndex(), 2);
  // Columns start after the visible ones before them.
  EXPECT_EQ(list->SectionLeft(TChartListBox::colTitle), 26 + 16 + 26);
  list->SetShowActiveCheck(false);
  EXPECT_EQ(list->SectionLeft(TChartListBox::colTitle), 26 + 26);
  EXPECT_EQ(list->ColumnAt(30), TChartListBox::colColor);
}

// The list's rows as they reach the screen.
QImage Shown(TChartListBox& list)
{
  // Three rounds of events let pending repaints reach the screen before the window is grabbed.
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  QWidget& top = *list.window();
  const QImage shot = top.windowHandle()->screen()->grabWindow(top.winId()).toImage();
  QWidget& port = *list.viewport();
  // The crop is the viewport's rectangle in the top window, so row and column positions from
  // ItemRect and SectionLeft index the image directly.
  return shot.copy(QRect(port.mapTo(&top, QPoint(0, 0)), port.size())).convertToFormat(QImage::Format_RGB32);
}

int PixelsOf(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& wanted)
{
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += image.valid(x, y) && wanted(image.pixel(x, y));
  return n;
}

TEST_F(ChartListBoxTest, TheScreenShowsEachRowsCheckAndColour)
{
  const platform::TColor colors[] = {platform::clRed, platform::clLime, platform::clBlue};
  for (int i = 0; i < 3; ++i) chart.SeriesAt(i).SetSeriesColor(colors[i]);
  // The check of row 1 is cleared, and the current row and selection are removed so no highlight
  // covers the rows' colours.
  Click(1, TChartListBox::colActive);  // the second one off
  list->setCurrentRow(-1);
  list->clearSelection();
  const QImage image = Shown(*list);
  for (int row = 0; row < 3; ++row) {
    const platform::TRect r = list->ItemRect(row);
    const QRect check(list->SectionLeft(TChartListBox::colActive) + 2, r.Top + 8, 8, 8);
    // An 8 × 8 box inside the check: more than 4 dark pixels means a tick, expected on rows 0 and
    // 2 only.
    const int ticks = PixelsOf(image, check, [](QRgb p) { return qGray(p) < 64; });
    EXPECT_EQ(ticks > 4, row != 1) << row;
    const QRect swatch(list->SectionLeft(TChartListBox::colColor) + 4, r.Top + 6, 14, r.Height() - 12);
    // Alpha is masked off so only red, green and blue are compared; the swatch must hold over 40
    // pixels of the series' exact colour.
    const QRgb color = platform::ToQColor(colors[row]).rgb() & 0xFFFFFF;
    EXPECT_GT(PixelsOf(image, swatch, [&](QRgb p) { return (p & 0xFFFFFF) == color; }), 40) << row;
    const QRect title(list->SectionLeft(TChartListBox::colTitle), r.Top, 60, r.Height());
    EXPECT_GT(PixelsOf(image, title, [](QRgb p) { return qGray(p) < 100; }), 10) << row;
  }
}

// A series of no kind with a picture.
class TBareSeries : public TChartSeries {};

TEST_F(ChartListBoxTest, TheIconColumnShowsEachKindsPictureOrElseItsInitialInAFrame)
{
  // Names follow the owner's count, so the bar series becomes Series4 at row 3 and the bare one
  // Series5 at row 4.
  const auto add = [this](std::unique_ptr<TChartSeries> series) {
    TChartSeries& added = owner.Adopt(std::move(series));
    added.SetName(QStringLiteral("Series%1").arg(owner.Count()));
    chart.AddSeries(added);
  };
  add(std::make_unique<TBarSeries>());
  add(std::make_unique<TBareSeries>());
  list->FillSeries(nullptr);
  list->setCurrentRow(-1);
  list->clearSelection();
  const QImage screen = Shown(*list);
  const struct {
    int Row;
    const char* Kind;  // null: no picture
  } cases[] = {{0, "TLineSeries"}, {3, "TBarSeries"}, {4, nullptr}};
  for (const auto& c : cases) {
    const platform::TRect r = list->ItemRect(c.Row);
    const int left = r.Left + list->SectionLeft(TChartListBox::colIcon);
    // The colour at (left + 25, top + 1) is taken as the row's ground for PictureMisses.
    const QRgb ground = screen.pixel(left + 25, r.Top + 1);
    const QRgb gray = platform::ToQColor(platform::clGray).rgb() & 0xFFFFFF;
    // Gray pixels along the 20-pixel top edge of the frame: all 20 for the framed initial, fewer
    // where a kind's picture is drawn.
    const int frameTop =
        PixelsOf(screen, QRect(left + 2, r.Top + 2, 20, 1), [&](QRgb p) { return (p & 0xFFFFFF) == gray; });
    if (c.Kind == nullptr) {
      EXPECT_EQ(frameTop, 20);
      continue;
    }
    const QImage picture = SeriesKindImage(QString::fromLatin1(c.Kind));
    ASSERT_FALSE(picture.isNull()) << c.Kind;
    EXPECT_EQ(PictureMisses(screen, picture, QPoint(left, r.Top + 2), ground), 0) << c.Kind;
    EXPECT_LT(frameTop, 20) << c.Kind;
  }
}

TEST_F(ChartListBoxTest, AClickOnTheCheckTogglesActiveAndAClickElsewhereDoesNot)
{
  // A click on the check toggles Active and makes the row current; a click on the title of the
  // same row leaves Active alone.
  Click(1, TChartListBox::colActive);
  EXPECT_FALSE(chart.SeriesAt(1).Active());
  EXPECT_EQ(list->currentRow(), 1);
  Click(1, TChartListBox::colTitle);
  EXPECT_FALSE(chart.SeriesAt(1).Active());
  Click(1, TChartListBox::colActive);
  EXPECT_TRUE(chart.SeriesAt(1).Active());
  EXPECT_TRUE(chart.SeriesAt(0).Active());
}

TEST_F(ChartListBoxTest, DoubleClicksOnTheColourOfAColorEachPointSeriesAskNothing)
{
  chart.SeriesAt(1).SetColorEachPoint(true);
  const platform::TColor before = chart.SeriesAt(1).SeriesColor();
  platform::ModalScript script(Failing());  // any dialog fails the test
  DoubleClick(1, TChartListBox::colColor);
  EXPECT_EQ(chart.SeriesAt(1).SeriesColor(), before);
  EXPECT_TRUE(script.Answered().isEmpty());
}

TEST_F(ChartListBoxTest, ADoubleClickOnATitleOpensThatSeries)
{
  int opened = -1;
  // The handler receives the row index of the title that was double-clicked.
  list->OnDblClickSeries = [&](TChartListBox&, int index) { opened = index; };
  DoubleClick(2, TChartListBox::colTitle);
  EXPECT_EQ(opened, 2);
}

TEST_F(ChartListBoxTest, DraggingARowOntoAnotherExchangesTheSeries)
{
  TChartSeries* first = &chart.SeriesAt(0);
  TChartSeries* third = &chart.SeriesAt(2);
  int refreshed = 0;
  list->OnRefresh = [&] { ++refreshed; };
  QWidget& port = *list->viewport();
  // Held down on row 0 and moved across row 1 to row 2: the release exchanges rows 0 and 2, leaves
  // row 1 in place, and the current row follows the dragged series to 2.
  PressAt(port, At(0, TChartListBox::colTitle));
  testing_support::MoveHeldTo(port, At(1, TChartListBox::colTitle));
  testing_support::MoveHeldTo(port, At(2, TChartListBox::colTitle));
  ReleaseAt(port, At(2, TChartListBox::colTitle));
  EXPECT_FALSE(platform::Dragging());
  EXPECT_EQ(&chart.SeriesAt(0), third);
  EXPECT_EQ(&chart.SeriesAt(2), first);
  EXPECT_EQ(Items(), (QStringList{"C", "Series2", "A"}));
  EXPECT_EQ(OtherItems(), Items());
  EXPECT_EQ(list->currentRow(), 2);
  EXPECT_GT(refreshed, 0);
}

TEST_F(ChartListBoxTest, APlainClickOnATitleMovesNothing)
{
  Click(2, TChartListBox::colTitle);
  EXPECT_FALSE(platform::Dragging());
  EXPECT_EQ(ChartNames(), (QStringList{"Series1", "Series2", "Series3"}));
  EXPECT_EQ(list->currentRow(), 2);
}

TEST_F(ChartListBoxTest, TheDeleteKeyAsksWithTheNameAndFreesTheSeries)
{
  // Row 1, Series2, is made current; the first answer No keeps all three, the second Yes removes
  // it from the chart and frees it from owner.
  Click(1, TChartListBox::colTitle);
  {
    platform::ModalScript script(Failing());
    script.ExpectMessage(QStringLiteral("Delete Series2?"), platform::mrNo);
    testing_support::PressKey(*list, Qt::Key_Delete);
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  EXPECT_EQ(chart.SeriesCount(), 3);
  {
    platform::ModalScript script(Failing());
    script.ExpectMessage(QStringLiteral("Delete Series2?"), platform::mrYes);
    testing_support::PressKey(*list, Qt::Key_Delete);
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  EXPECT_EQ(ChartNames(), (QStringList{"Series1", "Series3"}));
  EXPECT_EQ(owner.Count(), 2);
  EXPECT_EQ(Items(), (QStringList{"A", "C"}));
  EXPECT_EQ(list->currentRow(), 1);  // the series now in the deleted one's place
  // Without AllowDeleteSeries the key deletes nothing (and asks nothing).
  list->AllowDeleteSeries = false;
  // A script with no steps: any question would fail the test.
  platform::ModalScript quiet(Failing());
  testing_support::PressKey(*list, Qt::Key_Delete);
  EXPECT_EQ(chart.SeriesCount(), 2);
}

TEST_F(ChartListBoxTest, ThreeSelectedSeriesGoAfterOneQuestion)
{
  AddLines({QStringLiteral("D")});
  list->FillSeries(nullptr);
  Click(0, TChartListBox::colTitle);
  // Ctrl-clicks add rows 1 and 3 to row 0; with more than one selected, the question names no
  // series.
  Click(1, TChartListBox::colTitle, Qt::ControlModifier);
  Click(3, TChartListBox::colTitle, Qt::ControlModifier);
  ASSERT_EQ(list->SelCount(), 3);
  platform::ModalScript script(Failing());
  script.ExpectMessage(QStringLiteral("Delete (Selected Series)?"), platform::mrYes);
  list->DeleteSeries();
  EXPECT_EQ(script.StepsLeft(), 0);
  EXPECT_EQ(ChartNames(), QStringList{"Series3"});
  EXPECT_EQ(owner.Count(), 1);
  EXPECT_EQ(list->currentRow(), 0);
}

TEST_F(ChartListBoxTest, ASeriesNobodyOwnsOnlyLeavesTheChart)
{
  TLineSeries outsider;
  outsider.SetName(QStringLiteral("Outsider"));
  chart.AddSeries(outsider);
  list->FillSeries(&outsider);
  // No question is asked; the outsider is not in owner, so it only leaves the chart and the three
  // owned series remain in both.
  list->AskDelete = false;
  list->DeleteSeries();
  EXPECT_EQ(outsider.ParentChart(), nullptr);
  EXPECT_EQ(chart.SeriesCount(), 3);
  EXPECT_EQ(owner.Count(), 3);
}

TEST_F(ChartListBoxTest, RenamingToTheComponentNameKeepsTheTitle)
{
  struct TCase {
    QString Typed;
    QString Title;  // afterwards
    QString Item;
  };
  // The cases run in order on series 0: typing its name Series1 leaves the title "A" while the row
  // and combo box show Series1; "First" becomes the title; an empty answer changes nothing,
  // leaving "First".
  const TCase cases[] = {{QStringLiteral("Series1"), QStringLiteral("A"), QStringLiteral("Series1")},
                         {QStringLiteral("First"), QStringLiteral("First"), QStringLiteral("First")},
                         {QString(), QStringLiteral("First"), QStringLiteral("First")}};  // empty: nothing
  for (const TCase& c : cases) {
    list->FillSeries(&chart.SeriesAt(0));
    platform::ModalScript script(Failing());
    script.Then([&](platform::ModalSubject& subject) {
      auto& box = dynamic_cast<platform::InputBoxSubject&>(subject);
      EXPECT_EQ(box.Caption(), QStringLiteral("Change Series Title"));
      EXPECT_EQ(box.Prompt(), QStringLiteral("New Series Title:"));
      box.SetValue(c.Typed);
      return platform::mrOk;
    });
    list->RenameSeries();
    EXPECT_EQ(chart.SeriesAt(0).Title(), c.Title) << c.Typed.toStdString();
    EXPECT_EQ(list->item(0)->text(), c.Item) << c.Typed.toStdString();
    EXPECT_EQ(other.itemText(0), c.Item);
  }
}

TEST_F(ChartListBoxTest, CloningSelectsTheCloneAndMovesFollowTheRoom)
{
  list->FillSeries(&chart.SeriesAt(1));
  // The clone is added last, as Series4 in row 3, and made current; the last row cannot move down,
  // and moving it up exchanges it with Series3.
  list->CloneSeries();
  ASSERT_EQ(chart.SeriesCount(), 4);
  EXPECT_EQ(list->currentRow(), 3);
  EXPECT_EQ(list->SelectedSeries()->Name(), QStringLiteral("Series4"));
  list->MoveDown();  // the last: no room
  EXPECT_EQ(list->currentRow(), 3);
  list->MoveUp();
  EXPECT_EQ(list->currentRow(), 2);
  EXPECT_EQ(ChartNames(), (QStringList{"Series1", "Series2", "Series4", "Series3"}));
}

TEST_F(ChartListBoxTest, TheHandShowsOverTheIconAndColourColumns)
{
  QWidget& port = *list->viewport();
  const struct {
    int Column;
    bool Hand;
  } cases[] = {{TChartListBox::colIcon, true}, {TChartListBox::colActive, false},
               {TChartListBox::colColor, true}, {TChartListBox::colTitle, false}};
  for (const auto& c : cases) {
    SendMouse(port, QEvent::MouseMove, At(0, c.Column), Qt::NoButton, Qt::NoButton);
    const Qt::CursorShape hand = platform::CursorFor(crTeeHand).shape();
    // Requiring the hand to differ from the arrow stops a hand that maps to the arrow cursor from
    // passing the cases that expect a hand.
    EXPECT_EQ(port.cursor().shape() == hand && hand != Qt::ArrowCursor, c.Hand) << c.Column;
  }
}

TEST_F(ChartListBoxTest, EveryKeyLeavesTheListTheChartAndTheOwnerInStep)
{
  AddLines({QStringLiteral("D"), QStringLiteral("E")});
  list->FillSeries(nullptr);
  // Not asked, the storm's Delete presses remove all five. Either way the list, the combo box, the
  // chart and owner must agree afterwards.
  for (const bool ask : {true, false}) {  // asked: the storm's dialogs are cancelled, nothing goes
    list->AskDelete = ask;
    testing_support::KeyStorm(*list);
    EXPECT_EQ(chart.SeriesCount(), ask ? 5 : 0);
    ASSERT_EQ(chart.SeriesCount(), owner.Count());
    EXPECT_EQ(Items(), [&] {
      QStringList titles;
      for (int i = 0; i < chart.SeriesCount(); ++i)
        titles << (chart.SeriesAt(i).Title().isEmpty() ? chart.SeriesAt(i).Name() : chart.SeriesAt(i).Title());
      return titles;
    }());
    EXPECT_EQ(OtherItems(), Items());
  }
}

TEST_F(ChartListBoxTest, TheListEmptiesWhenItsChartGoes)
{
  auto doomed = std::make_unique<TChart>();
  TLineSeries series;
  doomed->AddSeries(series);
  list->SetChart(doomed.get());
  ASSERT_EQ(list->count(), 1);
  // Destroying the chart clears the list's chart and selected series; a later refill lists
  // nothing.
  doomed.reset();
  EXPECT_EQ(list->Chart(), nullptr);
  EXPECT_EQ(list->SelectedSeries(), nullptr);
  list->FillSeries(nullptr);
  EXPECT_EQ(list->count(), 0);
}

}  // namespace
}  // namespace chart::testing
