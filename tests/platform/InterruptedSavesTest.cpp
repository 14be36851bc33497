// What a save stopped between the write and the rename leaves: its name as WriteFileAtomic makes it, and
// the removal of such leftovers, which takes nothing else (look-alike names, folders, links and what they
// point to, FIFOs, a save under way, other folders) and never a save that is just beginning.

#include "platform/AtomicFile.h"
#include "platform/Exceptions.h"
#include "platform/InterruptedSaves.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/SaveLeftovers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

using testsupport::LeftoversOf;
using testsupport::LookAlikesOf;

TEST(InterruptedSaveName, OnlyTheNamesAStoppedSaveLeavesAreLeftovers)
{
  const QString file = QStringLiteral("Vexal.INI");
  for (const QString& name : LeftoversOf(file))
    EXPECT_TRUE(IsInterruptedSaveOf(name, file)) << name.toStdString();
  for (const QString& name : LookAlikesOf(file) + QStringList{file, QStringLiteral("Other.INI.abc.tmp"), {}})
    EXPECT_FALSE(IsInterruptedSaveOf(name, file)) << name.toStdString();
  EXPECT_FALSE(IsInterruptedSaveOf(QStringLiteral(".abc.tmp"), {}));
  EXPECT_TRUE(IsInterruptedSaveOf(QStringLiteral("Grüße.txt.abc.tmp"), QStringLiteral("Grüße.txt")));
}

// The temporary file's name and lock, seen from the signal a write past the file-size limit raises: the
// moment a save holds its temporary file, part written.
char savedFolder[512];  // the file's folder with its trailing separator: the process has other files open
char savedName[512];
int lockWhileSaving = 0;  // 1: another open of the file can't lock it

void NoteTemporaryFile(int)
{
  const std::size_t folderSize = std::strlen(savedFolder);
  for (int fd = 3; fd < 256; ++fd) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t size = ::readlink(link, savedName, sizeof savedName - 1);
    if (size < 4 || std::memcmp(savedName + size - 4, ".tmp", 4) != 0 || std::size_t(size) <= folderSize ||
        std::memcmp(savedName, savedFolder, folderSize) != 0)
      continue;
    savedName[size] = '\0';
    const int other = ::open(savedName, O_RDONLY | O_CLOEXEC);
    lockWhileSaving = other >= 0 && ::flock(other, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK ? 1 : 0;
    if (other >= 0)
      ::close(other);
    return;
  }
}

TEST(InterruptedSaveName, ASaveUnderWayIsNamedAsALeftoverAndHoldsItsFileLocked)
{
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("Vexal.HST"));
  const QByteArray folderName = QFile::encodeName(QFileInfo(folder.path()).canonicalFilePath()) + '/';
  ASSERT_LT(folderName.size(), qsizetype(sizeof savedFolder));
  std::memcpy(savedFolder, folderName.constData(), std::size_t(folderName.size()) + 1);
  savedName[0] = '\0';
  lockWhileSaving = -1;
  {
    const testsupport::TFileSizeLimit limit(4096, NoteTemporaryFile);
    ASSERT_TRUE(limit.Applied());
    EXPECT_THROW(WriteFileAtomic(path, QByteArray(1 << 20, 'x')), EFileError);
  }
  const QFileInfo saved(QFile::decodeName(savedName));
  EXPECT_TRUE(IsInterruptedSaveOf(saved.fileName(), QStringLiteral("Vexal.HST"))) << savedName;
  EXPECT_EQ(lockWhileSaving, 1);
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

class InterruptedSavesTest : public ::testing::Test {
 protected:
  void SetUp() override
  {
    ASSERT_TRUE(folder_.isValid());
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("program")));
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("elsewhere")));
    alarm(60);  // a removal that waits on a FIFO fails the run instead of hanging it
  }
  void TearDown() override { alarm(0); }

  QString In(const QString& folder, const QString& name) const { return folder_.filePath(folder + '/' + name); }
  QString Program(const QString& name) const { return In(QStringLiteral("program"), name); }
  static void Make(const QString& path)
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write("kept");
  }
  QStringList Entries(const QString& folder) const
  {
    return QDir(folder_.filePath(folder)).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                                    QDir::Name);
  }

  QTemporaryDir folder_;
};

