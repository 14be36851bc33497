/*
 * Checks the pure geometry of info bubbles. BubbleRectAt places a body of a given size around an
 * anchor for each position. PlaceBubble picks a position whose body fits inside a bounds
 * rectangle. PointerBase gives the two base points of the pointer on the body's edge next to the
 * anchor.
 */
#include "plot/parts/InfoBubbleShape.h"

#include <gtest/gtest.h>

namespace plot {
namespace info_bubble_shape_test {

using platform::TPoint;
using platform::TRect;

TEST(InfoBubbleShape, PlacesAroundTheAnchor)
{
  // The body is 84 by 48, and the third value is the vertical gap. For ipRightTop the body ends at
  // y 200 - 16 = 184, starts at 184 - 48 = 136, and runs from x 100 to 184. Centred positions
  // start at 100 - 42 = 58.
  const TBubbleSize size{84, 48, 16};
  const TPoint anchor{100, 200};
  const std::pair<TInfoPosition, TRect> rects[] = {
      {ipRightTop, {100, 136, 184, 184}},    {ipTopCenter, {58, 136, 142, 184}},     {ipLeftTop, {16, 136, 100, 184}},
      {ipRightBottom, {100, 216, 184, 264}}, {ipBottomCenter, {58, 216, 142, 264}}, {ipLeftBottom, {16, 216, 100, 264}},
  };
  for (const auto& [position, rect] : rects)
    EXPECT_EQ(BubbleRectAt(position, anchor, size), rect) << position;

  EXPECT_EQ(PlaceBubble(ipRightTop, anchor, size, {0, 0, 400, 300}), ipRightTop);
  EXPECT_EQ(PlaceBubble(ipRightTop, anchor, size, {100, 136, 184, 184}), ipRightTop);  // borders included
  // Every body above the anchor starts at y 136, above the bounds' top of 150, so a position below
  // the anchor is chosen.
  EXPECT_EQ(PlaceBubble(ipRightTop, anchor, size, {0, 150, 400, 300}), ipRightBottom);  // no room above
  EXPECT_EQ(PlaceBubble(ipLeftBottom, anchor, size, {50, 0, 400, 200}), ipRightTop);    // 5 is followed by 0
  EXPECT_EQ(PlaceBubble(ipTopCenter, anchor, size, {90, 190, 110, 210}), ipLeftTop);    // none fits

  const TRect body{100, 136, 184, 184};
  // Round-rect base points sit on the body's last row, 183, at 10 and 5 pixels right of its left
  // edge, and a plain rectangle uses 5 and 2. Below the anchor they lie on the top row, 216,
  // measured from the right edge, and a centred body puts them 2 pixels either side of the
  // anchor's x of 100.
  EXPECT_EQ(PointerBase(isRoundRect, ipRightTop, anchor, body), (std::array<TPoint, 2>{{{110, 183}, {105, 183}}}));
  EXPECT_EQ(PointerBase(isRectangle, ipRightTop, anchor, body), (std::array<TPoint, 2>{{{105, 183}, {102, 183}}}));
  EXPECT_EQ(PointerBase(isRoundRect, ipLeftBottom, anchor, {16, 216, 100, 264}),
            (std::array<TPoint, 2>{{{90, 216}, {95, 216}}}));
  EXPECT_EQ(PointerBase(isRoundRect, ipBottomCenter, anchor, {58, 216, 142, 264}),
            (std::array<TPoint, 2>{{{102, 216}, {98, 216}}}));
}

}  // namespace info_bubble_shape_test
}  // namespace plot
