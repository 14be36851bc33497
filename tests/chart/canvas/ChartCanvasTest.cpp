/*
 * Exercises TTeeCanvas3D and its helpers: pens and 3D view options with their change callbacks,
 * gradient fills, the off-screen buffer, zoomed and turned text, 3D shapes and clipping, colour
 * darkening and rect centres. Drawing goes either to a TRecordingCanvas, whose Records keep each
 * operation with the canvas state it was made in and whose Calls list them as text, or to a
 * TImageCanvas over a QImage whose pixels are read back. The chart canvas is tied to a target by
 * SetTargetCanvas or through the fixture's TChartPicture, and tests call Begin again after
 * changing the view before drawing with it.
 */
#include "ChartCanvasFixture.h"

#include "chart/canvas/ChartColors.h"
#include "chart/canvas/ChartPen.h"
#include "tests/chart/canvas/RecordedCalls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace chart {
namespace {

using platform::TCanvasOp;
using platform::TCanvasRecord;
using testing::CallsOf;
using testing::TChartPicture;
using testing::TImagePicture;


TEST(ChartPens, KindsNotifyAndApply)
{
  // Counts the pen's change callback; a setter given the value the pen already holds must not call
  // it, so the three setter calls below make two changes.
  int changes = 0;
  TChartPen pen([&changes] { ++changes; });
  pen.SetSmallDots(true);
  pen.SetSmallDots(true);
  pen.SetVisible(false);
  EXPECT_EQ(changes, 2);
  EXPECT_FALSE(TChartHiddenPen().Visible());
  EXPECT_EQ(TDottedGrayPen().Color(), platform::clGray);
  EXPECT_EQ(TDottedGrayPen().Style(), platform::TPenStyle::psDot);
  EXPECT_EQ(TDarkGrayPen().Color(), platform::clGray);
  EXPECT_EQ(TChartAxisPen().Width(), 2);
  EXPECT_EQ(TChartArrowPen().Color(), platform::clWhite);
  TChartPen copy;
  copy.Assign(pen);
  EXPECT_TRUE(copy.SmallDots());
  EXPECT_FALSE(copy.Visible());

  platform::TRecordingCanvas target;
  TTeeCanvas3D canvas;
  canvas.SetTargetCanvas(target);
  // The copy is invisible, so applying it leaves the target pen at psClear.
  canvas.ApplyChartPen(copy);
  EXPECT_EQ(target.Pen().Style(), platform::TPenStyle::psClear);
  TChartPen dots;
  dots.SetColor(platform::clBtnShadow);
  dots.SetSmallDots(true);
  // Small dots become psAlternate, and a system colour such as clBtnShadow reaches the target
  // already resolved by ColorToRGB.
  canvas.ApplyChartPen(dots);
  EXPECT_EQ(target.Pen().Style(), platform::TPenStyle::psAlternate);
  EXPECT_EQ(target.Pen().Color(), platform::ColorToRGB(platform::clBtnShadow));
  canvas.ApplyChartPen(TChartAxisPen());
  EXPECT_EQ(target.Pen().Style(), platform::TPenStyle::psSolid);
  EXPECT_EQ(target.Pen().Width(), 2);
  // ResetState puts back a width-1 pen, a 10-point font and a transparent background mode.
  canvas.ResetState();
  EXPECT_EQ(target.Pen().Width(), 1);
  EXPECT_EQ(target.Font().Size(), 10);
  EXPECT_EQ(target.BkMode(), platform::TBkMode::bmTransparent);
}

TEST(ChartView3D, SettersNotifyInOrder)
{
  std::vector<std::string> events;
  // Expected order: OnZoomChanged sees 120 while Zoom() still reads 100, so it fires before the
  // new zoom is stored and is followed by invalidate; each offset invalidates before its scrolled
  // callback; the unchanged rotation adds nothing and the tilt adds a last invalidate, seven
  // events in all.
  TView3DOptions view([&] { events.push_back("invalidate"); });
  view.OnScrolled = [&](bool horizontal) { events.push_back(horizontal ? "scrolled h" : "scrolled v"); };
  view.OnZoomChanged = [&](int zoom) { events.push_back("zoom " + std::to_string(zoom) + " over " + std::to_string(view.Zoom())); };
  view.SetZoom(120);
  view.SetHorizOffset(5);
  view.SetVertOffset(-3);
  view.SetRotation(345);  // unchanged: nothing
  view.SetTilt(-400);     // no range check
  EXPECT_EQ(events, (std::vector<std::string>{"zoom 120 over 100", "invalidate", "invalidate", "scrolled h",
                                              "invalidate", "scrolled v", "invalidate"}));
  events.clear();
  TView3DOptions other;
  // Assign copies the values, the out-of-range tilt included, without raising any callback on
  // either view.
  other.Assign(view);
  view.Assign(TView3DOptions());
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(other.Zoom(), 120);
  EXPECT_EQ(other.Tilt(), -400);
  EXPECT_EQ(view.Tilt(), 0);
}

TEST(ChartGradient, BandsFromTheBottomWithoutWrapping)
{
  QImage image(10, 600, QImage::Format_RGB32);
  platform::TImageCanvas target(image);
  TTeeCanvas3D canvas;
  canvas.SetTargetCanvas(target);
  canvas.GradientFill({0, 0, 10, 600}, platform::RGB(200, 0, 0), platform::RGB(100, 0, 255), TGradientDirection::gdTopBottom);
  auto red = [&](int y) { return qRed(image.pixel(5, y)); };
  auto blue = [&](int y) { return qBlue(image.pixel(5, y)); };
  EXPECT_EQ(red(599), 200);  // band 0 at the bottom: the start colour
  EXPECT_EQ(red(298), 150);  // band 128 covers rows 298..299
  // Band 128 lies halfway in red, 150 between 200 and 100, and the top row reaches the end colour
  // exactly in both red and blue.
  EXPECT_EQ(red(0), 100);
  EXPECT_EQ(blue(0), 255);
  // Falling components used to wrap around 256 (band 128 was red 22).
  for (int y = 1; y < 600; ++y)
    EXPECT_GE(red(y), red(y - 1)) << y;
  EXPECT_EQ(canvas.ReferenceCanvas().Brush().Color(), platform::clWhite);  // the caller's brush is back

  // One band: the start colour, not a component wrapped by a division by zero.
  QImage line(10, 1, QImage::Format_RGB32);
  platform::TImageCanvas lineTarget(line);
  canvas.SetTargetCanvas(lineTarget);
  canvas.GradientFill({0, 0, 10, 1}, platform::RGB(0, 10, 20), platform::RGB(255, 255, 255), TGradientDirection::gdTopBottom);
  EXPECT_EQ(line.pixel(3, 0), qRgb(0, 10, 20));
}

TEST(ChartGradient, BandCountsAndDirections)
{
  platform::TRecordingCanvas target;
  TTeeCanvas3D canvas;
  canvas.SetTargetCanvas(target);
  auto fills = [&](TRect r, TGradientDirection d) {
    target.Clear();
    canvas.GradientFill(r, platform::clBlack, platform::clWhite, d);
    return CallsOf(target, TCanvasOp::FillRect);
  };
  // Here a rect taller than 256 rows gets 256 bands and smaller ones one band per pixel: the
  // inverted rect {0,100,50,0} is normalised to 100 rows and the 40-wide left-right fill gives 40
  // columns.
  EXPECT_EQ(fills({0, 0, 50, 600}, TGradientDirection::gdTopBottom).size(), 256u);
  EXPECT_EQ(fills({0, 100, 50, 0}, TGradientDirection::gdBottomTop).size(), 100u);  // normalised
  const auto columns = fills({0, 0, 40, 10}, TGradientDirection::gdLeftRight);
  ASSERT_EQ(columns.size(), 40u);
  // Left-right fills start at the right, so the first column drawn is {39,0,40,10} in black, the
  // start colour.
  EXPECT_EQ(columns.front().RectAt(0), (TRect{39, 0, 40, 10}));  // start colour at the right
  EXPECT_EQ(columns.front().State.Brush.Color, platform::clBlack);
  const auto rings = fills({0, 0, 20, 10}, TGradientDirection::gdFromCenter);
  EXPECT_EQ(rings.front().State.Brush.Color, platform::clBlack);
  EXPECT_FALSE(fills({0, 0, 20, 10}, TGradientDirection::gdFromTopLeft).empty());
  EXPECT_FALSE(fills({0, 0, 20, 10}, TGradientDirection::gdFromBottomLeft).empty());
}

TEST(ChartCanvasBuffer, DrawsOnceAndRepaintsFromTheBitmap)
{
  QImage screen(200, 100, QImage::Format_RGB32);
  screen.fill(Qt::white);
  platform::TImageCanvas window(screen);
  TTeeCanvas3D canvas;
  canvas.SetTargetCanvas(window);
  TView3DOptions view;
  const TRect drawn = canvas.BeginDrawing(window, &view, platform::clWhite, false, {20, 10, 120, 60});
  // The returned drawing rect is the target rect moved to the origin, 100 by 50, which is what the
  // chart draws into.
  EXPECT_EQ(drawn, (TRect{0, 0, 100, 50}));
  EXPECT_FALSE(canvas.RepaintFromBuffer());  // dirty until the picture ends
  canvas.ReferenceCanvas().Brush().SetColor(platform::clRed);
  canvas.FillRectangle(drawn);
  // EndDrawing copies the buffer back at the rect's origin: (20,10) turns red while (19,10), just
  // outside, stays white.
  canvas.EndDrawing(window, window, {20, 10, 120, 60});
  EXPECT_EQ(screen.pixel(20, 10), qRgb(255, 0, 0));
  EXPECT_EQ(screen.pixel(19, 10), qRgb(255, 255, 255));
  screen.fill(Qt::white);
  // Once a picture has ended, RepaintFromBuffer puts the kept bitmap back on the screen;
  // MarkDirty, or turning buffering off, makes it refuse.
  EXPECT_TRUE(canvas.RepaintFromBuffer());
  EXPECT_EQ(screen.pixel(0, 0), qRgb(255, 0, 0));
  canvas.MarkDirty();
  EXPECT_FALSE(canvas.RepaintFromBuffer());
  canvas.SetBuffered(false);
  EXPECT_EQ(canvas.Buffer(), nullptr);
  EXPECT_FALSE(canvas.RepaintFromBuffer());

  int invalidated = 0;
  TView3DOptions owned([&invalidated] { ++invalidated; });
  canvas.SetBuffered(true);
  canvas.BeginDrawing(window, &owned, platform::clWhite, false, {0, 0, 10, 10});
  canvas.EndDrawing(window, window, {0, 0, 10, 10});
  // Switching to monochrome calls the view passed to the last BeginDrawing once, drops the buffer
  // and marks the canvas dirty.
  canvas.SetMonochromeFlag(true);
  EXPECT_EQ(invalidated, 1);
  EXPECT_EQ(canvas.Buffer(), nullptr);
  EXPECT_TRUE(canvas.IsDirty());
}

TEST(ChartCanvasText, RotatedAndZoomedText)
{
  platform::TRecordingCanvas target;
  TChartPicture<platform::TRecordingCanvas> picture(target);
  // Zoom 10 scales the 8-point font below to 0.8, which is held at size 1, so the first two texts
  // get height -1; with text zoom off and Begin again the 8 points stay unscaled and give height
  // -11.
  picture.View.SetZoom(10);
  picture.Begin();
  target.Font().SetSize(8);
  picture.Chart.RotatedText(50, 60, "up", 450);
  picture.Chart.WriteText3D(10, 10, 0, "tiny");
  picture.View.SetZoomText(false);
  picture.Begin();
  picture.Chart.RotatedText3D(10, 10, 0, "plain", 90);
  const auto texts = CallsOf(target, TCanvasOp::TextOut);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].State.Font.Escapement, 900);  // 450 degrees turn by 90
  EXPECT_EQ(texts[0].State.Brush.Style, platform::TBrushStyle::bsClear);
  EXPECT_EQ(texts[0].State.Font.Height, -1);  // 8 points at 10 %: size 1, never below
  EXPECT_EQ(texts[1].State.Font.Height, -1);
  EXPECT_EQ(texts[2].State.Font.Height, -11);
  EXPECT_EQ(texts[2].State.Font.Escapement, 900);
  // After each text call the font's escapement and size are put back on the target.
  EXPECT_EQ(target.Font().Escapement(), 0);  // the font is put back
  EXPECT_EQ(target.Font().Size(), 8);
}

