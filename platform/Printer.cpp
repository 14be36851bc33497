/*
 * Holds the printer's settings and runs one job at a time. BeginDoc either hands the job to a
 * recording TPrintDocument or builds a TPage: a QPdfWriter writing into memory for the PDF
 * printer, else a QPrinter on the chosen queue, each with a painter scaled from the printer's dots
 * to the device's units. The shared canvas reaches that painter through a callback that yields
 * null outside a job. EndDoc and Abort end the painter and drop the page, only EndDoc writes the
 * PDF, and the settings refuse changes while a job runs.
 */
#include "platform/Printer.h"

#include "platform/AtomicFile.h"
#include "platform/CanvasRounding.h"
#include "platform/Exceptions.h"
#include "platform/PrintDocument.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

namespace platform {

// The device of one print job and its painter.
class TPrinter::TPage {
public:
  // Declared before pdfBuffer, which takes its address when constructed; the painter, declared
  // last, is destroyed first.
  QByteArray pdfBytes;  // the "PDF file" document, written to its file as a whole at the end
  QBuffer pdfBuffer{&pdfBytes};
  std::unique_ptr<QPdfWriter> pdf;
  std::unique_ptr<QPrinter> printer;
  QPainter painter;

  QPagedPaintDevice* Device() const
  {
    return pdf ? static_cast<QPagedPaintDevice*>(pdf.get()) : static_cast<QPagedPaintDevice*>(printer.get());
  }
};

namespace {

// Draws on the page of the running job; nothing between jobs.
class TPrinterCanvas : public TPainterCanvas {
public:
  explicit TPrinterCanvas(TPrinter& printer, QPainter* (*painter)(TPrinter&)) : printer_(printer), painter_(painter) {}
  int PixelsPerInch() const override { return printer_.Resolution(); }
  TRect DeviceBounds() const override { return {0, 0, printer_.PageWidth(), printer_.PageHeight()}; }
  int BitsPerPixel() const override { return 24; }

protected:
  QPainter* BeginPaint() override { return painter_(printer_); }
  void EndPaint() override {}
  bool HasRasterOps() const override { return false; }

private:
  TPrinter& printer_;
  QPainter* (*painter_)(TPrinter&);
};

// A title typed by the user as a file's name in the home folder: no separator, no "..", no control or
// format character, no leading dot (a hidden file).
QString FileTitleOf(const QString& title)
{
  QString name;
  // E.g. "../a:b" becomes ".._a_b" after this pass and "___a_b" after the ".." replacement below.
  for (const QChar c : title) {
    const bool unsafe = c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
                        QStringLiteral("/\\:*?\"<>|").contains(c);
    name += unsafe ? QChar(u'_') : c;
  }
  name = name.trimmed();
  name.replace(QStringLiteral(".."), QStringLiteral("__"));
  // Checked after trimming, so " .x" also becomes "_x".
  if (name.startsWith(QLatin1Char('.')))
    name[0] = QChar(u'_');
  return name.isEmpty() ? QStringLiteral("Vexal") : name;
}

QPageLayout::Orientation ToQtOrientation(TPrinterOrientation o)
{
  return o == TPrinterOrientation::poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

}  // namespace

TPrinter::TPrinter()
{
  const QString system = QPrinterInfo::defaultPrinterName();
  // With no system default the PDF printer is chosen, so the name is never empty after
  // construction.
  printerName_ = system.isEmpty() ? kPdfPrinterName : system;
  // The canvas asks for the painter at each paint; it gets null between jobs and while recording,
  // as no TPage exists then.
  canvas_ = std::make_unique<TPrinterCanvas>(*this, [](TPrinter& p) -> QPainter* {
    return p.printing_ && p.page_ && p.page_->painter.isActive() ? &p.page_->painter : nullptr;
  });
  canvas_->Font().SetPixelsPerInch(resolution_);
}

TPrinter::~TPrinter()
{
  if (printing_)
    Abort();
}

QStringList TPrinter::Printers() const
{
  QStringList names = QPrinterInfo::availablePrinterNames();
  // Removed, then appended, so the PDF printer is listed once and last even if a system queue
  // bears the same name.
  names.removeAll(kPdfPrinterName);
  names << kPdfPrinterName;
  return names;
}

int TPrinter::PrinterIndex() const
{
  // -1 when the current name is no longer listed.
  return int(Printers().indexOf(printerName_));
}

void TPrinter::SetPrinterIndex(int index)
{
  RequireIdle();
  const QStringList names = Printers();
  if (index >= 0 && index < names.size()) {
    printerName_ = names[index];
    return;
  }
  const QString system = QPrinterInfo::defaultPrinterName();
  printerName_ = system.isEmpty() ? kPdfPrinterName : system;
}

QString TPrinter::PrinterName() const
{
  return printerName_;
}

QString TPrinter::FileName() const
{
  if (!fileName_.isEmpty())
    return fileName_;
  return QDir::home().filePath(FileTitleOf(title_) + QStringLiteral(".pdf"));
}

void TPrinter::SetOrientation(TPrinterOrientation orientation)
{
  RequireIdle();
  orientation_ = orientation;
}

void TPrinter::SetPaperSize(QPageSize::PageSizeId paper)
{
  RequireIdle();
  paper_ = paper;
}

void TPrinter::SetResolution(int dpi)
{
  RequireIdle();
  // E.g. 50 becomes 72 and 5000 becomes 2400.
  resolution_ = std::clamp(dpi, 72, 2400);
  // The size is read before the density changes and set again after it, so the font is rebuilt
  // under the new dots per inch.
  const int size = canvas_->Font().Size();
  canvas_->Font().SetPixelsPerInch(resolution_);
  canvas_->Font().SetSize(size);
}

int TPrinter::PageWidth() const
{
  const QSizeF mm = QPageSize(paper_).size(QPageSize::Millimeter);
  const double side = orientation_ == TPrinterOrientation::poPortrait ? mm.width() : mm.height();
  // E.g. A4 portrait at 600 dpi: 210 / 25.4 × 600 ≈ 4960.6, rounded to 4961 dots; its 297 mm
  // height gives about 7016.
  return SafeRound(side / 25.4 * resolution_);
}

int TPrinter::PageHeight() const
{
  const QSizeF mm = QPageSize(paper_).size(QPageSize::Millimeter);
  const double side = orientation_ == TPrinterOrientation::poPortrait ? mm.height() : mm.width();
  return SafeRound(side / 25.4 * resolution_);
}

void TPrinter::RequireIdle() const
{
  if (printing_)
    throw EPrinter("Printing in progress");
}

void TPrinter::SetRecordTo(TPrintDocument* document)
{
  RequireIdle();
  record_ = document;
}

void TPrinter::BeginDoc()
{
  RequireIdle();
  if (record_) {
    // Recording opens no device; the document's canvas takes this canvas's font so both draw text
    // alike.
    record_->Begin(PageWidth(), PageHeight(), resolution_);
    record_->Canvas().Font().Assign(canvas_->Font());
    printing_ = true;
    aborted_ = false;
    pageNumber_ = 1;
    return;
  }
  auto page = std::make_unique<TPage>();
  // Zero margins, matching page sizes that cover the whole sheet.
  const QPageLayout layout(QPageSize(paper_), ToQtOrientation(orientation_), QMarginsF(0, 0, 0, 0));
  if (IsPdfPrinter()) {
    try {
      // Checked before painting starts, so a file CheckCanCreate rejects fails the job before any
      // page is drawn; the file error becomes EPrinter so callers catch one type.
      CheckCanCreate(FileName());
    } catch (const EFileError& error) {
      throw EPrinter(error.Message().toStdString());
    }
    // The PDF is built in memory and reaches the disk only in EndDoc.
    page->pdfBuffer.open(QIODevice::WriteOnly);
    page->pdf = std::make_unique<QPdfWriter>(&page->pdfBuffer);
    page->pdf->setResolution(resolution_);
    page->pdf->setPageLayout(layout);
    page->pdf->setTitle(title_);
    page->pdf->setCreator(QStringLiteral("Vexal"));
  } else {
    page->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    page->printer->setPrinterName(printerName_);
    page->printer->setResolution(resolution_);
    page->printer->setFullPage(true);
    page->printer->setPageLayout(layout);
    page->printer->setCopyCount(copies_);
    page->printer->setDocName(title_);
  }
  // On failure page is still local and is destroyed, leaving page_, printing_ and the page number
  // as they were.
  if (!page->painter.begin(page->Device()))
    throw EPrinter(IsPdfPrinter() ? "Can't create file " + FileName().toStdString()
                                  : "Can't print on " + printerName_.toStdString());
  // Our dots onto the device's units.
  const QPaintDevice* device = page->Device();
  // E.g. a device reporting 1200 units across a sheet that PageWidth gives as 600 dots scales by
  // 2.
  page->painter.scale(double(device->width()) / PageWidth(), double(device->height()) / PageHeight());
  page_ = std::move(page);
  printing_ = true;
  aborted_ = false;
  pageNumber_ = 1;
  // A new document starts on the page as it is, whatever mapping an earlier job left on the canvas.
  canvas_->ResetMapping();
  const int size = canvas_->Font().Size();
  canvas_->Font().SetPixelsPerInch(resolution_);
  canvas_->Font().SetSize(size);
}

void TPrinter::NewPage()
{
  if (!printing_)
    throw EPrinter("Printer is not currently printing");
  if (record_)
    record_->NewPage();
  else
    page_->Device()->newPage();
  ++pageNumber_;
}

void TPrinter::FinishPainting()
{
  // The painter is ended before the page is destroyed, so its device never goes away under an
  // active painter.
  if (page_ && page_->painter.isActive())
    page_->painter.end();
  page_.reset();
  printing_ = false;
}

void TPrinter::EndDoc()
{
  if (!printing_)
    throw EPrinter("Printer is not currently printing");
  if (record_) {
    record_->End();
    printing_ = false;
    return;
  }
  // Ending the painter completes the PDF in the buffer; the bytes are copied before FinishPainting
  // destroys that buffer.
  if (page_->painter.isActive())
    page_->painter.end();
  const bool pdf = page_->pdf != nullptr;
  const QByteArray document = pdf ? page_->pdfBytes : QByteArray();
  FinishPainting();
  if (!pdf)
    return;
  try {
    // Written after printing_ is cleared, so even a failed write leaves the printer idle for the
    // next job.
    WriteFileAtomic(FileName(), document);
  } catch (const EFileError& error) {
    throw EPrinter(error.Message().toStdString());
  }
}

void TPrinter::Abort()
{
  if (!printing_)
    return;
  if (record_)
    record_->Abort();
  // Only a system queue has a job to cancel; a PDF job has only memory to drop.
  if (page_ && page_->printer)
    page_->printer->abort();
  FinishPainting();  // a "PDF file" document is dropped unwritten; an older file of its name stays
  aborted_ = true;
}

TCanvas& TPrinter::Canvas()
{
  // While recording, drawing goes to the document's current page and so follows its NewPage calls.
  if (record_ && printing_)
    return record_->Canvas();
  return *canvas_;
}

TPrinter& Printer()
{
  // Constructed on first use and shared for the rest of the program.
  static TPrinter printer;
  return printer;
}

}  // namespace platform
