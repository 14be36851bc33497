#include "platform/AtomicFile.h"

#include "platform/Exceptions.h"
#include "platform/FileReadScope.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <optional>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The temporary file's name: the target's, a dot, a random 32-bit number in base 36 (lower-case, no
// leading zero) and ".tmp". IsInterruptedSaveOf reads names back by the same three pieces.
constexpr int kRandomPartBase = 36;
constexpr QByteArrayView kTemporaryEnd = ".tmp";

QByteArray RandomPart(quint32 value)
{
  return QByteArray::number(value, kRandomPartBase);
}

QByteArray TemporaryNameOf(const QByteArray& target, quint32 random)
{
  QByteArray name = target;
  name += '.';
  name += RandomPart(random);
  name += kTemporaryEnd;
  return name;
}

// True for exactly the texts RandomPart makes.
bool IsRandomPart(const QByteArray& text)
{
  bool ok = false;
  const uint value = text.toUInt(&ok, kRandomPartBase);
  return ok && RandomPart(quint32(value)) == text;
}

[[noreturn]] void FailToCreate(const QString& path, int error)
{
  throw EFileError(QString::fromLatin1(kCantCreateFile), path, QString::fromLocal8Bit(std::strerror(error)));
}

// The file a path finally names: symbolic links are followed, a chain to its end, so that the file at
// the end of the chain is the one replaced and every link is kept. A link to nothing names the file to
// create there. ELOOP when the chain goes round.
struct TTarget {
  QByteArray name;
  int error = 0;
};

TTarget TargetOf(const QString& path)
{
  QByteArray name = QFile::encodeName(path);
  for (int hop = 0; hop < 40; ++hop) {
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
      return {name, 0};
    QByteArray next(4096, Qt::Uninitialized);
    const ssize_t size = ::readlink(name.constData(), next.data(), std::size_t(next.size()));
    if (size < 0 || size >= next.size())
      return {name, size < 0 ? errno : ENAMETOOLONG};
    next.truncate(size);
    if (!next.startsWith('/')) {
      const qsizetype slash = name.lastIndexOf('/');
      if (slash >= 0)
        next.prepend(name.left(slash + 1));
    }
    name = next;
  }
  return {name, ELOOP};
}

// Only a plain file is replaced: a folder, a device, a FIFO or a socket at the end of the path is refused
// before anything is opened (opening a FIFO would wait for a reader). A read-only file is refused too, even
// where the rename could replace it: EACCES when it has no write permission for anyone or none for this
// process.
int RefusalOf(const QByteArray& target)
{
  struct stat status {};
  if (::stat(target.constData(), &status) != 0)
    return 0;  // absent: created
  if (S_ISDIR(status.st_mode))
    return EISDIR;
  if (!S_ISREG(status.st_mode))
    return EINVAL;
  if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(target.constData(), W_OK) != 0)
    return EACCES;
  return 0;
}

// The permissions the new file gets: the old file's, or what the umask leaves of 0666 for a new one.
std::optional<mode_t> OldModeOf(const QByteArray& target)
{
  struct stat status {};
  if (::stat(target.constData(), &status) != 0)
    return std::nullopt;
  return status.st_mode & 07777;
}

