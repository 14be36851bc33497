// "Import data" and "Export data" of the plot window: a pasted series reaches the screen and the
// export window lists the plot's series.
#include "tools/plots/Plot2DWindow.h"

#include "plotui/data/ExportDialog.h"
#include "plotui/data/ImportDialog.h"
#include "plotui/series/Series.h"

#include "platform/ClipboardText.h"
#include "platform/ModalRun.h"
#include "platform/SpeedButton.h"
#include "platform/ToolBar.h"
#include "tests/support/MouseInput.h"
#include "tests/support/ScreenPixels.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <gtest/gtest.h>

namespace tools {
namespace {

using testing_support::Click;
using testing_support::OnScreen;
using testing_support::CountColour;

TEST(PlotDataWindow, ImportedSeriesIsDrawnAndExportListsIt)
{
  QTemporaryDir folder;
  TfmPlot2D form(folder.filePath("Vexal.INI"), TFormPlacement{});
  form.setGeometry(80, 80, 620, 460);
  form.show();
  form.Chart->Redraw();
  platform::SetClipboardText("0 0\r\n10 10\r\n");
  const platform::TColor colour = form.Chart->GetFreeColor();
  EXPECT_EQ(CountColour(OnScreen(*form.Chart->Image), colour), 0);

  platform::ModalScript script;
  script.Act([](platform::Form& window) {
    auto& d = dynamic_cast<plotui::TfmGraphImport&>(window);
    d.ToolBar->ClickButton("sbPaste");
    Click(*d.BitBtn1);
  });
  script.Act([](platform::Form& window) {
    auto& d = dynamic_cast<plotui::TfmExports&>(window);
    ASSERT_EQ(d.clSeries->count(), 1);
    EXPECT_EQ(d.clSeries->item(0)->text(), "New Series");
    Click(*d.btClose);
  });
  ASSERT_TRUE(form.ToolBar->Button("sbImport")->Enabled());
  EXPECT_TRUE(form.ToolBar->ClickButton("sbImport"));
  ASSERT_EQ(form.Chart->Graph->GetLayerCount(), 1);
  EXPECT_GT(CountColour(OnScreen(*form.Chart->Image), colour), 20);
  EXPECT_TRUE(form.ToolBar->ClickButton("sbExport"));
  EXPECT_EQ(script.StepsLeft(), 0);
}

}  // namespace
}  // namespace tools
