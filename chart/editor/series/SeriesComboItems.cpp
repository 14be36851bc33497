/*
 * Each combo row stores its series pointer as untyped item data, so a row and a series can be
 * mapped both ways by comparing pointers.
 */
#include "chart/editor/series/SeriesComboItems.h"

#include <QComboBox>
#include <QVariant>

namespace chart {

void AddSeriesRow(QComboBox& combo, const QString& text, TChartSeries* series)
{
  combo.addItem(text, QVariant::fromValue(static_cast<void*>(series)));
}

TChartSeries* SeriesOfRow(const QComboBox& combo, int row)
{
  if (row < 0 || row >= combo.count()) return nullptr;
  return static_cast<TChartSeries*>(combo.itemData(row).value<void*>());
}

int RowOfSeries(const QComboBox& combo, const TChartSeries* series)
{
  if (series == nullptr) return -1;
  // This is a linear scan, and if a series sits on two rows the first matching row wins.
  for (int row = 0; row < combo.count(); ++row)
    if (SeriesOfRow(combo, row) == series) return row;
  return -1;
}

}  // namespace chart
