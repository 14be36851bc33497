// Print jobs on the "PDF file" printer: a failed write is a message, never the end of the program; an
// existing file is never replaced; the file's name is told; a job's title ends with the job.

#include "platform/MessageDlg.h"
#include "platform/ModalRun.h"
#include "platform/PrintJob.h"
#include "platform/Printer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace platform {
namespace {

class PrintJobTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(home_.isValid());
    oldHome_ = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home_.path()));
    TPrinter& printer = Printer();
    oldPrinter_ = printer.PrinterIndex();
    printer.SetPrinterIndex(int(printer.Printers().indexOf(kPdfPrinterName)));
    printer.SetFileName({});
    printer.SetTitle(QStringLiteral("Earlier job"));
  }
  void TearDown() override
  {
    Printer().SetPrinterIndex(oldPrinter_);
    Printer().SetTitle({});
    qputenv("HOME", oldHome_);
  }

  QString Home(const QString& name) const { return QDir(home_.path()).filePath(name); }
  static void PrintAPage()
  {
    TPrintJob job(Printer());
    Printer().Canvas().TextOut(100, 100, QStringLiteral("page"));
    job.End();
  }

  QTemporaryDir home_;
  QByteArray oldHome_;
  int oldPrinter_ = 0;
};

TEST_F(PrintJobTest, AnExistingFileIsKeptAndTheNewNameIsTold)
{
  ASSERT_TRUE(QFile(Home("Iron.pdf")).open(QIODevice::WriteOnly));
  ModalScript script;
  script.ExpectMessage("The element was printed to the file " + QDir::toNativeSeparators(Home("Iron (2).pdf")), mrOk)
      .ExpectMessage("The element was printed to the file " + QDir::toNativeSeparators(Home("Iron (3).pdf")), mrOk);
  EXPECT_TRUE(RunPrintJob(QStringLiteral("Iron"), QStringLiteral("The element was printed to the file "), PrintAPage));
  EXPECT_TRUE(RunPrintJob(QStringLiteral("Iron"), QStringLiteral("The element was printed to the file "), PrintAPage));
  EXPECT_EQ(script.StepsLeft(), 0);
  EXPECT_EQ(QFileInfo(Home("Iron.pdf")).size(), 0);
  EXPECT_TRUE(QFile(Home("Iron (2).pdf")).open(QIODevice::ReadOnly));
  // The job's title and file were its own: the printer is as the earlier job left it.
  EXPECT_EQ(Printer().Title(), QStringLiteral("Earlier job"));
  EXPECT_FALSE(Printer().FileNameSet());
  EXPECT_EQ(Printer().FileName(), Home("Earlier job.pdf"));
}

TEST_F(PrintJobTest, AFailedWriteIsShownAndTheJobEnds)
{
  // The file can be created when the job begins; by its end a folder stands at its place.
  const auto failing = [this] {
    TPrintJob job(Printer());
    Printer().Canvas().TextOut(100, 100, QStringLiteral("page"));
    ASSERT_TRUE(QDir().mkdir(Home("Plot.pdf")));
    job.End();
  };
  ModalScript script;
  script.ExpectMessage("Can't create file " + Home("Plot.pdf"), mrOk);
  EXPECT_FALSE(RunPrintJob(QStringLiteral("Plot"), QStringLiteral("The graph was printed to the file "), failing));
  EXPECT_EQ(script.StepsLeft(), 0);
  EXPECT_FALSE(Printer().Printing());
  EXPECT_TRUE(QFileInfo(Home("Plot.pdf")).isDir());
  EXPECT_EQ(Printer().Title(), QStringLiteral("Earlier job"));

  // A job left by an exception is dropped: no file, no error from the destructor.
  const auto leaving = [] {
    TPrintJob job(Printer(), QStringLiteral("Dropped"));
    throw std::runtime_error("drawing failed");
  };
  script.ExpectMessage(QStringLiteral("drawing failed"), mrOk);
  EXPECT_FALSE(RunPrintJob(QStringLiteral("Plot 2"), QStringLiteral("x "), leaving));
  EXPECT_EQ(script.StepsLeft(), 0);
  EXPECT_FALSE(Printer().Printing());
  EXPECT_EQ(QDir(home_.path()).entryList(QDir::Files), QStringList());
}

// A title typed by the user never names a file outside the home folder, nor a hidden or odd one.
TEST_F(PrintJobTest, ATypedTitleNamesAFileInTheHomeFolder)
{
  const struct {
    const char* title;
    const char* file;
  } cases[] = {
      {"../../etc/passwd", "______etc_passwd.pdf"},
      {"..", "__.pdf"},
      {".).,23Mult", "_).,23Mult.pdf"},
      {"a/b\\c", "a_b_c.pdf"},
      {"line\nbreak\ttab", "line_break_tab.pdf"},
      {"  ", "Vexal.pdf"},
      {"Damped wave", "Damped wave.pdf"},
  };
  for (const auto& c : cases) {
    Printer().SetTitle(QString::fromUtf8(c.title));
    const QFileInfo file(Printer().FileName());
    EXPECT_EQ(file.absolutePath(), QFileInfo(home_.path()).absoluteFilePath()) << c.title;
    EXPECT_EQ(file.fileName(), QString::fromUtf8(c.file)) << c.title;
  }
}

}  // namespace
}  // namespace platform
