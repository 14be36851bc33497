#include "plotui/data/ImportGlyphs.h"

#include "platform/Canvas.h"

#include <array>

namespace plotui {

namespace {

using platform::TColor;

constexpr int kSize = 16;

// A glyph drawn on a bitmap cleared to the transparent colour.
class TGlyph {
public:
  TGlyph() : bitmap_(kSize, kSize), canvas_(bitmap_.Canvas())
  {
    canvas_.Brush().SetColor(platform::clFuchsia);
    canvas_.FillRect({0, 0, kSize, kSize});
  }
  // A rectangle outlined in pen and filled with fill; right and bottom are outside it.
  TGlyph& Box(int left, int top, int right, int bottom, TColor pen, TColor fill)
  {
    canvas_.Pen().SetColor(pen);
    canvas_.Brush().SetStyle(platform::TBrushStyle::bsSolid);
    canvas_.Brush().SetColor(fill);
    canvas_.Rectangle(left, top, right, bottom);
    return *this;
  }
  TGlyph& Line(int x1, int y1, int x2, int y2, TColor color)
  {
    canvas_.Pen().SetColor(color);
    canvas_.MoveTo(x1, y1);
    canvas_.LineTo(x2, y2);
    return *this;
  }
  TGlyph& Shape(const std::array<platform::TPoint, 4>& corners, TColor pen, TColor fill)
  {
    canvas_.Pen().SetColor(pen);
    canvas_.Brush().SetStyle(platform::TBrushStyle::bsSolid);
    canvas_.Brush().SetColor(fill);
    canvas_.Polygon(corners);
    return *this;
  }
  // The clipboard of the paste buttons, a white sheet on it from (5, 5).
  TGlyph& ClipboardWithSheet()
  {
    return Box(1, 2, 12, 15, platform::clBlack, platform::clOlive)
        .Box(4, 0, 9, 4, platform::clBlack, platform::clSilver)
        .Box(5, 5, 15, 16, platform::clBlack, platform::clWhite);
  }
  platform::TBitmap Take() { return bitmap_; }

private:
  platform::TBitmap bitmap_;
  platform::TCanvas& canvas_;
};

}  // namespace

platform::TBitmap PasteGlyph()
{
  TGlyph g;
  g.ClipboardWithSheet();
  for (int y = 7; y <= 13; y += 2)
    g.Line(7, y, 13, y, platform::clNavy);
  return g.Take();
}

platform::TBitmap PasteFieldsGlyph()
{
  TGlyph g;
  g.ClipboardWithSheet().Line(10, 6, 10, 15, platform::clBlack);
  for (int y = 7; y <= 13; y += 2)
    g.Line(7, y, 9, y, platform::clNavy).Line(11, y, 14, y, platform::clRed);
  return g.Take();
}

platform::TBitmap OpenFileGlyph()
{
  TGlyph g;
  g.Box(1, 3, 7, 6, platform::clBlack, platform::clOlive).Box(1, 5, 13, 14, platform::clBlack, platform::clOlive);
  g.Shape({{{4, 8}, {15, 8}, {12, 13}, {1, 13}}}, platform::clBlack, platform::clYellow);
  return g.Take();
}

}  // namespace plotui
