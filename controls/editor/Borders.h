/*
 * Border settings per side of a control. Each TOvcBorder holds its pen values and calls OnChange
 * after every setter, even when the value set equals the old one, because Change does not compare.
 * TOvcBorders groups the four sides, and its Assign copies them one by one. An owner hooks
 * OnChange to react, for example by repainting.
 */
#pragma once
// Border lines of a control: one pen per side.

#include "platform/Color.h"

#include <cstdint>
#include <functional>
#include <type_traits>

namespace controls {

// Stored in one byte each through the uint8_t base.
enum TOvcPenStyle : std::uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum TOvcBorderStyle : std::uint8_t { bpsSolid };

class TOvcBorder {
 public:
  bool Enabled() const { return enabled_; }
  platform::TColor PenColor() const { return penColor_; }
  TOvcPenStyle PenStyle() const { return penStyle_; }
  int PenWidth() const { return penWidth_; }
  TOvcBorderStyle BorderStyle() const { return borderStyle_; }

  void SetEnabled(bool enabled) { Change(enabled_, enabled); }
  void SetPenColor(platform::TColor color) { Change(penColor_, color); }
  void SetPenStyle(TOvcPenStyle style) { Change(penStyle_, style); }
  void SetPenWidth(int width);  // values <= 0 are ignored
  void SetBorderStyle(TOvcBorderStyle style) { Change(borderStyle_, style); }
  void Assign(const TOvcBorder& source);

  // May be left empty; Changed then does nothing.
  std::function<void()> OnChange;

 private:
  void Changed();
  // Sets one value, then tells of the change.
  template <typename Value>
  void Change(Value& value, const std::type_identity_t<Value>& given) { value = given; Changed(); }

  bool enabled_ = false;
  platform::TColor penColor_ = platform::clBlack;
  TOvcPenStyle penStyle_ = psSolid;
  // A new border draws 2 pixels wide.
  int penWidth_ = 2;
  TOvcBorderStyle borderStyle_ = bpsSolid;
};

struct TOvcBorders {
  TOvcBorder LeftBorder;
  TOvcBorder RightBorder;
  TOvcBorder TopBorder;
  TOvcBorder BottomBorder;

  void Assign(const TOvcBorders& source);
};

}  // namespace controls
