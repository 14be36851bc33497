/*
 * Writes a chart panel into the binary component stream and turns the chart class names a stream
 * may carry back into new panels. WriteComponentStream writes the signature, then the panel as one
 * component: its geometry, its panel properties, its chart properties when it is a TCustomChart,
 * and Visible. It then closes the property list, writes each series as a child component and
 * closes the panel. Most properties are written only when they differ from a fixed constant or
 * from a freshly built TView3DOptions, so an unchanged setting adds nothing to the stream.
 * CreateStreamClass does the reverse for the two chart class names only.
 */
#include "chart/output/ChartComponentStream.h"

#include "chart/canvas/View3DOptions.h"
#include "chart/model/ChartSeries.h"
#include "chart/model/SeriesMarks.h"
#include "chart/output/ComponentWriter.h"
#include "chart/output/ODBCChart.h"
#include "chart/panel/CustomChart.h"

#include <QStringList>
#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace chart {

namespace {

// The class's own name, without its namespace.
QString ClassNameOf(const std::type_info& type)
{
  // __cxa_demangle returns a malloc'd buffer, so the unique_ptr releases it with std::free; on
  // failure it gives null and a nonzero status, and the raw mangled name is used instead.
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  QString name = QString::fromLatin1(status == 0 && demangled ? demangled.get() : type.name());
  // Only the text after the last "::" is kept: for "chart::TLineSeries" lastIndexOf gives 5 and
  // mid(7) gives "TLineSeries"; a name with no "::" is returned whole.
  const int colons = name.lastIndexOf(QLatin1String("::"));
  return colons >= 0 ? name.mid(colons + 2) : name;
}

QString BevelIdent(TPanelBevel bevel)
{
  // Each enumerator maps to its own identifier spelling; a value outside the four falls through to
  // the final return and streams as "bvNone".
  switch (bevel) {
    case TPanelBevel::bvNone: return QStringLiteral("bvNone");
    case TPanelBevel::bvLowered: return QStringLiteral("bvLowered");
    case TPanelBevel::bvRaised: return QStringLiteral("bvRaised");
    case TPanelBevel::bvSpace: return QStringLiteral("bvSpace");
  }
  return QStringLiteral("bvNone");
}

bool IsShown(const QWidget& widget)
{
  // A widget counts as hidden only after an explicit hide; one never explicitly shown or hidden
  // reports isHidden() but still counts as shown, so a panel not yet on screen does not stream
  // Visible = false.
  return !(widget.testAttribute(Qt::WA_WState_ExplicitShowHide) && widget.isHidden());
}

void WriteView3DOptions(const TView3DOptions& view, TComponentWriter& writer)
{
  // The comparison values come from a default-constructed TView3DOptions, so each of the five
  // fields is written only when it differs from a new object's.
  const TView3DOptions initial;
  if (view.Elevation() != initial.Elevation()) writer.WriteInteger("View3DOptions.Elevation", view.Elevation());
  if (view.Orthogonal() != initial.Orthogonal()) writer.WriteBoolean("View3DOptions.Orthogonal", view.Orthogonal());
  if (view.Perspective() != initial.Perspective())
    writer.WriteInteger("View3DOptions.Perspective", view.Perspective());
  if (view.Rotation() != initial.Rotation()) writer.WriteInteger("View3DOptions.Rotation", view.Rotation());
  if (view.Zoom() != initial.Zoom()) writer.WriteInteger("View3DOptions.Zoom", view.Zoom());
}

void WritePanelProperties(const TCustomTeePanel& panel, TComponentWriter& writer)
{
  // The names pair with Margin(side) by index 0 to 3, each against its own constant: a value of 4
  // at index 1 writes nothing, while 6 writes MarginTop = 6.
  static constexpr const char* kMargins[4] = {"MarginLeft", "MarginTop", "MarginRight", "MarginBottom"};
  static constexpr int kDefaultMargins[4] = {3, 4, 3, 4};
  for (int side = 0; side < 4; ++side)
    if (panel.Margin(side) != kDefaultMargins[side]) writer.WriteInteger(kMargins[side], panel.Margin(side));
  if (panel.Chart3DPercent() != 15) writer.WriteInteger("Chart3DPercent", panel.Chart3DPercent());
  if (!panel.View3D()) writer.WriteBoolean("View3D", false);
  WriteView3DOptions(panel.View3DOptions(), writer);
  if (panel.BevelInner() != TPanelBevel::bvNone) writer.WriteIdent("BevelInner", BevelIdent(panel.BevelInner()));
  if (panel.BevelOuter() != TPanelBevel::bvRaised) writer.WriteIdent("BevelOuter", BevelIdent(panel.BevelOuter()));
  if (panel.BevelWidth() != 1) writer.WriteInteger("BevelWidth", panel.BevelWidth());
}

void WriteChartProperties(const TCustomChart& chart, TComponentWriter& writer)
{
  if (chart.BackWall().IsColorStored()) writer.WriteInteger("BackWall.Color", int(chart.BackWall().Color()));
  if (!chart.Foot().Text().isEmpty()) writer.WriteStrings("Foot.Text.Strings", chart.Foot().Text());
  // Unlike Foot, the title lines are written even when the list is empty.
  writer.WriteStrings("Title.Text.Strings", chart.Title().Text());
  if (!chart.Legend().Visible()) writer.WriteBoolean("Legend.Visible", false);
  if (!chart.AxisVisible()) writer.WriteBoolean("AxisVisible", false);
  if (!chart.ClipPoints()) writer.WriteBoolean("ClipPoints", false);
}

void WriteSeriesComponent(const TChartSeries& series, const QString& chartName, TComponentWriter& writer)
{
  // A series is a child component with no children of its own, so EndProperties is followed
  // directly by EndComponent.
  writer.BeginComponent(StreamClassName(series), series.Name());
  if (!series.Active()) writer.WriteBoolean("Active", false);
  if (series.ColorEachPoint()) writer.WriteBoolean("ColorEachPoint", true);
  if (series.Marks().Visible()) writer.WriteBoolean("Marks.Visible", true);
  // ParentChart refers to the owning panel by its objectName; with an empty name the property is
  // left out.
  if (!chartName.isEmpty()) writer.WriteIdent("ParentChart", chartName);
  if (series.IsPercentFormatStored()) writer.WriteString("PercentFormat", series.PercentFormat());
  if (series.SeriesColor() != platform::clDefault) writer.WriteInteger("SeriesColor", int(series.SeriesColor()));
  if (!series.ShowInLegend()) writer.WriteBoolean("ShowInLegend", false);
  if (!series.Title().isEmpty()) writer.WriteString("Title", series.Title());
  if (series.IsValueFormatStored()) writer.WriteString("ValueFormat", series.ValueFormat());
  // Lists whose multiplier is 1 are skipped. Index 0 streams as XValues, index 1 as YValues and
  // any later list under its own name, so a third list named "V" with multiplier 2 writes
  // "V.Multiplier" = 2.
  for (int i = 0; i < series.ValueListCount(); ++i) {
    const TChartValueList& list = series.ValueList(i);
    if (list.Multiplier() == 1) continue;
    const QString property = i == 0 ? QStringLiteral("XValues") : i == 1 ? QStringLiteral("YValues") : list.Name();
    writer.WriteFloat(property + QStringLiteral(".Multiplier"), list.Multiplier());
  }
  // Each extra property is written according to the alternative its variant holds; only int,
  // QString and QStringList values produce output.
  for (const TStreamedProperty& property : series.ExtraProperties()) {
    if (const auto* number = std::get_if<int>(&property.Value)) writer.WriteInteger(property.Name, *number);
    if (const auto* text = std::get_if<QString>(&property.Value)) writer.WriteString(property.Name, *text);
    if (const auto* lines = std::get_if<QStringList>(&property.Value)) writer.WriteStrings(property.Name, *lines);
  }
  writer.EndProperties();
  writer.EndComponent();
}

}  // namespace

