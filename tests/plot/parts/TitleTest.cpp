/*
 * Tests graph titles and feet: how ReserveSpace takes room for the lines from a rectangle, where
 * Draw places each line for each alignment, the shadows for raised and lowered styles on screen
 * and in preview, the halved font in preview, and how Paint lays out title and foot around the
 * plot. Pixel heights are measured on the canvas rather than assumed, so the expectations follow
 * whatever font metrics the platform gives.
 */
#include "RecordedCalls.h"

#include "platform/CanvasRounding.h"

#include <gtest/gtest.h>

namespace plot::test {
namespace title_test {

using platform::TCanvasOp;
using platform::TCanvasRecord;
using platform::TRect;

// Keeps only the TextOut records, in drawing order.
std::vector<TCanvasRecord> TextCalls(TRecordingGraphImage& image) { return Drawn(image, TCanvasOp::TextOut); }

// The smallest font size at which "()" is `height` pixels high on the canvas, 0 when none is.
int SizeForHeight(platform::TCanvas& canvas, const QString& face, int height)
{
  // The canvas font is saved and put back, so probing leaves the canvas as it was. Sizes 1 to 59
  // are tried, and 0 means none matched.
  const platform::TFontData saved = canvas.Font().Data();
  int found = 0;
  canvas.Font().SetName(face);
  for (int size = 1; size < 60 && !found; ++size) {
    canvas.Font().SetSize(size);
    if (canvas.TextHeight(QStringLiteral("()")) == height)
      found = size;
  }
  canvas.Font().SetData(saved);
  return found;
}

TEST(GraphTitle, ThreeLinesOfFourteenPixelsTakeTheirBlockAndStepByFourteen)
{
  TGraphFixture f;
  const int size = SizeForHeight(f.image.Canvas(), QStringLiteral("Arial"), 14);
  ASSERT_GT(size, 0);
  TGraphTitle& title = *f.graph.Title;
  title.Font.SetSize(size);
  for (const char* line : {"one", "two", "three"})
    title.AddLine(QString::fromLatin1(line));

  // The title takes its room from the top of the rectangle it is given, over the full width.
  TRect r{0, 10, 400, 300};
  title.ReserveSpace(r);
  EXPECT_EQ(r.Top, 10 + 45);  // Round(14 * 3 * 1.07)
  EXPECT_EQ(title.TextRect, (TRect{0, 10, 400, 55}));

  TRect footRoom{0, 10, 400, 300};
  f.graph.Foot->Font.SetSize(size);
  f.graph.Foot->AddLine(QStringLiteral("foot"));
  // The foot takes its room from the bottom instead: one line gives 15 pixels, so its text starts
  // at 285.
  f.graph.Foot->ReserveSpace(footRoom);
  EXPECT_EQ(footRoom.Bottom, 300 - 15);  // Round(14 * 1.07)
  EXPECT_EQ(f.graph.Foot->TextRect.Top, 285);

  // Only the left and right bounds matter here. The lines start at x = 50 and step by the bare
  // 14-pixel height, not the 1.07 spacing used for the room.
  title.SetHorizontalBounds({50, 0, 350, 0});
  f.image.Recording().Clear();
  title.Draw();
  const auto calls = TextCalls(f.image);
  ASSERT_EQ(calls.size(), 3u);
  for (std::size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(calls[i].Points[0], (platform::TPoint{50, 10 + 14 * int(i)}));
    EXPECT_EQ(calls[i].State.TextAlign, platform::TA_LEFT);
  }
  EXPECT_EQ(calls[2].Text, "three");
}

TEST(GraphTitle, WithoutLinesOrInvisibleItTakesNoRoomAndDrawsNothing)
{
  TGraphFixture f;
  TRect r{0, 0, 400, 300};
  f.graph.Title->ReserveSpace(r);
  f.graph.Title->Draw();
  EXPECT_EQ(r, (TRect{0, 0, 400, 300}));
  f.graph.Title->AddLine(QStringLiteral("hidden"));
  f.graph.Title->Visible = false;
  f.graph.Title->ReserveSpace(r);
  f.graph.Title->Draw();
  EXPECT_EQ(r, (TRect{0, 0, 400, 300}));
  EXPECT_TRUE(TextCalls(f.image).empty());
}

TEST(GraphTitle, AlignmentPlacesTheLinesOverThePlotArea)
{
  struct TCase {
    TAlignment alignment;
    unsigned flags;
    int x;
  };
  // Centre is (60 + 351) / 2 = 205.5, which gives 205. Right alignment puts the text at the right
  // bound, 351.
  for (const TCase c : {TCase{taLeftJustify, platform::TA_LEFT, 60}, TCase{taCenter, platform::TA_CENTER, 205},
                        TCase{taRightJustify, platform::TA_RIGHT, 351}}) {
    TGraphFixture f;
    f.graph.Title->AddLine(QStringLiteral("Title"));
    f.graph.Title->Alignment = c.alignment;
    // TextRect is set directly because ReserveSpace is not called in this test.
    f.graph.Title->TextRect = {0, 0, 400, 20};
    f.graph.Title->SetHorizontalBounds({60, 0, 351, 0});
    f.graph.Title->Draw();
    const auto calls = TextCalls(f.image);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Points[0].X, c.x);
    EXPECT_EQ(calls[0].State.TextAlign, c.flags);
  }
}

TEST(GraphTitle, ShadowsByStyleAndTarget)
{
  // Each call uses a fresh fixture, so a paint context never carries over from one case to the
  // next.
  const auto draw = [](TTitleStyle style, platform::TColor color, bool preview, bool blackAndWhite) {
    TGraphFixture f;
    f.graph.SetPaintContext({preview ? TPaintTarget::Preview : TPaintTarget::Screen, nullptr, blackAndWhite});
    f.graph.Title->AddLine(QStringLiteral("T"));
    f.graph.Title->Style = style;
    f.graph.Title->Font.SetColor(color);
    f.graph.Title->TextRect = {100, 50, 300, 70};
    f.graph.Title->Draw();
    return TextCalls(f.image);
  };
  TGraphFixture probe;
  probe.image.Canvas().Font().SetName(QStringLiteral("Arial"));
  probe.image.Canvas().Font().SetSize(1);
  // u is the text height at size 1 in Arial, which the expected shadow offsets use.
  const int u = probe.image.Canvas().TextHeight(QStringLiteral("a"));
  ASSERT_GT(u, 0);

  auto calls = draw(tsLowered, platform::clRed, false, false);
  ASSERT_EQ(calls.size(), 2u);
  // Lowered: a white shadow is drawn first at +u, +u, then the text at the rectangle's corner with
  // a clear brush.
  EXPECT_EQ(calls[0].Points[0], (platform::TPoint{100 + u, 50 + u}));
  EXPECT_EQ(calls[0].State.Font.Color, platform::clWhite);
  EXPECT_EQ(calls[1].Points[0], (platform::TPoint{100, 50}));
  EXPECT_EQ(calls[1].State.Font.Color, platform::clRed);
  EXPECT_EQ(calls[1].State.Brush.Style, platform::TBrushStyle::bsClear);

  calls = draw(tsRaised, platform::clWhite, true, false);
  ASSERT_EQ(calls.size(), 2u);
  // Raised: a silver shadow at -u, -u.
  EXPECT_EQ(calls[0].Points[0], (platform::TPoint{100 - u, 50 - u}));
  EXPECT_EQ(calls[0].State.Font.Color, platform::clSilver);
  EXPECT_EQ(calls[1].State.Font.Color, platform::clBlack);  // white text is previewed black

  // A black-and-white preview drops the shadow and draws the text black.
  calls = draw(tsLowered, platform::clRed, true, true);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].State.Font.Color, platform::clBlack);

  EXPECT_EQ(draw(tsNormal, platform::clBlue, false, false).size(), 1u);
}

