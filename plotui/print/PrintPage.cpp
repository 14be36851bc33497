#include "plotui/print/PrintPage.h"

#include "plot/graph/Graph.h"
#include "plot/support/PrintDefaults.h"

#include "platform/Canvas.h"
#include "platform/CanvasRounding.h"
#include "platform/PrintJob.h"
#include "platform/PrinterSetupDialogs.h"
#include "platform/Printer.h"

#include <algorithm>

namespace plotui {

namespace {

const std::array<QString, 4> kBlockSections{kSystemLogo, kOwnerLogo, kProjectLogo, kCommentLogo};

// The printer's canvas outlives the job: its tools, background and alignment go back to what they
// were, so the program's next printout starts as it would have without the plot (the graph leaves
// turned fonts and clear brushes behind).
class TCanvasToolsKept {
public:
  explicit TCanvasToolsKept(platform::TCanvas& canvas)
      : canvas_(canvas), pen_(canvas.Pen().Data()), brush_(canvas.Brush().Data()), font_(canvas.Font().Data()),
        bkMode_(canvas.BkMode()), bkColor_(canvas.BkColor()), textAlign_(canvas.TextAlign())
  {
  }
  ~TCanvasToolsKept()
  {
    canvas_.Pen().SetData(pen_);
    canvas_.Brush().SetData(brush_);
    canvas_.Font().SetData(font_);
    canvas_.SetBkMode(bkMode_);
    canvas_.SetBkColor(bkColor_);
    canvas_.SetTextAlign(textAlign_);
  }
  TCanvasToolsKept(const TCanvasToolsKept&) = delete;
  TCanvasToolsKept& operator=(const TCanvasToolsKept&) = delete;

private:
  platform::TCanvas& canvas_;
  platform::TPenData pen_;
  platform::TBrushData brush_;
  platform::TFontData font_;
  platform::TBkMode bkMode_;
  platform::TColor bkColor_;
  unsigned textAlign_;
};

void Outline(platform::TCanvas& canvas, const platform::TRect& r, bool borders)
{
  canvas.Brush().SetStyle(platform::TBrushStyle::bsClear);
  canvas.Pen().SetStyle(platform::TPenStyle::psSolid);
  canvas.Pen().SetMode(platform::TPenMode::pmCopy);
  canvas.Pen().SetWidth(1);
  canvas.Pen().SetColor(borders ? platform::clBlack : platform::clWhite);
  canvas.Rectangle(r);
}

// The page picture with only the reason it shows nothing more, as printing would refuse the page.
void SayNoRoom(platform::TCanvas& picture, int pictureWidth, int pictureHeight)
{
  const QString text = QString::fromLatin1(platform::kMarginsLeaveNoRoom);
  picture.Font().SetName(QStringLiteral("Arial"));
  picture.Font().SetSize(10);
  picture.Font().SetStyle(0);
  picture.Font().SetColor(platform::clBlack);
  picture.Brush().SetStyle(platform::TBrushStyle::bsClear);
  picture.SetTextAlign(platform::TA_LEFT | platform::TA_TOP);
  picture.TextRect({1, 1, pictureWidth - 1, pictureHeight - 1}, (pictureWidth - picture.TextWidth(text)) / 2,
                   (pictureHeight - picture.TextHeight(text)) / 2, text);
}

// The graph's plot rectangle for a paint in this context, laid out as the paint lays it out and drawing
// nothing; the graph is laid out for the screen again afterwards, as its mouse reads it between paints.
platform::TRect PlotRectFor(plot::TGraph& graph, const plot::TPaintContext& context)
{
  const plot::TPaintContext outside = graph.PaintContext();
  platform::TCanvas* const canvas = graph.Canvas;
  const int unitHeight = graph.UnitHeight;
  const auto layOut = [&graph](const plot::TPaintContext& on) {
    graph.SetPaintContext(on);
    graph.Canvas = &graph.TargetCanvas();
    graph.UnitHeight = graph.GetUnitHeight();
    graph.CalculatePlotRect();
  };
  layOut(context);
  const platform::TRect plotRect = graph.PlotRect;
  layOut(outside);
  graph.Canvas = canvas;
  graph.UnitHeight = unitHeight;
  return plotRect;
}

// A plot rectangle the graph can be drawn in: a positive width and height. Margins that leave the graph
// only a thin strip over the title blocks leave its axes and titles no room, and the plot would turn over.
bool HoldsAPlot(const platform::TRect& plotRect)
{
  return plotRect.Right > plotRect.Left && plotRect.Bottom > plotRect.Top;
}

// The preview's page holds a plot in its graph's rectangle.
bool PreviewHoldsAPlot(plot::TGraph& graph, const TPageLayout& page, const plot::TPaintContext& context)
{
  if (page.Graph.IsEmpty())
    return false;
  graph.ImageRect = page.Graph;
  return HoldsAPlot(PlotRectFor(graph, context));
}

}  // namespace

int TPageContent::BlockCount() const { return int(std::count(Blocks.begin(), Blocks.end(), true)); }

std::vector<TPrintLogo> LoadTitleBlocks(const plot::TGraph& graph, const TPageContent& content,
                                        plot::TPaintTarget target)
{
  std::vector<TPrintLogo> blocks;
  for (std::size_t i = 0; i < kBlockSections.size(); ++i) {
    if (!content.Blocks[i])
      continue;
    if (kBlockSections[i] == kCommentLogo)
      blocks.push_back(TPrintLogo::CreateComment(&graph, content.Description, content.SettingsFile, target));
    else
      blocks.emplace_back(&graph, kBlockSections[i], content.SettingsFile, target);
    blocks.back().Borders = content.Borders;
  }
  return blocks;
}

int PreviewFontSize(int size, double fontFactor) { return std::max(1, platform::SafeRound(size * fontFactor)); }

bool PrintPlotPage(plot::TGraph& graph, platform::TPrinter& printer, const TPrintMargins& margins,
                   const TPageContent& content)
{
  const float d = DotsPerMm(printer.Resolution());
  const TPageLayout page =
      PrintedPageLayout(printer.PageWidth(), printer.PageHeight(), d, margins, content.BlockCount());
  if (!page.Fits())
    return false;
  std::vector<TPrintLogo> blocks = LoadTitleBlocks(graph, content, plot::TPaintTarget::Printer);
  const TCanvasToolsKept kept(printer.Canvas());
  platform::TPrintJob job(printer);
  platform::TCanvas& canvas = printer.Canvas();
  const plot::TPaintContext context{plot::TPaintTarget::Printer, &canvas, plot::PrintDefaults().BlackAndWhite};
  graph.SetPrintRect(page.Graph);
  if (!HoldsAPlot(PlotRectFor(graph, context)))
    return false;  // the job is dropped unprinted
  canvas.Pen().SetColor(platform::clBlack);
  canvas.Pen().SetWidth(1);
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    blocks[i].LogoRect = page.Blocks[i];
    blocks[i].Canvas = &canvas;
    blocks[i].Draw();
  }
  graph.Paint(context);
  Outline(printer.Canvas(), page.Frame, content.Borders);
  job.End();
  return true;
}

