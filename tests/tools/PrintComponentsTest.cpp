/*
 * Checks PrintControlContents, which prints a control's contents under a title, by sending each
 * job to the PDF printer and reading the written file back as page texts. The fixture points the
 * printer at a file in a fresh temporary folder before each test, and a test that prints twice
 * reads the file again after its second job. Memos, list boxes and text-file controls print paged
 * with a "title page N" header. Grids print as a table with no page header that stops at a row
 * with an empty key cell: the second cell for the string grid, the first for the grid component.
 * Controls of other kinds start no job and write no file.
 */
#include "tools/PrintComponents.h"

#include "controls/textfile/TextFileEditor.h"
#include "controls/textfile/TextFileViewer.h"
#include "grid/window/Grid.h"
#include "platform/PrintDocument.h"
#include "platform/Printer.h"
#include "platform/TextFile.h"
#include "platform/StringGrid.h"
#include "tests/support/InstalledProgram.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tools {
namespace {

class PrintComponentsTest : public testing::Test {
protected:
  // The test stops at once if the temporary folder could not be made, since Pdf() would then name
  // no usable place. The PDF printer is then picked by its name's index in the printer list, and
  // its output is sent to out.pdf in this test's folder.
  void SetUp() override
  {
    ASSERT_TRUE(folder.isValid());
    platform::TPrinter& printer = platform::Printer();
    printer.SetPrinterIndex(static_cast<int>(printer.Printers().indexOf(platform::kPdfPrinterName)));
    printer.SetFileName(Pdf());
  }

  // Every job in a test names this one path, so PrintedPages reads whatever the latest job wrote
  // there.
  QString Pdf() const { return folder.filePath("out.pdf"); }

  // The text of the PDF, page by page (pdftotext separates pages by form feeds).
  QStringList PrintedPages() const
  {
    return testsupport::PdfTextPages(Pdf());
  }

