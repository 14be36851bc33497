#pragma once
// A 16 x 16 tool-button picture drawn on a bitmap cleared to fuchsia, the pictures' transparent colour.
// Outlines are drawn with a clear brush; the filled shapes fill with their own colour.

#include "platform/Bitmap.h"
#include "platform/Canvas.h"

#include <span>

namespace plotui {

class TGlyphBitmap {
public:
  static constexpr int kSize = 16;

  TGlyphBitmap() : bitmap_(kSize, kSize), canvas_(bitmap_.Canvas())
  {
    canvas_.Brush().SetColor(platform::clFuchsia);
    canvas_.FillRect({0, 0, kSize, kSize});
    canvas_.Brush().SetStyle(platform::TBrushStyle::bsClear);
  }
  // The canvas belongs to this bitmap: a copy would draw on the original's.
  TGlyphBitmap(const TGlyphBitmap&) = delete;
  TGlyphBitmap& operator=(const TGlyphBitmap&) = delete;

  TGlyphBitmap& Line(int x1, int y1, int x2, int y2, platform::TColor color, int width = 1)
  {
    canvas_.Pen().SetColor(color);
    canvas_.Pen().SetWidth(width);
    canvas_.MoveTo(x1, y1);
    canvas_.LineTo(x2, y2);
    canvas_.Pen().SetWidth(1);
    return *this;
  }
  // Right and bottom are outside the shapes.
  TGlyphBitmap& Box(int left, int top, int right, int bottom, platform::TColor color)
  {
    canvas_.Pen().SetColor(color);
    canvas_.Rectangle(left, top, right, bottom);
    return *this;
  }
  TGlyphBitmap& Oval(int left, int top, int right, int bottom, platform::TColor color)
  {
    canvas_.Pen().SetColor(color);
    canvas_.Ellipse(left, top, right, bottom);
    return *this;
  }
  TGlyphBitmap& FilledBox(int left, int top, int right, int bottom, platform::TColor pen, platform::TColor fill)
  {
    Filled(fill);
    return Box(left, top, right, bottom, pen).Outlined();
  }
  TGlyphBitmap& FilledShape(std::span<const platform::TPoint> corners, platform::TColor pen, platform::TColor fill)
  {
    Filled(fill);
    canvas_.Pen().SetColor(pen);
    canvas_.Polygon(corners);
    return Outlined();
  }
  platform::TBitmap Take() const { return bitmap_; }

private:
  void Filled(platform::TColor fill)
  {
    canvas_.Brush().SetStyle(platform::TBrushStyle::bsSolid);
    canvas_.Brush().SetColor(fill);
  }
  TGlyphBitmap& Outlined()
  {
    canvas_.Brush().SetStyle(platform::TBrushStyle::bsClear);
    return *this;
  }

  platform::TBitmap bitmap_;
  platform::TCanvas& canvas_;
};

}  // namespace plotui
