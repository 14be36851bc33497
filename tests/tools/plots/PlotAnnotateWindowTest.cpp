// "Paint" in the plot windows: the annotation palette beside the window, figures drawn with the
// mouse on the graph and edited through their properties, as the screen shows them.
#include "tools/plots/ContourPlotWindow.h"
#include "tools/plots/Plot2DWindow.h"

#include "plotui/annotate/AnnotateTools.h"
#include "plotui/annotate/FigsProperties.h"
#include "plotui/dialogs/MarkerStyleDialog.h"
#include "plotui/series/Series.h"

#include "platform/ModalRun.h"
#include "tests/support/KeyInput.h"
#include "tests/support/MouseInput.h"
#include "tests/support/ScreenPixels.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <gtest/gtest.h>

namespace tools {
namespace plot_annotate_window_test {

using testing_support::Click;
using testing_support::ClickAt;
using testing_support::MoveHeldTo;
using testing_support::PressAt;
using testing_support::ReleaseAt;
using testing_support::OnScreen;
using testing_support::CountColour;

// Each test gets its own temporary folder to hold the window's settings file; TearDown closes any
// palette still open, runs pending deferred deletions and resets the figure dialogs, so the next
// test starts with none of them left.
class PlotAnnotateWindowTest : public ::testing::Test {
protected:
  // Shown puts the window's settings file in this folder, so no test may run without it.
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }
  void TearDown() override
  {
    // CurrentAnnotateTools gives the one palette shared by all plot windows, so it is closed here
    // rather than by each test.
    if (plotui::TfmAnnotateTools* palette = plotui::CurrentAnnotateTools())
      palette->close();
    // No event loop runs between tests, so objects waiting on a deferred delete are destroyed here
    // instead.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    plotui::FigureDialogs() = {};
  }

  // Builds a window of the given kind, adds a green point series at (0,0) and (10,10) only, then
  // shows and paints it.
  template <typename Window>
  std::unique_ptr<Window> Shown()
  {
    auto form = std::make_unique<Window>(folder.filePath("Vexal.INI"), platform::TFormPlacement{});
    // Points in two corners only, clear of the figures.
    auto series = std::make_unique<plotui::TSeries>(*form->Chart->Graph, "s", plot::kStylePoints, platform::clGreen);
    series->AddPoint(0, 0, platform::clGreen, QString());
    series->AddPoint(10, 10, platform::clGreen, QString());
    form->Chart->AddLayer(std::move(series));
    form->setGeometry(80, 80, 620, 460);
    form->show();
    // The redraw followed by processEvents puts the picture on screen before any test reads the
    // pixels.
    form->Chart->Redraw();
    QApplication::processEvents();
    return form;
  }