TEST_F(InterruptedSavesTest, LeftoversOfTheNamedFilesGoAndNothingElse)
{
  const QStringList files{QStringLiteral("Vexal.INI"), QStringLiteral("Vexal.HST"), QStringLiteral("temp.in")};
  QStringList kept{QStringLiteral("Other.INI.abc.tmp")};
  for (const QString& file : files) {
    kept << file << LookAlikesOf(file);
    for (const QString& name : LeftoversOf(file))
      Make(Program(name));
  }
  for (const QString& name : kept)
    Make(Program(name));
  // Named as leftovers, but no plain file: a folder with a leftover's name in it, a link to a file
  // elsewhere, a link to a folder and a FIFO.
  ASSERT_TRUE(QDir(Program({})).mkdir(QStringLiteral("Vexal.INI.abc.tmp")));
  Make(Program(QStringLiteral("Vexal.INI.abc.tmp/Vexal.INI.abc.tmp")));
  Make(In(QStringLiteral("elsewhere"), QStringLiteral("Vexal.INI.k3j9.tmp")));
  ASSERT_TRUE(QFile::link(In(QStringLiteral("elsewhere"), QStringLiteral("Vexal.INI.k3j9.tmp")),
                          Program(QStringLiteral("Vexal.HST.abc.tmp"))));
  ASSERT_TRUE(QFile::link(folder_.filePath(QStringLiteral("elsewhere")), Program(QStringLiteral("Vexal.INI.dir.tmp"))));
  ASSERT_EQ(::mkfifo(QFile::encodeName(Program(QStringLiteral("temp.in.abc.tmp"))).constData(), 0600), 0);
  kept << QStringLiteral("Vexal.INI.abc.tmp") << QStringLiteral("Vexal.HST.abc.tmp") << QStringLiteral("Vexal.INI.dir.tmp")
       << QStringLiteral("temp.in.abc.tmp");

  QStringList paths;
  for (const QString& file : files)
    paths << Program(file);
  RemoveInterruptedSaves(paths);

  kept.sort();
  EXPECT_EQ(Entries(QStringLiteral("program")), kept);
  EXPECT_EQ(Entries(QStringLiteral("program/Vexal.INI.abc.tmp")), QStringList{QStringLiteral("Vexal.INI.abc.tmp")});
  EXPECT_EQ(Entries(QStringLiteral("elsewhere")), QStringList{QStringLiteral("Vexal.INI.k3j9.tmp")});
}

TEST_F(InterruptedSavesTest, ALeftoverGoesWhateverItsPermissionsButASaveUnderWayStays)
{
  const QString readOnly = Program(QStringLiteral("Vexal.INI.0.tmp"));
  const QString writeOnly = Program(QStringLiteral("Vexal.INI.1.tmp"));
  const QString underWay = Program(QStringLiteral("Vexal.INI.2.tmp"));
  for (const QString& path : {readOnly, writeOnly, underWay})
    Make(path);
  ASSERT_EQ(::chmod(QFile::encodeName(readOnly).constData(), 0400), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(writeOnly).constData(), 0200), 0);
  const int held = ::open(QFile::encodeName(underWay).constData(), O_WRONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  RemoveInterruptedSaves({Program(QStringLiteral("Vexal.INI"))});
  EXPECT_EQ(Entries(QStringLiteral("program")), QStringList{QStringLiteral("Vexal.INI.2.tmp")});
  ::close(held);
  RemoveInterruptedSaves({Program(QStringLiteral("Vexal.INI"))});
  EXPECT_EQ(Entries(QStringLiteral("program")), QStringList());
}

TEST_F(InterruptedSavesTest, OnlyTheFolderOfEachFileIsLookedInto)
{
  Make(Program(QStringLiteral("Vexal.INI.0.tmp")));
  RemoveInterruptedSaves({In(QStringLiteral("missing"), QStringLiteral("Vexal.INI")),
                          In(QStringLiteral("elsewhere"), QStringLiteral("Vexal.INI")), QString()});
  EXPECT_EQ(Entries(QStringLiteral("program")), QStringList{QStringLiteral("Vexal.INI.0.tmp")});
}

