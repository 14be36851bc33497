/*
 * Draws a clock control whose timer calls ClockTick every 450 ms to repaint and check the alarm.
 * Paint fills the background, draws the bevel frame, then either a digital face or an analog dial.
 * The dial's 60 points are computed once from the primary screen's pixel densities, scaled so the
 * dial is physically round. The alarm uses an armed flag: it fires once when the time enters the
 * alarm's minute at or after its second, and is re-armed only when the time is before the alarm
 * again. With AutoSize, the font height is refit to the face whenever the face or the text format
 * changes.
 */
#include "controls/small/RxClock.h"

#include "platform/Canvas.h"
#include "platform/CanvasEdge.h"
#include "platform/CanvasImage.h"
#include "platform/Exceptions.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <array>
#include <cmath>

namespace controls {

using platform::TCanvas;
using platform::TColor;
using platform::TRect;

namespace {

// Being under a second, each change of the seconds digit is shown at most 450 ms late.
constexpr int kClockInterval = 450;
// Dial points are kept in integer units on a circle of this radius; `at` later scales them by
// radius / kDialRadius.
constexpr int kDialRadius = 8000;

// The screen's resolution and pixel densities (pixels per 100 mm), and the dial points made round on it.
struct DialData {
  int HorzRes = 1024;
  int VertRes = 768;
  double Hd = 1;
  double Vd = 1;
  std::array<platform::TPoint, 60> Points{};
};

const DialData& Dial()
{
  // The static local is built once on first use, so screen changes after that are not picked up.
  static const DialData data = [] {
    DialData d;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      d.HorzRes = std::max(screen->size().width(), 1);
      d.VertRes = std::max(screen->size().height(), 1);
      const QSizeF mm = screen->physicalSize();
      // An unknown physical size leaves both densities at 1, giving a ratio of 1 and an unscaled
      // dial.
      if (mm.width() > 0 && mm.height() > 0) {
        d.Hd = d.HorzRes * 100.0 / mm.width();
        d.Vd = d.VertRes * 100.0 / mm.height();
      }
    }
    for (int i = 0; i < 60; ++i) {
      // Point i lies 6·i degrees clockwise from twelve; y is negated because screen y grows
      // downward, and is scaled by Vd/Hd. Examples: i = 0 gives (0, −8000·Vd/Hd); i = 15 gives
      // (8000, 0).
      const double a = 6.0 * i * M_PI / 180.0;
      d.Points[std::size_t(i)] = {int(std::lround(kDialRadius * std::sin(a))),
                                  int(std::lround(-kDialRadius * std::cos(a) * d.Vd / d.Hd))};
    }
    return d;
  }();
  return data;
}

// The lighter colour of the 3-D hour marks.
TColor LighterColor(TColor color)
{
  const TColor rgb = platform::ColorToRGB(color);
  std::uint8_t parts[3] = {platform::GetRValue(rgb), platform::GetGValue(rgb), platform::GetBValue(rgb)};
  for (std::uint8_t& v : parts) {
    // Any full channel returns the highlight colour at once, leaving the other channels
    // unexamined.
    if (v == 255)
      return platform::clBtnHighlight;
    // Maps 0 to 0 and 192 to 255; any other value becomes (v + 127) mod 256. For example, 128
    // gives 255, 100 gives 227, and 200 wraps to 71.
    v = v == 0 ? 0 : v == 192 ? 255 : std::uint8_t((v + 127) % 256);
  }
  return platform::RGB(parts[0], parts[1], parts[2]);
}

}  // namespace

// Examples for twelve-hour mode: 0 gives 12, 12 stays 12, 13 gives 1, and 23 gives 11.
int DisplayHour(int hour, bool twelveHour)
{
  if (!twelveHour)
    return hour;
  if (hour == 0)
    return 12;
  return hour > 12 ? hour - 12 : hour;
}

// Example: 21:05:07 with a leading zero, seconds and twelve-hour mode gives "09:05:07 PM". AM/PM
// comes from the raw hour, not from the displayed hour.
QString ClockText(const QTime& time, bool leadingZero, bool showSeconds, bool twelveHour)
{
  const int hour = DisplayHour(time.hour(), twelveHour);
  QString text = leadingZero ? QString::asprintf("%02d", hour) : QString::number(hour);
  text += QString::asprintf(":%02d", time.minute());
  if (showSeconds)
    text += QString::asprintf(":%02d", time.second());
  if (twelveHour)
    text += time.hour() < 12 ? QStringLiteral(" AM") : QStringLiteral(" PM");
  return text;
}

