// Printing a plot window's graph: the print dialog and its preview driven by mouse and keys, the
// page printed to the PDF printer and read back.
#include "tools/plots/Plot2DWindow.h"

#include "plotui/print/PageLayout.h"
#include "plotui/print/PreviewImage.h"
#include "plotui/print/PreviewWindow.h"
#include "plotui/print/PrintDialog.h"

#include "plot/support/PrintDefaults.h"
#include "plotui/series/Series.h"

#include "platform/Canvas.h"
#include "platform/CanvasRounding.h"
#include "platform/IniFile.h"
#include "platform/MessageDlg.h"
#include "platform/PageControl.h"
#include "platform/ModalRun.h"
#include "platform/PrinterSetupDialogs.h"
#include "platform/RadioGroup.h"
#include "platform/Printer.h"
#include "tests/support/FullDisk.h"
#include "tests/support/KeyInput.h"
#include "tests/support/MouseInput.h"
#include "tests/support/PdfPrinter.h"
#include "tests/support/InstalledProgram.h"
#include "tests/support/ScreenPixels.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <cmath>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <gtest/gtest.h>

namespace tools {
namespace plot_print_test {

using plotui::TPreView;
using plotui::TPrintDlg;
using testing_support::Click;
using testing_support::MoveHeldTo;
using testing_support::PressAt;
using testing_support::ReleaseAt;
using testing_support::OnScreen;

void Retype(QLineEdit& edit, const QString& text)
{
  edit.setFocus();
  edit.selectAll();
  edit.del();
  testing_support::TypeText(edit, text);
}

// A click on a radio button's mark, as the user clicks it.
void ClickRadio(QWidget& button) { testing_support::ClickAt(button, QPointF(8, button.height() / 2.0)); }

QStringList EditTexts(const TPrintDlg& dialog)
{
  return {dialog.edLeft->text(), dialog.edRight->text(), dialog.edTop->text(), dialog.edBottom->text()};
}

bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 160; }

// The first dark pixel along a row or column, stepping from `from` by `step`; -1 when none.
int FirstDarkInRow(const QImage& image, int y, int from, int step)
{
  for (int x = from; x >= 0 && x < image.width(); x += step)
    if (Dark(image, x, y))
      return x;
  return -1;
}
int FirstDarkInColumn(const QImage& image, int x, int from, int step)
{
  for (int y = from; y >= 0 && y < image.height(); y += step)
    if (Dark(image, x, y))
      return y;
  return -1;
}

// The plot description as the user types it into the print dialog's memo, line by line.
void TypeDescription(TPrintDlg& dialog, const QStringList& lines)
{
  dialog.pcPrint->SelectPage(QStringLiteral("tsTitleBlocks"));
  dialog.pcLogo->SelectPage(QStringLiteral("tsDescription"));
  dialog.mmComment->setFocus();
  for (int i = 0; i < lines.size(); ++i) {
    if (i > 0)
      testing_support::PressEnter(*dialog.mmComment);
    testing_support::TypeText(*dialog.mmComment, lines[i]);
  }
}

// Eleven lines, far more than the block's 15 mm hold at 10 points; the sixth, of 300 wide
// characters, is wider than the page even at a third of that size.
QStringList LongDescription()
{
  QStringList lines;
  for (int i = 1; i <= 10; ++i)
    lines << QStringLiteral("Run %1: damped wave, yield per cycle").arg(i);
  lines.insert(5, QStringLiteral("WM ").repeated(100));
  return lines;
}

// The rows of the region holding ink, as runs of rows (first, last) with blank rows between.
std::vector<std::pair<int, int>> InkRows(const QImage& image, const QRect& region)
{
  std::vector<std::pair<int, int>> runs;
  for (int y = region.top(); y <= region.bottom(); ++y) {
    bool ink = false;
    for (int x = region.left(); x <= region.right() && !ink; ++x)
      ink = Dark(image, x, y);
    if (!ink)
      continue;
    if (!runs.empty() && runs.back().second == y - 1)
      runs.back().second = y;
    else
      runs.emplace_back(y, y);
  }
  return runs;
}

// The first and last columns of the region holding ink; (-1, -1) when none does.
std::pair<int, int> InkColumns(const QImage& image, const QRect& region)
{
  std::pair<int, int> columns{-1, -1};
  for (int x = region.left(); x <= region.right(); ++x)
    for (int y = region.top(); y <= region.bottom(); ++y)
      if (Dark(image, x, y)) {
        columns = {columns.first < 0 ? x : columns.first, x};
        break;
      }
  return columns;
}

// The pixels that differ between two pictures of one size, outside the region given.
int ChangesOutside(const QImage& a, const QImage& b, const QRect& region)
{
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      n += !region.contains(x, y) && a.pixel(x, y) != b.pixel(x, y);
  return n;
}

class PlotPrintTest : public testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(folder.isValid());
    testsupport::UseA4PdfPrinter(Pdf());
    plot::PrintDefaults().BlackAndWhite = false;
    plot::TProgramTitleDefaults& title = plot::PrintDefaults().ProgramTitle;
    title = {};
    title.Lines = {QStringLiteral("Vexal 98 v.4.1"), QStringLiteral("Credits line")};
    title.FontName = QStringLiteral("Arial");