TEST(ChartCanvasShapes, QuadsEllipsesAndClips)
{
  platform::TRecordingCanvas target;
  TChartPicture<platform::TRecordingCanvas> picture(target);
  picture.Begin();
  // In the default view depth d moves a point d right and d up: the quad's far corners (20,20) and
  // (10,20) at depth 5 become (25,15) and (15,15).
  picture.Chart.QuadBetweenDepths3D({TPoint{10, 10}, {20, 10}, {20, 20}, {10, 20}}, 0, 5);
  picture.Chart.DepthRectangleX(10, 0, 10, 0, 5);
  picture.Chart.Ellipse3D(0, 0, 40, 20, 10);
  picture.Chart.ClipBox3D({0, 0, 100, 50}, 0, 20);
  picture.Begin(false);
  // After Begin(false) the ellipse gets no depth shift and its right and bottom grow by one,
  // Ellipse(0,0,41,21), while the 3D one above moved by depth 10 to (10,-10,50,10).
  picture.Chart.Ellipse3D(0, 0, 40, 20, 10);
  picture.Chart.ClipBox3D({0, 0, 100, 50}, 0, 20);
  EXPECT_EQ(target.Calls(), (std::vector<std::string>{
                                "Polygon(10,10,20,10,25,15,15,15)", "Polygon(10,0,15,-5,15,5,10,10)",
                                "Ellipse(10,-10,50,10)", "Ellipse(0,0,41,21)"}));
  const auto clips = CallsOf(target, TCanvasOp::SelectClipRegion);
  EXPECT_EQ(clips.size(), 1u);
  // The two ClipBox3D calls leave one clip region and a clip rect inset by one at the left, top
  // and bottom of {0,0,100,50}.
  EXPECT_EQ(CallsOf(target, TCanvasOp::SetClipRect).at(0).RectAt(0), (TRect{1, 1, 100, 49}));

  target.Clear();
  picture.View.SetOrthogonal(false);
  picture.Begin();
  target.Brush().SetStyle(platform::TBrushStyle::bsSolid);
  picture.Chart.Ellipse3D(0, 0, 40, 20, 10);
  // A non-orthogonal view with a solid brush draws the ellipse as a fan of polygons with a clear
  // pen, then one polyline outline, and the target's pen is solid again afterwards.
  EXPECT_EQ(CallsOf(target, TCanvasOp::Polygon).size(), 31u);  // the fan
  EXPECT_EQ(CallsOf(target, TCanvasOp::Polyline).size(), 1u);
  EXPECT_EQ(CallsOf(target, TCanvasOp::Polygon).front().State.Pen.Style, platform::TPenStyle::psClear);
  EXPECT_EQ(target.Pen().Style(), platform::TPenStyle::psSolid);
}

