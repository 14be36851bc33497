/*
 * Tests TGraphMemIniFile, an in-memory INI store loaded from a path. Lookups of sections and names
 * ignore case, and typed reads parse the stored text or fall back to the caller's default. The
 * file is rewritten in sections with CRLF line ends, and only when a change is pending. Changes
 * reach disk through UpdateFile or when the object is destroyed: a failed UpdateFile throws
 * platform::EFileError and leaves the object modified, while a failed write at destruction comes
 * up as a message box, which the last test answers through a ModalScript. TReadOnlyFolder supplies
 * a folder that can be made unwritable both for an ordinary user and for root.
 */
#include "plot/support/GraphMemIniFile.h"

#include "platform/Exceptions.h"
#include "platform/MessageDlg.h"
#include "platform/ModalRun.h"
#include "tests/support/FullDisk.h"

#include <gtest/gtest.h>

#include <climits>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plot {
namespace {

// Gives each test its own temporary folder with a plot.ini path in it; the file itself exists only
// after Write.
struct TIniFixture {
  TIniFixture() { path = dir.filePath(QStringLiteral("plot.ini")); }
  // Write stores the bytes exactly as given, so each test picks its own line ends; the ASSERT
  // leaves only this helper, not the calling test.
  void Write(const QByteArray& text) const
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  QByteArray Read() const
  {
    QFile file(path);
    // An absent or unreadable file reads as empty bytes, so a content comparison fails instead of
    // crashing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QTemporaryDir dir;
  QString path;
};

TEST(GraphMemIniFile, NamesAreFoundWithoutRegardToCase)
{
  TIniFixture f;
  // A and a differ only in case, the Formula value itself holds '=', and "loose line" has no '='
  // at all.
  f.Write("[Plot1]\r\nA=1\r\na=2\r\nPlot_MinLogVAlue=1E-10\r\nFormula=y=x*2\r\nloose line\r\n");
  TGraphMemIniFile ini(f.path);
  // Of the two names that match "a", the first wins, so the lookup yields 1 from A=1.
  EXPECT_EQ(ini.ReadString(QStringLiteral("PLOT1"), QStringLiteral("a"), QString()), QStringLiteral("1"));
  EXPECT_EQ(ini.ReadFloat(QStringLiteral("plot1"), QStringLiteral("Plot_MinLogValue"), 0), 1e-10);
  EXPECT_EQ(ini.ReadString(QStringLiteral("Plot1"), QStringLiteral("Formula"), QString()), QStringLiteral("y=x*2"));
  // A line without '=' can't be found under its whole text, so the default "d" comes back.
  EXPECT_EQ(ini.ReadString(QStringLiteral("Plot1"), QStringLiteral("loose line"), QStringLiteral("d")),
            QStringLiteral("d"));

  // The write replaces the first matching line where it stands and stores the name as written
  // ("a"); the line a=2 stays.
  ini.WriteString(QStringLiteral("plot1"), QStringLiteral("a"), QStringLiteral("3"));
  QStringList values;
  ini.ReadSectionValues(QStringLiteral("Plot1"), values);
  // Section values keep file order and each line's own spelling, the loose line included.
  EXPECT_EQ(values, (QStringList{QStringLiteral("a=3"), QStringLiteral("a=2"), QStringLiteral("Plot_MinLogVAlue=1E-10"),
                                 QStringLiteral("Formula=y=x*2"), QStringLiteral("loose line")}));
  QStringList names;
  ini.ReadSection(QStringLiteral("Plot1"), names);
  // A line without '=' gives an empty name, so this list lines up one to one with
  // ReadSectionValues.
  EXPECT_EQ(names, (QStringList{QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("Plot_MinLogVAlue"),
                                QStringLiteral("Formula"), QString()}));
  // A write to an unknown section appends it after the existing ones, and ReadSections lists
  // sections in file order.
  ini.WriteString(QStringLiteral("New"), QStringLiteral("K"), QStringLiteral("v"));
  ini.ReadSections(names);
  EXPECT_EQ(names, (QStringList{QStringLiteral("Plot1"), QStringLiteral("New")}));
}

TEST(GraphMemIniFile, TypedReads)
{
  // With an empty path these tests work on the in-memory data alone.
  TGraphMemIniFile ini{QString()};
  const QString s = QStringLiteral("S");
  struct TCase {
    const char* text;
    int integer;  // default 7
    bool boolean;  // default true
  };
  // Each row is read back with ReadInteger (default 7) and ReadBool (default true). Hex takes 0x
  // or 0X in either case ("0x1F" gives 31), while "0x" alone and trailing letters ("12a") give the
  // default. "0xFFFFFFFF" comes back as -1, and "-2147483648" reaches INT_MIN. A sign followed by
  // blanks, a doubled sign and a lone sign are all refused. Of these rows, only "0" makes ReadBool
  // false.
  const TCase cases[] = {
      {"0x1F", 31, true},  {"0X1f", 31, true},      {"0x", 7, true},   {"0", 0, false},   {"-12", -12, true},
      {"True", 7, true},   {"0xFFFFFFFF", -1, true}, {"12a", 7, true}, {"", 7, true},
      // Sign forms: a sign, blanks and a 64-bit end; two signs; a sign alone.
      {"- -9223372036854775808", 7, true}, {"+ 9223372036854775807", 7, true}, {"--1", 7, true},
      {"-", 7, true},      {"-2147483648", INT_MIN, true},
  };
  for (const TCase& c : cases) {
    ini.WriteString(s, QStringLiteral("K"), QString::fromLatin1(c.text));
    EXPECT_EQ(ini.ReadInteger(s, QStringLiteral("K"), 7), c.integer) << c.text;
    // The name "k" differs in case from the written "K", so every row also checks case-blind
    // lookup.
    EXPECT_EQ(ini.ReadBool(s, QStringLiteral("k"), true), c.boolean) << c.text;
  }
  // Reading from a missing section returns the default and, as the section count shows, adds no
  // section.
  EXPECT_EQ(ini.ReadInteger(QStringLiteral("missing"), QStringLiteral("K"), 5), 5);
  QStringList sections;
  ini.ReadSections(sections);
  EXPECT_EQ(sections.size(), 1);  // reading creates nothing

  // Each double must come back bit for bit, so WriteFloat has to keep enough digits for values
  // like 0.1 + 0.2, which is not 0.3.
  for (const double v : {0.1 + 0.2, -1e-300, 123456789.125, 1e22}) {
    ini.WriteFloat(s, QStringLiteral("F"), v);
    EXPECT_EQ(ini.ReadFloat(s, QStringLiteral("F"), 0), v);
  }
  // A decimal comma is not accepted, so the default 9 is returned.
  ini.WriteString(s, QStringLiteral("F"), QStringLiteral("1,5"));
  EXPECT_EQ(ini.ReadFloat(s, QStringLiteral("F"), 9), 9);

  const QDate date(2026, 12, 11);
  const QTime time(1, 2, 3);
  ini.WriteDate(s, QStringLiteral("D"), date);
  ini.WriteTime(s, QStringLiteral("T"), time);
  ini.WriteDateTime(s, QStringLiteral("DT"), QDateTime(date, time));
  EXPECT_EQ(ini.ReadDate(s, QStringLiteral("D"), {}), date);
  EXPECT_EQ(ini.ReadTime(s, QStringLiteral("T"), {}), time);
  EXPECT_EQ(ini.ReadDateTime(s, QStringLiteral("DT"), {}), QDateTime(date, time));
  // A year in the 1900s must come back unchanged, so the stored form can't be a two-digit year.
  ini.WriteDate(QStringLiteral("Old"), QStringLiteral("D"), QDate(1926, 1, 2));
  EXPECT_EQ(ini.ReadDate(QStringLiteral("Old"), QStringLiteral("D"), {}), QDate(1926, 1, 2));  // whole year kept
  const QDate fallback(2000, 1, 1);
  // Text written by WriteTime is not a valid date, so ReadDate falls back, just as it does for an
  // absent name.
  EXPECT_EQ(ini.ReadDate(s, QStringLiteral("T"), fallback), fallback);
  EXPECT_EQ(ini.ReadDate(s, QStringLiteral("none"), fallback), fallback);
}

TEST(GraphMemIniFile, WrittenBackInSectionsKeepingCommentsAndLeadingLines)
{
  TIniFixture f;
  // The input mixes CRLF, LF and bare CR line ends, has a comment and a name=value line before any
  // section, and has blank lines inside section A.
  f.Write("; settings of the program\r\nloose=1\r\n\r\n[A]\r\nx=1\r\n; keep me\r\n\r\ny=2\n[B]\rz=3\r\n");
  {
    TGraphMemIniFile ini(f.path);
    QStringList values;
    ini.ReadSectionValues(QStringLiteral("A"), values);
    // Comment and blank lines are not values, and the comment line can't be looked up as a name.
    EXPECT_EQ(values, (QStringList{QStringLiteral("x=1"), QStringLiteral("y=2")}));
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("; keep me"), QStringLiteral("d")),
              QStringLiteral("d"));
    // The object is destroyed at the closing brace, which writes the pending change.
    ini.WriteInteger(QStringLiteral("B"), QStringLiteral("w"), 4);
  }
  // Lines before the first section keep their place, and comments inside a section are kept. Blank
  // lines inside a section are dropped, every line ends in CRLF, and each section is followed by
  // one blank line. The new key w goes to the end of B.
  EXPECT_EQ(f.Read(), "; settings of the program\r\nloose=1\r\n\r\n"
                      "[A]\r\nx=1\r\n; keep me\r\ny=2\r\n\r\n"
                      "[B]\r\nz=3\r\nw=4\r\n\r\n");

