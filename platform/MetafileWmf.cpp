// Placeable Windows metafile writer: 16-bit records in device units at 96 units per inch. The
// format can't select "no clipping", so clipping lives in a saved level that is dropped and made
// anew when the clip changes (and the tools are selected again after it).

#include "platform/Metafile.h"
#include "platform/CanvasRounding.h"
#include "platform/MetafileGdi.h"
#include "platform/MetafilePainter.h"
#include "platform/MetafileRange.h"
#include "platform/MetafileText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

using namespace gdi;

// The record function codes this writer writes after each record's size.
enum WmfFunction : std::uint16_t {
  META_EOF = 0x0000, META_SETBKCOLOR = 0x0201, META_SETBKMODE = 0x0102, META_SETROP2 = 0x0104,
  META_SETPOLYFILLMODE = 0x0106, META_SETSTRETCHBLTMODE = 0x0107, META_SETTEXTCOLOR = 0x0209,
  META_SETWINDOWORG = 0x020B, META_SETWINDOWEXT = 0x020C, META_LINETO = 0x0213, META_MOVETO = 0x0214,
  META_INTERSECTCLIPRECT = 0x0416, META_ARC = 0x0817, META_ELLIPSE = 0x0418, META_PIE = 0x081A,
  META_RECTANGLE = 0x041B, META_ROUNDRECT = 0x061C, META_SAVEDC = 0x001E, META_SETPIXEL = 0x041F,
  META_POLYGON = 0x0324, META_POLYLINE = 0x0325, META_RESTOREDC = 0x0127, META_CHORD = 0x0830,
  META_SELECTOBJECT = 0x012D, META_SETTEXTALIGN = 0x012E, META_DELETEOBJECT = 0x01F0,
  META_CREATEPENINDIRECT = 0x02FA, META_CREATEFONTINDIRECT = 0x02FB, META_CREATEBRUSHINDIRECT = 0x02FC,
  META_EXTTEXTOUT = 0x0A32, META_STRETCHDIB = 0x0F43, META_DIBCREATEPATTERNBRUSH = 0x0142
};

// Used by Poly as the most points one record carries.
inline constexpr std::size_t kMaxPolyPoints = 16000;

// Listed in the field order of RecordCodes.
constexpr RecordCodes kWmfCodes{META_MOVETO, META_LINETO, META_RECTANGLE, META_ELLIPSE, META_ROUNDRECT, META_ARC,
                                META_PIE, META_CHORD, META_SETPIXEL, META_SETROP2, META_SETBKMODE,
                                META_SETBKCOLOR, META_SETTEXTCOLOR, META_SETTEXTALIGN};

// Writes each record into w_ between Begin and End, tracks live object indexes in slots_, and
// remembers the clip of the current saved level.
class WmfWriter : public RecordPainter {
public:
  WmfWriter(int width, int height) : RecordPainter(kWmfCodes), width_(width), height_(height) {}
  QByteArray Write(const std::vector<TCanvasRecord>& records);

private:
  void Begin(WmfFunction f);
  void End();
  void Box(const TRect& r);  // bottom, right, top, left
  void XY(TPoint p);         // y, x

  void Simple(std::uint32_t f, std::uint32_t value) override;
  void Color(std::uint32_t f, TColor color) override;
  void PointRecord(std::uint32_t f, TPoint p) override;
  // The values in the reverse order: the points from the last, then the box.
  void BoxRecord(std::uint32_t f, const TRect& box, std::span<const TPoint> points) override;
  void PixelRecord(TPoint p, TColor color) override;
  void Poly(bool closed, const std::vector<TPoint>& points) override;
  void Text(const TCanvasRecord& r) override;
  void Image(const TCanvasRecord& r) override;
  void UseShapePen(const TPenData& pen) override { UsePen(pen); }
  void UseNoPen() override { UsePen({clBlack, TPenStyle::psClear, 0, TPenMode::pmCopy}); }
  void UseBrush(const TBrushData& brush) override;

  int NewObject(int replaced, ObjectKind kind) override;
  void SelectObject(int index) override { Simple(META_SELECTOBJECT, std::uint32_t(index)); }
  void DeleteObject(int index) override;
  void UsePen(const TPenData& pen);
  void UseFont(const TFontData& font);
  void UseClip(const TCanvasState& s);
  void ResetLevel();

