/*
 * Tests the text-file functions: ReadTextLines and SplitLines across line-end styles,
 * WriteTextLines with CRLF and unchanged bytes, Unicode lines written and read back whole, and the
 * rule that a failed rewrite keeps the old file and leaves no other file. RewriteTest gives each
 * test a folder holding Vexal.HST with the single line old, plus a helper that expects the "Can't
 * create file" error and then checks both the old content and the folder listing. Failures are
 * forced through folder and file permissions, a file-size limit, a throwing producer, a folder in
 * the file's place and a full disk.
 */
#include "platform/AtomicFile.h"
#include "platform/Exceptions.h"
#include "platform/IniFile.h"
#include "platform/TextFile.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

using Lines = std::vector<std::string>;

TEST(TextFile, MixedLineEndsReadAsTheSameLines)
{
  // The data file mixes line-end styles; all of them read as the same six lines, the fifth one
  // empty.
  const Lines lines = ReadTextLines(QStringLiteral(VEXAL_TEST_DATA_DIR "mixed_line_ends.txt"));
  EXPECT_EQ(lines, (Lines{"first", "second", "third", "fourth", "", "sixth"}));
}

TEST(TextFile, SplitLinesKeepsNoStrayCarriageReturn)
{
  struct Case {
    std::string text;
    Lines lines;
  };
  // Each case pairs a text with its lines: a final line end adds no empty line, CR and LF each end
  // a line alone or together as CRLF, a lone final CR ends the last line, and high bytes pass
  // through unchanged.
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r\n\r\n", {"a", ""}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"\xB2\xB3\r", {"\xB2\xB3"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
}

TEST(TextFile, WritesCrLfAndLatin1Bytes)
{
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("tape.txt"));
  WriteTextLines(path, {"x\xB2 = 4", "", "end"});
  // Every line gets CRLF, the empty and the last ones too, and the high byte is written as the
  // same single byte.
  EXPECT_EQ(ReadFileBytes(path), QByteArray("x\xB2 = 4\r\n\r\nend\r\n"));
}

TEST(TextFile, UnicodeLinesKeepEveryCharacter)
{
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("tape.txt"));
  struct Case {
    QStringList lines;
    QByteArray bytes;  // empty: not checked
  };
  const Case cases[] = {
      {{QStringLiteral("x\u00B2 = 4"), QString()}, QByteArray("x\xB2 = 4\r\n\r\n")},
      {{QStringLiteral("\u6570\u5B66 \U0001F600"), QStringLiteral("x\u00B2")},
       QByteArray("\xE6\x95\xB0\xE5\xAD\xA6 \xF0\x9F\x98\x80\r\nx\xC2\xB2\r\n")},
      {{QStringLiteral("e\u0301 \u05E9\u05DC\u05D5\u05DD"), QStringLiteral("plain")}, {}},
      {{QStringLiteral("\u00C3\u00A9")}, {}},  // Latin-1 bytes that would read as UTF-8
      {{QStringLiteral("\u0080 \u0081")}, {}},  // control characters whose byte reads as a sign of the code page
      {{QStringLiteral("1,50 \u20AC")}, QByteArray("1,50 \xE2\x82\xAC\r\n")},
      // A first line that starts with the mark's character keeps it behind a mark.
      {{QStringLiteral("\uFEFF[s]")}, QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF[s]\r\n")},
      {{QStringLiteral("\u00FF\u00FE")}, QByteArray("\xC3\xBF\xC3\xBE\r\n")},  // no UTF-16 mark
      // NUL bytes in an even length, which would read as no text: UTF-8 with its mark.
      {{QString(QChar(0)) + QStringLiteral("a")}, QByteArray("\xEF\xBB\xBF\0a\r\n", 7)},
  };
  // Every case rewrites the same path, so each write must fully replace what the previous one
  // left.
  for (const Case& c : cases) {
    WriteUnicodeLines(path, c.lines);
    if (!c.bytes.isEmpty()) {
      EXPECT_EQ(ReadFileBytes(path), c.bytes);
    }
    // Whatever encoding the writer picks, reading back gives exactly the lines written; several
    // cases also pin the bytes.
    EXPECT_EQ(ReadUnicodeLines(path), c.lines);
  }
}