  TGraphMemIniFile ini(f.path);
  // These names differ in case from the file; erasing a section takes its comment line with it.
  ini.EraseSection(QStringLiteral("a"));
  ini.DeleteKey(QStringLiteral("b"), QStringLiteral("Z"));
  // UpdateFile writes now and clears Modified, so destruction has nothing left to write.
  ini.UpdateFile();
  EXPECT_FALSE(ini.Modified());
  EXPECT_EQ(f.Read(), "; settings of the program\r\nloose=1\r\n\r\n[B]\r\nw=4\r\n\r\n");
}

TEST(GraphMemIniFile, FileIsRewrittenOnlyWhenChanged)
{
  TIniFixture f;
  // The original has LF ends and no trailing blank line, so any rewrite would change its bytes and
  // be detected.
  const QByteArray original = "[A]\nx=1\n;comment\n";
  f.Write(original);
  {
    TGraphMemIniFile ini(f.path);
    // Writing an identical value, deleting an absent key and erasing an absent section are none of
    // them changes, so Modified stays false.
    ini.WriteString(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("1"));  // the same line
    ini.DeleteKey(QStringLiteral("A"), QStringLiteral("missing"));
    ini.EraseSection(QStringLiteral("missing"));
    EXPECT_FALSE(ini.Modified());
  }
  EXPECT_EQ(f.Read(), original);

  // A new file comes only with something to hold.
  const QString fresh = f.dir.filePath(QStringLiteral("new.ini"));
  { TGraphMemIniFile ini(fresh); }
  // An object built and destroyed with no writes leaves no file behind.
  EXPECT_FALSE(QFileInfo::exists(fresh));
  {
    TGraphMemIniFile ini(fresh);
    ini.WriteBool(QStringLiteral("Plot"), QStringLiteral("Plot_Saved"), true);
  }
  EXPECT_TRUE(QFileInfo::exists(fresh));
  // A new object reads the value back with names in other case.
  EXPECT_TRUE(TGraphMemIniFile(fresh).ReadBool(QStringLiteral("plot"), QStringLiteral("plot_saved"), false));
}

