// A titled graph with frame, gradient and background picture written the ways a user keeps it:
// EMF and WMF read back by independent converters, printed to the "PDF file" printer, and a PNG of
// the screen image to look at.
#include "tests/plot/graph/GraphDoubles.h"

#include "plot/graph/MetafileExport.h"

#include "platform/Bitmap.h"
#include "platform/Printer.h"
#include "tests/support/InstalledProgram.h"

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace plot::test {
namespace {

struct TTitledGraph {
  explicit TTitledGraph(TGraphImage& image) : graph(nullptr, image, nullptr)
  {
    graph.ProcessMessages = [] {};
    graph.AddLayer(std::make_unique<TTestSeries>(graph, "s", PointsXY({{0, 0}, {10, 5}})));
    graph.Title->AddLine(QStringLiteral("Pressure over time"));
    graph.Title->AddLine(QStringLiteral("second run"));
    graph.Title->Font.SetSize(14);
    graph.Title->Alignment = taCenter;
    graph.Title->Style = tsLowered;
    graph.Foot->AddLine(QStringLiteral("measured at noon"));
    graph.Foot->Alignment = taRightJustify;
    graph.Gradient->Style = gsTopBottom;
    graph.Gradient->StartColor = 0xF0E0D0;
    graph.Gradient->EndColor = 0x806040;
    graph.Frame->Width = 2;
    graph.Frame->SetColor(platform::clNavy);
  }
  TGraph graph;
};

// The text of the SVG's text elements, joined, without blanks.
QString SvgText(const QString& svg)
{
  QString joined;
  // Captures the body of each text element, with or without a CDATA wrapper. The lazy match stops
  // at the first closing tag, and DotMatchesEverythingOption lets a body span lines.
  static const QRegularExpression text(R"(<text[^>]*>\s*(?:<!\[CDATA\[)?(.*?)(?:\]\]>)?</text>)",
                                       QRegularExpression::DotMatchesEverythingOption);
  for (const auto& m : text.globalMatch(svg))
    joined += m.captured(1);
  // Words written as separate text elements join, for example "Pressure", "over" and "time" into
  // "Pressureovertime", once blanks are removed, so the checks hold however a converter splits the
  // title.
  return joined.remove(' ');
}

TEST(DecorationsOutput, TitleInEmfAndWmfReadBackByConverters)
{
  TRecordingGraphImage image(500, 360);
  TTitledGraph titled(image);
  QTemporaryDir dir;
  // The same graph goes to both formats, so the two converters read the same text.
  SaveGraphMetafile(titled.graph, dir.filePath("graph.emf"));
  SaveGraphMetafile(titled.graph, dir.filePath("graph.wmf"));

  // ConvertedFile runs the named program with the given arguments, and its result is read as SVG.
  // The two converters take input and output in different argument orders.
  const QString emf = SvgText(testsupport::ConvertedFile(
      "emf2svg-conv", {"-i", dir.filePath("graph.emf"), "-o", dir.filePath("emf.svg")}, dir.filePath("emf.svg")));
  const QString wmf = SvgText(testsupport::ConvertedFile("wmf2svg", {"-o", dir.filePath("wmf.svg"), dir.filePath("graph.wmf")},
                                                         dir.filePath("wmf.svg")));
  for (const QString& text : {emf, wmf}) {
    EXPECT_TRUE(text.contains("Pressureovertime")) << text.toStdString();
    EXPECT_TRUE(text.contains("secondrun"));
    EXPECT_TRUE(text.contains("measuredatnoon"));
  }
}

TEST(DecorationsOutput, TitlePrintedToThePdfPrinter)
{
  QTemporaryDir dir;
  platform::TPrinter& printer = platform::Printer();
  // The assertion below stops the test if the selected printer is not the one named
  // kPdfPrinterName.
  printer.SetPrinterIndex(int(printer.Printers().indexOf(platform::kPdfPrinterName)));
  ASSERT_TRUE(printer.IsPdfPrinter());
  printer.SetFileName(dir.filePath("graph.pdf"));
  TRecordingGraphImage image(500, 360);
  TTitledGraph titled(image);
  printer.BeginDoc();
  // The print rectangle keeps 300 dots from the left, top and right of the page and ends halfway
  // down it.
  titled.graph.SetPrintRect({300, 300, printer.PageWidth() - 300, printer.PageHeight() / 2});
  titled.graph.Paint({TPaintTarget::Printer, &printer.Canvas()});
  printer.EndDoc();
  // The printer is reached by reference through Printer(), so this test's output file name is
  // cleared before the test ends.
  printer.SetFileName({});
  // With "-" as the output name pdftotext writes the text to standard output. Here the title's
  // spaces are kept, unlike in the SVG checks.
  const QString text = testsupport::InstalledProgramOutput("pdftotext", {dir.filePath("graph.pdf"), "-"});
  EXPECT_TRUE(text.contains("Pressure over time")) << text.toStdString();
  EXPECT_TRUE(text.contains("measured at noon"));
}

TEST(DecorationsOutput, ScreenPictureToLookAt)
{
  TBitmapGraphImage image(500, 360);
  TTitledGraph titled(image);
  QTemporaryDir dir;
  platform::TBitmap tile(24, 24);
  // The tile is filled with one colour, then two 12 by 12 squares, at top left and bottom right,
  // are filled with a second colour.
  tile.Canvas().Brush().SetColor(0xE0F0E0);
  tile.Canvas().FillRect({0, 0, 24, 24});
  tile.Canvas().Brush().SetColor(0xB0D0B0);
  tile.Canvas().FillRect({0, 0, 12, 12});
  tile.Canvas().FillRect({12, 12, 24, 24});
  tile.SaveToFile(dir.filePath("tile.bmp"));
  titled.graph.Picture->PictureFileName = dir.filePath("tile.bmp");
  titled.graph.Picture->Style = psTile;
  titled.graph.Picture->SetVisible(true);
  titled.graph.Paint();
  const QImage& picture = image.Image();
  // VEXAL_TEST_OUTPUT_DIR is joined to the file name as adjacent string literals, so it must end
  // with a path separator.
  EXPECT_TRUE(picture.save(QStringLiteral(VEXAL_TEST_OUTPUT_DIR "decorations.png")));
  // The gradient runs from the start colour at the top to the end colour at the bottom.
  EXPECT_EQ(picture.pixel(2, 0) & 0xFFFFFFu, platform::ColorToQColor(0xF0E0D0).rgb() & 0xFFFFFFu);
  // Row 359 is the last row of the 360-pixel-high image. Both sides are masked with 0xFFFFFF so
  // alpha plays no part in the comparison.
  EXPECT_EQ(picture.pixel(2, 359) & 0xFFFFFFu, platform::ColorToQColor(0x806040).rgb() & 0xFFFFFFu);
  // The tiles start at the plot's top left corner.
  const platform::TRect p = titled.graph.PlotRect;
  // Three pixels in from the plot's top-left corner lies inside the tile's first 12 by 12 square,
  // which was filled with 0xB0D0B0.
  EXPECT_EQ(picture.pixel(p.Left + 3, p.Top + 3) & 0xFFFFFFu, platform::ColorToQColor(0xB0D0B0).rgb() & 0xFFFFFFu);
}

}  // namespace
}  // namespace plot::test