// Font edits refit the font (when AutoSize is on) and repaint; timer ticks are routed to
// ClockTick.
TRxClock::TRxClock(QWidget* parent) : CustomControl(parent), timer_(std::make_unique<TRxTimer>())
{
  resize(64, 16);
  SetColor(platform::clBtnFace);
  font_.SetName(QStringLiteral("MS Sans Serif"));
  font_.SetSize(8);
  font_.OnChange = [this] {
    if (autoSize_)
      UpdateFontSize();
    Invalidate();
  };
  timer_->SetInterval(kClockInterval);
  timer_->SetOnTimer([this] { ClockTick(); });
}

TRxClock::~TRxClock()
{
  // The timer goes first: no tick reaches a clock that is being destroyed.
  timer_.reset();
}

// The sample string UpdateFontSize measures depends on this flag, so the font is refit when
// AutoSize is on.
void TRxClock::SetShowSeconds(bool on)
{
  showSeconds_ = on;
  if (autoSize_)
    UpdateFontSize();
  Invalidate();
}

void TRxClock::SetTwelveHour(bool on)
{
  twelveHour_ = on;
  if (autoSize_)
    UpdateFontSize();
  Invalidate();
}

void TRxClock::SetAutoSize(bool on)
{
  autoSize_ = on;
  if (on)
    UpdateFontSize();
  Invalidate();
}

void TRxClock::SetBevels(TBevelCut inner, TBevelCut outer)
{
  bevelInner_ = inner;
  bevelOuter_ = outer;
  Invalidate();
}

// Each single-part setter passes the other two current parts to SetAlarmTime, so validation and
// re-arming happen in one place.
void TRxClock::SetAlarmHour(int hour)
{
  SetAlarmTime(hour, AlarmMinute(), AlarmSecond());
}

void TRxClock::SetAlarmMinute(int minute)
{
  SetAlarmTime(AlarmHour(), minute, AlarmSecond());
}

void TRxClock::SetAlarmSecond(int second)
{
  SetAlarmTime(AlarmHour(), AlarmMinute(), second);
}

void TRxClock::SetAlarmTime(int hour, int minute, int second)
{
  // An out-of-range part throws before anything is stored, leaving the previous alarm in place.
  if (hour < 0 || hour > 23 || minute < 0 || minute >= 60 || second < 0 || second >= 60)
    throw platform::Exception(QStringLiteral("''%1:%2:%3'' is not a valid time").arg(hour).arg(minute).arg(second));
  alarmTime_ = QTime(hour, minute, second);
  // The alarm is armed only if it is still ahead today; a midnight alarm is always armed. Setting
  // 08:00 at 09:00 leaves it disarmed until CheckAlarm sees a time before 08:00 after midnight.
  alarmArmed_ = GetTime() < alarmTime_ || alarmTime_ == QTime(0, 0, 0);
}

QTime TRxClock::GetTime() const
{
  // The handler may overwrite the time; painting and alarm checks all take their time from here.
  QTime time = QTime::currentTime();
  if (OnGetTime)
    OnGetTime(time);
  return time;
}

void TRxClock::DoAlarm()
{
  if (OnAlarm)
    OnAlarm();
}

void TRxClock::ClockTick()
{
  Invalidate();
  CheckAlarm();
}

void TRxClock::CheckAlarm()
{
  const QTime now = GetTime();
  // The window runs from the alarm second to the end of that minute. For 07:30:15, any tick from
  // 07:30:15 to 07:30:59 matches, so a tick that skips the exact second still fires.
  if (alarmEnabled_ && now.hour() == alarmTime_.hour() && now.minute() == alarmTime_.minute() &&
      now.second() >= alarmTime_.second()) {
    // Ticks repeat inside the window, so the cleared flag keeps the alarm to one firing per
    // window.
    if (!alarmArmed_)
      return;
    alarmArmed_ = false;
    DoAlarm();
    return;
  }
  // Outside the window, the flag is re-armed only while the time is before the alarm (or the alarm
  // is midnight). After the window passes, the alarm stays disarmed until the day wraps.
  alarmArmed_ = now < alarmTime_ || alarmTime_ == QTime(0, 0, 0);
}

void TRxClock::Resized()
{
  if (autoSize_)
    UpdateFontSize();
}

TRect TRxClock::FaceRect() const
{
  // The inset is the border plus one bevel width for each bevel shown; the defaults give 0 + 1 + 1
  // = 2.
  int inset = borderWidth_;
  if (bevelInner_ != bvNone)
    inset += bevelWidth_;
  if (bevelOuter_ != bvNone)
    inset += bevelWidth_;
  return {inset, inset, width() - inset, height() - inset};
}

