/*
 * Converts recorded canvas state into the numeric values that Windows metafile records carry, and
 * builds the pieces both metafile writers share. ByteWriter collects every value little-endian in
 * one growing buffer, and a record's size can be patched in afterwards. ToDevice and
 * ScaledToDevice bring a recorded call's points, font height and pen width into device units and
 * clear the mapping. JoinedLines prepares the whole list of records before writing. DibInfo and
 * DibBits together give a 24-bit bitmap, header then rows, which brushes and images embed.
 */
#include "platform/MetafileGdi.h"

#include "platform/CanvasRounding.h"
#include "platform/PenRules.h"

#include <QFontMetrics>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace platform::gdi {

std::uint32_t PenStyle(const TPenData& pen)
{
  // A no-operation pen draws nothing, so a null pen is written whatever its style.
  if (pen.Mode == TPenMode::pmNop)
    return PS_NULL;
  if (pen.Style == TPenStyle::psAlternate)
    return 2;  // dotted: the plain pen records have no alternate style
  return static_cast<std::uint32_t>(pen.Style);  // declared in the system's order
}

std::uint32_t Rop2(TPenMode mode)
{
  // The table has 16 entries and is read at the mode's position in its enum.
  static constexpr std::array<std::uint32_t, 16> kCodes = {1, 16, 11, 6, 13, 4, 14, 5, 12, 3, 15, 2, 9, 8, 7, 10};
  return kCodes[static_cast<std::size_t>(mode)];
}

std::uint32_t BrushStyle(const TBrushData& brush)
{
  // A pattern image wins over the style, so a patterned brush is always written as a bitmap
  // pattern brush.
  if (!brush.Pattern.isNull())
    return BS_DIBPATTERN;
  if (brush.Style == TBrushStyle::bsSolid)
    return BS_SOLID;
  // Every style other than solid and clear counts as a hatch.
  return brush.Style == TBrushStyle::bsClear ? BS_NULL : BS_HATCHED;
}

std::uint32_t Hatch(const TBrushData& brush)
{
  if (BrushStyle(brush) != BS_HATCHED)
    return 0;
  // The hatch index is the style's distance from bsHorizontal, so the hatch styles must follow it
  // in the enum in the system's order.
  return static_cast<std::uint32_t>(brush.Style) - static_cast<std::uint32_t>(TBrushStyle::bsHorizontal);
}

std::uint32_t ColorRef(TColor color)
{
  // Only the low 24 bits (the RGB part) are kept, so two TColor values with the same RGB give the
  // same code.
  return ColorToRGB(color) & 0xFFFFFF;
}

std::uint32_t FontWeight(const TFontData& font)
{
  return (font.Style & fsBold) ? 700 : 400;
}

std::uint8_t PitchAndFamily(const TFontData& font)
{
  switch (font.Pitch) {
  case TFontPitch::fpFixed: return 1;
  case TFontPitch::fpVariable: return 2;
  default: return 0;
  }
}

QByteArray DibInfo(int width, int height)
{
  ByteWriter w;
  w.U32(40);
  w.I32(width);
  w.I32(height);
  w.U16(1);
  w.U16(24);
  w.U32(0);  // BI_RGB
  // The image size counts each row rounded up to 4 bytes, e.g. width 5 gives 15 bytes, padded to
  // 16, times height 2 gives 32.
  w.U32(std::uint32_t(((width * 3 + 3) & ~3) * height));
  w.I32(3780);
  w.I32(3780);
  w.U32(0);
  w.U32(0);
  return w.Data();
}

QByteArray DibBits(const QImage& image)
{
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  ByteWriter w;
  // Rows go bottom to top, and each pixel is written blue, green, red, matching the bottom-up
  // 24-bit header from DibInfo.
  for (int y = rgb.height() - 1; y >= 0; --y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) {
      w.U8(std::uint8_t(qBlue(line[x])));
      w.U8(std::uint8_t(qGreen(line[x])));
      w.U8(std::uint8_t(qRed(line[x])));
    }
    // The writer starts empty and every row starts on a 4-byte boundary, so padding the total size
    // pads the row.
    w.PadTo4();
  }
  return w.Data();
}

void ByteWriter::U16(std::uint16_t v)
{
  // Low byte first, so U32 and everything built on it come out little-endian.
  U8(std::uint8_t(v));
  U8(std::uint8_t(v >> 8));
}

void ByteWriter::U32(std::uint32_t v)
{
  U16(std::uint16_t(v));
  U16(std::uint16_t(v >> 16));
}

void ByteWriter::I16(int v)
{
  // Out-of-range values saturate rather than wrap, e.g. 40000 is written as 32767 and -40000 as
  // -32768.
  U16(std::uint16_t(std::clamp(v, -32768, 32767)));
}

void ByteWriter::F32(float v)
{
  std::uint32_t bits;
  // The float's bits are copied unchanged, then written like any 32-bit value.
  std::memcpy(&bits, &v, sizeof bits);
  U32(bits);
}

void ByteWriter::PadTo4()
{
  while (bytes_.size() % 4)
    U8(0);
}

void ByteWriter::PadTo2()
{
  if (bytes_.size() % 2)
    U8(0);
}

void ByteWriter::PatchU32(qsizetype at, std::uint32_t v)
{
  // Overwrites four bytes already written, low byte first; at + 3 must lie inside the buffer.
  for (int i = 0; i < 4; ++i)
    bytes_[at + i] = char((v >> (8 * i)) & 0xFF);
}

