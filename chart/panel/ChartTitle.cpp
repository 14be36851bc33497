/*
 * Holds a chart title's settings. Each setter repaints only when ChangeTo reports a change, and
 * the brush and frame repaint through their callbacks. The font's default colour and style are
 * kept, so IsTitleFontStored can tell whether the font departs from them. Drawing code records
 * titleRect_, and Clicked tests points against it.
 */
#include "chart/panel/ChartTitle.h"

#include "chart/support/ChartFont.h"
#include "platform/ChangeTo.h"

namespace chart {

TChartTitle::TChartTitle(TParentChart* chart)
    : TChartFontObject(chart), brush_([this] { Repaint(); }), frame_([this] { Repaint(); })
{
  brush_.SetStyle(platform::TBrushStyle::bsSolid);
  // The font starts in the default colour.
  Font().SetColor(defaultFontColor_);
}

void TChartTitle::SetAdjustFrame(bool on) { if (platform::ChangeTo(adjustFrame_, on)) Repaint(); }

void TChartTitle::SetAlignment(TAlignment alignment) { if (platform::ChangeTo(alignment_, alignment)) Repaint(); }

void TChartTitle::SetColor(platform::TColor color) { if (platform::ChangeTo(color_, color)) Repaint(); }

void TChartTitle::SetText(const QStringList& lines) { if (platform::ChangeTo(text_, lines)) Repaint(); }

void TChartTitle::SetVisible(bool on) { if (platform::ChangeTo(visible_, on)) Repaint(); }

void TChartTitle::SetFontDefaults(platform::TColor color, platform::TFontStyles style)
{
  defaultFontColor_ = color;
  defaultFontStyle_ = style;
  Font().SetColor(color);
  Font().SetStyle(style);
}

bool TChartTitle::IsTitleFontStored() const
{
  const platform::TFont& font = Font();
  // The font counts as stored when any of its name, size, colour or style differs from the
  // defaults.
  return font.Name() != DefaultFontName() || font.Size() != DefaultFontSize() || font.Color() != defaultFontColor_ ||
         font.Style() != defaultFontStyle_;
}

bool TChartTitle::Clicked(int x, int y) const
{
  // The rectangle is half-open, and a hidden title never counts as clicked.
  return visible_ && x >= titleRect_.Left && x < titleRect_.Right && y >= titleRect_.Top && y < titleRect_.Bottom;
}

// Copies settings without repainting; titleRect_ is not copied.
void TChartTitle::Assign(const TChartTitle& other)
{
  TChartFontObject::Assign(other);
  adjustFrame_ = other.adjustFrame_;
  alignment_ = other.alignment_;
  brush_.Assign(other.brush_);
  color_ = other.color_;
  frame_.Assign(other.frame_);
  text_ = other.text_;
  visible_ = other.visible_;
  defaultFontColor_ = other.defaultFontColor_;
  defaultFontStyle_ = other.defaultFontStyle_;
}

}  // namespace chart