void TRxClock::UpdateFontSize()
{
  const TRect r = FaceRect();
  // Four pixels of height and 30 of width are left free around the text.
  const int h = r.Height() - 4;
  const int w = r.Width() - 30;
  if (h <= 0 || w <= 0)
    return;
  // The sample has one 8 per character: five for hh:mm, three more for :ss, plus " AM".
  QString sample = QStringLiteral("88888");
  if (showSeconds_)
    sample += QStringLiteral("888");
  if (twelveHour_)
    sample += QStringLiteral(" AM");
  QImage probe(1, 1, QImage::Format_RGB32);
  platform::TImageCanvas canvas(probe);
  canvas.Font().Assign(font_);
  // Measuring at height 1000 lets the width scale linearly. With w = 100 and measured = 2500, the
  // width limit is 40; with h = 30 the height limit is 24, so 24 is chosen.
  canvas.Font().SetHeight(-1000);
  const int measured = std::max(canvas.TextWidth(sample), 1);
  const int height = std::min(int(std::lround(h * 4.0 / 5.0)), int(std::lround(1000.0 * w / measured)));
  // OnChange is detached while setting the height, so this change neither re-enters UpdateFontSize
  // nor triggers an extra repaint.
  auto change = std::move(font_.OnChange);
  font_.SetHeight(-height);
  font_.OnChange = std::move(change);
}

void TRxClock::Paint(TCanvas& canvas)
{
  canvas.Brush().SetColor(Color());
  TRect r{0, 0, width(), height()};
  canvas.FillRect(r);
  PaintFrame(canvas, r);
  canvas.Font().Assign(font_);
  canvas.Pen().SetColor(font_.Color());
  if (showMode_ == scDigital)
    PaintDigital(canvas, r);
  else
    PaintAnalog(canvas, r);
}

void TRxClock::PaintFrame(TCanvas& canvas, TRect& r) const
{
  auto bevel = [&](TBevelCut cut) {
    if (cut == bvNone)
      return;
    const TColor light = platform::clBtnHighlight;
    const TColor dark = platform::clBtnShadow;
    platform::Frame3D(canvas, r, cut == bvRaised ? light : dark, cut == bvRaised ? dark : light, bevelWidth_);
  };
  bevel(bevelOuter_);
  r = {r.Left + borderWidth_, r.Top + borderWidth_, r.Right - borderWidth_, r.Bottom - borderWidth_};
  bevel(bevelInner_);
}

void TRxClock::PaintDigital(TCanvas& canvas, const TRect& r) const
{
  const QTime time = GetTime();
  const QString text = ClockText(time, leadingZero_, showSeconds_, twelveHour_);
  // The hour takes two characters when it is 10 or more or has a leading zero. Cells counts the
  // characters drawn in fixed-width cells; the rest, such as " AM", is drawn at its natural width.
  // For "9:05 AM" without seconds, cells = 4 and rest = " AM".
  const bool twoDigits = DisplayHour(time.hour(), twelveHour_) >= 10 || leadingZero_;
  const int cells = std::min<int>((twoDigits ? 5 : 4) + (showSeconds_ ? 3 : 0), int(text.size()));
  const int cellWidth = canvas.TextWidth(QStringLiteral("8"));
  const int cellHeight = canvas.TextHeight(QStringLiteral("8"));
  const QString rest = text.mid(cells);
  const int total = cells * cellWidth + canvas.TextWidth(rest);
  int x = r.Left + (r.Width() - total) / 2;
  const int y = r.Top + (r.Height() - cellHeight) / 2;
  canvas.SetBkMode(platform::TBkMode::bmTransparent);
  canvas.SetTextAlign(platform::TA_LEFT | platform::TA_TOP);
  // Each character is centred in a cell the width of "8", so the digits do not shift as they
  // change.
  for (int i = 0; i < cells; ++i, x += cellWidth) {
    const QString c = text.mid(i, 1);
    canvas.TextOut(x + (cellWidth - canvas.TextWidth(c)) / 2, y, c);
  }
  if (!rest.isEmpty())
    canvas.TextOut(x, y, rest);
}