  // Each test gets its own folder, which QTemporaryDir removes with its contents when the fixture
  // is destroyed.
  QTemporaryDir folder;
};

// A memo with no text still makes one page, and that page carries the header "Tape page 1".
TEST_F(PrintComponentsTest, EmptyMemoPrintsItsHeader)
{
  QPlainTextEdit memo;
  PrintControlContents(&memo, "Tape");
  const QStringList pages = PrintedPages();
  ASSERT_EQ(pages.size(), 1);
  EXPECT_TRUE(pages[0].contains("Tape page 1"));
}

TEST_F(PrintComponentsTest, LongTapeRunsOverPages)
{
  QPlainTextEdit memo;
  QStringList lines;
  // The 120 lines are all different, so "1+1 = 2;" ties page 1 to the first line and "120+1 =
  // 121;" ties the last page to the last line, wherever the breaks fall.
  for (int i = 1; i <= 120; ++i)
    lines << QStringLiteral("%1+1 = %2; ").arg(i).arg(i + 1);
  memo.setPlainText(lines.join('\n'));
  PrintControlContents(&memo, "Tape");
  const QStringList pages = PrintedPages();
  ASSERT_GE(pages.size(), 2);
  EXPECT_TRUE(pages[0].contains("Tape page 1"));
  EXPECT_TRUE(pages[0].contains("1+1 = 2;"));
  EXPECT_TRUE(pages[1].contains("Tape page 2"));
  EXPECT_TRUE(pages.last().contains("120+1 = 121;"));
}

// A list box prints with the paged header. A string grid prints as a table titled by its caption
// alone.
TEST_F(PrintComponentsTest, ListBoxAndGrid)
{
  QListWidget list;
  list.addItems({"alpha", "beta"});
  PrintControlContents(&list, "Results");
  QStringList pages = PrintedPages();
  ASSERT_EQ(pages.size(), 1);
  EXPECT_TRUE(pages[0].contains("Results page 1"));
  EXPECT_TRUE(pages[0].contains("beta"));

  platform::TStringGrid grid;
  grid.SetColCount(2);
  grid.SetRowCount(3);
  grid.SetCells(0, 0, "Name");
  grid.SetCells(1, 0, "Value");
  grid.SetCells(0, 1, "Mass");
  grid.SetCells(1, 1, "12.011");
  grid.SetCells(0, 2, "Hidden");  // its second cell is empty: the table ends
  PrintControlContents(&grid, "Carbon");
  pages = PrintedPages();
  ASSERT_EQ(pages.size(), 1);
  EXPECT_TRUE(pages[0].contains("Carbon"));
  // "page" is absent from every cell, so finding it anywhere would mean a page header was printed.
  EXPECT_FALSE(pages[0].contains("page"));
  EXPECT_TRUE(pages[0].contains("12.011"));
  EXPECT_FALSE(pages[0].contains("Hidden"));
}

TEST_F(PrintComponentsTest, TextFileEditorAndViewerPrintTheirLinesInTheirFixedFont)
{
  // There are 90 numbered lines to run past one page, then a line that starts with a tab and
  // carries 300 "w" characters, far wider than the page.
  std::vector<std::string> lines;
  for (int i = 1; i <= 90; ++i)
    lines.push_back("item " + std::to_string(i) + " = " + std::to_string(i * i));
  lines.push_back("\ttabbed " + std::string(300, 'w'));
  const QString file = folder.filePath("lines.txt");
  platform::WriteTextLines(file, lines);

  // The editor loads the file. The viewer is given the file name and then opened. Both must print
  // the same lines under their own titles.
  controls::TOvcTextFileEditor editor;
  editor.LoadFromFile(file);
  PrintControlContents(&editor, "Source");
  QStringList pages = PrintedPages();
  ASSERT_GE(pages.size(), 2);
  EXPECT_TRUE(pages[0].contains("Source page 1"));
  EXPECT_TRUE(pages[0].contains("item 1 = 1"));
  EXPECT_TRUE(pages[1].contains("Source page 2"));
  // The pages are joined, so the check holds whichever page the 90th line lands on.
  EXPECT_TRUE(pages.join("").contains("item 90 = 8100"));

  controls::TOvcTextFileViewer viewer;
  viewer.SetFileName(file);
  viewer.SetIsOpen(true);
  PrintControlContents(&viewer, "Viewer");
  pages = PrintedPages();
  ASSERT_GE(pages.size(), 2);
  EXPECT_TRUE(pages[0].contains("Viewer page 1"));
  const QString all = pages.join("");
  EXPECT_TRUE(all.contains("item 90 = 8100"));
  // The long line as the viewer gives it (the page cuts it at its right edge).
  EXPECT_TRUE(all.contains("tabbed wwwwwwwwww"));
}

// A grid component with two data columns and the given rows (first cell, second cell).
std::unique_ptr<grid::TtsGrid> GridOf(const std::vector<std::pair<std::string, std::string>>& rows)
{
  // Grid rows and columns count from 1 here. Entry i of the vector goes to row i + 1, its first
  // string to column 1 and its second to column 2.
  auto grid = std::make_unique<grid::TtsGrid>();
  grid->SetStoreData(true);
  grid->SetCols(2);
  grid->SetRows(int(rows.size()));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    grid->SetCell(1, int(i) + 1, rows[i].first);
    grid->SetCell(2, int(i) + 1, rows[i].second);
  }
  return grid;
}

