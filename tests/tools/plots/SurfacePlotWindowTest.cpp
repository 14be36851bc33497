// The surface plot window driven as the user drives it: its view bars by keys and mouse, its tool
// buttons and menu items, Save As and the clipboard, checked on what reaches the screen and the disk.
#include "tools/plots/SurfacePlotWindow.h"

#include "tools/plots/SurfaceViewBars.h"

#include "chart/output/ChartPreview.h"
#include "chart/output/PreviewPage.h"
#include "chart/panel/ChartLegend.h"
#include "chart/panel/CustomChart.h"
#include "chart/series/SurfaceSeries.h"

#include "platform/ClipboardPicture.h"
#include "platform/Menus.h"
#include "platform/ModalRun.h"
#include "platform/SpeedButton.h"
#include "platform/ToolBar.h"
#include "tests/support/FullDisk.h"
#include "tests/support/KeyInput.h"
#include "tests/support/MouseInput.h"
#include "tests/support/ScreenPixels.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace tools {
namespace surface_plot_window_test {

using testing_support::Click;
using testing_support::ClickAt;
using testing_support::PressKey;
using testing_support::OnScreen;
using testing_support::TintedPixels;

// Kept for a look by eye beside the test program.
void SaveShot(const QImage& image, const char* name)
{
  // The folder comes from a compile-time prefix joined by string-literal concatenation; mkpath
  // creates it when it is missing. The result of save is not checked.
  const QString folder = QStringLiteral(VEXAL_TEST_OUTPUT_DIR "screenshots");
  QDir().mkpath(folder);
  image.save(folder + QLatin1Char('/') + QString::fromLatin1(name));
}

QByteArray FileBytes(const QString& path)
{
  QFile file(path);
  // A missing or unreadable file gives an empty array, so the byte checks on it fail instead of
  // throwing.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

platform::TMenuItem& MainMenuItem(TfmSurfaceTee& form, const QString& name)
{
  // The lookup is by object name in the main menu. A miss records a failure that carries the name.
  platform::TMenuItem* item = form.MainMenu1->Items().Find(name);
  EXPECT_NE(item, nullptr) << name.toStdString();
  return *item;
}

class SurfaceWindowTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    // True as the colour answer, so no low-colour message appears during construction.
    form = std::make_unique<TfmSurfaceTee>([] { return true; });
    // Fixed position and size, so each test draws the chart at the same dimensions.
    form->setGeometry(60, 60, 606, 469);
  }
  // Destroys the window before the next SetUp builds a new one.
  void TearDown() override { form.reset(); }

  void ShowForm()
  {
    form->Show();
    // Lets pending show and paint events run before the test reads pixels from the screen.
    QApplication::processEvents();
  }
  chart::TSurfaceSeries& Series() { return *form->SurfaceSeries1; }
  chart::TChart& Chart() { return *form->Chart; }

  std::unique_ptr<TfmSurfaceTee> form;
};

TEST_F(SurfaceWindowTest, StartsWithTheSampleSurfaceTheStoredViewAndTogglesAsTheChartShowsThem)
{
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Surface"));
  EXPECT_EQ(Series().Count(), 15 * 15);
  EXPECT_EQ(Series().Pen().Color(), platform::clBlack);
  EXPECT_EQ(form->SavedPenColor, platform::clBlack);
  EXPECT_TRUE(Chart().Gradient().Visible());
  // The bars start where the table puts them, the chart at its stored view until a bar moves.
  const int positions[] = {340, 340, 0, 0, 60, 0};
  for (int i = 0; i < TSurfaceViewBars::kCount; ++i) {
    const TViewBarLayout& layout = TSurfaceViewBars::Layouts()[std::size_t(i)];
    QScrollBar& bar = form->Panel2->Bar(i);
    EXPECT_EQ(bar.value(), positions[i]) << layout.Name;
    EXPECT_EQ(bar.minimum(), layout.Min) << layout.Name;
    EXPECT_EQ(bar.maximum(), layout.Max) << layout.Name;
    EXPECT_EQ(form->Panel2->Label(i).text(), QString::fromLatin1(layout.Label));
  }
  // The chart keeps its stored rotation of 324 even though the rotation bar sits at 340; only
  // moving a bar hands its value to the chart.
  EXPECT_EQ(Chart().View3DOptions().Rotation(), 324);
  EXPECT_EQ(Chart().View3DOptions().Zoom(), 60);
  // The legend starts hidden, the grids shown, the wire frame off: buttons and checks say so.
  EXPECT_FALSE(form->Legend().Visible());
  EXPECT_FALSE(form->sbLegend->Down());
  EXPECT_FALSE(form->miShowLegend->Checked());
  EXPECT_TRUE(form->GridsShown());
  EXPECT_TRUE(form->sbGrid->Down());
  EXPECT_TRUE(form->miGrid->Checked());
  EXPECT_FALSE(form->sbWireFrame->Down());
  EXPECT_FALSE(form->miWireFrame->Checked());
  EXPECT_TRUE(form->miColorRange->Checked());
  // The partner buttons exist but are hidden.
  for (platform::TSpeedButton* partner : {form->sbL1, form->sbG1, form->sbW1})
    EXPECT_FALSE(partner->isVisible());
  EXPECT_TRUE(form->sbProp->Enabled());
  EXPECT_TRUE(form->miProperties->Enabled());

  ShowForm();
  // A count above 2000 shows the sample surface really reached the screen, not just an empty
  // panel.
  EXPECT_GT(TintedPixels(OnScreen(Chart())), 2000);
}

