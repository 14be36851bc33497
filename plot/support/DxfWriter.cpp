/*
 * Turns drawing calls into text lines that build up in a memory buffer, in one of four formats
 * chosen by OutputMode. WriteLine, WriteRectangle, WriteCircle and WriteSolid append lines through
 * Put. The group formats write a code line followed by a value line, and share PutLayerAndColor
 * and PutPoint for the layer, colour and coordinates. Numbers are written either with four
 * decimals (DXFFixed4) or in a fixed-width scientific form (DXFReal). SaveToFile writes the buffer
 * in one atomic write, and adds the section frame only in the group formats.
 */
#include "plot/support/DxfWriter.h"

#include "platform/AtomicFile.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace plot {

namespace {

constexpr int kMaxLayerName = 255;

QByteArray CharsText(double value, std::chars_format format, int precision)
{
  // Big enough for the fixed form of the largest double (309 integer digits, sign, point and four
  // decimals).
  std::array<char, 400> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
  // to_chars writes no terminating zero, so the length comes from the returned end pointer.
  return QByteArray(buffer.data(), int(result.ptr - buffer.data()));
}

}  // namespace

QByteArray DXFFixed4(double value) { return CharsText(value, std::chars_format::fixed, 4); }

QByteArray DXFReal(double value)
{
  // Infinity and NaN have no exponent to rearrange, so they keep the library's short text.
  if (!std::isfinite(value))
    return CharsText(value, std::chars_format::general, 0);
  // "d.ddddddddddddddde+xx" from the library, then the sign column and a four-digit exponent.
  const QByteArray text = CharsText(std::fabs(value), std::chars_format::scientific, 14);
  const int e = int(text.indexOf('e'));
  // The signed exponent after the 'e': "1.23000000000000e-03" gives -3, which is written as "
  // 1.23000000000000E-0003".
  const int exponent = std::atoi(text.constData() + e + 1);
  // signbit also gives negative zero its '-'; -1.5 becomes "-1.50000000000000E+0000", which is 23
  // characters.
  QByteArray result(1, std::signbit(value) ? '-' : ' ');
  result += text.left(e);
  result += exponent < 0 ? "E-" : "E+";
  result += QByteArray::number(std::abs(exponent)).rightJustified(4, '0');
  return result;
}

int ColorToDXFIndex(platform::TColor color)
{
  using namespace platform;
  // The dark and bright variant of each hue share one index.
  switch (color) {
  case 0xFFFFFFFF:
  case clBlack:
    return 0;
  case clMaroon:
  case clRed:
    return 1;
  case clOlive:
  case clYellow:
    return 2;
  case clGreen:
  case clLime:
    return 3;
  case clTeal:
  case clAqua:
    return 4;
  case clNavy:
  case clBlue:
    return 5;
  case clPurple:
  case clFuchsia:
    return 6;
  case clWhite:
    return 7;
  default:
    return 8;
  }
}

QString DXFLayerName(const QString& layer)
{
  // The name is cut to length before mapping; letters outside a-z are kept as they are.
  QString name = layer.left(kMaxLayerName);
  for (QChar& c : name) {
    if (c == QLatin1Char(' ') || c == QLatin1Char('/'))
      c = QLatin1Char('_');
    else if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
      c = QChar(c.unicode() - 'a' + 'A');
  }
  return name;
}

void TDXF::Put(const QByteArray& line)
{
  output_ += line;
  output_ += '\n';
}

void TDXF::PutLayerAndColor(const char* layerCode, const QString& layer, platform::TColor color)
{
  Put(layerCode);
  Put(DXFLayerName(layer).toLatin1());
  Put(" 62");
  // The colour index follows five blanks, for example "     1".
  Put("     " + QByteArray::number(ColorToDXFIndex(color)));
}

void TDXF::PutPoint(int code, double x, double y)
{
  Put(QByteArray::number(code));
  Put(DXFFixed4(x));
  // Code 10 pairs with 20 and code 11 with 21; in kDxfGroups the z groups 30 and 31 follow.
  Put(QByteArray::number(code + 10));
  Put(DXFFixed4(y));
  if (OutputMode == kDxfGroups) {
    Put(QByteArray::number(code + 20));
    Put("0.0");
  }
}

void TDXF::WriteLine(const QString& layer, platform::TColor color, double x1, double y1, double x2, double y2)
{
  switch (OutputMode) {
  case kDxfPlainLines:
    // Each line takes two output lines: the tag, then the four coordinates joined by commas.
    Put("LINE,1");
    Put(DXFFixed4(x1) + ',' + DXFFixed4(y1) + ',' + DXFFixed4(x2) + ',' + DXFFixed4(y2));
    return;
  case kDxfPointLines:
    Put("10");
    Put(DXFFixed4(x1) + ',' + DXFFixed4(y1));
    Put(DXFFixed4(x2) + ',' + DXFFixed4(y2));
    Put("END");
    return;
  default:
    break;
  }
  // kDxfGroups2D, kDxfGroups and any other mode value all reach the group form.
  Put("0");
  Put("LINE");
  PutLayerAndColor("8", layer, color);
  PutPoint(10, x1, y1);
  PutPoint(11, x2, y2);
}

void TDXF::WriteRectangle(const TFloatRect& rect, const QString& layer, platform::TColor color)
{
  // Each side becomes a separate LINE entity on the same layer and colour.
  WriteLine(layer, color, rect.Left, rect.Top, rect.Right, rect.Top);
  WriteLine(layer, color, rect.Right, rect.Top, rect.Right, rect.Bottom);
  WriteLine(layer, color, rect.Right, rect.Bottom, rect.Left, rect.Bottom);
  WriteLine(layer, color, rect.Left, rect.Bottom, rect.Left, rect.Top);
}

void TDXF::WriteCircle(const QString& layer, platform::TColor color, double cx, double cy, double r)
{
  // The plain formats have no circle form, so nothing is written for them.
  if (!GroupMode())
    return;
  Put("0");
  Put("CIRCLE");
  PutLayerAndColor("8", layer, color);
  PutPoint(10, cx, cy);
  Put("40");
  // The radius uses the scientific real form, unlike the centre's four-decimal form.
  Put(DXFReal(r));
}

void TDXF::WriteSolid(const TFloatRect& rect, const QString& layer, platform::TColor color)
{
  if (!GroupMode())
    return;
  Put("  0");
  Put("SOLID");
  PutLayerAndColor("  8", layer, color);
  // The corners go in zigzag order rather than around the rectangle.
  const std::array<std::pair<double, double>, 4> corners{{{rect.Left, rect.Bottom},
                                                          {rect.Left, rect.Top},
                                                          {rect.Right, rect.Bottom},
                                                          {rect.Right, rect.Top}}};
  for (int k = 0; k < 4; ++k) {
    // The corner codes are " 10" to " 13" for x and " 20" to " 23" for y; no z is written.
    Put(" 1" + QByteArray::number(k));
    Put(DXFReal(corners[k].first));
    Put(" 2" + QByteArray::number(k));
    Put(DXFReal(corners[k].second));
  }
}

void TDXF::SaveToFile(const QString& path) const
{
  if (!GroupMode()) {
    platform::WriteFileAtomic(path, output_);
    return;
  }
  // The group entities are framed by the ENTITIES section header and the ENDSEC and EOF groups.
  platform::WriteFileAtomic(path, "0\nSECTION\n2\nENTITIES\n" + output_ + "0\nENDSEC\n0\nEOF\n");
}

}  // namespace plot
