/*
 * TCanvas turns each drawing method into a TCanvasCall that carries a snapshot of the drawing
 * state, and passes it to the back end's virtual Render; clip, save, restore and mapping changes
 * go to StateCall instead. Drawing goes through Emit, which clamps points beyond the coordinate
 * limit, then EmitWithin, which attaches CurrentState and fires OnChange. CurrentState compares
 * pen, brush and font on each call but copies the other fields only when stateStale_ is set, so
 * every setter of those fields must set it. Play replays records inside a base mapping and clip,
 * with playDepth_ guarding the caller's saves.
 */
#include "platform/Canvas.h"

#include "platform/CanvasClip.h"
#include "platform/CanvasRounding.h"
#include "platform/FontCache.h"
#include "platform/Picture.h"


namespace platform {

// One entry of the saved_ stack: everything RestoreState puts back, including the playback base
// mapping and clip, so a Play nested inside another gets its outer playback state back.
struct TCanvas::TSaved {
  TPenData Pen;
  TBrushData Brush;
  TFontData Font;
  TBkMode BkMode;
  TColor BkColor;
  unsigned TextAlign;
  TCopyMode CopyMode;
  TPoint PenPos;
  bool Clipped;
  TRegion Clip;
  TCanvasMapping Mapping;
  TCanvasMapping PlayBase;
  bool MetaClipped;
  TRegion MetaClip;
};

TCanvas::TCanvas()
    : measureFont_(std::make_unique<TQtFontCache>())
{
  // The handler captures this; copying is deleted, so the pointer stays with its canvas.
  brush_.OnChange = [this] { BrushChanged(); };
}

TCanvas::~TCanvas() = default;

// A solid brush without a bitmap gives an opaque background in its colour; any other brush gives a
// transparent background and leaves bkColor_ as it was. Both fields live in the cached state, so
// it is marked stale.
void TCanvas::BrushChanged()
{
  if (brush_.Style() == TBrushStyle::bsSolid && !brush_.HasBitmap()) {
    bkMode_ = TBkMode::bmOpaque;
    bkColor_ = brush_.Color();
  } else {
    bkMode_ = TBkMode::bmTransparent;
  }
  stateStale_ = true;
}

const TCanvasState& TCanvas::CurrentState() const
{
  // Pen, brush and font are compared (their change handlers belong to the canvas's users); the
  // rest changes only through the canvas, which marks it stale.
  if (!(state_.Pen == pen_.Data()))
    state_.Pen = pen_.Data();
  if (!(state_.Brush == brush_.Data()))
    state_.Brush = brush_.Data();
  if (!(state_.Font == font_.Data()))
    state_.Font = font_.Data();
  // CopyMode and the pen position are not part of the state, so changing them needs no staleness
  // flag.
  if (stateStale_) {
    state_.BkMode = bkMode_;
    state_.BkColor = bkColor_;
    state_.TextAlign = textAlign_;
    state_.Clipped = clipped_;
    state_.Clip = clip_;
    state_.Mapping = mapping_;
    stateStale_ = false;
  }
  return state_;
}

const QString& TCanvas::NoText()
{
  // A static empty value, so the defaulted reference parameters of Emit and Notify bind to an
  // object that outlives every call.
  static const QString none;
  return none;
}

const QImage& TCanvas::NoImage()
{
  static const QImage none;
  return none;
}

void TCanvas::Emit(TCanvasOp op, std::span<const TPoint> points, const QString& text, std::uint32_t value,
                   const QImage& image)
{
  // Without a far-out point the caller's span is used as is; otherwise a copy has each coordinate
  // clamped by ClampCoord, which squeezes a shape's far corners onto the limit rather than cutting
  // it.
  if (!AnyFarOut(points)) {
    EmitWithin(op, points, text, value, image);
    return;
  }
  std::vector<TPoint> kept(points.begin(), points.end());
  for (TPoint& p : kept)
    p = {ClampCoord(p.X), ClampCoord(p.Y)};
  EmitWithin(op, kept, text, value, image);
}

void TCanvas::EmitWithin(TCanvasOp op, std::span<const TPoint> points, const QString& text, std::uint32_t value,
                         const QImage& image)
{
  Render(TCanvasCall{op, points, text, image, value, CurrentState()});
  // OnChange fires only after Render has returned, once per emitted call.
  if (OnChange)
    OnChange();
}

void TCanvas::Notify(TCanvasOp op, std::span<const TPoint> points)
{
  // State calls carry an empty state; callers change the canvas's own fields before notifying, so
  // StateCall sees the change already made.
  static const TCanvasState kNoState;
  StateCall(TCanvasCall{op, points, NoText(), NoImage(), 0, kNoState});
}

void TCanvas::MoveTo(int x, int y)
{
  // Only moves the pen; nothing is rendered and OnChange is not fired.
  penPos_ = {x, y};
  Notify(TCanvasOp::MoveTo, {penPos_});
}

void TCanvas::LineTo(int x, int y)
{
  TPoint from = penPos_;
  // The pen moves to the requested end even when ClipSegmentToLimit cuts the segment in place or
  // finds nothing left, in which case nothing is drawn.
  penPos_ = {x, y};
  TPoint to = penPos_;
  if (ClipSegmentToLimit(from, to))
    Emit(TCanvasOp::LineTo, {from, to});
}

void TCanvas::Polyline(std::span<const TPoint> points)
{
  if (points.size() < 2)
    return;
  if (!AnyFarOut(points)) {
    EmitWithin(TCanvasOp::Polyline, points);
    return;
  }
  // A polyline crossing the limit can come back as several runs; each is emitted on its own and
  // fires OnChange.
  for (const std::vector<TPoint>& run : ClipPolylineToLimit(points))
    Emit(TCanvasOp::Polyline, run);
}

void TCanvas::Polygon(std::span<const TPoint> points)
{
  if (points.size() < 2)
    return;
  if (!AnyFarOut(points)) {
    EmitWithin(TCanvasOp::Polygon, points);
    return;
  }
  const std::vector<TPoint> cut = ClipPolygonToLimit(points);
  // Cutting keeps one polygon; with fewer than two points left nothing is drawn.
  if (cut.size() >= 2)
    Emit(TCanvasOp::Polygon, cut);
}

void TCanvas::Polygons(const TPolygonBatch& batch)
{
  if (batch.Empty())
    return;
  // The whole batch fires OnChange once; the canvas's own brush is never touched, only copies of
  // the state.
  RenderPolygons(batch, CurrentState());
  if (OnChange)
    OnChange();
}

void TCanvas::SetBatchBrushColor(TCanvasState& s, TColor color)
{
  s.Brush.Color = color;
  // Mirrors BrushChanged for a state copy: the background colour follows only a solid brush
  // without a pattern, and the background mode is left unchanged.
  if (s.Brush.Style == TBrushStyle::bsSolid && s.Brush.Pattern.isNull())
    s.BkColor = color;
}

void TCanvas::RenderPolygons(const TPolygonBatch& batch, const TCanvasState& s)
{
  // One copy for the whole batch; the colour is overwritten for every polygon, so none leaks into
  // the next.
  TCanvasState each = s;
  for (std::size_t k = 0; k < batch.Size(); ++k) {
    SetBatchBrushColor(each, batch.Color(k));
    RenderPolygon(batch.Points(k), each);
  }
}

void TCanvas::RenderPolygon(std::span<const TPoint> points, const TCanvasState& s)
{
  if (points.size() < 2)
    return;
  if (!AnyFarOut(points)) {
    Render(TCanvasCall{TCanvasOp::Polygon, points, NoText(), NoImage(), 0, s});
    return;
  }
  // Unlike Polygon this does not go through Emit, so the cut points are clamped here and OnChange
  // is left to the caller.
  std::vector<TPoint> cut = ClipPolygonToLimit(points);
  if (cut.size() < 2)
    return;
  for (TPoint& p : cut)
    p = {ClampCoord(p.X), ClampCoord(p.Y)};
  Render(TCanvasCall{TCanvasOp::Polygon, cut, NoText(), NoImage(), 0, s});
}

void TCanvas::Rectangle(int left, int top, int right, int bottom)
{
  Emit(TCanvasOp::Rectangle, {{left, top}, {right, bottom}});
}

void TCanvas::Ellipse(int left, int top, int right, int bottom)
{
  Emit(TCanvasOp::Ellipse, {{left, top}, {right, bottom}});
}

void TCanvas::RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight)
{
  // The third point holds the corner size, so a huge corner size is clamped like a corner point.
  Emit(TCanvasOp::RoundRect, {{left, top}, {right, bottom}, {cornerWidth, cornerHeight}});
}

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
  Emit(TCanvasOp::Arc, {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}});
}

void TCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
  Emit(TCanvasOp::Pie, {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}});
}

void TCanvas::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
  Emit(TCanvasOp::Chord, {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}});
}

void TCanvas::FillRect(const TRect& r)
{
  Emit(TCanvasOp::FillRect, {{r.Left, r.Top}, {r.Right, r.Bottom}});
}

void TCanvas::FrameRect(const TRect& r)
{
  Emit(TCanvasOp::FrameRect, {{r.Left, r.Top}, {r.Right, r.Bottom}});
}

void TCanvas::DrawFocusRect(const TRect& r)
{
  Emit(TCanvasOp::FocusRect, {{r.Left, r.Top}, {r.Right, r.Bottom}});
}

void TCanvas::PatBlt(const TRect& r, TCopyMode rop)
{
  // The raster operation travels in the call's Value field.
  Emit(TCanvasOp::PatBlt, {{r.Left, r.Top}, {r.Right, r.Bottom}}, {}, rop);
}

TColor TCanvas::Pixel(int x, int y) const
{
  // The clip is kept in device coordinates, so the point is mapped before testing; outside the
  // clip the answer is clNone, never a pixel.
  const TPoint d = mapping_.ToDevice(TPoint{x, y});
  if (clipped_ && !clip_.Contains(d))
    return clNone;
  return ReadPixel(d);
}