TEST(GraphTitle, PreviewHalvesTheFontForTheBlockAndTheStep)
{
  TGraphFixture f;
  TGraphTitle& title = *f.graph.Title;
  title.Font.SetSize(20);
  title.AddLine(QStringLiteral("a"));
  title.AddLine(QStringLiteral("b"));
  platform::TCanvas& canvas = f.image.Canvas();
  // Heights of "()" are measured at the title's size 20 and at size 10.
  canvas.Font().Assign(title.Font);
  const int full = canvas.TextHeight(QStringLiteral("()"));
  canvas.Font().SetSize(10);
  const int half = canvas.TextHeight(QStringLiteral("()"));

  f.graph.SetPaintContext({TPaintTarget::Preview});
  TRect r{0, 0, 400, 300};
  title.ReserveSpace(r);
  // The room is the half height times two lines times 1.07, rounded.
  EXPECT_EQ(r.Top, platform::SafeRound(half * 2 * 1.07));
  title.Draw();
  const auto calls = TextCalls(f.image);
  ASSERT_EQ(calls.size(), 2u);
  // The first line starts full * 0.01 down, using the full height, while the step between lines
  // uses the half height times 1.01.
  EXPECT_EQ(calls[0].Points[0].Y, platform::SafeRound(full * 0.01));
  EXPECT_EQ(calls[1].Points[0].Y - calls[0].Points[0].Y, platform::SafeRound(half * 1.01));
  // The drawn font is size 10, its height being -10 points converted at the font's pixels per
  // inch.
  EXPECT_EQ(calls[0].State.Font.Height, -10 * calls[0].State.Font.PixelsPerInch / 72);
}

TEST(GraphTitle, PaintLaysOutTitleAndFootAroundThePlot)
{
  TGraphFixture f;
  f.AddSeries("s", PointsXY({{0, 0}, {1, 1}}));
  f.graph.Title->AddLine(QStringLiteral("Heading"));
  f.graph.Foot->AddLine(QStringLiteral("Footing"));
  f.graph.Paint();
  const TRect plot = f.graph.PlotRect;
  EXPECT_GE(plot.Top, f.graph.Title->TextRect.Bottom);
  EXPECT_LE(plot.Bottom, f.graph.Foot->TextRect.Top);
  // The title starts at the plot's left edge and the foot ends at its right edge.
  EXPECT_EQ(f.graph.Title->TextRect.Left, plot.Left);
  EXPECT_EQ(f.graph.Foot->TextRect.Right, plot.Right);
  int found = 0;
  for (const auto& call : TextCalls(f.image))
    found += call.Text == "Heading" || call.Text == "Footing";
  EXPECT_EQ(found, 2);
}

}  // namespace title_test
}  // namespace plot::test