  void Draw(const TCanvasRecord& r);
  void PaintBeyondRange(const TCanvasRecord& r, const TRect& box);
  TRect PictureBox(int penWidth) const;
  void TextRecord(TPoint at, const QByteArray& text, const std::vector<int>& advances, std::uint16_t options,
                  const TRect& box);

  ByteWriter w_;
  // The offset of the open record's size field; there is only one, so records can't nest.
  qsizetype recordStart_ = 0;
  // The largest record size in 16-bit words, patched into the header when writing ends.
  std::uint32_t maxRecord_ = 0;
  int width_;
  int height_;
  // slots_[i] is true while object index i exists.
  std::vector<bool> slots_;

  DrawingObject<TPenData> pen_;
  DrawingObject<TBrushData> brush_;
  DrawingObject<TFontData> font_;
  bool clipped_ = false;
  TRegion clip_;
};

void WmfWriter::Begin(WmfFunction f)
{
  recordStart_ = w_.Size();
  // The size is written as 0 here and filled in by End.
  w_.U32(0);
  w_.U16(f);
}

void WmfWriter::End()
{
  w_.PadTo2();
  // The size counts the whole record in words, header included: a Simple record is 4 + 2 + 2
  // bytes, so 4 words.
  const auto words = std::uint32_t((w_.Size() - recordStart_) / 2);
  w_.PatchU32(recordStart_, words);
  maxRecord_ = std::max(maxRecord_, words);
}

void WmfWriter::Simple(std::uint32_t f, std::uint32_t value)
{
  Begin(WmfFunction(f));
  w_.U16(std::uint16_t(value));
  End();
}

void WmfWriter::Color(std::uint32_t f, TColor color)
{
  Begin(WmfFunction(f));
  w_.U32(ColorRef(color));
  End();
}

void WmfWriter::PointRecord(std::uint32_t f, TPoint p)
{
  Begin(WmfFunction(f));
  XY(p);
  End();
}

void WmfWriter::BoxRecord(std::uint32_t f, const TRect& box, std::span<const TPoint> points)
{
  Begin(WmfFunction(f));
  // For an arc, the end point goes before the start point; each point is written y then x.
  for (auto p = points.rbegin(); p != points.rend(); ++p)
    XY(*p);
  Box(box);
  End();
}

void WmfWriter::PixelRecord(TPoint p, TColor color)
{
  Begin(META_SETPIXEL);
  // The colour comes before the point.
  w_.U32(ColorRef(color));
  XY(p);
  End();
}

void WmfWriter::Box(const TRect& r)
{
  w_.I16(r.Bottom);
  w_.I16(r.Right);
  w_.I16(r.Top);
  w_.I16(r.Left);
}

void WmfWriter::XY(TPoint p)
{
  w_.I16(p.Y);
  w_.I16(p.X);
}

// The lowest free index: the format has no fixed slots.
int WmfWriter::NewObject(int /*replaced*/, ObjectKind /*kind*/)
{
  // Example: slots true, false, true give index 1. UseObject deletes the replaced object only
  // after this call, so the new index never equals the replaced one.
  const auto free = std::find(slots_.begin(), slots_.end(), false);
  if (free != slots_.end()) {
    *free = true;
    return int(free - slots_.begin());
  }
  slots_.push_back(true);
  return int(slots_.size() - 1);
}

void WmfWriter::DeleteObject(int index)
{
  Simple(META_DELETEOBJECT, std::uint32_t(index));
  // The index is free for the next NewObject.
  slots_[std::size_t(index)] = false;
}

void WmfWriter::UsePen(const TPenData& pen)
{
  UseObject(pen_, ObjectKind::Pen, pen, [&](int) {
    Begin(META_CREATEPENINDIRECT);
    w_.U16(std::uint16_t(PenStyle(pen)));
    // The width goes in the first of two 16-bit values; the second is 0.
    w_.I16(pen.Width);
    w_.I16(0);
    w_.U32(ColorRef(pen.Color));
    End();
  });
}

void WmfWriter::UseBrush(const TBrushData& brush)
{
  UseObject(brush_, ObjectKind::Brush, brush, [&](int) {
    if (BrushStyle(brush) == BS_DIBPATTERN) {
      Begin(META_DIBCREATEPATTERNBRUSH);
      // The pattern's 24-bit bitmap is embedded in the record itself.
      w_.U16(std::uint16_t(BS_DIBPATTERN));
      w_.U16(0);  // DIB_RGB_COLORS
      w_.Bytes(DibInfo(brush.Pattern.width(), brush.Pattern.height()));
      w_.Bytes(DibBits(brush.Pattern));
      End();
      return;
    }
    Begin(META_CREATEBRUSHINDIRECT);
    w_.U16(std::uint16_t(BrushStyle(brush)));
    w_.U32(ColorRef(brush.Color));
    w_.U16(std::uint16_t(Hatch(brush)));
    End();
  });
}

