/*
 * Checks two things about matrix printing. First, margins are read from the Print section of an
 * INI file, with defaults when the file has none. Second, printing a stored matrix too long for
 * one page continues onto more PDF pages without dropping any value.
 */
#include "tools/matrix/MatrixPrint.h"

#include "platform/IniFile.h"
#include "platform/Printer.h"
#include "tests/support/InstalledProgram.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tools {
namespace {

QStringList PdfPages(const QString& pdf)
{
  return testsupport::PdfTextPages(pdf);
}

TEST(MatrixPrint, MarginsComeFromThePrintSection)
{
  QTemporaryDir folder;
  const QString ini = folder.filePath("Vexal.INI");
  // The INI file does not exist yet, so these are the defaults that ReadPrintMargins falls back
  // on: 25 left and 10 top.
  const TPrintMargins defaults = ReadPrintMargins(ini);
  EXPECT_EQ(defaults.Left, 25);
  EXPECT_EQ(defaults.Top, 10);
  {
    platform::TIniFile file(ini);
    file.WriteInteger("Print", "Left", 40);
    file.WriteInteger("Print", "Top", 5);
    // Written to disk before the second read, because ReadPrintMargins works from the file path
    // and not from this object.
    file.UpdateFile();
  }
  const TPrintMargins saved = ReadPrintMargins(ini);
  EXPECT_EQ(saved.Left, 40);
  EXPECT_EQ(saved.Top, 5);
}

TEST(MatrixPrint, ALargeMatrixGoesOnToFurtherPagesWithNothingLost)
{
  QTemporaryDir folder;
  platform::TPrinter& printer = platform::Printer();
  printer.SetPrinterIndex(static_cast<int>(printer.Printers().indexOf(platform::kPdfPrinterName)));
  const QString pdf = folder.filePath("large.pdf");
  printer.SetFileName(pdf);
  // 100 rows of 3 columns, with 1000 to 1099 down column 0, is more than one page holds. The first
  // value must land on page one and the last value on the final page.
  TRealMatrix m(100, 3);
  for (int i = 0; i < 100; ++i)
    m.SetElement(i, 0, 1000 + i);
  PrintStoredMatrix(printer, TPrintMargins{}, "C1003Mult", m);
  const QStringList pages = PdfPages(pdf);
  ASSERT_GE(pages.size(), 2);
  EXPECT_TRUE(pages.first().contains("C1003Mult"));
  EXPECT_TRUE(pages.first().contains("1000"));
  EXPECT_TRUE(pages.last().contains("1099"));
  // Every value is searched for in the joined text of all pages, so a row lost at a page break
  // fails with its index.
  for (int i = 0; i < 100; ++i)
    EXPECT_TRUE(pages.join("").contains(QString::number(1000 + i))) << i;
}

}  // namespace
}  // namespace tools
