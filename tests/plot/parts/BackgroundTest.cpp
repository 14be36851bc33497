/*
 * Checks how a graph's gradient and background picture draw onto a recording canvas. Each test
 * builds a TGraphFixture, sets a style on the part, calls Draw, then filters the recorded canvas
 * calls by operation with Drawn and compares rectangles, brush colours, clip state and counts. The
 * picture tests share TPictureFixture, which writes a 64 by 32 bitmap into a temporary directory
 * and sets a 400 by 300 plot area at (50, 20). Further tests cover loading missing and unreadable
 * files, ini output and tiles printed at 600 dots per inch.
 */
#include "RecordedCalls.h"

#include "platform/Bitmap.h"
#include "platform/ModalRun.h"
#include "platform/PrintDocument.h"
#include "platform/Printer.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace plot::test {
namespace background_test {

using platform::TCanvasOp;
using platform::TRect;

TEST(GraphGradient, SixHundredPixelsWideDrawTwoHundredFiftySixBands)
{
  TGraphFixture f;
  f.graph.Gradient->Style = gsLeftRight;
  // Splitting 600 pixels into 256 bands gives about 2.34 pixels a band, so band edges step by 2 or
  // 3 pixels, as the first two rectangles show.
  f.graph.Gradient->Draw({0, 0, 600, 100});
  // Bands come back in drawing order, which starts at the right edge and ends at x = 0.
  const auto bands = Drawn(f.image, TCanvasOp::PatBlt);
  ASSERT_EQ(bands.size(), 256u);
  EXPECT_EQ(bands[0].RectAt(0), (TRect{598, 0, 600, 100}));  // EndColor at the right edge
  EXPECT_EQ(bands[1].RectAt(0), (TRect{595, 0, 598, 100}));
  EXPECT_EQ(bands[0].State.Brush.Color, platform::clSilver);
  EXPECT_EQ(bands[255].State.Brush.Color, platform::clWhite);
  EXPECT_EQ(bands[255].RectAt(0).Left, 0);
  // Per channel, 128 * 63 / 255 is about 31.6, which MulDiv rounds to 32, and 192 + 32 = 224, or
  // 0xE0.
  EXPECT_EQ(bands[128].State.Brush.Color, platform::TColor(0xE0E0E0));  // 192 + MulDiv(128, 63, 255)
}

TEST(GraphGradient, BandCountsAndNothingWhenOff)
{
  struct TCase {
    TGradientStyle style;
    bool visible;
    TRect r;
    std::size_t bands;
  };
  // A 100-pixel-high top-bottom gradient gets one band per row because 100 is below 256. A
  // zero-height rectangle, style gsNone and an invisible gradient each draw nothing. A
  // one-pixel-wide rectangle gets a single band in clSilver, the colour at the right edge in the
  // first test.
  for (const TCase c : {TCase{gsTopBottom, true, {0, 0, 700, 100}, 100}, TCase{gsTopBottom, true, {0, 5, 10, 5}, 0},
                        TCase{gsNone, true, {0, 0, 100, 100}, 0}, TCase{gsLeftRight, false, {0, 0, 100, 100}, 0},
                        TCase{gsLeftRight, true, {0, 0, 1, 50}, 1}}) {
    // A fresh fixture for each case keeps the recorded calls of one case out of the next.
    TGraphFixture f;
    f.graph.Gradient->Style = c.style;
    f.graph.Gradient->Visible = c.visible;
    f.graph.Gradient->Draw(c.r);
    const auto bands = Drawn(f.image, TCanvasOp::PatBlt);
    EXPECT_EQ(bands.size(), c.bands);
    if (c.style == gsTopBottom && c.bands == 100) {
      EXPECT_EQ(bands[0].RectAt(0), (TRect{0, 99, 700, 100}));  // one-pixel rows from the bottom
      EXPECT_EQ(bands[0].State.Brush.Color, platform::clSilver);
    }
    if (c.bands == 1) {
      EXPECT_EQ(bands[0].State.Brush.Color, platform::clSilver);
    }
  }
}

// A picture file of width x height whose left half is red and right half blue.
QString WritePicture(const QTemporaryDir& dir, const QString& name, int width, int height)
{
  platform::TBitmap bitmap(width, height);
  bitmap.Canvas().Brush().SetColor(platform::clRed);
  // width / 2 rounds down, so an odd width gives the blue half one column more.
  bitmap.Canvas().FillRect({0, 0, width / 2, height});
  bitmap.Canvas().Brush().SetColor(platform::clBlue);
  bitmap.Canvas().FillRect({width / 2, 0, width, height});
  const QString path = dir.filePath(name);
  bitmap.SaveToFile(path);
  return path;
}

struct TPictureFixture : TGraphFixture {
  QTemporaryDir dir;
  // This is a reference into the graph's own picture part, so it is only valid while the fixture's
  // graph exists.
  TGraphPicture& picture = *graph.Picture;

