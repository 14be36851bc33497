// Where the window comes up, how the top lines grow with their font, and what the result line shows after a
// restart and after a change of base, notation or mode.
#include "MainWindowFixture.h"

#include "app/WindowPlacement.h"

#include "platform/IniFile.h"
#include "platform/TextFile.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>

namespace app::testing {
namespace {

TEST(WindowPlacementTest, AWindowIsMovedWhollyOntoTheScreenItStartsOn)
{
  const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
  struct Case {
    QPoint stored;
    QSize size;
    QPoint placed;
    QSize kept;
  };
  const QSize window(800, 480);
  const QMargins noFrame;
  const Case cases[] = {
      {{100, 50}, window, {100, 50}, window},              // wholly on the first screen
      {{2000, 900}, window, {2000, 544}, window},          // reaching below the second: up to its bottom
      {{1500, 1076}, window, {1120, 600}, window},         // a sliver at the first's bottom right: wholly onto it
      {{999999, -99999}, window, {2400, 0}, window},       // far to the right and above: the second's top right
      {{-5000, 500}, window, {0, 500}, window},            // left of everything
      {{500, 5000}, window, {500, 600}, window},           // below the first screen
      {{300, 200}, {2000, 1200}, {0, 0}, {1920, 1080}},    // larger than the screen: cut to it
      {{2000, 10}, {16777215, 16777215}, {1920, 0}, {1280, 1024}},  // the largest size a widget holds
      {{-16777215, 16777215}, {1, 1}, {0, 1079}, {1, 1}},  // the farthest corner a widget holds
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stored.x()) + "," + std::to_string(c.stored.y()));
    EXPECT_EQ(PlaceOnScreens(c.stored, c.size, noFrame, screens), QRect(c.placed, c.kept));
  }
  // The frame's margins take their room on the screen too.
  EXPECT_EQ(PlaceOnScreens({1500, 900}, {3000, 900}, QMargins(8, 40, 8, 8), screens),
            QRect(0, 132, 1904, 900));
  EXPECT_EQ(PlaceOnScreens({7, 8}, {10, 10}, noFrame, {}), QRect(7, 8, 10, 10));  // no screen known: as stored
}

