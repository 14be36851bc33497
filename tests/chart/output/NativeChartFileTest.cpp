/*
 * Checks the native chart format that WriteChartStream produces: a fixed header, then a component
 * stream for the chart with its series as child components, then one binary data block per series
 * in list order. TComponentStreamReader parses the stream from offset 4 back into class names,
 * names and property strings. Its End marks where the stream stops, so the bytes that follow can
 * be compared with WriteSeriesBlock output. SeriesBlockFlags decides from every point which
 * optional fields a block stores, and the expected sizes follow from those flags. Saving to a file
 * must either give the same bytes or throw EFileError and leave the old file as it was.
 */
#include "chart/output/NativeChartFile.h"

#include "ComponentStreamReader.h"
#include "chart/model/ChartSeries.h"
#include "chart/output/ChartComponentStream.h"
#include "chart/output/ODBCChart.h"
#include "chart/panel/CustomChart.h"
#include "chart/series/BarSeries.h"
#include "chart/series/LineSeries.h"
#include "chart/series/SurfaceSeries.h"
#include "platform/Exceptions.h"
#include "tests/support/ScratchFile.h"

#include <QFile>
#include <gtest/gtest.h>

namespace chart {
namespace native_chart_file_test {

using testing::TComponentStreamReader;
using testing::TStreamedComponent;

QByteArray ChartBytes(const TCustomChart& chart)
{
  QByteArray bytes;
  WriteChartStream(chart, bytes);
  return bytes;
}

QByteArray BlockBytes(const TChartSeries& series)
{
  QByteArray bytes;
  WriteSeriesBlock(series, bytes);
  return bytes;
}

QByteArray ReadFile(const QString& path)
{
  QFile file(path);
  // A file that can't be opened reads as empty, so a failed save shows up as a byte mismatch and
  // not as an error here.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(NativeChartFileTest, AChartWithoutSeriesIsTheHeaderAndItsComponentStream)
{
  TCustomChart chart;
  chart.setObjectName("Chart1");
  chart.setGeometry(10, 20, 300, 200);
  chart.Title().SetText({"Sales", "2026"});
  chart.SetView3D(false);
  chart.Legend().SetVisible(false);
  const QByteArray bytes = ChartBytes(chart);
  // Guards left(8), so a short stream fails here instead of comparing a shorter prefix.
  ASSERT_GE(bytes.size(), 8);
  EXPECT_EQ(QByteArray::fromHex("6030200154504630"), bytes.left(8));

  // The component stream starts after the first 4 header bytes, so the 8 bytes checked above cover
  // the header and the start of the stream.
  TComponentStreamReader reader(bytes, 4);
  const auto root = reader.Read();
  ASSERT_TRUE(root.has_value());
  // End equal to the size means the stream runs to the last byte, since a chart without series has
  // no blocks after it.
  EXPECT_EQ(bytes.size(), reader.End()) << "nothing follows the stream";
  EXPECT_EQ("TChart", root->ClassName);
  EXPECT_EQ("Chart1", root->Name);
  EXPECT_TRUE(root->Children.empty());
  // Properties are compared in their streamed text form: booleans as False, and the title's string
  // list quoted and in parentheses.
  const QMap<QString, QString> expected{{"Left", "10"},    {"Top", "20"},
                                        {"Width", "300"},  {"Height", "200"},
                                        {"View3D", "False"}, {"Legend.Visible", "False"},
                                        {"Title.Text.Strings", "('Sales', '2026')"}};
  for (auto it = expected.begin(); it != expected.end(); ++it)
    EXPECT_EQ(it.value(), root->Properties.value(it.key())) << it.key().toStdString();
}

TEST(NativeChartFileTest, SeriesAreChildComponentsAndTheirBlocksFollowInListOrder)
{
  TODBCChart chart;
  chart.setObjectName("Chart1");
  TLineSeries line;
  TBarSeries bar;
  line.SetName("Series1");
  bar.SetName("Series2");
  line.SetParentChart(&chart);
  bar.SetParentChart(&chart);
  line.SetTitle("Costs");
  bar.SetActive(false);
  bar.YValues().SetMultiplier(2.5);
  line.AddXY(0, 1);
  bar.AddXY(0, 3);
  bar.AddXY(1, 4);

  const QByteArray bytes = ChartBytes(chart);
  TComponentStreamReader reader(bytes, 4);
  const auto root = reader.Read();
  ASSERT_TRUE(root.has_value());
  EXPECT_EQ("TODBCChart", root->ClassName);
  ASSERT_EQ(2u, root->Children.size());
  const TStreamedComponent& first = root->Children[0];
  const TStreamedComponent& second = root->Children[1];
  EXPECT_EQ("TLineSeries", first.ClassName);
  EXPECT_EQ("Series1", first.Name);
  // ParentChart is streamed as the chart's object name.
  EXPECT_EQ("Chart1", first.Properties.value("ParentChart"));
  EXPECT_EQ("'Costs'", first.Properties.value("Title"));
  EXPECT_EQ("TBarSeries", second.ClassName);
  EXPECT_EQ("Series2", second.Name);
  EXPECT_EQ("False", second.Properties.value("Active"));
  EXPECT_EQ("2.5", second.Properties.value("YValues.Multiplier"));
  // An inactive series is written too; values times their multiplier.
  EXPECT_EQ(BlockBytes(line) + BlockBytes(bar), bytes.mid(reader.End()));
  EXPECT_EQ(QByteArray::fromHex("00020000000000000000001e40") + QByteArray::fromHex("0000000000002440"),
            BlockBytes(bar));

  // CreateStreamClass builds an object from a streamed class name, and an unknown name gives null.
  const auto made = CreateStreamClass("TODBCChart");
  EXPECT_NE(nullptr, dynamic_cast<TODBCChart*>(made.get()));
  EXPECT_EQ(nullptr, CreateStreamClass("TNoSuchChart"));
}

TEST(NativeChartFileTest, SeriesBlockBytes)
{
  // Expected bytes computed apart: flags, Int32 count, then per point the stored fields.
  struct Case {
    const char* what;
    // fill puts a new series into the owning pointer and attaches it to the given chart, so each
    // case picks its own series type.
    std::function<void(TCustomChart&, std::unique_ptr<TChartSeries>&)> fill;
    QByteArray expected;
  };
  // line(x, y) makes a fill that adds the points pairwise, so x and y must be the same length.
  const auto line = [](std::vector<double> x, std::vector<double> y) {
    return [x, y](TCustomChart& chart, std::unique_ptr<TChartSeries>& series) {
      series = std::make_unique<TLineSeries>();
      series->SetParentChart(&chart);
      for (std::size_t i = 0; i < x.size(); ++i) series->AddXY(x[i], y[i]);
    };
  };
  const std::vector<Case> cases{
      {"X 0,1,2: only Y", line({0, 1, 2}, {2, 4.5, -1}),
       QByteArray::fromHex("000300000000000000000000400000000000001240000000000000f0bf")},
      {"X 0,1,5: X then Y", line({0, 1, 5}, {2, 4.5, -1}),
       QByteArray::fromHex("010300000000000000000000000000000000000040000000000000f03f00000000000012400000000000"
                           "001440000000000000f0bf")},
      {"a point colour of its own",
       [](TCustomChart& chart, std::unique_ptr<TChartSeries>& series) {
         series = std::make_unique<TLineSeries>();
         series->SetParentChart(&chart);
         series->SetSeriesColor(platform::clRed);
         series->AddXY(0, 1);
         series->AddXY(1, 2, {}, 0x123456);
       },
       QByteArray::fromHex("0202000000000000000000f03fff000000000000000000004056341200")},
      {"3-D: Y then Z",
       [](TCustomChart& chart, std::unique_ptr<TChartSeries>& series) {
         auto surface = std::make_unique<TSurfaceSeries>();
         surface->SetParentChart(&chart);
         surface->SetUseColorRange(false);
         surface->AddXYZ(0, 1.5, 0);
         surface->AddXYZ(1, 2.5, 1);
         surface->AddXYZ(2, 3.5, 0);
         series = std::move(surface);
       },
       QByteArray::fromHex("0003000000000000000000f83f00000000000000000000000000000440000000000000f03f000000000000"
                           "0c400000000000000000")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TCustomChart chart;
    std::unique_ptr<TChartSeries> series;
    c.fill(chart, series);
    // Compared as hex strings so that a failure prints readable bytes.
    EXPECT_EQ(c.expected.toHex().toStdString(), BlockBytes(*series).toHex().toStdString());
    // The series is freed while its chart still exists, and each case starts with a new chart.
    series.reset();
  }
}

TEST(NativeChartFileTest, ALongLabelKeepsItsFirst255Characters)
{
  TLineSeries series;
  // 300 characters, more than the 255 that are kept.
  series.AddXY(0, 7, QString(300, QChar('A')));
  series.AddXY(1, 8);
  // The expected block holds the label cut to 255 'A's, with the fixed bytes of both points around
  // it.
  const QByteArray expected = QByteArray::fromHex("04020000000000000000001c40ff") + QByteArray(255, 'A') +
                              QByteArray::fromHex("000000000000204000");
  EXPECT_EQ(expected, BlockBytes(series));
}

TEST(NativeChartFileTest, FlagsLookAtEveryPoint)
{
  // 10002 points whose only difference is at index 10001.
  struct Case {
    const char* what;
    unsigned char flags;
  };
  // In each case the last point differs in just one way, so only the matching flag may be set.
  for (const Case& c : {Case{"X", kStoreSecondList}, Case{"colour", kStoreColors}, Case{"label", kStoreLabels}}) {
    SCOPED_TRACE(c.what);
    TLineSeries series;
    series.SetSeriesColor(platform::clRed);
    // 10001 points at X = i with Y in 0..6: evenly spaced X, the series colour and no labels.
    for (int i = 0; i < 10001; ++i) series.AddXY(i, i % 7);
    const QString what = c.what;
    // For X the last point jumps to 20000 instead of 10001, which breaks the even spacing. In the
    // other cases X stays 10001 and only a label or a colour differs.
    series.AddXY(what == "X" ? 20000 : 10001, 1, what == "label" ? QStringLiteral("last") : QString(),
                 what == "colour" ? platform::TColor(0x00FF00) : platform::clDefault);
    EXPECT_EQ(c.flags, SeriesBlockFlags(series));
    const QByteArray block = BlockBytes(series);
    ASSERT_GT(block.size(), 5);
    EXPECT_EQ(c.flags, static_cast<unsigned char>(block[0]));
    // Each record is an 8-byte Y, plus an 8-byte X with kStoreSecondList or a 4-byte colour with
    // kStoreColors.
    const qsizetype record = 8 + (c.flags == kStoreSecondList ? 8 : c.flags == kStoreColors ? 4 : 0);
    // Labels add one length byte for each of the 10002 points, plus the 4 characters of "last".
    const qsizetype labels = c.flags == kStoreLabels ? 10002 + 4 : 0;
    // The 5 is the flags byte and the Int32 count. For X: 5 + 10002 * 16 = 160037 bytes.
    EXPECT_EQ(5 + 10002 * record + labels, block.size());
  }
}

TEST(NativeChartFileTest, EachPointColourWritesItsPaletteColours)
{
  TCustomChart chart;
  TLineSeries series;
  series.SetParentChart(&chart);
  series.SetSeriesColor(0x123456);
  for (int i = 0; i < 3; ++i) series.AddXY(i, i);
  // A series colour alone sets no flag.
  EXPECT_EQ(0, SeriesBlockFlags(series));
  // With a colour per point, each point gets its own colour, so every record stores one.
  series.SetColorEachPoint(true);
  ASSERT_EQ(kStoreColors, SeriesBlockFlags(series));
  const QByteArray block = BlockBytes(series);
  // 5 + 3 * 12: the flags and the count, then for each point an 8-byte Y and a 4-byte colour.
  ASSERT_EQ(5 + 3 * 12, block.size());
  for (int i = 0; i < 3; ++i) {
    std::int32_t colour = 0;
    // The colour sits at byte 8 of its record, after the Y.
    std::memcpy(&colour, block.constData() + 5 + i * 12 + 8, 4);
    EXPECT_EQ(std::int32_t(series.ValueColor(i)), colour);
    // The stored colours are the point colours, not the series colour.
    EXPECT_NE(0x123456, colour);
  }
  // Detaches the series from the chart before both go out of scope.
  series.SetParentChart(nullptr);
}

TEST(NativeChartFileTest, FilesAreReplacedWholeOrNotAtAll)
{
  TCustomChart chart;
  chart.setObjectName("Chart1");
  TLineSeries series;
  series.SetParentChart(&chart);
  series.AddXY(0, 1);
  // Hidden so that the Visible property can be checked below.
  chart.hide();

  const QString path = testsupport::ScratchPath("chart.tee");
  SaveChartFile(chart, path);
  // The file holds exactly the stream bytes.
  EXPECT_EQ(ChartBytes(chart), ReadFile(path));

  // The component file writes the hidden panel as shown and leaves it hidden.
  const QString componentPath = testsupport::ScratchPath("chart.component");
  SaveComponentFile(chart, componentPath);
  const QByteArray component = ReadFile(componentPath);
  // The component file starts with the stream itself at offset 0, without the header that
  // ChartBytes puts before it.
  TComponentStreamReader reader(component, 0);
  const auto root = reader.Read();
  ASSERT_TRUE(root.has_value());
  EXPECT_EQ(component.size(), reader.End());
  // The component file has no Visible property, so the chart is written as shown. The chart stays
  // hidden afterwards, and its chart stream, read from offset 4, still records Visible as False.
  EXPECT_FALSE(root->Properties.contains("Visible"));
  EXPECT_TRUE(chart.isHidden());
  const QByteArray chartBytes = ChartBytes(chart);
  TComponentStreamReader hiddenReader(chartBytes, 4);
  EXPECT_EQ("False", hiddenReader.Read()->Properties.value("Visible"));

  const QString locked = testsupport::ScratchFile("locked.tee", "old");
  // With only read permission for the owner, both saves must fail to create the file.
  QFile::setPermissions(locked, QFile::ReadOwner);
  for (const auto& save : {std::function<void()>([&] { SaveChartFile(chart, locked); }),
                           std::function<void()>([&] { SaveComponentFile(chart, locked); })}) {
    try {
      save();
      ADD_FAILURE() << "a read-only file was replaced";
    } catch (const platform::EFileError& error) {
      // The error carries the path, and the old content must survive each attempt.
      EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith("Can't create file ")) << error.what();
      EXPECT_EQ(locked, error.Path());
    }
    EXPECT_EQ("old", ReadFile(locked));
  }
  // Gives write permission back, so the scratch file can be changed or removed afterwards.
  QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner);
  series.SetParentChart(nullptr);
}

}  // namespace native_chart_file_test
}  // namespace chart