TEST_F(SurfaceWindowTest, EachViewBarMovedByKeysOrMouseTurnsTheChartAndChangesThePicture)
{
  ShowForm();
  using TViewValue = std::function<int(const chart::TView3DOptions&)>;
  // One getter per bar in bar order, so values[i] reads the view setting that bar i drives.
  const TViewValue values[] = {
      [](const chart::TView3DOptions& v) { return v.Rotation(); },
      [](const chart::TView3DOptions& v) { return v.Elevation(); },
      [](const chart::TView3DOptions& v) { return v.HorizOffset(); },
      [](const chart::TView3DOptions& v) { return v.VertOffset(); },
      [](const chart::TView3DOptions& v) { return v.Zoom(); },
      [](const chart::TView3DOptions& v) { return v.Tilt(); },
  };
  for (int i = 0; i < TSurfaceViewBars::kCount; ++i) {
    QScrollBar& bar = form->Panel2->Bar(i);
    const QImage before = OnScreen(Chart());
    const int start = bar.value();
    bar.setFocus();
    // Each Right press moves the bar by one, so two presses give start + 2, and the chart's
    // setting must follow.
    PressKey(bar, Qt::Key_Right);
    PressKey(bar, Qt::Key_Right);
    EXPECT_EQ(bar.value(), start + 2) << bar.objectName().toStdString();
    EXPECT_EQ(values[i](Chart().View3DOptions()), start + 2) << bar.objectName().toStdString();
    // A click left of the thumb pages back.
    ClickAt(bar, QPointF(bar.width() * 0.05 + 12, bar.height() / 2.0));
    EXPECT_LT(bar.value(), start + 2) << bar.objectName().toStdString();
    EXPECT_EQ(values[i](Chart().View3DOptions()), bar.value()) << bar.objectName().toStdString();
    EXPECT_NE(OnScreen(Chart()), before) << bar.objectName().toStdString();
  }
}

TEST_F(SurfaceWindowTest, LegendAndGridButtonsAndItemsStayInStepWithWhatTheChartShows)
{
  ShowForm();
  struct TToggle {
    const char* Name;
    platform::TSpeedButton* Button;
    platform::TMenuItem* Item;
    std::function<bool()> Shown;
  };
  const TToggle toggles[] = {
      {"legend", form->sbLegend, form->miShowLegend, [this] { return form->Legend().Visible(); }},
      {"grids", form->sbGrid, form->miGrid, [this] {
         // The grids toggle counts as shown only when the bottom, left and depth axes all agree.
         EXPECT_EQ(Chart().BottomAxis().Grid().Visible(), Chart().LeftAxis().Grid().Visible());
         EXPECT_EQ(Chart().DepthAxis().Grid().Visible(), Chart().LeftAxis().Grid().Visible());
         return Chart().LeftAxis().Grid().Visible();
       }},
  };
  for (const TToggle& toggle : toggles) {
    const bool start = toggle.Shown();
    const QImage before = OnScreen(Chart());
    // The button turns the toggle one way and the menu item turns it back, so both paths must keep
    // the button, the item and the chart in step.
    Click(*toggle.Button);
    EXPECT_EQ(toggle.Shown(), !start) << toggle.Name;
    EXPECT_EQ(toggle.Button->Down(), !start) << toggle.Name;
    EXPECT_EQ(toggle.Item->Checked(), !start) << toggle.Name;
    EXPECT_NE(OnScreen(Chart()), before) << toggle.Name;
    toggle.Item->Click();
    EXPECT_EQ(toggle.Shown(), start) << toggle.Name;
    EXPECT_EQ(toggle.Button->Down(), start) << toggle.Name;
    EXPECT_EQ(toggle.Item->Checked(), start) << toggle.Name;
  }
}