// A folder of its own that can be made read-only: by its permissions, or for root (whom
// permissions don't stop) as a small file system mounted read-only.
class TReadOnlyFolder {
public:
  // A non-root user gets the temporary folder itself. Root gets the folder of the mounted test
  // disk, and if that disk isn't mounted, folder_ stays empty and Usable reports false.
  TReadOnlyFolder()
  {
    if (::geteuid() != 0) {
      folder_ = QFile::encodeName(dir_.path()).toStdString();
      return;
    }
    if (disk_.Mounted())
      folder_ = disk_.Path("");
  }
  bool Usable() const { return !folder_.empty(); }
  // Passes on FullDisk's explanation, which the test uses as its skip message.
  const std::string& Why() const { return disk_.Why(); }
  QString Path(const char* name) const { return QFile::decodeName(folder_.c_str()) + QLatin1Char('/') + name; }
  // Returns whether the change took effect. For a non-root user, mode 0555 removes write
  // permission and 0755 gives it back to the owner. For root, the tmpfs is remounted read-only or
  // read-write.
  bool SetReadOnly(bool on) const
  {
    if (::geteuid() != 0)
      return ::chmod(folder_.c_str(), on ? 0555 : 0755) == 0;
    return ::mount("vexal-test", folder_.c_str(), "tmpfs", MS_REMOUNT | (on ? MS_RDONLY : 0), nullptr) == 0;
  }

private:
  QTemporaryDir dir_;
  testsupport::FullDisk disk_;
  std::string folder_;
};

