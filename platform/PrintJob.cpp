/*
 * Brackets a job between BeginDoc and EndDoc and lends the printer a title, plus an unused file
 * name for the PDF printer, for one job. TPrintJob and TJobName each save what they replace and
 * give it back in their destructors. RunPrintJob runs the caller's drawing inside a TJobName and
 * names the written file only after that scope has ended.
 */
#include "platform/PrintJob.h"

#include "platform/ExceptionBoundary.h"
#include "platform/MessageDlg.h"
#include "platform/Printer.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

TPrintJob::TPrintJob(TPrinter& printer, const QString& title)
    : printer_(printer), oldTitle_(printer.Title()), titled_(true)
{
  printer_.SetTitle(title);
  try {
    printer_.BeginDoc();
  } catch (...) {
    // A constructor that throws gets no destructor call, so the old title is put back here before
    // rethrowing.
    printer_.SetTitle(oldTitle_);
    throw;
  }
}

TPrintJob::TPrintJob(TPrinter& printer) : printer_(printer)
{
  printer_.BeginDoc();
}

TPrintJob::~TPrintJob()
{
  printer_.Abort();  // nothing when End ran
  if (titled_)
    printer_.SetTitle(oldTitle_);
}

void TPrintJob::End()
{
  if (printer_.Printing())
    printer_.EndDoc();
}

namespace {

bool Taken(const QString& path)
{
  const QFileInfo info(path);
  // isSymLink also counts a link whose target is gone, which exists() reports as absent, so such a
  // name is never reused.
  return info.exists() || info.isSymLink();
}

// The job's title and the file it writes, for its length only.
class TJobName {
public:
  // An unset file name is saved as empty, so restoring it brings back the default that FileName
  // derives from the title.
  TJobName(TPrinter& printer, const QString& title)
      : printer_(printer), oldTitle_(printer.Title()), oldFileName_(printer.FileNameSet() ? printer.FileName() : QString())
  {
    printer_.SetTitle(title);
    if (printer_.IsPdfPrinter()) {
      // Asked after SetTitle, so a default name already follows the new title.
      path_ = FreeFileName(printer_.FileName());
      printer_.SetFileName(path_);
    }
  }
  ~TJobName()
  {
    printer_.SetTitle(oldTitle_);
    printer_.SetFileName(oldFileName_);
  }
  TJobName(const TJobName&) = delete;
  TJobName& operator=(const TJobName&) = delete;

  const QString& Path() const { return path_; }  // empty for a printer that is not "PDF file"

private:
  TPrinter& printer_;
  QString oldTitle_;
  QString oldFileName_;
  QString path_;
};

}  // namespace

QString FreeFileName(const QString& path)
{
  const QFileInfo info(path);
  const QString suffix = info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();
  QString candidate = path;
  // E.g. with "tape.pdf" taken, "tape (2).pdf" is tried, then "tape (3).pdf" and so on, all in the
  // same folder.
  for (int n = 2; Taken(candidate); ++n)
    candidate = info.dir().filePath(QStringLiteral("%1 (%2)%3").arg(info.completeBaseName()).arg(n).arg(suffix));
  return candidate;
}

bool RunPrintJob(const QString& title, const QString& printedTo, const std::function<void()>& print)
{
  QString path;
  try {
    const TJobName name(Printer(), title);
    path = name.Path();
    print();
  } catch (...) {  // no printer, or the printer failed
    ShowCurrentException();
    return false;
  }
  // Reached after TJobName is destroyed, so the box shows with the printer's own title and file
  // name back.
  if (!path.isEmpty())
    MessageDlg(printedTo + QDir::toNativeSeparators(path), mtInformation, mbOK);
  return true;
}

}  // namespace platform
