#pragma once
// The component stream of a chart panel: its published properties and, for a chart, its series as
// child components (class, name, published properties and streamed extras).

#include <QByteArray>
#include <QString>
#include <memory>

class QWidget;

namespace chart {

class TChartSeries;
class TCustomTeePanel;

// A chart that takes its points from a database; streamed like any chart.
class TODBCChart;

// The class name a panel or series is streamed under.
QString StreamClassName(const TCustomTeePanel& panel);
QString StreamClassName(const TChartSeries& series);
// Appends "TPF0" and the panel as one component; forceVisible writes it as a shown panel.
void WriteComponentStream(const TCustomTeePanel& panel, QByteArray& out, bool forceVisible = false);

// A new panel of a chart class a stream may name ("TChart", "TODBCChart"); null for other names.
std::unique_ptr<TCustomTeePanel> CreateStreamClass(const QString& className, QWidget* parent = nullptr);

}  // namespace chart
