// Every writer of the platform against every kind of target: the final file gets the new content or keeps
// the old; a target that is not a plain file is refused with the path named and stays as it was; nothing
// waits on a FIFO; no temporary file stays behind.

#include "platform/AtomicFile.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/IniFile.h"
#include "platform/Metafile.h"
#include "platform/Printer.h"
#include "platform/TextFile.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {
namespace {

struct TWriter {
  const char* name;
  std::function<void(const QString& path)> write;
  bool readsFirst = false;  // reads the old file before it writes: a refusal may come from the read
};

const std::vector<TWriter>& Writers()
{
  static const std::vector<TWriter> writers{
      {"whole file", [](const QString& path) { WriteFileAtomic(path, QByteArray("new content")); }},
      {"text lines", [](const QString& path) { WriteTextLines(path, {"new", "lines"}); }},
      {"settings file",
       [](const QString& path) {
         TIniFile ini(path);
         ini.WriteInteger(QStringLiteral("Print"), QStringLiteral("Left"), 25);
       },
       true},
      {"bitmap",
       [](const QString& path) {
         TBitmap bitmap;
         bitmap.SetSize(4, 3);
         bitmap.SaveToFile(path);
       }},
      {"metafile",
       [](const QString& path) {
         TMetafile metafile;
         metafile.SetSize(40, 30);
         metafile.SaveToFile(path);
       }},
      {"PDF printout",
       [](const QString& path) {
         TPrinter& printer = Printer();
         printer.SetPrinterIndex(int(printer.Printers().indexOf(kPdfPrinterName)));
         printer.SetFileName(path);
         struct TNameReset {
           ~TNameReset() { Printer().SetFileName({}); }
         } reset;
         printer.BeginDoc();
         printer.Canvas().TextOut(100, 100, QStringLiteral("new"));
         printer.EndDoc();
       }},
  };
  return writers;
}

// The refusal of target by writer: the path named after "Can't create file ", or for a writer that reads
// first, "Can't open file " or "Can't read file ".
bool IsRefusal(const TWriter& writer, const QString& target, const QString& message)
{
  if (message == QStringLiteral("Can't create file ") + target)
    return true;
  return writer.readsFirst &&
         (message == QStringLiteral("Can't open file ") + target || message == QStringLiteral("Can't read file ") + target);
}

// The message a writer raised, empty when it ran through.
QString FailureOf(const TWriter& writer, const QString& path)
{
  try {
    writer.write(path);
  } catch (const std::exception& error) {
    return QString::fromUtf8(error.what());
  }
  return {};
}

QByteArray Bytes(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

mode_t TypeOf(const QString& path)
{
  struct stat status {};
  if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
    return 0;
  return status.st_mode & S_IFMT;
}

class FileTargetsTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(folder_.isValid());
    alarm(60);  // a writer that waits on a FIFO fails the run instead of hanging it
  }
  void TearDown() override { alarm(0); }

  QString Path(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }
  QString Old(const char* name) const
  {
    const QString path = Path(name);
    WriteFileAtomic(path, QByteArray("old"));
    return path;
  }
  QStringList Entries() const
  {
    return QDir(folder_.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
  }
  // A character device the test makes itself (root), else a link to the null device: without root a
  // writer could never replace that node.
  QString Device() const
  {
    const QString path = Path("device");
    if (geteuid() == 0 && ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0)
      return path;
    QFile::link(QStringLiteral("/dev/null"), path);
    return path;
  }
  QString Socket() const
  {
    const QString path = Path("socket");
    socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), std::min<std::size_t>(name.size(), sizeof address.sun_path - 1));
    ::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    return path;
  }
  ~FileTargetsTest() override
  {
    if (socket_ >= 0)
      ::close(socket_);
  }

  QTemporaryDir folder_;
  mutable int socket_ = -1;
};