TEST_F(SurfaceWindowTest, TheWireFrameOnAndOffGivesThePenBackAsItWas)
{
  ShowForm();
  chart::TChartPen& pen = Series().Pen();
  // Hidden and green, so turning the wire frame off can be checked to restore both the visibility
  // and the colour.
  pen.SetVisible(false);  // as a plot leaves it
  pen.SetColor(platform::clGreen);
  const int cellsShown = TintedPixels(OnScreen(Chart()));
  Click(*form->sbWireFrame);
  EXPECT_TRUE(Series().WireFrame());
  EXPECT_FALSE(Series().DotFrame());
  EXPECT_TRUE(pen.Visible());
  // While the wire frame is on, the pen takes the series' start colour.
  EXPECT_EQ(pen.Color(), Series().StartColor());
  EXPECT_TRUE(form->sbWireFrame->Down());
  EXPECT_TRUE(form->miWireFrame->Checked());
  // Only the cells' outlines are drawn now.
  const QImage wire = OnScreen(Chart());
  SaveShot(wire, "surface_wire_frame.png");
  // Outlines alone colour fewer pixels than filled cells.
  EXPECT_LT(TintedPixels(wire), cellsShown);

  form->miWireFrame->Click();
  EXPECT_FALSE(Series().WireFrame());
  EXPECT_FALSE(pen.Visible());
  EXPECT_EQ(pen.Color(), platform::clGreen);
  EXPECT_FALSE(form->sbWireFrame->Down());
  // sbW1 takes the down state that sbWireFrame gives up.
  EXPECT_TRUE(form->sbW1->Down());
  EXPECT_FALSE(form->miWireFrame->Checked());
}

TEST_F(SurfaceWindowTest, ColourModesSetThePaletteAndASecondSingleColourKeepsThePenToComeBackTo)
{
  ShowForm();
  chart::TChartPen& pen = Series().Pen();
  pen.SetVisible(false);
  // Maroon is the pen that Colour range must give back at the end.
  pen.SetColor(platform::clMaroon);
  form->miColorPalette->Click();
  EXPECT_TRUE(Series().UsePalette());
  EXPECT_FALSE(Series().UseColorRange());
  EXPECT_EQ(Series().Palette().size(), 50u);
  SaveShot(OnScreen(Chart()), "surface_palette.png");
  EXPECT_TRUE(form->miColorPalette->Checked());
  EXPECT_FALSE(form->miColorRange->Checked());

  // Single colour is clicked twice: the second click must not overwrite the kept maroon pen with
  // the black frame pen that the first click put in place.
  form->miSingleColor->Click();
  form->miSingleColor->Click();
  EXPECT_FALSE(Series().UsePalette());
  EXPECT_FALSE(Series().UseColorRange());
  // The palette has 10 entries outside palette mode and 50 inside it.
  EXPECT_EQ(Series().Palette().size(), 10u);
  EXPECT_TRUE(pen.Visible());
  EXPECT_EQ(pen.Color(), platform::clBlack);
  EXPECT_TRUE(form->miViewFrame->Checked());
  EXPECT_TRUE(form->miSingleColor->Checked());

  form->miColorRange->Click();
  EXPECT_TRUE(Series().UseColorRange());
  EXPECT_EQ(Series().Palette().size(), 10u);
  EXPECT_EQ(pen.Color(), platform::clMaroon);
  EXPECT_FALSE(pen.Visible());
  EXPECT_TRUE(form->miColorRange->Checked());
}

TEST_F(SurfaceWindowTest, TheViewFrameOutlinesTheCellsInTheModesColour)
{
  // The window is not shown here; the menu commands work on the hidden window too.
  form->miViewFrame->Click();
  EXPECT_TRUE(form->miViewFrame->Checked());
  EXPECT_TRUE(Series().Pen().Visible());
  EXPECT_EQ(Series().Pen().Color(), Series().StartColor());
  EXPECT_EQ(form->SavedPenColor, Series().StartColor());
  form->miColorPalette->Click();
  // After palette mode, turning the frame off and on again draws it in black rather than the start
  // colour.
  form->miViewFrame->Click();
  form->miViewFrame->Click();
  EXPECT_EQ(Series().Pen().Color(), platform::clBlack);
  EXPECT_TRUE(Series().Pen().Visible());
}