// TODBCChart is tested before TCustomChart, so it keeps its own name. Any other TCustomChart
// streams as "TChart", and every other panel streams under its demangled class name without the
// namespace.
QString StreamClassName(const TCustomTeePanel& panel)
{
  if (dynamic_cast<const TODBCChart*>(&panel) != nullptr) return QStringLiteral("TODBCChart");
  if (dynamic_cast<const TCustomChart*>(&panel) != nullptr) return QStringLiteral("TChart");
  return ClassNameOf(typeid(panel));
}

QString StreamClassName(const TChartSeries& series) { return ClassNameOf(typeid(series)); }

// The stream is appended to whatever out already holds. A panel that is not a chart ends right
// after its property list, with no children.
void WriteComponentStream(const TCustomTeePanel& panel, QByteArray& out, bool forceVisible)
{
  TComponentWriter writer(out);
  writer.WriteSignature();
  writer.BeginComponent(StreamClassName(panel), panel.objectName());
  writer.WriteInteger("Left", panel.x());
  writer.WriteInteger("Top", panel.y());
  writer.WriteInteger("Width", panel.width());
  writer.WriteInteger("Height", panel.height());
  WritePanelProperties(panel, writer);
  const auto* chart = dynamic_cast<const TCustomChart*>(&panel);
  if (chart != nullptr) WriteChartProperties(*chart, writer);
  // Visible is only ever written as false, and only when forceVisible is off and the panel was
  // explicitly hidden.
  if (!forceVisible && !IsShown(panel)) writer.WriteBoolean("Visible", false);
  writer.EndProperties();
  // Series follow the closed property list as children of the panel, in SeriesList order, each
  // naming the panel as its ParentChart.
  if (chart != nullptr)
    for (const TChartSeries* series : chart->SeriesList()) WriteSeriesComponent(*series, panel.objectName(), writer);
  writer.EndComponent();
}

std::unique_ptr<TCustomTeePanel> CreateStreamClass(const QString& className, QWidget* parent)
{
  // The chart classes a stream names, beside the series kinds.
  using TFactory = std::unique_ptr<TCustomTeePanel> (*)(QWidget*);
  static const std::pair<const char*, TFactory> kClasses[] = {
      {"TChart", [](QWidget* p) -> std::unique_ptr<TCustomTeePanel> { return std::make_unique<TCustomChart>(p); }},
      {"TODBCChart", [](QWidget* p) -> std::unique_ptr<TCustomTeePanel> { return std::make_unique<TODBCChart>(p); }},
  };
  // Names must match exactly, case included; any other name, such as a series class, gives null.
  for (const auto& [name, create] : kClasses)
    if (className == QLatin1String(name)) return create(parent);
  return nullptr;
}

}  // namespace chart