    window = std::make_unique<TfmPlot2D>(Ini(), platform::TFormPlacement{});
    plotui::TPlot& chart = *window->Chart;
    chart.SetIniFileName(Ini());
    chart.Graph->ProcessMessages = [] {};
    auto series = std::make_unique<plotui::TSeries>(*chart.Graph, QStringLiteral("wave"), plot::kStyleLine,
                                                    platform::clBlue);
    for (int i = 0; i <= 200; ++i) {
      const double x = -3 + i * 0.03;
      series->AddPoint(x, std::sin(3 * x) * std::exp(-x * x / 4), platform::clBlue, QString());
    }
    chart.AddLayer(std::move(series));
    chart.Title->SetText(QStringLiteral("Damped wave"));
    chart.XAxis->SetName(QStringLiteral("Time axis"));
    chart.YAxis->SetName(QStringLiteral("Swing axis"));
    window->setGeometry(80, 80, 620, 460);
    window->Show();
    chart.Redraw();
  }

  QString Ini() const { return folder.filePath(QStringLiteral("Vexal.INI")); }
  QString Pdf() const { return folder.filePath(QStringLiteral("plot.pdf")); }
  static QString PrintedTo(const QString& pdf)
  {
    return QStringLiteral("The graph was printed to the file ") + QDir::toNativeSeparators(pdf);
  }

  QString PdfText() const
  {
    return testsupport::InstalledProgramOutput(QStringLiteral("pdftotext"), {Pdf(), QStringLiteral("-")});
  }

  // The first page rendered without smoothing at dpi dots per inch.
  QImage PdfPage(double dpi) const
  {
    const QString stem = folder.filePath(QStringLiteral("page"));
    EXPECT_TRUE(testsupport::RunInstalledProgram(QStringLiteral("pdftoppm"),
                                                 {QStringLiteral("-r"), QString::number(dpi, 'f', 4), QStringLiteral("-aa"),
                                                  QStringLiteral("no"), QStringLiteral("-aaVector"), QStringLiteral("no"),
                                                  QStringLiteral("-png"), QStringLiteral("-singlefile"), Pdf(), stem})
                    .Succeeded());
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
  }

  // Print from the window's tool button; the script answers the dialogs.
  void PrintCommand() { window->sbPrint->Click(); }

  // Opens the preview from the print dialog (checked first), then prints from both: the preview shows one
  // line of text across the middle of its page, centred, and each print says the margins leave no room.
  void ExpectPreviewAndPrintSayNoRoom(const std::function<void(TPrintDlg&)>& checkDialog)
  {
    QImage shown;
    platform::ModalScript script;
    script
        .Act([&](platform::Form& form) {
          auto& dialog = dynamic_cast<TPrintDlg&>(form);
          checkDialog(dialog);
          Click(*dialog.bbPreview);
          Click(*dialog.bbPrint);
          EXPECT_EQ(dialog.ModalResult(), platform::mrNone);
          Click(*dialog.bbCancel);
        })
        .Act([&](platform::Form& form) {
          auto& view = dynamic_cast<TPreView&>(form);
          shown = OnScreen(*view.Image1);
          Click(*view.btnPrint);
          EXPECT_EQ(view.ModalResult(), platform::mrNone);
          Click(*view.btnClose);
        })
        .ExpectMessage(QString::fromLatin1(platform::kMarginsLeaveNoRoom), platform::mrOk)
        .ExpectMessage(QString::fromLatin1(platform::kMarginsLeaveNoRoom), platform::mrOk);
    PrintCommand();
    EXPECT_EQ(script.StepsLeft(), 0);
    EXPECT_FALSE(QFile::exists(Pdf()));
    ASSERT_FALSE(shown.isNull());
    const QRect middle(shown.width() / 8, shown.height() / 2 - 20, shown.width() * 3 / 4, 40);
    EXPECT_EQ(InkRows(shown, middle).size(), 1u);
    const auto [left, right] = InkColumns(shown, middle);
    EXPECT_GT(right - left, shown.width() / 4);
    EXPECT_NEAR(left + right, shown.width(), 8);
    const QRect insideOutline = shown.rect().adjusted(3, 3, -3, -3);
    EXPECT_EQ(InkRows(shown, insideOutline).size(), 1u) << "nothing but the line";
  }

  QTemporaryDir folder;
  std::unique_ptr<TfmPlot2D> window;
};