TEST_F(SurfaceWindowTest, TheCleanViewShowsTheSurfaceAloneOnBlackAndComesBack)
{
  ShowForm();
  // Teal, so leaving the clean view can be checked to bring back the colour from before.
  Chart().SetColor(platform::clTeal);
  form->miClean->Click();
  EXPECT_TRUE(form->miClean->Checked());
  EXPECT_EQ(Chart().Color(), platform::clBlack);
  EXPECT_FALSE(Chart().View3DWalls());
  EXPECT_FALSE(Chart().AxisVisible());
  EXPECT_FALSE(Chart().Gradient().Visible());
  const QImage clean = OnScreen(Chart());
  SaveShot(clean, "surface_clean.png");
  // Pixel (3,3) is in the chart's corner, away from the surface, and must be pure black once the
  // alpha is masked off.
  EXPECT_EQ(clean.pixel(3, 3) & 0xFFFFFF, 0u);
  EXPECT_GT(TintedPixels(clean), 2000);

  form->miClean->Click();
  EXPECT_FALSE(form->miClean->Checked());
  EXPECT_EQ(Chart().Color(), platform::clTeal);
  EXPECT_TRUE(Chart().View3DWalls());
  EXPECT_TRUE(Chart().AxisVisible());
  EXPECT_TRUE(Chart().Gradient().Visible());
}

TEST(SurfaceWindowLowColour, ALowColourScreenIsToldOnceAndTheGradientStaysHidden)
{
  platform::ModalScript script;
  script.ExpectMessage(QStringLiteral("This demo looks much better with\r16k colors or greater."), platform::mrOk);
  // The false answer makes construction raise the message, which the script answers.
  TfmSurfaceTee form([] { return false; });
  EXPECT_EQ(script.StepsLeft(), 0);
  EXPECT_FALSE(form.Chart->Gradient().Visible());
  form.miClean->Click();
  // The clean view on and off again must not bring back the gradient.
  form.miClean->Click();
  EXPECT_FALSE(form.Chart->Gradient().Visible());
}

TEST(SurfacePictureChoice, TheTypedExtensionDecidesAndANameWithoutOneTakesTheTypes)
{
  struct TCase {
    const char* Name;
    int FilterIndex;
    TSurfacePictureFormat Format;
    const char* Written;
  };
  // The extension is matched in any case, and the last one counts, as in a.emf.bmp. With no
  // extension, the filter index picks the format and appends its extension: 2 gives .WMF, 3 gives
  // .EMF, 0 gives .BMP. An unknown extension such as .pic keeps the name and takes the filter's
  // format.
  const TCase cases[] = {
      {"/t/x.emf", 1, TSurfacePictureFormat::EnhancedMetafile, "/t/x.emf"},
      {"/t/x.WMF", 1, TSurfacePictureFormat::Metafile, "/t/x.WMF"},
      {"/t/x.Bmp", 3, TSurfacePictureFormat::Bitmap, "/t/x.Bmp"},
      {"/t/x", 2, TSurfacePictureFormat::Metafile, "/t/x.WMF"},
      {"/t/x", 3, TSurfacePictureFormat::EnhancedMetafile, "/t/x.EMF"},
      {"/t/x", 0, TSurfacePictureFormat::Bitmap, "/t/x.BMP"},
      {"/t/x.pic", 2, TSurfacePictureFormat::Metafile, "/t/x.pic"},
      {"/t/a.emf.bmp", 3, TSurfacePictureFormat::Bitmap, "/t/a.emf.bmp"},
  };
  for (const TCase& c : cases) {
    const TSurfacePictureChoice choice = SurfacePictureChoice(QString::fromLatin1(c.Name), c.FilterIndex);
    EXPECT_EQ(choice.Format, c.Format) << c.Name;
    EXPECT_EQ(choice.FileName, QString::fromLatin1(c.Written)) << c.Name;
  }
}

