/*
 * Prints the contents of a control. A grid prints as a table of boxed cells through PrintTable; a
 * text control or list prints as lines through PrintLines. PrintControlContents chooses the path
 * by the control's type. LinesOf and PrintFontOf gather the lines and font, and the two CellsOf
 * overloads adapt both grid kinds to TableCells. Both printers open a print job, place the title
 * at the top, start a new page near the bottom margin, and end the job.
 */
#include "tools/PrintComponents.h"

#include "controls/textfile/TextFileEditor.h"
#include "controls/textfile/TextFileViewer.h"
#include "grid/window/Grid.h"
#include "platform/ClipboardText.h"
#include "platform/Font.h"
#include "platform/PrintJob.h"
#include "platform/Printer.h"
#include "platform/StringGrid.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace tools {

namespace {

using platform::TCanvas;
using platform::TPrinter;

// The fields are in the order of PrintMarginsMm's entries 0 to 3.
struct Margins {
  int left;
  int top;
  int right;
  int bottom;
};

// The margins in printer dots: every one from the horizontal resolution.
Margins PrinterMargins(const TPrinter& printer)
{
  // 25.4 mm to the inch. At 600 dots per inch, a 20 mm margin is 20 × 600 / 25.4 = 472.4, rounded
  // to 472 dots.
  const double dotsPerMm = printer.Resolution() / 25.4;
  const auto dots = [dotsPerMm](int mm) { return static_cast<int>(std::nearbyint(mm * dotsPerMm)); };
  return {dots(PrintMarginsMm[0]), dots(PrintMarginsMm[1]), dots(PrintMarginsMm[2]), dots(PrintMarginsMm[3])};
}

platform::TFontStyles StylesOf(const QFont& font)
{
  platform::TFontStyles styles = 0;
  if (font.bold())
    styles |= platform::fsBold;
  if (font.italic())
    styles |= platform::fsItalic;
  if (font.underline())
    styles |= platform::fsUnderline;
  if (font.strikeOut())
    styles |= platform::fsStrikeOut;
  return styles;
}

// The font the lines are printed in: size, name and style.
struct PrintFont {
  int size;
  QString name;
  platform::TFontStyles style;
};

PrintFont PrintFontOf(const QFont& font)
{
  // pointSize() is -1 for a font sized in pixels; such a font prints at 8 points.
  return {font.pointSize() > 0 ? font.pointSize() : 8, font.family(), StylesOf(font)};
}

PrintFont PrintFontOf(const controls::TOvcFixedFont& font)
{
  platform::TFontStyles styles = 0;
  if (font.Style() & controls::fsBold)
    styles |= platform::fsBold;
  if (font.Style() & controls::fsItalic)
    styles |= platform::fsItalic;
  if (font.Style() & controls::fsUnderline)
    styles |= platform::fsUnderline;
  if (font.Style() & controls::fsStrikeOut)
    styles |= platform::fsStrikeOut;
  return {font.Size(), QString::fromStdString(font.Name()), styles};
}

void SetPrinterFont(TCanvas& canvas, const PrintFont& font)
{
  canvas.Font().SetSize(font.size);
  canvas.Font().SetName(font.name);
  canvas.Font().SetStyle(font.style);
}

int LineHeight(const TCanvas& canvas)
{
  // Line spacing is twice the font's height. abs is taken because Height can be negative.
  return 2 * std::abs(canvas.Font().Height());
}

QStringList LinesOf(QWidget* control)
{
  QStringList lines;
  // An empty QPlainTextEdit still has one block, so its lines are cleared to give no lines at all.
  if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next())
      lines << block.text();
    if (memo->document()->isEmpty())
      lines.clear();
  } else if (auto* memo = qobject_cast<QTextEdit*>(control)) {
    if (!memo->document()->isEmpty())
      lines = memo->toPlainText().split('\n');
  } else if (auto* list = qobject_cast<QListWidget*>(control)) {
    for (int i = 0; i < list->count(); ++i)
      lines << list->item(i)->text();
  } else if (auto* viewer = dynamic_cast<controls::TOvcCustomTextFileViewer*>(control)) {
    // The viewer counts lines from 0 and the editor from 1.
    for (int i = 0; i < viewer->LineCount(); ++i)
      lines << QString::fromLatin1(viewer->GetLineText(i));
  } else if (auto* editor = dynamic_cast<controls::TOvcCustomTextFileEditor*>(control)) {
    for (int i = 1; i <= editor->GetLineCount(); ++i)
      lines << editor->UnicodeOf(editor->GetLineText(i));
  }
  return lines;
}

void PrintLines(const QStringList& lines, const PrintFont& font, const QString& title)
{
  TPrinter& printer = platform::Printer();
  const Margins m = PrinterMargins(printer);
  platform::TPrintJob job(printer);
  TCanvas& canvas = printer.Canvas();
  SetPrinterFont(canvas, font);
  const int h = LineHeight(canvas);
  int page = 1;
  const auto header = [&] {
    // Right-aligned against the right margin on the top line, followed by the page number.
    const QString text = QStringLiteral("%1 page %2").arg(title).arg(page);
    canvas.TextOut(printer.PageWidth() - m.right - canvas.TextWidth(text), m.top, text);
  };
  header();
  const int y0 = m.top;
  int y = m.top + h;
  int k = 0;
  for (const QString& line : lines) {
    // A line is printed before the page limit is checked, so the line that passes the limit still
    // goes on the current page. With top 100, h 50, page height 3000 and bottom 100, y is 150 and
    // the limit 2750. Lines at k = 0 to 53 go on one page, and the page breaks after the 54th.
    canvas.TextOut(m.left, y + h * k, line);
    if (y + h * k <= printer.PageHeight() - m.bottom - y) {
      ++k;
      continue;
    }
    k = 0;
    printer.NewPage();
    ++page;
    // The font is set again on each new page before its header is drawn.
    SetPrinterFont(canvas, font);
    header();
    y = y0 + h;
  }
  job.End();
}