TPageLayout DrawPreviewPage(plot::TGraph& graph, platform::TCanvas& picture, int pictureWidth, int pictureHeight,
                            const platform::TPrinter& printer, double s, const TPrintMargins& margins,
                            const TPageContent& content)
{
  picture.Brush().SetStyle(platform::TBrushStyle::bsSolid);
  picture.Brush().SetColor(platform::clWhite);
  picture.FillRect({0, 0, pictureWidth, pictureHeight});
  Outline(picture, {0, 0, pictureWidth, pictureHeight}, content.Borders);

  const float d = DotsPerMm(printer.Resolution());
  const TPageLayout page =
      PreviewPageLayout(printer.PageWidth(), printer.PageHeight(), d, s, margins, content.BlockCount());
  // The page printing would refuse shows why instead of its parts.
  const plot::TPaintContext context{plot::TPaintTarget::Preview, &picture, plot::PrintDefaults().BlackAndWhite};
  if (!PrintedPageLayout(printer.PageWidth(), printer.PageHeight(), d, margins, content.BlockCount()).Fits() ||
      !PreviewHoldsAPlot(graph, page, context)) {
    SayNoRoom(picture, pictureWidth, pictureHeight);
    return page;
  }
  Outline(picture, page.Area, content.Borders);

  std::vector<TPrintLogo> blocks = LoadTitleBlocks(graph, content, plot::TPaintTarget::Preview);
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    TPrintLogo& block = blocks[i];
    block.Font.SetSize(PreviewFontSize(block.Font.Size(), 3 * s));
    block.LogoRect = page.Blocks[i];
    block.Canvas = &picture;
    block.Draw();
  }
  graph.ImageRect = page.Graph;
  graph.Paint(context);
  Outline(picture, page.Frame, content.Borders);
  return page;
}

}  // namespace plotui
