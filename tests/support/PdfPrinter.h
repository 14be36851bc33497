#pragma once
// The "PDF file" printer set up as the printing tests take it: A4 portrait at 600 dpi (4961 x 7016
// dots), writing to a file.

#include "platform/Printer.h"

#include <QString>

namespace testsupport {

inline platform::TPrinter& UseA4PdfPrinter(const QString& file)
{
  platform::TPrinter& printer = platform::Printer();
  printer.SetPrinterIndex(int(printer.Printers().indexOf(platform::kPdfPrinterName)));
  printer.SetFileName(file);
  printer.SetPaperSize(QPageSize::A4);
  printer.SetOrientation(platform::TPrinterOrientation::poPortrait);
  printer.SetResolution(600);
  return printer;
}

}  // namespace testsupport
