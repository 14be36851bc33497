/*
 * Mirrors one shared caret description onto the host's system caret. SetCaret subscribes to the
 * description's changes, and each change recomputes the caret's size and its offset inside a
 * character cell. A system caret that already exists ("linked") is destroyed and created again
 * around that computation. SetLinked creates the system caret from the computed size, sets its
 * blink time, shows it when visible and moves it to the stored cell position plus the offset.
 * TOvcCaretPair holds one description for insert mode and one for overwrite mode, and switches to
 * the one for the current mode.
 */
#include "controls/editor/SingleCaret.h"

#include "platform/ChangeTo.h"

namespace controls {

TOvcSingleCaret::TOvcSingleCaret(TOvcCaretHost* host) : host_(host)
{
  // After construction caret_ is never null, because SetCaret ignores null, so ComputeGeometry and
  // SetLinked can dereference it.
  SetCaret(std::make_shared<TOvcCaret>());
}

TOvcSingleCaret::~TOvcSingleCaret()
{
  // The subscription's callback captures this, so it must be removed before the object goes away.
  if (caret_)
    caret_->Unsubscribe(hook_);
  if (linked_ && host_)
    host_->DestroyCaret();
}

void TOvcSingleCaret::SetCaret(std::shared_ptr<TOvcCaret> caret)
{
  if (!caret || caret == caret_)
    return;
  if (caret_)
    caret_->Unsubscribe(hook_);
  caret_ = std::move(caret);
  hook_ = caret_->Subscribe([this] { CaretChanged(); });
  CaretChanged();
}

void TOvcSingleCaret::CaretChanged()
{
  // The system caret's size and bitmap are fixed when it is created, so a linked caret is
  // destroyed, measured again with linked_ false (which keeps ComputeGeometry from moving it), and
  // created again.
  const bool wasLinked = linked_;
  if (wasLinked)
    SetLinked(false);
  ComputeGeometry();
  if (wasLinked)
    SetLinked(true);
}

void TOvcSingleCaret::ComputeGeometry()
{
  const TOvcCaret& c = *caret_;
  // Starts from the description's own size; every shape except custom and bitmap replaces one or
  // both sides with the cell's.
  height_ = c.CaretHeight();
  width_ = c.CaretWidth();
  switch (c.Shape()) {
    case csBlock:
      height_ = cellHeight_;
      width_ = cellWidth_;
      break;
    case csHalfBlock:
      height_ = cellHeight_ / 2;
      width_ = cellWidth_;
      break;
    case csVertLine:
      height_ = cellHeight_;
      break;
    case csHorzLine:
      width_ = cellWidth_;
      break;
    case csCustom:
    case csBitmap:
      break;
  }
  // dW and dH are the free space in the cell, split by the alignment: a 2-pixel vertical line in
  // an 8×16 cell gives dW = 6, so caCenter puts it at x = 3, y = 0.
  const int dW = cellWidth_ - width_;
  const int dH = cellHeight_ - height_;
  int x = 0;
  int y = 0;
  switch (c.Align()) {
    case caLeft:
      y = dH / 2;
      break;
    case caTop:
      x = dW / 2;
      break;
    case caRight:
      x = dW;
      y = dH / 2;
      break;
    case caBottom:
      x = dW / 2;
      y = dH;
      break;
    case caCenter:
      x = dW / 2;
      y = dH / 2;
      break;
  }
  if (c.Shape() == csBitmap) {
    // Shifts the bitmap so that its hot spot, not its corner, lands on the aligned point.
    x -= c.BitmapHotSpotX();
    y -= c.BitmapHotSpotY();
  }
  const bool moved = x != offsetX_ || y != offsetY_;
  offsetX_ = x;
  offsetY_ = y;
  if (moved && linked_)
    MoveSystemCaret();
}

void TOvcSingleCaret::MoveSystemCaret()
{
  // The off-screen marker is passed unchanged rather than offset, so the host still receives the
  // marker itself.
  const int x = x_ == CaretOffScreen ? CaretOffScreen : x_ + offsetX_;
  const int y = y_ == CaretOffScreen ? CaretOffScreen : y_ + offsetY_;
  host_->SetCaretPos(x, y);
}

void TOvcSingleCaret::SetLinked(bool linked)
{
  // Without a host nothing happens and linked_ stays false.
  if (!host_)
    return;
  if (!linked) {
    if (linked_)
      host_->DestroyCaret();
    linked_ = false;
    return;
  }
  // Nothing is created while already linked or before the host has a window; a later
  // SetLinked(true) can still link it.
  if (linked_ || !host_->HasWindow())
    return;
  const TOvcCaret& c = *caret_;
  // The bitmap is used only for the bitmap shape with a non-empty bitmap; otherwise the caret is a
  // width_ × height_ block.
  const bool fromBitmap = c.Shape() == csBitmap && !c.Bitmap().Empty();
  host_->CreateCaret(fromBitmap ? &c.Bitmap() : nullptr, width_, height_, c.IsGray());
  // The blink time belongs to this caret; the system-wide setting is never touched.
  host_->SetCaretBlinkTime(c.BlinkTime());
  linked_ = true;
  if (visible_)
    host_->ShowCaret();
  MoveSystemCaret();
}

void TOvcSingleCaret::SetVisible(bool visible)
{
  if (!platform::ChangeTo(visible_, visible))
    return;
  // While unlinked only visible_ is kept; SetLinked shows the caret when it links.
  if (!linked_)
    return;
  if (visible)
    host_->ShowCaret();
  else
    host_->HideCaret();
}

void TOvcSingleCaret::SetPosition(int x, int y)
{
  // Any negative coordinate is stored as CaretOffScreen.
  x_ = x < 0 ? CaretOffScreen : x;
  y_ = y < 0 ? CaretOffScreen : y;
  if (linked_)
    MoveSystemCaret();
}

void TOvcSingleCaret::SetCellHeight(int height)
{
  // Zero or negative sizes are ignored and the previous cell size is kept.
  if (height <= 0)
    return;
  cellHeight_ = height;
  ComputeGeometry();
}

void TOvcSingleCaret::SetCellWidth(int width)
{
  if (width <= 0)
    return;
  cellWidth_ = width;
  ComputeGeometry();
}

TOvcCaretPair::TOvcCaretPair(TOvcCaretHost* host)
    : TOvcSingleCaret(host), insCaret_(std::make_shared<TOvcCaret>()), ovrCaret_(std::make_shared<TOvcCaret>())
{
  // Only the overwrite caret is made a block; the insert caret keeps the default shape.
  ovrCaret_->SetShape(csBlock);
  SetCaret(insCaret_);
}

void TOvcCaretPair::SetInsertMode(bool insertMode)
{
  insertMode_ = insertMode;
  SetCaret(insertMode ? insCaret_ : ovrCaret_);
}

void TOvcCaretPair::SetInsCaret(std::shared_ptr<TOvcCaret> caret)
{
  if (!caret)
    return;
  insCaret_ = std::move(caret);
  // A caret for the mode not in use is only stored and takes effect at the next mode switch.
  if (insertMode_)
    SetCaret(insCaret_);
}

void TOvcCaretPair::SetOvrCaret(std::shared_ptr<TOvcCaret> caret)
{
  if (!caret)
    return;
  ovrCaret_ = std::move(caret);
  if (!insertMode_)
    SetCaret(ovrCaret_);
}

}  // namespace controls
