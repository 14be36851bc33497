/*
 * Records a printed document as one TMetafile per page. Begin starts a canvas at the printer's
 * resolution, NewPage and End each move the records drawn so far into a new page, and Abort drops
 * everything. TRecordPrinting points a printer at a document for its own lifetime.
 */
#include "platform/PrintDocument.h"

#include "platform/Printer.h"

namespace platform {

// Records with the printer's resolution, so fonts take their printed sizes.
class TPrintDocument::TPageCanvas : public TRecordingCanvas {
public:
  explicit TPageCanvas(int resolution) : resolution_(resolution) { Font().SetPixelsPerInch(resolution); }
  int PixelsPerInch() const override { return resolution_; }
  int BitsPerPixel() const override { return 24; }

private:
  int resolution_;
};

TPrintDocument::TPrintDocument() = default;
TPrintDocument::~TPrintDocument() = default;

void TPrintDocument::Begin(int pageWidth, int pageHeight, int resolution)
{
  pages_.clear();
  // Page size and resolution are at least 1, so a page never has zero extent.
  pageWidth_ = std::max(1, pageWidth);
  pageHeight_ = std::max(1, pageHeight);
  resolution_ = std::max(1, resolution);
  canvas_ = std::make_unique<TPageCanvas>(resolution_);
  canvas_->SetDeviceBounds({0, 0, pageWidth_, pageHeight_});
  recording_ = true;
}

void TPrintDocument::TakePage()
{
  TMetafile page;
  page.SetSize(pageWidth_, pageHeight_);
  page.SetRecords(canvas_->TakeRecords());
  pages_.push_back(std::move(page));
}

void TPrintDocument::NewPage()
{
  if (!recording_)
    return;
  TakePage();
}

void TPrintDocument::End()
{
  if (!recording_)
    return;
  TakePage();
  recording_ = false;
}

void TPrintDocument::Abort()
{
  pages_.clear();
  if (canvas_)
    canvas_->Clear();
  recording_ = false;
}

TCanvas& TPrintDocument::Canvas()
{
  // A canvas made here before any Begin uses the last resolution; Begin replaces it, dropping
  // whatever it recorded.
  if (!canvas_)
    canvas_ = std::make_unique<TPageCanvas>(resolution_);
  return *canvas_;
}

TRecordPrinting::TRecordPrinting(TPrinter& printer, TPrintDocument& document) : printer_(printer)
{
  printer_.SetRecordTo(&document);
}

TRecordPrinting::~TRecordPrinting()
{
  printer_.SetRecordTo(nullptr);
}

}  // namespace platform
