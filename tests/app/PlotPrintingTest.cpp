// An f(x) plot printed from its window in the running program: the program's title block as the
// main window set it at start-up, the title and axis names on the PDF page.
#include "GraphicsPageFixture.h"

#include "plot/support/PrintDefaults.h"
#include "plotui/print/PrintDialog.h"
#include "tests/support/MouseInput.h"
#include "tools/plots/Plot2DWindow.h"

#include "platform/MessageDlg.h"
#include "platform/PrinterSetupDialogs.h"

#include "platform/Printer.h"
#include "platform/RadioGroup.h"
#include "tests/support/InstalledProgram.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>

namespace app::testing {
namespace plot_printing_test {

using testing_support::Click;

class PlotPrintingTest : public GraphicsPageFixture {};

TEST_F(PlotPrintingTest, TheFxWindowPrintsItsPlotWithTheProgramTitle)
{
  Open();
  const plot::TProgramTitleDefaults& title = plot::PrintDefaults().ProgramTitle;
  EXPECT_EQ(title.Lines[0], QStringLiteral("Vexal 98 v.4.1"));
  EXPECT_EQ(title.FontName, QStringLiteral("Arial"));
  EXPECT_EQ(title.FontSize, 10);
  EXPECT_TRUE(title.FontStyle.isEmpty());
  EXPECT_TRUE(title.PictureFile.isEmpty());

  Retype(*window->Edit1, QStringLiteral("sin(x)*x"));
  window->pcCalc->setCurrentWidget(window->Graphics().tsGraph);
  Click(*window->Graphics().rgPlot->Button(0));
  Retype(*window->Graphics().edFromX, QStringLiteral("-3"));
  Retype(*window->Graphics().edToX, QStringLiteral("3"));
  Retype(*window->Graphics().edStepsX, QStringLiteral("60"));
  Click(*window->Graphics().bbOK);
  tools::TfmPlot2D& form = *window->Graphics().fmPlot2D;
  form.Chart->Title->SetText(QStringLiteral("Printed curve"));

  platform::TPrinter& printer = platform::Printer();
  printer.SetPrinterIndex(int(printer.Printers().indexOf(platform::kPdfPrinterName)));
  printer.SetFileName(File(QStringLiteral("fx.pdf")));
  platform::ModalScript script;
  script.Act([](platform::Form& dialogForm) {
    auto& dialog = dynamic_cast<plotui::TPrintDlg&>(dialogForm);
    dialog.chbProgramTitle->click();
    Click(*dialog.bbPrint);
  });
  script.ExpectMessage("The graph was printed to the file " + QDir::toNativeSeparators(File(QStringLiteral("fx.pdf"))),
                       platform::mrOk);
  form.sbPrint->Click();
  EXPECT_EQ(script.StepsLeft(), 0);

  const QString text =
      testsupport::InstalledProgramOutput(QStringLiteral("pdftotext"), {File(QStringLiteral("fx.pdf")), QStringLiteral("-")});
  for (const char* expected : {"Printed curve", "Vexal 98 v.4.1", "1998 - 2026"})
    EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << " in\n" << text.toStdString();
}

// The print dialog shown for real, a Print its margins leave no room for refused with its message, the
// dialog left open; then the main window is closed: that one close ends the program, the dialog and the
// plot window closing with it.
TEST_F(PlotPrintingTest, ClosingTheMainWindowOverThePrintDialogLeftOpenEndsTheProgram)
{
  Open();
  PlotSineFromThePage(0);
  tools::TfmPlot2D& form = *window->Graphics().fmPlot2D;
  platform::TPrinter& printer = platform::Printer();
  printer.SetPrinterIndex(int(printer.Printers().indexOf(platform::kPdfPrinterName)));
  printer.SetFileName(File(QStringLiteral("refused.pdf")));

  bool refusedAndOpen = false;
  platform::ModalScript script([](const QString& report) { ADD_FAILURE() << report.toStdString(); });
  script
      .ShowAsForReal([&](QWidget& shown) {
        auto& dialog = dynamic_cast<plotui::TPrintDlg&>(shown);
        Retype(*dialog.edLeft, QStringLiteral("150"));
        Retype(*dialog.edRight, QStringLiteral("150"));
        Click(*dialog.bbPrint);
        refusedAndOpen = dialog.isVisible() && dialog.isEnabled();
        window->windowHandle()->close();  // as the window system closes it
      })
      .ExpectMessage(QString::fromLatin1(platform::kMarginsLeaveNoRoom), platform::mrOk);
  // The event loop of the program, ended by the close alone.
  const ProgramRun run = RunProgram([&form] { form.sbPrint->Click(); }, 20000);
  EXPECT_TRUE(refusedAndOpen);
  EXPECT_FALSE(run.endedByWatchdog);
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(script.StepsLeft(), 0);
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(form.isVisible());
  EXPECT_FALSE(QFile::exists(File(QStringLiteral("refused.pdf"))));
  window.reset();
}

}  // namespace plot_printing_test
}  // namespace app::testing
