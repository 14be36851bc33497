#pragma once
// The rows of the series page's combo box carry their series as item data, so the editor's series
// list and the page agree on which row is which series.

class QComboBox;
class QString;

namespace chart {

class TChartSeries;

void AddSeriesRow(QComboBox& combo, const QString& text, TChartSeries* series);
// The series of a row; null for a row out of range or without a series.
TChartSeries* SeriesOfRow(const QComboBox& combo, int row);
// The row of series, or -1.
int RowOfSeries(const QComboBox& combo, const TChartSeries* series);

}  // namespace chart