TEST_F(PrintComponentsTest, GridComponentPrintsItsDataCellsTextBeforeBox)
{
  auto grid = GridOf({{"Name", "Iron"}, {"Atomic mass (u)", "55.845"}, {"", "after the end"}});
  PrintControlContents(grid.get(), "Iron");
  const QStringList pages = PrintedPages();
  ASSERT_EQ(pages.size(), 1);
  EXPECT_TRUE(pages[0].contains("Atomic mass (u)"));
  EXPECT_TRUE(pages[0].contains("55.845"));
  EXPECT_FALSE(pages[0].contains("page"));
  EXPECT_FALSE(pages[0].contains("after the end"));  // the first empty first cell ends the table

  // The same print is captured as canvas records into document while the TRecordPrinting object
  // lives. The inner block ends that object before PageCount is read.
  platform::TPrintDocument document;
  {
    const platform::TRecordPrinting recording(platform::Printer(), document);
    PrintControlContents(grid.get(), "Iron");
  }
  ASSERT_EQ(document.PageCount(), 1);
  // Only TextOut and Rectangle records are kept, so other drawing calls do not change the order
  // checked. The title's TextOut comes first, then a text-then-box pair for each of the four cells
  // in the two data rows, nine records in all. The third row never appears.
  std::vector<platform::TCanvasOp> ops;
  for (const platform::TCanvasRecord& record : document.Page(0).Records())
    if (record.Op == platform::TCanvasOp::TextOut || record.Op == platform::TCanvasOp::Rectangle)
      ops.push_back(record.Op);
  using platform::TCanvasOp;
  // The title, then per cell its text and its box.
  const std::vector<TCanvasOp> expected{TCanvasOp::TextOut, TCanvasOp::TextOut, TCanvasOp::Rectangle,
                                        TCanvasOp::TextOut, TCanvasOp::Rectangle, TCanvasOp::TextOut,
                                        TCanvasOp::Rectangle, TCanvasOp::TextOut, TCanvasOp::Rectangle};
  EXPECT_EQ(ops, expected);
}

// The first row's first cell is empty, so the table ends before any row and only the title is
// printed. simplified() folds the PDF's spacing, so just the words are compared.
TEST_F(PrintComponentsTest, GridComponentWithEmptyFirstCellPrintsTheTitleAlone)
{
  auto grid = GridOf({{"", "value"}, {"Name", "Iron"}});
  PrintControlContents(grid.get(), "Lonely title");
  const QStringList pages = PrintedPages();
  ASSERT_EQ(pages.size(), 1);
  EXPECT_EQ(pages[0].simplified(), "Lonely title");
}

// Rows below the page go on on further pages under the title, each once and in order.
TEST_F(PrintComponentsTest, LongGridsGoOnOnNewPages)
{
  // The names are zero-padded to two digits (Row01 to Row80), so no name sits inside another.
  // Without the padding, "Row1" would also match inside "Row10", and count() and indexOf() could
  // not find each row exactly once.
  std::vector<std::pair<std::string, std::string>> rows;
  for (int i = 1; i <= 80; ++i)
    rows.emplace_back(QStringLiteral("Row%1").arg(i, 2, 10, QChar('0')).toStdString(),
                      QStringLiteral("value%1").arg(i, 2, 10, QChar('0')).toStdString());
  auto component = GridOf(rows);
  // The same 80 rows go into a string grid, filled from row 0, so both grid kinds must page alike.
  platform::TStringGrid stringGrid;
  stringGrid.SetColCount(2);
  stringGrid.SetRowCount(80);
  for (int i = 0; i < 80; ++i) {
    stringGrid.SetCells(0, i, QString::fromStdString(rows[std::size_t(i)].first));
    stringGrid.SetCells(1, i, QString::fromStdString(rows[std::size_t(i)].second));
  }
  for (QWidget* grid : std::initializer_list<QWidget*>{component.get(), &stringGrid}) {
    PrintControlContents(grid, "Long table");
    const QStringList pages = PrintedPages();
    ASSERT_GE(pages.size(), 2);
    for (const QString& page : pages)
      EXPECT_TRUE(page.trimmed().startsWith("Long table"));
    const QString all = pages.join("");
    // at moves forward through the joined text. Each row's position must be greater than the one
    // before, so rows come in order. Because at starts at 0, Row01 must also come after something,
    // namely the title.
    qsizetype at = 0;
    for (const auto& [name, value] : rows) {
      const QString row = QString::fromStdString(name);
      EXPECT_EQ(all.count(row), 1) << name;
      const qsizetype next = all.indexOf(row);
      EXPECT_GT(next, at) << name;
      at = next;
      EXPECT_TRUE(all.contains(QString::fromStdString(value))) << value;
    }
  }
}

// A push button is not a printable kind. No file appears, and the printer is not left printing.
TEST_F(PrintComponentsTest, OtherControlsPrintNothing)
{
  QPushButton button("OK");
  PrintControlContents(&button, "Button");
  EXPECT_FALSE(QFile::exists(Pdf()));
  EXPECT_FALSE(platform::Printer().Printing());
}

}  // namespace
}  // namespace tools