TEST_F(PlotPrintTest, PrintsThePageWithItsTitleBlocksToThePdfPrinter)
{
  platform::ModalScript script;
  script.Act([](platform::Form& form) {
    auto& dialog = dynamic_cast<TPrintDlg&>(form);
    EXPECT_EQ(dialog.lbPageSize->text(), QStringLiteral("210 * 297  mm"));
    EXPECT_EQ(EditTexts(dialog), (QStringList{"25", "20", "10", "10"}));
    ClickRadio(*dialog.rgUnits->Button(1));
    EXPECT_EQ(EditTexts(dialog), (QStringList{"10", "8", "4", "4"}));
    ClickRadio(*dialog.rgUnits->Button(0));
    EXPECT_EQ(EditTexts(dialog), (QStringList{"25", "20", "10", "10"}));
    dialog.chbProgramTitle->click();
    dialog.chbProjectTitle->click();
    Click(*dialog.bbPrint);
  });
  script.ExpectMessage(PrintedTo(Pdf()), platform::mrOk);
  platform::TCanvas& printerCanvas = platform::Printer().Canvas();
  const platform::TFontData font = printerCanvas.Font().Data();
  const unsigned align = printerCanvas.TextAlign();
  PrintCommand();
  EXPECT_EQ(script.StepsLeft(), 0);
  // The next printout of the program starts with the printer's canvas as it was.
  EXPECT_EQ(printerCanvas.Font().Data(), font);
  EXPECT_EQ(printerCanvas.TextAlign(), align);

  const QString text = PdfText();
  for (const char* expected : {"Damped wave", "Time axis", "Swing axis", "Vexal 98 v.4.1", "Credits line", "Date: "})
    EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << " in\n" << text.toStdString();

  // An empty settings file now holds the margins the page was printed with.
  const platform::TIniFile ini(Ini());
  EXPECT_EQ(ini.ReadString("Print", "Units", {}), QStringLiteral("25.4"));
  EXPECT_EQ(ini.ReadSectionValues("Print"), (QStringList{"Units=25.4", "Left=25", "Right=20", "Top=10", "Bottom=10"}));
  EXPECT_TRUE(ini.ReadBool("LOGO", "System LOGO", false));
  EXPECT_TRUE(ini.ReadBool("LOGO", "Project LOGO", false));
  EXPECT_FALSE(ini.ReadBool("LOGO", "Owner LOGO", true));
}

