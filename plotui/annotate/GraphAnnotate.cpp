/*
 * Keeps the annotation figures of one graph as a layer and routes the graph's mouse events to
 * them. With a tool chosen, a press creates a figure, and StartFigure selects lines, arrows,
 * rectangles, circles and strokes so that the drag which follows sizes them. With no tool,
 * MouseMoveActive puts the index of the figure under the mouse into HitIndex, and MouseDown,
 * MouseUp and the popup menu's Delete and Properties act on that figure. HitIndex is the state
 * they all share: -1 means nothing is selected, and kClickTaken marks a press that the layer used
 * without selecting anything.
 */
#include "plotui/annotate/GraphAnnotate.h"

#include "platform/Menus.h"
#include "plot/graph/Graph.h"

namespace plotui {

namespace {

// Put into HitIndex when the layer used a press but left no figure selected; it is never a valid
// index, so GetFigure gives nullptr for it.
constexpr int kClickTaken = -2;

}  // namespace

// Each tool has its own cursor number; atNone and any other value get the platform default.
platform::TCursor ToolCursor(TAnnotateTool tool)
{
  switch (tool) {
  case atText: return 113;
  case atArrow: return 114;
  case atLine: return 115;
  case atRectangle: return 116;
  case atCircle: return 117;
  case atSymbol: return 118;
  case atPencil: return 119;
  default: return platform::crDefault;
  }
}

TGraphAnnotate::TGraphAnnotate(plot::TGraph& graph) : plot::TLayer(graph)
{
  HitIndex = -1;
  PopupMenu = std::make_unique<platform::TPopupMenu>();
  PopupMenu->Items().Add(QStringLiteral("miDelete"), QStringLiteral("Delete"), [this] { DeleteClick(); });
  PopupMenu->Items().Add(QStringLiteral("miProperties"), QStringLiteral("Properties"), [this] { PropertiesClick(); });
  // Properties only for a figure whose dialog is there.
  PopupMenu->OnPopup = [this] {
    const TFig* fig = Selected();
    PopupMenu->Items().Find(QStringLiteral("miProperties"))->SetEnabled(fig && fig->CanEditProperties());
  };
}

// The layer owns the figure from here; the index returned is its place in Figures.
int TGraphAnnotate::AddFigure(std::unique_ptr<TFig> fig)
{
  Figures.push_back(std::move(fig));
  return GetCount() - 1;
}

TFig* TGraphAnnotate::GetFigure(int index) const
{
  // Out-of-range indexes, -1 and kClickTaken among them, give nullptr.
  if (index < 0 || index >= GetCount())
    return nullptr;
  return Figures[static_cast<std::size_t>(index)].get();
}

void TGraphAnnotate::Draw()
{
  if (!GetVisible())
    return;
  // Active and Creating are cleared first, so that a repaint draws each figure in its final style
  // and not as a not-XOR preview.
  for (const auto& fig : Figures) {
    fig->Active = false;
    fig->Creating = false;
    fig->Draw();
  }
  // Whatever width the last figure used, the canvas pen is left at width 1.
  Graph->Canvas->Pen().SetWidth(1);
}

void TGraphAnnotate::SetEditing(bool value)
{
  if (!GetVisible())
    return;
  for (const auto& fig : Figures)
    fig->Dragging = value ? 1 : 0;
}

void TGraphAnnotate::DeleteClick()
{
  if (!Selected())
    return;
  // Erasing destroys the figure, since Figures owns it.
  Figures.erase(Figures.begin() + HitIndex);
  // No selection points at a freed figure: Properties or a second Delete find none.
  HitIndex = -1;
  Graph->Paint();
}

void TGraphAnnotate::PropertiesClick()
{
  if (TFig* fig = Selected())
    fig->EditProperties();
}

void TGraphAnnotate::StartFigure(std::unique_ptr<TFig> fig, int x, int y)
{
  // The reference is taken before the move empties the pointer; it stays valid because Figures
  // holds the object.
  TFig& ref = *fig;
  HitIndex = AddFigure(std::move(fig));
  ref.Active = true;
  // Part 2 is the second end or corner, so the drag moves X2/Y2 while X1/Y1 stays on the press
  // point.
  ref.Part = 2;
  ref.Creating = true;
  ref.LastX = x;
  ref.LastY = y;
}

void TGraphAnnotate::CreateFigure(int x, int y)
{
  // The press point in world units; lines and boxes start with both ends on it, at zero size.
  const plot::TFloatPoint p{Graph->ScreenToX(x), Graph->ScreenToY(y)};
  switch (Tool) {
  case atLine:
    StartFigure(CreateAt<TMonoLine>(*Graph, LineWidth, FigureColor, p, p), x, y);
    break;
  case atArrow:
    StartFigure(CreateAt<TArrow>(*Graph, LineWidth, FigureColor, p, p), x, y);
    break;
  case atRectangle:
    StartFigure(CreateAt<TRectangle>(*Graph, LineWidth, FigureColor, p, p), x, y);
    break;
  case atCircle:
    StartFigure(CreateAt<TCircle>(*Graph, LineWidth, FigureColor, p, p), x, y);
    break;
  case atPencil: {
    auto pencil = std::make_unique<TPencil>(*Graph, PencilWidth, FigureColor);
    pencil->StrokePoints.Add(p.X);
    pencil->StrokePoints.Add(p.Y);
    StartFigure(std::move(pencil), x, y);
    break;
  }
  case atSymbol: {
    auto shape = std::make_unique<TShape>(*Graph);
    // A cancelled style dialog adds nothing.
    if (!shape->ChooseStyle())
      return;
    shape->X = p.X;
    shape->Y = p.Y;
    TFig& added = *shape;
    AddFigure(std::move(shape));
    // The new symbol is drawn on its own, without a repaint of the graph.
    added.Draw();
    break;
  }
  case atText: {
    auto note = std::make_unique<TNoteText>(*Graph);
    // A note without text would never show nor be found by the mouse: none is added.
    if (!note->EditNew() || note->Text.isEmpty())
      return;
    note->X = p.X;
    note->Y = p.Y;
    note->UpdateBox();
    TFig& added = *note;
    AddFigure(std::move(note));
    added.Draw();
    break;
  }
  case atNone:
    break;
  }
}

void TGraphAnnotate::MouseMoveActive(platform::TShiftState shift, int x, int y)
{
  Graph->Image->SetCursor(ToolCursor(Tool));
  // With no figures there is nothing to hit or drag.
  if (Figures.empty()) {
    HitIndex = -1;
    return;
  }
  // During a left-button drag the active selected figure gets the move, and no hit test runs, so
  // the selection cannot switch in the middle of a drag.
  if (shift == platform::ssLeft && Selected() && Selected()->Active) {
    Selected()->MouseMove(x, y);
    return;
  }
  // Any other move ends the drag of each active figure: MouseUp applies the last move and clears
  // Active and Creating.
  for (const auto& fig : Figures)
    if (fig->Active)
      fig->MouseUp(x, y);
  if (Tool == atNone) {
    // Figures are tested in the order they were added, so where they overlap the earliest one is
    // picked.
    for (int i = 0; i < GetCount(); ++i) {
      TFig& fig = *Figures[static_cast<std::size_t>(i)];
      if (!fig.HitTest(x, y))
        continue;
      // The cursor shows the modifier that is held; with none, it tells the body (Part 0) from a
      // handle.
      if (shift & platform::ssShift)
        Graph->Image->SetCursor(109);
      else if (shift & platform::ssCtrl)
        Graph->Image->SetCursor(103);
      else if (shift == 0)
        Graph->Image->SetCursor(fig.Part == 0 ? 101 : 105);
      HitIndex = i;
      Hovered = true;
      return;
    }
  }
  // Nothing is under the mouse. The default cursor comes back only once some figure has been
  // hovered.
  HitIndex = -1;
  if (Tool == atNone && Hovered)
    Graph->Image->SetCursor(platform::crDefault);
}

void TGraphAnnotate::MouseDown(platform::TMouseButton button, platform::TShiftState shift, int x, int y)
{
  if (Tool != atNone) {
    CreateFigure(x, y);
    // A symbol or note (or a cancelled one) leaves no figure selected, but the click was the
    // tool's: no info bubble or menu of the graph answers it.
    if (HitIndex == -1)
      HitIndex = kClickTaken;
    return;
  }
  if (Figures.empty())
    return;
  // Selects the figure under the press, as a move to that point would.
  MouseMoveActive(shift, x, y);
  TFig* fig = Selected();
  if (!fig)
    return;
  // The figure menu opens only for a right press with no other button or modifier held.
  if (button == platform::mbRight && shift == platform::ssRight) {
    const platform::TPoint at = Graph->Image->ClientToScreen({x, y});
    PopupMenu->Popup(at.X, at.Y);
    // A figure deleted from the menu leaves no selection, but the click stays taken so that the
    // graph opens no menu of its own; the next mouse move clears the mark.
    if (!Selected())
      HitIndex = kClickTaken;
    return;
  }
  // A left press starts a move or resize; the handles show unless the figure is still being
  // created.
  if (shift == platform::ssLeft && fig->HitTest(x, y)) {
    fig->MouseDown(x, y);
    if (!fig->Creating)
      fig->DrawHandles();
  }
}

void TGraphAnnotate::MouseUp(platform::TMouseButton, platform::TShiftState, int x, int y)
{
  TFig* fig = Selected();
  if (!fig)
    return;
  // Read before MouseUp, because MouseUp clears Creating.
  const bool created = fig->Creating;
  fig->MouseUp(x, y);
  auto* pencil = dynamic_cast<TPencil*>(fig);
  // Strokes, symbols and notes can draw themselves over the plot; a new line, arrow, rectangle or
  // circle is redrawn only through a repaint.
  const bool drawsItself = pencil || dynamic_cast<TShape*>(fig) || dynamic_cast<TNoteText*>(fig);
  // A stroke previewed thin is drawn again with everything under it.
  const bool repaint = created && pencil && pencil->PreviewedThin();
  if (created && drawsItself && !repaint)
    fig->Draw();
  else if (AutoRefresh || repaint)
    Graph->Paint();
}

}  // namespace plotui
