/*
 * Base widget for controls that draw themselves. Each paint either copies the control's finished
 * picture or clears a back buffer to Color() and runs Paint on a canvas over it. The frame, the
 * corner between the scroll bars and the shared caret are drawn on top. Qt events are converted to
 * client coordinates, virtual keys and 120-unit wheel steps, then passed to overridable handlers
 * inside Guard. The frame width and the shown scroll bars set the client area, which painting,
 * mouse coordinates, the caret position and the bar layout all use.
 */
#include "platform/CustomControl.h"

#include "platform/CanvasImage.h"
#include "platform/Caret.h"
#include "platform/ChangeTo.h"
#include "platform/ExceptionBoundary.h"
#include "platform/KeyTranslation.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QWheelEvent>
#include <algorithm>
#include <functional>

namespace platform {

namespace {

// One wheel notch as Qt's angleDelta reports it.
constexpr int kWheelStep = 120;

}  // namespace

CustomControl::CustomControl(QWidget* parent) : QWidget(parent)
{
  // Strong focus gives the control keyboard input; mouse tracking sends MouseMove even with no
  // button held.
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  // Opaque because paintEvent covers every pixel itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

CustomControl::~CustomControl()
{
  // Frees the caret if this control holds it, and releases a mouse grab that is still active.
  caret::Destroy(*this);
  if (capture_)
    releaseMouse();
}

void CustomControl::Invalidate()
{
  update();
}

void CustomControl::Repaint()
{
  repaint();
}

QImage CustomControl::PaintToImage()
{
  PaintBuffer();
  // A copy of the client-sized buffer, without frame, scroll-bar corner or caret.
  return buffer_;
}

void CustomControl::SetColor(TColor color)
{
  if (!ChangeTo(color_, color))
    return;
  Invalidate();
}

void CustomControl::SetFrameWidth(int width)
{
  // Example: 5 becomes 2 and -1 becomes 0. A change lays out the bars again, which also repaints.
  width = std::clamp(width, 0, 2);
  if (!ChangeTo(frame_, width))
    return;
  LayoutScrollBars();
}

void CustomControl::InvalidateClient(const QRect& area)
{
  // Client coordinates shift by the frame: with a frame of 2, client (0,0) is widget (2,2).
  update(area.translated(frame_, frame_));
}

void CustomControl::PaintFrame(QPainter& painter) const
{
  if (frame_ == 0)
    return;
  // The top and left lines stop one pixel short, so the bottom-right colour owns the two far
  // corners.
  const auto edge = [&](int inset, TColor topLeft, TColor bottomRight) {
    const int right = width() - 1 - inset;
    const int bottom = height() - 1 - inset;
    painter.setPen(ColorToQColor(topLeft));
    painter.drawLine(inset, inset, right - 1, inset);
    painter.drawLine(inset, inset, inset, bottom - 1);
    painter.setPen(ColorToQColor(bottomRight));
    painter.drawLine(inset, bottom, right, bottom);
    painter.drawLine(right, inset, right, bottom);
  };
  if (frame_ == 1) {
    edge(0, clWindowFrame, clWindowFrame);
    return;
  }
  // Frame 2 draws two rings: an outer shadow and highlight ring, and an inner dark-shadow and
  // light ring.
  edge(0, clBtnShadow, clBtnHighlight);
  edge(1, cl3DDkShadow, cl3DLight);
}

void CustomControl::SetMouseCapture(bool on)
{
  // ChangeTo ensures the mouse is never grabbed or released twice in a row.
  if (!ChangeTo(capture_, on))
    return;
  if (on)
    grabMouse();
  else
    releaseMouse();
}

void CustomControl::SetTimer(int id, int milliseconds)
{
  KillTimer(id);
  // Setting an id again replaces its timer, and intervals below 1 ms become 1.
  timers_[id] = startTimer(qMax(milliseconds, 1));
}

void CustomControl::KillTimer(int id)
{
  const auto found = timers_.find(id);
  if (found == timers_.end())
    return;
  killTimer(found->second);
  timers_.erase(found);
}

void CustomControl::CreateCaret(int width, int height, bool gray)
{
  caret::Create(*this, width, height, gray);
}

void CustomControl::CreateCaret(const QImage& shape)
{
  caret::CreateShaped(*this, shape);
}

void CustomControl::DestroyCaret()
{
  caret::Destroy(*this);
}

void CustomControl::SetCaretPos(int x, int y)
{
  // Turns client coordinates into the widget coordinates the caret state uses.
  caret::SetPosition(*this, x + frame_, y + frame_);
}

void CustomControl::ShowCaret()
{
  caret::Show(*this);
}

void CustomControl::HideCaret()
{
  caret::Hide(*this);
}

bool CustomControl::OwnsCaret() const
{
  return caret::Owner() == this;
}

void CustomControl::SetCursorNumber(TCursor number)
{
  cursorNumber_ = number;
  setCursor(CursorFor(number));
}

// Default handlers do nothing.
void CustomControl::Paint(TCanvas&) {}
const QImage* CustomControl::FinishedPicture() { return nullptr; }
void CustomControl::KeyDown(int&, TShiftState) {}
void CustomControl::KeyPress(char&) {}
void CustomControl::KeyUp(int&, TShiftState) {}
void CustomControl::MouseDown(TMouseButton, TShiftState, int, int) {}
void CustomControl::MouseMove(TShiftState, int, int) {}
void CustomControl::MouseUp(TMouseButton, TShiftState, int, int) {}
void CustomControl::DblClick() {}
bool CustomControl::MouseWheel(TShiftState, int, int, int) { return false; }
void CustomControl::MouseEnter() {}
void CustomControl::MouseLeave() {}
void CustomControl::FocusIn() {}
void CustomControl::FocusOut() {}
void CustomControl::Resized() {}
void CustomControl::TimerTick(int) {}
void CustomControl::ScrollBarMessage(int, int, int) {}

TWindowScrollBar& CustomControl::Bar(int bar)
{
  // Any value other than SB_VERT selects the horizontal bar at index 0.
  const int i = bar == SB_VERT ? 1 : 0;
  if (!bars_[i])
    bars_[i] = std::make_unique<TWindowScrollBar>(*this, i, [this, i](int code, int pos) {
      Guard([&] { ScrollBarMessage(i, code, pos); });
    });
  return *bars_[i];
}

int CustomControl::SetScrollInfo(int bar, const TScrollInfo& info)
{
  const int pos = Bar(bar).SetInfo(info);
  LayoutScrollBars();
  return pos;
}

TScrollInfo CustomControl::GetScrollInfo(int bar) const
{
  const auto& b = bars_[bar == SB_VERT ? 1 : 0];
  // A bar that was never created reports a default TScrollInfo and counts as hidden and enabled.
  return b ? b->Info() : TScrollInfo{};
}

int CustomControl::SetScrollPos(int bar, int pos)
{
  return Bar(bar).SetPos(pos);
}

void CustomControl::ShowScrollBar(int bar, bool show)
{
  Bar(bar).Show(show);
  LayoutScrollBars();
}

void CustomControl::EnableScrollBar(int bar, bool enable)
{
  Bar(bar).Enable(enable);
}

bool CustomControl::ScrollBarShown(int bar) const
{
  const auto& b = bars_[bar == SB_VERT ? 1 : 0];
  return b && b->Shown();
}

bool CustomControl::ScrollBarEnabled(int bar) const
{
  const auto& b = bars_[bar == SB_VERT ? 1 : 0];
  return !b || b->Enabled();
}

int CustomControl::ClientWidth() const
{
  // Example: width 200 and frame 2 with a vertical bar shown give 200 - 4 - kScrollBarSize, and
  // never less than 0.
  return std::max(0, width() - 2 * frame_ - (ScrollBarShown(SB_VERT) ? kScrollBarSize : 0));
}

int CustomControl::ClientHeight() const
{
  return std::max(0, height() - 2 * frame_ - (ScrollBarShown(SB_HORZ) ? kScrollBarSize : 0));
}

void CustomControl::LayoutScrollBars()
{
  const bool horizontal = ScrollBarShown(SB_HORZ);
  const bool vertical = ScrollBarShown(SB_VERT);
  // The bars sit inside the frame and each is as long as the client side. The horizontal bar
  // therefore stops where the vertical one begins, leaving a corner square.
  if (horizontal)
    Bar(SB_HORZ).Bar().setGeometry(frame_, height() - frame_ - kScrollBarSize, ClientWidth(), kScrollBarSize);
  if (vertical)
    Bar(SB_VERT).Bar().setGeometry(width() - frame_ - kScrollBarSize, frame_, kScrollBarSize, ClientHeight());
  // Repaints the whole control, including the corner square and the client area that moved.
  update();
}

void CustomControl::PaintBuffer()
{
  // One buffer pixel per unit: the drawing rules are pixel-exact; a high-density screen scales the buffer.
  const QSize pixels = QSize(ClientWidth(), ClientHeight()).expandedTo(QSize(1, 1));
  // A new image is made only when the size changes; otherwise the old one is cleared and reused.
  if (buffer_.size() != pixels)
    buffer_ = QImage(pixels, QImage::Format_RGB32);
  buffer_.fill(ColorToQColor(color_));
  TImageCanvas canvas(buffer_);
  GuardDeferred([&] { Paint(canvas); });  // no modal box in the middle of a paint
}

void CustomControl::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  const QImage* picture = FinishedPicture();
  if (picture) {
    // Example: a 100×50 client area with an 80×60 picture shows 80×50 of it. The uncovered 20×50
    // strip on the right is filled with Color().
    const QRect client(frame_, frame_, std::max(ClientWidth(), 1), std::max(ClientHeight(), 1));
    const QRect shown = client.intersected(QRect(client.topLeft(), picture->size()));
    painter.drawImage(shown.topLeft(), *picture, QRect(QPoint(0, 0), shown.size()));
    const QRegion uncovered = QRegion(client).subtracted(shown);
    for (const QRect& part : uncovered)
      painter.fillRect(part, ColorToQColor(color_));
  } else {
    PaintBuffer();
    painter.drawImage(frame_, frame_, buffer_);
  }
  // The square where both bars meet belongs to neither bar, so it is filled here.
  if (ScrollBarShown(SB_HORZ) && ScrollBarShown(SB_VERT))
    painter.fillRect(frame_ + ClientWidth(), frame_ + ClientHeight(), kScrollBarSize, kScrollBarSize,
                     ColorToQColor(clBtnFace));
  PaintFrame(painter);
  // The caret is drawn last, so its XOR inverts the finished pixels.
  caret::PaintOn(*this, painter);
}

void CustomControl::keyPressEvent(QKeyEvent* event)
{
  // Accepted by default; only the dialog-key case below passes the event on.
  event->accept();
  Guard([&] {
    int key = VirtualKeyFromQt(event->key(), event->modifiers());
    if (key != 0)
      KeyDown(key, ShiftStateFromQt(event->modifiers()));
    // Tests the key after KeyDown, so a KeyDown that sets it to 0 keeps Escape and Enter.
    // Passed-on keys get no KeyPress.
    if (!wantDialogKeys_ && (key == VK_ESCAPE || key == VK_RETURN)) {
      event->ignore();  // the window's turn
      return;
    }
    // Characters follow even when KeyDown set key to 0.
    for (char c : TypedCharacters(*event))
      KeyPress(c);
  });
}

void CustomControl::keyReleaseEvent(QKeyEvent* event)
{
  event->accept();
  // Qt's auto-repeat also sends releases; skipping them gives one KeyUp per real release.
  if (event->isAutoRepeat())
    return;
  Guard([&] {
    int key = VirtualKeyFromQt(event->key(), event->modifiers());
    if (key != 0)
      KeyUp(key, ShiftStateFromQt(event->modifiers()));
  });
}

bool CustomControl::MouseButtonEvent(QMouseEvent& event, TMouseButton& button) const
{
  switch (event.button()) {
    case Qt::LeftButton: button = mbLeft; return true;
    case Qt::RightButton: button = mbRight; return true;
    case Qt::MiddleButton: button = mbMiddle; return true;
    // Other buttons are dropped without a handler call.
    default: return false;
  }
}

void CustomControl::DeliverButton(QMouseEvent& event, TButtonHandler handler)
{
  TMouseButton button;
  if (!MouseButtonEvent(event, button))
    return;
  // Widget position minus the frame gives client coordinates.
  const QPoint p = event.position().toPoint() - QPoint(frame_, frame_);
  Guard([&] { std::invoke(handler, this, button, ShiftStateFromQt(event.modifiers(), event.buttons()), p.x(), p.y()); });
}

void CustomControl::mousePressEvent(QMouseEvent* event)
{
  DeliverButton(*event, &CustomControl::MouseDown);
}

void CustomControl::mouseMoveEvent(QMouseEvent* event)
{
  const QPoint p = event->position().toPoint() - QPoint(frame_, frame_);
  Guard([&] { MouseMove(ShiftStateFromQt(event->modifiers(), event->buttons()), p.x(), p.y()); });
}

void CustomControl::mouseReleaseEvent(QMouseEvent* event)
{
  DeliverButton(*event, &CustomControl::MouseUp);
}

void CustomControl::mouseDoubleClickEvent(QMouseEvent* event)
{
  TMouseButton button;
  if (!MouseButtonEvent(*event, button))
    return;
  const QPoint p = event->position().toPoint() - QPoint(frame_, frame_);
  Guard([&] {
    if (button == mbLeft)
      DblClick();
    // A double click gives DblClick for the left button, then a MouseDown with true as
    // ShiftStateFromQt's third argument.
    MouseDown(button, ShiftStateFromQt(event->modifiers(), event->buttons(), true), p.x(), p.y());
  });
}

void CustomControl::wheelEvent(QWheelEvent* event)
{
  // Fine-grained wheels and touchpads send parts of a step; they add up to whole steps of 120.
  wheelRemainder_ += event->angleDelta().y();
  const QPoint p = event->position().toPoint() - QPoint(frame_, frame_);
  const TShiftState shift = ShiftStateFromQt(event->modifiers(), event->buttons());
  bool used = false;
  // Example: deltas of 300 give two +120 calls and keep 60, and a later -80 then leaves -20. The
  // remainder persists between events.
  while (wheelRemainder_ >= kWheelStep || wheelRemainder_ <= -kWheelStep) {
    const int delta = wheelRemainder_ > 0 ? kWheelStep : -kWheelStep;
    wheelRemainder_ -= delta;
    Guard([&] { used = MouseWheel(shift, delta, p.x(), p.y()) || used; });
  }
  // An event with only horizontal movement that no handler used stays unaccepted and goes to the
  // parent.
  event->setAccepted(used || event->angleDelta().y() != 0);
}

void CustomControl::enterEvent(QEnterEvent*)
{
  Guard([&] { MouseEnter(); });
}

void CustomControl::leaveEvent(QEvent*)
{
  Guard([&] { MouseLeave(); });
}

void CustomControl::focusInEvent(QFocusEvent*)
{
  Guard([&] { FocusIn(); });
}

void CustomControl::focusOutEvent(QFocusEvent*)
{
  Guard([&] { FocusOut(); });
}

void CustomControl::resizeEvent(QResizeEvent*)
{
  // The bars are laid out first, so Resized sees the new client size.
  LayoutScrollBars();
  Guard([&] { Resized(); });
}

void CustomControl::timerEvent(QTimerEvent* event)
{
  for (const auto& [id, qtId] : timers_)
    if (qtId == event->timerId()) {
      const int tick = id;  // the handler may kill or set timers
      Guard([&] { TimerTick(tick); });
      // Stops at the first match, because TimerTick may have changed the map being walked.
      return;
    }
}

bool CustomControl::focusNextPrevChild(bool next)
{
  // Returning false keeps Tab and Shift+Tab in the control, so keyPressEvent receives them.
  if (wantTabs_)
    return false;
  return QWidget::focusNextPrevChild(next);
}

}  // namespace platform