TEST_F(PlotPrintTest, MarginDraggedInThePreviewIsPrintedWhereThePreviewShowedIt)
{
  platform::TIniFile(Ini()).WriteBool("LOGO", "System LOGO", true);
  platform::TIniFile(Ini()).WriteBool("LOGO", "Project LOGO", true);
  int expectedLeft = 0;
  double scale = 0;
  QImage preview;
  platform::ModalScript script;
  script
      .Act([&](platform::Form& form) {
        auto& dialog = dynamic_cast<TPrintDlg&>(form);
        Click(*dialog.bbPreview);
        // E&xit leaves the preview's margins in the edits.
        EXPECT_EQ(dialog.edLeft->text(), QString::number(expectedLeft));
        EXPECT_EQ(dialog.ModalResult(), platform::mrNone);
        Click(*dialog.bbPrint);
      })
      .Act([&](platform::Form& form) {
        auto& view = dynamic_cast<TPreView&>(form);
        plotui::TPreviewImage& image = *view.Image1;
        const QImage before = OnScreen(image);  // shown maximized
        const int x = view.Lines().Position(plotui::mlLeft);
        const int y = (view.PageArea().Top + view.PageArea().Bottom) / 2;
        EXPECT_EQ(FirstDarkInRow(before, y, 2, 1), x);  // the frame's left edge
        PressAt(image, QPointF(x, y));
        MoveHeldTo(image, QPointF(x + 10, y));
        MoveHeldTo(image, QPointF(x + 20, y));
        // While dragging only the line moves: grey at its new place, the old frame still drawn.
        const QImage dragging = OnScreen(image);
        EXPECT_EQ(before.pixel(x + 20, 2), qRgb(255, 255, 255));
        EXPECT_EQ(dragging.pixel(x + 20, 2), qRgb(128, 128, 128));
        EXPECT_EQ(dragging.pixel(x + 10, 2), qRgb(255, 255, 255));  // erased where it passed
        ReleaseAt(image, QPointF(x + 20, y));
        expectedLeft = 25 + platform::SafeRound(20 / view.PixelsPerMm());
        scale = view.Scale();
        preview = OnScreen(image);
        EXPECT_EQ(FirstDarkInRow(preview, y, 2, 1), view.PageArea().Left);
        EXPECT_NEAR(view.PageArea().Left, x + 20, 1);
        Click(*view.btnClose);
      })
      .ExpectMessage(PrintedTo(Pdf()), platform::mrOk);
  PrintCommand();
  EXPECT_EQ(script.StepsLeft(), 0);
  EXPECT_GT(expectedLeft, 25);
  EXPECT_EQ(platform::TIniFile(Ini()).ReadInteger("Print", "Left", 0), expectedLeft);

  // The printed page at the preview's scale: frame and title blocks where the preview showed them.
  ASSERT_FALSE(preview.isNull());
  const QImage page = PdfPage(600 * scale);
  ASSERT_FALSE(page.isNull());
  ASSERT_NEAR(page.width(), preview.width(), 1);
  const int midY = preview.height() / 2;
  EXPECT_NEAR(FirstDarkInRow(page, midY, 0, 1), FirstDarkInRow(preview, midY, 2, 1), 1) << "left";
  EXPECT_NEAR(FirstDarkInRow(page, midY, page.width() - 1, -1), FirstDarkInRow(preview, midY, preview.width() - 3, -1), 1)
      << "right";
  const int right = FirstDarkInRow(preview, midY, preview.width() - 3, -1);
  const int nearRight = right - 2;
  const int pageBottom = FirstDarkInColumn(preview, nearRight, preview.height() - 3, -1);
  EXPECT_NEAR(FirstDarkInColumn(page, nearRight, page.height() - 1, -1), pageBottom, 1) << "blocks' bottom";
  EXPECT_NEAR(FirstDarkInColumn(page, nearRight, 0, 1), FirstDarkInColumn(preview, nearRight, 2, 1), 1) << "top";
  // Above the blocks' bottom: the line between the band and the graph.
  const auto blockTop = [&](const QImage& image) {
    int y = FirstDarkInColumn(image, nearRight, FirstDarkInColumn(image, nearRight, image.height() - 3, -1) - 2, -1);
    return y;
  };
  EXPECT_NEAR(blockTop(page), blockTop(preview), 1) << "blocks' top";
}

