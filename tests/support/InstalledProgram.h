#pragma once
// Other programs that read back what Vexal writes (PDF, pictures, metafiles). Each comes from a Debian
// package that `make deps` installs; a missing one fails the test with the package's name, never skips it.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace testsupport {

// The Debian package that brings a program the tests run.
inline QString PackageOf(const QString& program)
{
  struct Source {
    const char* program;
    const char* package;
  };
  static const Source sources[] = {
      {"pdftotext", "poppler-utils"}, {"pdftoppm", "poppler-utils"}, {"pdfinfo", "poppler-utils"},
      {"identify", "imagemagick"},    {"emf2svg-conv", "emf2svg"},   {"wmf2svg", "libwmf-bin"},
      {"python3", "python3"},
  };
  for (const Source& s : sources)
    if (program == QLatin1String(s.program))
      return QString::fromLatin1(s.package);
  return QStringLiteral("(unknown: add it to the Makefile's PACKAGES)");
}

// The program's full path; a test failure naming its package when it is not installed.
inline QString InstalledProgram(const QString& program)
{
  const QString path = QStandardPaths::findExecutable(program);
  if (path.isEmpty())
    ADD_FAILURE() << program.toStdString() << " is not installed: it comes from the Debian package "
                  << PackageOf(program).toStdString() << " (make deps installs it)";
  return path;
}

struct ProgramRun {
  bool finished = false;  // found, started and ended normally within the time allowed
  int exitCode = -1;
  QByteArray standardOutput;
  QByteArray standardError;

  bool Succeeded() const { return finished && exitCode == 0; }
};

// Runs an installed program to its end; a missing program or one that does not end is a test failure.
inline ProgramRun RunInstalledProgram(const QString& program, const QStringList& arguments, int timeoutMs = 60000)
{
  ProgramRun run;
  const QString path = InstalledProgram(program);
  if (path.isEmpty())
    return run;
  QProcess process;
  process.start(path, arguments);
  if (!process.waitForFinished(timeoutMs)) {
    ADD_FAILURE() << program.toStdString() << " did not finish: " << process.errorString().toStdString();
    process.kill();
    process.waitForFinished(1000);
    return run;
  }
  run.finished = process.exitStatus() == QProcess::NormalExit;
  run.exitCode = process.exitCode();
  run.standardOutput = process.readAllStandardOutput();
  run.standardError = process.readAllStandardError();
  return run;
}

// What the program prints on its standard output, as UTF-8 text; empty when it fails.
inline QString InstalledProgramOutput(const QString& program, const QStringList& arguments, int timeoutMs = 60000)
{
  const ProgramRun run = RunInstalledProgram(program, arguments, timeoutMs);
  return run.Succeeded() ? QString::fromUtf8(run.standardOutput) : QString();
}

// What a converter writes to its output file, as UTF-8 text; a failure when it does not succeed.
inline QString ConvertedFile(const QString& program, const QStringList& arguments, const QString& output)
{
  const ProgramRun run = RunInstalledProgram(program, arguments);
  EXPECT_TRUE(run.Succeeded()) << program.toStdString() << ": " << run.standardError.toStdString();
  QFile file(output);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The laid-out text of a PDF, page by page (pdftotext ends each page with a form feed).
inline QStringList PdfTextPages(const QString& pdf)
{
  QStringList pages =
      InstalledProgramOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}).split('\f');
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
    pages.removeLast();
  return pages;
}

}  // namespace testsupport
