#include "platform/PrintDocument.h"
#include "platform/Printer.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace platform {
namespace {

class PrintDocumentTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(folder.isValid());
    TPrinter& printer = Printer();
    printer.SetPrinterIndex(int(printer.Printers().indexOf(kPdfPrinterName)));
    printer.SetFileName(Pdf());
  }

  QString Pdf() const { return folder.filePath(QStringLiteral("recorded.pdf")); }

  // Three pages drawn through the printer as printing code draws them, recorded into the document.
  void RecordThreePages()
  {
    TPrinter& printer = Printer();
    const TRecordPrinting recording(printer, document);
    printer.BeginDoc();
    for (int page = 1; page <= 3; ++page) {
      if (page > 1)
        printer.NewPage();
      TCanvas& canvas = printer.Canvas();
      canvas.Font().SetSize(page == 1 ? 36 : 24);
      canvas.Rectangle(300, 300, printer.PageWidth() - 300, printer.PageHeight() - 300);
      canvas.TextOut(600, 600, QStringLiteral("Recorded page %1").arg(page));
    }
    printer.EndDoc();
  }

  QTemporaryDir folder;
  TPrintDocument document;
};

TEST_F(PrintDocumentTest, APrinterJobIsRecordedPageByPageWithoutPrinting)
{
  RecordThreePages();
  EXPECT_FALSE(Printer().Printing());
  EXPECT_FALSE(QFile::exists(Pdf()));
  ASSERT_EQ(document.PageCount(), 3);
  EXPECT_EQ(document.PageWidth(), Printer().PageWidth());
  EXPECT_EQ(document.Resolution(), Printer().Resolution());
  for (int i = 0; i < 3; ++i) {
    QStringList texts;
    for (const TCanvasRecord& r : document.Page(i).Records())
      if (!r.Text.isEmpty())
        texts << r.Text;
    EXPECT_EQ(texts, QStringList{QStringLiteral("Recorded page %1").arg(i + 1)});
  }
  // Fonts keep their printed size: 24 points at the printer's resolution.
  const TCanvasRecord& text = document.Page(1).Records().back();
  EXPECT_EQ(text.State.Font.Height, -24 * Printer().Resolution() / 72);

  // After the recording, the printer prints again; an aborted recording keeps no page.
  {
    const TRecordPrinting recording(Printer(), document);
    Printer().BeginDoc();
    Printer().Abort();
  }
  EXPECT_EQ(document.PageCount(), 0);
}

}  // namespace
}  // namespace platform