// A description of more lines than the block holds, one of them longer than the page is wide: on
// paper its lines stand one under another inside the block's outline, the long one cut at its edge.
TEST_F(PlotPrintTest, AManyLinedPlotDescriptionPrintsLineUnderLineInsideItsBlock)
{
  platform::TIniFile(Ini()).WriteBool("LOGO", "Comment LOGO", true);
  constexpr double kDpi = 300;
  const auto printed = [&](const QStringList& description) {
    QFile::remove(Pdf());
    platform::ModalScript script;
    script
        .Act([&](platform::Form& form) {
          auto& dialog = dynamic_cast<TPrintDlg&>(form);
          TypeDescription(dialog, description);
          Click(*dialog.bbPrint);
        })
        .ExpectMessage(PrintedTo(Pdf()), platform::mrOk);
    PrintCommand();
    EXPECT_EQ(script.StepsLeft(), 0);
    return PdfPage(kDpi);
  };
  const QImage empty = printed({});
  const QStringList description = LongDescription();
  const QImage page = printed(description);
  ASSERT_FALSE(page.isNull());
  ASSERT_EQ(page.size(), empty.size());

  // The block's outline on the page: found from its middle on the page without lines, where the
  // layout puts it; the description's ink lies inside it.
  const platform::TPrinter& printer = platform::Printer();
  const plotui::TPageLayout layout = plotui::PrintedPageLayout(
      printer.PageWidth(), printer.PageHeight(), plotui::DotsPerMm(printer.Resolution()), {25, 10, 20, 10}, 1);
  ASSERT_EQ(layout.Blocks.size(), 1u);
  const platform::TRect& block = layout.Blocks[0];
  const auto pixel = [&](int dot) { return platform::SafeRound(dot * kDpi / printer.Resolution()); };
  const int midX = pixel((block.Left + block.Right) / 2);
  const int midY = pixel((block.Top + block.Bottom) / 2);
  const QRect inside(QPoint(FirstDarkInRow(empty, midY, midX, -1) + 1, FirstDarkInColumn(empty, midX, midY, -1) + 1),
                     QPoint(FirstDarkInRow(empty, midY, midX, 1) - 1, FirstDarkInColumn(empty, midX, midY, 1) - 1));
  EXPECT_NEAR(inside.left(), pixel(block.Left), 3);
  EXPECT_NEAR(inside.top(), pixel(block.Top), 3);
  EXPECT_NEAR(inside.right(), pixel(block.Right), 3);
  EXPECT_NEAR(inside.bottom(), pixel(block.Bottom), 3);
  EXPECT_EQ(ChangesOutside(empty, page, inside), 0) << "ink above, below or beside the block";

  // One run of ink rows per line, each apart from the next, the whole block's height used.
  const std::vector<std::pair<int, int>> rows = InkRows(page, inside);
  ASSERT_EQ(rows.size(), std::size_t(description.size())) << testing::PrintToString(rows);
  EXPECT_LT(rows.front().first - inside.top(), inside.height() / 8);
  EXPECT_LT(inside.bottom() - rows.back().second, inside.height() / 8);
  // The long line reaches the block's right edge, and only its row does.
  const QRect rightEdge(QPoint(inside.right() - 20, inside.top()), inside.bottomRight());
  const std::vector<std::pair<int, int>> cut = InkRows(page, rightEdge);
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_EQ(cut[0].first, rows[5].first);
}