// The cells of a table: its column count, and cell (column, row) from row 0.
struct TableCells {
  int columns;
  int rows;
  std::function<QString(int col, int row)> cell;
  int keyColumn;   // the table ends at the first row whose cell here is empty
  bool textFirst;  // the text is drawn before its box
};

// Boxed cells under the title, row by row up to the first row whose key cell is empty; a row that
// would reach the bottom margin goes on a new page under the title again.
void PrintTable(const TableCells& table, const QString& title)
{
  TPrinter& printer = platform::Printer();
  const Margins m = PrinterMargins(printer);
  platform::TPrintJob job(printer);
  TCanvas& canvas = printer.Canvas();
  const auto setUp = [&] {
    // A clear brush keeps the rectangles unfilled, so text drawn before its box stays visible.
    // This setup and the title are repeated on every page.
    canvas.Font().SetSize(10);
    canvas.Brush().SetStyle(platform::TBrushStyle::bsClear);
    canvas.TextOut(m.left, m.top, title);
  };
  setUp();
  const int h = LineHeight(canvas);
  const int width = printer.PageWidth() - m.left - m.right;
  // Columns share the printable width less 10 dots. For example, 4000 dots over 3 columns gives
  // 1330 each. max keeps a table with no columns from dividing by zero.
  const int c = (width - 10) / std::max(table.columns, 1);
  const int bottom = printer.PageHeight() - m.bottom;
  int y = m.top + h;
  int k = 0;  // the row's place on its page
  for (int i = 0; i < table.rows; ++i) {
    // A key column outside the table ends it before its first row, and nothing but the title
    // prints.
    if (table.columns <= table.keyColumn || table.cell(table.keyColumn, i).isEmpty())
      break;
    // The first row on a page is printed in every case. A later row moves to a new page when its
    // box, which spans from y + k*h - h/4 to y + (k+1)*h - h/4, would pass the bottom margin.
    if (k > 0 && y + (k + 1) * h - h / 4 > bottom) {
      printer.NewPage();
      setUp();
      y = m.top + h;
      k = 0;
    }
    for (int j = 0; j < table.columns; ++j) {
      const QString text = table.cell(j, i);
      const int x = m.left + j * c;
      if (table.textFirst)
        canvas.TextOut(x + 10, y + k * h, text);
      canvas.Rectangle(x, y + k * h - h / 4, x + c, y + (k + 1) * h - h / 4);
      if (!table.textFirst)
        canvas.TextOut(x + 10, y + k * h, text);
    }
    ++k;
  }
  job.End();
}

TableCells CellsOf(const platform::TStringGrid& grid)
{
  // String grid cells are passed through by their own indices, and a cell in column 1 ends the
  // table. Each box is drawn before its text.
  return {grid.ColCount(), grid.RowCount(), [&grid](int col, int row) { return grid.Cells(col, row); }, 1, false};
}

// A grid component's data cells: column j, row i is Cell [j + 1, i + 1] as text; the first data column
// ends the table.
TableCells CellsOf(grid::TtsBaseGrid& grid)
{
  // The grid component's cells are 1-based and Latin-1, and their text is drawn before the box.
  return {grid.Cols(), grid.Rows(),
          [&grid](int col, int row) { return platform::FromLatin1(grid.Cell(col + 1, row + 1).AsString()); }, 0,
          true};
}

}  // namespace

// Grids are tried first. Qt text controls and lists print in the widget's font, and the file
// viewer and editor print in their fixed font. Any other control prints nothing.
void PrintControlContents(QWidget* control, const QString& title)
{
  if (const auto* grid = dynamic_cast<const platform::TStringGrid*>(control)) {
    PrintTable(CellsOf(*grid), title);
    return;
  }
  if (auto* grid = dynamic_cast<grid::TtsBaseGrid*>(control)) {
    PrintTable(CellsOf(*grid), title);
    return;
  }
  if (qobject_cast<QPlainTextEdit*>(control) != nullptr || qobject_cast<QTextEdit*>(control) != nullptr ||
      qobject_cast<QListWidget*>(control) != nullptr) {
    PrintLines(LinesOf(control), PrintFontOf(control->font()), title);
    return;
  }
  if (auto* viewer = dynamic_cast<controls::TOvcCustomTextFileViewer*>(control)) {
    PrintLines(LinesOf(control), PrintFontOf(viewer->FixedFont()), title);
    return;
  }
  if (auto* editor = dynamic_cast<controls::TOvcCustomTextFileEditor*>(control))
    PrintLines(LinesOf(control), PrintFontOf(editor->FixedFont()), title);
}

}  // namespace tools
