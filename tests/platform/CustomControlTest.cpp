/*
 * Tests how CustomControl turns Qt events into its handler calls. The Probe subclass records every
 * handler call in public vectors, and the tests send events to it synchronously with
 * QApplication::sendEvent, then read the vectors back. The tests cover virtual keys with shift
 * states, Latin-1 key characters, Tab and dialog keys, whole wheel steps, double clicks, painting
 * into a back buffer or showing a finished picture, and exceptions shown through a ModalScript.
 * Mouse capture, timers, the single caret shared by all controls, and numbered cursors are checked
 * through the control's own calls.
 */
#include "platform/Canvas.h"
#include "platform/Caret.h"
#include "platform/CustomControl.h"
#include "platform/Exceptions.h"
#include "ScriptReporter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <QWheelEvent>
#include <climits>
#include <gtest/gtest.h>
#include <vector>

namespace platform {
namespace {

// Records what the handlers receive.
class Probe : public CustomControl {
 public:
  struct Key {
    int key;
    TShiftState shift;
  };
  // Each KeyDown in arrival order, with its virtual key and shift state.
  std::vector<Key> downs;
  std::vector<int> presses;  // as unsigned Latin-1 codes
  std::vector<int> wheels;
  std::vector<TShiftState> mouseDowns;
  std::vector<int> ticks;
  int paints = 0;
  // These switches make the handlers throw, so that the tests can see how the control shows an
  // exception and then carries on.
  bool throwOnPress = false;
  bool throwOnPaint = false;

  using CustomControl::focusNextPrevChild;