TCanvasRecord ToDevice(const TCanvasRecord& record)
{
  // Scaling comes first, so the inside-frame box is measured with the pen width in device pixels.
  TCanvasRecord r = ScaledToDevice(record);
  // Readers draw an inside-frame pen centred on the outline: the figure is shrunk here instead.
  if (IsBoxFigure(r.Op) && r.State.Pen.Style == TPenStyle::psInsideFrame) {
    const TRect box = InsideFrameBox(r.RectAt(0), r.State.Pen);
    r.Points[0] = {box.Left, box.Top};
    r.Points[1] = {box.Right, box.Bottom};
    r.State.Pen.Style = TPenStyle::psSolid;
  }
  return r;
}

TCanvasRecord ScaledToDevice(const TCanvasRecord& record)
{
  TCanvasRecord r = record;
  const TCanvasMapping& m = record.State.Mapping;
  if (m.IsIdentity())
    return r;
  // One pen scale for both axes, the geometric mean: ScaleX 2 and ScaleY 0.5 give 1, so a width of
  // 3 stays 3.
  const double scale = std::sqrt(std::abs(m.ScaleX * m.ScaleY));
  // A RoundRect's third point is its corner size, which is scaled without the offset.
  const bool sizeAt2 = r.Op == TCanvasOp::RoundRect;
  for (std::size_t i = 0; i < r.Points.size(); ++i) {
    if (sizeAt2 && i == 2)
      r.Points[i] = {ToPixel(r.Points[i].X * m.ScaleX), ToPixel(r.Points[i].Y * m.ScaleY)};
    else if (!(r.Op == TCanvasOp::DrawImage && i >= 2))
      r.Points[i] = m.ToDevice(r.Points[i]);
  }
  r.State.Font.Height = ToPixel(r.State.Font.Height * std::abs(m.ScaleY));
  // A zero width is left at zero, and any positive width stays at least 1 pixel however small the
  // scale.
  if (r.State.Pen.Width > 0)
    r.State.Pen.Width = std::max(1, ToPixel(r.State.Pen.Width * scale));
  // The result carries the identity mapping, so converting it again changes nothing.
  r.State.Mapping = {};
  return r;
}

namespace {

bool DrawnAlike(const TCanvasState& a, const TCanvasState& b)
{
  // Brush and font are not compared, because lines are drawn with a clear brush; the clip is
  // compared only when clipping is on.
  return a.Pen == b.Pen && a.BkMode == b.BkMode && a.BkColor == b.BkColor && a.Mapping == b.Mapping &&
         a.Clipped == b.Clipped && (!a.Clipped || a.Clip == b.Clip);
}

}  // namespace

std::vector<TCanvasRecord> JoinedLines(const std::vector<TCanvasRecord>& records)
{
  std::vector<TCanvasRecord> joined;
  bool open = false;  // the last record joined is a line that may go on
  for (const TCanvasRecord& r : records) {
    // Records that draw nothing are dropped from the result.
    if (!r.IsDrawing())
      continue;
    TCanvasRecord* last = joined.empty() ? nullptr : &joined.back();
    // Example: LineTo (0,0)-(5,0) followed by LineTo (5,0)-(5,5) becomes one Polyline
    // (0,0),(5,0),(5,5); open stays true, so further lines keep extending it.
    if (open && r.Op == TCanvasOp::LineTo && r.Points[0] == last->Points.back() && DrawnAlike(r.State, last->State)) {
      last->Op = TCanvasOp::Polyline;
      last->Points.push_back(r.Points[1]);
      continue;
    }
    joined.push_back(r);
    // A record that was recorded as a Polyline never opens a run, so only runs that start with a
    // LineTo grow.
    open = r.Op == TCanvasOp::LineTo;
  }
  return joined;
}

std::vector<int> CharAdvances(const TFontData& font, const QString& text)
{
  const QFontMetrics m(ToQFont(font));
  // Symbol-font text is measured as the Unicode characters it shows, not as its raw codes.
  const QString shown = IsSymbolFont(font) ? SymbolToUnicode(text) : text;
  std::vector<int> advances;
  int previous = 0;
  // Each advance is the width of the text up to this character minus the width before it, so
  // kerning is kept and the advances add up to the whole text's width.
  for (qsizetype i = 1; i <= shown.size(); ++i) {
    const int upTo = m.horizontalAdvance(shown.left(i));
    advances.push_back(upTo - previous);
    previous = upTo;
  }
  return advances;
}

void WriteFontFlags(ByteWriter& w, const TFontData& font)
{
  w.U8((font.Style & fsItalic) ? 1 : 0);
  w.U8((font.Style & fsUnderline) ? 1 : 0);
  w.U8((font.Style & fsStrikeOut) ? 1 : 0);
  w.U8(std::uint8_t(font.Charset));
  w.U8(0);  // output precision
  w.U8(0);  // clip precision
  w.U8(0);  // quality
  w.U8(PitchAndFamily(font));
}

QImage DrawnPart(const TCanvasRecord& record)
{
  // Points 2 and 3 hold the source rectangle in image pixels.
  const TRect src = record.RectAt(2);
  return record.Image.copy(src.Left, src.Top, src.Width(), src.Height());
}

}  // namespace platform::gdi