TEST_F(FileTargetsTest, PlainAbsentAndLinkedTargetsGetTheNewContent)
{
  for (const TWriter& writer : Writers()) {
    SCOPED_TRACE(writer.name);
    const QString plain = Old("plain");
    ASSERT_TRUE(QFile::setPermissions(plain, QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_EQ(FailureOf(writer, plain), QString());
    EXPECT_NE(Bytes(plain), QByteArray("old"));
    EXPECT_FALSE(Bytes(plain).isEmpty());
    EXPECT_EQ(QFile::permissions(plain) & 0x7077, QFile::ReadOwner | QFile::WriteOwner) << "the old mode stays";

    const QString absent = Path("absent");
    EXPECT_EQ(FailureOf(writer, absent), QString());
    EXPECT_FALSE(Bytes(absent).isEmpty());

    // A chain of two links: the file at its end is replaced, both links stay.
    const QString real = Old("real");
    const QString middle = Path("middle");
    const QString first = Path("first");
    ASSERT_TRUE(QFile::link(QStringLiteral("real"), middle));  // relative, as a user makes it
    ASSERT_TRUE(QFile::link(middle, first));
    EXPECT_EQ(FailureOf(writer, first), QString());
    EXPECT_EQ(TypeOf(first), S_IFLNK);
    EXPECT_EQ(TypeOf(middle), S_IFLNK);
    EXPECT_EQ(TypeOf(real), S_IFREG);
    EXPECT_NE(Bytes(real), QByteArray("old"));
    EXPECT_EQ(Bytes(first), Bytes(real));

    // A link to a file not there yet makes that file.
    const QString dangling = Path("dangling");
    ASSERT_TRUE(QFile::link(QStringLiteral("made"), dangling));
    EXPECT_EQ(FailureOf(writer, dangling), QString());
    EXPECT_EQ(TypeOf(dangling), S_IFLNK);
    EXPECT_EQ(TypeOf(Path("made")), S_IFREG);

    EXPECT_EQ(Entries(), (QStringList{"absent", "dangling", "first", "made", "middle", "plain", "real"}));
    for (const QString& name : Entries())
      QFile::remove(folder_.filePath(name));
  }
}

TEST_F(FileTargetsTest, ATargetThatIsNotAPlainFileIsRefusedAndStaysAsItWas)
{
  const QString fifo = Path("fifo");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
  const QString device = Device();
  const QString socket = Socket();
  const QString folder = Path("folder");
  ASSERT_TRUE(QDir().mkdir(folder));
  const QString readOnly = Old("read-only");
  ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
  const QString loop = Path("loop");
  ASSERT_TRUE(QFile::link(QStringLiteral("loop"), loop));
  const QString linkToFifo = Path("link to fifo");
  ASSERT_TRUE(QFile::link(QStringLiteral("fifo"), linkToFifo));
  const mode_t deviceType = TypeOf(device);
  const QStringList before = Entries();

  for (const TWriter& writer : Writers()) {
    SCOPED_TRACE(writer.name);
    for (const QString& target : {fifo, device, socket, folder, readOnly, loop, linkToFifo}) {
      const QString message = FailureOf(writer, target);
      EXPECT_TRUE(IsRefusal(writer, target, message)) << target.toStdString() << ": " << message.toStdString();
    }
    EXPECT_EQ(TypeOf(fifo), S_IFIFO);
    EXPECT_EQ(TypeOf(device), deviceType);
    EXPECT_EQ(TypeOf(socket), S_IFSOCK);
    EXPECT_EQ(TypeOf(folder), S_IFDIR);
    EXPECT_EQ(TypeOf(linkToFifo), S_IFLNK);
    EXPECT_EQ(Bytes(readOnly), QByteArray("old"));
    EXPECT_EQ(Entries(), before) << "no temporary file stays";
  }
  EXPECT_TRUE(QFileInfo(QStringLiteral("/dev/null")).exists());
  EXPECT_EQ(TypeOf(QStringLiteral("/dev/null")), S_IFCHR);
}

// Reading a FIFO would wait for a writer, reading the zero device would never end: both are refused.
TEST_F(FileTargetsTest, ReadersRefuseASpecialFileWithoutWaiting)
{
  const QString fifo = Path("fifo");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
  const QString zero = Path("zero");
  if (geteuid() != 0 || ::mknod(QFile::encodeName(zero).constData(), S_IFCHR | 0666, makedev(1, 5)) != 0) {
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
  }
  const std::vector<std::pair<const char*, std::function<void(const QString&)>>> readers{
      {"bytes", [](const QString& path) { ReadFileBytes(path); }},
      {"text lines", [](const QString& path) { ReadTextLines(path); }},
      {"settings file", [](const QString& path) { TIniFile ini(path); }},
      {"bitmap", [](const QString& path) { TBitmap().LoadFromFile(path); }},
  };
  for (const auto& [name, read] : readers)
    for (const QString& path : {fifo, zero}) {
      SCOPED_TRACE(std::string(name) + " " + path.toStdString());
      try {
        read(path);
        ADD_FAILURE() << "read";
      } catch (const std::exception& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()), QStringLiteral("Can't open file ") + path);
      }
    }
}