  TPictureFixture()
  {
    graph.PlotRect = {50, 20, 450, 320};
    graph.ImageRect = {0, 0, 400, 300};
    // The 64 by 32 picture is much smaller than the 400 by 300 plot area, so tiling, fixing and
    // stretching each give different rectangles.
    picture.PictureFileName = WritePicture(dir, "back.bmp", 64, 32);
    picture.SetVisible(true);
  }
};

TEST(GraphPicture, AsIsInsideDrawsOnceUnscaledInsideThePlotArea)
{
  TPictureFixture f;
  f.picture.Style = psAsIsInside;
  f.picture.Draw();
  const auto images = Drawn(f.image, TCanvasOp::DrawImage);
  ASSERT_EQ(images.size(), 1u);
  // The picture is drawn one pixel inside the plot's top-left corner at its own 64 by 32 size.
  EXPECT_EQ(images[0].RectAt(0), (TRect{51, 21, 51 + 64, 21 + 32}));
  EXPECT_TRUE(images[0].State.Clipped);
  // The clip is the plot area with its bottom row left out, and the next check shows the canvas
  // clip is removed again after Draw.
  EXPECT_EQ(images[0].State.Clip.BoundingBox(), (TRect{50, 20, 450, 319}));
  EXPECT_FALSE(f.image.Recording().IsClipped());
}

TEST(GraphPicture, StylesOnTheScreen)
{
  {
    TPictureFixture f;
    // Columns start at 50, 114, 178, 242, 306, 370 and 434, which is seven of them. Rows start at
    // 20, 52 and on up to 308, which is ten of them.
    f.picture.Style = psTile;
    f.picture.Draw();
    // Columns from 50 while below 450 by 64, rows from 20 while below 319 by 32.
    EXPECT_EQ(Drawn(f.image, TCanvasOp::DrawImage).size(), 7u * 10u);
  }
  {
    TPictureFixture f;
    f.picture.Style = psFix;
    f.picture.Draw();
    const auto images = Drawn(f.image, TCanvasOp::DrawImage);
    ASSERT_EQ(images.size(), 1u);
    // psFix covers the whole image rectangle, not the plot area.
    EXPECT_EQ(images[0].RectAt(0), f.graph.ImageRect);
  }
  {
    TPictureFixture f;
    f.picture.Draw();  // psStretch
    const auto images = Drawn(f.image, TCanvasOp::DrawImage);
    ASSERT_EQ(images.size(), 1u);
    // The stretched picture fills the plot area one pixel in from each edge, and the source
    // rectangle at index 2 is the whole picture.
    EXPECT_EQ(images[0].RectAt(0), (TRect{51, 21, 449, 319}));
    EXPECT_EQ(images[0].RectAt(2), (TRect{0, 0, 64, 32}));
  }
}

TEST(GraphPicture, StretchFollowsTheZoom)
{
  TPictureFixture f;
  // The entry pushed on the zoom stack spans 0 to 10 in X. Showing 0 to 5 makes the source cover 5
  // / 10 of the 64-pixel width, that is 32 pixels.
  f.graph.Zoom.Stack.push_back({{0, 0, 10, 4}, f.graph.Range2});
  f.graph.Range = {0, 0, 5, 4};  // the left half in X, all of Y
  f.picture.Draw();
  const auto images = Drawn(f.image, TCanvasOp::DrawImage);
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0].RectAt(2), (TRect{0, 0, 32, 32}));
}

TEST(GraphPicture, NothingWhenInvisibleOrWithoutAFileName)
{
  TPictureFixture f;
  // Three draws follow: one while invisible, one with no file name, and one after loading a file
  // that does not exist. None of them may draw.
  f.picture.SetVisible(false);
  f.picture.Draw();
  f.picture.SetVisible(true);
  const QString name = f.picture.PictureFileName;
  f.picture.PictureFileName.clear();
  f.picture.Draw();
  f.picture.PictureFileName = f.dir.filePath("missing.bmp");
  f.picture.LoadPicture();  // a file that does not exist changes nothing
  f.picture.Draw();
  EXPECT_TRUE(Drawn(f.image, TCanvasOp::DrawImage).empty());
  EXPECT_FALSE(f.picture.Loaded);
}

