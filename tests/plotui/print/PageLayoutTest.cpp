/*
 * These tests check the arithmetic of printed and previewed pages. They place the graph and up to
 * four text blocks on an A4 sheet at 600 dpi, and decide when margins leave no room. They also
 * show page sizes and margins in millimetres or inches, and read and write default margins in an
 * ini file, including bad values. Dragging the margin lines of a preview changes the margins and
 * the cursor. Most tests pass fixed numbers to a free function and compare the result, while the
 * no-room test draws on a recording canvas with a PDF printer and inspects the text calls.
 */
#include "plotui/print/MarginDrag.h"
#include "plotui/print/PageLayout.h"
#include "plotui/print/PrintPage.h"
#include "plotui/print/PrintSettings.h"

#include "tests/plotui/PlotFixture.h"
#include "tests/support/PdfPrinter.h"
#include "tests/support/ScratchFile.h"

#include "platform/CanvasRecording.h"
#include "platform/IniFile.h"
#include "platform/PrinterSetupDialogs.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace plotui {
namespace {

using platform::TRect;

// A4 at 600 dpi with the default margins 25, 10, 20, 10 mm.
constexpr int kA4Width = 4961;
// 4961 by 7016 dots is 210 by 297 mm at 600 dpi.
constexpr int kA4Height = 7016;
// The order is left, top, right, bottom. 25 mm is 591 dots, 10 mm is 236 dots and 20 mm is 472
// dots, which gives the graph edges below.
const TPrintMargins kDefaultMargins{25, 10, 20, 10};

TEST(PageLayoutTest, GraphAndBlocksOfTheA4Page)
{
  struct Case {
    int blocks;
    TRect graph;
    std::vector<TRect> rects;
  };
  // Blocks fill rows 354 dots high from the bottom up. One or two blocks take one row from the
  // graph, and three or four take two. Two blocks in a row split at 2540, halfway across 591 to
  // 4489, and a lone third block spans the whole width.
  const std::vector<Case> cases{
      {0, {591, 236, 4489, 6780}, {}},
      {1, {591, 236, 4489, 6426}, {{591, 6426, 4489, 6780}}},
      {2, {591, 236, 4489, 6426}, {{591, 6426, 2540, 6780}, {2540, 6426, 4489, 6780}}},
      {3, {591, 236, 4489, 6072}, {{591, 6426, 2540, 6780}, {2540, 6426, 4489, 6780}, {591, 6072, 4489, 6426}}},
      {4,
       {591, 236, 4489, 6072},
       {{591, 6426, 2540, 6780}, {2540, 6426, 4489, 6780}, {591, 6072, 2540, 6426}, {2540, 6072, 4489, 6426}}},
  };
  for (const Case& c : cases) {
    const TPageLayout page = PrintedPageLayout(kA4Width, kA4Height, DotsPerMm(600), kDefaultMargins, c.blocks);
    EXPECT_EQ(page.Graph, c.graph) << c.blocks << " blocks";
    // Frame and Graph coincide in all these cases.
    EXPECT_EQ(page.Frame, c.graph) << c.blocks << " blocks";
    EXPECT_EQ(page.Blocks, c.rects) << c.blocks << " blocks";
    EXPECT_TRUE(page.Fits());
  }
}

TEST(PageLayoutTest, MarginsThatLeaveNoRoomDoNotFit)
{
  // 150 + 150 mm across exceeds the 210 mm width, and 150 + 140 mm down leaves too little height
  // for two blocks. 100 + 100 mm still leaves 10 mm across, which fits.
  EXPECT_FALSE(PrintedPageLayout(kA4Width, kA4Height, DotsPerMm(600), {150, 10, 150, 10}, 0).Fits());
  EXPECT_FALSE(PrintedPageLayout(kA4Width, kA4Height, DotsPerMm(600), {25, 150, 20, 140}, 2).Fits());
  EXPECT_TRUE(PrintedPageLayout(kA4Width, kA4Height, DotsPerMm(600), {100, 10, 100, 10}, 4).Fits());
}

TEST(PageLayoutTest, PreviewPageAtHalfADotPerMillimetre)
{
  // S x D = 0.5: the left margin is 591 dots, 12.51 pixels; the printable area 3898 x 6544 dots.
  const float d = DotsPerMm(600);
  // s is preview pixels per dot, chosen so that one millimetre becomes half a pixel.
  const double s = 0.5 / d;
  const TPageLayout page = PreviewPageLayout(kA4Width, kA4Height, d, s, kDefaultMargins, 3);
  // Dots times s round to pixels: left 12.51 becomes 13, top 5, width 82.5 becomes 83, and bottom
  // 143.5 becomes 144.
  EXPECT_EQ(page.Area, (TRect{13, 5, 13 + 83, 144}));
  // Each block row is 8 pixels high at this scale, and three blocks take two rows off the graph.
  EXPECT_EQ(page.Graph.Bottom, 144 - 2 * 8);
  ASSERT_EQ(page.Blocks.size(), 3u);
  // The third block spans the whole width in the upper row of blocks.
  EXPECT_EQ(page.Blocks[2], (TRect{13, 144 - 16, 96, 144 - 8}));
}

// The preview of a page printing refuses shows printing's message on it, and nothing of the page's
// blocks or graph.
TEST(PageLayoutTest, APreviewPageWithNoRoomSaysWhatPrintingSays)
{
  test::TPlotFixture plot;
  testsupport::UseA4PdfPrinter(testsupport::ScratchPath("no-room.pdf"));
  TPageContent content;
  // Only the fourth block is on, and the 300 mm right margin is wider than the 210 mm page.
  content.Blocks = {false, false, false, true};
  content.Description = {QStringLiteral("a description")};
  content.SettingsFile = testsupport::ScratchFile("no-room.ini", "");
  platform::TRecordingCanvas picture;
  // The preview is 420 by 594 pixels, so its scale is 420 pixels over the page width in dots.
  picture.SetDeviceBounds({0, 0, 420, 594});
  DrawPreviewPage(*plot.chart->Graph, picture, 420, 594, platform::Printer(), 420.0 / kA4Width, {25, 10, 300, 10},
                  content);
  std::vector<std::string> texts;
  for (const std::string& call : picture.Calls())
    if (call.rfind("TextOut(", 0) == 0)
      texts.push_back(call);
  ASSERT_EQ(texts.size(), 1u) << testing::PrintToString(picture.Calls());
  // The one text drawn must be the no-room message, passed as TextOut's last argument.
  EXPECT_NE(texts[0].find(",\"" + std::string(platform::kMarginsLeaveNoRoom) + "\")"), std::string::npos) << texts[0];
}

TEST(PageLayoutTest, PageSizeTexts)
{
  // Millimetres are dots over dpi times 25.4, so 4961 / 600 * 25.4 gives 210.
  EXPECT_EQ(PageSizeText(kA4Width, kA4Height, 600, 600, kUnitsMm), QStringLiteral("210 * 297  mm"));
  // Letter: 8.5 rounds to the even 8 and shows its half.
  EXPECT_EQ(PageSizeText(5100, 6600, 600, 600, kUnitsInch), QStringLiteral("8 1/2 * 11 inch"));
  // Landscape A4 is about 11.69 by 8.27 inches and shows as 12 * 8.
  EXPECT_EQ(PageSizeText(7016, 4961, 600, 600, kUnitsInch), QStringLiteral("12 * 8 inch"));
}

TEST(PageLayoutTest, MarginsShownInTenthsOfAnInch)
{
  // Tenths of an inch are mm / 2.54 rounded: 25 gives 9.84, shown as 10, and 11 gives 4.33, shown
  // as 4.
  const std::vector<std::pair<int, int>> cases{{25, 10}, {20, 8}, {10, 4}, {11, 4}, {0, 0}, {1000, 394}};
  for (const auto& [mm, tenths] : cases) {
    EXPECT_EQ(ShownMargin(mm, kUnitsInch), tenths) << mm;
    EXPECT_EQ(ShownMargin(mm, kUnitsMm), mm);
  }
  // Going back, 4 tenths is 10.16 mm, read as 10, and 10 tenths is 25.4 mm, read as 25.
  EXPECT_EQ(MarginFromShown(4, kUnitsInch), 10);
  EXPECT_EQ(MarginFromShown(10, kUnitsInch), 25);
  EXPECT_EQ(MarginFromShown(11, kUnitsMm), 11);
}

TEST(PageLayoutTest, PreviewFontSizesAreAtLeastOnePoint)
{
  // 5 points at 0.06 would be 0.3 points and is raised to 1. 5 at 0.5 gives 2.5, shown as 2, and
  // 10 at 0.3 gives 3.
  EXPECT_EQ(PreviewFontSize(5, 0.06), 1);  // 0.3 points
  EXPECT_EQ(PreviewFontSize(5, 0.5), 2);
  EXPECT_EQ(PreviewFontSize(10, 0.3), 3);
}

TEST(DefaultMarginsTest, ReadsDefaultsNonNumbersAndValuesBeyondTheDialog)
{
  struct Case {
    const char* file;
    double units;
    TPrintMargins margins;
  };
  // The defaults are units 25.4 and margins 25, 10, 20, 10. The fifth case, with every margin
  // outside 0 to 2540, gets the default margins, while the sixth keeps 2540, 0, 1000 and 1.
  const std::vector<Case> cases{
      {"", 25.4, {25, 10, 20, 10}},
      {"[Print]\r\nUnits=1\r\nLeft=30\r\nTop=5\r\nRight=12\r\nBottom=7\r\n", 1, {30, 5, 12, 7}},
      {"[Print]\r\nUnits=abc\r\nLeft=x\r\n", 25.4, {25, 10, 20, 10}},
      {"[Print]\r\nUnits=\r\n", 25.4, {25, 10, 20, 10}},
      // Margins beyond what the dialog's edits take (1000 tenths of an inch), units not of the two.
      {"[Print]\r\nUnits=1E400\r\nLeft=2147483647\r\nTop=-2147483648\r\nRight=2541\r\nBottom=-1\r\n", 25.4,
       {25, 10, 20, 10}},
      {"[Print]\r\nUnits=-1\r\nLeft=2540\r\nTop=0\r\nRight=1000\r\nBottom=1\r\n", 25.4, {2540, 0, 1000, 1}},
      {"[Print]\r\nUnits=25.5\r\n", 25.4, {25, 10, 20, 10}},
      {"[Print]\r\nUnits=0.5\r\n", 1, {25, 10, 20, 10}},
  };
  for (const Case& c : cases) {
    const QString path = testsupport::ScratchFile("print.ini", c.file);
    const TSavedMargins saved = ReadDefaultMargins(path);
    EXPECT_EQ(saved.Units, c.units) << c.file;
    EXPECT_EQ(saved.Margins, c.margins) << c.file;
  }
}

TEST(DefaultMarginsTest, WrittenMarginsReadBack)
{
  // QTemporaryDir removes the folder and the file when it goes out of scope.
  const QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("print.ini"));
  // Inches are written as units 1, which the raw ini value confirms below.
  WriteDefaultMargins(path, {kUnitsInch, {31, 9, 17, 4}});
  const TSavedMargins saved = ReadDefaultMargins(path);
  EXPECT_EQ(saved.Units, 1);
  EXPECT_EQ(saved.Margins, (TPrintMargins{31, 9, 17, 4}));
  const platform::TIniFile ini(path);
  EXPECT_EQ(ini.ReadString("Print", "Units", {}), QStringLiteral("1"));
}