// The same description in the preview: inside its block's outline there too, the long line cut at
// the block's edge instead of running off the page.
TEST_F(PlotPrintTest, ThePreviewShowsAManyLinedPlotDescriptionInsideItsBlock)
{
  platform::TIniFile(Ini()).WriteBool("LOGO", "Comment LOGO", true);
  QImage empty;
  QImage shown;
  QRect inside;
  const auto look = [&inside](QImage& picture) {
    return [&inside, shot = &picture](platform::Form& form) {
      auto& view = dynamic_cast<TPreView&>(form);
      QImage& picture = *shot;
      picture = OnScreen(*view.Image1);
      // The block's outline, found from its middle in the picture without lines.
      const int band = platform::SafeRound(15 * view.PixelsPerMm());
      const platform::TRect& area = view.PageArea();
      const int midX = (area.Left + area.Right) / 2;
      const int midY = area.Bottom - band / 2;
      if (inside.isNull())
        inside = QRect(QPoint(FirstDarkInRow(picture, midY, midX, -1) + 1, FirstDarkInColumn(picture, midX, midY, -1) + 1),
                       QPoint(FirstDarkInRow(picture, midY, midX, 1) - 1, FirstDarkInColumn(picture, midX, midY, 1) - 1));
      Click(*view.btnClose);
    };
  };
  platform::ModalScript script;
  script
      .Act([&](platform::Form& form) {
        auto& dialog = dynamic_cast<TPrintDlg&>(form);
        Click(*dialog.bbPreview);
        TypeDescription(dialog, LongDescription());
        Click(*dialog.bbPreview);
        Click(*dialog.bbCancel);
      })
      .Act(look(empty))
      .Act(look(shown));
  PrintCommand();
  EXPECT_EQ(script.StepsLeft(), 0);
  ASSERT_FALSE(shown.isNull());
  ASSERT_EQ(shown.size(), empty.size());
  ASSERT_GT(inside.width(), shown.width() / 2);
  ASSERT_GT(inside.height(), 5);
  EXPECT_EQ(ChangesOutside(empty, shown, inside), 0) << "ink above, below or beside the block";
  const std::vector<std::pair<int, int>> rows = InkRows(shown, inside);
  ASSERT_FALSE(rows.empty());
  EXPECT_LT(rows.front().first - inside.top(), inside.height() / 4);
  EXPECT_LT(inside.bottom() - rows.back().second, inside.height() / 4);
  EXPECT_GE(InkColumns(shown, inside).second, inside.right() - 4) << "the long line cut at the block's right edge";
}

// Margins that leave no room: the preview says so on its page, as printing does in its message.
TEST_F(PlotPrintTest, ThePreviewOfMarginsThatLeaveNoRoomSaysSo)
{
  platform::TIniFile(Ini()).WriteInteger("Print", "Right", 300);
  ExpectPreviewAndPrintSayNoRoom([](TPrintDlg& dialog) { EXPECT_EQ(dialog.edRight->text(), QStringLiteral("300")); });
}

// Margins that leave the graph a strip over a title block too thin for its titles and axes: the plot would
// be drawn upside down over the block. The preview and printing refuse it as a page without room.
TEST_F(PlotPrintTest, MarginsLeavingTheGraphAThinStripOverATitleBlockLeaveNoRoom)
{
  platform::TIniFile ini(Ini());
  ini.WriteString("Print", "Units", "25.4");
  ini.WriteInteger("Print", "Top", 140);
  ini.WriteInteger("Print", "Bottom", 140);
  ini.WriteBool("LOGO", "System LOGO", true);
  plot::PrintDefaults().ProgramTitle.Lines = {QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three"),
                                              QStringLiteral("Four"), QStringLiteral("Five")};
  ExpectPreviewAndPrintSayNoRoom([](TPrintDlg& dialog) {
    EXPECT_EQ(dialog.edTop->text(), QStringLiteral("140"));
    EXPECT_TRUE(dialog.chbProgramTitle->isChecked());
  });
}

TEST_F(PlotPrintTest, PrintFromThePreviewClosesBothAsPrinted)
{
  platform::ModalScript script;
  script
      .Act([](platform::Form& form) {
        auto& dialog = dynamic_cast<TPrintDlg&>(form);
        Click(*dialog.bbPreview);
        EXPECT_EQ(dialog.ModalResult(), platform::mrOk);
      })
      .Act([](platform::Form& form) { Click(*dynamic_cast<TPreView&>(form).btnPrint); })
      .ExpectMessage(PrintedTo(Pdf()), platform::mrOk);
  PrintCommand();
  EXPECT_EQ(script.StepsLeft(), 0);
  EXPECT_TRUE(PdfText().contains(QStringLiteral("Damped wave")));
}