TEST(TextFile, ReadingAMissingFileReportsIt)
{
  // A name in the temporary folder that is expected not to exist.
  const QString path = QDir::temp().filePath(QStringLiteral("no-such-vexal-file.txt"));
  try {
    ReadTextLines(path);
    FAIL() << "no error";
  } catch (const EFileError& e) {
    // The message is the fixed text followed by the path.
    EXPECT_EQ(e.Message(), QStringLiteral("Can't open file ") + path);
  }
}

class RewriteTest : public ::testing::Test {
 protected:
  void SetUp() override
  {
    ASSERT_TRUE(dir_.isValid());
    // Each test starts with Vexal.HST holding the single line old.
    path_ = dir_.filePath(QStringLiteral("Vexal.HST"));
    WriteTextLines(path_, {"old"});
  }
  // Runs a rewrite that must fail, then checks that the old content survived and that the folder
  // holds no other file, such as a leftover temporary.
  void ExpectOldFileAndError(const std::function<void()>& rewrite)
  {
    try {
      rewrite();
      ADD_FAILURE() << "no error";
    } catch (const EFileError& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Can't create file ") + path_);
    }
    EXPECT_EQ(ReadTextLines(path_), Lines{"old"});
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("Vexal.HST")});
  }

  QTemporaryDir dir_;
  QString path_;
};

TEST_F(RewriteTest, AnUnwritableFolderKeepsTheOldFile)
{
  // The folder loses its write permission, so no new file can be made beside the old one.
  QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
  QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
  // An effective user id of 0 is not bound by folder permissions, so then the check runs in a
  // child process that first drops to another user and group id.
  if (geteuid() != 0) {
    ExpectOldFileAndError([&] { WriteTextLines(path_, {"new"}); });
  } else {
    // Folder permissions do not bind root: try it as an unprivileged user in a forked child, which
    // shares this folder (the parent removes it afterwards).
    GTEST_FLAG_SET(death_test_style, "fast");
    // The child exits with 0 only if no expectation failed; exit code 2 means the ids could not be
    // dropped.
    EXPECT_EXIT(
        {
          if (setgid(65534) != 0 || setuid(65534) != 0)
            std::_Exit(2);
          ExpectOldFileAndError([&] { WriteTextLines(path_, {"new"}); });
          std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
  }
  // Write permission comes back so that the temporary folder can be removed.
  QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A read-only file in a writable folder: the rename could replace it, but no writer may.
TEST_F(RewriteTest, AReadOnlyFileIsRefusedAndKept)
{
  const auto readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
  ASSERT_TRUE(QFile::setPermissions(path_, readOnly));
  // The inode number tells whether the file was replaced by a new one or kept.
  const auto inode = [&] {
    struct stat status {};
    ::stat(QFile::encodeName(path_).constData(), &status);
    return status.st_ino;
  };
  const auto before = inode();
  // Every writer is refused in the same way: line writing, WriteFileAtomic, CheckCanCreate on its
  // own, and an ini write.
  ExpectOldFileAndError([&] { WriteTextLines(path_, {"new"}); });
  ExpectOldFileAndError([&] { WriteFileAtomic(path_, QByteArray("new")); });
  ExpectOldFileAndError([&] { CheckCanCreate(path_); });
  ExpectOldFileAndError([&] {
    TIniFile settings(path_);
    settings.WriteInteger(QStringLiteral("Calc"), QStringLiteral("Digits"), 15);
  });
  const QString link = dir_.filePath(QStringLiteral("link.HST"));
  // A link to the read-only file is refused too, and the error names the link's path.
  ASSERT_TRUE(QFile::link(path_, link));
  try {
    WriteTextLines(link, {"new"});
    ADD_FAILURE() << "no error through the link";
  } catch (const EFileError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Can't create file ") + link);
  }
  EXPECT_EQ(ReadTextLines(path_), Lines{"old"});
  // The same inode and the same read-only mode show that the file was neither replaced nor
  // changed.
  EXPECT_EQ(inode(), before);
  const auto modeBits = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                        QFile::ReadOther | QFile::WriteOther;
  EXPECT_EQ(QFile::permissions(path_) & modeBits, readOnly);
  QFile::remove(link);
  // Made writable again, the same file is replaced as usual.
  ASSERT_TRUE(QFile::setPermissions(path_, readOnly | QFile::WriteOwner));
  // Once writable again, the file is rewritten normally.
  WriteTextLines(path_, {"new"});
  EXPECT_EQ(ReadTextLines(path_), Lines{"new"});
}

TEST_F(RewriteTest, AWriteFailingMidwayKeepsTheOldFile)
{
  // A file-size limit makes the write fail part of the way through, for root as well.
  const testsupport::TFileSizeLimit limit(4096);
  ASSERT_TRUE(limit.Applied());
  const Lines many(2000, std::string(40, 'x'));
  ExpectOldFileAndError([&] { WriteTextLines(path_, many); });
}

TEST_F(RewriteTest, AnErrorWhileProducingTheTextKeepsTheOldFile)
{
  // The producer writes part of its text and then throws; the exception comes out of RewriteFile
  // and the old file is kept.
  EXPECT_THROW(RewriteFile(path_,
                           [](QIODevice& out) {
                             out.write("half");
                             throw std::runtime_error("producer failed");
                           }),
               std::runtime_error);
  EXPECT_EQ(ReadTextLines(path_), Lines{"old"});
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("Vexal.HST")});
}

TEST_F(RewriteTest, TheRenameFailingKeepsWhatStandsThere)
{
  // A folder of the file's name can't be replaced by a file.
  const QString folder = dir_.filePath(QStringLiteral("Vexal.USR"));
  // A folder stands where the file should go, and a file can't replace it.
  ASSERT_TRUE(QDir().mkdir(folder));
  try {
    WriteTextLines(folder, {"x = 1"});
    ADD_FAILURE() << "no error";
  } catch (const EFileError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Can't create file ") + folder);
  }
  // The folder is still there, and no partial file was left beside it.
  EXPECT_TRUE(QFileInfo(folder).isDir());
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("Vexal.HST")});
}

