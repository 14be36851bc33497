/*
 * Shows the graph painted on a scaled page and lets the user drag the margin lines on it. Execute
 * lends the preview's picture to the graph for as long as the window is open, and each show or
 * resize lays out the picture and draws the page through DrawPreviewPage. Mouse presses, moves and
 * releases go to lines_, which starts, moves and ends a drag; the release writes new margins into
 * the print dialog and the page is drawn again.
 */
#include "plotui/print/PreviewWindow.h"

#include "plotui/PlotCursors.h"
#include "plotui/dialogs/NamedControls.h"
#include "plotui/print/PreviewImage.h"
#include "plotui/print/PrintDialog.h"
#include "plotui/print/PrintPage.h"

#include "plot/graph/Graph.h"

#include "platform/Canvas.h"
#include "platform/CanvasRounding.h"
#include "platform/ExceptionBoundary.h"
#include "platform/HourglassCursor.h"
#include "platform/Printer.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace plotui {

namespace {

constexpr platform::TCursor kAreaCursor = 101;
constexpr platform::TColor kLineGrey = 8421504;
constexpr int kPictureTop = 5;

// Gives the graph its own picture back however the preview ends.
class TBorrowedImage {
public:
  // Points both the graph's Image and its Canvas at the preview picture; the destructor restores
  // both from the saved image, even when ShowModal throws, so the saved image must not be null.
  TBorrowedImage(plot::TGraph& graph, plot::TGraphImage& image) : graph_(graph), own_(graph.Image)
  {
    graph_.Image = &image;
    graph_.Canvas = &image.Canvas();
  }
  ~TBorrowedImage()
  {
    graph_.Image = own_;
    graph_.Canvas = &own_->Canvas();
  }
  TBorrowedImage(const TBorrowedImage&) = delete;
  TBorrowedImage& operator=(const TBorrowedImage&) = delete;

private:
  plot::TGraph& graph_;
  plot::TGraphImage* own_;
};

}  // namespace

