// Enhanced metafile writer: records in device units, one object slot per kind of tool, every
// state change written just before the call that needs it.

#include "platform/Metafile.h"
#include "platform/MetafileGdi.h"
#include "platform/MetafilePainter.h"


namespace platform {

namespace {

using namespace gdi;

// Record type numbers written by this writer, as the EMF format defines them.
enum EmrType : std::uint32_t {
  EMR_HEADER = 1, EMR_POLYGON = 3, EMR_POLYLINE = 4, EMR_POLYLINE16 = 87, EMR_POLYGON16 = 86, EMR_EOF = 14, EMR_SETPIXELV = 15,
  EMR_SETMAPMODE = 17, EMR_SETBKMODE = 18, EMR_SETPOLYFILLMODE = 19, EMR_SETROP2 = 20,
  EMR_SETSTRETCHBLTMODE = 21, EMR_SETTEXTALIGN = 22, EMR_SETTEXTCOLOR = 24, EMR_INTERSECTCLIPRECT = 30, EMR_SETBKCOLOR = 25,
  EMR_MOVETOEX = 27, EMR_SELECTOBJECT = 37, EMR_CREATEPEN = 38, EMR_CREATEBRUSHINDIRECT = 39,
  EMR_DELETEOBJECT = 40, EMR_ELLIPSE = 42, EMR_RECTANGLE = 43, EMR_ROUNDRECT = 44, EMR_ARC = 45,
  EMR_CHORD = 46, EMR_PIE = 47, EMR_LINETO = 54, EMR_EXTSELECTCLIPRGN = 75, EMR_STRETCHDIBITS = 81,
  EMR_EXTCREATEFONTINDIRECTW = 82, EMR_EXTTEXTOUTW = 84, EMR_CREATEDIBPATTERNBRUSHPT = 94
};

constexpr std::uint32_t NULL_PEN = 0x80000008;
constexpr std::uint32_t RGN_AND = 1;
constexpr std::uint32_t RGN_COPY = 5;
constexpr std::uint32_t MM_TEXT = 1;
constexpr std::uint32_t COLORONCOLOR = 3;
// A clip of at most this many rectangles is written as the drawing once per rectangle.
constexpr std::size_t kClipPartsRepeated = 16;

// Object slots: two per kind (pen, brush, font) so a new object is made before the old one goes.
constexpr int kSlotsPerKind = 2;
// Seven handles: slot 0 is never handed out, and each of three kinds has two slots. The count is
// written into the header's handle field.
constexpr int kSlotCount = 1 + 3 * kSlotsPerKind;

// The EMF record numbers the base RecordPainter is given for moves, lines, shapes, pixels and the
// drawing-state records.
constexpr RecordCodes kEmfCodes{EMR_MOVETOEX, EMR_LINETO, EMR_RECTANGLE, EMR_ELLIPSE, EMR_ROUNDRECT, EMR_ARC, EMR_PIE,
                                EMR_CHORD, EMR_SETPIXELV, EMR_SETROP2, EMR_SETBKMODE, EMR_SETBKCOLOR,
                                EMR_SETTEXTCOLOR, EMR_SETTEXTALIGN};

// Writes one EMF byte stream into w_. Every record goes through Begin and End, and Write adds the
// header, the drawing and the EOF record. The fields that follow track the pen, brush, font and
// clip in use, so a record is only written when the state changes.
class EmfWriter : public RecordPainter {
public:
  EmfWriter(int width, int height) : RecordPainter(kEmfCodes), width_(width), height_(height) {}
  QByteArray Write(const std::vector<TCanvasRecord>& records);

private:
  void Begin(EmrType type);
  void End();
  void Rect(const TRect& r);
  void Point(TPoint p);

  void Simple(std::uint32_t type, std::uint32_t value) override;
  void Color(std::uint32_t type, TColor color) override { Simple(type, ColorRef(color)); }
  void PointRecord(std::uint32_t type, TPoint p) override;
  void BoxRecord(std::uint32_t type, const TRect& box, std::span<const TPoint> points) override;
  void PixelRecord(TPoint p, TColor color) override;
  void Poly(bool closed, const std::vector<TPoint>& points) override;
  void Text(const TCanvasRecord& r) override;
  void Image(const TCanvasRecord& r) override;
  void UseShapePen(const TPenData& pen) override;
  void UseNoPen() override;
  void UseBrush(const TBrushData& brush) override;
  int NewObject(int replaced, ObjectKind kind) override;
  void SelectObject(int index) override { Simple(EMR_SELECTOBJECT, std::uint32_t(index)); }
  void DeleteObject(int index) override { Simple(EMR_DELETEOBJECT, std::uint32_t(index)); }