TEST(FullDisk, EveryRewriteKeepsTheOldFileAndSaysSo)
{
  const testsupport::FullDisk disk;
  if (!disk.Mounted())
    GTEST_SKIP() << disk.Why();
  const QString text = QString::fromStdString(disk.Path("Vexal.HST"));
  const QString ini = QString::fromStdString(disk.Path("Vexal.INI"));
  WriteTextLines(text, {"1+2", "3"});
  WriteTextLines(ini, {"[Calc]", "Digits=12"});
  // Both files are written before the disk is filled, so each later rewrite must fail.
  disk.Fill();

  const auto expectRefused = [](const QString& path, const std::function<void()>& write) {
    try {
      write();
      ADD_FAILURE() << "no error for " << path.toStdString();
    } catch (const EFileError& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Can't create file ") + path);
    }
  };
  // Small contents stay in a write buffer until the end: the failure shows only at the flush.
  expectRefused(text, [&] { WriteTextLines(text, {"4*5"}); });
  // A larger text, 500 lines of 62 bytes or 31000 bytes in all, is refused in the same way.
  expectRefused(text, [&] { WriteTextLines(text, std::vector<std::string>(500, std::string(60, 'x'))); });
  expectRefused(text, [&] { WriteFileAtomic(text, QByteArray(10, 'b')); });
  TIniFile settings(ini);
  // The ini file's own write is refused in the same way.
  expectRefused(ini, [&] { settings.WriteInteger(QStringLiteral("Calc"), QStringLiteral("Digits"), 15); });
  // A new file is refused too, and it must not be left behind empty.
  expectRefused(QString::fromStdString(disk.Path("new.txt")), [&] {
    WriteTextLines(QString::fromStdString(disk.Path("new.txt")), {"new"});
  });

  EXPECT_EQ(ReadTextLines(text), (Lines{"1+2", "3"}));
  EXPECT_EQ(ReadTextLines(ini), (Lines{"[Calc]", "Digits=12"}));
  // Only the two old files remain: no temporary file and no new one.
  EXPECT_EQ(QDir(QString::fromStdString(disk.Path(""))).entryList(QDir::Files),
            (QStringList{QStringLiteral("Vexal.HST"), QStringLiteral("Vexal.INI")}));
}

TEST_F(RewriteTest, KeepsTheModeOfTheOldFileAndWritesThroughALink)
{
  // Owner read-write plus group read differs from the mode a new file would get, so keeping it can
  // be seen.
  QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
  const QString link = dir_.filePath(QStringLiteral("link.HST"));
  ASSERT_TRUE(QFile::link(path_, link));
  // Writing through the link replaces the target's content, and the link itself stays a link.
  WriteTextLines(link, {"new"});
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(ReadTextLines(path_), Lines{"new"});
  // The target keeps the mode it had before the rewrite.
  EXPECT_EQ(QFile::permissions(path_) & 0x7077, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
}

}  // namespace
}  // namespace platform
