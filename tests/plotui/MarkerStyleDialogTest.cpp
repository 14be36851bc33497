// "Symbol Style" on four values and on a series with the series selected beside it.
#include "PlotFixture.h"

#include "plotui/dialogs/MarkerStyleDialog.h"
#include "plotui/series/MatrixSeries.h"

#include "platform/ModalRun.h"
#include "tests/support/KeyInput.h"
#include "tests/support/MouseInput.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace plotui::test {
namespace marker_style_dialog_test {

using testing_support::Click;

// A click on the list's entry of that name, as the user makes it.
void ClickEntry(QListWidget& list, const QString& name)
{
  // Exactly one exact match is required; a failed ASSERT returns from this function before any
  // click. The item is scrolled into view first so its rectangle's centre lies inside the
  // viewport.
  const QList<QListWidgetItem*> found = list.findItems(name, Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1) << name.toStdString();
  list.scrollToItem(found[0]);
  const QRect r = list.visualItemRect(found[0]);
  testing_support::ClickAt(*list.viewport(), r.center());
}

void Retype(QLineEdit& edit, const QString& text)
{
  // Selecting everything and pressing Delete clears the field through key input, so the typed text
  // replaces the old value instead of being added to it.
  edit.selectAll();
  testing_support::PressKey(edit, Qt::Key_Delete);
  testing_support::TypeText(edit, text);
}

TEST(MarkerStyleDialog, OpensOnTheEntryOfTheStyleAndCancelKeepsTheFourValues)
{
  // Styles up to 26 open on the entry of the same number among the 27 entries, while styles 27 and
  // 51 open on the lower entries 13 and 25.
  const struct {
    int style;
    int entry;
    const char* name;
  } cases[] = {{0, 0, "None"}, {8, 8, "Diamond"}, {26, 26, "Wisker"}, {27, 13, "HalfCircle"}, {51, 25, "Well"}};
  for (const auto& c : cases) {
    int style = c.style, size = 7;
    platform::TColor fill = 0x112233, pen = 0x445566;
    platform::ModalScript script;
    // The script acts once the dialog runs modally. The queued PickColor answers the colour dialog
    // that the pen colour button opens.
    script.Act([&](platform::Form& form) {
      auto& d = dynamic_cast<TfmMarkerStyle&>(form);
      EXPECT_EQ(d.windowTitle(), "Symbol Style");
      EXPECT_EQ(d.Markers->count(), 27);
      EXPECT_EQ(d.Markers->currentRow(), c.entry) << c.style;
      EXPECT_EQ(d.Markers->currentItem()->text(), c.name);
      EXPECT_EQ(d.edSize->text(), "7");
      EXPECT_TRUE(d.btCancel->isVisible());
      EXPECT_EQ(d.btClose->text(), "&OK");
      ClickEntry(*d.Markers, "Star");
      Retype(*d.edSize, "30");
      Click(*d.btPenColor);
      Click(*d.btCancel);
    }).PickColor(0x00FF00);
    TfmMarkerStyle dialog;
    // Cancel after picking an entry, typing a size and choosing a pen colour must leave all four
    // values as passed in.
    EXPECT_FALSE(dialog.Execute(style, size, fill, pen));
    EXPECT_EQ(style, c.style);
    EXPECT_EQ(size, 7);
    EXPECT_EQ(fill, 0x112233u);
    EXPECT_EQ(pen, 0x445566u);
  }
}

TEST(MarkerStyleDialog, OkWritesTheChosenStyleSizeAndColours)
{
  int style = 1, size = 10;
  platform::TColor fill = platform::clBlue, pen = platform::clRed;
  platform::ModalScript script;
  script
      .Act([&](platform::Form& form) {
        auto& d = dynamic_cast<TfmMarkerStyle&>(form);
        ClickEntry(*d.Markers, "Diamond");
        Retype(*d.edSize, "250");  // out of range: not taken
        Retype(*d.edSize, "25");
        // The PickColor answers are used in the order the colour buttons are clicked: pen gets the
        // first, fill the second.
        Click(*d.btPenColor);
        Click(*d.btFillColor);
        Click(*d.btClose);
      })
      .PickColor(0x00FF00)
      .PickColor(0x00FFFF);
  TfmMarkerStyle dialog;
  EXPECT_TRUE(dialog.Execute(style, size, fill, pen));
  // Diamond is style 8, the same number it has when the dialog opens on style 8.
  EXPECT_EQ(style, 8);
  EXPECT_EQ(size, 25);
  EXPECT_EQ(pen, 0x00FF00u);
  EXPECT_EQ(fill, 0x00FFFFu);
}

TEST(MarkerStyleDialog, SeriesModeOpensOnTheSeriesAndChangesTheSelectedSeriesAtOnce)
{
  TPlotFixture f;
  TSeries& a = f.AddSeries("a", plot::kStylePoints, platform::clBlue, {{0, 0}, {1, 1}});
  TSeries& b = f.AddSeries("b", plot::kStylePoints, platform::clRed, {{0, 1}});
  TSeries& c = f.AddSeries("c", plot::kStylePoints, platform::clGreen, {{1, 0}});
  a.SetMarkerStyle(3);
  a.SetMarkerSize(6);
  c.SetMarkerStyle(5);
  f.chart->Redraw();
  platform::ModalScript script;
  script
      .Act([&](platform::Form& form) {
        auto& d = dynamic_cast<TfmMarkerStyle&>(form);
        // The dialog shows the style and size of a, the series passed first, not of b.
        EXPECT_EQ(d.Markers->currentItem()->text(), "TriangleUp");
        EXPECT_EQ(d.edSize->text(), "6");
        // Paints are counted from here: picking an entry must change both selected series and
        // repaint exactly once.
        f.paints = 0;
        ClickEntry(*d.Markers, "Diamond");
        EXPECT_EQ(a.GetMarkerStyle(), 8);
        EXPECT_EQ(b.GetMarkerStyle(), 8);
        EXPECT_EQ(f.paints, 1);
        Retype(*d.edSize, "12");
        EXPECT_EQ(a.GetMarkerSize(), 12);
        EXPECT_EQ(b.GetMarkerSize(), 12);
        Click(*d.btFillColor);
        EXPECT_EQ(a.GetMarkerColor(), 0x00FFFFu);
        Click(*d.btClose);
      })
      .PickColor(0x00FFFF);
  TfmMarkerStyle dialog;
  // a is the series the dialog opens on, and the list holds every series that changes, so c is
  // left out.
  EXPECT_TRUE(dialog.EditSeries(a, {&a, &b}));
  EXPECT_EQ(c.GetMarkerStyle(), 5);
  // c's size was never set, so the check only asks that it did not take the typed 12.
  EXPECT_NE(c.GetMarkerSize(), 12);
}

TEST(MarkerStyleDialog, AMatrixSeriesOpensOnItsMarkerAndPassesTheChosenStyleOn)
{
  TPlotFixture f;
  auto matrix = std::make_unique<TMatrixSeries>(*f.chart->Graph, 2, 2);
  TMatrixSeries& m = *matrix;
  f.chart->AddLayer(std::move(matrix));
  TSeries& b = f.AddSeries("b", plot::kStylePoints, platform::clRed, {{0, 1}});
  b.SetMarkerStyle(3);
  platform::ModalScript script;
  script.Act([&](platform::Form& form) {
    auto& d = dynamic_cast<TfmMarkerStyle&>(form);
    EXPECT_EQ(d.Markers->currentItem()->text(), "Circle");  // the positive marker's style 2
    ClickEntry(*d.Markers, "Diamond");
    EXPECT_EQ(m.PositiveMarker->Style, 8);
    EXPECT_EQ(b.GetMarkerStyle(), 8);
    // A matrix series alternates between its markers on each style call, so the second pick goes
    // to the negative marker. b just follows every pick.
    ClickEntry(*d.Markers, "Star");
    EXPECT_EQ(m.NegativeMarker->Style, 7);
    EXPECT_EQ(m.PositiveMarker->Style, 8);
    EXPECT_EQ(b.GetMarkerStyle(), 7);
    Click(*d.btClose);
  });
  TfmMarkerStyle dialog;
  EXPECT_TRUE(dialog.EditSeries(m, {&m, &b}));
  // No step left shows the scripted act ran, so the dialog really opened.
  EXPECT_EQ(script.StepsLeft(), 0);
}

}  // namespace marker_style_dialog_test
}  // namespace plotui::test
