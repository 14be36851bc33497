/*
 * Checks that a printer job can be recorded into a TPrintDocument instead of printed, and that
 * TPrintPreview pages through such a document and prints it. The fixture points the shared
 * Printer() at the PDF printer and at a file in a temporary folder, so anything really printed
 * lands in a PDF that the tests read back as page texts. RecordThreePages draws three framed pages
 * through the printer while a TRecordPrinting scope holds it, so each test starts from the same
 * three-page document. The preview tests drive the modal form through a ModalScript action that
 * receives the form during Execute, and check both the pages it shows and what reaches the PDF.
 */
#include "platform/PrintDocument.h"
#include "platform/PrintPreview.h"
#include "platform/Printer.h"
#include "ScriptReporter.h"
#include "tests/support/KeyInput.h"
#include "tests/support/InstalledProgram.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace platform {
namespace {

class PrintPreviewTest : public ::testing::Test {
protected:
  // Printer() is shared by every test, so each test selects the PDF printer again and sends its
  // output into its own folder; the folder must be valid before its path is handed out.
  void SetUp() override
  {
    ASSERT_TRUE(folder.isValid());
    TPrinter& printer = Printer();
    // Printers() lists the PDF printer exactly once (PrinterTest checks this), so indexOf gives a
    // single valid index.
    printer.SetPrinterIndex(int(printer.Printers().indexOf(kPdfPrinterName)));
    printer.SetFileName(Pdf());
  }

  // The file exists only once a job has really printed; the recording tests use its absence as
  // proof that nothing was printed.
  QString Pdf() const { return folder.filePath(QStringLiteral("preview.pdf")); }

  // The PDF's text page by page (pdftotext ends each page with a form feed).
  QStringList PrintedPages() const
  {
    return testsupport::PdfTextPages(Pdf());
  }

  // Three pages drawn through the printer as printing code draws them, recorded into the document.
  void RecordThreePages()
  {
    TPrinter& printer = Printer();
    // The recording lives for the whole job, so everything from BeginDoc to EndDoc goes into the
    // document and not to the file.
    const TRecordPrinting recording(printer, document);
    printer.BeginDoc();
    for (int page = 1; page <= 3; ++page) {
      if (page > 1)
        printer.NewPage();
      TCanvas& canvas = printer.Canvas();
      // Pages 2 and 3 draw at 24 points, which the font-height check on page index 1 relies on.
      canvas.Font().SetSize(page == 1 ? 36 : 24);
      // The frame is inset 300 dots from each edge, so it follows the page size in dots.
      canvas.Rectangle(300, 300, printer.PageWidth() - 300, printer.PageHeight() - 300);
      // Each page's only text names its number, which the later checks count per page.
      canvas.TextOut(600, 600, QStringLiteral("Recorded page %1").arg(page));
    }
    printer.EndDoc();
  }

