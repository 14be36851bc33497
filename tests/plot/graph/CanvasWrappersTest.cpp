/*
 * Checks the canvas wrappers a graph paints through. Colours pass through unchanged on screen, and
 * turn black and white on a printer page or a black-and-white preview. A brush wrapper leaves the
 * brush clear when it ends. Rotated text and text measuring leave the shared canvas font as it
 * was. Each test builds its own fixture, and the printer test restores the printer index it
 * changed.
 */
#include "GraphDoubles.h"

#include "plot/graph/CanvasWrappers.h"

#include "platform/Printer.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace plot::test {
namespace canvas_wrappers_test {

using platform::TCanvasOp;

TEST(CanvasWrappers, BlackAndWhiteOnlyOnPaper)
{
  TGraphFixture f;
  // The third field turns black and white on, yet on the screen target the colours still pass
  // through as set.
  f.graph.SetPaintContext({TPaintTarget::Screen, nullptr, true});
  platform::TCanvas& screen = f.image.Canvas();
  {
    TWPen pen(f.graph);
    pen.SetColor(platform::clRed);
    pen.SetFillColor(platform::clBlue);
    EXPECT_EQ(screen.Pen().Color(), platform::clRed);
    EXPECT_EQ(screen.Brush().Color(), platform::clBlue);
    TWText text(f.graph, "Arial");
    text.SetColor(platform::clGreen);
    EXPECT_EQ(screen.Font().Color(), platform::clGreen);
  }

  // On the printer page (and in the preview) the same calls give black and white.
  QTemporaryDir dir;
  platform::TPrinter& printer = platform::Printer();
  const int oldIndex = printer.PrinterIndex();
  // Choosing the PDF printer with a file in the temporary folder lets BeginDoc open a page without
  // a real printer.
  printer.SetPrinterIndex(static_cast<int>(printer.Printers().indexOf(platform::kPdfPrinterName)));
  printer.SetFileName(dir.filePath("page.pdf"));
  printer.BeginDoc();
  f.graph.SetPaintContext({TPaintTarget::Printer, &printer.Canvas(), true});
  {
    TWPen pen(f.graph);
    // The wrapper draws on the canvas of the paint context, not on the image canvas.
    EXPECT_EQ(pen.Canvas, &printer.Canvas());
    pen.SetColor(platform::clRed);
    pen.SetFillColor(platform::clBlue);
    EXPECT_EQ(printer.Canvas().Pen().Color(), platform::clBlack);
    EXPECT_EQ(printer.Canvas().Brush().Color(), platform::clWhite);
    TWText text(f.graph, "Arial");
    text.SetColor(platform::clGreen);
    EXPECT_EQ(printer.Canvas().Font().Color(), platform::clBlack);
    TWBrush brush(f.graph);
    brush.SetColor(platform::clBlue);  // plain brush colours keep theirs
    EXPECT_EQ(printer.Canvas().Brush().Color(), platform::clBlue);
  }
  printer.EndDoc();
  printer.SetPrinterIndex(oldIndex);

  // The preview draws on the image canvas; with the black-and-white flag red becomes black there,
  // while the next context leaves the flag at its default and red stays.
  f.graph.SetPaintContext({TPaintTarget::Preview, nullptr, true});
  f.graph.SetPenColor(platform::clRed);
  EXPECT_EQ(screen.Pen().Color(), platform::clBlack);
  f.graph.SetPaintContext({TPaintTarget::Preview});
  f.graph.SetPenColor(platform::clRed);
  EXPECT_EQ(screen.Pen().Color(), platform::clRed);
}

TEST(CanvasWrappers, BrushBecomesClearWhenItGoes)
{
  TGraphFixture f;
  {
    TWBrush brush(f.graph);
    brush.SetColor(platform::clAqua);
    EXPECT_EQ(f.image.Canvas().Brush().Style(), platform::TBrushStyle::bsSolid);
    brush.Rectangle({0, 0, 10, 10});
  }
  // Ending the wrapper set the style to clear, and the rectangle drawn before that was recorded as
  // the last call.
  EXPECT_EQ(f.image.Canvas().Brush().Style(), platform::TBrushStyle::bsClear);
  EXPECT_EQ(f.image.Recording().Calls().back(), "Rectangle(0,0,10,10)");
}

TEST(CanvasWrappers, RotatedTextLeavesTheCanvasFontAlone)
{
  TGraphFixture f;
  platform::TCanvas& canvas = f.image.Canvas();
  TWRText text(f.graph, "Arial");
  EXPECT_EQ(canvas.TextAlign(), platform::TA_BASELINE);
  text.SetSize(12);
  text.SetAngle(90);
  const platform::TFontData before = canvas.Font().Data();
  text.TextOut(50, 60, "up");
  text.TextOut(50, 60, "");
  EXPECT_EQ(canvas.Font().Data(), before);
  const auto& records = f.image.Recording().Records();
  ASSERT_EQ(records.size(), 1u);  // nothing for the empty text
  EXPECT_EQ(records[0].Op, TCanvasOp::TextOut);
  // An angle of 90 is recorded as escapement 900, tenths of a degree, on the recorded call only,
  // while the canvas font keeps its own data.
  EXPECT_EQ(records[0].State.Font.Escapement, 900);
  EXPECT_EQ(records[0].State.Font.Name, "Arial");
}

TEST(CanvasWrappers, TextWidthMeasuresAtItsOwnSize)
{
  TGraphFixture f;
  TWText text(f.graph, "Arial");
  text.SetSize(20);
  const int wide = text.TextWidth("wwww");
  const int tall = text.TextHeight("X");
  f.image.Canvas().Font().SetSize(6);  // another user changes the size
  EXPECT_EQ(text.TextWidth("wwww"), wide);
  // Sets 6 again so the height is measured with the canvas at 6, whatever the width call left
  // behind.
  f.image.Canvas().Font().SetSize(6);
  EXPECT_LT(text.TextHeight("X"), tall);  // the height takes the canvas as it is
}

}  // namespace canvas_wrappers_test
}  // namespace plot::test