// The temporary file: closed and removed unless Commit renamed it. It is locked (flock) from just after its
// creation until it is renamed or removed, so that RemoveInterruptedSaves tells a save under way from a
// leftover. A start's clean-up may come between the creation and the lock, find the file unlocked and
// remove it: the save holds a file only once it has locked it and found it still under its name, and
// otherwise makes another.
class TemporaryFile {
 public:
  // Created with the final permissions from the start (mode, else the old file's), so that it is never
  // readable by more users than the file it replaces.
  explicit TemporaryFile(const QByteArray& target, std::optional<mode_t> mode = std::nullopt,
                         const TSaveMoments& moments = {})
      : target_(target)
  {
    const std::optional<mode_t> oldMode = mode ? mode : OldModeOf(target_);
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
      name_ = TemporaryNameOf(target_, QRandomGenerator::global()->generate());
      // The umask applies; for a replaced file it can only take bits away until fchmod sets them exactly.
      const int fd =
          ::open(name_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, oldMode ? *oldMode & 0777 : 0666);
      if (fd < 0 && errno != EEXIST) {
        error_ = errno;
        return;
      }
      if (fd < 0)
        continue;
      if (moments.created)
        moments.created(QFile::decodeName(name_));
      if (Hold(fd))
        fd_ = fd;
      else
        ::close(fd);  // a start's clean-up took it: it is removed or being removed
    }
    if (fd_ < 0) {
      error_ = EEXIST;
      return;
    }
    created_ = true;
    if (oldMode)
      ::fchmod(fd_, *oldMode);
  }
  ~TemporaryFile()
  {
    if (fd_ >= 0)
      ::close(fd_);
    if (created_ && !committed_)
      ::unlink(name_.constData());
    Unlock();
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // 0 on success, else the error number.
  int Open() const { return fd_ >= 0 ? 0 : error_; }

  int Write(const char* data, std::size_t size)
  {
    while (size > 0) {
      const ssize_t written = ::write(fd_, data, size);
      if (written < 0) {
        if (errno == EINTR)
          continue;
        return errno;
      }
      if (written == 0)
        return ENOSPC;
      data += written;
      size -= std::size_t(written);
    }
    return 0;
  }

  // Flushes to disk, closes and renames over the target.
  int Commit()
  {
    if (::fsync(fd_) != 0)
      return errno;
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
      return errno;
    if (::rename(name_.constData(), target_.constData()) != 0)
      return errno;
    committed_ = true;
    Unlock();
    return 0;
  }

 private:
  // Locks the new file and checks that its name still names it; false when a clean-up holds it or has
  // removed it. The lock belongs to the open file, which a second descriptor keeps open after the checked
  // close of fd_ in Commit, until the name is gone. A file system without locks leaves the file unlocked.
  bool Hold(int fd)
  {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
      lockFd_ = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    else if (errno == EWOULDBLOCK)
      return false;
    struct stat opened {};
    struct stat named {};
    if (::fstat(fd, &opened) == 0 && ::lstat(name_.constData(), &named) == 0 && named.st_dev == opened.st_dev &&
        named.st_ino == opened.st_ino)
      return true;
    Unlock();
    return false;
  }

  void Unlock()
  {
    if (lockFd_ >= 0)
      ::close(lockFd_);
    lockFd_ = -1;
  }

  QByteArray target_;
  QByteArray name_;
  int fd_ = -1;
  int lockFd_ = -1;
  int error_ = 0;
  bool created_ = false;
  bool committed_ = false;
};

// Makes the rename itself durable; a failure here leaves the new file in place and is not reported.
void SyncFolderOf(const QByteArray& path)
{
  const int fd = ::open(QFile::encodeName(QFileInfo(QFile::decodeName(path)).absolutePath()).constData(),
                        O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0)
    return;
  ::fsync(fd);
  ::close(fd);
}

// The final file, refused when it is not a plain file or absent; raises naming path.
QByteArray WritableTargetOf(const QString& path)
{
  const TTarget target = TargetOf(path);
  if (target.error != 0)
    FailToCreate(path, target.error);
  if (const int error = RefusalOf(target.name))
    FailToCreate(path, error);
  return target.name;
}

// Writes bytes in place of path, the new file with mode or else the old file's permissions.
void Replace(const QString& path, const QByteArray& bytes, std::optional<mode_t> mode,
             const TSaveMoments& moments = {})
{
  const QByteArray target = WritableTargetOf(path);
  TemporaryFile file(target, mode, moments);
  if (const int error = file.Open())
    FailToCreate(path, error);
  if (const int error = file.Write(bytes.constData(), std::size_t(bytes.size())))
    FailToCreate(path, error);
  if (const int error = file.Commit())
    FailToCreate(path, error);
  SyncFolderOf(target);
  RememberWrittenFile(path, bytes);
}

}  // namespace

void WriteFileAtomic(const QString& path, const QByteArray& bytes)
{
  Replace(path, bytes, std::nullopt);
}

void WriteFileAtomic(const QString& path, const QByteArray& bytes, const TSaveMoments& moments)
{
  Replace(path, bytes, std::nullopt, moments);
}

void WriteFileAtomicWithMode(const QString& path, const QByteArray& bytes, unsigned mode)
{
  Replace(path, bytes, mode_t(mode & 07777));
}

bool IsInterruptedSaveOf(const QString& name, const QString& fileName)
{
  const QByteArray bytes = QFile::encodeName(name);
  const QByteArray start = QFile::encodeName(fileName) + '.';
  if (fileName.isEmpty() || !bytes.startsWith(start) || !bytes.endsWith(kTemporaryEnd))
    return false;
  const qsizetype randomSize = bytes.size() - start.size() - kTemporaryEnd.size();
  return randomSize > 0 && IsRandomPart(bytes.mid(start.size(), randomSize));
}

void CheckCanCreate(const QString& path)
{
  const TemporaryFile file(WritableTargetOf(path));
  if (const int error = file.Open())
    FailToCreate(path, error);
}

void RewriteFile(const QString& path, const std::function<void(QIODevice&)>& write)
{
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  write(buffer);  // an exception leaves the old file untouched
  WriteFileAtomic(path, bytes);
}

}  // namespace platform
