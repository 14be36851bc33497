#pragma once
// A hint longer than the Calculator page has room for, typed into the main window's expression line:
// the window keeps its width and its smallest width, the mode controls keep their places, and the hint
// shows inside the page, cut at the panel's edge, whose caption still holds it whole.

#include "app/Assistant.h"
#include "app/MainWindow.h"
#include "controls/small/RxLabel.h"
#include "engine/state/EngineState.h"
#include "platform/RadioGroup.h"
#include "tests/support/KeyInput.h"
#include "tests/support/ScreenPixels.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QThread>
#include <gtest/gtest.h>

#include <vector>

namespace app::testing {

// Pixels of the text's ink (dark) within a part of a picture.
inline int InkPixels(const QImage& image, const QRect& area)
{
  int n = 0;
  const QRect inside = area & image.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      n += qGray(image.pixel(x, y)) < 110;
  return n;
}

// Types the text after whatever the expression line holds, and waits for the assistant to show the
// hint of that function (its caption: a blank, the hint, a blank).
inline void TypeUntilHint(TfmCalc& window, const QString& typed, int function)
{
  const QString caption = QLatin1Char(' ') + FunctionHintText(function, false, engine::AngleMode) + QLatin1Char(' ');
  window.Edit1->setFocus();
  window.Edit1->selectAll();
  window.Edit1->del();
  testing_support::TypeText(*window.Edit1, typed);
  QElapsedTimer clock;
  clock.start();
  while (window.pnAssistant->Caption() != caption && clock.elapsed() < 2000) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  }
  ASSERT_EQ(window.pnAssistant->Caption(), caption);
  for (int i = 0; i < 3; ++i)
    QApplication::processEvents();
}

// At the window's width as it is: the hint leaves the window's width, its smallest width and the
// modes' places alone, and lies in the page left of the modes.
inline void ExpectTheHintKeepsTheWindow(TfmCalc& window, const QString& typed, int function)
{
  const int width = window.width();
  const int leastWidth = window.minimumSizeHint().width();
  const std::vector<platform::RadioGroup*> modes{window.rgReal, window.rgNotation, window.rgBase, window.rgAngle};
  std::vector<QPoint> places;
  for (const platform::RadioGroup* group : modes)
    places.push_back(group->mapTo(&window, QPoint(0, 0)));

  TypeUntilHint(window, typed, function);
  EXPECT_EQ(window.width(), width);
  EXPECT_LE(window.minimumSizeHint().width(), leastWidth);
  EXPECT_LE(window.minimumWidth(), width);
  for (std::size_t i = 0; i < modes.size(); ++i)
    EXPECT_EQ(modes[i]->mapTo(&window, QPoint(0, 0)), places[i]) << modes[i]->objectName().toStdString();
  const controls::TRxLabel& panel = *window.pnAssistant;
  const QRect shown(panel.mapTo(&window, QPoint(0, 0)), panel.size());
  EXPECT_TRUE(window.rect().contains(shown));
  EXPECT_LT(shown.right(), window.rgReal->mapTo(&window, QPoint(0, 0)).x());
}

inline void Settle()
{
  for (int i = 0; i < 3; ++i)
    QApplication::processEvents();
}

inline void ExpectALongHintFitsTheWindow(TfmCalc& window)
{
  constexpr int kPsned = 126;  // a long hint
  constexpr int kPkhi = 125;   // the longest hint
  constexpr int kSine = 1;
  ASSERT_TRUE(window.chAssistant->isChecked());
  window.pcCalc->setCurrentWidget(window.tsCalc);
  Settle();
  const int opened = window.width();
  {
    SCOPED_TRACE("as the window opened");
    ExpectTheHintKeepsTheWindow(window, QStringLiteral("psned("), kPsned);
  }

  // At its narrowest the page has no room for the longest hint: it shows from its start up to the
  // panel's right edge, cut there.
  window.resize(window.minimumSize());
  Settle();
  {
    SCOPED_TRACE("at the narrowest");
    ExpectTheHintKeepsTheWindow(window, QStringLiteral("pkhi("), kPkhi);
  }
  controls::TRxLabel& panel = *window.pnAssistant;
  const int cut = panel.width();
  EXPECT_LT(cut, panel.TextSize().width());
  const QImage pixels = testing_support::OnScreen(panel);
  EXPECT_GT(InkPixels(pixels, QRect(0, 0, 60, panel.height())), 20) << "the hint's start";
  EXPECT_GT(InkPixels(pixels, QRect(cut - 30, 0, 30, panel.height())), 10) << "the hint up to the edge";

  // A short hint takes its own width, whole.
  {
    SCOPED_TRACE("a short hint");
    ExpectTheHintKeepsTheWindow(window, QStringLiteral("sin("), kSine);
  }
  EXPECT_GE(panel.width(), panel.TextSize().width());
  EXPECT_LT(panel.width(), cut);

  // A wider window gives a long hint more of its width.
  TypeUntilHint(window, QStringLiteral("pkhi("), kPkhi);
  window.resize(opened + 200, window.height());
  Settle();
  EXPECT_EQ(window.width(), opened + 200);
  EXPECT_GE(panel.width(), panel.TextSize().width());
}

}  // namespace app::testing
