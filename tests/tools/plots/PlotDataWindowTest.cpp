// "Import data" and "Export data" of the plot windows: a pasted series reaches the screen, the
// export window lists the plot's series, and a window without series exports nothing and says so.
#include "tools/plots/ContourPlotWindow.h"
#include "tools/plots/Plot2DWindow.h"

#include "plotui/data/ExportDialog.h"
#include "plotui/data/ImportDialog.h"
#include "plotui/series/Series.h"

#include "platform/ClipboardText.h"
#include "platform/FileDialogs.h"
#include "platform/MessageDlg.h"
#include "platform/ModalRun.h"
#include "platform/SpeedButton.h"
#include "platform/ToolBar.h"
#include "tests/support/MouseInput.h"
#include "tests/support/ScratchFile.h"
#include "tests/support/ScreenPixels.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <gtest/gtest.h>

namespace tools {
namespace plot_data_window_test {

using testing_support::Click;
using testing_support::OnScreen;
using testing_support::CountColour;

TEST(PlotDataWindow, ImportedSeriesIsDrawnAndExportListsIt)
{
  QTemporaryDir folder;
  TfmPlot2D form(folder.filePath("Vexal.INI"), platform::TFormPlacement{});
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

// The contour and colour-shade windows hold no series: "Copy to file" and "Copy to Clipboard" say so
// and write nothing, neither a new file nor over an old one, and leave the clipboard as it was.
TEST(PlotDataWindow, ContourWindowsExportNothingAndSaySo)
{
  const QByteArray kept("kept\r\n");
  const std::string clipboard = "on the clipboard\r\n";
  for (const bool shade : {false, true}) {
    QTemporaryDir folder;
    TfmContourPlot form(folder.filePath("Vexal.INI"), platform::TFormPlacement{});
    form.setGeometry(80, 80, 620, 460);
    form.show();
    plot::TVector nodes(3);
    for (int i = 1; i <= 3; ++i)
      nodes.SetValue(i, i);
    plot::TMatrix z(3, 3);
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 3; ++c)
        z.SetValue(r, c, r * c);
    form.SetContour(std::make_unique<plot::TContour>(*form.Chart->Graph, nodes, nodes, z, shade ? 1 : 10, shade, false),
                    shade);
    form.Chart->Redraw();
    const QString existing = testsupport::ScratchFile("kept.txt", kept.toStdString());
    const QString absent = folder.filePath("new.txt");
    platform::SetClipboardText(clipboard);

    // Each modal run is answered as a user would: a file dialog with the next file, a question with
    // Yes, a message with OK.
    QStringList asked;
    QStringList files{existing, absent};
    const auto answer = [&](platform::ModalSubject& subject) {
      if (auto* dialog = dynamic_cast<platform::TFileDialog*>(&subject)) {
        asked.append(QStringLiteral("a file dialog"));
        if (!files.isEmpty())
          dialog->FileName = files.takeFirst();
        return platform::mrOk;
      }
      const auto* box = dynamic_cast<const platform::MessageBoxSubject*>(&subject);
      asked.append(box ? box->Text() : subject.Describe());
      return box && box->Allows(platform::mrYes) ? platform::mrYes : platform::mrOk;
    };
    {
      platform::ModalScript script([](const QString& report) { ADD_FAILURE() << report.toStdString(); });
      script.Act([](platform::Form& window) {
        auto& d = dynamic_cast<plotui::TfmExports&>(window);
        EXPECT_EQ(d.clSeries->count(), 0);
        Click(*d.btFile);
        Click(*d.btFile);
        Click(*d.btClipboard);
        Click(*d.btClose);
      });
      script.Then(answer).Then(answer).Then(answer);
      EXPECT_TRUE(form.ToolBar->ClickButton("sbExport"));
    }
    const QString missing = QString::fromLatin1(plotui::kExportNoSeriesMessage);
    EXPECT_EQ(asked, QStringList({missing, missing, missing})) << shade;
    QFile old(existing);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), kept) << shade;
    EXPECT_FALSE(QFile::exists(absent)) << shade;
    EXPECT_EQ(platform::ClipboardText(), std::optional<std::string>(clipboard)) << shade;
  }
}

}  // namespace plot_data_window_test
}  // namespace tools