void WmfWriter::UseFont(const TFontData& font)
{
  UseObject(font_, ObjectKind::Font, font, [&](int) {
    Begin(META_CREATEFONTINDIRECT);
    // The width is written as 0; escapement is written twice, once as escapement and once as
    // orientation.
    w_.I16(font.Height);
    w_.I16(0);
    w_.I16(font.Escapement);
    w_.I16(font.Escapement);
    w_.I16(int(FontWeight(font)));
    WriteFontFlags(w_, font);
    // Names longer than 31 characters are cut, and a terminating zero is added.
    QByteArray face = font.Name.left(31).toLatin1();
    face.append('\0');
    w_.Bytes(face);
    End();
  });
}

void WmfWriter::ResetLevel()
{
  // Drops the saved level, which clears its clip, then saves a fresh one for the next clip; this
  // relies on the level Write saves before drawing.
  Simple(META_RESTOREDC, std::uint16_t(-1));
  Simple(META_SAVEDC, 0);
  // The restored level has the defaults: nothing of ours selected.
  pen_.selected = brush_.selected = font_.selected = false;
  ForgetDeviceState();
}

void WmfWriter::UseClip(const TCanvasState& s)
{
  // An unchanged clip writes nothing; while clipping is off, the stored region is not compared.
  if (s.Clipped == clipped_ && (!s.Clipped || s.Clip == clip_))
    return;
  clipped_ = s.Clipped;
  clip_ = s.Clip;
  ResetLevel();
  if (!s.Clipped)
    return;
  Begin(META_INTERSECTCLIPRECT);
  // Only the region's bounding box is written, as one rectangle.
  Box(s.Clip.BoundingBox());
  End();
}

// Readers take up to kMaxPolyPoints points a record: a longer line goes on in the next record from
// the last point written; a longer outline keeps its first points.
void WmfWriter::Poly(bool closed, const std::vector<TPoint>& points)
{
  const WmfFunction f = closed ? META_POLYGON : META_POLYLINE;
  std::size_t first = 0;
  do {
    // Example of a polyline of 40000 points: the records hold points 0–15999, 15999–31998 and
    // 31998–39999, and each later record repeats the previous one's last point so the line stays
    // joined. A polygon writes one record only.
    const std::size_t count = std::min(points.size() - first, kMaxPolyPoints);
    Begin(f);
    w_.U16(std::uint16_t(count));
    for (std::size_t i = first; i < first + count; ++i) {
      w_.I16(points[i].X);
      w_.I16(points[i].Y);
    }
    End();
    first += count - 1;
  } while (f == META_POLYLINE && first + 1 < points.size());
}

// The text in the font's character set; characters it lacks that the Symbol font has are written in
// that font, each run placed after the advances of the characters before it.
void WmfWriter::Text(const TCanvasRecord& r)
{
  const TCanvasState& s = r.State;
  UseTextColor(s.Font.Color);
  UseBackground(s);
  const std::vector<TextRun> runs = EncodeText(s.Font, r.Text);
  const std::vector<int> advances = CharAdvances(s.Font, r.Text);
  const bool boxed = r.Points.size() >= 3;
  // The clip and opaque flags are kept only when a box was recorded.
  std::uint16_t options = boxed ? std::uint16_t(r.Value & (ETO_CLIPPED | ETO_OPAQUE)) : 0;
  if (runs.size() <= 1) {
    UseFont(s.Font);
    UseTextAlign(s.TextAlign);
    // With no runs, an empty text record is still written.
    TextRecord(r.Points[0], runs.empty() ? QByteArray() : runs[0].Bytes, advances, options, boxed ? r.RectAt(1) : TRect{});
    return;
  }
  // Runs are placed from the left end of the whole text along its direction.
  int width = 0;
  for (const int a : advances)
    width += a;
  // The horizontal alignment bits decide how far the first run starts before the anchor: the whole
  // width for right, half for centre.
  const unsigned horizontal = s.TextAlign & TA_CENTER;
  const int lead = horizontal == TA_RIGHT ? width : horizontal == TA_CENTER ? width / 2 : 0;
  // Escapement is in tenths of a degree, and y is subtracted because device y grows downward. E.g.
  // 900 gives 90°, so offset -24 moves the anchor 24 down.
  const double angle = s.Font.Escapement / 10.0 * std::numbers::pi / 180;
  // Runs are written left-aligned from positions computed here, with the vertical alignment kept.
  UseTextAlign((s.TextAlign & ~(TA_CENTER | TA_UPDATECP)) | TA_LEFT);
  int offset = -lead;
  for (const TextRun& run : runs) {
    TFontData font = s.Font;
    if (run.Symbol) {
      font.Name = QStringLiteral("Symbol");
      font.Charset = SYMBOL_CHARSET;
    }
    UseFont(font);
    const std::vector<int> own(advances.begin() + run.First, advances.begin() + run.First + run.Bytes.size());
    const TPoint at{r.Points[0].X + SafeRound(offset * std::cos(angle)), r.Points[0].Y - SafeRound(offset * std::sin(angle))};
    TextRecord(at, run.Bytes, own, options, boxed ? r.RectAt(1) : TRect{});
    options &= ~std::uint16_t(ETO_OPAQUE);  // the box is filled once
    for (const int a : own)
      offset += a;
  }
}

