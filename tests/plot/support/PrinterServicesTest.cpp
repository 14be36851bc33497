/*
 * Tests GetPrinterCaps and PrintBitmap against the PDF-file printer. Before each test the fixture
 * selects that printer, writing to a PDF in a temporary folder. Afterwards it aborts any open
 * document and restores the earlier printer index and resolution, so the shared
 * platform::Printer() state does not carry over between tests.
 */
#include "plot/support/PrinterServices.h"

#include "platform/Bitmap.h"
#include "platform/Printer.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace plot {
namespace {

// Selects the "PDF file" printer and puts the selection back afterwards.
class PdfPrinter : public testing::Test {
protected:
  void SetUp() override
  {
    platform::TPrinter& printer = platform::Printer();
    oldIndex_ = printer.PrinterIndex();
    oldResolution_ = printer.Resolution();
    printer.SetPrinterIndex(static_cast<int>(printer.Printers().indexOf(platform::kPdfPrinterName)));
    printer.SetFileName(dir_.filePath("page.pdf"));
  }
  void TearDown() override
  {
    platform::TPrinter& printer = platform::Printer();
    // A test that stops between BeginDoc and EndDoc would otherwise leave a document open for the
    // next test.
    if (printer.Printing())
      printer.Abort();
    printer.SetResolution(oldResolution_);
    printer.SetPrinterIndex(oldIndex_);
  }

  QTemporaryDir dir_;
  int oldIndex_ = 0;
  int oldResolution_ = 0;
};

TEST_F(PdfPrinter, CapabilitiesAreThoseOfTheSelectedPrinter)
{
  platform::TPrinter& printer = platform::Printer();
  printer.SetResolution(300);
  const int index = printer.PrinterIndex();
  // Caps follow the printer's current resolution, and index -1 means the selected printer, as the
  // LOGPIXELSY read shows.
  EXPECT_EQ(GetPrinterCaps(index, LOGPIXELSX), 300);
  EXPECT_EQ(GetPrinterCaps(-1, LOGPIXELSY), 300);
  EXPECT_EQ(GetPrinterCaps(index, HORZRES), printer.PageWidth());
  EXPECT_EQ(GetPrinterCaps(index, VERTRES), printer.PageHeight());
  // HORZSIZE is the page width in millimetres.
  EXPECT_EQ(GetPrinterCaps(index, HORZSIZE), 210);  // A4
  printer.SetResolution(600);
  EXPECT_EQ(GetPrinterCaps(index, LOGPIXELSX), 600);
  // An index just past the printer list, or an unknown capability code, gives 0.
  EXPECT_EQ(GetPrinterCaps(static_cast<int>(printer.Printers().size()), LOGPIXELSX), 0);
  EXPECT_EQ(GetPrinterCaps(index, 9999), 0);
}

TEST_F(PdfPrinter, PrintBitmapOnlyWhilePrinting)
{
  platform::TBitmap bitmap(10, 10);
  // Outside a document PrintBitmap refuses. Inside one, a rectangle whose left and top exceed its
  // right and bottom still prints, but an empty bitmap does not.
  EXPECT_FALSE(PrintBitmap({0, 0, 100, 100}, bitmap));
  platform::Printer().BeginDoc();
  EXPECT_TRUE(PrintBitmap({100, 100, 0, 0}, bitmap));
  EXPECT_FALSE(PrintBitmap({0, 0, 100, 100}, platform::TBitmap()));
  platform::Printer().EndDoc();
}

}  // namespace
}  // namespace plot