  void UsePen(const TPenData& pen);
  void UseFont(const TFontData& font);
  void UseClip(bool clipped, const TRegion& clip);
  void Draw(const TCanvasRecord& r);

  ByteWriter w_;
  qsizetype recordStart_ = 0;
  std::uint32_t recordCount_ = 0;
  int width_;
  int height_;

  DrawingObject<TPenData> pen_;
  bool nullPen_ = false;
  DrawingObject<TBrushData> brush_;
  DrawingObject<TFontData> font_;
  bool clipped_ = false;
  TRegion clip_;
};

void EmfWriter::Begin(EmrType type)
{
  // Remembers where the record starts so End can patch its size at offset 4.
  recordStart_ = w_.Size();
  w_.U32(type);
  w_.U32(0);  // size, patched by End
}

void EmfWriter::End()
{
  w_.PadTo4();
  // The size counts the padding too: a Simple record is 8 header bytes plus 4, giving 12.
  w_.PatchU32(recordStart_ + 4, std::uint32_t(w_.Size() - recordStart_));
  // The total is patched into the header at offset 52 when Write ends.
  ++recordCount_;
}

void EmfWriter::Simple(std::uint32_t type, std::uint32_t value)
{
  Begin(EmrType(type));
  w_.U32(value);
  End();
}

void EmfWriter::Rect(const TRect& r)
{
  w_.I32(r.Left);
  w_.I32(r.Top);
  w_.I32(r.Right);
  w_.I32(r.Bottom);
}

void EmfWriter::Point(TPoint p)
{
  w_.I32(p.X);
  w_.I32(p.Y);
}

void EmfWriter::PointRecord(std::uint32_t type, TPoint p)
{
  Begin(EmrType(type));
  Point(p);
  End();
}

void EmfWriter::BoxRecord(std::uint32_t type, const TRect& box, std::span<const TPoint> points)
{
  Begin(EmrType(type));
  Rect(box);
  // Extra points follow the box, for records such as arcs that need start and end points.
  for (const TPoint p : points)
    Point(p);
  End();
}

void EmfWriter::PixelRecord(TPoint p, TColor color)
{
  Begin(EMR_SETPIXELV);
  Point(p);
  w_.U32(ColorRef(color));
  End();
}

void EmfWriter::UseShapePen(const TPenData& pen)
{
  if (pen.Style == TPenStyle::psClear)
    UseNoPen();
  else
    UsePen(pen);
}

int EmfWriter::NewObject(int replaced, ObjectKind kind)
{
  // Kind k uses slots 1+2k and 2+2k, and each new object takes whichever slot the replaced one
  // does not hold. Replacing slot 1 gives 2, and anything else gives 1.
  const int first = 1 + kSlotsPerKind * int(kind);
  return replaced == first ? first + 1 : first;
}

void EmfWriter::UsePen(const TPenData& pen)
{
  UseObject(pen_, ObjectKind::Pen, pen, [&](int slot) {
    Begin(EMR_CREATEPEN);
    w_.U32(std::uint32_t(slot));
    w_.U32(PenStyle(pen));
    w_.I32(pen.Width);
    w_.I32(0);
    w_.U32(ColorRef(pen.Color));
    End();
  });
  // A real pen is selected now, so the next UseNoPen must select the null pen again.
  nullPen_ = false;
}

void EmfWriter::UseNoPen()
{
  if (nullPen_)
    return;
  Simple(EMR_SELECTOBJECT, NULL_PEN);
  nullPen_ = true;
  // Marks the created pen as no longer selected, since the stock null pen replaced it.
  pen_.selected = false;
}

void EmfWriter::UseBrush(const TBrushData& brush)
{
  UseObject(brush_, ObjectKind::Brush, brush, [&](int slot) {
    if (BrushStyle(brush) == BS_DIBPATTERN) {
      const QByteArray info = DibInfo(brush.Pattern.width(), brush.Pattern.height());
      const QByteArray bits = DibBits(brush.Pattern);
      Begin(EMR_CREATEDIBPATTERNBRUSHPT);
      w_.U32(std::uint32_t(slot));
      w_.U32(0);  // DIB_RGB_COLORS
      w_.U32(32);
      w_.U32(std::uint32_t(info.size()));
      // The bitmap info starts at offset 32, right after this record's eight 32-bit fields, and
      // the pixels follow it.
      w_.U32(std::uint32_t(32 + info.size()));
      w_.U32(std::uint32_t(bits.size()));
      w_.Bytes(info);
      w_.Bytes(bits);
      End();
    } else {
      Begin(EMR_CREATEBRUSHINDIRECT);
      w_.U32(std::uint32_t(slot));
      w_.U32(BrushStyle(brush));
      w_.U32(ColorRef(brush.Color));
      w_.U32(Hatch(brush));
      End();
    }
  });
}

void EmfWriter::UseFont(const TFontData& font)
{
  UseObject(font_, ObjectKind::Font, font, [&](int slot) {
    Begin(EMR_EXTCREATEFONTINDIRECTW);
    w_.U32(std::uint32_t(slot));
    w_.I32(font.Height);
    w_.I32(0);
    w_.I32(font.Escapement);
    w_.I32(font.Escapement);
    w_.U32(FontWeight(font));
    WriteFontFlags(w_, font);
    // At most 31 UTF-16 units, so the 32-unit face field always ends in a zero.
    const QString face = font.Name.left(31);
    for (int i = 0; i < 32; ++i)
      w_.U16(i < face.size() ? face[i].unicode() : 0);
    End();
  });
}

// Readers honour a clip reset followed by an intersect-rectangle record far better than a region
// selected in copy mode. A clip of a few rectangles is written as the drawing once per rectangle;
// only a larger one is combined as a region in AND mode.
void EmfWriter::UseClip(bool clipped, const TRegion& clip)
{
  // Nothing is written when the clip is unchanged; two unclipped states count as equal whatever
  // their regions.
  if (clipped == clipped_ && (!clipped || clip == clip_))
    return;
  clipped_ = clipped;
  clip_ = clip;
  Begin(EMR_EXTSELECTCLIPRGN);  // no region: clipping off
  w_.U32(0);
  w_.U32(RGN_COPY);
  End();
  if (!clipped)
    return;
  const std::vector<TRect> rects = clip.Rects();
  // After the reset, intersecting with the single rectangle leaves exactly that rectangle.
  if (rects.size() == 1) {
    Begin(EMR_INTERSECTCLIPRECT);
    Rect(rects.front());
    End();
    return;
  }
  Begin(EMR_EXTSELECTCLIPRGN);
  // The region data is a 32-byte header plus 16 bytes per rectangle, so 3 rectangles give 80.
  w_.U32(std::uint32_t(32 + 16 * rects.size()));
  w_.U32(RGN_AND);
  w_.U32(32);
  w_.U32(1);  // RDH_RECTANGLES
  w_.U32(std::uint32_t(rects.size()));
  w_.U32(std::uint32_t(16 * rects.size()));
  Rect(clip.BoundingBox());
  for (const TRect& r : rects)
    Rect(r);
  End();
}

// The compact 16-bit records when every point fits them, else the 32-bit ones.
void EmfWriter::Poly(bool closed, const std::vector<TPoint>& points)
{
  // Needs at least one point to seed the bounds.
  TRect bounds{points[0].X, points[0].Y, points[0].X, points[0].Y};
  for (const TPoint& p : points)
    bounds = {std::min(bounds.Left, p.X), std::min(bounds.Top, p.Y), std::max(bounds.Right, p.X), std::max(bounds.Bottom, p.Y)};
  const auto fits = [](int v) { return v >= -32768 && v <= 32767; };
  // The bounds hold the extreme coordinates, so if they fit 16 bits every point does. One x of
  // 40000 switches to the 32-bit records.
  const bool compact = fits(bounds.Left) && fits(bounds.Top) && fits(bounds.Right) && fits(bounds.Bottom);
  Begin(compact ? (closed ? EMR_POLYGON16 : EMR_POLYLINE16) : (closed ? EMR_POLYGON : EMR_POLYLINE));
  Rect(bounds);
  w_.U32(std::uint32_t(points.size()));
  for (const TPoint& p : points) {
    if (compact) {
      w_.I16(p.X);
      w_.I16(p.Y);
    } else {
      Point(p);
    }
  }
  End();
}

void EmfWriter::Text(const TCanvasRecord& r)
{
  const TCanvasState& s = r.State;
  UseFont(s.Font);
  UseTextColor(s.Font.Color);
  UseTextAlign(s.TextAlign);
  UseBackground(s);
  const std::vector<int> advances = CharAdvances(s.Font, r.Text);
  // Three or more points mean a box at index 1 for clipping or an opaque background. Only those
  // two option bits are passed on, and only with a box.
  const bool boxed = r.Points.size() >= 3;
  const TRect box = boxed ? r.RectAt(1) : TRect{};
  Begin(EMR_EXTTEXTOUTW);
  Rect({0, 0, -1, -1});
  w_.U32(1);  // GM_COMPATIBLE
  w_.F32(0);
  w_.F32(0);
  Point(r.Points[0]);
  w_.U32(std::uint32_t(r.Text.size()));
  // The string starts at byte 76, right after the fixed fields of this record.
  const std::uint32_t offString = 76;
  // The advances follow the string, padded to 4 bytes: 3 characters take 6 bytes, rounded to 8, so
  // offDx is 84.
  const std::uint32_t offDx = offString + std::uint32_t((r.Text.size() * 2 + 3) & ~3);
  w_.U32(offString);
  w_.U32(boxed ? (r.Value & (ETO_CLIPPED | ETO_OPAQUE)) : 0);
  Rect(box);
  w_.U32(offDx);
  for (const QChar c : r.Text)
    w_.U16(c.unicode());
  w_.PadTo4();
  for (const int a : advances)
    w_.I32(a);
  End();
}

void EmfWriter::Image(const TCanvasRecord& r)
{
  const TRect dest = r.RectAt(0);
  const QImage part = DrawnPart(r);
  // A null part writes nothing at all.
  if (part.isNull())
    return;
  const QByteArray info = DibInfo(part.width(), part.height());
  const QByteArray bits = DibBits(part);
  Begin(EMR_STRETCHDIBITS);
  Rect(dest);
  w_.I32(dest.Left);
  w_.I32(dest.Top);
  w_.I32(0);
  w_.I32(0);
  w_.I32(part.width());
  w_.I32(part.height());
  // The bitmap info starts at byte 80, the end of this record's fixed fields, and the pixels
  // follow it.
  w_.U32(80);
  w_.U32(std::uint32_t(info.size()));
  w_.U32(std::uint32_t(80 + info.size()));
  w_.U32(std::uint32_t(bits.size()));
  w_.U32(0);  // DIB_RGB_COLORS
  // The record's value is written as the raster operation.
  w_.U32(r.Value);
  w_.I32(dest.Width());
  w_.I32(dest.Height());
  w_.Bytes(info);
  w_.Bytes(bits);
  End();
}

void EmfWriter::Draw(const TCanvasRecord& record)
{
  // Coordinates are converted to device units before any record is written.
  const TCanvasRecord r = ToDevice(record);
  const TCanvasState& s = r.State;
  const std::vector<TRect> parts = s.Clipped ? s.Clip.Rects() : std::vector<TRect>{};
  // No clip has no parts, and a single rectangle or a large region is set once. Only 2 to 16 parts
  // draw the record once per part.
  if (parts.size() < 2 || parts.size() > kClipPartsRepeated) {
    UseClip(s.Clipped, s.Clip);
    Paint(r);
    return;
  }
  for (const TRect& part : parts) {  // disjoint, so every pixel is drawn once
    UseClip(true, TRegion(part));
    Paint(r);
  }
}

QByteArray EmfWriter::Write(const std::vector<TCanvasRecord>& records)
{
  // Header; the sizes and counts are patched at the end.
  Begin(EMR_HEADER);
  Rect({0, 0, width_ - 1, height_ - 1});
  // The frame is in hundredths of a millimetre at 96 pixels per inch: a width of 96 gives 2540, so
  // the right edge is 2539.
  Rect({0, 0, width_ * 2540 / 96 - 1, height_ * 2540 / 96 - 1});
  w_.U32(0x464D4520);  // " EMF"
  w_.U32(0x10000);
  w_.U32(0);  // bytes
  w_.U32(0);  // records
  w_.U16(kSlotCount);
  w_.U16(0);
  w_.U32(0);
  w_.U32(0);
  w_.U32(0);
  w_.I32(960);  // a 96 dpi reference device
  w_.I32(960);
  w_.I32(254);
  w_.I32(254);
  w_.U32(0);
  w_.U32(0);
  w_.U32(0);
  w_.I32(254000);
  w_.I32(254000);
  End();
  // These fixed states are set once after the header; the drawing records change the rest only as
  // needed.
  Simple(EMR_SETMAPMODE, MM_TEXT);
  Simple(EMR_SETPOLYFILLMODE, ALTERNATE);
  Simple(EMR_SETSTRETCHBLTMODE, COLORONCOLOR);
  Simple(EMR_SETTEXTALIGN, 0);

  for (const TCanvasRecord& r : JoinedLines(records))
    Draw(r);

  Begin(EMR_EOF);
  w_.U32(0);
  w_.U32(16);
  w_.U32(20);
  End();
  // Offset 48 is the header's total-size field, after 8 header bytes, two 16-byte rectangles, the
  // signature and the version; the record count follows at 52.
  w_.PatchU32(48, std::uint32_t(w_.Size()));
  w_.PatchU32(52, recordCount_);
  return w_.Data();
}

}  // namespace

QByteArray WriteEmf(const std::vector<TCanvasRecord>& records, int width, int height)
{
  // A fresh writer for each call, so the object slots and state tracking start empty every time.
  return EmfWriter(width, height).Write(records);
}

}  // namespace platform