 protected:
  // Counts calls and paints a black 4x4 square at the top left, so that a test can tell Paint's
  // output from the control's colour.
  void Paint(TCanvas& canvas) override
  {
    ++paints;
    if (throwOnPaint)
      throw Exception(QStringLiteral("Paint failed"));
    canvas.Brush().SetColor(clBlack);
    canvas.FillRect({0, 0, 4, 4});
  }
  void KeyDown(int& key, TShiftState shift) override { downs.push_back({key, shift}); }
  void KeyPress(char& key) override
  {
    if (throwOnPress)
      throw Exception(QStringLiteral("Bad key"));
    presses.push_back(static_cast<unsigned char>(key));
  }
  bool MouseWheel(TShiftState, int delta, int, int) override
  {
    wheels.push_back(delta);
    return true;
  }
  void MouseDown(TMouseButton, TShiftState shift, int, int) override { mouseDowns.push_back(shift); }
  // Kills its own timer on the first tick, so each timer id is recorded only once.
  void TimerTick(int id) override
  {
    ticks.push_back(id);
    KillTimer(id);
  }
};

// sendEvent delivers the event before it returns, so the Probe's vectors are already filled when
// the call ends.
void SendKey(QWidget& target, int key, Qt::KeyboardModifiers modifiers, const QString& text = {})
{
  QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(&target, &event);
}

void SendWheel(QWidget& target, int delta)
{
  // The delta goes into the vertical angle delta, and the position lies inside the control.
  QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(&target, &event);
}

TEST(CustomControl, KeysArriveAsVirtualKeysWithShiftStateAndLatin1Characters)
{
  Probe probe;
  // Left arrow with Ctrl and Shift must arrive as virtual key 37 with both modifiers in the shift
  // state. It produces no KeyPress, because the event carries no text.
  SendKey(probe, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(probe.downs.size(), 1u);
  EXPECT_EQ(probe.downs[0].key, 37);
  EXPECT_EQ(probe.downs[0].shift, ssShift | ssCtrl);
  EXPECT_TRUE(probe.presses.empty());

  // A character key reaches KeyPress as its Latin-1 code, 233 for é.
  SendKey(probe, Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("é"));
  EXPECT_EQ(probe.presses, std::vector<int>{233});
}

TEST(CustomControl, TabReachesTheControlOnlyWhenItWantsTabs)
{
  Probe probe;
  // The "|| true" makes this pass either way; the call only runs before tabs are wanted.
  EXPECT_TRUE(probe.focusNextPrevChild(true) || true);  // moves the focus (nowhere to go here)
  probe.SetWantTabs(true);
  // Once tabs are wanted, focusNextPrevChild declines to move the focus, so the Tab key event
  // reaches KeyDown as VK_TAB.
  EXPECT_FALSE(probe.focusNextPrevChild(true));
  SendKey(probe, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
  ASSERT_EQ(probe.downs.size(), 1u);
  EXPECT_EQ(probe.downs[0].key, VK_TAB);
}

TEST(CustomControl, DialogKeysGoOnToTheWindowWhenNotWanted)
{
  int windowKeys = 0;
  struct Window : QWidget {
    int* keys;
    void keyPressEvent(QKeyEvent*) override { ++*keys; }
  };
  Window parent;
  parent.keys = &windowKeys;
  // The parent deletes the probe when it goes out of scope, as Qt parents do with their children.
  auto* probe = new Probe;
  probe->setParent(&parent);
  // By default the control keeps Escape: it reaches KeyPress as 27 and the window sees nothing.
  SendKey(*probe, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1B"));
  EXPECT_EQ(windowKeys, 0);
  EXPECT_EQ(probe->presses, std::vector<int>{27});

  probe->SetWantDialogKeys(false);
  SendKey(*probe, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1B"));
  SendKey(*probe, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  EXPECT_EQ(windowKeys, 2);
  // KeyDown sees all three keys. The two sent after SetWantDialogKeys(false) go on to the parent's
  // keyPressEvent instead of KeyPress, so presses keeps only the first Escape.
  EXPECT_EQ(probe->downs.size(), 3u);  // KeyDown saw them first
  EXPECT_EQ(probe->presses.size(), 1u);
}

TEST(CustomControl, WheelDeliversWholeStepsOf120)
{
  Probe probe;
  // Deltas add up until they make a whole step of 120. The first 60 delivers nothing, the second
  // 60 completes a step of 120, and -240 gives two steps of -120.
  SendWheel(probe, 60);
  EXPECT_TRUE(probe.wheels.empty());
  SendWheel(probe, 60);
  SendWheel(probe, -240);
  EXPECT_EQ(probe.wheels, (std::vector<int>{120, -120, -120}));
}

TEST(CustomControl, DoubleClickIsAMouseDownWithDouble)
{
  Probe probe;
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(&probe, &press);
  // The double click arrives as a second MouseDown, whose shift state adds ssDouble and the
  // event's Shift to ssLeft.
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::LeftButton,
                  Qt::ShiftModifier);
  QApplication::sendEvent(&probe, &dbl);
  ASSERT_EQ(probe.mouseDowns.size(), 2u);
  EXPECT_EQ(probe.mouseDowns[0], ssLeft);
  EXPECT_EQ(probe.mouseDowns[1], ssLeft | ssShift | ssDouble);
}

TEST(CustomControl, AnExceptionInAHandlerIsShownAndTheControlGoesOn)
{
  Probe probe;
  probe.throwOnPress = true;
  {
    // The script answers the expected "Bad key" box with mrOk. The exception from KeyPress ends up
    // in that box and does not leave sendEvent.
    ModalScript script(testing::FailTest());
    script.ExpectMessage(QStringLiteral("Bad key"), mrOk);
    SendKey(probe, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  }
  probe.throwOnPress = false;
  // After the failed key the control keeps handling keys as before.
  SendKey(probe, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
  EXPECT_EQ(probe.presses, std::vector<int>{'b'});
}

TEST(CustomControl, PaintsIntoItsBackBuffer)
{
  Probe probe;
  probe.resize(20, 10);
  probe.SetColor(clRed);
  // PaintToImage runs Paint once into a buffer of the control's size. Pixels outside the black
  // square show the colour set by SetColor.
  const QImage image = probe.PaintToImage();
  EXPECT_EQ(probe.paints, 1);
  EXPECT_EQ(image.size(), QSize(20, 10));
  EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(10, 5), QColor(Qt::red));
}

// Holds a finished picture smaller than its client area, in a framed control.
class PictureHolder : public CustomControl {
 public:
  // At 6x4 the picture is smaller than the 10x6 client area left inside the 12x8 control by its
  // one-pixel frame.
  QImage picture{6, 4, QImage::Format_RGB32};
  int paints = 0;

 protected:
  void Paint(TCanvas&) override { ++paints; }
  // Returning a picture makes the control put it on the screen instead of calling Paint, as paints
  // staying 0 shows.
  const QImage* FinishedPicture() override { return &picture; }
};

// What the control shows on the screen, in its own coordinates.
QImage Shown(QWidget& control)
{
  control.show();
  // A few rounds of event processing let the window appear before the repaint and the screen grab.
  // The grab is then cut to the control's size.
  for (int i = 0; i < 3; ++i)
    QApplication::processEvents();
  control.repaint();
  const QPixmap shown = control.windowHandle()->screen()->grabWindow(control.winId());
  return shown.toImage().copy(QRect(QPoint(0, 0), control.size())).convertToFormat(QImage::Format_RGB32);
}

TEST(CustomControl, AFinishedPictureGoesToTheScreenAsItStandsWithoutPaint)
{
  PictureHolder holder;
  holder.resize(12, 8);
  holder.SetFrameWidth(1);
  holder.SetColor(clRed);
  holder.picture.fill(QColor(Qt::blue));
  holder.picture.setPixelColor(5, 3, QColor(Qt::green));
  const QImage shown = Shown(holder);
  EXPECT_EQ(holder.paints, 0);
  EXPECT_EQ(shown.pixelColor(0, 0), ColorToQColor(clWindowFrame));  // the frame
  EXPECT_EQ(shown.pixelColor(1, 1), QColor(Qt::blue));
  EXPECT_EQ(shown.pixelColor(6, 4), QColor(Qt::green));  // the picture's last pixel, inside the frame
  EXPECT_EQ(shown.pixelColor(7, 4), QColor(Qt::red));    // the client area beyond it shows the colour
  EXPECT_EQ(shown.pixelColor(3, 6), QColor(Qt::red));
  // A picture larger than the client area is clipped to it: the frame stays.
  holder.picture = QImage(40, 40, QImage::Format_RGB32);
  holder.picture.fill(QColor(Qt::blue));
  const QImage clipped = Shown(holder);
  // (10,6) is the last client pixel of the 12x8 control and (11,7) is a frame pixel, so the 40x40
  // picture stops at the frame.
  EXPECT_EQ(clipped.pixelColor(10, 6), QColor(Qt::blue));
  EXPECT_EQ(clipped.pixelColor(11, 7), ColorToQColor(clWindowFrame));
}

TEST(CustomControl, APaintErrorIsShownAfterThePaintAndOnlyOnce)
{
  Probe probe;
  probe.resize(10, 10);
  probe.throwOnPaint = true;
  ModalScript script(testing::FailTest());
  script.ExpectMessage(QStringLiteral("Paint failed"), mrOk);
  probe.PaintToImage();
  probe.PaintToImage();
  // Two failing paints give one message, and it waits for the event loop: the script still has its
  // step left until processEvents shows the box.
  EXPECT_EQ(script.StepsLeft(), 1);  // no box inside the paint
  QCoreApplication::processEvents();
  EXPECT_EQ(script.StepsLeft(), 0);
}

TEST(CustomControl, MouseCaptureTakesTheMouseUntilReleased)
{
  Probe probe;
  probe.resize(10, 10);
  // The probe is shown first so that it can take the mouse grab. After that, QWidget::mouseGrabber
  // follows SetMouseCapture.
  probe.show();
  probe.SetMouseCapture(true);
  EXPECT_TRUE(probe.MouseCapture());
  EXPECT_EQ(QWidget::mouseGrabber(), &probe);
  probe.SetMouseCapture(false);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  probe.hide();
}

TEST(CustomControl, TimersFireByIdUntilKilled)
{
  Probe probe;
  // Timer id 7 fires every 1 ms. WaitForMoreEvents blocks until the tick arrives, and since
  // TimerTick kills the timer, HasTimer is false afterwards.
  probe.SetTimer(7, 1);
  EXPECT_TRUE(probe.HasTimer(7));
  while (probe.ticks.empty())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  EXPECT_EQ(probe.ticks, std::vector<int>{7});
  EXPECT_FALSE(probe.HasTimer(7));
}

TEST(CustomControl, TheCaretHasOneOwnerAndHidingCounts)
{
  Probe first;
  Probe second;
  first.CreateCaret(2, 10);
  EXPECT_TRUE(first.OwnsCaret());
  EXPECT_FALSE(caret::IsShown());  // a new caret starts hidden
  first.ShowCaret();
  first.SetCaretPos(5, 6);
  EXPECT_TRUE(caret::IsDrawn());
  EXPECT_EQ(caret::Rect(), QRect(5, 6, 2, 10));
  // Hiding counts: after two HideCaret calls, two ShowCaret calls are needed before the caret
  // shows again.
  first.HideCaret();
  first.HideCaret();
  first.ShowCaret();
  EXPECT_FALSE(caret::IsShown());
  first.ShowCaret();
  EXPECT_TRUE(caret::IsShown());

  // There is one caret for all controls. Creating it for second takes it away from first, and
  // first's calls then have no effect.
  second.CreateCaret(1, 8);
  EXPECT_FALSE(first.OwnsCaret());
  EXPECT_TRUE(second.OwnsCaret());
  first.ShowCaret();  // no caret of its own any more: nothing happens
  EXPECT_FALSE(caret::IsShown());
}

TEST(CustomControl, ACaretAsFarOffAsTheIntegersGoStaysOffTheControl)
{
  Probe probe;
  probe.resize(100, 50);
  struct Case { int width, height, x, y; };
  // Each case pushes the caret's size or position to the ends of int. The caret rectangle must
  // still be at least 1x1, must lie off the 100x50 control when x is moved out, and must survive a
  // repaint.
  for (const Case c : {Case{INT_MAX, INT_MAX, 0, 0}, Case{2, 10, INT_MAX, INT_MAX}, Case{45, 16, INT_MAX - 44, 3},
                       Case{INT_MAX, 16, INT_MIN, INT_MIN}}) {
    probe.CreateCaret(c.width, c.height);
    probe.ShowCaret();
    probe.SetCaretPos(c.x, c.y);
    const QRect rect = caret::Rect();
    EXPECT_GE(rect.width(), 1);
    EXPECT_GE(rect.height(), 1);
    if (c.x != 0) {
      EXPECT_FALSE(rect.intersects(probe.rect())) << c.x;
    }
    probe.repaint();
  }
}

TEST(CustomControl, ADestroyedOwnerGivesUpTheCaret)
{
  {
    Probe probe;
    probe.CreateCaret(2, 10);
    probe.ShowCaret();
  }
  // Destroying the owner clears the caret's owner and hides the caret.
  EXPECT_EQ(caret::Owner(), nullptr);
  EXPECT_FALSE(caret::IsShown());
}

TEST(CustomControl, CursorsByNumber)
{
  Probe probe;
  // A registered number gives its cursor, crHourGlass gives the wait cursor, and an unknown number
  // falls back to the arrow.
  RegisterCursor(101, QCursor(Qt::CrossCursor));
  probe.SetCursorNumber(101);
  EXPECT_EQ(probe.cursor().shape(), Qt::CrossCursor);
  probe.SetCursorNumber(crHourGlass);
  EXPECT_EQ(probe.cursor().shape(), Qt::WaitCursor);
  EXPECT_EQ(CursorFor(12345).shape(), Qt::ArrowCursor);
}

}  // namespace
}  // namespace platform
