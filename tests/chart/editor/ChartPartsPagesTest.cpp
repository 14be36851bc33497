// The legend, panel, titles and walls pages of the chart editor, each on its own over a chart.
#include "tests/chart/editor/PageFixture.h"

#include "chart/editor/pages/LegendPage.h"
#include "chart/editor/pages/PanelPage.h"
#include "chart/editor/pages/TitlePage.h"
#include "chart/editor/pages/WallPage.h"
#include "platform/Bitmap.h"
#include "platform/ModalRun.h"
#include "platform/Picture.h"
#include "platform/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>

namespace chart {
namespace {

using testing::PageTest;

// Fixture for the legend page, which is built over the fixture chart's legend, so every control
// the tests drive is checked against chart.Legend().
class LegendPageTest : public PageTest {
 public:
  // The factory passed to Open builds the page under the owner widget that Open supplies and binds
  // it to the chart's legend; the returned reference is the page Open made.
  TFormTeeLegend& OpenPage()
  {
    return Open<TFormTeeLegend>([this](QWidget* owner) { return new TFormTeeLegend(owner, chart.Legend()); });
  }
};

// The legend is set before OpenPage, so the first assertions check what the page reads on opening;
// the edits, key presses and clicks after them check that each control writes its value back.
TEST_F(LegendPageTest, ShowsTheLegendAndItsControlsWriteIt)
{
  TChartLegend& legend = chart.Legend();
  legend.SetTopPos(20);
  legend.SetColorWidth(35);
  legend.SetShadowSize(7);
  legend.SetInverted(true);
  legend.SetLegendStyle(TLegendStyle::lsValues);
  legend.SetTextStyle(TLegendTextStyle::ltsRightPercent);
  OpenPage();
  EXPECT_EQ(Find<QLineEdit>("SETopPos").text(), "20");
  EXPECT_EQ(Find<QLineEdit>("SEColWi").text(), "35");
  EXPECT_EQ(Find<QLineEdit>("SEShadowSize").text(), "7");
  EXPECT_TRUE(Find<QCheckBox>("CBInverted").isChecked());
  EXPECT_EQ(Find<QComboBox>("CBLegendStyle").currentText(), "Series Values");
  EXPECT_EQ(Find<QComboBox>("CBLegStyle").currentText(), "Right Percent");
  // No alignment is set above, so this checks that the page shows the legend's starting alignment
  // as Right.
  EXPECT_TRUE(Find<QRadioButton>("RBRight").isChecked());

  Retype("SETopPos", "45");
  Retype("SEShadowSize", "12");
  Find<QLineEdit>("SEColWi").setFocus();
  // Up on a colour width of 35 must give 40 below, so this checks that the edit steps by five
  // rather than by one.
  testing_support::PressKey(Find<QLineEdit>("SEColWi"), Qt::Key_Up);
  // Both boxes start ticked, since one click each must leave Visible and ResizeChart false.
  Click("CBShow");
  Click("CBResizeChart");
  auto& textStyle = Find<QComboBox>("CBLegStyle");
  textStyle.setFocus();
  // Up on the text-style combo moves from Right Percent to the entry before it, which the legend
  // must then report as ltsLeftPercent; the test relies on that order of entries.
  testing_support::PressKey(textStyle, Qt::Key_Up);
  EXPECT_EQ(legend.TopPos(), 45);
  EXPECT_EQ(legend.ShadowSize(), 12);
  EXPECT_EQ(legend.ColorWidth(), 40);
  EXPECT_FALSE(legend.Visible());
  EXPECT_FALSE(legend.ResizeChart());
  EXPECT_EQ(legend.TextStyle(), TLegendTextStyle::ltsLeftPercent);
  // A percent beyond 100 is held to it instead of reaching the legend's refusal.
  Retype("SETopPos", "250");
  EXPECT_EQ(legend.TopPos(), 100);
}

// One margin edit stands for HorizMargin while the legend sits left or right, and for VertMargin
// while it sits top or bottom: left shows 30, top and bottom show 8, right shows 30 again.
TEST_F(LegendPageTest, TheMarginEditFollowsTheLegendsSide)
{
  TChartLegend& legend = chart.Legend();
  legend.SetAlignment(TLegendAlignment::laLeft);
  legend.SetHorizMargin(30);
  legend.SetVertMargin(8);
  OpenPage();
  auto& margin = Find<QLineEdit>("SEMargin");
  EXPECT_EQ(margin.text(), "30");
  // Each step pairs a radio button with the alignment it must set and the text the margin edit
  // must then show.
  struct Step {
    const char* button;
    TLegendAlignment alignment;
    const char* shown;
  };
  // The steps run in order and end on Right, so the value typed after the loop goes to the
  // horizontal margin.
  const Step steps[] = {{"RBTop", TLegendAlignment::laTop, "8"},
                        {"RBBottom", TLegendAlignment::laBottom, "8"},
                        {"RBRight", TLegendAlignment::laRight, "30"}};
  for (const Step& s : steps) {
    Click(s.button);
    // Streaming the button name labels which step failed.
    EXPECT_EQ(legend.Alignment(), s.alignment) << s.button;
    EXPECT_EQ(margin.text(), s.shown) << s.button;
  }
  // Typed, the margin goes to the side's own margin only.
  Retype("SEMargin", "44");
  EXPECT_EQ(legend.HorizMargin(), 44);
  EXPECT_EQ(legend.VertMargin(), 8);
  // Switching to top makes the next typed value land in VertMargin, while HorizMargin keeps the 44
  // typed before.
  Click("RBTop");
  Retype("SEMargin", "5");
  EXPECT_EQ(legend.VertMargin(), 5);
  EXPECT_EQ(legend.HorizMargin(), 44);
}

// Fixture for the panel page over the whole chart, with a temporary folder for the picture files
// the browse tests hand to the page.
class PanelPageTest : public PageTest {
 public:
  TFormTeePanel& OpenPage()
  {
    return Open<TFormTeePanel>([this](QWidget* owner) { return new TFormTeePanel(owner, chart); });
  }
  bool Enabled(const char* name) { return Find<QWidget>(name).isEnabled(); }
  // Writes the given bytes unchanged under name in the folder and returns the path, so a test can
  // offer files whose content is not a valid image; a failed open is recorded as a test failure,
  // but the path is still returned.
  QString Picture(const char* name, const QByteArray& bytes)
  {
    const QString path = folder.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  // Writes a real 6 by 4 BMP filled with one colour, so a successful load can be recognised by the
  // back image's width of 6.
  QString Bitmap(const char* name)
  {
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString path = folder.filePath(QString::fromLatin1(name));
    EXPECT_TRUE(image.save(path, "BMP"));
    return path;
  }
  // A ModalScript reporter that turns each message the script reports into a non-fatal test
  // failure.
  static platform::ModalScript::Reporter Fail()
  {
    return [](const QString& message) { ADD_FAILURE() << message.toStdString(); };
  }
  // QTemporaryDir removes the folder and its files when the fixture is destroyed.
  QTemporaryDir folder;
};

TEST_F(PanelPageTest, ShowsTheFrameAndItsControlsWriteIt)
{
  chart.SetBevelInner(TPanelBevel::bvLowered);
  chart.SetBevelOuter(TPanelBevel::bvNone);
  chart.SetBevelWidth(4);
  chart.SetBorderWidth(2);
  OpenPage();
  // ItemIndex 1 for bvLowered and 0 for bvNone put the items in the order none, lowered, raised;
  // button 2 below must therefore give bvRaised.
  EXPECT_EQ(Find<platform::RadioGroup>("RGBevelIn").ItemIndex(), 1);
  EXPECT_EQ(Find<platform::RadioGroup>("RGBevelOut").ItemIndex(), 0);
  EXPECT_EQ(Find<QLineEdit>("SEPanelWi").text(), "4");
  EXPECT_EQ(Find<QLineEdit>("SEPanelBor").text(), "2");
  EXPECT_FALSE(Find<QCheckBox>("CBPanelBorder").isChecked());
  ClickOn(*Find<platform::RadioGroup>("RGBevelOut").Button(2));
  Retype("SEPanelWi", "6");
  Retype("SEPanelBor", "3");
  // CBPanelBorder starts unticked, and one click must make FrameWidth 1, apart from the
  // BorderWidth of 3 typed just before.
  Click("CBPanelBorder");
  EXPECT_EQ(chart.BevelOuter(), TPanelBevel::bvRaised);
  EXPECT_EQ(chart.BevelWidth(), 6);
  EXPECT_EQ(chart.BorderWidth(), 3);
  EXPECT_EQ(chart.FrameWidth(), 1);
}

// Colours and direction are set, but the gradient's visibility is not, so the page opens with the
// gradient hidden and its controls disabled until CBGradVisible is ticked.
TEST_F(PanelPageTest, AnInvisibleGradientDisablesItsControls)
{
  chart.Gradient().SetStartColor(0x0000FF);
  chart.Gradient().SetEndColor(0x00FF00);
  chart.Gradient().SetDirection(TGradientDirection::gdFromCenter);
  OpenPage();
  // The five controls that follow the gradient's visibility; each loop streams the name so that a
  // failure shows which control it was.
  const char* controls[] = {"ComboBox1", "BGradientStart", "BGradientEnd", "Shape1", "Shape2"};
  for (const char* name : controls) EXPECT_FALSE(Enabled(name)) << name;
  EXPECT_EQ(Find<QComboBox>("ComboBox1").currentText(), "From Center");
  Click("CBGradVisible");
  EXPECT_TRUE(chart.Gradient().Visible());
  for (const char* name : controls) EXPECT_TRUE(Enabled(name)) << name;
  // The swatches show the colours on the screen.
  EXPECT_EQ(ShownAtMiddleOf("Shape1"), 0x0000FFu);
  EXPECT_EQ(ShownAtMiddleOf("Shape2"), 0x00FF00u);
  auto& direction = Find<QComboBox>("ComboBox1");
  direction.setFocus();
  // Down moves one entry on from From Center, which the chart must then report as gdFromTopLeft.
  testing_support::PressKey(direction, Qt::Key_Down);
  EXPECT_EQ(chart.Gradient().Direction(), TGradientDirection::gdFromTopLeft);
  // A second click hides the gradient again, and the same five controls must be disabled once
  // more.
  Click("CBGradVisible");
  for (const char* name : controls) EXPECT_FALSE(Enabled(name)) << name;
}

// The browse button does two jobs: with no back image it reads B&rowse... and opens a file dialog,
// and with an image it reads Clea&r and removes the image without any dialog.
TEST_F(PanelPageTest, BrowsingAPictureOffersClearAndClearingLocksStyleAndInside)
{
  OpenPage();
  EXPECT_EQ(Find<QPushButton>("BBrowseImage").text(), "B&rowse...");
  EXPECT_FALSE(Enabled("RGBitmap"));
  EXPECT_FALSE(Enabled("CBImageInside"));
  {
    platform::ModalScript script(Fail());
    script.Choose(Bitmap("back.bmp"));
    Click("BBrowseImage");
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  // A width of 6 matches the bitmap the Bitmap helper wrote, which shows that this file was
  // loaded.
  EXPECT_EQ(chart.BackImage().Width(), 6);
  EXPECT_EQ(Find<QPushButton>("BBrowseImage").text(), "Clea&r");
  EXPECT_TRUE(Enabled("RGBitmap"));
  // Button 1 of RGBitmap must set pbmTile.
  ClickOn(*Find<platform::RadioGroup>("RGBitmap").Button(1));
  Click("CBImageInside");
  EXPECT_EQ(chart.BackImageMode(), TTeeBackImageMode::pbmTile);
  EXPECT_TRUE(chart.BackImageInside());
  Click("BBrowseImage");  // no dialog: the picture goes
  EXPECT_TRUE(chart.BackImage().Empty());
  EXPECT_EQ(Find<QPushButton>("BBrowseImage").text(), "B&rowse...");
  EXPECT_FALSE(Enabled("RGBitmap"));
  EXPECT_FALSE(Enabled("CBImageInside"));
}

// Three paths that cannot be loaded as pictures: bytes that start like a BMP but are not one, an
// empty file, and the folder itself. Each must bring up the message and leave the chart without a
// back image.
TEST_F(PanelPageTest, AFileThatIsNoPictureIsReportedAndChangesNothing)
{
  const QString cases[] = {
      Picture("broken.bmp", QByteArray("BM not a picture at all")),
      Picture("empty.png", QByteArray()),
      folder.path(),  // a folder: can't even be opened
  };
  OpenPage();
  // One page serves every case, so each case also checks that the failure before it left the
  // button on Browse and the style group disabled.
  for (const QString& path : cases) {
    SCOPED_TRACE(path.toStdString());
    platform::ModalScript script(Fail());
    // The script picks the path in the dialog, then expects the message naming that path and
    // answers it with mrOk; StepsLeft of 0 below checks that both steps ran.
    script.Choose(path).ExpectMessage(QStringLiteral("Can't read file ") + path, platform::mrOk);
    Click("BBrowseImage");
    EXPECT_EQ(script.StepsLeft(), 0);
    EXPECT_TRUE(chart.BackImage().Empty());
    EXPECT_EQ(Find<QPushButton>("BBrowseImage").text(), "B&rowse...");
    EXPECT_FALSE(Enabled("RGBitmap"));
  }
}

// Fixture for the title page, bound to whichever title is passed, title or foot; CBTitles can then
// switch the page between them.
class TitlePageTest : public PageTest {
 public:
  TFormTeeTitle& OpenPage(TChartTitle& title)
  {
    return Open<TFormTeeTitle>([&title](QWidget* owner) { return new TFormTeeTitle(owner, title); });
  }
  // The multi-line edit whose lines map one to one onto the edited title's list of text lines.
  QPlainTextEdit& Memo() { return Find<QPlainTextEdit>("MText"); }
};

TEST_F(TitlePageTest, TypingInTheMemoWritesTheTextOnlyWhenItDiffers)
{
  chart.Title().SetText({QStringLiteral("Sales")});
  chart.Foot().SetText({QStringLiteral("first"), QStringLiteral("second")});
  OpenPage(chart.Title());
  EXPECT_EQ(Find<QComboBox>("CBTitles").currentText(), "Title");
  EXPECT_EQ(Memo().toPlainText(), "Sales");
  Memo().setFocus();
  // Moving the cursor to the end first makes the typed text append to "Sales".
  Memo().moveCursor(QTextCursor::End);
  testing_support::TypeText(Memo(), QStringLiteral(" 2026"));
  EXPECT_EQ(chart.Title().Text(), QStringList{QStringLiteral("Sales 2026")});
  // Enter starts a second line, which must appear as a second string in the title's text list.
  testing_support::PressEnter(Memo());
  testing_support::TypeText(Memo(), QStringLiteral("Q1"));
  EXPECT_EQ(chart.Title().Text(), (QStringList{QStringLiteral("Sales 2026"), QStringLiteral("Q1")}));
  // Typing over the last character with the same one changes nothing: the chart is not even repainted.
  const unsigned revision = chart.Revision();
  Memo().moveCursor(QTextCursor::End);
  // Selecting the last character with KeepAnchor lets the typed "1" replace it with the same
  // character, leaving the memo text identical.
  Memo().moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
  testing_support::TypeText(Memo(), QStringLiteral("1"));
  EXPECT_EQ(Memo().toPlainText(), "Sales 2026\nQ1");
  EXPECT_EQ(chart.Revision(), revision);
  EXPECT_EQ(chart.Title().Text(), (QStringList{QStringLiteral("Sales 2026"), QStringLiteral("Q1")}));
  // Choosing the foot loads it without writing the memo into either.
  auto& titles = Find<QComboBox>("CBTitles");
  titles.setFocus();
  // Down from Title selects Foot; the memo must load the foot's two lines while both texts stay as
  // they were.
  testing_support::PressKey(titles, Qt::Key_Down);
  EXPECT_EQ(Memo().toPlainText(), "first\nsecond");
  EXPECT_EQ(chart.Title().Text(), (QStringList{QStringLiteral("Sales 2026"), QStringLiteral("Q1")}));
  EXPECT_EQ(chart.Foot().Text(), (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
  // Emptied, the foot has no lines.
  Memo().selectAll();
  testing_support::PressKey(Memo(), Qt::Key_Delete);
  EXPECT_TRUE(chart.Foot().Text().isEmpty());
}

// Opening on the foot must select Foot in CBTitles, and each control used here must change only
// the foot.
TEST_F(TitlePageTest, TheFootOpensOnFootAndItsControlsWriteIt)
{
  chart.Foot().SetAlignment(TAlignment::taLeftJustify);
  chart.Foot().SetAdjustFrame(false);
  OpenPage(chart.Foot());
  EXPECT_EQ(Find<QComboBox>("CBTitles").currentText(), "Foot");
  // ItemIndex 0 for taLeftJustify, with 2 giving right and 1 giving centre below, puts the items
  // in the order left, centre, right.
  EXPECT_EQ(Find<platform::RadioGroup>("RGAlign").ItemIndex(), 0);
  EXPECT_FALSE(Find<QCheckBox>("CBAdjust").isChecked());
  // Right is chosen before centre, so each click changes the alignment and a stale value cannot
  // pass.
  const std::pair<int, TAlignment> choices[] = {{2, TAlignment::taRightJustify}, {1, TAlignment::taCenter}};
  for (const auto& [item, alignment] : choices) {
    ClickOn(*Find<platform::RadioGroup>("RGAlign").Button(item));
    EXPECT_EQ(chart.Foot().Alignment(), alignment);
  }
  Click("CBVisible");
  Click("CBAdjust");
  EXPECT_FALSE(chart.Foot().Visible());
  EXPECT_TRUE(chart.Foot().AdjustFrame());
  // The title stays visible, which shows that CBVisible wrote only to the foot.
  EXPECT_TRUE(chart.Title().Visible());
}

// The memo's background takes the title's colour; when that colour is clDefault, it takes a colour
// chosen against the font colour, gray behind clWhite and white behind 0xFF0000.
TEST_F(TitlePageTest, TheMemoShowsTheTitlesColourOrOneTheFontCanBeReadOn)
{
  struct Case {
    platform::TColor color, fontColor, shown;
  };
  const Case cases[] = {
      {platform::clDefault, platform::clWhite, platform::clGray},
      {platform::clDefault, 0xFF0000, platform::clWhite},
      {0x00C0FF, platform::clWhite, 0x00C0FF},
  };
  OpenPage(chart.Title());
  for (const Case& c : cases) {
    // Tracing the expected colour labels which case failed.
    SCOPED_TRACE(c.shown);
    chart.Title().SetColor(c.color);
    chart.Title().Font().SetColor(c.fontColor);
    chart.Title().SetText({});  // an empty memo shows only its background
    // Hiding and showing the window makes the page fill again from the changed title before the
    // pixel is sampled.
    window.hide();
    window.show();
    Settle();
    EXPECT_EQ(ShownAtMiddleOf("MText"), c.shown);
  }
}

// Fixture for the wall page, which opens on the wall passed in; its TabSubWalls bar picks which
// wall it edits.
class WallPageTest : public PageTest {
 public:
  TFormTeeWall& OpenPage(TChartWall& wall)
  {
    return Open<TFormTeeWall>([&wall](QWidget* owner) { return new TFormTeeWall(owner, wall); });
  }
  bool Enabled(const char* name) { return Find<QWidget>(name).isEnabled(); }
};

// Dark3D keeps its value but is disabled while the wall's size is 0; it is enabled once the size
// is above 0 and disabled again at 0.
TEST_F(WallPageTest, AWallOfSizeZeroHasDark3DDisabled)
{
  chart.BottomWall().SetSize(0);
  chart.BottomWall().SetDark3D(true);
  OpenPage(chart.BottomWall());
  // Index 1 is the bottom wall; the tab test below uses 0 for the left wall and 2 for the back
  // wall.
  EXPECT_EQ(Find<QTabBar>("TabSubWalls").currentIndex(), 1);
  EXPECT_FALSE(Enabled("CBDark3D"));
  // Though disabled, the box still shows the wall's Dark3D as true.
  EXPECT_TRUE(Find<QCheckBox>("CBDark3D").isChecked());
  Retype("SEWallSize", "5");
  EXPECT_EQ(chart.BottomWall().Size(), 5);
  EXPECT_TRUE(Enabled("CBDark3D"));
  Click("CBDark3D");
  EXPECT_FALSE(chart.BottomWall().Dark3D());
  Retype("SEWallSize", "0");
  EXPECT_FALSE(Enabled("CBDark3D"));
}

// With a clear brush, unticking Transparent gives a solid brush; a clDefault colour becomes
// clSilver, while a set colour such as 0x336699 stays. Ticking again restores bsClear.
TEST_F(WallPageTest, UntickingTransparentOnTheDefaultColourMakesItSilver)
{
  struct Case {
    platform::TColor color, after;
  };
  const Case cases[] = {{platform::clDefault, platform::clSilver}, {0x336699, 0x336699}};
  OpenPage(chart.BackWall());
  // The page is opened once; each case sets the colour and a clear brush, then fills the page
  // again by hiding and showing the window.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.color);
    chart.BackWall().SetColor(c.color);
    chart.BackWall().Brush().SetStyle(platform::TBrushStyle::bsClear);
    window.hide();
    window.show();
    Settle();
    EXPECT_TRUE(Find<QCheckBox>("CBWallTransp").isChecked());
    Click("CBWallTransp");
    EXPECT_EQ(chart.BackWall().Brush().Style(), platform::TBrushStyle::bsSolid);
    EXPECT_EQ(chart.BackWall().Color(), c.after);
    // The swatch is compared through ColorToRGB, since it shows the colour as it is drawn on
    // screen.
    EXPECT_EQ(ShownAtMiddleOf("SHWallColor"), platform::ColorToRGB(c.after));
    Click("CBWallTransp");
    EXPECT_EQ(chart.BackWall().Brush().Style(), platform::TBrushStyle::bsClear);
  }
}

// Ticking Transparent must set bsClear while keeping the bitmap set on the brush.
TEST_F(WallPageTest, TransparencyKeepsTheBrushsPicture)
{
  platform::TBitmap pattern;
  pattern.SetImage(QImage(8, 8, QImage::Format_RGB32));
  chart.LeftWall().Brush().SetBitmap(&pattern);
  OpenPage(chart.LeftWall());
  Click("CBWallTransp");
  EXPECT_EQ(chart.LeftWall().Brush().Style(), platform::TBrushStyle::bsClear);
  EXPECT_TRUE(chart.LeftWall().Brush().HasBitmap());
}

TEST_F(WallPageTest, TheTabsSwitchTheEditedWallWithoutChangingIt)
{
  chart.LeftWall().SetSize(12);
  chart.LeftWall().Brush().SetStyle(platform::TBrushStyle::bsClear);  // "Transparent" ticked first
  chart.BackWall().SetSize(0);
  chart.BackWall().Brush().SetStyle(platform::TBrushStyle::bsSolid);  // the default colour, not transparent
  OpenPage(chart.LeftWall());
  EXPECT_EQ(Find<QTabBar>("TabSubWalls").currentIndex(), 0);
  EXPECT_EQ(Find<QLineEdit>("SEWallSize").text(), "12");
  auto& tabs = Find<QTabBar>("TabSubWalls");
  // Clicking the centre of the third tab switches to the back wall, whose size of 0 and solid
  // brush must then show in the controls.
  testing_support::ClickAt(tabs, tabs.tabRect(2).center());
  EXPECT_EQ(Find<QLineEdit>("SEWallSize").text(), "0");
  EXPECT_FALSE(Enabled("CBDark3D"));
  EXPECT_FALSE(Find<QCheckBox>("CBWallTransp").isChecked());
  // Loading the back wall neither wrote its size into the left wall nor made it silver.
  EXPECT_EQ(chart.LeftWall().Size(), 12);
  EXPECT_EQ(chart.BackWall().Color(), platform::clDefault);
  testing_support::ClickAt(tabs, tabs.tabRect(0).center());
  // Back on the left tab, the swatch must show the left wall's colour again.
  EXPECT_EQ(ShownAtMiddleOf("SHWallColor"), platform::ColorToRGB(chart.LeftWall().Color()));
  Retype("SEWallSize", "20");
  EXPECT_EQ(chart.LeftWall().Size(), 20);
  // The typed size must reach only the wall on the current tab.
  EXPECT_EQ(chart.BackWall().Size(), 0);
  // View3DWalls is read first, so the test holds whatever its starting value is.
  const bool walls = chart.View3DWalls();
  Click("CBView3dWalls");
  EXPECT_EQ(chart.View3DWalls(), !walls);
}

}  // namespace
}  // namespace chart
