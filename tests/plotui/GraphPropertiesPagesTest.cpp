// The Series, Legends and Color Map pages and the keys of the properties dialog, driven through their controls.
#include "PlotFixture.h"

#include "plotui/data/ImportDialog.h"
#include "plotui/dialogs/MarkerStyleDialog.h"
#include "plotui/properties/ColorMapPage.h"
#include "plotui/properties/GraphProperties.h"
#include "plotui/properties/LegendsPage.h"
#include "plotui/properties/SeriesPage.h"

#include "plot/contour/Contour.h"

#include "platform/CheckListBox.h"
#include "platform/ClipboardText.h"
#include "platform/ModalRun.h"
#include "platform/PageControl.h"
#include "platform/RadioGroup.h"
#include "platform/ToolBar.h"
#include "tests/support/KeyInput.h"
#include "tests/support/KeyStorm.h"
#include "tests/support/MouseInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace plotui::test {
namespace graph_properties_pages_test {

using testing_support::Click;

// Casts the form that the modal script hands to a step into the properties dialog. A form of
// another type throws std::bad_cast, and that fails the step.
TfmGraphProperties& Dialog(platform::Form& form) { return dynamic_cast<TfmGraphProperties&>(form); }

// A click on the box of a check box or radio button.
void ClickBox(QAbstractButton& box) { testing_support::ClickAt(box, QPointF(8, box.height() / 2.0)); }

// A click on the entry's text, with Ctrl to add it to the selection.
void ClickEntry(platform::TCheckListBox& list, int row, bool add = false)
{
  // visualItemRect gives the row's rectangle in viewport coordinates. The events below are sent to
  // the viewport, so the point needs no further mapping.
  const QRect r = list.visualItemRect(list.item(row));
  // The point sits 4 pixels inside the row's right edge, at mid height. This keeps it clear of the
  // entry's left end.
  const QPoint at(r.right() - 4, r.center().y());
  // An item view takes mouse input on its viewport, not on the list widget itself. The Ctrl
  // modifier goes on both press and release so the view adds the row to the selection, as a user's
  // Ctrl-click does.
  QMouseEvent press(QEvent::MouseButtonPress, at, list.viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    add ? Qt::ControlModifier : Qt::NoModifier);
  QApplication::sendEvent(list.viewport(), &press);
  // The button state on the release is NoButton because, once the left button comes up, no button
  // is held.
  QMouseEvent release(QEvent::MouseButtonRelease, at, list.viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, add ? Qt::ControlModifier : Qt::NoModifier);
  QApplication::sendEvent(list.viewport(), &release);
}

// Reads the entry texts from the top row down. With TLayersFixture this gives c, b, a: the newest
// series comes first and the contour is not listed.
QStringList Entries(const platform::TCheckListBox& list)
{
  QStringList names;
  for (int i = 0; i < list.count(); ++i)
    names << list.item(i)->text();
  return names;
}

// The names of the graph's layers from the first up; a contour shows as "#".
QStringList LayerNames(const plot::TGraph& graph)
{
  QStringList names;
  // Walks Graph::Layers in stored order, index 0 first. A contour becomes "#", so the expectations
  // never depend on its name.
  for (const auto& layer : graph.Layers)
    names << (dynamic_cast<const plot::TContour*>(layer.get()) ? QStringLiteral("#") : layer->Name);
  return names;
}

// Builds a 2×2 colour-map contour on x and y of 0 and 1, with z values 0, 1, 2 and 3. The test
// layers and the Color Map page tests both use it.
std::unique_ptr<plot::TContour> ColourMapLayer(plot::TGraph& graph)
{
  plot::TVector x(2), y(2);
  // TVector and TMatrix are indexed from 1 here, so i = 1, 2 stores the coordinates 0 and 1.
  for (int i = 1; i <= 2; ++i) {
    x.SetValue(i, i - 1);
    y.SetValue(i, i - 1);
  }
  plot::TMatrix z(2, 2);
  z.SetValue(1, 1, 0);
  z.SetValue(1, 2, 1);
  z.SetValue(2, 1, 2);
  z.SetValue(2, 2, 3);
  return std::make_unique<plot::TContour>(graph, std::move(x), std::move(y), std::move(z), 5, true, false);
}

// Series a, a colour-map contour, b and c: the list shows c, b, a.
struct TLayersFixture : TPlotFixture {
  // Layers end up as a, contour, b, c, so the contour holds index 1 between two series. Live
  // update is switched on so each applied change repaints at once.
  TLayersFixture()
  {
    AddSeries("a", plot::kStyleLine, platform::clRed, {{0, 0}, {1, 1}});
    chart->AddLayer(ColourMapLayer(*chart->Graph));
    AddSeries("b", plot::kStyleLine, platform::clGreen, {{0, 1}, {1, 0}});
    AddSeries("c", plot::kStyleLine, platform::clBlue, {{0, 2}, {1, 2}});
    chart->SetLiveUpdate(true);
  }
};

TEST(GraphPropertiesSeries, OrderButtonsMoveOnlyTheChosenSeries)
{
  // Each case chooses a list row, clicks one order button, and states the list and the layers it
  // expects. For example, row 1 (b) with btDown gives the list c, a, b and the layers b, #, a, c:
  // a and b trade slots while the contour stays at index 1.
  const struct {
    int row;
    const char* button;
    // Only Up and Top on the top row raise the "Select series for reorder" message. Down and
    // Bottom on the bottom row change nothing and raise no message.
    bool warns;
    QStringList entries;
    QStringList layers;
    // This is the list row still selected after the move, so the selection follows the moved
    // series.
    int selected;
  } cases[] = {
      {0, "btnUp", true, {"c", "b", "a"}, {"a", "#", "b", "c"}, 0},
      {0, "btnTop", true, {"c", "b", "a"}, {"a", "#", "b", "c"}, 0},
      {2, "btnDown", false, {"c", "b", "a"}, {"a", "#", "b", "c"}, 2},
      {2, "btnBottom", false, {"c", "b", "a"}, {"a", "#", "b", "c"}, 2},
      {1, "btnUp", false, {"b", "c", "a"}, {"a", "#", "c", "b"}, 0},
      {1, "btnDown", false, {"c", "a", "b"}, {"b", "#", "a", "c"}, 2},
      {2, "btnTop", false, {"a", "c", "b"}, {"#", "b", "c", "a"}, 0},
      {0, "btnBottom", false, {"b", "a", "c"}, {"c", "a", "#", "b"}, 2},
  };
  // Each case builds its own fixture and script, so no move carries over into the next case.
  for (const auto& c : cases) {
    TLayersFixture f;
    platform::ModalScript script;
    script.Act([&](platform::Form& form) {
      TfmGraphProperties& d = Dialog(form);
      // The Series page must be shown when the chart has series. It is then brought forward by its
      // object name.
      ASSERT_TRUE(d.tsSeries->TabVisible());
      d.pcProperties->SelectPage("tsSeries");
      ClickEntry(*d.SeriesPage->clSeries, c.row);
      Click(*d.findChild<QPushButton*>(c.button));
      EXPECT_EQ(Entries(*d.SeriesPage->clSeries), c.entries) << c.button << c.row;
      EXPECT_EQ(d.SeriesPage->SelectedSeriesIndex(), c.selected) << c.button << c.row;
      Click(*d.btClose);
    });
    // Only the warning cases queue the message step. StepsLeft() of 0 afterwards shows that every
    // queued step was used: the message appeared exactly when expected.
    if (c.warns)
      script.ExpectMessage("Select series for reorder", platform::mrOk);
    // Runs the dialog modally. The queued steps drive it, and the call returns after btClose, so
    // the layer checks below see the final graph.
    f.chart->ShowProperties();
    EXPECT_EQ(LayerNames(*f.chart->Graph), c.layers) << c.button << c.row;
    EXPECT_EQ(script.StepsLeft(), 0) << c.button << c.row;
  }
}

// Rows 0 and 2 are c and a. One confirmation deletes both, and the contour, which the list never
// shows, stays in Graph::Layers.
TEST(GraphPropertiesSeries, DeletingTwoOfThreeLeavesOneEntryAndTheContour)
{
  TLayersFixture f;
  platform::ModalScript script;
  script
      .Act([&](platform::Form& form) {
        TfmGraphProperties& d = Dialog(form);
        ClickEntry(*d.SeriesPage->clSeries, 0);
        ClickEntry(*d.SeriesPage->clSeries, 2, true);
        // The counter is reset just before the delete, so the check counts only the delete's
        // repaint: two removals, one paint.
        f.paints = 0;
        Click(*d.SeriesPage->btSeriesDelete);
        EXPECT_EQ(Entries(*d.SeriesPage->clSeries), QStringList{"b"});
        EXPECT_EQ(f.paints, 1);
        Click(*d.btClose);
      })
      .ExpectMessage("Do you really want to delete series?", platform::mrOk);
  f.chart->ShowProperties();
  EXPECT_EQ(LayerNames(*f.chart->Graph), (QStringList{"#", "b"}));
}

// Rows 0 and 1 (c and b) are selected and b's box is toggled. The new state goes to c as well, so
// both are hidden, while a in row 2 stays checked and visible.
TEST(GraphPropertiesSeries, CheckingOneSelectedEntrySetsEverySelectedSeries)
{
  TLayersFixture f;
  platform::ModalScript script;
  script.Act([&](platform::Form& form) {
    TfmGraphProperties& d = Dialog(form);
    platform::TCheckListBox& list = *d.SeriesPage->clSeries;
    ClickEntry(list, 0);
    ClickEntry(list, 1, true);
    list.ClickCheck(1);
    EXPECT_FALSE(list.Checked(0));
    EXPECT_TRUE(list.Checked(2));
    Click(*d.btClose);
  });
  f.chart->ShowProperties();
  EXPECT_EQ(LayerNames(*f.chart->Graph), (QStringList{"a", "#", "b", "c"}));
  // Layers 2 and 3 are b and c, the two series that were selected. Index 1 is the contour.
  EXPECT_TRUE(f.chart->Graph->Layers[0]->GetVisible());
  EXPECT_FALSE(f.chart->Graph->Layers[2]->GetVisible());
  EXPECT_FALSE(f.chart->Graph->Layers[3]->GetVisible());
}

// Typing renames the list entry at once. The legend caption changes only when Enter is pressed,
// and that costs exactly one paint.
TEST(GraphPropertiesSeries, NameEditRenamesTheEntryAndTheLegendOnEnter)
{
  TPlotFixture f;
  TSeries& a = f.AddSeries("a", plot::kStyleLine, platform::clRed, {{0, 0}, {1, 1}}, true);
  f.chart->SetLiveUpdate(true);
  platform::ModalScript script;
  script.Act([&](platform::Form& form) {
    TfmGraphProperties& d = Dialog(form);
    ClickEntry(*d.SeriesPage->clSeries, 0);
    QLineEdit& name = *d.SeriesPage->edSeriesName;
    EXPECT_EQ(name.text(), "a");
    name.setFocus();
    name.selectAll();
    // The existing text is selected beforehand, so the typed text replaces it.
    testing_support::TypeText(name, "sin");
    EXPECT_EQ(d.SeriesPage->clSeries->item(0)->text(), "sin");
    EXPECT_EQ(f.chart->Graph->Legend->Entry(0)->Caption, "a");
    f.paints = 0;
    testing_support::PressEnter(name);
    EXPECT_EQ(f.chart->Graph->Legend->Entry(0)->Caption, "sin");
    EXPECT_EQ(f.paints, 1);
    Click(*d.btClose);
  });
  f.chart->ShowProperties();
  EXPECT_EQ(a.Name, "sin");
}

TEST(GraphPropertiesSeries, AddedSeriesGetsItsEntry)
{
  TPlotFixture f;
  f.AddSeries("a", plot::kStyleLine, platform::clRed, {{0, 0}, {1, 1}});
  f.chart->SetLiveUpdate(true);
  // The clipboard is filled before the dialog opens, so the import window's paste button has two
  // lines of two numbers to read.
  platform::SetClipboardText("0 0\r\n10 10\r\n");
  platform::ModalScript script;
  script
      .Act([&](platform::Form& form) {
        TfmGraphProperties& d = Dialog(form);
        f.paints = 0;
        // btAdd opens the import window inside this step. The second Act step pastes and confirms
        // there, and only then does this click return with the "New Series" entry on top.
        Click(*d.SeriesPage->btAdd);
        EXPECT_EQ(Entries(*d.SeriesPage->clSeries), (QStringList{"New Series", "a"}));
        EXPECT_GE(f.paints, 1);
        Click(*d.btClose);
      })
      .Act([](platform::Form& form) {
        auto& data = dynamic_cast<TfmGraphImport&>(form);
        data.ToolBar->ClickButton("sbPaste");
        Click(*data.BitBtn1);
      });
  f.chart->ShowProperties();
  EXPECT_EQ(f.chart->Graph->GetLayerCount(), 2);
  EXPECT_EQ(script.StepsLeft(), 0);
}

TEST(GraphPropertiesSeries, SymbolsGoToEverySelectedSeries)
{
  TLayersFixture f;
  // Layers run a, contour, c-side last, so index 3 is c, 2 is b and 0 is a.
  auto* c = dynamic_cast<TSeries*>(f.chart->Graph->Layers[3].get());
  auto* b = dynamic_cast<TSeries*>(f.chart->Graph->Layers[2].get());
  auto* a = dynamic_cast<TSeries*>(f.chart->Graph->Layers[0].get());
  // All three series draw lines and points. Only a gets marker 2, so an unchanged 2 afterwards
  // shows that a was left out.
  a->SetMarkerStyle(2);
  for (TSeries* s : {a, b, c})
    s->SetStyle(plot::kStyleLineAndPoint);
  platform::ModalScript script;
  script
      .Act([&](platform::Form& form) {
        TfmGraphProperties& d = Dialog(form);
        ClickEntry(*d.SeriesPage->clSeries, 0);
        ClickEntry(*d.SeriesPage->clSeries, 1, true);
        // Opens the marker dialog for the two selected rows, c and b. The second step chooses row
        // 8 there.
        Click(*d.SeriesPage->btSeriesMarkers);
        Click(*d.btClose);
      })
      .Act([](platform::Form& form) {
        auto& markers = dynamic_cast<TfmMarkerStyle&>(form);
        markers.Markers->setCurrentRow(8);
        Click(*markers.btClose);
      });
  f.chart->ShowProperties();
  EXPECT_EQ(c->GetMarkerStyle(), 8);
  EXPECT_EQ(b->GetMarkerStyle(), 8);
  EXPECT_EQ(a->GetMarkerStyle(), 2);
  EXPECT_EQ(script.StepsLeft(), 0);
}

// A series standing for matrix cells.
class TMatrixSeries : public TSeries {
public:
  using TSeries::TSeries;
  // The only override. The page sees m as a matrix series while it keeps TSeries's data and
  // drawing.
  bool IsMatrixSeries() const override { return true; }
};

TEST(GraphPropertiesSeries, StyleGoesToTheSelectedSeriesOfItsKind)
{
  TPlotFixture f;
  TSeries& bar = f.AddSeries("bar", plot::kStyleBar, platform::clRed, {{0, 1}, {1, 2}});
  bar.SetMarkerSize(3);
  // The list shows m in row 0 and bar in row 1, so the two ClickEntry calls select both of them.
  auto matrix = std::make_unique<TMatrixSeries>(*f.chart->Graph, "m", plot::kStyleMatrix, platform::clBlue);
  TSeries& m = *matrix;
  f.chart->AddLayer(std::move(matrix));
  const struct {
    const char* item;
    int barStyle;
    int matrixStyle;
  } cases[] = {{"Points", plot::kStylePoints, plot::kStyleMatrix}, {"Matrix", plot::kStylePoints, plot::kStyleMatrix},
               {"Line", plot::kStyleLine, plot::kStyleMatrix}};
  // The fixture is shared by all cases, so each case starts from the previous one's styles.
  // "Matrix" expects bar to stay kStylePoints because that is what the "Points" case left.
  for (const auto& c : cases) {
    platform::ModalScript script;
    script.Act([&](platform::Form& form) {
      TfmGraphProperties& d = Dialog(form);
      QComboBox& style = *d.SeriesPage->cbSeriesStyle;
      // The style combo must end with "Matrix". The case texts are looked up by findText below.
      ASSERT_EQ(style.itemText(style.count() - 1), "Matrix");
      ClickEntry(*d.SeriesPage->clSeries, 0);
      ClickEntry(*d.SeriesPage->clSeries, 1, true);
      style.setCurrentIndex(style.findText(c.item));
      // setCurrentIndex does not emit activated. The signal is emitted by hand, as a user's pick
      // would emit it.
      emit style.activated(style.currentIndex());
      Click(*d.btClose);
    });
    f.chart->ShowProperties();
    EXPECT_EQ(bar.GetStyle(), c.barStyle) << c.item;
    EXPECT_EQ(m.GetStyle(), c.matrixStyle) << c.item;
  }
  // The bar took size 6 before it became points.
  EXPECT_EQ(bar.GetMarkerSize(), 6);
}

// The arrows step the edit by one between 1 and 8. From a non-number, Up shows 8 and Down shows 1.
// From "8" going up, or "1" going down, the value holds, and so does the frame's thickness of 4.
TEST(GraphPropertiesLegends, ThicknessStopsAtOneAndEight)
{
  const struct {
    const char* text;
    bool up;
    const char* shown;
    int thickness;  // of the legend's frame afterwards (it starts at 4)
  } cases[] = {{"8", true, "8", 4}, {"1", false, "1", 4}, {"x", true, "8", 4},
               {"x", false, "1", 4}, {"4", true, "5", 5}, {"4", false, "3", 3}};
  for (const auto& c : cases) {
    TPlotFixture f;
    // Starting at 4 makes the page open with "4", which the step checks first.
    f.chart->Legend->SetFrameThickness(4);
    f.chart->SetLiveUpdate(true);
    platform::ModalScript script;
    script.Act([&](platform::Form& form) {
      TfmGraphProperties& d = Dialog(form);
      EXPECT_EQ(d.Legends->edFrameWidth->text(), "4");
      // setText places the text directly. The arrow click is what should reach the frame, and only
      // when it changes the value.
      d.Legends->edFrameWidth->setText(c.text);
      f.paints = 0;
      Click(c.up ? *d.Legends->SpeedButton15 : *d.Legends->SpeedButton13);
      EXPECT_EQ(d.Legends->edFrameWidth->text(), c.shown) << c.text << c.up;
      // A paint happens only in the cases where the frame's thickness changes, that is, from "4"
      // up to 5 or down to 3.
      EXPECT_EQ(f.paints, c.thickness == 4 ? 0 : 1) << c.text << c.up;
      Click(*d.btClose);
    });
    f.chart->ShowProperties();
    EXPECT_EQ(f.chart->Legend->FrameThickness(), c.thickness) << c.text << c.up;
  }
}

// Apply takes both limits or neither. A letter typed into an edit is refused, which leaves it
// empty, so the message quotes ''. A lone "-" is kept as typed and quoted. In every failing case
// both limits stay 0.25 and 2.75.
TEST(GraphPropertiesColorMap, ApplyAssignsBothLimitsOrNeither)
{
  const struct {
    const char* lo;
    const char* hi;
    // An empty message string is tested through its first character. When it is empty, no message
    // step is queued.
    const char* message;  // empty: none
    double scaleMin, scaleMax;
  } cases[] = {{"abc", "2.5", "'' is not a valid floating point value", 0.25, 2.75},
               {"0.5", "abc", "'' is not a valid floating point value", 0.25, 2.75},
               {"0.5", "-", "'-' is not a valid floating point value", 0.25, 2.75},
               {"0.5", "2.5", "", 0.5, 2.5}};
  for (const auto& c : cases) {
    TPlotFixture f;
    auto layer = ColourMapLayer(*f.chart->Graph);
    plot::TContour& contour = *layer;
    f.chart->AddLayer(std::move(layer));
    contour.ScaleMin = 0.25;
    contour.ScaleMax = 2.75;
    // Both limits are fixed beforehand, so the page opens with the box checked and the high edit
    // enabled and showing "2.75".
    contour.LowerFixed = contour.UpperFixed = true;
    platform::ModalScript script;
    script.Act([&](platform::Form& form) {
      TfmGraphProperties& d = Dialog(form);
      ASSERT_TRUE(d.tsColorMap->TabVisible());
      TColorMapPage& page = *d.ColorMap;
      EXPECT_TRUE(page.ckLoColor->isChecked());
      EXPECT_TRUE(page.edHiColor->isEnabled());
      EXPECT_EQ(page.edHiColor->text(), "2.75");
      // Typed as the user types: letters are refused.
      for (auto [edit, text] : {std::pair{page.edLoColor, c.lo}, {page.edHiColor, c.hi}}) {
        edit->clear();
        testing_support::TypeText(*edit, QString::fromLatin1(text));
      }
      Click(*page.Button2);
      Click(*d.btClose);
    });
    if (*c.message)
      script.ExpectMessage(c.message, platform::mrOk);
    f.chart->ShowProperties();
    EXPECT_EQ(contour.ScaleMin, c.scaleMin) << c.lo << c.hi;
    EXPECT_EQ(contour.ScaleMax, c.scaleMax) << c.lo << c.hi;
    EXPECT_EQ(script.StepsLeft(), 0);
  }
}

// Two script steps serve the two ShowProperties calls. The first picks button 3 and sees one
// paint; the second reopens the dialog and expects the group to start on the contour's palette 3,
// labelled "Blue".
TEST(GraphPropertiesColorMap, PaletteGroupOpensOnTheLayersPalette)
{
  TPlotFixture f;
  auto layer = ColourMapLayer(*f.chart->Graph);
  plot::TContour& contour = *layer;
  f.chart->AddLayer(std::move(layer));
  platform::ModalScript script;
  script.Act([&](platform::Form& form) {
    TfmGraphProperties& d = Dialog(form);
    EXPECT_EQ(d.ColorMap->rgPalette->ItemIndex(), 0);
    f.paints = 0;
    ClickBox(*d.ColorMap->rgPalette->Button(3));
    EXPECT_EQ(f.paints, 1);
    Click(*d.btClose);
  });
  script.Act([&](platform::Form& form) {
    TfmGraphProperties& d = Dialog(form);
    EXPECT_EQ(d.ColorMap->rgPalette->ItemIndex(), 3);
    EXPECT_EQ(d.ColorMap->rgPalette->Button(3)->text(), "Blue");
    Click(*d.btClose);
  });
  f.chart->ShowProperties();
  // This check runs between the two openings. The second ShowProperties then consumes the second
  // step.
  EXPECT_EQ(contour.Palette, 3);
  f.chart->ShowProperties();
}

// Live update is off, so no key on any page may paint at once. Close then paints pending changes
// at most once, and the dialog must still be visible after every page's keys.
TEST(GraphPropertiesKeys, EveryKeyOnEveryPageLeavesTheDialogWorking)
{
  TLayersFixture f;
  f.chart->SetLiveUpdate(false);
  platform::ModalScript script;
  script.Act([&](platform::Form& form) {
    TfmGraphProperties& d = Dialog(form);
    for (int i = 0; i < d.pcProperties->PageCount(); ++i) {
      platform::TTabSheet& sheet = d.pcProperties->Page(i);
      // Hidden tabs are skipped, so only pages a user could reach get keys.
      if (!sheet.TabVisible())
        continue;
      d.pcProperties->SetActivePage(&sheet);
      // The first series is selected on each page before the keys, so controls that act on a
      // chosen series have one to act on.
      ClickEntry(*d.SeriesPage->clSeries, 0);
      testing_support::KeyStorm(sheet, {}, true);
    }
    ASSERT_TRUE(d.isVisible());
    f.paints = 0;
    Click(*d.btClose);
    EXPECT_LE(f.paints, 1);
  });
  f.chart->ShowProperties();
  EXPECT_EQ(script.StepsLeft(), 0);
}

}  // namespace graph_properties_pages_test
}  // namespace plotui::test
