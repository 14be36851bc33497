// The pen and brush dialogs and the shared colour, font and list entry points, driven through
// their controls.
#include "chart/editor/BrushDialog.h"
#include "chart/editor/ColorGroup.h"
#include "chart/editor/ColorSwatch.h"
#include "chart/editor/EditDialogs.h"
#include "chart/editor/ListMovers.h"
#include "chart/editor/PenDialog.h"

#include "chart/canvas/ChartPen.h"
#include "chart/model/ChartBrush.h"
#include "platform/Font.h"
#include "platform/ModalRun.h"
#include "platform/RadioGroup.h"
#include "platform/UpDown.h"
#include "EditorInput.h"
#include "tests/support/KeyInput.h"
#include "tests/support/MouseInput.h"

#include <QCheckBox>
#include <QFont>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace chart {
namespace pen_brush_dialogs_test {

using platform::TPenStyle;
using testing::ClickItem;
using testing::ClickMark;
using testing::Retype;
using testing_support::Click;

TEST(PenDialog, AWidePenDisablesTheStylesAndCancelRestoresEverything)
{
  // Counts calls of the pen's change callback; it is zeroed after SetColor so that only changes
  // made from the dialog are counted.
  int changes = 0;
  TChartAxisPen pen([&] { ++changes; });  // two pixels wide
  pen.SetColor(platform::clNavy);
  changes = 0;
  // The script's steps answer modal windows in the order they open: Act handles the pen dialog,
  // and PickColor answers the colour dialog that the colour button opens from inside that Act.
  platform::ModalScript script;
  script
      .Act([&](platform::Form& form) {
        auto& d = dynamic_cast<TPenDialog&>(form);
        EXPECT_EQ(d.windowTitle(), "Border Color Editor");
        EXPECT_TRUE(d.CBVisible->isVisible() && d.CBVisible->isChecked());
        EXPECT_EQ(d.SEWidth->text(), "2");
        EXPECT_FALSE(d.RGStyle->isEnabled());
        EXPECT_EQ(d.RGStyle->Items().size(), 6);
        EXPECT_EQ(d.ColorGroup->Swatch->Color(), platform::clNavy);
        // Each change reaches the pen at once.
        d.UDWidth->Click(platform::btPrev);
        EXPECT_EQ(pen.Width(), 1);
        EXPECT_TRUE(d.RGStyle->isEnabled());
        // Item 3 is dash-dot, as the next check shows.
        ClickItem(*d.RGStyle, 3);
        EXPECT_EQ(pen.Style(), TPenStyle::psDashDot);
        ClickMark(*d.CBVisible);
        EXPECT_FALSE(pen.Visible());
        // The colour dialog this opens is answered by the script's PickColor step with red, and
        // both the pen and the swatch take that colour at once.
        Click(*d.ColorGroup->ColorButton);
        EXPECT_EQ(pen.Color(), platform::clRed);
        EXPECT_EQ(d.ColorGroup->Swatch->Color(), platform::clRed);
        EXPECT_GT(changes, 3);
        // Cancel makes EditChartPen put back every property changed above: width 2, solid, navy
        // and visible.
        Click(*d.CancelButton);
      })
      .PickColor(platform::clRed);
  changes = 0;
  // EditChartPen runs the dialog modally with no parent and returns only after the scripted
  // Cancel.
  EditChartPen(nullptr, pen);
  EXPECT_EQ(pen.Width(), 2);
  EXPECT_EQ(pen.Style(), TPenStyle::psSolid);
  EXPECT_EQ(pen.Color(), platform::clNavy);
  EXPECT_TRUE(pen.Visible());
  EXPECT_GT(changes, 0);  // the owner repaints after the restore
}

// Both Act steps are used up by the two EditChartPen calls on chartPen, in order. The first call
// stores width 3 and small dots. The second call starts on small dots and leaves them for dash.
TEST(PenDialog, OkKeepsTheChangesAndSmallDotsIsAStyleOfChartPensOnly)
{
  TChartPen chartPen;
  chartPen.SetStyle(TPenStyle::psDot);
  platform::ModalScript script;
  script
      .Act([&](platform::Form& form) {
        auto& d = dynamic_cast<TPenDialog&>(form);
        // A dotted pen opens with item 2 selected.
        EXPECT_EQ(d.RGStyle->ItemIndex(), 2);
        // Item 5, a sixth item, is small dots. Choosing it sets SmallDots on the pen straight
        // away.
        ClickItem(*d.RGStyle, 5);
        EXPECT_TRUE(chartPen.SmallDots());
        Retype(*d.SEWidth, "3");
        Click(*d.OkButton);
      })
      .Act([&](platform::Form& form) {
        auto& d = dynamic_cast<TPenDialog&>(form);
        EXPECT_EQ(d.RGStyle->ItemIndex(), 5);  // opens on small dots
        // The styles are disabled here because the width is now 3, as with the 2-pixel axis pen.
        EXPECT_FALSE(d.RGStyle->isEnabled());
        Retype(*d.SEWidth, "1");
        ClickItem(*d.RGStyle, 1);
        // Picking any other style clears SmallDots again.
        EXPECT_FALSE(chartPen.SmallDots());
        Click(*d.OkButton);
      });
  EditChartPen(nullptr, chartPen);
  EXPECT_EQ(chartPen.Width(), 3);
  EditChartPen(nullptr, chartPen);
  EXPECT_EQ(chartPen.Style(), TPenStyle::psDash);

  // A plain TPen gets no Visible box and only five styles, without small dots. On this list item 4
  // is dash-dot-dot.
  platform::TPen plain;
  platform::ModalScript plainScript;
  plainScript.Act([&](platform::Form& form) {
    auto& d = dynamic_cast<TPenDialog&>(form);
    EXPECT_FALSE(d.CBVisible->isVisible());
    EXPECT_EQ(d.RGStyle->Items().size(), 5);
    ClickItem(*d.RGStyle, 4);
    Click(*d.OkButton);
  });
  EditChartPen(nullptr, plain);
  EXPECT_EQ(plain.Style(), TPenStyle::psDashDotDot);
}

TEST(BrushDialog, NoFillHidesTheColourAndCancelRestoresTheBrush)
{
  int changes = 0;
  // The brush's change callback bumps changes, just as the pen's callback does in the first test.
  TChartBrush brush([&] { ++changes; });
  brush.SetColor(platform::clYellow);
  brush.SetStyle(platform::TBrushStyle::bsCross);
  platform::ModalScript script;
  script
      .Act([&](platform::Form& form) {
        auto& d = dynamic_cast<TBrushDialog&>(form);
        EXPECT_EQ(d.windowTitle(), "Pattern Color Editor");
        // A cross brush opens with style item 6 selected.
        EXPECT_EQ(d.RGStyle->ItemIndex(), 6);
        EXPECT_TRUE(d.ColorGroup->Swatch->isVisible() && d.ColorGroup->ColorButton->isEnabled());
        // Choosing None sets bsClear, hides the swatch and disables the colour button.
        ClickItem(*d.RGStyle, 1);  // "&None"
        EXPECT_EQ(brush.Style(), platform::TBrushStyle::bsClear);
        EXPECT_FALSE(d.ColorGroup->Swatch->isVisible());
        EXPECT_FALSE(d.ColorGroup->ColorButton->isEnabled());
        // Any style other than None enables the colour button again.
        ClickItem(*d.RGStyle, 3);
        EXPECT_TRUE(d.ColorGroup->ColorButton->isEnabled());
        Click(*d.ColorGroup->Swatch);  // a click on the swatch picks a colour too
        EXPECT_EQ(brush.Color(), platform::clLime);
        Click(*d.CancelButton);
      })
      .PickColor(platform::clLime);
  // changes is zeroed before the dialog runs. The check below counts the edits made in the dialog
  // and the restore.
  changes = 0;
  EditChartBrush(nullptr, brush);
  EXPECT_EQ(brush.Style(), platform::TBrushStyle::bsCross);
  EXPECT_EQ(brush.Color(), platform::clYellow);
  EXPECT_GT(changes, 0);
}

TEST(EditEntries, ColourAndFontTakeTheChoiceAndKeepTheirValueOnCancel)
{
  platform::ModalScript script;
  QFont chosen(QStringLiteral("Courier New"));
  chosen.setPointSize(14);
  chosen.setBold(true);
  // The four steps answer, in order, the two EditColor calls and the two EditFont calls below. A
  // Dismiss step closes its dialog without a choice.
  script.PickColor(platform::clTeal).Dismiss(platform::ModalKind::ColorDialog).PickFont(chosen, platform::clMaroon)
      .Dismiss(platform::ModalKind::FontDialog);
  EXPECT_EQ(EditColor(nullptr, platform::clBlue), platform::clTeal);
  // When the colour dialog is dismissed, EditColor returns the colour it was given.
  EXPECT_EQ(EditColor(nullptr, platform::clBlue), platform::clBlue);

  int changes = 0;
  platform::TFont font;
  font.SetName(QStringLiteral("Arial"));
  font.SetSize(8);
  font.OnChange = [&] { ++changes; };
  // EditFont returns the same font object it was passed, now changed in place.
  EXPECT_EQ(&EditFont(nullptr, font), &font);
  EXPECT_EQ(font.Name(), "Courier New");
  EXPECT_EQ(font.Size(), 14);
  EXPECT_EQ(font.Style(), platform::fsBold);
  EXPECT_EQ(font.Color(), platform::clMaroon);
  // Name, size, style and colour all change, yet OnChange fires only once.
  EXPECT_EQ(changes, 1);  // one repaint for the whole choice
  EditFont(nullptr, font);
  EXPECT_EQ(font.Name(), "Courier New");
  // A dismissed font dialog leaves the font as it was and does not call OnChange.
  EXPECT_EQ(changes, 1);
}

TEST(ListMovers, SelectedOrAllItemsMoveWithTheirDataInOrder)
{
  QListWidget from, to;
  for (int i = 0; i < 4; ++i) {
    auto* item = new QListWidgetItem(QStringLiteral("f%1").arg(i), &from);
    item->setData(Qt::UserRole, i * 10);
  }
  new QListWidgetItem(QStringLiteral("t"), &to);
  from.setSelectionMode(QAbstractItemView::MultiSelection);
  from.item(1)->setSelected(true);
  from.item(3)->setSelected(true);
  // The selected items f1 and f3 go to the end of to, after t, and keep their UserRole data. This
  // leaves to as t, f1, f3 and from as f0, f2.
  MoveSelectedItems(from, to);
  ASSERT_EQ(to.count(), 3);
  EXPECT_EQ(to.item(1)->text(), "f1");
  EXPECT_EQ(to.item(2)->data(Qt::UserRole).toInt(), 30);
  ASSERT_EQ(from.count(), 2);
  EXPECT_EQ(from.item(1)->text(), "f2");
  // Every item of to is appended to from in order, giving f0, f2, t, f1, f3. So item 4 is f3,
  // whose data is 30.
  MoveAllItems(to, from);
  EXPECT_EQ(to.count(), 0);
  ASSERT_EQ(from.count(), 5);
  EXPECT_EQ(from.item(4)->data(Qt::UserRole).toInt(), 30);

  QCheckBox a, b;
  EnableCheckBoxes(false, {&a, &b});
  EXPECT_FALSE(a.isEnabled() || b.isEnabled());
  QWidget parent;
  auto* c = new QCheckBox(&parent);
  // c is shown with its parent so that isVisible reflects what ShowControls does.
  parent.show();
  ShowControls(false, {c});
  EXPECT_FALSE(c->isVisible());
}

}  // namespace pen_brush_dialogs_test
}  // namespace chart
