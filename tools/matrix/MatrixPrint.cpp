/*
 * Prints matrices on the platform printer. A page layout turns the millimetre margins into printer
 * dots. One table routine draws a name line and then boxed rows of cells, starting a new page when
 * a row would pass the bottom margin. The grid printout writes the operation line first and then
 * each grid with its heading row and column; the stored-matrix printout draws one table of
 * formatted values. Each printout runs inside a print job that End closes, and the margins are
 * read from the settings file on every print.
 */
#include "tools/matrix/MatrixPrint.h"

#include "platform/Canvas.h"
#include "platform/ClipboardText.h"
#include "platform/IniFile.h"
#include "platform/IniRange.h"
#include "platform/PrintJob.h"
#include "platform/Printer.h"
#include "tools/matrix/MatrixText.h"

#include <cmath>
#include <cstdlib>
#include <functional>

namespace tools {

namespace {

using platform::TCanvas;
using platform::TPrinter;

// The page layout in printer dots: margins converted with the horizontal resolution.
struct TPageLayout {
  TPageLayout(TPrinter& printer, const TPrintMargins& margins)
  {
    // Millimetres become dots at 25.4 mm per inch; for example, at a resolution of 600 the 25 mm
    // left margin is round(25 * 23.622) = 591 dots.
    const double dotsPerMm = printer.Resolution() / 25.4;
    const auto dots = [dotsPerMm](int mm) { return static_cast<int>(std::nearbyint(mm * dotsPerMm)); };
    left = dots(margins.Left);
    top = dots(margins.Top);
    // The printable width leaves the left margin's width on both sides of the page.
    width = printer.PageWidth() - 2 * left;
    bottom = printer.PageHeight() - dots(margins.Bottom);
    TCanvas& canvas = printer.Canvas();
    canvas.Font().SetSize(10);
    canvas.Brush().SetStyle(platform::TBrushStyle::bsClear);
    // A line is twice the font's height; abs is taken because Height can come out negative.
    lineHeight = 2 * std::abs(canvas.Font().Height());
  }
  int left = 0;
  int top = 0;
  int width = 0;
  int bottom = 0;
  int lineHeight = 0;
};

QString Text(const std::string& latin1) { return platform::FromLatin1(latin1); }

// Boxed cells of a table under its name from y on; a row that would pass the bottom starts a page.
void PrintMatrixTable(TPrinter& printer, const TPageLayout& page, int& y, const std::string& name, int rows, int cols,
                const std::function<std::string(int row, int col)>& cell)
{
  const int h = page.lineHeight;
  printer.Canvas().TextOut(page.left, y, Text(name));
  y += h;
  // The columns share the width equally, less 10 dots; for example, a width of 4000 with 5 columns
  // gives cells of (4000 - 10) / 5 = 798 dots.
  const int c = (page.width - 10) / cols;
  for (int i = 0; i < rows; ++i) {
    // The y > page.top test stops a row that would not fit even on a fresh page from opening one
    // empty page after another.
    if (y + h > page.bottom && y > page.top) {
      printer.NewPage();
      // The font size and clear brush are set again on the new page, as the layout set them for
      // the first one.
      printer.Canvas().Font().SetSize(10);
      printer.Canvas().Brush().SetStyle(platform::TBrushStyle::bsClear);
      y = page.top;
    }
    TCanvas& canvas = printer.Canvas();
    for (int j = 0; j < cols; ++j) {
      // Each box starts a quarter line above the text's y and is one line tall; the text is
      // indented 10 dots inside it.
      canvas.Rectangle(page.left + j * c, y - h / 4, page.left + (j + 1) * c, y + h - h / 4);
      canvas.TextOut(page.left + j * c + 10, y, Text(cell(i, j)));
    }
    y += h;
  }
}

}  // namespace

TPrintMargins ReadPrintMargins(const QString& settingsFile)
{
  const platform::TIniFile ini(settingsFile);
  // Each margin is read with its TPrintMargins default as the fallback and with 0 and
  // kMaxPrintMargin as the bounds.
  const auto margin = [&ini](const char* key, int defaultValue) {
    return platform::ReadIntegerIn(ini, QStringLiteral("Print"), QString::fromLatin1(key), defaultValue, 0,
                                   kMaxPrintMargin);
  };
  TPrintMargins m;
  m.Left = margin("Left", m.Left);
  m.Top = margin("Top", m.Top);
  m.Right = margin("Right", m.Right);
  m.Bottom = margin("Bottom", m.Bottom);
  return m;
}

void PrintMatrixGrids(TPrinter& printer, const TPrintMargins& margins, const std::string& operationLine,
                      const std::vector<const TMatrixGrid*>& grids)
{
  platform::TPrintJob job(printer);
  const TPageLayout page(printer, margins);
  printer.Canvas().TextOut(page.left, page.top, Text(operationLine));
  // The operation line takes the first line, so the tables start one line below it.
  int y = page.top + page.lineHeight;
  for (const TMatrixGrid* grid : grids) {
    const std::string name = grid->Name();
    // The table is one row and one column larger than the matrix so it can hold the headings. Row
    // 0 and column 0 map to headings, and every other cell goes to grid->Cell with the same
    // 1-based indices.
    PrintMatrixTable(printer, page, y, name, grid->Rows() + 1, grid->Cols() + 1, [&](int row, int col) -> std::string {
      if (row == 0)
        return col == 0 ? std::string() : ColHeading(name, col);
      if (col == 0)
        return RowHeading(name, row);
      return grid->Cell(row, col);
    });
  }
  job.End();
}

void PrintStoredMatrix(TPrinter& printer, const TPrintMargins& margins, const std::string& name,
                       const TMatrix& matrix)
{
  platform::TPrintJob job(printer);
  const TPageLayout page(printer, margins);
  int y = page.top;
  // Stored matrices are indexed from 0, so the table's cell (i, j) maps straight to GetElement(i,
  // j).
  PrintMatrixTable(printer, page, y, name, matrix.RowCount(), matrix.ColCount(),
             [&](int row, int col) { return MatrixValueText(matrix.GetElement(row, col)); });
  job.End();
}

}  // namespace tools
