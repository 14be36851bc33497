/*
 * Tests TPrinter against its built-in PDF printer: page geometry in dots, a two-page job read back
 * with pdftotext, EPrinter for calls made out of order, and an aborted or failed job leaving any
 * earlier file in place. Output goes to temporary folders, or to a nearly full disk provided by
 * FullDisk, and is checked through the text extracted from the PDF one page range at a time.
 */
#include "platform/Printer.h"

#include "platform/AtomicFile.h"
#include "tests/support/FullDisk.h"
#include "tests/support/InstalledProgram.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace platform {
namespace {

// The text pdftotext reads from pages first..last of a PDF.
QString PdfText(const QString& path, int first, int last)
{
  // The text is written to standard output ("-"); pdftotext ends each page with a form feed, which
  // the page-count check counts.
  return testsupport::InstalledProgramOutput("pdftotext",
                                             {"-f", QString::number(first), "-l", QString::number(last), path, "-"});
}

void UsePdfPrinter(TPrinter& printer)
{
  // Printers are chosen by their index in Printers(); the assertion stops the test if the PDF
  // printer was not selected.
  printer.SetPrinterIndex(int(printer.Printers().indexOf(kPdfPrinterName)));
  ASSERT_TRUE(printer.IsPdfPrinter());
}

TEST(Printer, PdfPrinterIsAlwaysListed)
{
  TPrinter printer;
  EXPECT_TRUE(printer.Printers().contains(kPdfPrinterName));
  // The PDF printer is listed exactly once, so indexOf finds one unambiguous index.
  EXPECT_EQ(printer.Printers().count(kPdfPrinterName), 1);
}

TEST(Printer, PageSizeInDotsFollowsPaperResolutionAndOrientation)
{
  TPrinter printer;
  printer.SetPaperSize(QPageSize::A4);
  printer.SetResolution(600);
  // A4 is 210 by 297 mm; at 600 dpi, 210 / 25.4 * 600 ≈ 4960.6 rounds to 4961 and 297 mm gives
  // 7015.7, which rounds to 7016.
  EXPECT_EQ(printer.PageWidth(), 4961);
  EXPECT_EQ(printer.PageHeight(), 7016);
  // Landscape swaps the width and the height.
  printer.SetOrientation(TPrinterOrientation::poLandscape);
  EXPECT_EQ(printer.PageWidth(), 7016);
  printer.SetResolution(300);
  // Letter is 8.5 by 11 inches; the page is still landscape, so the height is 8.5 * 300 = 2550.
  printer.SetPaperSize(QPageSize::Letter);
  EXPECT_EQ(printer.PageHeight(), 2550);
  EXPECT_EQ(printer.Canvas().PixelsPerInch(), 300);
  EXPECT_EQ(printer.Canvas().DeviceCaps(TDeviceCap::LogPixelsY), 300);
  EXPECT_EQ(printer.Canvas().DeviceCaps(TDeviceCap::HorzRes), 3300);  // 11 inches across
  // 11 inches are 279.4 mm, reported as 279 whole millimetres.
  EXPECT_EQ(printer.Canvas().DeviceCaps(TDeviceCap::HorzSize), 279);  // millimetres
}

TEST(Printer, TwoPagesToPdfAreReadBack)
{
  QTemporaryDir dir;
  TPrinter printer;
  UsePdfPrinter(printer);
  printer.SetFileName(dir.filePath("out.pdf"));
  printer.SetTitle("Tape");
  printer.BeginDoc();
  EXPECT_TRUE(printer.Printing());
  TCanvas& c = printer.Canvas();
  c.Font().SetName("Arial");
  c.Font().SetSize(12);
  EXPECT_EQ(c.Font().Height(), -100);  // 12 points at 600 dpi
  c.TextOut(600, 600, "First page of the tape");
  c.Rectangle(500, 500, 4000, 1000);
  // NewPage keeps the same canvas object, so c stays usable across pages, and page numbers count
  // from 1.
  printer.NewPage();
  EXPECT_EQ(printer.PageNumber(), 2);
  // The text on page 2 is turned; the check below needs only that pdftotext still finds it on that
  // page.
  c.Font().SetEscapement(900);
  c.TextOut(600, 3000, "Second page");
  printer.EndDoc();
  EXPECT_FALSE(printer.Printing());

  EXPECT_TRUE(PdfText(dir.filePath("out.pdf"), 1, 1).contains("First page of the tape"));
  const QString second = PdfText(dir.filePath("out.pdf"), 2, 2);
  EXPECT_TRUE(second.contains("Second page")) << second.toStdString();
  EXPECT_FALSE(second.contains("First page"));
  // There is no third page.
  EXPECT_TRUE(PdfText(dir.filePath("out.pdf"), 1, 9).count(QChar('\f')) == 2);
}

TEST(Printer, AbortDropsTheDocumentAndMisuseIsReported)
{
  QTemporaryDir dir;
  TPrinter printer;
  UsePdfPrinter(printer);
  printer.SetFileName(dir.filePath("gone.pdf"));
  // Calls made out of order throw EPrinter: NewPage before BeginDoc, a second BeginDoc, and a
  // change of orientation during a job.
  EXPECT_THROW(printer.NewPage(), EPrinter);
  printer.BeginDoc();
  EXPECT_THROW(printer.BeginDoc(), EPrinter);
  EXPECT_THROW(printer.SetOrientation(TPrinterOrientation::poLandscape), EPrinter);
  printer.Canvas().TextOut(10, 10, "x");
  // Abort leaves no file at all, not even an empty or partial one in the folder.
  printer.Abort();
  EXPECT_TRUE(printer.Aborted());
  EXPECT_FALSE(QFile::exists(dir.filePath("gone.pdf")));
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
  // Drawing between jobs goes nowhere.
  printer.Canvas().Rectangle(0, 0, 10, 10);
  printer.SetFileName("/nonexistent-folder/x.pdf");
  // BeginDoc itself finds that the output folder can't be reached, throws, and leaves the printer
  // not printing.
  EXPECT_THROW(printer.BeginDoc(), EPrinter);
  EXPECT_FALSE(printer.Printing());
}

// The document goes to its file as a whole at the end: an aborted or failed job keeps an older file.
TEST(Printer, APdfFileOnAFullDiskKeepsTheOldFile)
{
  // FullDisk provides a small filesystem that Fill makes full; where it can't be mounted, the test
  // is skipped with the reason.
  const testsupport::FullDisk disk;
  if (!disk.Mounted())
    GTEST_SKIP() << disk.Why();
  const QString path = QString::fromStdString(disk.Path("tape.pdf"));
  WriteFileAtomic(path, "old");
  TPrinter printer;
  UsePdfPrinter(printer);
  printer.SetFileName(path);
  printer.BeginDoc();
  printer.Canvas().TextOut(10, 10, "aborted");
  printer.Abort();
  // The aborted first job must not touch the old file, and the same printer can start again
  // straight after Abort.
  printer.BeginDoc();
  printer.Canvas().TextOut(10, 10, "no room");
  // The disk is filled only after the drawing, so the failure comes at EndDoc, when the document
  // goes to its file.
  disk.Fill();
  try {
    printer.EndDoc();
    ADD_FAILURE() << "no error";
  } catch (const EPrinter& e) {
    EXPECT_EQ(std::string(e.what()), "Can't create file " + path.toStdString());
  }
  // Even an EndDoc that fails ends the job.
  EXPECT_FALSE(printer.Printing());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("old"));
}

}  // namespace
}  // namespace platform