QByteArray ReadFile(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(GraphMemIniFile, ReadOnlyFolderReadsAndReportsFailedWrites)
{
  TReadOnlyFolder folder;
  // Without a folder that can be locked the test can't run, so it is skipped with the reason.
  if (!folder.Usable())
    GTEST_SKIP() << folder.Why();
  const QString path = folder.Path("plot.ini");
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[A]\r\nx=1\r\n");
  }
  // The file is written before the folder is locked, so only rewriting it afterwards can fail.
  ASSERT_TRUE(folder.SetReadOnly(true));
  {
    TGraphMemIniFile ini(path);  // reading and releasing unchanged is fine
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("A"), QStringLiteral("x"), 0), 1);
    // Writing the value already stored is not a change, so destruction attempts no write and
    // nothing is reported.
    ini.WriteInteger(QStringLiteral("A"), QStringLiteral("x"), 1);
  }
  {
    TGraphMemIniFile ini(path);
    ini.WriteInteger(QStringLiteral("A"), QStringLiteral("x"), 2);
    try {
      // UpdateFile must fail in the locked folder with a message naming the path, and the file on
      // disk must keep its old bytes.
      ini.UpdateFile();
      ADD_FAILURE() << "a read-only folder took the file";
    } catch (const platform::EFileError& e) {
      EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Can't create file "))) << e.Message().toStdString();
      EXPECT_TRUE(e.Message().contains(path));
    }
    EXPECT_EQ(ReadFile(path), "[A]\r\nx=1\r\n");
    EXPECT_TRUE(ini.Modified());  // the change is still owed to the file
    // Unlocking before the closing brace lets destruction write the owed change, giving x=2
    // followed by the trailing blank line.
    ASSERT_TRUE(folder.SetReadOnly(false));
  }
  EXPECT_EQ(ReadFile(path), "[A]\r\nx=2\r\n\r\n");

  // A change that can't be written when the object goes is reported, not lost silently.
  QString reported;
  // The script answers the message box raised by the failed write at destruction and keeps its
  // text.
  platform::ModalScript script;
  script.Then([&](platform::ModalSubject& subject) {
    reported = static_cast<platform::MessageBoxSubject&>(subject).Text();
    return platform::mrOk;
  });
  ASSERT_TRUE(folder.SetReadOnly(true));
  {
    TGraphMemIniFile ini(path);
    ini.WriteInteger(QStringLiteral("A"), QStringLiteral("x"), 3);
  }
  // Pending events are processed so that a queued message box has been shown before the check.
  QCoreApplication::processEvents();
  EXPECT_TRUE(reported.startsWith(QStringLiteral("Can't create file "))) << reported.toStdString();
  // The file still holds the last version that could be written.
  EXPECT_EQ(ReadFile(path), "[A]\r\nx=2\r\n\r\n");
  ASSERT_TRUE(folder.SetReadOnly(false));
}

}  // namespace
}  // namespace plot
