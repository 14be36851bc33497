/*
 * Tests the DXF writer and its helpers: a line in each of the four output modes, layer names and
 * colour indexes, the fixed and real number formats, rectangles, circles and solids, and saving to
 * a file. Each check takes the text gathered by TDXF, which Lines turns into a list of lines.
 */
#include "plot/support/DxfWriter.h"

#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace plot {
namespace dxf_writer_test {

QList<QByteArray> Lines(const QByteArray& text)
{
  // Text that ends with a line break splits into a last empty element, which is checked and
  // dropped. Empty text gives one empty element and so an empty list.
  QList<QByteArray> lines = text.split('\n');
  EXPECT_EQ(lines.back(), QByteArray()) << "every line ends with a line break";
  lines.removeLast();
  return lines;
}

TEST(DxfWriter, LineInEveryMode)
{
  struct Case {
    int mode;
    QList<QByteArray> lines;
  };
  // Group modes write code and value lines, with z as 0.0 only in the full mode. Plain lines give
  // the name with colour index 1 for red and then the four coordinates, and point lines give 10,
  // the two points and END.
  const Case cases[] = {
      {kDxfGroups,
       {"0", "LINE", "8", "0", " 62", "     1", "10", "1.0000", "20", "2.0000", "30", "0.0", "11", "3.0000", "21",
        "4.5000", "31", "0.0"}},
      {kDxfGroups2D,
       {"0", "LINE", "8", "0", " 62", "     1", "10", "1.0000", "20", "2.0000", "11", "3.0000", "21", "4.5000"}},
      {kDxfPlainLines, {"LINE,1", "1.0000,2.0000,3.0000,4.5000"}},
      {kDxfPointLines, {"10", "1.0000,2.0000", "3.0000,4.5000", "END"}},
  };
  for (const Case& c : cases) {
    TDXF dxf;
    dxf.OutputMode = c.mode;
    dxf.WriteLine(QStringLiteral("0"), platform::clRed, 1, 2, 3, 4.5);
    EXPECT_EQ(Lines(dxf.Output()), c.lines) << "mode " << c.mode;
  }
}

TEST(DxfWriter, NewWriterIsEmptyInModeTwo)
{
  const TDXF dxf;
  EXPECT_TRUE(dxf.Output().isEmpty());
  EXPECT_EQ(dxf.OutputMode, kDxfGroups);
}

TEST(DxfWriter, LayerNamesAndColours)
{
  // Letters are upper-cased and spaces and slashes become underscores. Non-ASCII letters stay
  // unchanged, and names are cut to 255 characters.
  EXPECT_EQ(DXFLayerName(QStringLiteral("my layer/2")), QStringLiteral("MY_LAYER_2"));
  EXPECT_EQ(DXFLayerName(QStringLiteral("\u00e4b")), QStringLiteral("\u00e4B"));  // ASCII letters only
  EXPECT_EQ(DXFLayerName(QString(300, QLatin1Char('a'))), QString(255, QLatin1Char('A')));

  using namespace platform;
  // Dark and light shades of a hue share one index, black and 0xFFFFFFFF give 0, and white gives
  // 7. Any other colour, including system colours and clNone, gives 8.
  const std::pair<TColor, int> colours[] = {
      {0xFFFFFFFF, 0}, {clBlack, 0},   {clMaroon, 1}, {clRed, 1},     {clOlive, 2},   {clYellow, 2},
      {clGreen, 3},    {clLime, 3},    {clTeal, 4},   {clAqua, 4},    {clNavy, 5},    {clBlue, 5},
      {clPurple, 6},   {clFuchsia, 6}, {clWhite, 7},  {clGray, 8},    {clSilver, 8},  {RGB(1, 2, 3), 8},
      {clBtnFace, 8},  {clNone, 8},
  };
  for (const auto& [colour, index] : colours)
    EXPECT_EQ(ColorToDXFIndex(colour), index) << std::hex << colour;

  TDXF dxf;
  dxf.WriteLine(QString(), RGB(1, 2, 3), 0, 0, 1, 1);
  const QList<QByteArray> lines = Lines(dxf.Output());
  // lines[3] is the layer value, and lines[5] is the colour index right-aligned in six characters.
  EXPECT_EQ(lines[3], QByteArray());  // an empty name gives an empty value line
  EXPECT_EQ(lines[5], "     8");
}

TEST(DxfWriter, NumberForms)
{
  // Four decimals, rounded: 0.00005 becomes 0.0001 and 123456.78904 becomes 123456.7890.
  const std::pair<double, const char*> fixed[] = {{0, "0.0000"}, {-2.5, "-2.5000"}, {123456.78904, "123456.7890"},
                                                  {0.00005, "0.0001"}, {1e-9, "0.0000"}};
  for (const auto& [value, text] : fixed)
    EXPECT_EQ(DXFFixed4(value), text) << value;
  // A sign or a space, one digit, 14 decimals, E, an exponent sign and four exponent digits always
  // make 23 characters.
  const std::pair<double, const char*> reals[] = {{1.5, " 1.50000000000000E+0000"},
                                                  {-0.25, "-2.50000000000000E-0001"},
                                                  {0, " 0.00000000000000E+0000"},
                                                  {6.02e23, " 6.02000000000000E+0023"},
                                                  {1e-300, " 1.00000000000000E-0300"}};
  for (const auto& [value, text] : reals) {
    EXPECT_EQ(DXFReal(value), text) << value;
    EXPECT_EQ(DXFReal(value).size(), 23);
  }
}

TEST(DxfWriter, RectangleCircleAndSolid)
{
  TDXF dxf;
  dxf.OutputMode = kDxfPointLines;
  // The rectangle is Left, Top, Right, Bottom, written as four lines going round: top, right,
  // bottom, left.
  dxf.WriteRectangle({1, 2, 3, 4}, QStringLiteral("a"), platform::clBlack);
  EXPECT_EQ(Lines(dxf.Output()), (QList<QByteArray>{"10", "1.0000,2.0000", "3.0000,2.0000", "END",  // top
                                                    "10", "3.0000,2.0000", "3.0000,4.0000", "END",  // right
                                                    "10", "3.0000,4.0000", "1.0000,4.0000", "END",  // bottom
                                                    "10", "1.0000,4.0000", "1.0000,2.0000", "END"}));

  // Plain and point modes have no circle or solid form, so nothing is written.
  for (const int mode : {kDxfPlainLines, kDxfPointLines}) {
    TDXF plain;
    plain.OutputMode = mode;
    plain.WriteCircle(QStringLiteral("a"), platform::clBlack, 0, 0, 1);
    plain.WriteSolid({0, 0, 1, 1}, QStringLiteral("a"), platform::clBlack);
    EXPECT_TRUE(plain.Output().isEmpty()) << "mode " << mode;
  }

  TDXF groups;
  groups.WriteCircle(QStringLiteral("Circles"), platform::clBlue, 1, 2, 0.5);
  // The centre uses the fixed format, and the radius under code 40 uses the real format.
  EXPECT_EQ(Lines(groups.Output()), (QList<QByteArray>{"0", "CIRCLE", "8", "CIRCLES", " 62", "     5", "10", "1.0000",
                                                       "20", "2.0000", "30", "0.0", "40",
                                                       " 5.00000000000000E-0001"}));
  groups.ClearOutput();
  groups.OutputMode = kDxfGroups2D;
  groups.WriteCircle(QStringLiteral("c"), platform::clBlue, 1, 2, 0.5);
  EXPECT_FALSE(groups.Output().contains("\n30\n"));
  groups.ClearOutput();
  // Solids use padded three-character codes and the real format for every corner. Bottom is 4 and
  // top is 2 here.
  groups.WriteSolid({1, 2, 3, 4}, QStringLiteral("s"), platform::clLime);
  EXPECT_EQ(Lines(groups.Output()),
            (QList<QByteArray>{"  0", "SOLID", "  8", "S", " 62", "     3",
                               " 10", " 1.00000000000000E+0000", " 20", " 4.00000000000000E+0000",   // left, bottom
                               " 11", " 1.00000000000000E+0000", " 21", " 2.00000000000000E+0000",   // left, top
                               " 12", " 3.00000000000000E+0000", " 22", " 4.00000000000000E+0000",   // right, bottom
                               " 13", " 3.00000000000000E+0000", " 23", " 2.00000000000000E+0000"}));  // right, top
}

TEST(DxfWriter, FileHoldsTheEntitiesSection)
{
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("plot.dxf"));
  TDXF dxf;
  dxf.WriteLine(QStringLiteral("0"), platform::clRed, 1, 2, 3, 4.5);
  // The file wraps the entities in a SECTION/ENTITIES header and ENDSEC, and ends with EOF.
  dxf.SaveToFile(path);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = Lines(file.readAll());
  const QList<QByteArray> expected{"0",      "SECTION", "2",  "ENTITIES", "0",  "LINE",   "8",  "0",
                                   " 62",    "     1",  "10", "1.0000",   "20", "2.0000", "30", "0.0",
                                   "11",     "3.0000",  "21", "4.5000",   "31", "0.0",    "0",  "ENDSEC",
                                   "0",      "EOF"};
  EXPECT_EQ(lines, expected);

  const QString missing = dir.filePath(QStringLiteral("no folder/plot.dxf"));
  // Writing into a folder that does not exist must throw EFileError, with a message naming the
  // path.
  try {
    dxf.SaveToFile(missing);
    ADD_FAILURE() << "a file in a missing folder was written";
  } catch (const platform::EFileError& e) {
    EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Can't create file "))) << e.Message().toStdString();
    EXPECT_TRUE(e.Message().contains(missing));
  }
}

}  // namespace dxf_writer_test
}  // namespace plot