TEST_F(PlotPrintTest, SwitchingUnitsChangesOnlyWhatIsShown)
{
  platform::ModalScript script;
  script.Act([](platform::Form& form) {
    auto& dialog = dynamic_cast<TPrintDlg&>(form);
    Retype(*dialog.edLeft, QStringLiteral("11"));
    EXPECT_EQ(dialog.PrintMargins.Left, 11);
    ClickRadio(*dialog.rgUnits->Button(1));
    EXPECT_EQ(dialog.edLeft->text(), QStringLiteral("4"));
    EXPECT_EQ(dialog.lbUnits->text(), QStringLiteral("(decimal inchs)"));
    ClickRadio(*dialog.rgUnits->Button(0));
    EXPECT_EQ(dialog.edLeft->text(), QStringLiteral("11"));
    EXPECT_EQ(dialog.PrintMargins.Left, 11);
    // A value typed in inches is taken as millimetres.
    ClickRadio(*dialog.rgUnits->Button(1));
    Retype(*dialog.edTop, QStringLiteral("6"));
    EXPECT_EQ(dialog.PrintMargins.Top, 15);
    Click(*dialog.bbCancel);
  });
  PrintCommand();
  EXPECT_EQ(script.StepsLeft(), 0);
  EXPECT_FALSE(QFile::exists(Pdf()));
}

TEST_F(PlotPrintTest, BlackAndWhiteFollowsThePrintColourMode)
{
  plot::PrintDefaults().BlackAndWhite = true;
  platform::ModalScript script;
  script.Act([](platform::Form& form) {
    auto& dialog = dynamic_cast<TPrintDlg&>(form);
    EXPECT_TRUE(dialog.chbBlackAndWhite->isChecked());
    dialog.chbBlackAndWhite->click();
    EXPECT_FALSE(plot::PrintDefaults().BlackAndWhite);
    dialog.chbBlackAndWhite->click();
    EXPECT_TRUE(plot::PrintDefaults().BlackAndWhite);
    Click(*dialog.bbCancel);
  });
  PrintCommand();
  EXPECT_EQ(script.StepsLeft(), 0);
}

TEST_F(PlotPrintTest, AnEditedBlockIsSavedBeforePrintingOnlyWhenTheUserSaysSo)
{
  for (const platform::TModalResult answer : {platform::mrNo, platform::mrYes}) {
    QFile::remove(Ini());
    QFile::remove(Pdf());
    platform::ModalScript script;
    script
        .Act([](platform::Form& form) {
          auto& dialog = dynamic_cast<TPrintDlg&>(form);
          EXPECT_FALSE(dialog.bbSave->isVisible());
          dialog.pcPrint->SelectPage(QStringLiteral("tsTitleBlocks"));
          EXPECT_TRUE(dialog.bbSave->isVisible());
          dialog.pcLogo->SelectPage(QStringLiteral("tsProjectAndCompany"));
          dialog.mmLogo->setFocus();
          testing_support::TypeText(*dialog.mmLogo, QStringLiteral("ACME Works"));
          EXPECT_TRUE(dialog.LogoModified);
          Click(*dialog.bbPrint);
        })
        .ExpectMessage(QStringLiteral("New Logo not saved!\nSave?"), answer)
        .ExpectMessage(PrintedTo(Pdf()), platform::mrOk);
    PrintCommand();
    EXPECT_EQ(script.StepsLeft(), 0);
    const platform::TIniFile ini(Ini());
    if (answer == platform::mrNo) {
      EXPECT_FALSE(ini.SectionExists("Owner LOGO"));
    } else {
      EXPECT_EQ(ini.ReadInteger("Owner LOGO", "LogoLines", 0), 1);
      EXPECT_EQ(ini.ReadString("Owner LOGO", "LogoLine0", {}), QStringLiteral("ACME Works"));
    }
    EXPECT_TRUE(QFile::exists(Pdf()));
  }
}

