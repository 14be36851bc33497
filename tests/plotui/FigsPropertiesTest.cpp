// The figure property dialog on lines, arrows, rectangles and notes, answered as the user does.
#include "AnnotateFixture.h"

#include "plotui/annotate/FigsProperties.h"

#include "platform/ModalRun.h"
#include "tests/support/KeyInput.h"
#include "tests/support/MouseInput.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace plotui::test {
namespace figs_properties_test {

using testing_support::Click;
using testing_support::PressKey;
using testing_support::TypeText;

// The figure dialogs are installed for the fixture's lifetime and reset in the destructor, so
// other tests do not see them.
struct TDialogsFixture : TAnnotateFixture {
  TDialogsFixture() { InstallFigureDialogs(); }
  ~TDialogsFixture() { FigureDialogs() = {}; }
  template <typename Kind>
  Kind& Add()
  {
    // Each figure starts at width 2, in red, from (2, 2) to (8, 8). The layer takes ownership, and
    // the returned reference stays valid while the layer holds the figure.
    auto fig = CreateAt<Kind>(graph(), 2, platform::clRed, {2, 2}, {8, 8});
    Kind& ref = *fig;
    layer.AddFigure(std::move(fig));
    return ref;
  }
  // The dialog of the modal run the script answers.
  static TfmFigsProperties& Dialog(platform::Form& form) { return dynamic_cast<TfmFigsProperties&>(form); }
};

// Up and Down clamp the thickness to 1..20. For example, 19 with three presses of Up stops at 20,
// and 3 with five presses of Down stops at 1.
TEST(FigsProperties, ThicknessStaysWithinOneToTwenty)
{
  TDialogsFixture f;
  TMonoLine& line = f.Add<TMonoLine>();
  const struct {
    int start;
    int key;
    int presses;
    int expected;
  } cases[] = {{20, Qt::Key_Up, 1, 20}, {1, Qt::Key_Down, 1, 1}, {19, Qt::Key_Up, 3, 20}, {5, Qt::Key_Up, 2, 7},
               {3, Qt::Key_Down, 5, 1}};
  for (const auto& c : cases) {
    line.LineWidth = c.start;
    platform::ModalScript script;
    script.Act([&](platform::Form& form) {
      TfmFigsProperties& d = TDialogsFixture::Dialog(form);
      EXPECT_EQ(d.edThickness->text(), QString::number(c.start));
      for (int i = 0; i < c.presses; ++i)
        PressKey(*d.edThickness, c.key);
      EXPECT_EQ(d.edThickness->text(), QString::number(c.expected)) << c.start;
      Click(*d.btOk);
    });
    // EditProperties is true because the dialog closed with OK.
    EXPECT_TRUE(line.EditProperties());
    EXPECT_EQ(line.LineWidth, c.expected) << c.start;
  }
}

// Apply writes style 3, the picked green and thickness 3 (2 plus one Up), and repaints once, since
// paints is reset just before. The later style 1 is dropped by Cancel, so EditProperties returns
// false but the applied values remain.
TEST(FigsProperties, ApplyOnAnArrowWritesAtOnceAndCancelKeepsWhatItWrote)
{
  TDialogsFixture f;
  TArrow& arrow = f.Add<TArrow>();
  platform::ModalScript script;
  script
      .Act([&](platform::Form& form) {
        TfmFigsProperties& d = TDialogsFixture::Dialog(form);
        EXPECT_EQ(d.windowTitle(), "Properties");
        EXPECT_EQ(d.cbStyle->count(), 5);
        EXPECT_EQ(d.cbStyle->itemText(4), "DashDotDot");
        EXPECT_TRUE(d.btApply->isVisible());
        EXPECT_FALSE(d.cbAppearance->isVisible());
        EXPECT_FALSE(d.btBackColor->isVisible());
        EXPECT_FALSE(d.edText->isVisible());
        d.cbStyle->setCurrentIndex(3);
        Click(*d.btColor);
        PressKey(*d.edThickness, Qt::Key_Up);
        f.paints = 0;
        Click(*d.btApply);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(arrow.LineStyle, 3);
        EXPECT_EQ(arrow.Color, 0x00FF00u);
        EXPECT_EQ(arrow.LineWidth, 3);
        EXPECT_EQ(f.paints, 1);
        d.cbStyle->setCurrentIndex(1);
        Click(*d.btCancel);
      })
      .PickColor(0x00FF00);
  EXPECT_FALSE(arrow.EditProperties());
  EXPECT_EQ(arrow.LineStyle, 3);
  EXPECT_EQ(arrow.Color, 0x00FF00u);
  EXPECT_EQ(arrow.LineWidth, 3);
}

// The circle gets the semi-transparent fill and the back colour picked for it. Its line colour and
// width are left as created.
TEST(FigsProperties, ARectangleTakesItsFillAndBackColourOnOk)
{
  TDialogsFixture f;
  TCircle& circle = f.Add<TCircle>();
  platform::ModalScript script;
  script
      .Act([&](platform::Form& form) {
        TfmFigsProperties& d = TDialogsFixture::Dialog(form);
        EXPECT_TRUE(d.cbAppearance->isVisible());
        EXPECT_EQ(d.cbAppearance->currentText(), "Clear");
        d.cbAppearance->setCurrentIndex(faSemiTransparent);
        Click(*d.btBackColor);
        Click(*d.btOk);
      })
      .PickColor(0x00FFFF);
  EXPECT_TRUE(circle.EditProperties());
  EXPECT_EQ(circle.Appearance, faSemiTransparent);
  EXPECT_EQ(circle.FillColor, 0x00FFFFu);
  EXPECT_EQ(circle.Color, platform::clRed);
  EXPECT_EQ(circle.LineWidth, 2);
}

// Three rounds with the text tool: empty text with OK adds nothing, Cancel adds nothing, and
// "kept" with OK adds the only note.
TEST(FigsProperties, TheTextToolAddsANoteOnlyWhenOkGivesItText)
{
  TDialogsFixture f;
  f.layer.Tool = atText;
  const platform::TPoint c = f.Centre();
  const struct {
    const char* text;
    bool ok;
    int notes;
  } cases[] = {{"", true, 0}, {"lost", false, 0}, {"kept", true, 1}};
  for (const auto& k : cases) {
    platform::ModalScript script;
    script.Act([&](platform::Form& form) {
      TfmFigsProperties& d = TDialogsFixture::Dialog(form);
      EXPECT_FALSE(d.btApply->isVisible());
      EXPECT_FALSE(d.btColor->isVisible());
      EXPECT_FALSE(d.edThickness->isVisible());
      EXPECT_EQ(d.lbStyle->text(), "Text Style");
      EXPECT_EQ(d.cbStyle->itemText(1), "Scaled");
      TypeText(*d.edText, QString::fromLatin1(k.text));
      Click(k.ok ? *d.btOk : *d.btCancel);
    });
    // A click on the centre with the text tool opens the dialog.
    f.graph().MouseDown(platform::mbLeft, platform::ssLeft, c.X, c.Y);
    f.graph().MouseUp(platform::mbLeft, 0, c.X, c.Y);
    EXPECT_EQ(f.layer.GetCount(), k.notes) << k.text;
  }
  auto& note = dynamic_cast<TNoteText&>(*f.layer.GetFigure(0));
  EXPECT_EQ(note.Text, "kept");
  // The note is placed exactly at the clicked screen point.
  EXPECT_EQ(f.graph().XToScreen(note.X), c.X);
  EXPECT_EQ(f.graph().YToScreen(note.Y), c.Y);
  // The new note is found by the mouse over its text.
  f.layer.Tool = atNone;
  // The pointer sits 4 pixels inside the text, so the hit test must find the note by its text
  // area.
  f.graph().MouseMove(0, c.X + 4, c.Y + 4);
  EXPECT_EQ(f.layer.HitIndex, 0);

  // An existing note offers Apply and takes a new font and style.
  platform::ModalScript script;
  script
      .Act([&](platform::Form& form) {
        TfmFigsProperties& d = TDialogsFixture::Dialog(form);
        EXPECT_TRUE(d.btApply->isVisible());
        EXPECT_EQ(d.edText->text(), "kept");
        d.cbStyle->setCurrentIndex(1);
        Click(*d.btFont);
        Click(*d.btOk);
      })
      .PickFont(QFont(QStringLiteral("Liberation Serif"), 16), platform::clBlue);
  EXPECT_TRUE(note.EditProperties());
  EXPECT_EQ(note.Scaled, 1);
  EXPECT_EQ(note.Font.Size(), 16);
  EXPECT_EQ(note.Font.Color(), platform::clBlue);
  EXPECT_EQ(note.Font.Name(), "Liberation Serif");

  // Emptying an existing note's text keeps the text it had, so the note stays visible and found.
  platform::ModalScript emptied;
  emptied.Act([&](platform::Form& form) {
    TfmFigsProperties& d = TDialogsFixture::Dialog(form);
    d.edText->selectAll();
    PressKey(*d.edText, Qt::Key_Delete);
    EXPECT_TRUE(d.edText->text().isEmpty());
    Click(*d.btOk);
  });
  EXPECT_TRUE(note.EditProperties());
  EXPECT_EQ(note.Text, "kept");
}

// A data point lies under (10, 10). Placing a symbol or a note there, whether the dialog is
// answered OK or Cancel, opens no info bubble. Only the first symbol, answered OK, adds a figure,
// so the count stays 1.
TEST(FigsProperties, ASymbolOrNotePlacedOnAPointOpensNoInfoBubble)
{
  TDialogsFixture f;
  // Starts from no bubbles, so any count above 0 would come from these clicks.
  f.graph().Info->Clear();
  const int x = f.graph().XToScreen(10), y = f.graph().YToScreen(10);
  const struct {
    TAnnotateTool tool;
    platform::TModalResult answer;
    int figures;
  } cases[] = {{atSymbol, platform::mrOk, 1}, {atText, platform::mrCancel, 1}, {atSymbol, platform::mrCancel, 1}};
  for (const auto& c : cases) {
    f.layer.Tool = c.tool;
    platform::ModalScript script;
    script.Press(c.answer);
    f.graph().MouseMove(0, x, y);
    f.graph().MouseDown(platform::mbLeft, platform::ssLeft, x, y);
    f.graph().MouseUp(platform::mbLeft, 0, x, y);
    EXPECT_EQ(f.layer.GetCount(), c.figures) << int(c.tool);
    EXPECT_EQ(f.graph().Info->GetCount(), 0) << int(c.tool);
  }
  // Without a tool a click on the other point pins a bubble.
  f.layer.Tool = atNone;
  // The same click on the point at (0, 0) without a tool pins one bubble. This shows the earlier
  // zero came from the tools.
  const int x0 = f.graph().XToScreen(0), y0 = f.graph().YToScreen(0);
  f.graph().MouseMove(0, x0, y0);
  f.graph().MouseDown(platform::mbLeft, platform::ssLeft, x0, y0);
  f.graph().MouseUp(platform::mbLeft, 0, x0, y0);
  EXPECT_EQ(f.graph().Info->GetCount(), 1);
}

}  // namespace figs_properties_test
}  // namespace plotui::test
