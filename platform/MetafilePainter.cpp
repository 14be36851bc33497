/*
 * Maps each device-unit drawing call onto a format's records through the virtual hooks, and
 * remembers the device state it last wrote so it writes that state only when it changes. The
 * cached values start at the device defaults. ForgetDeviceState must be called whenever the format
 * returns the device to those defaults, or later changes would be skipped wrongly. Pens, brushes
 * and fonts are picked through UseShapePen, UseNoPen and UseBrush, which each format implements.
 */
#include "platform/MetafilePainter.h"

namespace platform::gdi {

void RecordPainter::UseRop2(std::uint32_t rop)
{
  if (rop != rop2_)
    Simple(codes_.SetRop2, rop);
  // The cache is updated even when nothing is written, so it always holds the current device
  // value.
  rop2_ = rop;
}

void RecordPainter::UseBackground(const TCanvasState& s)
{
  const std::uint32_t mode = s.BkMode == TBkMode::bmOpaque ? OPAQUE : TRANSPARENT;
  if (mode != bkMode_)
    Simple(codes_.SetBkMode, mode);
  bkMode_ = mode;
  // Colours are compared as their RGB codes, so a different TColor with the same RGB writes
  // nothing.
  if (ColorRef(s.BkColor) != bkColor_)
    Color(codes_.SetBkColor, s.BkColor);
  bkColor_ = ColorRef(s.BkColor);
}

void RecordPainter::UseTextColor(TColor color)
{
  if (ColorRef(color) != textColor_)
    Color(codes_.SetTextColor, color);
  textColor_ = ColorRef(color);
}

void RecordPainter::UseTextAlign(unsigned align)
{
  // The update-current-position flag is always stripped, so text is placed at the point given,
  // never at the current position.
  align &= ~TA_UPDATECP;
  if (align != textAlign_)
    Simple(codes_.SetTextAlign, align);
  textAlign_ = align;
}

void RecordPainter::ForgetDeviceState()
{
  // These match the initial member values: copy mode, opaque background, white background, black
  // text, alignment 0.
  rop2_ = R2_COPYPEN;
  bkMode_ = OPAQUE;
  bkColor_ = 0xFFFFFF;
  textColor_ = 0;
  textAlign_ = 0;
}

void RecordPainter::ShapeTools(const TCanvasState& s, bool filled)
{
  UseShapePen(s.Pen);
  // An unfilled figure gets a clear brush, so a line or arc never fills anything.
  UseBrush(filled ? s.Brush : TBrushData{clWhite, TBrushStyle::bsClear, {}});
  // The pen's mode sets the raster operation for the whole figure, fill included.
  UseRop2(Rop2(s.Pen.Mode));
  UseBackground(s);
}

void RecordPainter::Fill(const TCanvasState& s, const TRect& r)
{
  // Nothing is written for an empty box or a clear brush.
  if (r.IsEmpty() || BrushStyle(s.Brush) == BS_NULL)
    return;
  UseNoPen();
  UseBrush(s.Brush);
  // Fills always copy, whatever mode the pen has.
  UseRop2(R2_COPYPEN);
  UseBackground(s);
  BoxRecord(codes_.Rectangle, {r.Left, r.Top, r.Right + 1, r.Bottom + 1}, {});  // no pen: one more row and column
}

void RecordPainter::Paint(const TCanvasRecord& r)
{
  const TCanvasState& s = r.State;
  switch (r.Op) {
  case TCanvasOp::LineTo:
    ShapeTools(s, false);
    PointRecord(codes_.MoveTo, r.Points[0]);
    PointRecord(codes_.LineTo, r.Points[1]);
    return;
  case TCanvasOp::Polyline: ShapeTools(s, false); Poly(false, r.Points); return;
  case TCanvasOp::Polygon: ShapeTools(s, true); Poly(true, r.Points); return;
  case TCanvasOp::Rectangle:
  case TCanvasOp::Ellipse:
    ShapeTools(s, true);
    BoxRecord(r.Op == TCanvasOp::Rectangle ? codes_.Rectangle : codes_.Ellipse, r.RectAt(0), {});
    return;
  case TCanvasOp::RoundRect:
    ShapeTools(s, true);
    // Point 2 holds the corner size.
    BoxRecord(codes_.RoundRect, r.RectAt(0), std::span(r.Points).subspan(2, 1));
    return;
  case TCanvasOp::Arc:
  case TCanvasOp::Pie:
  case TCanvasOp::Chord:
    ShapeTools(s, r.Op != TCanvasOp::Arc);
    BoxRecord(r.Op == TCanvasOp::Arc ? codes_.Arc : r.Op == TCanvasOp::Pie ? codes_.Pie : codes_.Chord, r.RectAt(0),
              std::span(r.Points).subspan(2, 2));
    return;
  case TCanvasOp::FillRect: Fill(s, r.RectAt(0)); return;
  case TCanvasOp::FrameRect: {
    const TRect b = r.RectAt(0);
    // Four one-pixel strips: top and bottom span the full width, and the sides fit between them.
    // E.g. box (0,0,10,5) gives (0,0,10,1), (0,4,10,5), (0,1,1,4) and (9,1,10,4). For a box one
    // row high the two sides are empty and skipped.
    Fill(s, {b.Left, b.Top, b.Right, b.Top + 1});
    Fill(s, {b.Left, b.Bottom - 1, b.Right, b.Bottom});
    Fill(s, {b.Left, b.Top + 1, b.Left + 1, b.Bottom - 1});
    Fill(s, {b.Right - 1, b.Top + 1, b.Right, b.Bottom - 1});
    return;
  }
  case TCanvasOp::PatBlt: {
    TCanvasState solid = s;
    // Blackness and whiteness fill with a solid black or white brush; a pattern copy fills with
    // the current brush.
    if (r.Value == cmBlackness || r.Value == cmWhiteness)
      solid.Brush = {r.Value == cmBlackness ? clBlack : clWhite, TBrushStyle::bsSolid, {}};
    else if (r.Value != cmPatCopy)
      return;  // inverting fills are screen effects
    Fill(solid, r.RectAt(0));
    return;
  }
  case TCanvasOp::SetPixel: PixelRecord(r.Points[0], r.Value); return;
  case TCanvasOp::TextOut: Text(r); return;
  case TCanvasOp::DrawImage:
    UseBrush(s.Brush);  // merge copies take it
    Image(r);
    return;
  default: return;  // focus rectangles are screen effects
  }
}

}  // namespace platform::gdi