  QTemporaryDir folder;
  TPrintDocument document;
};

TEST_F(PrintPreviewTest, APrinterJobIsRecordedPageByPageWithoutPrinting)
{
  RecordThreePages();
  // Recording leaves the printer idle and writes no file, yet the document takes the printer's
  // page width and resolution so that it can be replayed at the same scale.
  EXPECT_FALSE(Printer().Printing());
  EXPECT_FALSE(QFile::exists(Pdf()));
  ASSERT_EQ(document.PageCount(), 3);
  EXPECT_EQ(document.PageWidth(), Printer().PageWidth());
  EXPECT_EQ(document.Resolution(), Printer().Resolution());
  for (int i = 0; i < 3; ++i) {
    QStringList texts;
    // Records hold drawing as well as text operations; only those that carry text are collected,
    // so the frame does not count.
    for (const TCanvasRecord& r : document.Page(i).Records())
      if (!r.Text.isEmpty())
        texts << r.Text;
    EXPECT_EQ(texts, QStringList{QStringLiteral("Recorded page %1").arg(i + 1)});
  }
  // Fonts keep their printed size: 24 points at the printer's resolution.
  const TCanvasRecord& text = document.Page(1).Records().back();
  // The height is minus the points times the dots per inch over 72: at 600 dpi that is -24 * 600 /
  // 72 = -200.
  EXPECT_EQ(text.State.Font.Height, -24 * Printer().Resolution() / 72);

  // After the recording, the printer prints again; an aborted recording keeps no page.
  {
    // A second recording into the same document; after Abort ends the job, the document holds
    // neither the three earlier pages nor anything of the aborted job.
    const TRecordPrinting recording(Printer(), document);
    Printer().BeginDoc();
    Printer().Abort();
  }
  EXPECT_EQ(document.PageCount(), 0);
}

TEST_F(PrintPreviewTest, ThePreviewPagesThroughTheDocumentAndPrintsItUnchanged)
{
  RecordThreePages();
  // The preview reads the recorded document; nothing goes to the printer until Print is called.
  TPrintPreview preview(document);
  QStringList shown;
  ModalScript script(testing::FailTest());
  script.Act([&](Form& form) {
    // Execute runs the form modally, so the checks happen inside the script's action, which gets
    // the form as a Form reference.
    auto& p = dynamic_cast<TPrintPreview&>(form);
    shown << p.PageText();
    p.NextPage();
    shown << p.PageText();
    // The grabbed image is saved for inspection only; nothing compares it.
    const QImage view = p.grab().toImage();
    view.save(QStringLiteral(VEXAL_TEST_OUTPUT_DIR "print-preview.png"));
    // Print sends the whole document, not just the page on show, and Execute then returns true.
    p.Print();
  });
  EXPECT_TRUE(preview.Execute());
  EXPECT_EQ(shown, (QStringList{QStringLiteral("Page 1 of 3"), QStringLiteral("Page 2 of 3")}));

  // The PDF must hold the three recorded pages in order, each with its text exactly once, so the
  // replay neither merged nor repeated pages.
  const QStringList pages = PrintedPages();
  ASSERT_EQ(pages.size(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(pages[i].contains(QStringLiteral("Recorded page %1").arg(i + 1))) << pages[i].toStdString();
    EXPECT_EQ(pages[i].count(QStringLiteral("Recorded page")), 1);
  }
}

TEST_F(PrintPreviewTest, KeysAndButtonsStayWithinTheDocumentAndCloseLeavesItUnprinted)
{
  RecordThreePages();
  TPrintPreview preview(document);
  ModalScript script(testing::FailTest());
  script.Act([&](Form& form) {
    auto& p = dynamic_cast<TPrintPreview&>(form);
    // End jumps to the last page; NextPage there must not step past it, so the index stays 2 of
    // 0..2.
    testing_support::PressKey(p, Qt::Key_End);
    EXPECT_EQ(p.PageText(), QStringLiteral("Page 3 of 3"));
    p.NextPage();
    EXPECT_EQ(p.PageIndex(), 2);
    testing_support::PressKey(p, Qt::Key_PageUp);
    EXPECT_EQ(p.PageIndex(), 1);
    // Home followed by PriorPage checks the lower bound in the same way.
    testing_support::PressKey(p, Qt::Key_Home);
    p.PriorPage();
    EXPECT_EQ(p.PageIndex(), 0);

    // At 100 percent one printer dot maps to 96 / resolution screen pixels, for example 0.16 at
    // 600 dpi, so the view is at least as wide as the page in screen pixels.
    p.SetZoom(TPreviewZoom::Percent, 100);  // the printed size on the screen
    EXPECT_DOUBLE_EQ(p.Scale(), 96.0 / Printer().Resolution());
    EXPECT_GE(p.PageView().width(), Printer().PageWidth() * 96 / Printer().Resolution());
    // Whole page picks a scale at which the full page height fits the view.
    p.SetZoom(TPreviewZoom::WholePage);
    EXPECT_LE(p.Scale() * Printer().PageHeight(), p.PageView().height());
    // Cancel closes the preview without printing, so Execute returns false and no PDF appears.
    form.SetModalResult(mrCancel);
  });
  EXPECT_FALSE(preview.Execute());
  EXPECT_FALSE(QFile::exists(Pdf()));

  // An empty document still builds a preview, whose label reports no pages rather than a page
  // number.
  TPrintDocument empty;
  TPrintPreview nothing(empty);
  EXPECT_EQ(nothing.PageText(), QStringLiteral("No pages"));
}

}  // namespace
}  // namespace platform