TEST_F(SurfaceWindowTest, SaveAsWritesTheFormatOfTheTypedExtensionWhateverTheType)
{
  ShowForm();
  QTemporaryDir folder;
  struct TCase {
    const char* Name;
    int FilterIndex;
    const char* Written;
    int MagicAt;
    QByteArray Magic;
  };
  // The formats are told apart by bytes at fixed offsets: "BM" at 0, " EMF" at 40, and a four-byte
  // signature for .wmf. "d" with filter 3 is written as d.EMF.
  const TCase cases[] = {
      {"a.bmp", 1, "a.bmp", 0, QByteArray("BM")},
      {"b.emf", 1, "b.emf", 40, QByteArray(" EMF")},
      {"c.wmf", 1, "c.wmf", 0, QByteArray("\xD7\xCD\xC6\x9A", 4)},
      {"d", 3, "d.EMF", 40, QByteArray(" EMF")},
  };
  for (const TCase& c : cases) {
    platform::ModalScript script;
    script.Choose(folder.filePath(QString::fromLatin1(c.Name)), c.FilterIndex);
    Click(*form->sbSaveAs);
    EXPECT_EQ(script.StepsLeft(), 0) << c.Name;
    const QByteArray bytes = FileBytes(folder.filePath(QString::fromLatin1(c.Written)));
    EXPECT_EQ(bytes.mid(c.MagicAt, c.Magic.size()), c.Magic) << c.Name;
    // More than 200 bytes shows a drawn picture, not a bare header.
    EXPECT_GT(bytes.size(), 200) << c.Name;
  }
  // "&Save As..." of the menu runs the same command.
  platform::ModalScript script;
  // Filter 2 would be a metafile, but the typed .bmp decides, so a bitmap is written.
  script.Choose(folder.filePath(QStringLiteral("e.bmp")), 2);
  MainMenuItem(*form, QStringLiteral("SaveAs1")).Click();
  EXPECT_EQ(FileBytes(folder.filePath(QStringLiteral("e.bmp"))).left(2), QByteArray("BM"));
}

TEST_F(SurfaceWindowTest, SaveAsOnAFullDiskSaysSoAndLeavesTheOldFile)
{
  // A small disk, so filling it takes little time; the test is skipped where it can't be mounted.
  const testsupport::FullDisk disk("64k");
  if (!disk.Mounted())
    GTEST_SKIP() << disk.Why();
  const QString path = QString::fromStdString(disk.Path("surface.bmp"));
  {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old picture");
  }
  // Filled after the old file is written, so the file exists but there is no room for the new
  // picture.
  disk.Fill();
  ShowForm();
  platform::ModalScript script;
  script.Choose(path, 1);
  // The replace question is answered Yes; the next message must report the failed create, and the
  // old bytes must stay intact.
  script.PressOn(platform::ModalKind::MessageBox, platform::mrYes);  // replace it
  script.Then([](platform::ModalSubject& subject) {
    EXPECT_TRUE(subject.Describe().contains(QStringLiteral("Can't create file"))) << subject.Describe().toStdString();
    return platform::mrOk;
  });
  Click(*form->sbSaveAs);
  EXPECT_EQ(script.StepsLeft(), 0);
  EXPECT_EQ(FileBytes(path), QByteArray("old picture"));
}

TEST_F(SurfaceWindowTest, TheEditItemsCopyThePictureAndExitHidesTheWindow)
{
  ShowForm();
  QApplication::clipboard()->clear();
  MainMenuItem(*form, QStringLiteral("SavetoClipbord1")).Click();
  const QImage copied = QApplication::clipboard()->image();
  // The bitmap copy has the chart's size in pixels.
  EXPECT_EQ(copied.size(), Chart().size());
  MainMenuItem(*form, QStringLiteral("CopytoclipboardasMetafile1")).Click();
  // The metafile copy carries the " EMF" signature at offset 40 on the clipboard.
  EXPECT_EQ(platform::ClipboardEmfBytes().mid(40, 4), QByteArray(" EMF"));
  // Print opens the chart's print preview of this chart, from the button and the menu.
  {
    platform::ModalScript script;
    // Two steps, one for the button and one for the menu item; each checks the preview's caption
    // and closes it with Cancel.
    for (int i = 0; i < 2; ++i)
      script.Act([](platform::Form& preview) {
        EXPECT_EQ(preview.windowTitle(), chart::kPreviewCaption);
        preview.SetModalResult(platform::mrCancel);
      });
    Click(*form->sbPrint);
    MainMenuItem(*form, QStringLiteral("Print1")).Click();
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  // Exit hides the window; the item's name is lower case in this menu.
  MainMenuItem(*form, QStringLiteral("exit1")).Click();
  EXPECT_FALSE(form->isVisible());
}

}  // namespace surface_plot_window_test
}  // namespace tools
