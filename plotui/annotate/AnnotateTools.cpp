/*
 * Keeps one floating palette of annotation tools for all plots. A function-local static pointer
 * tracks the open palette, ShowAnnotateTools creates it on demand and attaches it to a plot, and
 * closing it frees it. SetGraph copies the plot's annotation layer state into the buttons and
 * check boxes and puts the layer into editing. Release undoes this when the palette leaves a plot
 * or closes. The click handlers write back to the attached layer and repaint that plot's graph.
 */
#include "plotui/annotate/AnnotateTools.h"

#include "plotui/Plot.h"
#include "plotui/annotate/AnnotateToolGlyphs.h"
#include "plotui/dialogs/NamedControls.h"

#include "platform/Hints.h"

#include <QCheckBox>

namespace plotui {

namespace {

constexpr int kButton = 25;
constexpr int kGap = 4;
constexpr int kColumns = 4;

// QPointer becomes null when the palette widget is destroyed, so a closed and freed palette is
// never handed out again.
QPointer<TfmAnnotateTools>& Current()
{
  static QPointer<TfmAnnotateTools> palette;
  return palette;
}

}  // namespace

TfmAnnotateTools* CurrentAnnotateTools() { return Current(); }

TfmAnnotateTools& ShowAnnotateTools(TPlot& plot)
{
  // Created on first use, or again after the previous palette was closed and freed.
  if (!Current())
    Current() = new TfmAnnotateTools;
  Current()->SetGraph(plot);
  return *Current();
}

void CloseAnnotateToolsOf(const TPlot& plot)
{
  // Acts only when the palette is attached to this plot; a palette serving another plot stays
  // open.
  if (Current() && Current()->Plot() == &plot)
    Current()->close();
}

TfmAnnotateTools::TfmAnnotateTools() : Form(nullptr, true)
{
  setObjectName(QStringLiteral("fmAnnotateTools"));
  setWindowTitle(QStringLiteral("Annotate Tools"));
  setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // A closed palette is freed; the next "Paint" makes a new one.
  setAttribute(Qt::WA_DeleteOnClose);

  // The entries are in TAnnotateTool order. The loop below casts index i to the tool, so entry i
  // must describe the tool whose value is i.
  const struct {
    const char* name;
    const char* hint;
  } tools[] = {{"sbNone", "Select (right button click)"},
               {"sbShap", "Draw symbol"},
               {"sbLine", "Draw line"},
               {"sbArrow", "Draw arrow"},
               {"sbRect", "Draw rectangle"},
               {"sbText", "Draw text"},
               {"sbCircle", "Draw circle"},
               {"sbPencil", "Pencil"}};
  // A flat button at its place in the palette's grid.
  const auto addButton = [this](const char* name, const char* hint, const platform::TBitmap& glyph, int index) {
    auto* button = new platform::TSpeedButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->SetHint(QString::fromLatin1(hint));
    button->SetFlat(true);
    button->SetGlyph(glyph);
    // Each cell is 25 pixels with 1 pixel between cells, in 4 columns. For example, index 5 falls
    // in column 5%4=1, row 5/4=1, at (4+26, 4+26) = (30, 30).
    button->setGeometry(kGap + (index % kColumns) * (kButton + 1), kGap + (index / kColumns) * (kButton + 1), kButton,
                        kButton);
    return button;
  };
  for (int i = 0; i < int(ToolButtons.size()); ++i) {
    const auto tool = static_cast<TAnnotateTool>(i);
    auto* button = addButton(tools[i].name, tools[i].hint, ToolGlyph(tool), i);
    button->SetGroupIndex(1);
    button->OnClick = [this, tool] { ToolClick(tool); };
    ToolButtons[std::size_t(i)] = button;
  }
  sbNone = ToolButtons[atNone];
  sbShap = ToolButtons[atSymbol];
  sbLine = ToolButtons[atLine];
  sbArrow = ToolButtons[atArrow];
  sbRect = ToolButtons[atRectangle];
  sbText = ToolButtons[atText];
  sbCircle = ToolButtons[atCircle];
  sbPencil = ToolButtons[atPencil];
  sbNone->SetDown(true);

  // The two action buttons take grid indices 8 and 9, the first two cells of the third row.
  sbtRefresh = addButton("sbtRefresh", "Refresh graph", RefreshGlyph(), 8);
  sbtRefresh->OnClick = [this] { RefreshClick(); };
  SpeedButton2 = addButton("SpeedButton2", "Delete all", DeleteAllGlyph(), 9);
  SpeedButton2->OnClick = [this] { DeleteAllClick(); };

  // Two gaps plus four 26-pixel columns: 2*4 + 4*26 = 112 pixels wide.
  const int width = 2 * kGap + kColumns * (kButton + 1);
  // The check boxes start below three grid rows, at 4 + 3*26 = 82.
  int y = kGap + 3 * (kButton + 1);
  cbVisible = NamedCheck(this, "cbVisible", QStringLiteral("All Visible"));
  cbVisible->setChecked(true);
  cbVisible->setGeometry(kGap, y, width - 2 * kGap, 20);
  y += 22;
  chbAuto = NamedCheck(this, "chbAuto", QStringLiteral("Autorefresh"));
  chbAuto->setGeometry(kGap, y, width - 2 * kGap, 20);
  connect(cbVisible, &QCheckBox::toggled, this, [this] { VisibleClick(); });
  connect(chbAuto, &QCheckBox::toggled, this, [this] { AutoClick(); });
  // The height follows y after the second check box: 82 + 22 + 20 + 4 = 128.
  setFixedSize(width, y + 20 + kGap);
  platform::SetShowHint(*this, true);
}

TfmAnnotateTools::~TfmAnnotateTools() = default;

TGraphAnnotate* TfmAnnotateTools::Annotations() const
{
  if (!plot_)
    return nullptr;
  // Returns null when no plot is attached, or when the graph's annotation object is not a
  // TGraphAnnotate.
  return dynamic_cast<TGraphAnnotate*>(&plot_->Graph->GetAnnotations());
}

void TfmAnnotateTools::SetGraph(TPlot& plot)
{
  // Moving to another plot first releases the old one, which resets its tool to atNone and takes
  // it out of editing.
  const bool moved = plot_ != &plot;
  if (moved)
    Release();
  plot_ = &plot;
  TGraphAnnotate& layer = *Annotations();
  // VisibleClick ignores toggles while filling_ is set, so checking the box here neither writes
  // back nor repaints. AutoClick still runs, but it writes back the value just read.
  filling_ = true;
  chbAuto->setChecked(layer.AutoRefresh);
  cbVisible->setChecked(layer.GetVisible());
  // The layer's Tool indexes ToolButtons, so the button for its current tool is shown pressed.
  ToolButtons[layer.Tool]->SetDown(true);
  filling_ = false;
  sbtRefresh->SetEnabled(!layer.AutoRefresh);
  layer.SetEditing(true);
  if (plot.OnAnnotateTools)
    plot.OnAnnotateTools(true);
  // Already shown for another plot: it moves over to this one.
  if (moved && isVisible())
    PlaceBesidePlot();
  Show();
}

// Restores the attached layer (no tool, no editing, default cursor) and tells the plot through
// OnAnnotateTools. It detaches in any case, even when no layer is found.
void TfmAnnotateTools::Release()
{
  if (TGraphAnnotate* layer = Annotations()) {
    layer->Tool = atNone;
    layer->SetEditing(false);
    plot_->Image->SetCursorNumber(platform::crDefault);
    if (plot_->OnAnnotateTools)
      plot_->OnAnnotateTools(false);
  }
  plot_ = nullptr;
}

// Never refuses the close. Clearing Current keeps ShowAnnotateTools from returning this palette,
// which WA_DeleteOnClose then frees.
bool TfmAnnotateTools::CloseQuery()
{
  Release();
  if (Current() == this)
    Current() = nullptr;
  return true;
}

void TfmAnnotateTools::showEvent(QShowEvent* event)
{
  Form::showEvent(event);
  PlaceBesidePlot();
}

// Aligns the palette's right edge with the owner window's right edge, 20 pixels below its top.
// Does nothing when no plot is attached or the plot's window is not a platform::Form.
void TfmAnnotateTools::PlaceBesidePlot()
{
  const auto* owner = plot_ ? dynamic_cast<const platform::Form*>(plot_->window()) : nullptr;
  if (!owner)
    return;
  const QRect frame = owner->frameGeometry();
  move(frame.x() + frame.width() - frameGeometry().width(), frame.y() + 20);
}

void TfmAnnotateTools::ToolClick(TAnnotateTool tool)
{
  TGraphAnnotate* layer = Annotations();
  if (!layer)
    return;
  // Choosing any tool, atNone included, switches the plot's zoom and animated zoom off; Release
  // does not switch them back on.
  plot_->Zoom->SetEnabled(false);
  plot_->Graph->SetAnimatedZoom(false);
  layer->Tool = tool;
  plot_->Image->SetCursorNumber(ToolCursor(tool));
}

void TfmAnnotateTools::VisibleClick()
{
  TGraphAnnotate* layer = Annotations();
  if (filling_ || !layer)
    return;
  layer->SetVisible(cbVisible->isChecked());
  plot_->Graph->Paint();
}

void TfmAnnotateTools::AutoClick()
{
  if (TGraphAnnotate* layer = Annotations())
    layer->AutoRefresh = chbAuto->isChecked();
  // With autorefresh on, manual refresh is disabled, matching what SetGraph sets.
  sbtRefresh->SetEnabled(!chbAuto->isChecked());
}

void TfmAnnotateTools::RefreshClick()
{
  if (plot_)
    plot_->Graph->Paint();
}

void TfmAnnotateTools::DeleteAllClick()
{
  TGraphAnnotate* layer = Annotations();
  if (!layer)
    return;
  // Removes every figure from the layer, then repaints so the figures vanish from the plot.
  layer->Clear();
  plot_->Graph->Paint();
}

}  // namespace plotui