void WmfWriter::TextRecord(TPoint at, const QByteArray& text, const std::vector<int>& advances, std::uint16_t options,
                           const TRect& box)
{
  Begin(META_EXTTEXTOUT);
  XY(at);
  w_.U16(std::uint16_t(text.size()));
  w_.U16(options);
  // The rectangle is present only when some option is set.
  if (options) {
    w_.I16(box.Left);
    w_.I16(box.Top);
    w_.I16(box.Right);
    w_.I16(box.Bottom);
  }
  w_.Bytes(text);
  // Text is padded to an even length before the advances.
  w_.PadTo2();
  for (const int a : advances)
    w_.I16(a);
  End();
}

void WmfWriter::Image(const TCanvasRecord& r)
{
  const TRect dest = r.RectAt(0);
  const QImage part = DrawnPart(r);
  // Nothing is written when there is no image part.
  if (part.isNull())
    return;
  Begin(META_STRETCHDIB);
  // The recorded raster operation is written as 32 bits.
  w_.U32(r.Value);
  w_.U16(0);  // DIB_RGB_COLORS
  w_.I16(part.height());
  w_.I16(part.width());
  // The source origin is 0,0 because the part has already been cut from the image.
  w_.I16(0);
  w_.I16(0);
  w_.I16(dest.Height());
  w_.I16(dest.Width());
  w_.I16(dest.Top);
  w_.I16(dest.Left);
  w_.Bytes(DibInfo(part.width(), part.height()));
  w_.Bytes(DibBits(part));
  End();
}

void WmfWriter::Draw(const TCanvasRecord& record)
{
  // The clip is set before any tools, because a clip change resets the level and deselects them.
  const TCanvasRecord r = ToDevice(record);
  UseClip(r.State);
  if (Inside(kSixteenBitBox, r.Points))
    Paint(r);
  else
    PaintBeyondRange(r, PictureBox(r.State.Pen.Width));
}

// The picture with a margin for a pen's width, where far geometry is cut.
TRect WmfWriter::PictureBox(int penWidth) const
{
  // E.g. pen width 5 gives margin 7, so a 800 × 600 picture becomes (-7,-7,807,607), capped at the
  // 16-bit box.
  const int margin = std::max(penWidth, 1) + 2;
  return {-margin, -margin, std::min(width_ + margin, kSixteenBitBox.Right), std::min(height_ + margin, kSixteenBitBox.Bottom)};
}