void TRxClock::PaintAnalog(TCanvas& canvas, const TRect& face) const
{
  const DialData& dial = Dial();
  // A physically square clock rectangle inside the face.
  TRect r{face.Left + 1, face.Top + 1, face.Right - 1, face.Bottom - 1};
  if (r.IsEmpty())
    return;
  // Converting the height to the pixel width of the same physical length decides which side limits
  // the square. For 100×60 px at equal densities, 60 < 100, so w = 60 and Left moves in by 20.
  if (r.Height() * dial.Hd / dial.Vd < r.Width()) {
    const int w = int(r.Height() * dial.Hd / dial.Vd);
    r.Left += (r.Width() - w) / 2;
    r.Right = r.Left + w;
  } else {
    const int h = int(r.Width() * dial.Vd / dial.Hd);
    r.Top += (r.Height() - h) / 2;
    r.Bottom = r.Top + h;
  }
  // Marks grow with the dial's share of the screen width, at least 2 px wide; their height uses
  // the density ratio to stay physically square.
  const int markW = std::max(2, r.Width() * 25 / dial.HorzRes);
  const int markH = std::max(1, int(markW * dial.Vd / dial.Hd));
  // The rectangle is shrunk by half a mark, so marks placed at the full radius stay within r.
  const TRect shrunk{r.Left + markH / 2, r.Top + markW / 2, r.Right - markH / 2, r.Bottom - markW / 2};
  const int radius = shrunk.Width() / 2;
  const platform::TPoint centre{shrunk.Left + shrunk.Width() / 2, shrunk.Top + shrunk.Height() / 2};
  if (radius <= 0)
    return;
  auto at = [&](int index, int percent) {
    // Wrapping the index into 0–59 lets the hand offsets, such as +30 and +45, pass 59; for
    // example, 50 + 30 becomes 20.
    const platform::TPoint& p = dial.Points[std::size_t(((index % 60) + 60) % 60)];
    return platform::TPoint{centre.X + int(std::lround(double(p.X) * radius * percent / 100.0 / kDialRadius)),
                            centre.Y + int(std::lround(double(p.Y) * radius * percent / 100.0 / kDialRadius))};
  };

  // Dial: hour marks, and minute marks when the hour marks are large enough.
  const bool bigMarks = markW > 2 || markH > 1;
  const TColor penColor = font_.Color();
  for (int i = 0; i < 60; ++i) {
    const platform::TPoint p = at(i, 100);
    // Every fifth point, 12 of the 60, is an hour mark.
    if (i % 5 == 0) {
      TRect mark{p.X - markW / 2, p.Y - markH / 2, p.X - markW / 2 + markW, p.Y - markH / 2 + markH};
      if (bigMarks) {
        canvas.Brush().SetColor(dotsColor_);
        canvas.FillRect(mark);
        platform::Frame3D(canvas, mark, LighterColor(dotsColor_), platform::clWindowFrame, 1);
      } else {
        canvas.Brush().SetColor(penColor);
        canvas.FillRect(mark);
      }
    } else if (bigMarks) {
      // Each minute dot is a shadow square up-left and a highlight square down-right, with the
      // centre pixel set back to the background colour.
      canvas.Brush().SetColor(platform::clBtnShadow);
      canvas.FillRect({p.X - 1, p.Y - 1, p.X + 1, p.Y + 1});
      canvas.Brush().SetColor(platform::clBtnHighlight);
      canvas.FillRect({p.X, p.Y, p.X + 2, p.Y + 2});
      canvas.SetPixel(p.X, p.Y, platform::ColorToRGB(Color()));
    }
  }

  // Hands: four lines each, from the two base points to the tip and to the tail.
  auto hand = [&](int index, int halfWidth, int length, int tail) {
    // The two base points lie a quarter turn either side of the hand at halfWidth percent of the
    // radius. Lines run from them to the tip at length percent and to the tail opposite at tail
    // percent.
    const platform::TPoint tip = at(index, length);
    const platform::TPoint back = at(index + 30, tail);
    for (const platform::TPoint base : {at(index + 15, halfWidth), at(index + 45, halfWidth)}) {
      canvas.MoveTo(base.X, base.Y);
      canvas.LineTo(tip.X, tip.Y);
      canvas.MoveTo(base.X, base.Y);
      canvas.LineTo(back.X, back.Y);
    }
  };
  const QTime time = GetTime();
  canvas.Pen().SetColor(penColor);
  canvas.Pen().SetMode(platform::TPenMode::pmCopy);
  // The hour hand moves one step every 12 minutes; 3:48 gives 3·5 + 48/12 = 19.
  hand((time.hour() % 12) * 5 + time.minute() / 12, 7, 60, 15);
  hand(time.minute(), 5, 80, 20);
  if (showSeconds_) {
    // The second hand inverts what it crosses.
    canvas.Pen().SetMode(platform::TPenMode::pmNot);
    const platform::TPoint tip = at(time.second(), 80);
    canvas.MoveTo(centre.X, centre.Y);
    canvas.LineTo(tip.X, tip.Y);
    // Copy mode is restored so later drawing on this canvas is not inverted.
    canvas.Pen().SetMode(platform::TPenMode::pmCopy);
  }
}

}  // namespace controls