void TCanvas::SetPixel(int x, int y, TColor color)
{
  Emit(TCanvasOp::SetPixel, {{x, y}}, {}, color);
}

void TCanvas::TextOut(int x, int y, const QString& text)
{
  // With TA_UPDATECP the text is drawn at the pen position and x, y are ignored.
  if (!(textAlign_ & TA_UPDATECP)) {
    Emit(TCanvasOp::TextOut, {{x, y}}, text);
    return;
  }
  const TPoint at = penPos_;
  Emit(TCanvasOp::TextOut, {at}, text);
  // The horizontal bits under the TA_CENTER mask choose the pen's move: left-aligned text moves it
  // right by the text width, right-aligned text moves it left, centred text leaves it.
  if ((textAlign_ & TA_CENTER) == TA_LEFT)
    penPos_.X += TextWidth(text);
  else if ((textAlign_ & TA_CENTER) == TA_RIGHT)
    penPos_.X -= TextWidth(text);
}

void TCanvas::TextRect(const TRect& r, int x, int y, const QString& text)
{
  // Opaque when the brush is not clear or has a bitmap.
  const bool opaque = brush_.Style() != TBrushStyle::bsClear || brush_.HasBitmap();
  ExtTextOut(x, y, ETO_CLIPPED | (opaque ? ETO_OPAQUE : 0), r, text);
}

void TCanvas::ExtTextOut(int x, int y, unsigned options, const TRect& r, const QString& text)
{
  // Three points: the text origin, then the corners of r; options travel in Value.
  Emit(TCanvasOp::TextOut, {{x, y}, {r.Left, r.Top}, {r.Right, r.Bottom}}, text, options);
}

TSize TCanvas::TextExtent(const QString& text) const
{
  const TQtFontCache::TEntry& f = measureFont_->For(font_.Data());
  // Symbol fonts are measured on their Unicode mapping, as drawn. The height is ascent plus
  // descent whatever the text, so an empty string gives width 0 and full height.
  const QString shown = IsSymbolFont(font_.Data()) ? SymbolToUnicode(text) : text;
  return {f.Metrics.horizontalAdvance(shown), f.Ascent + f.Descent};
}

TTextMetric TCanvas::TextMetrics() const
{
  const TQtFontCache::TEntry& f = measureFont_->For(font_.Data());
  TTextMetric t;
  t.Ascent = f.Ascent;
  t.Descent = f.Descent;
  t.Height = t.Ascent + t.Descent;
  // Example: ascent 13, descent 3 and pixel size 13 give internal leading 3; never below 0.
  t.InternalLeading = std::max(0, t.Height - f.Font.pixelSize());
  t.ExternalLeading = std::max(0, f.Metrics.leading());
  t.AveCharWidth = f.Metrics.averageCharWidth();
  t.MaxCharWidth = f.Metrics.maxWidth();
  return t;
}

void TCanvas::SetClip(const TRegion& deviceRegion)
{
  clip_ = deviceRegion;
  // While playing, the new clip is intersected with the caller's clip, so played calls can't draw
  // outside it. clipped_ is set even when the region is empty.
  if (metaClipped_)
    clip_.Combine(metaClip_, TRegionCombine::And);
  clipped_ = true;
  stateStale_ = true;
}

void TCanvas::SetClipRect(const TRect& r)
{
  SetClip(TRegion(mapping_.ToDevice(r)));
  Notify(TCanvasOp::SetClipRect, {{r.Left, r.Top}, {r.Right, r.Bottom}});
}