TEST_F(PlotPrintTest, PagesThatCanNotBePrintedAreReportedAndTheDialogStaysOpen)
{
  struct Case {
    const char* what;
    QString pdf;
    std::string settings;
    QString message;  // empty: any error
  };
  const std::vector<Case> cases{
      {"margins leaving no width", Pdf(), "[Print]\r\nLeft=150\r\nRight=150\r\n",
       QString::fromLatin1(platform::kMarginsLeaveNoRoom)},
      {"margins leaving no height", Pdf(), "[Print]\r\nTop=150\r\nBottom=150\r\nUnits=25.4\r\n",
       QString::fromLatin1(platform::kMarginsLeaveNoRoom)},
      {"margins leaving the graph a strip over a title block", Pdf(),
       "[Print]\r\nTop=140\r\nBottom=140\r\nUnits=25.4\r\n[LOGO]\r\nSystem LOGO=1\r\n",
       QString::fromLatin1(platform::kMarginsLeaveNoRoom)},
      {"a job that can't start", folder.filePath(QStringLiteral("no/such/folder/plot.pdf")), "", {}},
  };
  for (const Case& c : cases) {
    QFile ini(Ini());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write(c.settings.data(), qint64(c.settings.size()));
    ini.close();
    platform::Printer().SetFileName(c.pdf);
    QString shown;
    platform::ModalScript script;
    script
        .Act([](platform::Form& form) {
          auto& dialog = dynamic_cast<TPrintDlg&>(form);
          Click(*dialog.bbPrint);
          EXPECT_EQ(dialog.ModalResult(), platform::mrNone);
          EXPECT_TRUE(dialog.isEnabled());
          Click(*dialog.bbCancel);
        })
        .Then([&](platform::ModalSubject& subject) {
          auto* box = dynamic_cast<platform::MessageBoxSubject*>(&subject);
          EXPECT_NE(box, nullptr);
          if (box)
            shown = box->Text();
          return platform::mrOk;
        });
    PrintCommand();
    EXPECT_EQ(script.StepsLeft(), 0) << c.what;
    if (!c.message.isEmpty()) {
      EXPECT_EQ(shown, c.message) << c.what;
    }
    EXPECT_FALSE(shown.isEmpty()) << c.what;
    EXPECT_FALSE(QFile::exists(c.pdf)) << c.what;
  }
}

// The page's file can't be written (a full disk): the failure is shown, the dialog stays open, the
// program goes on and nothing is left behind.
TEST_F(PlotPrintTest, AWriteFailingAtTheEndIsReportedAndTheProgramGoesOn)
{
  const testsupport::FullDisk disk;
  if (!disk.Mounted())
    GTEST_SKIP() << disk.Why();
  const QString pdf = QString::fromStdString(disk.Path("plot.pdf"));
  platform::Printer().SetFileName(pdf);
  disk.Fill();
  platform::ModalScript script;
  script
      .Act([](platform::Form& form) {
        auto& dialog = dynamic_cast<TPrintDlg&>(form);
        Click(*dialog.bbPrint);
        EXPECT_EQ(dialog.ModalResult(), platform::mrNone);
        Click(*dialog.bbCancel);
      })
      .ExpectMessage(QStringLiteral("Can't create file ") + pdf, platform::mrOk);
  PrintCommand();
  EXPECT_EQ(script.StepsLeft(), 0);
  EXPECT_FALSE(platform::Printer().Printing());
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_EQ(QDir(QString::fromStdString(disk.Path(""))).entryList(QDir::Files), QStringList());
}

// A settings file that is a FIFO: the print dialog and its margins and title blocks neither wait on it
// nor replace it; what can't be read or written is said, naming the file.
TEST_F(PlotPrintTest, ASettingsFileThatIsAFifoHoldsNothingUp)
{
  QFile::remove(Ini());
  ASSERT_EQ(::mkfifo(QFile::encodeName(Ini()).constData(), 0600), 0);
  alarm(60);  // a read or write waiting on the FIFO fails the run instead of hanging it
  QStringList boxes;
  bool printed = false;
  platform::ModalScript script([](const QString&) {});  // fewer subjects than steps
  for (int i = 0; i < 12; ++i)
    script.Then([&](platform::ModalSubject& subject) {
      if (auto* dialog = dynamic_cast<TPrintDlg*>(&subject)) {
        Click(*dialog->bbPrint);
        printed = true;
        if (dialog->ModalResult() == platform::mrNone)
          Click(*dialog->bbCancel);
        return dialog->ModalResult();
      }
      boxes << subject.Describe();
      return platform::mrOk;
    });
  PrintCommand();
  window->close();
  alarm(0);
  struct stat status {};
  ASSERT_EQ(::lstat(QFile::encodeName(Ini()).constData(), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode));
  EXPECT_TRUE(printed);
  for (const QString& box : boxes) {
    if (box.contains(QStringLiteral("Vexal.INI"))) {
      EXPECT_TRUE(box.contains(Ini())) << box.toStdString();
    }
  }
}

}  // namespace plot_print_test
}  // namespace tools
