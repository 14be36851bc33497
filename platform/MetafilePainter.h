#pragma once
// The part of the EMF and WMF writers that is the same for both: which records a drawing call
// becomes, and the device state (raster operation, background, text colour and alignment) written
// only when it changes. A format gives its record codes and how a record lays out its values.

#include "platform/MetafileGdi.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform::gdi {

// The record codes of one format for the calls both formats have.
struct RecordCodes {
  std::uint32_t MoveTo, LineTo, Rectangle, Ellipse, RoundRect, Arc, Pie, Chord, SetPixel;
  std::uint32_t SetRop2, SetBkMode, SetBkColor, SetTextColor, SetTextAlign;
};

enum class ObjectKind { Pen, Brush, Font };

// One kind of drawing object: what the current one holds, its index, whether it is selected.
template <typename Data>
struct DrawingObject {
  std::optional<Data> data;
  int index = -1;
  bool selected = false;
};

class RecordPainter {
public:
  virtual ~RecordPainter() = default;

protected:
  explicit RecordPainter(const RecordCodes& codes) : codes_(codes) {}

  // A drawing call in device units, with its clip already written.
  void Paint(const TCanvasRecord& r);

  void UseRop2(std::uint32_t rop);
  void UseBackground(const TCanvasState& s);
  void UseTextColor(TColor color);
  void UseTextAlign(unsigned align);
  // Selects an object holding data; a new one is made by create(index) and the one it replaces is
  // deleted after the new one is selected.
  template <typename Data, typename Create>
  void UseObject(DrawingObject<Data>& object, ObjectKind kind, const Data& data, const Create& create);
  // The device state is back at its defaults (a restored level).
  void ForgetDeviceState();

  // A record of one value, and one of a colour.
  virtual void Simple(std::uint32_t code, std::uint32_t value) = 0;
  virtual void Color(std::uint32_t code, TColor color) = 0;
  // A record of one point.
  virtual void PointRecord(std::uint32_t code, TPoint p) = 0;
  // A record of a bounding box and the points of the figure in it (corner size, arc ends).
  virtual void BoxRecord(std::uint32_t code, const TRect& box, std::span<const TPoint> points) = 0;
  virtual void PixelRecord(TPoint p, TColor color) = 0;
  virtual void Poly(bool closed, const std::vector<TPoint>& points) = 0;
  virtual void Text(const TCanvasRecord& r) = 0;
  virtual void Image(const TCanvasRecord& r) = 0;
  // The pen that outlines a figure, and none at all for a fill.
  virtual void UseShapePen(const TPenData& pen) = 0;
  virtual void UseNoPen() = 0;
  virtual void UseBrush(const TBrushData& brush) = 0;
  // The index for a new object of a kind that replaces the one at replaced (-1: none).
  virtual int NewObject(int replaced, ObjectKind kind) = 0;
  virtual void SelectObject(int index) = 0;
  virtual void DeleteObject(int index) = 0;

private:
  void ShapeTools(const TCanvasState& s, bool filled);
  void Fill(const TCanvasState& s, const TRect& r);

  RecordCodes codes_;
  std::uint32_t rop2_ = R2_COPYPEN;
  std::uint32_t bkMode_ = OPAQUE;
  std::uint32_t bkColor_ = 0xFFFFFF;
  std::uint32_t textColor_ = 0;
  unsigned textAlign_ = 0;
};

template <typename Data, typename Create>
void RecordPainter::UseObject(DrawingObject<Data>& object, ObjectKind kind, const Data& data, const Create& create)
{
  if (object.data && *object.data == data) {
    if (!object.selected)
      SelectObject(object.index);
    object.selected = true;
    return;
  }
  const int index = NewObject(object.index, kind);
  create(index);
  SelectObject(index);
  if (object.index >= 0)
    DeleteObject(object.index);
  object = {data, index, true};
}

}  // namespace platform::gdi
