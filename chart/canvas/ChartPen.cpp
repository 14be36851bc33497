/*
 * Chart pens keep two flags beside the platform pen and call an optional notification when a flag
 * setter actually changes a value. The derived pens apply their defaults through Defaults with the
 * notification detached, and attach the caller's notification only afterwards.
 */
#include "chart/canvas/ChartPen.h"

#include <utility>

namespace chart {

TChartPen::TChartPen(std::function<void()> onChange) { OnChange = std::move(onChange); }

void TChartPen::SetFlag(bool& flag, bool on)
{
  // Setting the value it already has returns here, so no notification fires.
  if (on == flag)
    return;
  flag = on;
  // An empty notification is skipped.
  if (OnChange)
    OnChange();
}

void TChartPen::SetSmallDots(bool on) { SetFlag(smallDots_, on); }

void TChartPen::SetVisible(bool on) { SetFlag(visible_, on); }

void TChartPen::Assign(const TChartPen& other)
{
  // The flags are copied straight into the fields, not through SetFlag, so copying them never
  // calls OnChange. The platform pen's own Assign follows.
  smallDots_ = other.smallDots_;
  visible_ = other.visible_;
  platform::TPen::Assign(other);
}

namespace {
// Constructor defaults are set before the notification is attached, so they notify nobody.
template <class Setup>
void Defaults(TChartPen& pen, std::function<void()> onChange, Setup setup)
{
  pen.OnChange = nullptr;
  setup(pen);
  pen.OnChange = std::move(onChange);
}
}  // namespace

// The base is constructed with an empty notification. The one passed here reaches the pen only
// when Defaults attaches it at the end.
TChartHiddenPen::TChartHiddenPen(std::function<void()> onChange)
{
  Defaults(*this, std::move(onChange), [](TChartPen& p) { p.SetVisible(false); });
}

TDottedGrayPen::TDottedGrayPen(std::function<void()> onChange)
{
  Defaults(*this, std::move(onChange), [](TChartPen& p) {
    p.SetColor(platform::clGray);
    p.SetStyle(platform::TPenStyle::psDot);
  });
}

TDarkGrayPen::TDarkGrayPen(std::function<void()> onChange)
{
  Defaults(*this, std::move(onChange), [](TChartPen& p) { p.SetColor(platform::clGray); });
}

TChartAxisPen::TChartAxisPen(std::function<void()> onChange)
{
  Defaults(*this, std::move(onChange), [](TChartPen& p) { p.SetWidth(2); });
}

TChartArrowPen::TChartArrowPen(std::function<void()> onChange)
{
  Defaults(*this, std::move(onChange), [](TChartPen& p) { p.SetColor(platform::clWhite); });
}

}  // namespace chart
