/*
 * Draws a status bar as fields laid out left to right, or as one simple field while simplePanel_
 * is on, with an optional size grip in the bottom-right corner. Each setter stores its value and
 * calls Changed, which repaints only while no BeginUpdate is open, so edits between BeginUpdate
 * and EndUpdate cause one repaint at the end. PanelRect derives each field's rectangle from the
 * widths of the fields before it, and Paint draws the fields through PaintField and then the grip.
 */
#include "platform/StatusBar.h"

#include "platform/Canvas.h"
#include "platform/CanvasEdge.h"
#include "platform/ChangeTo.h"

namespace platform {

namespace {

constexpr int kTopBorder = 2;  // above the fields
constexpr int kGap = 2;        // between two fields
constexpr int kTextInset = 3;  // between a field's frame and its text
constexpr int kGripSize = 12;

}  // namespace

TStatusBar::TStatusBar(QWidget* parent) : CustomControl(parent)
{
  setFocusPolicy(Qt::NoFocus);
  setFixedHeight(20);
  SetColor(clBtnFace);
}

TStatusPanel& TStatusBar::AddPanel(const QString& text, int width)
{
  panels_.push_back({text, width});
  Changed();
  return panels_.back();
}

void TStatusBar::SetPanelText(int index, const QString& text)
{
  // Setting a panel's present text again returns here, so it causes no repaint.
  if (index < 0 || index >= PanelCount() || panels_[std::size_t(index)].Text == text)
    return;
  panels_[std::size_t(index)].Text = text;
  Changed();
}

void TStatusBar::SetPanelWidth(int index, int width)
{
  if (index < 0 || index >= PanelCount())
    return;
  // A negative width becomes 0, so a panel can collapse but never moves the later panels to the
  // left.
  panels_[std::size_t(index)].Width = std::max(width, 0);
  Changed();
}

void TStatusBar::SetPanel(int index, const TStatusPanel& panel)
{
  if (index < 0 || index >= PanelCount())
    return;
  panels_[std::size_t(index)] = panel;
  Changed();
}

void TStatusBar::ClearPanels()
{
  panels_.clear();
  Changed();
}

void TStatusBar::BeginUpdate()
{
  ++updating_;
}

void TStatusBar::EndUpdate()
{
  // An EndUpdate with no open BeginUpdate does nothing; of nested pairs only the outermost
  // EndUpdate repaints, so two BeginUpdate calls need two EndUpdate calls.
  if (updating_ > 0 && --updating_ == 0)
    Changed();
}

void TStatusBar::SetSimplePanel(bool on)
{
  if (ChangeTo(simplePanel_, on))
    Changed();
}

void TStatusBar::SetSimpleText(const QString& text)
{
  // The simple text is stored even while the panels show, but it repaints only when it is shown.
  if (!ChangeTo(simpleText_, text))
    return;
  if (simplePanel_)
    Changed();
}

void TStatusBar::SetSizeGrip(bool on)
{
  if (ChangeTo(sizeGrip_, on))
    Changed();
}

void TStatusBar::Changed()
{
  if (updating_ == 0)
    Invalidate();
}

int TStatusBar::FieldsRight() const
{
  // The grip's corner is kept out of the fields: on a bar 300 wide with a grip, the fields end at
  // 288.
  return width() - (sizeGrip_ ? kGripSize : 0);
}

TRect TStatusBar::PanelRect(int index) const
{
  if (index < 0 || index >= PanelCount())
    return {};
  // A panel starts where the earlier widths add up to: widths 100 and 50 put panel 2 at x = 150.
  int left = 0;
  for (int i = 0; i < index; ++i)
    left += panels_[std::size_t(i)].Width;
  // The last panel stretches to FieldsRight whatever its Width; any other ends kGap before the
  // next starts, so panel 0 of width 100 spans 0 to 98.
  const bool last = index == PanelCount() - 1;
  const int right = last ? std::max(left, FieldsRight()) : left + panels_[std::size_t(index)].Width - kGap;
  // Clamping right to left makes a zero-width or squeezed field an empty rectangle, which
  // PaintField then skips.
  return {left, kTopBorder, std::max(left, right), height()};
}

void TStatusBar::Paint(TCanvas& canvas)
{
  canvas.Font().SetColor(clBtnText);
  if (simplePanel_)
    PaintField(canvas, {0, kTopBorder, FieldsRight(), height()}, simpleText_, TAlignment::taLeftJustify,
               TStatusPanelBevel::pbNone);
  else
    for (int i = 0; i < PanelCount(); ++i) {
      const TStatusPanel& panel = panels_[std::size_t(i)];
      PaintField(canvas, PanelRect(i), panel.Text, panel.Alignment, panel.Bevel);
    }
  if (sizeGrip_)
    PaintGrip(canvas);
}

void TStatusBar::PaintField(TCanvas& canvas, TRect r, const QString& text, TAlignment alignment,
                            TStatusPanelBevel bevel)
{
  if (r.IsEmpty())
    return;
  // The edge is drawn sunken for pbLowered and raised for any other bevel except pbNone.
  if (bevel != TStatusPanelBevel::pbNone)
    DrawEdge(canvas, r, bevel == TStatusPanelBevel::pbLowered ? BDR_SUNKENOUTER : BDR_RAISEDINNER,
             BF_RECT | BF_ADJUST);
  if (text.isEmpty())
    return;
  const TSize extent = canvas.TextExtent(text);
  int x = r.Left + kTextInset;
  // In a field from 0 to 100 with text 40 wide, right-justified text starts at 100 - 3 - 40 = 57
  // and centred text at 30.
  if (alignment == TAlignment::taRightJustify)
    x = r.Right - kTextInset - extent.cx;
  else if (alignment == TAlignment::taCenter)
    x = (r.Left + r.Right - extent.cx) / 2;
  // A clear brush leaves the face painted behind the text as it is.
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  canvas.TextRect(r, x, (r.Top + r.Bottom - extent.cy) / 2, text);
}

void TStatusBar::PaintGrip(TCanvas& canvas) const
{
  // Three pairs of diagonal lines, shadow beside highlight, in the bottom-right corner.
  const int right = width();
  const int bottom = height();
  for (int step = 0; step < 3; ++step) {
    // d is 2, 6 and 10, so the three pairs sit 4 pixels apart; each step draws two shadow lines
    // and one highlight line from the bottom edge to the right edge.
    const int d = 4 * step + 2;
    canvas.Pen().SetColor(clBtnShadow);
    canvas.MoveTo(right - d - 1, bottom);
    canvas.LineTo(right, bottom - d - 2);
    canvas.MoveTo(right - d, bottom);
    canvas.LineTo(right, bottom - d - 1);
    canvas.Pen().SetColor(clBtnHighlight);
    canvas.MoveTo(right - d - 2, bottom);
    canvas.LineTo(right, bottom - d - 3);
  }
}

}  // namespace platform
