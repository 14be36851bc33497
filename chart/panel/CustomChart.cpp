/*
 * Builds the chart's title, foot, three walls and legend, and answers the model's questions about
 * wall sizes, free colours, axis names and legend text. Each title and wall gets the chart as its
 * parent, so their own changes redraw it. Assign copies these parts first and then hands over to
 * the axis panel for its settings and axes. Side-wall sizes count only when both the 3-D view and
 * the 3-D walls are on.
 */
#include "chart/panel/CustomChart.h"

#include "chart/model/ChartSeries.h"
#include "chart/panel/ChartLegend.h"
#include "chart/support/Messages.h"
#include "platform/ChangeTo.h"

namespace chart {

TCustomChart::TCustomChart(QWidget* parent)
    : TCustomAxisPanel(parent),
      title_(std::make_unique<TChartTitle>(this)),
      foot_(std::make_unique<TChartTitle>(this)),
      backWall_(std::make_unique<TChartWall>(this)),
      leftWall_(std::make_unique<TChartWall>(this, 0x80FFFF)),
      bottomWall_(std::make_unique<TChartWall>(this, platform::clWhite)),
      legend_(std::make_unique<TChartLegend>(*this))
{
  // The back wall starts clear, so the panel colour shows through until SetBackColor makes it
  // solid.
  backWall_->Brush().SetStyle(platform::TBrushStyle::bsClear);
}

TCustomChart::~TCustomChart()
{
  // Series leaving the chart ask it whether it goes: they must find it whole.
  destroying_ = true;
  FreeAllSeries();
}

void TCustomChart::SetBackColor(TColor color)
{
  backWall_->SetColor(color);
  // The brush turns solid only once the chart sits in a parent widget; before that only the colour
  // changes.
  if (parentWidget() != nullptr)
    backWall_->Brush().SetStyle(platform::TBrushStyle::bsSolid);
}

void TCustomChart::SetBackImageInside(bool on) { if (platform::ChangeTo(backImageInside_, on)) Invalidate(); }

void TCustomChart::Assign(const TCustomTeePanel& source)
{
  if (const auto* chart = dynamic_cast<const TCustomChart*>(&source)) {
    backImageInside_ = chart->backImageInside_;
    backWall_->Assign(*chart->backWall_);
    bottomWall_->Assign(*chart->bottomWall_);
    leftWall_->Assign(*chart->leftWall_);
    legend_->Assign(*chart->legend_);
    foot_->Assign(*chart->foot_);
    title_->Assign(*chart->title_);
  }
  // The base Assign runs for any panel type, so a plain panel source still passes on its common
  // settings.
  TCustomAxisPanel::Assign(source);
}

int TCustomChart::AxisWallSize(const TCustomChartAxis& axis) const
{
  if (!View3D() || !View3DWalls())
    return 0;
  // Only the left and bottom axes have walls; every other axis, including the depth axis, gets 0.
  if (&axis == &LeftAxis())
    return leftWall_->Size();
  if (&axis == &BottomAxis())
    return bottomWall_->Size();
  return 0;
}

int TCustomChart::SideWallSize(bool leftWall) const
{
  if (!View3D() || !View3DWalls())
    return 0;
  return leftWall ? leftWall_->Size() : bottomWall_->Size();
}

// The back wall's depth needs only View3DWalls, not View3D, unlike the side walls.
int TCustomChart::BackWallDepth() const { return View3DWalls() ? backWall_->Size() : 0; }

bool TCustomChart::IsFreeSeriesColor(TColor color, bool checkBackground) const
{
  for (int i = 0; i < SeriesCount(); ++i)
    if (SeriesAt(i).SeriesColor() == color)
      return false;
  // Unlike the panel's version, the back wall's colour also counts as taken when checkBackground
  // is set.
  return !(checkBackground && (color == Color() || color == BackColor()));
}

QString TCustomChart::AxisTitleOrName(const TCustomChartAxis& axis) const
{
  // A caption wins; otherwise the name follows from the axis' kind and side, e.g. horizontal on
  // the other side is the top axis.
  if (!axis.Title().Caption().isEmpty())
    return axis.Title().Caption();
  if (axis.IsDepth())
    return QString::fromLatin1(msg::DepthAxis);
  if (axis.Horizontal())
    return QString::fromLatin1(axis.OtherSide() ? msg::TopAxis : msg::BottomAxis);
  return QString::fromLatin1(axis.OtherSide() ? msg::RightAxis : msg::LeftAxis);
}

void TCustomChart::ListSourceValueNames(const TChartSeries& item, const std::function<void(const QString&)>& proc)
{
  const TChartSeries* source = item.DataSource();
  // A series without a data source gives no names and never calls proc.
  if (source == nullptr)
    return;
  for (int i = 0; i < source->ValueListCount(); ++i)
    proc(source->ValueList(i).Name());
}

void TCustomChart::ExchangeSeries(int index1, int index2)
{
  SeriesList().Exchange(index1, index2);
  Invalidate();
}

void TCustomChart::LegendValueText(const TChartSeries& series, int valueIndex, QString& text) const
{
  text = legend_->PointLegendText(&series, valueIndex);
}

void TCustomChart::DrawBackImage(const TRect& r)
{
  // With the image inside the back wall, the panel-wide background image is skipped here.
  if (!backImageInside_)
    TCustomAxisPanel::DrawBackImage(r);
}

}  // namespace chart
