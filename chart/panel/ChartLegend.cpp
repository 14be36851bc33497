// The legend's settings, its items and their texts.
#include "chart/panel/ChartLegend.h"

#include "chart/model/ChartSeries.h"
#include "chart/panel/CustomAxisPanel.h"
#include "chart/support/ChartExceptions.h"
#include "chart/support/Messages.h"
#include "chart/support/TextLines.h"
#include "platform/ChangeTo.h"

#include <algorithm>

namespace chart {

namespace {

// Percentage settings must lie in 0..100; any other value throws with the given message.
void CheckPercent(int value, const char* message)
{
  if (value < 0 || value > 100)
    throw LegendException(QString::fromLatin1(message));
}

}  // namespace

// The brush, dividing lines and frame call Invalidate on any change, which invalidates the owning
// chart, so chart_ must outlive the legend.
TCustomChartLegend::TCustomChartLegend(TCustomAxisPanel& chart)
    : TChartFontObject(&chart),
      chart_(chart),
      brush_(std::make_unique<TChartBrush>([this] { Invalidate(); })),
      dividingLines_(std::make_unique<TChartHiddenPen>([this] { Invalidate(); })),
      frame_(std::make_unique<TChartPen>([this] { Invalidate(); }))
{
}

TCustomChartLegend::~TCustomChartLegend() = default;

void TCustomChartLegend::Invalidate() const { chart_.Invalidate(); }

void TCustomChartLegend::SetAlignment(TLegendAlignment value)
{
  if (platform::ChangeTo(alignment_, value))
    Repaint();
}

void TCustomChartLegend::SetBrush(const platform::TBrush& brush)
{
  brush_->SetData(brush.Data());
  Invalidate();
}

void TCustomChartLegend::SetColor(platform::TColor value) { if (platform::ChangeTo(color_, value)) Invalidate(); }

// The equality test comes first, so setting the current value never throws.
void TCustomChartLegend::SetColorWidth(int value)
{
  if (value == colorWidth_)
    return;
  CheckPercent(value, msg::LegendColorWidth);
  colorWidth_ = value;
  Invalidate();
}

void TCustomChartLegend::SetFirstValue(int value)
{
  if (value == firstValue_)
    return;
  // 0 starts the legend at the first item; negative values are rejected.
  if (value < 0)
    throw LegendException(QString::fromLatin1(msg::FirstLegendValue));
  firstValue_ = value;
  Invalidate();
}

void TCustomChartLegend::SetHorizMargin(int value) { if (platform::ChangeTo(horizMargin_, value)) Invalidate(); }

void TCustomChartLegend::SetInverted(bool value) { if (platform::ChangeTo(inverted_, value)) Invalidate(); }

void TCustomChartLegend::SetLegendStyle(TLegendStyle value)
{
  if (!platform::ChangeTo(legendStyle_, value))
    return;
  // The style is resolved before the repaint so the items match the new setting.
  ResolveStyle();
  Repaint();
}

void TCustomChartLegend::SetMaxNumRows(int value) { if (platform::ChangeTo(maxNumRows_, value)) Invalidate(); }

void TCustomChartLegend::SetResizeChart(bool value) { if (platform::ChangeTo(resizeChart_, value)) Invalidate(); }

void TCustomChartLegend::SetShadowColor(platform::TColor value) { if (platform::ChangeTo(shadowColor_, value)) Invalidate(); }

void TCustomChartLegend::SetShadowSize(int value) { if (platform::ChangeTo(shadowSize_, value)) Invalidate(); }

void TCustomChartLegend::SetTextStyle(TLegendTextStyle value)
{
  if (platform::ChangeTo(textStyle_, value))
    Repaint();
}

void TCustomChartLegend::SetTopPos(int value)
{
  if (value == topPos_)
    return;
  CheckPercent(value, msg::LegendTopPos);
  topPos_ = value;
  Invalidate();
}

void TCustomChartLegend::SetVertMargin(int value) { if (platform::ChangeTo(vertMargin_, value)) Invalidate(); }

void TCustomChartLegend::SetVisible(bool value) { if (platform::ChangeTo(visible_, value)) Invalidate(); }

void TChartLegend::SetVisible(bool value) { TCustomChartLegend::SetVisible(value); }

// The resolved style is recomputed from this legend's own chart rather than copied.
void TCustomChartLegend::Assign(const TCustomChartLegend& other)
{
  alignment_ = other.alignment_;
  brush_->SetData(other.brush_->Data());
  color_ = other.color_;
  colorWidth_ = other.colorWidth_;
  dividingLines_->Assign(*other.dividingLines_);
  firstValue_ = other.firstValue_;
  frame_->Assign(*other.frame_);
  horizMargin_ = other.horizMargin_;
  inverted_ = other.inverted_;
  legendStyle_ = other.legendStyle_;
  maxNumRows_ = other.maxNumRows_;
  resizeChart_ = other.resizeChart_;
  shadowColor_ = other.shadowColor_;
  shadowSize_ = other.shadowSize_;
  textStyle_ = other.textStyle_;
  topPos_ = other.topPos_;
  vertMargin_ = other.vertMargin_;
  visible_ = other.visible_;
  ResolveStyle();
  TChartFontObject::Assign(other);
}

// Only these two codes repaint the legend; every other code is ignored.
void TCustomChartLegend::Notify(int code)
{
  constexpr int kChanged = 0xB00B;
  constexpr int kRepaint = 0xB00D;
  if (code == kChanged || code == kRepaint)
    Repaint();
}

// Items

bool TCustomChartLegend::IsVertical() const
{
  return alignment_ == TLegendAlignment::laLeft || alignment_ == TLegendAlignment::laRight;
}

int TCustomChartLegend::ActiveSeriesCount() const
{
  int count = 0;
  for (int i = 0; i < chart_.SeriesCount(); ++i)
    count += chart_.SeriesAt(i).Active() ? 1 : 0;
  return count;
}

// Returns the first active series in chart order, or null if none is active.
TChartSeries* TCustomChartLegend::FirstActiveSeries() const
{
  for (int i = 0; i < chart_.SeriesCount(); ++i)
    if (chart_.SeriesAt(i).Active())
      return &chart_.SeriesAt(i);
  return nullptr;
}

// With lsAuto, fewer than two active series show the values of the single series; two or more show
// one item per series.
void TCustomChartLegend::ResolveStyle()
{
  if (legendStyle_ != TLegendStyle::lsAuto)
    resolvedStyle_ = legendStyle_;
  else
    resolvedStyle_ = ActiveSeriesCount() < 2 ? TLegendStyle::lsValues : TLegendStyle::lsSeries;
}

// lsValues counts the first active series' items, if it shows in the legend; other styles count
// series until ActiveLegendSeries returns null. For example, 10 items with firstValue_ 3 give 7,
// and never less than 0.
int TCustomChartLegend::TotalLegendItems() const
{
  int count = 0;
  if (resolvedStyle_ == TLegendStyle::lsValues) {
    const TChartSeries* first = FirstActiveSeries();
    if (first != nullptr && first->ShowInLegend())
      count = first->CountLegendItems();
  } else {
    while (chart_.ActiveLegendSeries(count) != nullptr)
      ++count;
  }
  return std::max(0, count - firstValue_);
}

int TCustomChartLegend::MaxLegendTextWidth(int count) const
{
  const int total = TotalLegendItems();
  // A negative count measures all items.
  const int n = count < 0 ? total : std::min(count, total);
  const TTeeCanvas3D& canvas = chart_.Canvas();
  int widest = 0;
  // Measuring starts at firstValue_, so skipped items do not widen the legend.
  for (int i = firstValue_; i < firstValue_ + n; ++i)
    widest = std::max(widest, canvas.TextWidthOf(LegendText(i)));
  return widest;
}

QString TCustomChartLegend::PointLegendText(const TChartSeries* series, int valueIndex) const
{
  if (series == nullptr || valueIndex < 0)
    return {};
  QString text = series->LegendString(valueIndex, textStyle_);
  // Line separators become spaces so each item stays on one line.
  text.replace(QChar(kLineSeparator), QChar(' '));
  return text;
}

QString TCustomChartLegend::LegendText(int index) const
{
  QString text;
  switch (resolvedStyle_) {
  case TLegendStyle::lsValues: {
    const TChartSeries* first = FirstActiveSeries();
    if (first != nullptr && index >= 0 && index < first->CountLegendItems())
      text = PointLegendText(first, index);
    break;
  }
  case TLegendStyle::lsLastValues:
    // Each legend series shows its last point; an empty series asks for index -1 and gets empty
    // text.
    if (const TChartSeries* s = chart_.ActiveLegendSeries(index))
      text = PointLegendText(s, s->Count() - 1);
    break;
  // lsSeries, and any style not handled above, shows the series title.
  default:
    text = chart_.SeriesLegendTitle(index);
    break;
  }
  // The callback sees the computed text and may replace it.
  if (OnGetLegendText)
    OnGetLegendText(chart_, resolvedStyle_, index, text);
  return text;
}

}  // namespace chart
