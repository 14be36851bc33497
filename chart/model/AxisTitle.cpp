/*
 * Holds the setters of an axis title. Caption and angle repaint only when their value changes, the
 * default angle sets both angles without repainting, and Assign copies the caption, the angle and
 * the font settings.
 */
#include "chart/model/AxisTitle.h"

#include "chart/support/Messages.h"
#include "chart/support/Palette.h"
#include "platform/ChangeTo.h"

namespace chart {

void TChartAxisTitle::SetCaption(const QString& caption) { if (platform::ChangeTo(caption_, caption)) Repaint(); }

void TChartAxisTitle::SetAngle(int angle)
{
  if (angle_ == angle)
    return;
  // Runs after the equality test, so setting the current angle again never reaches the check.
  CheckAngle(angle, msg::AxisTitle);
  angle_ = angle;
  Repaint();
}

void TChartAxisTitle::SetDefaultAngle(int angle)
{
  defaultAngle_ = angle;
  angle_ = angle;
}

void TChartAxisTitle::Assign(const TChartAxisTitle& other)
{
  caption_ = other.caption_;
  angle_ = other.angle_;
  TChartFontObject::Assign(other);
}

}  // namespace chart
