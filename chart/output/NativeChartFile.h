#pragma once
// The native chart file, written and never read: a 4-byte header, the chart's component stream, then
// one block of point values per series of the chart's list (a flags byte, the point count, the points).

#include <QByteArray>
#include <QString>

namespace chart {

class TChartSeries;
class TCustomChart;
class TCustomTeePanel;

inline constexpr unsigned char kNativeFileHeader[4] = {0x60, 0x30, 0x20, 0x01};

// The block flags.
inline constexpr unsigned char kStoreSecondList = 1;
inline constexpr unsigned char kStoreColors = 2;
inline constexpr unsigned char kStoreLabels = 4;

// The flags of a series' block; every point is looked at.
unsigned char SeriesBlockFlags(const TChartSeries& series);
// Appends the series' block.
void WriteSeriesBlock(const TChartSeries& series, QByteArray& out);
// Appends header, component stream and the series blocks.
void WriteChartStream(const TCustomChart& chart, QByteArray& out);
// Replace the file as a whole; "Can't create file " and the path when it can't be written.
void SaveChartFile(const TCustomChart& chart, const QString& fileName);
// Only the component stream, the panel written as shown.
void SaveComponentFile(const TCustomTeePanel& panel, const QString& fileName);

}  // namespace chart
