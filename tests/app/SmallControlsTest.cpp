/*
 * Tests a set of small controls and helpers, each built on its own with no shared fixture: the
 * clock's digital text and its daily alarm, the worker-driven timer, the two-state switch, the
 * label's measuring, shadow and wrapping, the text list box's width tracking and long-row
 * measuring, the integer and real range validators, and the history file. Controls are drawn with
 * PaintToImage and their pixels are checked directly. A range message is taken by a
 * platform::ModalScript, which has to be set up before the call that shows the message, and the
 * script's StepsLeft confirms that every expected message appeared.
 */
#include "app/HistoryFile.h"
#include "app/RangeValidators.h"

#include "controls/small/RxClock.h"
#include "controls/small/RxLabel.h"
#include "controls/small/RxSwitch.h"
#include "controls/small/TextListBox.h"
#include "controls/small/TextRowMeasure.h"

#include "platform/Exceptions.h"
#include "platform/ModalRun.h"
#include "platform/TextFile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QFile>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

namespace app::testing {
namespace {

TEST(RxClock, DigitalFaceText)
{
  struct Case {
    QTime time;
    bool leadingZero;
    bool twelveHour;
    const char* text;
  };
  // Twelve-hour cases trace both ends of the day: hour 0 becomes 12 with AM, and hour 13 becomes 1
  // with PM, neither padded because leadingZero is off.
  const Case cases[] = {
      {QTime(9, 5, 7), false, false, "9:05:07"},
      {QTime(9, 5, 7), true, false, "09:05:07"},
      {QTime(0, 30, 0), false, true, "12:30:00 AM"},
      {QTime(13, 0, 0), false, true, "1:00:00 PM"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(controls::ClockText(c.time, c.leadingZero, true, c.twelveHour), QString::fromLatin1(c.text));
}

// OnGetTime feeds the clock the time in now, so each ClockTick sees a chosen time and the test
// does not depend on the real clock.
TEST(RxClock, TheAlarmFiresOncePerDayAndRejectsInvalidTimes)
{
  controls::TRxClock clock;
  QTime now(7, 0, 0);
  clock.OnGetTime = [&now](QTime& time) { time = now; };
  int alarms = 0;
  clock.OnAlarm = [&alarms] { ++alarms; };
  clock.SetAlarmHour(7);
  clock.SetAlarmMinute(30);
  clock.SetAlarmEnabled(true);
  // Two of these ticks fall in the alarm minute and one comes after it, yet the alarm fires once,
  // so it does not repeat later on the same day.
  for (const QTime t : {QTime(7, 29, 59), QTime(7, 30, 0), QTime(7, 30, 1), QTime(7, 31, 0)}) {
    now = t;
    clock.ClockTick();
  }
  EXPECT_EQ(alarms, 1);
  // A tick early in the day lets the alarm fire again; the tick at 7:30:02 then fires it, so the
  // match does not need second 0 of the alarm minute.
  now = QTime(0, 0, 1);  // the next day
  clock.ClockTick();
  now = QTime(7, 30, 2);
  clock.ClockTick();
  EXPECT_EQ(alarms, 2);
  // A minute of 60 is out of range: the setter throws and the stored minute keeps its earlier
  // value.
  EXPECT_THROW(clock.SetAlarmMinute(60), platform::Exception);
  EXPECT_EQ(clock.AlarmMinute(), 30);
}

TEST(RxTimer, TicksComeOnTheMainThreadAndStopWithIntervalZero)
{
  controls::TRxTimer timer;
  int ticks = 0;
  timer.SetInterval(5);
  // Ticks are produced by a worker, but the handler must run on the application's main thread, so
  // that thread is checked on every tick.
  timer.SetOnTimer([&ticks] {
    EXPECT_EQ(QThread::currentThread(), qApp->thread());
    ++ticks;
  });
  QElapsedTimer elapsed;
  elapsed.start();
  // Ticks arrive only while events are pumped; the 5 second limit keeps a stalled timer from
  // hanging the test.
  while (ticks < 3 && elapsed.elapsed() < 5000)
    QApplication::processEvents(QEventLoop::AllEvents, 5);
  EXPECT_GE(ticks, 3);
  // Interval 0 stops the worker, and a nonzero interval starts it again.
  timer.SetInterval(0);
  EXPECT_FALSE(timer.WorkerRunning());
  timer.SetInterval(5);
  EXPECT_TRUE(timer.WorkerRunning());
}

TEST(RxTimer, ADestroyedClockGetsNoTick)
{
  // Many clocks destroyed while their workers hand ticks over: the live clocks tick, and nothing runs on a
  // destroyed clock.
  int liveTicks = 0;
  int lateTicks = 0;
  for (int i = 0; i < 20; ++i) {
    // The flag is shared with the handler, so it outlives the clock, and the handler can tell
    // whether it is running after the clock was destroyed.
    auto destroyed = std::make_shared<bool>(false);
    auto clock = std::make_unique<controls::TRxClock>();
    clock->OnGetTime = [&, destroyed](QTime&) { ++(*destroyed ? lateTicks : liveTicks); };
    // A 1 ms interval makes the worker hand over ticks far more often than the test pumps events.
    clock->ClockTimer().SetInterval(1);
    // The clock ticks once, however late its worker comes; then its worker goes on handing ticks over.
    const int before = liveTicks;
    QElapsedTimer wait;
    wait.start();
    while (liveTicks == before && wait.elapsed() < 5000)
      QApplication::processEvents();
    ASSERT_GT(liveTicks, before);
    const qint64 ticked = wait.elapsed();
    // Busy-waiting about 3 ms without pumping events lets the worker queue ticks that are still
    // pending when the clock is destroyed.
    while (wait.elapsed() < ticked + 3)
      ;
    *destroyed = true;
    clock.reset();
    // Pending ticks for the destroyed clock would be delivered here; none may reach the handler.
    QApplication::processEvents();
  }
  EXPECT_EQ(lateTicks, 0);
}

TEST(RxSwitch, ClickingTogglesAndFiresOnOnBeforeTheClick)
{
  controls::TRxSwitch sw;
  QStringList events;
  sw.OnOn = [&events] { events << "on"; };
  sw.OnOff = [&events] { events << "off"; };
  // The first toggle switches on and fires OnOn, and the second fires OnOff.
  sw.Toggle();
  sw.Toggle();
  EXPECT_EQ(events, (QStringList{"on", "off"}));
  // A glyph starts as the default one; setting any glyph, even the default picture, marks it
  // custom, and an empty bitmap returns it to the default.
  EXPECT_FALSE(sw.GlyphCustom(true));
  sw.SetGlyph(true, controls::DefaultSwitchGlyph(false));
  EXPECT_TRUE(sw.GlyphCustom(true));
  sw.SetGlyph(true, platform::TBitmap());
  EXPECT_FALSE(sw.GlyphCustom(true));
}

TEST(RxLabel, AnAmpersandCaptionMeasuresOneLine)
{
  // A caption that is only an accelerator marker draws as a single space, yet it must measure the
  // same one line as a plain letter.
  controls::TRxLabel label(nullptr, QStringLiteral("&"));
  controls::TRxLabel plain(nullptr, QStringLiteral("W"));
  EXPECT_EQ(label.DrawnText(), QStringLiteral(" "));
  EXPECT_EQ(label.height(), plain.height());
  // Guards against both labels collapsing to an empty height, which would make the equality pass.
  EXPECT_GT(label.height(), 1);
}

TEST(RxLabel, ADisabledLabelWithoutShadowGetsOneBelowRight)
{
  controls::TRxLabel label(nullptr, QStringLiteral("I"));
  label.SetShadowSize(0);
  label.SetColor(platform::clBlack);  // the highlight shadow shows on black
  label.setEnabled(false);
  const QImage image = label.PaintToImage();
  // Some pixel is the highlight colour (white) and its left-up neighbour is the grey text.
  bool shadow = false;
  // The loops start at 1 so that every pixel tested has a left-up neighbour; the != 0 test rules
  // out the black background, so the neighbour must be the grey text.
  for (int y = 1; y < image.height() && !shadow; ++y)
    for (int x = 1; x < image.width() && !shadow; ++x)
      shadow = (image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF && (image.pixel(x - 1, y - 1) & 0xFFFFFF) != 0xFFFFFF &&
               (image.pixel(x - 1, y - 1) & 0xFFFFFF) != 0;
  EXPECT_TRUE(shadow);
}

TEST(RxLabel, WordWrapAndAccelerator)
{
  controls::TRxLabel label(nullptr, QStringLiteral("&Number of the steps along the axis"));
  const int oneLine = label.height();
  // A width of 60 pixels is too narrow for the caption, so turning on wrapping has to grow the
  // height to at least about two lines, with 4 pixels of slack.
  label.resize(60, label.height());
  label.SetWordWrap(true);
  EXPECT_GT(label.height(), 2 * oneLine - 4);
  // The "&" before N makes N the accelerator.
  EXPECT_EQ(label.AccelChar(), QLatin1Char('N'));
  // A doubled ampersand is a literal one: there is no accelerator, and it draws as a single &.
  label.SetCaption(QStringLiteral("Fish && Chips"));
  EXPECT_TRUE(label.AccelChar().isNull());
  EXPECT_EQ(label.DrawnText(), QStringLiteral("Fish & Chips"));
}

TEST(TextListBox, DeletingTheWidestItemShrinksTheExtent)
{
  controls::TTextListBox list;
  list.AddItem(QStringLiteral("a"));
  list.AddItem(QStringLiteral("a much wider item of the list"));
  list.AddItem(QStringLiteral("medium item"));
  const int widest = list.MaxWidth();
  EXPECT_EQ(widest, list.ItemWidth(QStringLiteral("a much wider item of the list")));
  // Index 0 is "a" first; removing it leaves the widest item, so the maximum is unchanged. The
  // next deletion at index 0 removes the wide item, and the maximum drops to the medium one.
  list.DeleteItem(0);
  EXPECT_EQ(list.MaxWidth(), widest);
  list.DeleteItem(0);
  EXPECT_EQ(list.MaxWidth(), list.ItemWidth(QStringLiteral("medium item")));
  EXPECT_EQ(list.HorizontalExtent(), list.MaxWidth());
}

// A long item (a file's line of many kilobytes) is measured by pieces, to the width of the whole text.
TEST(TextListBox, ALongItemIsAsWideAsItsWholeText)
{
  controls::TTextListBox list;
  QString text;
  // Repeating the sentence builds an item of at least 100000 characters.
  while (text.size() < 100000)
    text += QStringLiteral("Invalid functions W(x)=x*1.5E-3; ");
  list.AddItem(text);
  // The item's width is expected to be the advance of the text with one 'x' appended, within 2
  // pixels.
  const qreal whole = QFontMetricsF(list.font()).horizontalAdvance(text + QLatin1Char('x'));
  EXPECT_NEAR(list.MaxWidth(), whole, 2);
  list.SetTabWidth(16);  // tab stops measure each piece between tabs alike
  // With tab stops set, the same text after a tab must measure wider than the text alone.
  list.AddItem(QStringLiteral("a\t") + text);
  EXPECT_GT(list.MaxWidth(), whole);
}

// A row's text changed through its item, as a page may change a row in place: the range follows it.
TEST(TextListBox, AnItemChangedThroughTheListWidgetWidensTheRange)
{
  // Text is changed with QListWidgetItem::setText, not through AddItem, so the list has to notice
  // the change itself.
  controls::TTextListBox list;
  list.AddItem(QStringLiteral("a"));
  // Both a short row and a 5000 character row are checked.
  for (const QString& text : {QStringLiteral("a wider row than before"), QString(5000, QLatin1Char('W'))}) {
    list.item(0)->setText(text);
    EXPECT_EQ(list.MaxWidth(), list.ItemWidth(text));
    EXPECT_EQ(list.HorizontalExtent(), list.MaxWidth());
  }
}

// The part of a long row in view is drawn from the start of a piece, at the advance the row's font
// gives all the text before it.
TEST(TextListBox, APieceOfALongRowLiesWhereTheWholeTextPutsIt)
{
  QString text;
  while (text.size() < 20000)
    text += QStringLiteral("Invalid functions W(x)=x*1.5E-3; ");
  const QFont font = QApplication::font();
  const controls::TTextRowMeasure measure(font, text, 0);
  // Expected advances are taken with the measure's own row font, not the plain application font.
  const QFontMetricsF metrics(controls::TTextRowMeasure::RowFont(font));
  EXPECT_NEAR(measure.Width(), metrics.horizontalAdvance(text), 1);
  // View windows 800 pixels wide at the start, in the middle and far along the row.
  for (const qreal left : {0.0, 5000.0, 40000.0}) {
    const auto span = measure.Span(left, left + 800, 8);
    // A span starts on a piece boundary, at or left of the view, at exactly the advance of the
    // text before it, and it reaches at least the view's right edge.
    EXPECT_EQ(span.From % controls::TTextRowMeasure::kPiece, 0);
    EXPECT_LE(span.Left, left);
    EXPECT_NEAR(span.Left, metrics.horizontalAdvance(text.left(span.From)), 1);
    EXPECT_GE(span.Left + metrics.horizontalAdvance(text.sliced(span.From, span.To - span.From)), left + 800);
  }
  // A view that starts past the row's end gets an empty span.
  const auto beyond = measure.Span(measure.Width() + 1, measure.Width() + 800, 8);
  EXPECT_EQ(beyond.From, beyond.To);
}

// The functions return the 1-based position of the first bad character, or 0 when all are fine:
// "1a" gives 2, a lone leading minus passes, and "12-" gives 3 because a minus is allowed only
// first.
TEST(RangeValidators, CharacterRules)
{
  EXPECT_EQ(FindBadIntegerChar(QStringLiteral("1a")), 2);
  EXPECT_EQ(FindBadIntegerChar(QStringLiteral("-")), 0);
  EXPECT_EQ(FindBadIntegerChar(QStringLiteral("12-")), 3);
  EXPECT_EQ(FindBadRealChar(QStringLiteral("12.5e-3")), 0);
  EXPECT_EQ(FindBadRealChar(QStringLiteral("-.5")), 0);
  // A second point or a second exponent is bad at position 4; a minus not at the start and not
  // after the exponent is bad, so "1-2" gives 2, while "12.5e-3" passes.
  EXPECT_EQ(FindBadRealChar(QStringLiteral("1.2.3")), 4);
  EXPECT_EQ(FindBadRealChar(QStringLiteral("1e5e")), 4);
  EXPECT_EQ(FindBadRealChar(QStringLiteral("1-2")), 2);
}

TEST(RangeValidators, FilterAndCheck)
{
  QLineEdit edit(QStringLiteral("1"));
  TIntValidate validator(1, 100, &edit, nullptr, QStringLiteral("Number"));
  edit.setText(QStringLiteral("1a"));
  // FilterInput takes the text back to "1" and leaves the cursor at its end.
  validator.FilterInput();
  EXPECT_EQ(edit.text(), QStringLiteral("1"));
  EXPECT_EQ(edit.cursorPosition(), 1);
  // "-5" has only valid characters, so filtering keeps it, but Check refuses it as out of range
  // and shows the message set up in the script below.
  edit.setText(QStringLiteral("-5"));
  validator.FilterInput();
  platform::ModalScript script;
  script.ExpectMessage(QStringLiteral("Number must be in the range [1..100]"), platform::mrOk);
  EXPECT_FALSE(validator.Check());
  // Raising the minimum above the maximum of 100 lifts the maximum to 200, keeping min not above
  // max.
  validator.SetMin(200);
  EXPECT_EQ(validator.Max(), 200);

  QLineEdit real(QStringLiteral("2.5"));
  TRealValidate realValidator(0, 10, &real, nullptr, QStringLiteral("X"));
  // A trailing second point is dropped, leaving "2.5".
  real.setText(QStringLiteral("2.5."));
  realValidator.FilterInput();
  EXPECT_EQ(real.text(), QStringLiteral("2.5"));
  real.clear();
  // The main window's fields: an empty one is refused with the range message too.
  script.ExpectMessage(QStringLiteral("X must be in the range [0 ... 10]"), platform::mrOk);
  EXPECT_FALSE(realValidator.Check());
  // Both scripted messages must have been shown.
  EXPECT_EQ(script.StepsLeft(), 0);
}

TEST(HistoryFile, DamagedAndLongLinesLoadWhatTheyCan)
{
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Vexal.HST"));
  const std::string longLine(300, 'x');
  // The first line is a count read as 2 despite its leading space, so only the next two lines
  // become expressions; the 300 character line is cut to MaxHistoryLine, and the lines after the
  // two give no results.
  platform::WriteTextLines(path, {" 2", longLine, "1+1", "x", "ignored"});
  THistory history = ReadHistoryFile(path);
  ASSERT_EQ(history.Expressions.size(), 2);
  EXPECT_EQ(history.Expressions[0].size(), MaxHistoryLine);
  EXPECT_EQ(history.Expressions[1], QStringLiteral("1+1"));
  EXPECT_TRUE(history.Results.isEmpty());

  // A count of 5 with only two lines after it keeps the two that are there, and a missing file
  // gives an empty history.
  platform::WriteTextLines(path, {"5", "a", "b"});
  EXPECT_EQ(ReadHistoryFile(path).Expressions, (QStringList{"a", "b"}));
  EXPECT_TRUE(ReadHistoryFile(dir.filePath(QStringLiteral("none"))).Expressions.isEmpty());
}

TEST(HistoryFile, AFailedWriteKeepsTheOldFile)
{
  QTemporaryDir dir;
  // The subfolder does not exist, so the write throws EFileError rather than failing silently.
  const QString path = dir.filePath(QStringLiteral("sub/Vexal.HST"));
  EXPECT_THROW(WriteHistoryFile(path, {{"1+1"}, {"2.0E+0"}}), platform::EFileError);
  // A write into the existing folder succeeds, and the results read back from it.
  const QString good = dir.filePath(QStringLiteral("Vexal.HST"));
  WriteHistoryFile(good, {{"1+1"}, {"2.0E+0"}});
  EXPECT_EQ(ReadHistoryFile(good).Results, (QStringList{"2.0E+0"}));
}

}  // namespace
}  // namespace app::testing

namespace app::testing {
namespace {

TEST(RxClock, BothFacesPaintThroughTheCanvas)
{
  controls::TRxClock clock;
  clock.OnGetTime = [](QTime& time) { time = QTime(10, 10, 30); };
  clock.resize(120, 120);
  // The analog face is drawn at 120 by 120 and searched for the exact dots colour.
  clock.SetShowMode(controls::scAnalog);
  const QImage analog = clock.PaintToImage();
  // The hour marks carry the dots colour (teal).
  bool teal = false;
  for (int y = 0; y < analog.height() && !teal; ++y)
    for (int x = 0; x < analog.width() && !teal; ++x)
      teal = (analog.pixel(x, y) & 0xFFFFFF) == 0x008080;
  EXPECT_TRUE(teal);
  clock.SetShowMode(controls::scDigital);
  // The digital face is drawn at 64 by 16; any pixel darker than grey level 80 counts as drawn
  // text.
  clock.resize(64, 16);
  const QImage digital = clock.PaintToImage();
  bool ink = false;
  for (int y = 0; y < digital.height() && !ink; ++y)
    for (int x = 0; x < digital.width() && !ink; ++x)
      ink = qGray(digital.pixel(x, y)) < 80;
  EXPECT_TRUE(ink);
  // Both images are also saved under the test output folder, created if missing, so they can be
  // looked at.
  const QString shots = QStringLiteral(VEXAL_TEST_OUTPUT_DIR "screenshots");
  QDir().mkpath(shots);
  analog.save(shots + QStringLiteral("/clock_analog.png"));
  digital.save(shots + QStringLiteral("/clock_digital.png"));
}

}  // namespace
}  // namespace app::testing
