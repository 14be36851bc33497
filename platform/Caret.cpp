/*
 * Keeps one caret for the whole application in a single static state: its owning control, its
 * rectangle in that control's coordinates, its look (solid, gray or a picture), a hide count and a
 * blink phase. Create takes the caret from any other owner and leaves it hidden, and Show and Hide
 * move the hide count. Restart runs after each change: it turns the phase on and runs the shared
 * timer only while an owner holds a shown caret and the blink time is positive. Each tick flips
 * the phase and repaints the caret's rectangle, and the owner's paint calls PaintOn to invert
 * those pixels.
 */
#include "platform/Caret.h"

#include "platform/CanvasRounding.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace platform::caret {

namespace {

struct CaretState {
  QPointer<QWidget> owner;
  QRect rect;
  bool gray = false;
  QImage shape;  // null: a solid caret
  // Starts at 1, so a caret is hidden until its first Show.
  int hideCount = 1;
  bool phaseOn = true;
  int blinkTime = 530;
  QPointer<QTimer> timer;  // a child of the application object, which outlives every control
};

CaretState& State()
{
  static CaretState state;
  return state;
}

void UpdateOwner()
{
  CaretState& s = State();
  // Only schedules a repaint. Callers run it before a change to erase the old rectangle and again
  // after it to draw the new one.
  if (s.owner)
    s.owner->update(s.rect);
}

void Restart()
{
  CaretState& s = State();
  s.phaseOn = true;
  if (!s.timer) {
    // Made once, on first need; the QPointer becomes null if the application object deletes it.
    s.timer = new QTimer(QCoreApplication::instance());
    QObject::connect(s.timer, &QTimer::timeout, [] {
      State().phaseOn = !State().phaseOn;
      UpdateOwner();
    });
  }
  // With an owner, hide count 0 and 530 ms, the timer flips the phase every 530 ms. With a blink
  // time of 0 it stops, and the phase stays on, so the caret is drawn steadily.
  const bool blink = s.owner && s.hideCount == 0 && s.blinkTime > 0;
  if (blink)
    s.timer->start(s.blinkTime);
  else
    s.timer->stop();
}

bool Holds(const QWidget& owner)
{
  return State().owner == &owner;
}

}  // namespace

void Create(QWidget& owner, int width, int height, bool gray)
{
  CaretState& s = State();
  if (s.owner && s.owner != &owner)
    Destroy(*s.owner);
  // Erases the old rectangle when the same owner creates again; after a Destroy the owner is null
  // and nothing happens.
  UpdateOwner();
  s.owner = &owner;
  // Keeps the old position and forces each side into 1..kMaxCoord, so a width of 0 becomes 1.
  s.rect = QRect(s.rect.topLeft(), QSize(std::clamp(width, 1, kMaxCoord), std::clamp(height, 1, kMaxCoord)));
  s.gray = gray;
  s.shape = QImage();
  s.hideCount = 1;
  Restart();
}

void CreateShaped(QWidget& owner, const QImage& shape)
{
  Create(owner, shape.width(), shape.height(), false);
  // Set after Create, because Create clears the shape.
  State().shape = shape;
}

void Destroy(QWidget& owner)
{
  CaretState& s = State();
  if (!Holds(owner))
    return;
  UpdateOwner();
  s.owner = nullptr;
  s.hideCount = 1;
  Restart();
}

void SetPosition(QWidget& owner, int x, int y)
{
  if (!Holds(owner))
    return;
  UpdateOwner();
  // A position off the control (a caller may name one as far as the integers go) stays off it, at a
  // distance the caret's rectangle can hold.
  State().rect.moveTo(ClampCoord(x), ClampCoord(y));
  Restart();
  UpdateOwner();
}

void Show(QWidget& owner)
{
  CaretState& s = State();
  // A Show at count 0 returns at once, so extra Shows never push the count below zero.
  if (!Holds(owner) || s.hideCount == 0)
    return;
  if (--s.hideCount == 0) {
    Restart();
    UpdateOwner();
  }
}

void Hide(QWidget& owner)
{
  CaretState& s = State();
  if (!Holds(owner))
    return;
  // Only the step from 0 to 1 erases the caret; further Hides just count.
  if (s.hideCount++ == 0) {
    Restart();
    UpdateOwner();
  }
}

void SetBlinkTime(int milliseconds)
{
  State().blinkTime = milliseconds;
  Restart();
}

int BlinkTime()
{
  return State().blinkTime;
}

QWidget* Owner()
{
  return State().owner;
}

QRect Rect()
{
  return State().rect;
}

bool IsShown()
{
  return State().owner && State().hideCount == 0;
}

bool IsDrawn()
{
  return IsShown() && State().phaseOn;
}

void PaintOn(const QWidget& widget, QPainter& painter)
{
  const CaretState& s = State();
  if (!Holds(widget) || !IsDrawn())
    return;
  // Inverted pixels, as the system caret: drawn over whatever the control painted.
  painter.save();
  // XOR inverts white pixels and leaves black ones. A second draw over the same pixels restores
  // them.
  painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  if (!s.shape.isNull())
    painter.drawImage(s.rect.topLeft(), s.shape);
  else
    painter.fillRect(s.rect, s.gray ? QColor(128, 128, 128) : QColor(255, 255, 255));
  painter.restore();
}

}  // namespace platform::caret
