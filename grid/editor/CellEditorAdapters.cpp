/*
 * Wraps each kind of in-cell editor window in an adapter the grid drives through virtual calls.
 * The base forwards colour, font, visibility, placement and parent to the window it owns, and
 * changes the window only when a value differs. Subclasses cover cells with no editor, text cells
 * and check-box cells. Each subclass creates its window through MakeWindow, and the text and check
 * subclasses cast that window back to their own box type in Box().
 */
#include "grid/editor/CellEditorAdapters.h"

#include "platform/Canvas.h"

namespace grid {

namespace {

// A Null value shows as empty text instead of failing the conversion.
std::string TextOf(const TtsCellValue& value) { return value.IsNull() ? std::string() : value.AsString(); }

// The window starts hidden and 1x1 with the grid as parent, so nothing shows until the grid places
// and shows it.
template <class Window>
std::unique_ptr<TtsGridControl> MakeWindow(QWidget* grid)
{
  auto window = std::make_unique<Window>(grid);
  window->hide();
  window->resize(1, 1);
  return window;
}

}  // namespace

TtsCustomGridControl::TtsCustomGridControl(std::unique_ptr<TtsGridControl> window) : window_(std::move(window)) {}

TtsCustomGridControl::~TtsCustomGridControl() = default;

platform::TColor TtsCustomGridControl::Color() const { return window_->Color(); }

void TtsCustomGridControl::SetColor(platform::TColor color) { window_->SetColor(color); }

void TtsCustomGridControl::SetFont(const platform::TFont& font)
{
  // The font is copied into the window's own font, then a repaint is requested so the new font
  // shows.
  window_->Font().Assign(font);
  window_->Invalidate();
}

void TtsCustomGridControl::SetVisible(bool on)
{
  if (window_->isVisible() != on)
    window_->setVisible(on);
}

// Each setter keeps the other coordinate. SetLeft(10) on a window at (3, 4) moves it to (10, 4).
void TtsCustomGridControl::SetLeft(int value) { MoveTo(value, Top()); }
void TtsCustomGridControl::SetTop(int value) { MoveTo(Left(), value); }
void TtsCustomGridControl::SetWidth(int value) { ResizeTo(value, Height()); }
void TtsCustomGridControl::SetHeight(int value) { ResizeTo(Width(), value); }

void TtsCustomGridControl::MoveTo(int left, int top)
{
  if (left != Left() || top != Top())
    window_->move(left, top);
}

void TtsCustomGridControl::ResizeTo(int width, int height)
{
  if (width != Width() || height != Height())
    window_->resize(width, height);
}

void TtsCustomGridControl::SetParent(QWidget* parent)
{
  if (parent != Parent())
    window_->setParent(parent);
}

TtsDefaultGridControl::TtsDefaultGridControl(QWidget* grid)
    : TtsCustomGridControl(MakeWindow<TtsGridControl>(grid))
{
}

TtsEditGridControl::TtsEditGridControl(QWidget* grid) : TtsCustomGridControl(MakeWindow<TtsGridEditBox>(grid)) {}

void TtsEditGridControl::SetValue(const TtsCellValue& value) { Box().SetValue(TextOf(value)); }

void TtsEditGridControl::SetEditedValue(const TtsCellValue& value, bool byUser)
{
  Box().SetEditedValue(TextOf(value), byUser);
}

void TtsEditGridControl::PaintCell(platform::TCanvas& canvas, int height, const platform::TRect& rect, int x, int y,
                                   bool focused)
{
  // The editor's ShowFocus setting paints the text as focused even when the cell is not.
  Box().PaintText(canvas, height, rect, x, y, focused || ShowFocus());
}

void TtsEditGridControl::RefreshSelection()
{
  // Both values are read before either is written, so the saved length is put back after
  // SetSelStart, whatever SetSelStart does to it.
  const int start = Box().SelStart();
  const int length = Box().SelLength();
  Box().SetSelStart(start);
  Box().SetSelLength(length);
}

TtsCheckGridControl::TtsCheckGridControl(QWidget* grid)
    : TtsCustomGridControl(MakeWindow<TtsGridCheckBox>(grid))
{
  Box().setFocusPolicy(Qt::ClickFocus);  // not a tab stop
}

void TtsCheckGridControl::SetMouseCapture(bool on)
{
  TtsCustomGridControl::SetMouseCapture(on);
  // Releasing the capture also ends the box's press, so its pressed look does not outlast the
  // capture.
  if (!on)
    Box().EndPress();
}

TtsCheckGridControl::TtsCheckGlyph TtsCheckGridControl::Glyph(TCheckBoxState state, bool pressed) const
{
  const int cell = Box().GlyphCell(state, pressed);
  // The glyph cells are stacked down one column of the bitmap, so cell 2 takes rows 2 *
  // kCheckGlyphSize to 3 * kCheckGlyphSize.
  return {CheckGlyphBitmap(), {0, cell * kCheckGlyphSize, kCheckGlyphSize, (cell + 1) * kCheckGlyphSize},
          CheckGlyphRop(cell)};
}

void TtsCheckGridControl::PaintCell(platform::TCanvas& canvas, int, const platform::TRect& rect, int x, int y,
                                    bool focused)
{
  // This keeps the cell's size but moves it to the origin. A rect of (10, 20)-(30, 36) with x = 5
  // and y = 6 becomes (5, 6)-(25, 22).
  const platform::TRect at{x, y, x + (rect.Right - rect.Left), y + (rect.Bottom - rect.Top)};
  Box().PaintGlyph(canvas, at, focused);
}

}  // namespace grid