void TCanvas::IntersectClipRect(const TRect& r)
{
  TRegion region(mapping_.ToDevice(r));
  // On an unclipped canvas the rectangle alone becomes the clip.
  if (clipped_)
    region.Combine(clip_, TRegionCombine::And);
  SetClip(region);
  Notify(TCanvasOp::IntersectClipRect, {{r.Left, r.Top}, {r.Right, r.Bottom}});
}

void TCanvas::SelectClipRegion(const TRegion& region)
{
  std::vector<TPoint> corners;
  TRegion device;
  // Each rectangle is mapped on its own and OR-ed in device space; the logical corners are
  // notified in pairs, which Execute reads back pairwise.
  for (const TRect& r : region.Rects()) {
    corners.push_back({r.Left, r.Top});
    corners.push_back({r.Right, r.Bottom});
    device.Combine(TRegion(mapping_.ToDevice(r)), TRegionCombine::Or);
  }
  SetClip(device);
  Notify(TCanvasOp::SelectClipRegion, std::move(corners));
}

void TCanvas::RemoveClipping()
{
  // Falls back to the playback clip, so a played RemoveClipping cannot lift the caller's clip.
  clipped_ = metaClipped_;
  clip_ = metaClip_;
  stateStale_ = true;
  Notify(TCanvasOp::RemoveClipping);
}

TRect TCanvas::ClipBox() const
{
  const TRect device = clipped_ ? clip_.BoundingBox() : DeviceBounds();
  if (mapping_.IsIdentity())
    return device;
  // Back to logical coordinates.
  const auto back = [](int v, double scale, double offset) {
    // Inverts device = logical × scale + offset per edge: scale 2, offset 10, device 30 gives 10.
    // A zero scale gives 0; Normalized reorders edges swapped by a negative scale.
    return scale == 0 ? 0 : ToPixel((v - offset) / scale);
  };
  return TRect{back(device.Left, mapping_.ScaleX, mapping_.OffsetX), back(device.Top, mapping_.ScaleY, mapping_.OffsetY),
               back(device.Right, mapping_.ScaleX, mapping_.OffsetX), back(device.Bottom, mapping_.ScaleY, mapping_.OffsetY)}
      .Normalized();
}

void TCanvas::SaveState()
{
  // Copies the tools' data, not the tool objects.
  saved_.push_back({pen_.Data(), brush_.Data(), font_.Data(), bkMode_, bkColor_, textAlign_, copyMode_, penPos_,
                    clipped_, clip_, mapping_, playBase_, metaClipped_, metaClip_});
  Notify(TCanvasOp::SaveState);
}

void TCanvas::RestoreState()
{
  // Refuses restores reaching the caller's saves below playDepth_, including the save Play itself
  // made.
  if (saved_.empty() || saved_.size() <= playDepth_)
    return;
  const TSaved s = std::move(saved_.back());
  saved_.pop_back();
  pen_.SetData(s.Pen);
  brush_.SetData(s.Brush);
  font_.SetData(s.Font);
  bkMode_ = s.BkMode;
  bkColor_ = s.BkColor;
  textAlign_ = s.TextAlign;
  copyMode_ = s.CopyMode;
  penPos_ = s.PenPos;
  clipped_ = s.Clipped;
  clip_ = s.Clip;
  mapping_ = s.Mapping;
  playBase_ = s.PlayBase;
  metaClipped_ = s.MetaClipped;
  metaClip_ = s.MetaClip;
  stateStale_ = true;
  Notify(TCanvasOp::RestoreState);
}

void TCanvas::SetMapping(const TRect& window, const TRect& viewport)
{
  // The window-to-viewport mapping is composed onto the playback base, so played mappings stay
  // inside the destination; ResetMapping goes back to that base.
  mapping_ = playBase_.After(TCanvasMapping::FromRects(window, viewport));
  stateStale_ = true;
  Notify(TCanvasOp::SetMapping, {{window.Left, window.Top}, {window.Right, window.Bottom},
                                 {viewport.Left, viewport.Top}, {viewport.Right, viewport.Bottom}});
}

void TCanvas::ResetMapping()
{
  mapping_ = playBase_;
  stateStale_ = true;
  Notify(TCanvasOp::ResetMapping);
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic)
{
  if (graphic.Empty())
    return;
  // The graphic's own size gives the destination rectangle.
  StretchDraw(Bounds(x, y, graphic.Width(), graphic.Height()), graphic);
}

void TCanvas::StretchDraw(const TRect& dest, const TGraphic& graphic)
{
  if (!graphic.Empty())
    graphic.DrawOn(*this, dest);
}