TEST(ChartColors, DarkenLowersEachComponentToZero)
{
  // Each component drops by the amount and stops at zero: silver 0xC0C0C0 less 128 is 0x404040,
  // and 0x102030 less 0x20 gives components 0x00, 0x00 and 0x10.
  EXPECT_EQ(DarkenChartColor(platform::clSilver, 128), 0x404040u);
  EXPECT_EQ(DarkenChartColor(platform::clSilver, 64), 0x808080u);
  EXPECT_EQ(DarkenChartColor(0x102030, 0x20), 0x000010u);
  // An amount of zero still resolves a system colour to RGB.
  EXPECT_EQ(DarkenChartColor(platform::clBtnFace, 0), platform::ColorToRGB(platform::clBtnFace));
}

}  // namespace
}  // namespace chart

#include "chart/canvas/CanvasHelpers.h"

namespace chart {
namespace {

TEST(ChartCanvasHelpers, CentresRoundTowardsZero)
{
  // Halves round towards zero: (0+5)/2 is 2 and (-5+0)/2 is -2, and the third rect, whose corner
  // sum would pass the int range, still gives 2050000000.
  EXPECT_EQ(RectCenter({0, 0, 5, 7}), (TPoint{2, 3}));
  EXPECT_EQ(RectCenter({-5, -7, 0, 0}), (TPoint{-2, -3}));
  EXPECT_EQ(RectCenter({2000000000, 2000000000, 2100000000, 2100000000}), (TPoint{2050000000, 2050000000}));
  double s = 0, c = 0;
  SinCos(0, s, c);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(c, 1);
}

}  // namespace
}  // namespace chart
