// The chart on paper: the page rectangle from the print margins and the chart drawn onto it through
// a mapping from the client's size.

#include "chart/panel/CustomTeePanel.h"

#include "platform/CanvasRounding.h"
#include "platform/PrintJob.h"
#include "platform/Printer.h"

#include <utility>

namespace chart {

// The whole chart is printed into the page rectangle worked out from the current margins.
void TCustomTeePanel::Print() { PrintRect(ChartPrintRect()); }

TRect TCustomTeePanel::ChartPrintRect()
{
  // With proportional printing on, the margins are recalculated from the client's shape before
  // use.
  if (printProportional_)
    CalcProportionalMargins();
  const platform::TPrinter& printer = platform::Printer();
  const int width = printer.PageWidth();
  const int height = printer.PageHeight();
  // Margins are whole percentages of the page. On a page 1000 wide, a left margin of 15 gives x =
  // 150 and a right margin of 15 gives x = 850.
  const auto part = [](int percent, int size) { return platform::SafeRound(percent * double(size) / 100.0); };
  return {part(printMargins_.Left, width), part(printMargins_.Top, height), width - part(printMargins_.Right, width),
          height - part(printMargins_.Bottom, height)};
}

// 60 % of the page along the chart's longer side; the other side in proportion, its margins halving
// what is left.
void TCustomTeePanel::CalcProportionalMargins()
{
  const platform::TPrinter& printer = platform::Printer();
  const double pixelRatio = 1.0;  // the printer's dots are square
  const auto margin = [pixelRatio](int a, int b, double ratio) {
    // Example: a 400 × 200 client on a 1000 × 1400 page gives ratio 0.5. The chart height is 0.6 ·
    // 1000 · 0.5 = 300, so the margin is round(1100 · 100 / 1400) = 79 divided by 2, which is 39 %
    // top and bottom.
    return platform::SafeRound((b - 0.6 * a * ratio * pixelRatio) * 100.0 / b) / 2;
  };
  const TRect client = GetRectangle();
  const int w = client.Width();
  const int h = client.Height();
  const int pageWidth = printer.PageWidth();
  const int pageHeight = printer.PageHeight();
  // A client or page with no area leaves the margins unchanged.
  if (w <= 0 || h <= 0 || pageWidth <= 0 || pageHeight <= 0)
    return;
  if (h < w) {
    const int m = margin(pageWidth, pageHeight, double(h) / w);
    printMargins_ = {15, m, 15, m};
  } else {
    const int m = margin(pageHeight, pageWidth, double(w) / h);
    printMargins_ = {m, 15, m, 15};
  }
}

void TCustomTeePanel::PrintRect(const TRect& r)
{
  platform::TPrintJob job(platform::Printer(), objectName());
  PrintPartial(r);
  job.End();
}

void TCustomTeePanel::PrintPartial(const TRect& r) { PrintPartialCanvas(platform::Printer().Canvas(), r); }

void TCustomTeePanel::PrintPartialCanvas(platform::TCanvas& canvas, TRect r)
{
  if (r.Left > r.Right)
    std::swap(r.Left, r.Right);
  if (r.Top > r.Bottom)
    std::swap(r.Top, r.Bottom);
  const TRect client = GetRectangle();
  // The logical size shrinks the client by printResolution_ percent; a width of 500 at 20 gives
  // 400.
  const int logicalWidth = client.Width() - platform::MulDiv(client.Width(), printResolution_, 100);
  const int logicalHeight = client.Height() - platform::MulDiv(client.Height(), printResolution_, 100);
  const int width = r.Width();
  const int height = r.Height();
  // The page rectangle is scaled into logical units, and the mapping below maps logical units back
  // to the page.
  const TRect scaled{platform::MulDiv(r.Left, logicalWidth, width), platform::MulDiv(r.Top, logicalHeight, height),
                     platform::MulDiv(r.Right, logicalWidth, width), platform::MulDiv(r.Bottom, logicalHeight, height)};
  canvas.SetMapping({0, 0, logicalWidth, logicalHeight}, {0, 0, width, height});
  // The guard removes clipping and clears the printing flag when the function leaves, even by an
  // exception.
  struct TPrintingScope {
    platform::TCanvas& canvas;
    bool& printing;
    ~TPrintingScope()
    {
      canvas.RemoveClipping();
      printing = false;
    }
  } scope{canvas, printing_};
  // The flag is set only after the guard exists, so it is reset on every exit.
  printing_ = true;
  if (CanClip())
    canvas.SetClipRect(scaled);
  DrawToMetaCanvas(canvas, scaled);
}

}  // namespace chart