TEST(GraphPicture, UnreadableFileKeepsTheOldPictureAndIsReportedOnce)
{
  TPictureFixture f;
  // The good 64 by 32 picture is loaded first so there is an old picture to keep.
  f.picture.LoadPicture();
  ASSERT_TRUE(f.picture.Loaded);
  const QString bad = f.dir.filePath("bad.bmp");
  {
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture at all");
  }
  f.picture.PictureFileName = bad;
  // The throw reaches the caller of LoadPicture, and the picture data still has the old width.
  EXPECT_THROW(f.picture.LoadPicture(), platform::EInvalidGraphic);
  EXPECT_EQ(f.picture.PictureData.Width(), 64);

  // The host's failed load is not tried again by the paints; a draw shows the old picture.
  f.picture.Draw();
  EXPECT_EQ(Drawn(f.image, TCanvasOp::DrawImage).size(), 1u);

  // A name that fails first in a paint is reported once, after the paint.
  const QString other = f.dir.filePath("other.bmp");
  QFile::copy(bad, other);
  f.picture.PictureFileName = other;
  std::vector<QString> reports;
  // The script answers the one expected dialog with mrOk, while the callback given to the script
  // is expected to collect nothing.
  platform::ModalScript script([&](const QString& message) { reports.push_back(message); });
  script.Then([](platform::ModalSubject&) { return platform::mrOk; });
  for (int i = 0; i < 3; ++i) {
    f.picture.Draw();
    // processEvents lets a report queued during a paint run after that paint.
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(script.Answered().size(), 1);
  EXPECT_TRUE(script.Answered().front().contains("other.bmp")) << script.Answered().front().toStdString();
  EXPECT_TRUE(reports.empty());
  // This counts one image from the earlier draw plus one for each of the three paints, which all
  // show the old picture.
  EXPECT_EQ(Drawn(f.image, TCanvasOp::DrawImage).size(), 4u);
}

TEST(GraphPicture, SaveToIniWritesItsName)
{
  TPictureFixture f;
  f.graph.SetIniFileName(f.dir.filePath("plot.ini"));
  // SaveToIni writes to the file set as the graph's ini file name just above.
  f.picture.SaveToIni();
  QFile file(f.graph.GetIniFileName());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  EXPECT_TRUE(text.contains("[Picture]")) << text.toStdString();
  EXPECT_TRUE(text.contains("Name=Picture"));
}

TEST(GraphPicture, PrintedTilesScaleFromScreenToPrinterResolution)
{
  TPictureFixture f;
  // A square 64 by 64 tile replaces the fixture's picture for this test.
  f.picture.PictureFileName = WritePicture(f.dir, "tile.bmp", 64, 64);
  f.picture.Style = psTile;
  platform::TPrinter& printer = platform::Printer();
  platform::TPrintDocument document;
  platform::TRecordPrinting recording(printer, document);
  // At 600 dots per inch each 64-pixel tile is expected at 400 dots, a factor of 6.25.
  printer.SetResolution(600);
  printer.BeginDoc();
  f.graph.SetPaintContext({TPaintTarget::Printer, &printer.Canvas()});
  f.graph.Canvas = &printer.Canvas();
  f.graph.PlotRect = {100, 100, 1000, 900};
  f.picture.Draw();
  // The paint context and canvas go back to the screen image before the document ends, so the
  // graph no longer points at the printer's canvas.
  f.graph.SetPaintContext({});
  f.graph.Canvas = &f.image.Canvas();
  printer.EndDoc();
  ASSERT_EQ(document.PageCount(), 1);
  std::vector<TRect> tiles;
  for (const auto& r : document.Page(0).Records())
    if (r.Op == TCanvasOp::DrawImage)
      tiles.push_back(r.RectAt(0));
  // Tiles of 400 dots: columns from 100 while below 1000, rows from 100 while below 900.
  ASSERT_EQ(tiles.size(), 6u);
  EXPECT_EQ(tiles[0], (TRect{100, 100, 500, 500}));
  // The last tile reaches x = 1300, past the plot's right edge at 1000, because the recorded
  // rectangle is the full tile placed while its start lies inside the plot.
  EXPECT_EQ(tiles.back(), (TRect{900, 500, 1300, 900}));
}

}  // namespace background_test
}  // namespace plot::test
