// Where the f(x) and contour windows open for every stored place and size, and what closing them writes.
#include "GraphicsPageFixture.h"

#include "app/WindowPlacement.h"

#include "platform/IniFile.h"
#include "platform/TextFile.h"
#include "tests/support/MouseInput.h"
#include "tools/plots/ContourPlotWindow.h"
#include "tools/plots/Plot2DWindow.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <functional>

namespace app::testing {
namespace {


struct TStoredBounds {
  const char* Left;
  const char* Top;
  const char* Width;
  const char* Height;
};

// Each integer's end, 0, negatives, sizes far beyond any screen and sizes too small to plot in.
const TStoredBounds kStored[] = {
    {"2147483647", "2147483647", "2147483647", "2147483647"},
    {"-2147483648", "-2147483648", "-2147483648", "-2147483648"},
    {"-2147483648", "2147483647", "2147483647", "-2147483648"},
    {"0", "0", "0", "0"},
    {"-5", "-7", "-1", "-640"},
    {"5000", "5000", "640", "480"},
    {"30000", "-30000", "30000", "30000"},
    {"16777216", "-16777216", "16777216", "16777216"},
    {"10", "5000", "1", "1"},
    {"100", "100", "1", "1"},
    {"100", "100", "0", "10"},
    {"100", "100", "640", "0x10"},
    {"100", "100", "5", "5"},
    {"100", "100", "100", "20"},
    {"100", "100", "199", "149"},
};

class PlotWindowPlacementTest : public GraphicsPageFixture {
 protected:
  // Writes the bounds to the window's section, opens the main window and plots sin(x) as f(x) (type 0)
  // or as contours (type 1).
  void PlotWithStoredBounds(const char* section, const TStoredBounds& stored, int type)
  {
    platform::WriteTextLines(File("Vexal.INI"),
                             {std::string("[") + section + "]", std::string("Left=") + stored.Left,
                              std::string("Top=") + stored.Top, std::string("Width=") + stored.Width,
                              std::string("Height=") + stored.Height});
    Open();
    PlotSineFromThePage(type);
  }

  // The window lies whole on the available area at a size it works in, its picture no larger and with room
  // to plot; closing it writes the place it had.
  void ExpectWholeOnScreenAndWrittenBack(tools::TPlotWindow& form, const char* section)
  {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_TRUE(form.isVisible());
    EXPECT_TRUE(screen.contains(form.frameGeometry())) << form.x() << "," << form.y() << " " << form.width()
                                                       << "x" << form.height();
    EXPECT_TRUE(screen.contains(form.geometry()));
    EXPECT_GE(form.width(), kLeastStoredSize.width());
    EXPECT_GE(form.height(), kLeastStoredSize.height());
    const QImage& picture = form.Chart->Image->Picture.Image();
    EXPECT_LE(picture.width(), screen.width());
    EXPECT_LE(picture.height(), screen.height());
    EXPECT_GE(picture.width(), kLeastStoredSize.width() / 2);
    EXPECT_GE(picture.height(), kLeastStoredSize.height() / 3);
    const QRect shown = form.geometry();
    const QPoint corner = form.pos();
    form.close();
    const platform::TIniFile ini(File("Vexal.INI"));
    const QString name = QString::fromLatin1(section);
    const QRect written(QPoint(ini.ReadInteger(name, QStringLiteral("Left"), -1),
                               ini.ReadInteger(name, QStringLiteral("Top"), -1)),
                        QSize(ini.ReadInteger(name, QStringLiteral("Width"), -1),
                              ini.ReadInteger(name, QStringLiteral("Height"), -1)));
    EXPECT_EQ(written.topLeft(), corner);
    EXPECT_EQ(written.size(), shown.size());
    EXPECT_TRUE(screen.contains(written));
    EXPECT_EQ(PlaceableSize(written.width(), written.height(), {}), written.size()) << "taken at the next start";
  }

  // Plots from each of the stored bounds in the window's section and checks where the window opened.
  void OpensWholeFromEveryStoredBounds(const char* section, int type, const std::function<tools::TPlotWindow&()>& form)
  {
    for (const TStoredBounds& stored : kStored) {
      SCOPED_TRACE(std::string(stored.Left) + "," + stored.Top + " " + stored.Width + "x" + stored.Height);
      PlotWithStoredBounds(section, stored, type);
      ExpectWholeOnScreenAndWrittenBack(form(), section);
      Close();
    }
  }
};

TEST_F(PlotWindowPlacementTest, TheFxWindowOpensWholeOnTheScreenWhateverItsStoredBounds)
{
  OpensWholeFromEveryStoredBounds("fmPlot2D", 0, [this]() -> tools::TPlotWindow& { return *window->Graphics().fmPlot2D; });
}

TEST_F(PlotWindowPlacementTest, TheContourWindowOpensWholeOnTheScreenWhateverItsStoredBounds)
{
  OpensWholeFromEveryStoredBounds("fmContourPlot", 1, [this]() -> tools::TPlotWindow& { return *window->Graphics().fmContourPlot; });
}

// Bounds that fit are kept as they were stored; missing ones are the designed place and size.
TEST_F(PlotWindowPlacementTest, BoundsThatFitAreKeptAsStored)
{
  PlotWithStoredBounds("fmPlot2D", {"100", "60", "500", "300"}, 0);
  EXPECT_EQ(window->Graphics().fmPlot2D->pos(), QPoint(100, 60));
  EXPECT_EQ(window->Graphics().fmPlot2D->size(), QSize(500, 300));
  Close();
  PlotWithStoredBounds("Other", {"0", "0", "0", "0"}, 1);
  EXPECT_EQ(window->Graphics().fmContourPlot->pos(), QPoint(0, 0));
  EXPECT_EQ(window->Graphics().fmContourPlot->size(), QSize(640, 480));
  Close();
}

}  // namespace
}  // namespace app::testing