// Coordinates beyond 16 bits: lines and outlines are cut to the picture, curves become point lists
// first; rectangles keep their shape when their sides are clamped; what sits at one point is left out.
void WmfWriter::PaintBeyondRange(const TCanvasRecord& r, const TRect& box)
{
  TCanvasRecord part = r;
  switch (r.Op) {
  case TCanvasOp::LineTo:
  case TCanvasOp::Polyline:
    part.Op = TCanvasOp::Polyline;
    // Each visible piece of the line becomes its own polyline.
    for (const std::vector<TPoint>& piece : ClipPolyline(r.Points, box)) {
      part.Points = piece;
      Paint(part);
    }
    return;
  case TCanvasOp::Arc:
  case TCanvasOp::Ellipse:
  case TCanvasOp::RoundRect:
  case TCanvasOp::Pie:
  case TCanvasOp::Chord:
    part.Op = r.Op == TCanvasOp::Arc ? TCanvasOp::Polyline : TCanvasOp::Polygon;
    // Curves become point outlines first, which the recursive call then cuts like lines and
    // polygons.
    part.Points = ShapeOutline(r);
    PaintBeyondRange(part, box);
    return;
  case TCanvasOp::Polygon:
    part.Points = ClipPolygon(r.Points, box);
    // A polygon cut down to fewer than 3 points is left out.
    if (part.Points.size() >= 3)
      Paint(part);
    return;
  case TCanvasOp::Rectangle:
  case TCanvasOp::FillRect:
  case TCanvasOp::FrameRect:
  case TCanvasOp::PatBlt:
    // Rectangles are written as they are, and I16 clamps their sides.
    Paint(r);
    return;
  case TCanvasOp::DrawImage: {
    const TRect dest = r.RectAt(0);
    const TRect src = r.RectAt(2);
    if (dest.Width() <= 0 || dest.Height() <= 0)
      return;
    const TRect shown{std::max(dest.Left, box.Left), std::max(dest.Top, box.Top), std::min(dest.Right, box.Right),
                      std::min(dest.Bottom, box.Bottom)};
    if (shown.IsEmpty())
      return;
    // The source part under the shown part of the destination.
    const double sx = double(src.Width()) / dest.Width();
    const double sy = double(src.Height()) / dest.Height();
    // Example: dest x from -40000 to 40000 over a 800-pixel-wide source gives sx 0.01; shown left
    // -3 gives source x round(39997 × 0.01) = 400.
    const TPoint from{src.Left + SafeRound((shown.Left - dest.Left) * sx), src.Top + SafeRound((shown.Top - dest.Top) * sy)};
    const TPoint to{src.Left + SafeRound((shown.Right - dest.Left) * sx), src.Top + SafeRound((shown.Bottom - dest.Top) * sy)};
    part.Points = {{shown.Left, shown.Top}, {shown.Right, shown.Bottom}, from, to};
    Paint(part);
    return;
  }
  default:
    return;  // a text or pixel placed beyond the range is not in the picture
  }
}

QByteArray WmfWriter::Write(const std::vector<TCanvasRecord>& records)
{
  // Placeable header.
  ByteWriter head;
  head.U32(0x9AC6CDD7);
  head.U16(0);
  head.I16(0);
  head.I16(0);
  head.I16(width_);
  head.I16(height_);
  head.U16(96);
  head.U32(0);
  std::uint16_t checksum = 0;
  // The checksum XORs the header's first ten 16-bit words.
  for (int i = 0; i < 20; i += 2)
    checksum ^= std::uint16_t(std::uint8_t(head.Data()[i]) | (std::uint8_t(head.Data()[i + 1]) << 8));
  head.U16(checksum);

  // Metafile header; size, object count and largest record patched at the end.
  w_.U16(1);
  w_.U16(9);
  w_.U16(0x0300);
  w_.U32(0);
  w_.U16(0);
  w_.U32(0);
  w_.U16(0);
  Begin(META_SETWINDOWORG);
  XY({0, 0});
  End();
  Begin(META_SETWINDOWEXT);
  XY({width_, height_});
  End();
  Simple(META_SETPOLYFILLMODE, ALTERNATE);
  Simple(META_SETSTRETCHBLTMODE, 3);
  // The saved level that the first ResetLevel restores.
  Simple(META_SAVEDC, 0);

  for (const TCanvasRecord& r : JoinedLines(records))
    Draw(r);

  // Pops the last level, then deletes every object still alive before the end record.
  Simple(META_RESTOREDC, std::uint16_t(-1));
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i])
      DeleteObject(int(i));
  Begin(META_EOF);
  End();

  QByteArray body = w_.Data();
  const auto totalWords = std::uint32_t(body.size() / 2);
  const auto patch32 = [&body](int at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
      body[at + i] = char((v >> (8 * i)) & 0xFF);
  };
  patch32(6, totalWords);
  // The object count is the number of indexes ever used, not the number alive at the end.
  body[10] = char(slots_.size() & 0xFF);
  body[11] = char((slots_.size() >> 8) & 0xFF);
  patch32(12, maxRecord_);
  return head.Data() + body;
}

}  // namespace

QByteArray WriteWmf(const std::vector<TCanvasRecord>& records, int width, int height)
{
  // Records are converted to device units while writing; width and height are the picture size in
  // device units.
  return WmfWriter(width, height).Write(records);
}

}  // namespace platform