TPreView::TPreView(TPrintDlg& dialog, QWidget* owner) : Form(owner), dialog_(dialog)
{
  setObjectName(QStringLiteral("PreView"));
  setWindowTitle(QStringLiteral("Print Preview"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* top = new QWidget(this);
  top->setFixedHeight(31);
  auto* row = new QHBoxLayout(top);
  row->setContentsMargins(4, 2, 4, 2);
  btnMargins = NamedPushButton(top, "btnMargins", QStringLiteral("Printer &Setup"));
  btnPrint = NamedPushButton(top, "btnPrint", QStringLiteral("&Print"));
  btnClose = NamedPushButton(top, "btnClose", QStringLiteral("E&xit"));
  btnHelp = NamedPushButton(top, "btnHelp", QStringLiteral("&Help"));
  for (QPushButton* b : {btnMargins, btnPrint, btnClose, btnHelp})
    row->addWidget(b);
  row->addStretch(1);
  column->addWidget(top);
  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("pnClient"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(2);
  pnClient = panel;
  column->addWidget(panel, 1);
  Image1 = new TPreviewImage(panel);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->OnMouseDown = [this](platform::TMouseButton, platform::TShiftState, int x, int y) { Image1MouseDown(x, y); };
  Image1->OnMouseMove = [this](platform::TShiftState, int x, int y) { Image1MouseMove(x, y); };
  Image1->OnMouseUp = [this](platform::TMouseButton, platform::TShiftState, int x, int y) { Image1MouseUp(x, y); };

  connect(btnMargins, &QPushButton::clicked, this, [this] { platform::Guard([this] { btnMarginsClick(); }); });
  connect(btnPrint, &QPushButton::clicked, this, [this] { platform::Guard([this] { btnPrintClick(); }); });
  BindModalButton(btnClose, platform::mrCancel);
  SetCancelButton(btnClose);
  RegisterPlotCursors();
}

TPreView::~TPreView() = default;

bool TPreView::Execute(plot::TGraph& graph)
{
  // Margins come from the settings file, which the print dialog writes before it opens the
  // preview.
  dialog_.DefaultMargins(QStringLiteral("Read"));
  graph_ = &graph;
  // Declared after graph_ is set and alive until the function returns, so the graph paints into
  // the preview for exactly the modal run.
  const TBorrowedImage borrowed(graph, *Image1);
  setWindowState(windowState() | Qt::WindowMaximized);
  const bool printed = ShowModal() == platform::mrOk;
  // Cleared before the image is given back, so a later show or resize finds no graph and draws
  // nothing.
  graph_ = nullptr;
  return printed;
}

void TPreView::BeginScripted()
{
  Form::BeginScripted();
  showMaximized();
}

void TPreView::showEvent(QShowEvent* event)
{
  Form::showEvent(event);
  platform::Guard([this] { FormActivate(); });
}

void TPreView::resizeEvent(QResizeEvent* event)
{
  Form::resizeEvent(event);
  // The page follows the window, as when it is maximized after showing.
  if (isVisible() && !lines_.Dragging())
    platform::Guard([this] { FormActivate(); });
}

void TPreView::FormActivate()
{
  if (!graph_)
    return;
  LayoutPage();
  DrawPage();
  update();
}

// Valid only after LayoutPage has set scale_: the number of preview pixels for each millimetre of
// the printed page.
double TPreView::PixelsPerMm() const { return scale_ * DotsPerMm(platform::Printer().Resolution()); }

void TPreView::LayoutPage()
{
  const platform::TPrinter& printer = platform::Printer();
  const QRect client = pnClient->contentsRect();
  const double cw = std::max(client.width(), 1);
  const double ch = std::max(client.height(), 1);
  // The larger of the two page-to-panel ratios makes the page fit both ways, and 1.07 leaves about
  // 7 % to spare. A 4960 by 7016 dot page in an 800 by 600 panel gives max(6.2, 11.69) times 1.07
  // = 12.51, so the picture is 396 by 561 pixels and scale_ is about 0.08.
  const double ratio = std::max(printer.PageWidth() / cw, printer.PageHeight() / ch) * 1.07;
  scale_ = 1 / ratio;
  const int w = platform::SafeRound(printer.PageWidth() / ratio);
  const int h = platform::SafeRound(printer.PageHeight() / ratio);
  // The picture is centred across the panel and placed kPictureTop pixels below its top.
  Image1->setGeometry(client.left() + (client.width() - w) / 2, client.top() + kPictureTop, w, h);
  Image1->NewPicture(w, h);
}

void TPreView::DrawPage()
{
  if (!graph_)
    return;
  const platform::HourglassCursor hourglass;
  const TPageLayout page = DrawPreviewPage(*graph_, Image1->Canvas(), Image1->Width(), Image1->Height(),
                                           platform::Printer(), scale_, dialog_.PrintMargins, dialog_.PageContent());
  pageArea_ = page.Area;
  // The margin lines are placed on the page area just drawn, so hit tests and drags use the
  // current layout.
  lines_.Place(page.Area);
}

void TPreView::DrawLine(TMarginLine line)
{
  platform::TCanvas& canvas = Image1->Canvas();
  platform::TPen& pen = canvas.Pen();
  const platform::TColor color = pen.Color();
  const platform::TPenMode mode = pen.Mode();
  pen.SetColor(kLineGrey);
  // Drawing twice at the same place in NotXor mode restores the pixels underneath, which is how a
  // dragged line is erased.
  pen.SetMode(platform::TPenMode::pmNotXor);
  pen.SetWidth(1);
  pen.SetStyle(platform::TPenStyle::psSolid);
  const int at = lines_.Position(line);
  if (lines_.Horizontal(line)) {
    canvas.MoveTo(0, at);
    canvas.LineTo(Image1->Width(), at);
  } else {
    canvas.MoveTo(at, 0);
    canvas.LineTo(at, Image1->Height());
  }
  pen.SetColor(color);
  pen.SetMode(mode);
}

void TPreView::DrawDraggingLines()
{
  for (int i = 0; i < 4; ++i)
    if (lines_.Dragging(TMarginLine(i)))
      DrawLine(TMarginLine(i));
}

void TPreView::Image1MouseDown(int x, int y)
{
  // No drag starts without a graph or while the printer is printing.
  if (!graph_ || platform::Printer().Printing())
    return;
  // When the press picks up a line, the lines are drawn once so that the first move can erase
  // them.
  if (lines_.Press(x, y))
    DrawDraggingLines();
}

void TPreView::Image1MouseMove(int x, int y)
{
  if (platform::Printer().Printing()) {
    Image1->SetCursor(platform::crHourGlass);
    return;
  }
  if (!lines_.Dragging()) {
    // Without a drag, lines_ picks the cursor for this point, given kAreaCursor.
    Image1->SetCursor(lines_.CursorAt(x, y, kAreaCursor));
    return;
  }
  // Only the moving lines are drawn again: each is erased where it was and drawn where it is.
  DrawDraggingLines();
  lines_.Move(x, y);
  DrawDraggingLines();
}

void TPreView::Image1MouseUp(int x, int y)
{
  if (!lines_.Dragging())
    return;
  TakeMargins(x, y);
}

void TPreView::TakeMargins(int x, int y)
{
  const platform::TPrinter& printer = platform::Printer();
  const float d = DotsPerMm(printer.Resolution());
  // Release turns the drop point into margins from the old margins, the preview pixels per
  // millimetre and the page size in millimetres (page dots divided by dots per millimetre).
  dialog_.PrintMargins = lines_.Release(x, y, dialog_.PrintMargins, PixelsPerMm(), printer.PageWidth() / d,
                                        printer.PageHeight() / d);
  DrawPage();
}

void TPreView::btnMarginsClick()
{
  dialog_.PrinterSetup();
  // The setup may change the page size or orientation, so the margins are read again and the page
  // is laid out afresh.
  dialog_.DefaultMargins(QStringLiteral("Read"));
  LayoutPage();
  DrawPage();
  update();
}

void TPreView::btnPrintClick()
{
  bool printed = false;
  {
    const platform::HourglassCursor hourglass;
    // Written before printing, so the settings file holds the margins set in the preview.
    dialog_.DefaultMargins(QStringLiteral("Write"));
    printed = dialog_.PrintGraph();
  }
  // mrOk ends the modal run and makes Execute return true; a failed print leaves the preview open.
  if (printed)
    SetModalResult(platform::mrOk);
}

}  // namespace plotui