TEST(FileTargetsFullDisk, EveryWriterKeepsTheOldFile)
{
  const testsupport::FullDisk disk;
  if (!disk.Mounted())
    GTEST_SKIP() << disk.Why();
  const QString path = QString::fromStdString(disk.Path("target"));
  const QString link = QString::fromStdString(disk.Path("link"));
  WriteFileAtomic(path, QByteArray("old"));
  ASSERT_TRUE(QFile::link(QStringLiteral("target"), link));
  disk.Fill();
  for (const TWriter& writer : Writers()) {
    SCOPED_TRACE(writer.name);
    EXPECT_TRUE(IsRefusal(writer, path, FailureOf(writer, path)));
    EXPECT_TRUE(IsRefusal(writer, link, FailureOf(writer, link)));
    EXPECT_EQ(Bytes(path), QByteArray("old"));
    EXPECT_EQ(QDir(QString::fromStdString(disk.Path(""))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"link", "target"}));
  }
}

// The temporary file's permissions, seen from the signal a write past the file-size limit raises: the
// moment the temporary file holds part of the content.
mode_t temporaryMode = 0;

void NoteTemporaryMode(int)
{
  for (int fd = 3; fd < 256; ++fd) {
    char link[64];
    char target[512];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t size = ::readlink(link, target, sizeof target - 1);
    if (size < 4 || std::memcmp(target + size - 4, ".tmp", 4) != 0)
      continue;
    struct stat status {};
    if (::fstat(fd, &status) == 0)
      temporaryMode = status.st_mode & 07777;
  }
}

TEST_F(FileTargetsTest, TheTemporaryFileIsNeverReadableByMoreThanTheOldFile)
{
  const QString path = Old("private");
  ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
  const mode_t oldMask = ::umask(022);
  QString failure;
  {
    const testsupport::TFileSizeLimit limit(4096, NoteTemporaryMode);
    ASSERT_TRUE(limit.Applied());
    temporaryMode = 0;
    failure = FailureOf(Writers().front(), path);  // less than 4096 bytes: it is written whole
    const TWriter big{"big", [](const QString& p) { WriteFileAtomic(p, QByteArray(1 << 20, 'x')); }};
    EXPECT_EQ(FailureOf(big, path), QStringLiteral("Can't create file ") + path);
  }
  ::umask(oldMask);
  EXPECT_EQ(failure, QString());
  EXPECT_EQ(temporaryMode, mode_t(0600));
  EXPECT_EQ(Bytes(path), QByteArray("new content"));
  EXPECT_EQ(Entries(), QStringList{"private"});
}

}  // namespace
}  // namespace platform