// A stored size is one a widget holds and one a window can work in: a side below the least is the
// fallback's, as 0 is.
TEST(WindowPlacementTest, AStoredSizeIsOneAWidgetHoldsAndAWindowWorksIn)
{
  const QSize fallback(640, 480);
  struct Case {
    QSize stored;
    QSize taken;
  };
  const Case cases[] = {
      {{300, 200}, {300, 200}},
      {{200, 150}, {200, 150}},
      {{2147483647, 2147483647}, {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX}},
      {{0, -2147483647 - 1}, fallback},
      {{-1, 1}, fallback},
      {{1, 1}, fallback},
      {{0, 10}, fallback},
      {{5, 5}, fallback},
      {{100, 20}, fallback},
      {{199, 300}, {640, 300}},
      {{5000, 149}, {5000, 480}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PlaceableSize(c.stored.width(), c.stored.height(), fallback), c.taken)
        << c.stored.width() << " x " << c.stored.height();
}

// The main window keeps only its corner: whatever it is, the window opens whole on the screen, and closing
// writes the place it had.
TEST_F(MainWindowTest, AStoredPositionOffTheScreenIsBroughtOntoIt)
{
  const std::pair<const char*, const char*> stored[] = {
      {"999999", "-99999"},
      {"-2147483648", "2147483647"},  // as far as the integers go: the frame's edges must stay integers
      {"2147483647", "-2147483648"},
      {"-2147483648", "-2147483648"},
      {"2147483647", "2147483647"},
      {"16777216", "-16777216"},
      {"0", "0"},
      {"-1", "-30000"},
  };
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  for (const auto& [left, top] : stored) {
    SCOPED_TRACE(std::string(left) + "," + top);
    platform::WriteTextLines(File("Vexal.INI"), {"[Calc]", std::string("Left=") + left, std::string("Top=") + top});
    Open();
    // The main window's least width may be more than this screen's: then it starts at the left edge.
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(screen.contains(frame) ||
                (frame.width() > screen.width() && frame.left() == screen.left() &&
                 screen.contains(QRect(screen.left(), frame.top(), screen.width(), frame.height()))))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    const QPoint shown = window->pos();
    Close();
    const platform::TIniFile ini(File("Vexal.INI"));
    EXPECT_EQ(QPoint(ini.ReadInteger(QStringLiteral("Calc"), QStringLiteral("Left"), -1),
                     ini.ReadInteger(QStringLiteral("Calc"), QStringLiteral("Top"), -1)),
              shown);
  }
}

TEST_F(MainWindowTest, AStoredPositionReachingPastTheScreenKeepsTheWholeWindowOnIt)
{
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const QPoint stored[] = {
      {0, screen.bottom() - 3},          // a sliver of four rows at the bottom
      {screen.width() / 2, screen.height() / 2},
      {-500, 5000},
      {screen.right(), screen.top()},
  };
  for (const QPoint at : stored) {
    SCOPED_TRACE(std::to_string(at.x()) + "," + std::to_string(at.y()));
    platform::WriteTextLines(File("Vexal.INI"),
                             {"[Calc]", "Left=" + std::to_string(at.x()), "Top=" + std::to_string(at.y())});
    Open();
    const QRect frame = window->frameGeometry();
    EXPECT_GE(frame.top(), screen.top());
    EXPECT_LE(frame.bottom(), screen.bottom());
    EXPECT_GE(frame.left(), screen.left());
    if (frame.width() <= screen.width()) {
      EXPECT_LE(frame.right(), screen.right());
    }
    // The screen's rows at the window's bottom edge show the page control's frame.
    const QRect inside = window->geometry();
    const QImage bottom = QGuiApplication::primaryScreen()
                              ->grabWindow(0, inside.left(), inside.bottom() - 3, std::min(inside.width(), 200), 4)
                              .toImage();
    ASSERT_EQ(bottom.height(), 4);
    EXPECT_NE(bottom.pixelColor(100, 3), bottom.pixelColor(100, 0)) << "the bottom row is the pages' frame";
    Close();
  }
}

TEST_F(MainWindowTest, TheFontSizeStaysReadableAndTheWindowGrowsWithTheLines)
{
  Open();
  for (int i = 0; i < 15 && window->SpinDown->isEnabled(); ++i)
    window->SpinDown->click();
  EXPECT_FALSE(window->SpinDown->isEnabled());
  for (QWidget* line : {static_cast<QWidget*>(window->Edit1), static_cast<QWidget*>(window->Edit2),
                        static_cast<QWidget*>(window->cbHistory)})
    EXPECT_GE(QFontInfo(line->font()).pixelSize(), 11);
  EXPECT_TRUE(window->SpinUp->isEnabled());

  QApplication::processEvents();
  const int pages = window->pcCalc->height();
  const int lineBefore = window->Edit2->height();
  const int windowBefore = window->height();
  for (int i = 0; i < 20; ++i)
    window->SpinUp->click();
  QApplication::processEvents();
  const int d = window->Edit2->height() - lineBefore;
  EXPECT_GT(d, 0);
  EXPECT_EQ(window->height(), windowBefore + 2 * d);
  EXPECT_EQ(window->pcCalc->height(), pages);  // the pages are not squeezed
}

TEST_F(MainWindowTest, TheResultLineShowsTheLastResultInBlueAfterARestartAndAModeChange)
{
  Open();
  Calculate(QStringLiteral("255"));
  Close();
  ResetEngine();
  Open();
  EXPECT_EQ(Result(), QStringLiteral("2.55E+2"));
  EXPECT_TRUE(ResultIsBlue());

  // A value the notation cannot show turns the line red; the next form shows the value in blue again.
  Calculate(QStringLiteral("1E10"));
  window->rgNotation->SetItemIndex(3);
  window->rgNotation->OnClick();
  EXPECT_TRUE(ResultIsRed());
  window->rgNotation->SetItemIndex(0);
  window->rgNotation->OnClick();
  EXPECT_EQ(Result(), QStringLiteral("1.0E+10"));
  EXPECT_TRUE(ResultIsBlue());

  Calculate(QStringLiteral("255"));
  struct Case {
    platform::RadioGroup* group;
    int item;
    const char* shown;
  };
  const Case cases[] = {
      {window->rgBase, 1, "FF"},
      {window->rgBase, 0, "2.55E+2"},
      {window->rgNotation, 1, "255.0"},
      {window->rgNotation, 0, "2.55E+2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    c.group->SetItemIndex(c.item);
    c.group->OnClick();
    EXPECT_EQ(Result(), QString::fromLatin1(c.shown));
    EXPECT_TRUE(ResultIsBlue());
    if (c.group == window->rgBase) {  // a change of base also logs the result
      EXPECT_EQ(TapeLine(0), QStringLiteral("255 = ") + QString::fromLatin1(c.shown) + QStringLiteral("; Base=") +
                                 (c.item == 1 ? QStringLiteral("16") : QStringLiteral("10")));
    }
  }

  // Back from complex mode.
  {
    platform::ModalScript script;
    script.Press(platform::mrOk);  // the complex-syntax dialog
    window->rgReal->SetItemIndex(1);
    window->rgReal->OnClick();
  }
  Calculate(QStringLiteral("comp(1,1)"));
  ASSERT_TRUE(ResultIsBlue());
  window->rgReal->SetItemIndex(0);
  window->rgReal->OnClick();
  EXPECT_EQ(Result(), QStringLiteral("2.55E+2"));
  EXPECT_TRUE(ResultIsBlue());
}

}  // namespace
}  // namespace app::testing