  QTemporaryDir folder;
};

// Both windows are opened, and the contour window is moved so the two frames lie apart; the
// palette must then sit against each window's right edge, 20 pixels below its top.
TEST_F(PlotAnnotateWindowTest, PaintOpensThePaletteAtTheRightEdgeAndStaysDownOnlyWhileItIsOpen)
{
  auto fx = Shown<TfmPlot2D>();
  auto contour = Shown<TfmContourPlot>();
  contour->setGeometry(300, 200, 500, 400);
  // The same checks run for each window in turn, and the palette moves to whichever window clicked
  // last.
  for (TPlotWindow* form : {static_cast<TPlotWindow*>(fx.get()), static_cast<TPlotWindow*>(contour.get())}) {
    const QString name = form->objectName();
    Click(*form->sbAnnotate);
    plotui::TfmAnnotateTools* palette = plotui::CurrentAnnotateTools();
    ASSERT_NE(palette, nullptr) << name.toStdString();
    EXPECT_TRUE(palette->isVisible());
    EXPECT_EQ(palette->Plot(), form->Chart);
    const QRect window = form->frameGeometry();
    const QRect shown = palette->frameGeometry();
    EXPECT_EQ(shown.right(), window.right()) << name.toStdString();
    EXPECT_EQ(shown.top(), window.top() + 20) << name.toStdString();
    EXPECT_TRUE(form->sbAnnotate->Down());
  }
  // The contour window took the palette from the f(x) window.
  EXPECT_FALSE(fx->sbAnnotate->Down());
  // Closing the palette releases the button of the window that held it.
  plotui::CurrentAnnotateTools()->close();
  EXPECT_FALSE(contour->sbAnnotate->Down());
  // A press on the button while the palette is open keeps it down.
  Click(*fx->sbAnnotate);
  Click(*fx->sbAnnotate);
  EXPECT_TRUE(fx->sbAnnotate->Down());
  EXPECT_TRUE(plotui::CurrentAnnotateTools()->isVisible());
}

TEST_F(PlotAnnotateWindowTest, FiguresDrawnWithTheMouseShowOnTheScreenAndTakeTheirNewColour)
{
  auto form = Shown<TfmPlot2D>();
  plotui::TPlot& chart = *form->Chart;
  QWidget& image = *chart.Image;
  Click(*form->sbAnnotate);
  plotui::TfmAnnotateTools& palette = *plotui::CurrentAnnotateTools();
  const platform::TRect plotRect = chart.Graph->GetPlotRect();
  // The plot is split into thirds. For example, a plot 600 pixels wide gives cellW 200, and each
  // cell is then shrunk to 180 wide, 10 pixels in from each side.
  const int cellW = (plotRect.Right - plotRect.Left) / 3, cellH = (plotRect.Bottom - plotRect.Top) / 3;
  // Cell (col, row) of a 3 x 3 grid over the plot, shrunk to keep off its neighbours.
  const auto cell = [&](int col, int row) {
    return QRect(plotRect.Left + col * cellW + 10, plotRect.Top + row * cellH + 10, cellW - 20, cellH - 20);
  };
  // Picks the tool, then presses at the area's top-left corner, drags through its centre and
  // releases at its bottom-right, so the figure spans the cell.
  const auto drag = [&](platform::TSpeedButton* tool, QRect area) {
    Click(*tool);
    PressAt(image, area.topLeft());
    MoveHeldTo(image, area.center());
    MoveHeldTo(image, area.bottomRight());
    ReleaseAt(image, area.bottomRight());
  };
  drag(palette.sbLine, cell(0, 0));
  drag(palette.sbArrow, cell(1, 0));
  drag(palette.sbRect, cell(2, 0));
  drag(palette.sbCircle, cell(0, 1));
  drag(palette.sbPencil, cell(1, 1));
  {
    // The shape tool opens the marker style dialog modally; this script picks "Diamond" in it and
    // closes it.
    platform::ModalScript script;
    script.Act([](platform::Form& form) {
      auto& d = dynamic_cast<plotui::TfmMarkerStyle&>(form);
      const QRect r = d.Markers->visualItemRect(d.Markers->findItems("Diamond", Qt::MatchExactly)[0]);
      ClickAt(*d.Markers->viewport(), r.center());
      Click(*d.btClose);
    });
    Click(*palette.sbShap);
    ClickAt(image, cell(2, 1).center());
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  {
    // The text tool opens the properties dialog; this script types "Note" into it and confirms.
    platform::ModalScript script;
    script.Act([](platform::Form& form) {
      auto& d = dynamic_cast<plotui::TfmFigsProperties&>(form);
      testing_support::TypeText(*d.edText, "Note");
      Click(*d.btOk);
    });
    Click(*palette.sbText);
    ClickAt(image, cell(0, 2).topLeft());
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  auto& layer = dynamic_cast<plotui::TGraphAnnotate&>(chart.Graph->GetAnnotations());
  // Seven figures are expected: the five dragged ones, the shape and the text.
  ASSERT_EQ(layer.GetCount(), 7);
  Click(*palette.sbtRefresh);
  QImage screen = OnScreen(image);
  // After the refresh, what the screen shows must match the window's picture pixel for pixel.
  EXPECT_EQ(screen, chart.Image->Picture.Image().convertToFormat(QImage::Format_RGB32));
  for (const QRect& area : {cell(0, 0), cell(1, 0), cell(2, 0), cell(0, 1), cell(1, 1)})
    EXPECT_GT(CountColour(screen, area, platform::clRed), 20) << area.x() << "," << area.y();
  // The diamond is counted in blue and red together.
  EXPECT_GT(CountColour(screen, cell(2, 1), platform::clBlue) + CountColour(screen, cell(2, 1), platform::clRed), 10);
  EXPECT_GT(CountColour(screen, cell(0, 2), platform::clBlack), 10);  // the note's text

  // The line's properties by a right click on it: blue and thicker.
  Click(*palette.sbNone);
  platform::ModalScript script;
  // The script picks "Properties" from the popup menu, then presses the colour button, whose
  // picker it answers with blue, and raises the thickness twice.
  script.ChooseItem("Properties")
      .Act([](platform::Form& form) {
        auto& d = dynamic_cast<plotui::TfmFigsProperties&>(form);
        Click(*d.btColor);
        testing_support::PressKey(*d.edThickness, Qt::Key_Up);
        testing_support::PressKey(*d.edThickness, Qt::Key_Up);
        Click(*d.btOk);
      })
      .PickColor(platform::clBlue);
  const QPointF onLine = cell(0, 0).center();
  PressAt(image, onLine, Qt::RightButton);
  ReleaseAt(image, onLine, Qt::RightButton);
  EXPECT_EQ(script.StepsLeft(), 0);
  screen = OnScreen(image);
  EXPECT_EQ(screen, chart.Image->Picture.Image().convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(CountColour(screen, cell(0, 0), platform::clRed), 0);
  // A 180 pixel wide cell needs more than 270 blue pixels, which only a thickened line supplies.
  EXPECT_GT(CountColour(screen, cell(0, 0), platform::clBlue), 3 * cell(0, 0).width() / 2);
  EXPECT_EQ(dynamic_cast<plotui::TMonoLine&>(*layer.GetFigure(0)).LineWidth, 3);
}

}  // namespace plot_annotate_window_test
}  // namespace tools
