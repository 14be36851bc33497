/*
 * Serialises a chart into one byte array: a 4-byte header, the chart's component stream, then one
 * block per series, and hands the whole array to platform::WriteFileAtomic. Each series block's
 * layout depends on flags that SeriesBlockFlags computes by scanning every point, so
 * WriteSeriesBlock works out the flags and the per-point record size before it writes anything.
 * TBlockBuffer reserves that worst-case size up front and trims the array back to what was written
 * when it goes out of scope.
 */
#include "chart/output/NativeChartFile.h"

#include "chart/model/ChartSeries.h"
#include "chart/output/ChartComponentStream.h"
#include "chart/panel/CustomChart.h"
#include "platform/AtomicFile.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace chart {

namespace {

// Int32 and Double memcpy values in the machine's byte order, so only little-endian builds can
// produce the little-endian file.
static_assert(std::endian::native == std::endian::little, "records are copied as they lie in memory");

// Fixed-size records appended through one pointer into the reserved bytes.
class TBlockBuffer {
public:
  // Grows out by the reserved size at once; nothing else may append to out while the buffer lives,
  // because at_ points into its storage.
  TBlockBuffer(QByteArray& out, qsizetype bytes) : out_(out), start_(out.size())
  {
    out_.resize(start_ + bytes);
    at_ = out_.data() + start_;
  }
  // Drops whatever part of the reserve was not written, such as the unused room of labels shorter
  // than 255 bytes.
  ~TBlockBuffer() { out_.resize(at_ - out_.data()); }
  void Byte(unsigned char value) { *at_++ = char(value); }
  // The file is little-endian, as the machine is.
  void Int32(std::int32_t value)
  {
    std::memcpy(at_, &value, 4);
    at_ += 4;
  }
  void Double(double value)
  {
    std::memcpy(at_, &value, 8);
    at_ += 8;
  }
  void Bytes(const QByteArray& bytes, int count)
  {
    std::memcpy(at_, bytes.constData(), std::size_t(count));
    at_ += count;
  }

private:
  QByteArray& out_;
  qsizetype start_;
  char* at_;
};

// When Y is the mandatory list, X is the second list; otherwise Y is.
const TChartValueList& SecondList(const TChartSeries& series)
{
  return series.YMandatory() ? series.XValues() : series.YValues();
}

// The second list is stored only when some value differs from its index: 0, 1, 2 is left implied,
// while 0, 1, 5 is stored. An empty series never stores it.
bool IsSecondListStored(const TChartValueList& list, int count)
{
  if (count <= 0) return false;
  for (int i = 0; i < count; ++i)
    if (list.GetValue(i) != double(i)) return true;
  return false;
}

// Colours are stored only if some point has its own colour, one that is neither clDefault nor the
// series colour.
bool AreColorsStored(const TChartSeries& series, int count)
{
  for (int i = 0; i < count; ++i) {
    const platform::TColor color = series.ValueColor(i);
    if (color != platform::clDefault && color != series.SeriesColor()) return true;
  }
  return false;
}

bool AreLabelsStored(const TChartSeries& series)
{
  const auto& labels = series.PointLabels();
  return std::any_of(labels.begin(), labels.end(), [](const QString& label) { return !label.isEmpty(); });
}

// An index past the label list gives an empty label. The text is cut to 255 characters so its
// length fits the one length byte.
QByteArray LabelBytes(const TChartSeries& series, int index)
{
  const auto& labels = series.PointLabels();
  if (std::size_t(index) >= labels.size()) return {};
  return labels[std::size_t(index)].left(255).toLatin1();
}

}  // namespace

unsigned char SeriesBlockFlags(const TChartSeries& series)
{
  const int count = series.Count();
  unsigned char flags = 0;
  if (IsSecondListStored(SecondList(series), count)) flags |= kStoreSecondList;
  if (AreColorsStored(series, count)) flags |= kStoreColors;
  if (AreLabelsStored(series)) flags |= kStoreLabels;
  return flags;
}

void WriteSeriesBlock(const TChartSeries& series, QByteArray& out)
{
  const int count = series.Count();
  const unsigned char flags = SeriesBlockFlags(series);
  const TChartValueList& second = SecondList(series);
  const TChartValueList& mandatory = series.MandatoryValueList();
  const int further = std::max(0, series.ValueListCount() - 2);
  // Each point has 8 bytes for the mandatory value and 8 for each list after the first two. For
  // example, 3 value lists plus stored colours give 8 + 8 + 4 = 20 bytes.
  qsizetype record = 8 + 8 * further;
  if (flags & kStoreSecondList) record += 8;
  if (flags & kStoreColors) record += 4;
  if (flags & kStoreLabels) record += 256;  // the most a label takes; the buffer keeps what was written

  // The 5 extra bytes hold the flags byte and the int32 point count.
  TBlockBuffer block(out, 5 + qsizetype(count) * record);
  block.Byte(flags);
  block.Int32(count);
  // The point order is: second value, mandatory value, colour, label length and bytes, then the
  // further lists.
  for (int i = 0; i < count; ++i) {
    if (flags & kStoreSecondList) block.Double(second.GetValue(i));
    block.Double(mandatory.GetValue(i));
    if (flags & kStoreColors) block.Int32(std::int32_t(series.ValueColor(i)));
    if (flags & kStoreLabels) {
      const QByteArray label = LabelBytes(series, i);
      block.Byte(static_cast<unsigned char>(label.size()));
      block.Bytes(label, int(label.size()));
    }
    for (int list = 2; list < series.ValueListCount(); ++list) block.Double(series.ValueList(list).GetValue(i));
  }
}

void WriteChartStream(const TCustomChart& chart, QByteArray& out)
{
  out.append(reinterpret_cast<const char*>(kNativeFileHeader), 4);
  WriteComponentStream(chart, out);
  for (const TChartSeries* series : chart.SeriesList()) WriteSeriesBlock(*series, out);
}

void SaveChartFile(const TCustomChart& chart, const QString& fileName)
{
  QByteArray bytes;
  WriteChartStream(chart, bytes);
  platform::WriteFileAtomic(fileName, bytes);
}

void SaveComponentFile(const TCustomTeePanel& panel, const QString& fileName)
{
  QByteArray bytes;
  WriteComponentStream(panel, bytes, true);
  platform::WriteFileAtomic(fileName, bytes);
}

}  // namespace chart