// Runs work in a child process of its own and returns how the child ended (waitpid's status), -1 when none
// was made. The child exits with what work returns, 127 when it raises: it never returns to the tests.
int EndOfChild(const std::function<int()>& work)
{
  const pid_t child = ::fork();
  if (child == 0) {
    int code = 127;
    try {
      code = work();
    } catch (...) {
    }
    ::_exit(code);
  }
  if (child < 0)
    return -1;
  int status = 0;
  while (::waitpid(child, &status, 0) < 0)
    if (errno != EINTR)
      return -1;
  return status;
}

// The rest of a start's clean-up that holds the temporary file locked: the file goes when its name still
// names it.
void FinishCleanUp(int held, const QString& temporary)
{
  struct stat opened {};
  struct stat named {};
  const QByteArray name = QFile::encodeName(temporary);
  if (::fstat(held, &opened) == 0 && ::lstat(name.constData(), &named) == 0 && named.st_dev == opened.st_dev &&
      named.st_ino == opened.st_ino)
    ::unlink(name.constData());
  ::close(held);
}

// A second start placed in the moment a save has created its temporary file and not yet locked it: its
// clean-up takes that file, run whole in this process or in another, or holding it locked when the save
// locks it, removed already or yet to be. The save goes on in a new temporary file; the file is written and
// nothing is left beside it.
TEST_F(InterruptedSavesTest, AStartBetweenASavesCreationAndItsLockLeavesTheSaveWhole)
{
  const QString path = Program(QStringLiteral("Vexal.INI"));
  struct Case {
    const char* start;
    std::function<int(const QString& temporary)> cleanUp;  // the descriptor of a file it still holds, or -1
  };
  const auto open = [](const QString& temporary) {
    return ::open(QFile::encodeName(temporary).constData(), O_RDONLY | O_CLOEXEC);
  };
  const auto lock = [](int held) {
    EXPECT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    return held;
  };
  const Case cases[] = {
      {"in this process",
       [&](const QString&) {
         RemoveInterruptedSaves({path});
         return -1;
       }},
      {"in another process",
       [&](const QString&) {
         const int end = EndOfChild([&] {
           RemoveInterruptedSaves({path});
           return 0;
         });
         EXPECT_TRUE(WIFEXITED(end) && WEXITSTATUS(end) == 0) << end;
         return -1;
       }},
      {"holding the file it removed",
       [&](const QString& temporary) {
         const int held = open(temporary);
         RemoveInterruptedSaves({path});
         return lock(held);
       }},
      {"holding the file it is to remove", [&](const QString& temporary) { return lock(open(temporary)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    Make(path);
    int held = -1;
    QStringList temporaries;
    const TSaveMoments moments{[&](const QString& temporary) {
      temporaries << temporary;
      if (temporaries.size() == 1)
        held = c.cleanUp(temporary);
    }};
    EXPECT_NO_THROW(WriteFileAtomic(path, "[Settings]\n", moments));
    if (held >= 0)
      FinishCleanUp(held, temporaries.first());
    EXPECT_EQ(temporaries.size(), 2) << "the save kept a temporary file a start took";
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "[Settings]\n");
    EXPECT_EQ(Entries(QStringLiteral("program")), QStringList{QStringLiteral("Vexal.INI")});
  }
}

// A save whose program is killed while it writes leaves its temporary file, no longer locked: the next
// start removes it, and the old file is as it was.
TEST_F(InterruptedSavesTest, TheNextStartRemovesWhatAKilledSaveLeft)
{
  const QString path = Program(QStringLiteral("Vexal.INI"));
  Make(path);
  const int end = EndOfChild([&] {
    const testsupport::TFileSizeLimit limit(4096, [](int) { ::kill(::getpid(), SIGKILL); });
    WriteFileAtomic(path, QByteArray(1 << 20, 'x'));
    return 1;
  });
  ASSERT_TRUE(WIFSIGNALED(end) && WTERMSIG(end) == SIGKILL) << end;
  const QStringList left = Entries(QStringLiteral("program"));
  ASSERT_EQ(left.size(), 2) << left.join(' ').toStdString();
  EXPECT_TRUE(IsInterruptedSaveOf(left.last(), QStringLiteral("Vexal.INI"))) << left.last().toStdString();
  RemoveInterruptedSaves({path});
  EXPECT_EQ(Entries(QStringLiteral("program")), QStringList{QStringLiteral("Vexal.INI")});
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "kept");
}

}  // namespace
}  // namespace platform