void TCanvas::DrawImage(const TRect& dest, const QImage& image, const TRect& source, TCopyMode rop)
{
  if (image.isNull())
    return;
  Emit(TCanvasOp::DrawImage, {{dest.Left, dest.Top}, {dest.Right, dest.Bottom}, {source.Left, source.Top},
                              {source.Right, source.Bottom}},
       {}, rop, image);
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect)
{
  // A source that is not image-backed copies nothing; this canvas's CopyMode is used.
  if (const QImage* image = source.SourceImage())
    DrawImage(dest, *image, sourceRect, copyMode_);
}

int TCanvas::DeviceCaps(TDeviceCap cap) const
{
  const TRect bounds = DeviceBounds();
  switch (cap) {
  case TDeviceCap::LogPixelsX:
  case TDeviceCap::LogPixelsY: return PixelsPerInch();
  case TDeviceCap::HorzRes: return bounds.Width();
  case TDeviceCap::VertRes: return bounds.Height();
  // Millimetres from pixels: width × 25.4 / PPI, kept in integers; 960 pixels at 96 PPI give 254.
  case TDeviceCap::HorzSize: return MulDiv(bounds.Width(), 254, PixelsPerInch() * 10);
  case TDeviceCap::VertSize: return MulDiv(bounds.Height(), 254, PixelsPerInch() * 10);
  case TDeviceCap::BitsPixel: return BitsPerPixel();
  case TDeviceCap::Planes: return 1;
  }
  return 0;
}

void TCanvas::Play(std::span<const TCanvasRecord> records, const TRect& frame, const TRect& dest)
{
  SaveState();
  const std::size_t outerDepth = playDepth_;
  // The depth after Play's own save: the played calls can restore only saves they made themselves.
  playDepth_ = saved_.size();
  playBase_ = mapping_.After(TCanvasMapping::FromRects(frame, dest));
  mapping_ = playBase_;
  stateStale_ = true;
  // The current clip becomes the clip every played clip call is intersected with and falls back
  // to.
  metaClipped_ = clipped_;
  metaClip_ = clip_;
  for (const TCanvasRecord& r : records)
    Execute(r);
  // Saves the played calls left open go with the playback.
  while (saved_.size() > playDepth_)
    RestoreState();
  // The depth is dropped first; otherwise this RestoreState would be refused because the stack
  // equals playDepth_.
  playDepth_ = outerDepth;
  RestoreState();
}

void TCanvas::Execute(const TCanvasRecord& r)
{
  const auto rect = [&r](std::size_t i) { return r.RectAt(i); };
  if (r.IsDrawing()) {
    // Recorded tools replace the canvas's own for the call; clip and mapping stay the canvas's,
    // set by replayed state calls. TA_UPDATECP is masked off because recorded text positions are
    // already final, and LineTo keeps the pen position in step for a later move.
    pen_.SetData(r.State.Pen);
    brush_.SetData(r.State.Brush);
    font_.SetData(r.State.Font);
    bkMode_ = r.State.BkMode;
    bkColor_ = r.State.BkColor;
    textAlign_ = r.State.TextAlign & ~TA_UPDATECP;
    stateStale_ = true;
    if (r.Op == TCanvasOp::LineTo)
      penPos_ = r.Points.back();
    Emit(r.Op, r.Points, r.Text, r.Value, r.Image);
    return;
  }
  switch (r.Op) {
  case TCanvasOp::MoveTo: MoveTo(r.Points[0].X, r.Points[0].Y); break;
  case TCanvasOp::SetClipRect: SetClipRect(rect(0)); break;
  case TCanvasOp::IntersectClipRect: IntersectClipRect(rect(0)); break;
  case TCanvasOp::SelectClipRegion: {
    TRegion region;
    // Points come in corner pairs; an odd last point is ignored.
    for (std::size_t i = 0; i + 1 < r.Points.size(); i += 2)
      region.Combine(TRegion(rect(i)), TRegionCombine::Or);
    SelectClipRegion(region);
    break;
  }
  case TCanvasOp::RemoveClipping: RemoveClipping(); break;
  case TCanvasOp::SaveState: SaveState(); break;
  case TCanvasOp::RestoreState: RestoreState(); break;
  // The window corners are points 0 and 1, the viewport's 2 and 3, as SetMapping notifies them.
  case TCanvasOp::SetMapping: SetMapping(rect(0), rect(2)); break;
  case TCanvasOp::ResetMapping: ResetMapping(); break;
  // Other operations have no state effect to replay.
  default: break;
  }
}

}  // namespace platform
