#pragma once
// A print job: the document is begun and ended around the printing, and its title and file name are the
// job's own for its length only, so nothing of one job stays for the next. The "PDF file" printer writes a
// new file each time (never replacing an earlier one) and says where; a failure is shown in an error box.

#include <QString>
#include <functional>

namespace platform {

class TPrinter;

// One document on the printer for the length of a scope. End ends it and raises when the output can't be
// written; a job left without End (an exception on the way) is aborted: the destructor never raises.
class TPrintJob {
public:
  // title: the job's name while it runs (the PDF's title; the file's name when none is chosen).
  TPrintJob(TPrinter& printer, const QString& title);
  explicit TPrintJob(TPrinter& printer);
  ~TPrintJob();
  TPrintJob(const TPrintJob&) = delete;
  TPrintJob& operator=(const TPrintJob&) = delete;

  void End();

private:
  TPrinter& printer_;
  QString oldTitle_;
  bool titled_ = false;
};

// The path itself when no file (nor a link) is there, else the first free "name (n).ext" beside it.
QString FreeFileName(const QString& path);

// Runs print as a job named title on the program's printer; printedTo is the start of the message that
// names the file written, e.g. "The tape was printed to the file ". Returns false when it failed (the
// failure has been shown).
bool RunPrintJob(const QString& title, const QString& printedTo, const std::function<void()>& print);

}  // namespace platform
