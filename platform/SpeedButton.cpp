/*
 * A custom-painted toolbar button. With group index 0 it only clicks; with a nonzero group it
 * latches down, and going down releases any sibling speed button of the same group. Mouse tracking
 * keeps pressed_ in step with the pointer and clicks only on a release inside. The glyph is a
 * strip of up to four images chosen by state, and Paint draws the face and then the glyph and
 * caption, shifted one dot when sunken.
 */
#include "platform/SpeedButton.h"

#include "platform/Canvas.h"
#include "platform/CanvasEdge.h"
#include "platform/Hints.h"

#include <QEvent>

namespace platform {

namespace {

constexpr int kSpacing = 4;  // between glyph and caption

// The face of a button that stays down: button face and highlight in a checker.
const TBitmap& DownPattern()
{
  // Built once on first use and shared by every button.
  static const TBitmap pattern = [] {
    TBitmap b(8, 8);
    // Where x + y is even the face colour is set, where it is odd the highlight, so neighbouring
    // pixels alternate.
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        b.Canvas().SetPixel(x, y, (x + y) % 2 == 0 ? ColorToRGB(clBtnFace) : ColorToRGB(clBtnHighlight));
    return b;
  }();
  return pattern;
}

// One image of a glyph strip, its background colour (the bottom-left pixel's) left out.
TBitmap GlyphPart(const TBitmap& glyph, int index, int count)
{
  // E.g. a 64-dot strip of 4 images gives each 16 dots; the division drops any remainder.
  const int width = glyph.Width() / count;
  TBitmap part;
  part.SetImage(glyph.Image().copy(index * width, 0, width, glyph.Height()));
  part.SetTransparent(true);
  return part;
}

// The disabled look of an image: its dark pixels embossed, white below right and shadow on top.
void DrawEmbossed(TCanvas& canvas, int x, int y, const TBitmap& picture)
{
  const QImage& source = picture.Image();
  const QRgb background = source.pixel(0, source.height() - 1);
  constexpr TColor kMark = RGB(255, 0, 255);
  // Two passes: the highlight copy one dot down and right first, then the shadow copy unshifted on
  // top of it.
  for (const auto& [dx, color] : {std::pair{1, ColorToRGB(clBtnHighlight)}, std::pair{0, ColorToRGB(clBtnShadow)}}) {
    TBitmap mask(source.width(), source.height());
    mask.Canvas().Brush().SetColor(kMark);
    // Filled with the mark colour, which is then made transparent, so only the pixels set below
    // show.
    mask.Canvas().FillRect({0, 0, source.width(), source.height()});
    for (int py = 0; py < source.height(); ++py)
      for (int px = 0; px < source.width(); ++px) {
        const QRgb p = source.pixel(px, py);
        // Only pixels that differ from the background and are darker than grey 192 are embossed.
        if (p != background && qGray(p) < 192)
          mask.Canvas().SetPixel(px, py, color);
      }
    mask.SetTransparent(true);
    mask.SetTransparentColor(kMark);
    canvas.Draw(x + dx, y + dx, mask);
  }
}

}  // namespace

TSpeedButton::TSpeedButton(QWidget* parent) : CustomControl(parent)
{
  setFocusPolicy(Qt::NoFocus);
  SetColor(clBtnFace);
  resize(23, 22);
}

void TSpeedButton::SetGlyph(const TBitmap& glyph, int numGlyphs)
{
  glyph_ = glyph;
  // An empty glyph counts as one image; otherwise the count is held to 1 through 4.
  numGlyphs_ = glyph.Empty() ? 1 : std::clamp(numGlyphs, 1, 4);
  Invalidate();
}

template <typename Action>
void TSpeedButton::ForEachInGroup(Action action) const
{
  if (group_ == 0 || parentWidget() == nullptr)
    return;
  // A checked cast: the class has no meta-object of its own, so a meta-object cast would take any
  // sibling widget (a check box, say) for a speed button and write into it.
  for (QObject* child : parentWidget()->children())
    if (auto* other = dynamic_cast<TSpeedButton*>(child); other != nullptr && other != this && other->group_ == group_)
      action(*other);
}

void TSpeedButton::ReleaseOthers()
{
  ForEachInGroup([](TSpeedButton& other) {
    if (other.down_) {
      other.down_ = false;
      other.Invalidate();
    }
  });
}

void TSpeedButton::SetGroupIndex(int group)
{
  // A negative group counts as none, and an ungrouped button can't stay down.
  group_ = std::max(group, 0);
  if (group_ == 0)
    down_ = false;
  else if (down_)
    ReleaseOthers();
  Invalidate();
}

void TSpeedButton::SetAllowAllUp(bool on)
{
  allowAllUp_ = on;
  // The setting is shared, so every button of the group keeps the same rule.
  ForEachInGroup([on](TSpeedButton& other) { other.allowAllUp_ = on; });
}

void TSpeedButton::SetDown(bool on)
{
  if (group_ == 0)
    on = false;
  // A down button can be raised only with allowAllUp_; e.g. without it, clicking the down button
  // of a group leaves it down.
  if (on == down_ || (down_ && !allowAllUp_))
    return;
  down_ = on;
  if (on)
    ReleaseOthers();
  Invalidate();
}

void TSpeedButton::SetEnabled(bool on)
{
  setEnabled(on);
  Invalidate();
}

void TSpeedButton::SetHint(const QString& hint)
{
  platform::SetHint(*this, hint);
}

QString TSpeedButton::Hint() const
{
  return platform::Hint(*this);
}

void TSpeedButton::SetShowHint(bool on)
{
  platform::SetShowHint(*this, on);
}

void TSpeedButton::Click()
{
  if (!isEnabled() || isHidden())
    return;
  if (group_ != 0)
    SetDown(!down_);
  // OnClick runs even when the down state did not change.
  if (OnClick)
    OnClick();
}

void TSpeedButton::MouseDown(TMouseButton button, TShiftState, int, int)
{
  if (button != mbLeft || !isEnabled())
    return;
  pressed_ = tracking_ = true;
  Invalidate();
}

void TSpeedButton::MouseMove(TShiftState, int x, int y)
{
  if (!tracking_)
    return;
  // pressed_ follows whether the pointer is over the button, so the face rises when dragged off
  // and sinks again on return.
  const bool inside = rect().contains(x, y);
  if (inside != pressed_) {
    pressed_ = inside;
    Invalidate();
  }
}

void TSpeedButton::MouseUp(TMouseButton button, TShiftState, int x, int y)
{
  if (button != mbLeft || !tracking_)
    return;
  tracking_ = pressed_ = false;
  Invalidate();
  // Released outside, the press ends without a click.
  if (rect().contains(x, y))
    Click();
}

void TSpeedButton::MouseEnter()
{
  mouseIn_ = true;
  if (flat_)
    Invalidate();
}

void TSpeedButton::MouseLeave()
{
  mouseIn_ = false;
  if (flat_)
    Invalidate();
}

void TSpeedButton::changeEvent(QEvent* event)
{
  if (event->type() == QEvent::EnabledChange) {
    // Disabling during a press ends tracking, so the button is not left sunken.
    tracking_ = pressed_ = false;
    Invalidate();
  }
  CustomControl::changeEvent(event);
}

int TSpeedButton::GlyphIndex() const
{
  // Image 1 is the disabled one, 2 pressed, 3 down; e.g. with 3 images a down button shows image
  // 0.
  if (!isEnabled())
    return numGlyphs_ > 1 ? 1 : 0;
  if (pressed_ && numGlyphs_ > 2)
    return 2;
  if (down_ && numGlyphs_ > 3)
    return 3;
  return 0;
}

void TSpeedButton::Paint(TCanvas& canvas)
{
  const bool sunken = pressed_ || down_;
  PaintFace(canvas, sunken);
  PaintContent(canvas, sunken ? 1 : 0);
}

void TSpeedButton::PaintFace(TCanvas& canvas, bool sunken) const
{
  TRect r{0, 0, width(), height()};
  if (flat_) {
    if (sunken)
      DrawEdge(canvas, r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    else if (mouseIn_ && isEnabled())
      DrawEdge(canvas, r, BDR_RAISEDINNER, BF_RECT | BF_ADJUST);
  } else {
    DrawEdge(canvas, r, sunken ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_ADJUST | (sunken ? 0 : BF_SOFT));
  }
  // The checker marks a latched button; while it is pressed the plain sunken face is shown.
  if (down_ && !pressed_) {
    canvas.Brush().SetBitmap(&DownPattern());
    canvas.FillRect(r);
    canvas.Brush().SetBitmap(nullptr);
  }
}

void TSpeedButton::PaintContent(TCanvas& canvas, int offset) const
{
  const bool hasGlyph = !glyph_.Empty();
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  const TSize text = caption_.isEmpty() ? TSize{} : canvas.TextExtent(caption_);
  const int glyphWidth = hasGlyph ? glyph_.Width() / numGlyphs_ : 0;
  const int spacing = hasGlyph && !caption_.isEmpty() ? kSpacing : 0;
  // Glyph, spacing and caption are centred as one block: e.g. a 23-wide button with a 16-wide
  // glyph and no caption starts at (23 - 16) / 2 = 3, plus 1 when sunken.
  int x = (width() - glyphWidth - spacing - text.cx) / 2 + offset;
  if (hasGlyph) {
    const int y = (height() - glyph_.Height()) / 2 + offset;
    const int index = GlyphIndex();
    // Disabled with no image of its own, the first image is drawn embossed.
    if (!isEnabled() && index == 0)
      DrawEmbossed(canvas, x, y, GlyphPart(glyph_, 0, numGlyphs_));
    else
      canvas.Draw(x, y, GlyphPart(glyph_, index, numGlyphs_));
    x += glyphWidth + spacing;
  }
  if (caption_.isEmpty())
    return;
  const int y = (height() - text.cy) / 2 + offset;
  if (!isEnabled()) {
    // A disabled caption is drawn twice: highlight one dot down and right, then shadow over it.
    canvas.Font().SetColor(clBtnHighlight);
    canvas.TextOut(x + 1, y + 1, caption_);
    canvas.Font().SetColor(clBtnShadow);
  } else {
    canvas.Font().SetColor(clBtnText);
  }
  canvas.TextOut(x, y, caption_);
}

}  // namespace platform
