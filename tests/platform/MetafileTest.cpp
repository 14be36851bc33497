/*
 * Checks the pictures TMetafile saves by turning them into SVG with installed converters and
 * searching the SVG text for each drawn element, and checks TBitmap files by saving and loading
 * them again. Drawing builds a fresh picture each call, holding lines, a polyline, a filled
 * polygon, an ellipse, text, a stretched bitmap and a clipped rotated text, and several tests run
 * it through both the EMF and the WMF reader. Other tests build their own small pictures to check
 * clipping, far coordinates, pattern brushes, text outside the code page and saves that fail.
 */
#include "platform/AtomicFile.h"
#include "platform/Bitmap.h"
#include "platform/Metafile.h"
#include "tests/support/FullDisk.h"
#include "tests/support/InstalledProgram.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace platform {
namespace {

// The pen, brush and font set on the canvas stay in force for the calls after them, so each shape
// takes the colours set just above it.
TMetafile Drawing()
{
  TMetafile m;
  m.SetSize(200, 120);
  TMetafileCanvas c(m);
  c.Pen().SetColor(clRed);
  c.MoveTo(5, 5);
  c.LineTo(190, 110);
  const TPoint zigzag[] = {{5, 115}, {30, 90}, {55, 115}};
  c.Polyline(zigzag);
  c.Brush().SetColor(clBlue);
  const TPoint triangle[] = {{10, 100}, {60, 20}, {110, 100}};
  c.Polygon(triangle);
  c.Brush().SetColor(clLime);
  c.Ellipse(120, 10, 190, 60);
  c.Font().SetName("Arial");
  c.Font().SetSize(14);
  c.Brush().SetStyle(TBrushStyle::bsClear);
  c.TextOut(20, 60, "Vexal metafile");
  TBitmap sprite(4, 4);
  sprite.Canvas().SetPixel(1, 1, clRed);
  // The 4 by 4 sprite is stretched into a 16 by 16 rectangle; it gives the image element the EMF
  // test looks for.
  c.StretchDraw({180, 100, 196, 116}, sprite);
  c.SetClipRect({0, 0, 100, 100});
  // The escapement is in tenths of a degree, so 900 turns the text upright; it is drawn at (150,
  // 110), outside the clip set just above it.
  c.Font().SetEscapement(900);
  c.TextOut(150, 110, "Up");
  c.Close();
  return m;
}

// The output of an installed converter run on a file, or a failure naming the program.
QString Convert(const QString& program, const QStringList& args, const QString& output)
{
  return testsupport::ConvertedFile(program, args, output);
}

// The text of an SVG: the contents of its text elements, joined, without blanks (some readers
// write one element per character).
QString SvgText(const QString& svg)
{
  QString joined;
  // The lazy group takes each element's text, with or without CDATA, and DotMatchesEverything lets
  // it span lines.
  static const QRegularExpression text(R"(<text[^>]*>\s*(?:<!\[CDATA\[)?(.*?)(?:\]\]>)?</text>)",
                                       QRegularExpression::DotMatchesEverythingOption);
  for (const auto& m : text.globalMatch(svg))
    joined += m.captured(1);
  // Only spaces are removed, so "Vexal metafile" matches as "Vexalmetafile" whether it comes as
  // one element or one per character.
  return joined.remove(' ');
}

TEST(Metafile, EmfIsReadBackByAnIndependentReader)
{
  QTemporaryDir dir;
  const TMetafile m = Drawing();
  m.SaveToFile(dir.filePath("drawing.emf"));
  const QByteArray bytes = m.ToEmf();
  // The header has to be there before its fields are read: the signature at 40 and, at 48, the
  // file's total size, which must equal the byte count.
  ASSERT_GT(bytes.size(), 108);
  EXPECT_EQ(bytes.mid(40, 4), QByteArray(" EMF"));
  EXPECT_EQ(*reinterpret_cast<const std::uint32_t*>(bytes.constData() + 48), std::uint32_t(bytes.size()));

  // The converter reads the file saved above; bytes is the same picture taken from memory.
  const QString svg = Convert("emf2svg-conv", {"-i", dir.filePath("drawing.emf"), "-o", dir.filePath("emf.svg")},
                              dir.filePath("emf.svg"));
  EXPECT_TRUE(SvgText(svg).contains("Vexalmetafile")) << svg.toStdString();
  EXPECT_TRUE(svg.contains("<ellipse"));
  // The line drawn from (5, 5) must end at (190, 110) unchanged.
  EXPECT_TRUE(svg.contains("fill=\"#0000FF\""));  // the blue triangle
  EXPECT_TRUE(svg.contains("L 190.0000,110.0000"));
  EXPECT_TRUE(svg.contains("<image"));
}

TEST(Metafile, PlaceableWmfIsReadBackByAnIndependentReader)
{
  QTemporaryDir dir;
  const TMetafile m = Drawing();
  m.SaveToFile(dir.filePath("drawing.wmf"));
  const QByteArray bytes = m.ToWmf();
  ASSERT_GT(bytes.size(), 40);
  EXPECT_EQ(bytes.left(4), QByteArray("\xD7\xCD\xC6\x9A", 4));

  const QString svg = Convert("wmf2svg", {"-o", dir.filePath("wmf.svg"), dir.filePath("drawing.wmf")}, dir.filePath("wmf.svg"));
  EXPECT_TRUE(SvgText(svg).contains("Vexalmetafile")) << svg.toStdString();
  EXPECT_TRUE(svg.contains("<ellipse"));
  EXPECT_TRUE(svg.contains("<polygon"));
  EXPECT_TRUE(svg.contains("fill:blue"));
}

TEST(Metafile, SavingToAnUnwritablePlaceThrows)
{
  const TMetafile m = Drawing();
  // The folder does not exist, so the save cannot create its file and must throw EInvalidGraphic.
  EXPECT_THROW(m.SaveToFile("/nonexistent-folder/x.emf"), EInvalidGraphic);
}

// Clipping as readers honour it: a clip reset, then an intersecting rectangle per clip rectangle.
TEST(Metafile, EmfClippingHoldsInAnIndependentReader)
{
  QTemporaryDir dir;
  TMetafile m;
  m.SetSize(200, 120);
  {
    TMetafileCanvas c(m);
    c.Brush().SetColor(clLime);
    c.SetClipRect({0, 0, 100, 100});
    c.Ellipse(50, 10, 190, 110);
    // The squares span rows 0 to 40 and 0 to 50, so the region's bands are rows 0 to 40, with two
    // rectangles, and rows 40 to 50, with one: three rectangles.
    TRegion two({0, 0, 40, 40});
    two.Combine(TRegion({150, 0, 200, 50}), TRegionCombine::Or);
    c.SelectClipRegion(two);
    c.Brush().SetColor(clBlue);
    c.Ellipse(20, 20, 180, 60);
    c.RemoveClipping();
    c.Brush().SetColor(clRed);
    c.Rectangle(5, 105, 30, 115);
    c.Close();
  }
  m.SaveToFile(dir.filePath("clip.emf"));
  const QString svg = Convert("emf2svg-conv", {"-i", dir.filePath("clip.emf"), "-o", dir.filePath("clip.svg")},
                              dir.filePath("clip.svg"));
  static const QRegularExpression shape(R"re(<(ellipse|path|rect)[^>]*fill="#([0-9A-F]{6})"[^>]*>)re");
  QStringList clipped;
  QStringList whole;
  for (const auto& match : shape.globalMatch(svg))
    (match.captured(0).contains("clip-path=") ? clipped : whole) << match.captured(2);
  // The two-square region is drawn once per rectangle of its bands.
  EXPECT_EQ(clipped, (QStringList{"00FF00", "0000FF", "0000FF", "0000FF"})) << svg.toStdString();
  EXPECT_EQ(whole, QStringList{"FF0000"}) << svg.toStdString();
  EXPECT_TRUE(svg.contains("L 100.0000,100.0000")) << svg.toStdString();  // the first clip rectangle
}

// Far coordinates keep their lines straight: 32-bit records in EMF, geometry cut to the picture in WMF.
TEST(Metafile, CoordinatesBeyondSixteenBitsDoNotBendLines)
{
  QTemporaryDir dir;
  TMetafile m;
  m.SetSize(200, 120);
  {
    TMetafileCanvas c(m);
    c.Brush().SetStyle(TBrushStyle::bsClear);
    c.Rectangle(0, 0, 200, 120);  // the reader fits what is drawn to its page
    // The line's slope is 50000 / 100000 = 0.5, and 100000 does not fit a 16-bit coordinate.
    const TPoint far[] = {{0, 0}, {100000, 50000}};
    c.Polyline(far);
    c.Close();
  }
  m.SaveToFile(dir.filePath("far.emf"));
  m.SaveToFile(dir.filePath("far.wmf"));
  const QString emf = Convert("emf2svg-conv", {"-i", dir.filePath("far.emf"), "-o", dir.filePath("emf.svg")},
                              dir.filePath("emf.svg"));
  // EMF keeps the far end exactly.
  EXPECT_TRUE(emf.contains("L 100000.0000,50000.0000")) << emf.toStdString();

  const QString wmf = Convert("wmf2svg", {"-o", dir.filePath("wmf.svg"), dir.filePath("far.wmf")}, dir.filePath("wmf.svg"));
  static const QRegularExpression line(R"re(<polyline points="\s*([-\d.]+),([-\d.]+)\s+([-\d.]+),([-\d.]+)\s*")re");
  const QRegularExpressionMatch match = line.match(wmf, wmf.indexOf("<polyline"));
  ASSERT_TRUE(match.hasMatch()) << wmf.toStdString();
  // The slope is taken from the first two points of the first polyline, wherever the WMF reader
  // has put them after cutting the line to the picture.
  const double slope = (match.captured(4).toDouble() - match.captured(2).toDouble()) /
                       (match.captured(3).toDouble() - match.captured(1).toDouble());
  EXPECT_NEAR(slope, 0.5, 0.05) << wmf.toStdString();  // clamping both ends made it 1
}

// A bitmap brush is written as a pattern, even after a clear brush of its colour; characters outside
// the code page of the font go in the Symbol font where it has them.
TEST(Metafile, PatternBrushesAndTextBeyondTheCodePage)
{
  QTemporaryDir dir;
  TMetafile m;
  m.SetSize(200, 120);
  {
    TMetafileCanvas c(m);
    // An 8 by 8 checkerboard of red and blue.
    TBitmap pattern(8, 8);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        pattern.Canvas().SetPixel(x, y, (x + y) % 2 ? clRed : clBlue);
    // The clear-brush rectangle comes before the pattern one, so the pattern must be written even
    // after a clear brush.
    c.Brush().SetStyle(TBrushStyle::bsClear);
    c.Rectangle(0, 0, 50, 50);
    c.Brush().SetBitmap(&pattern);
    c.Rectangle(60, 0, 160, 100);
    c.Font().SetName("Arial");
    c.Font().SetSize(14);
    c.Brush().SetStyle(TBrushStyle::bsClear);
    // The euro and the root are outside the ASCII range.
    c.TextOut(10, 100, QString::fromUtf8("x\u20AC\u221A2"));  // x, euro, root, 2
    c.Close();
  }
  m.SaveToFile(dir.filePath("pattern.emf"));
  m.SaveToFile(dir.filePath("pattern.wmf"));

  const QString emf = Convert("emf2svg-conv", {"-i", dir.filePath("pattern.emf"), "-o", dir.filePath("emf.svg")},
                              dir.filePath("emf.svg"));
  EXPECT_TRUE(emf.contains("<pattern")) << emf.toStdString();
  // The rectangle at x 60 must be filled from the pattern's image.
  EXPECT_TRUE(emf.contains(QRegularExpression(R"re(<rect x="60[^>]*fill="#img-)re"))) << emf.toStdString();

  Convert("wmf2svg", {"-o", dir.filePath("wmf.svg"), dir.filePath("pattern.wmf")}, dir.filePath("wmf.svg"));
  QFile file(dir.filePath("wmf.svg"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray wmf = file.readAll();  // the reader writes the text's own bytes
  static const QRegularExpression rect(R"re(<rect x="7[^>]*style="([^"]*)")re");
  // Latin-1 keeps each byte as one character, so the match sees the file's raw bytes.
  const QRegularExpressionMatch filled = rect.match(QString::fromLatin1(wmf));
  ASSERT_TRUE(filled.hasMatch()) << wmf.toStdString();
  EXPECT_FALSE(filled.captured(1).contains("fill:none")) << wmf.toStdString();
  // No character may have been replaced by a question mark.
  EXPECT_FALSE(wmf.contains(">?<")) << wmf.toStdString();
  EXPECT_TRUE(wmf.contains(">\x80<")) << wmf.toStdString();  // the euro sign of the ANSI code page
  static const QRegularExpression symbol(R"re(font-family:Symbol[^>]*>\s*\x{00D6}<)re");
  EXPECT_TRUE(QString::fromLatin1(wmf).contains(symbol)) << wmf.toStdString();  // the root in the Symbol font
}

// Pictures replace their files as a whole: a full disk keeps the old file and reports it.
TEST(Metafile, PicturesOnAFullDiskKeepTheOldFile)
{
  // The test is skipped when no full disk can be mounted.
  const testsupport::FullDisk disk;
  if (!disk.Mounted())
    GTEST_SKIP() << disk.Why();
  const TMetafile drawing = Drawing();
  TBitmap bitmap(40, 30);
  const char* names[] = {"plot.emf", "plot.wmf", "plot.bmp"};
  // Each file starts out holding "old", written while the disk still has room.
  for (const char* name : names)
    WriteFileAtomic(QString::fromStdString(disk.Path(name)), "old");
  disk.Fill();
  for (const char* name : names) {
    const QString path = QString::fromStdString(disk.Path(name));
    try {
      if (path.endsWith(".bmp"))
        bitmap.SaveToFile(path);
      else
        drawing.SaveToFile(path);
      // Reached only when the save returns without throwing; any other exception type fails the
      // test on its own.
      ADD_FAILURE() << "no error for " << name;
    } catch (const EInvalidGraphic& e) {
      // The message must name the full path exactly.
      EXPECT_EQ(std::string(e.what()), "Can't create file " + path.toStdString());
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old")) << name;
  }
}

// Each canvas is closed only by leaving its block; the second one must add to the picture's
// records, not replace them.
TEST(Metafile, KeepsAddingAcrossCanvases)
{
  TMetafile m;
  m.SetSize(10, 10);
  {
    TMetafileCanvas c(m);
    c.Rectangle(0, 0, 5, 5);
  }
  {
    TMetafileCanvas c(m);
    c.Ellipse(0, 0, 5, 5);
  }
  // Each shape adds one record here: a rectangle first, then the ellipse.
  ASSERT_EQ(m.Records().size(), 2u);
  EXPECT_EQ(m.Records()[1].Op, TCanvasOp::Ellipse);
}

TEST(Bitmap, SavesAndLoadsBmpAndPng)
{
  QTemporaryDir dir;
  TBitmap b(7, 5);
  b.Canvas().SetPixel(3, 2, clRed);
  b.Canvas().SetPixel(6, 4, clNavy);
  // Both pixels must come back in both formats, and so must the 7 by 5 size.
  for (const char* name : {"p.bmp", "p.png"}) {
    b.SaveToFile(dir.filePath(name));
    TBitmap c;
    c.LoadFromFile(dir.filePath(name));
    EXPECT_EQ(c.Width(), 7);
    EXPECT_EQ(c.Height(), 5);
    EXPECT_EQ(c.Canvas().Pixel(3, 2), clRed) << name;
    EXPECT_EQ(c.Canvas().Pixel(6, 4), clNavy) << name;
  }
  QFile bmp(dir.filePath("p.bmp"));
  ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
  // A BMP file starts with "BM".
  EXPECT_EQ(bmp.read(2), QByteArray("BM"));
}

TEST(Bitmap, BadFilesKeepTheOldPicture)
{
  QTemporaryDir dir;
  QFile junk(dir.filePath("junk.bmp"));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write("not a picture");
  junk.close();
  TBitmap b(3, 3);
  // Neither a file that holds no picture nor a missing file may change the bitmap; its 3 by 3 size
  // stays.
  EXPECT_THROW(b.LoadFromFile(dir.filePath("junk.bmp")), EInvalidGraphic);
  EXPECT_THROW(b.LoadFromFile(dir.filePath("missing.bmp")), EInvalidGraphic);
  EXPECT_EQ(b.Width(), 3);
  EXPECT_THROW(b.SaveToFile("/nonexistent-folder/x.bmp"), EInvalidGraphic);
}

TEST(Bitmap, ResizingKeepsTheTopLeftAndTransparentDrawSkipsTheKeyColour)
{
  TBitmap b(4, 4);
  b.Canvas().SetPixel(1, 1, clRed);
  // The width grows to 8 and the height shrinks to 2: row 1 remains, (1, 1) keeps its red and the
  // new columns are white.
  b.SetSize(8, 2);
  EXPECT_EQ(b.Canvas().Pixel(1, 1), clRed);
  EXPECT_EQ(b.Canvas().Pixel(7, 1), clWhite);

  TBitmap sprite(3, 3);
  sprite.Canvas().Brush().SetColor(clFuchsia);
  sprite.Canvas().FillRect({0, 0, 3, 3});
  sprite.Canvas().SetPixel(1, 1, clBlue);
  // Transparent drawing skips the key colour, here the fuchsia fill.
  sprite.SetTransparent(true);
  TBitmap target(5, 5);
  target.Canvas().Brush().SetColor(clYellow);
  target.Canvas().FillRect({0, 0, 5, 5});
  // Drawn at (1, 1), the sprite's blue centre lands on (2, 2), while its fuchsia corner at (0, 0)
  // is skipped and (1, 1) stays yellow.
  target.Canvas().Draw(1, 1, sprite);
  EXPECT_EQ(target.Canvas().Pixel(2, 2), clBlue);
  EXPECT_EQ(target.Canvas().Pixel(1, 1), clYellow);
}

}  // namespace
}  // namespace platform