// The lines of a page area from (100, 50) to (300, 400) at f picture pixels per millimetre.
struct Drag {
  const char* what;
  QPoint press, release;
  // At f = 0.5, a line moved 20 px moves its margin by 40 mm.
  double f;
  TPrintMargins expected;
};

TEST(MarginDragTest, MarginsFollowTheDraggedLines)
{
  const TPrintMargins m{25, 10, 20, 10};
  // In the first case the left line moves 20 px, which adds 40 mm and takes 25 to 65. Dragging the
  // whole area up 20 mm would put the top at -10, so the shift is cut to 10 mm, leaving top 0 and
  // bottom 20. A line stops 1 mm short of its opposite line: 210 - 20 - 1 = 189 and 297 - 10 - 1 =
  // 286.
  const std::vector<Drag> cases{
      {"left line 20 px right at 0.5", {100, 200}, {120, 200}, 0.5, {65, 10, 20, 10}},
      {"right line 10 px left", {302, 200}, {292, 200}, 0.5, {25, 10, 40, 10}},
      {"top line down", {200, 49}, {200, 59}, 0.5, {25, 30, 20, 10}},
      {"corner of top and left", {101, 51}, {111, 61}, 0.5, {45, 30, 20, 10}},
      {"whole area, kept on the page", {200, 200}, {210, 190}, 0.5, {45, 0, 0, 20}},
      {"press and release in place at a small scale", {300, 200}, {300, 200}, 0.3779, {25, 10, 20, 10}},
      {"left line past the page's edge", {100, 200}, {-500, 200}, 0.5, {0, 10, 20, 10}},
      {"left line past the right line", {100, 200}, {900, 200}, 0.5, {189, 10, 20, 10}},
      {"bottom line past the top line", {200, 400}, {200, -900}, 0.5, {25, 10, 20, 286}},
      {"nothing grabbed outside the area", {500, 500}, {520, 520}, 0.5, {25, 10, 20, 10}},
  };
  for (const Drag& c : cases) {
    TMarginDrag lines;
    lines.Place({100, 50, 300, 400});
    const bool grabbed = lines.Press(c.press.x(), c.press.y());
    // A move halfway between press and release, as a real drag would send.
    lines.Move((c.press.x() + c.release.x()) / 2, (c.press.y() + c.release.y()) / 2);
    const TPrintMargins got =
        grabbed ? lines.Release(c.release.x(), c.release.y(), m, c.f, 210, 297) : m;
    EXPECT_EQ(got, c.expected) << c.what;
    // Release ends the drag in every case.
    EXPECT_FALSE(lines.Dragging()) << c.what;
  }
}

TEST(MarginDragTest, CursorsShowWhatAPressGrabs)
{
  TMarginDrag lines;
  lines.Place({100, 50, 300, 400});
  // Near the corners the cursors are diagonal, on the top line vertical, and 4 pixels left of the
  // left line horizontal. Inside the area the cursor is the one passed in, here 101. At 5 pixels
  // left of the area, or 6 below it, nothing is grabbed and the default cursor shows.
  const std::vector<std::pair<QPoint, platform::TCursor>> cases{
      {{102, 52}, platform::crSizeNWSE}, {{298, 398}, platform::crSizeNWSE}, {{298, 52}, platform::crSizeNESW},
      {{102, 398}, platform::crSizeNESW}, {{200, 54}, platform::crSizeNS},  {{96, 200}, platform::crSizeWE},
      {{200, 200}, 101},                  {{95, 200}, platform::crDefault}, {{200, 406}, platform::crDefault},
  };
  for (const auto& [at, cursor] : cases)
    EXPECT_EQ(lines.CursorAt(at.x(), at.y(), 101), cursor) << at.x() << "," << at.y();
}

}  // namespace
}  // namespace plotui
