#include "platform/InterruptedSaves.h"

#include "platform/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <map>
#include <memory>
#include <vector>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

struct TFolderCloser {
  void operator()(DIR* folder) const { ::closedir(folder); }
};
using TFolderListing = std::unique_ptr<DIR, TFolderCloser>;

class TDescriptor {
 public:
  explicit TDescriptor(int fd) : fd_(fd) {}
  ~TDescriptor()
  {
    if (fd_ >= 0)
      ::close(fd_);
  }
  TDescriptor(const TDescriptor&) = delete;
  TDescriptor& operator=(const TDescriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

// The names in the folder that are leftovers of one of the files.
std::vector<QByteArray> LeftoversIn(DIR* folder, const QStringList& fileNames)
{
  std::vector<QByteArray> found;
  while (const dirent* entry = ::readdir(folder)) {
    const QString name = QFile::decodeName(entry->d_name);
    for (const QString& fileName : fileNames)
      if (IsInterruptedSaveOf(name, fileName)) {
        found.emplace_back(entry->d_name);
        break;
      }
  }
  return found;
}

// Opened without following a link and without waiting (a FIFO); for writing where reading is not allowed.
int OpenEntry(int folder, const char* name)
{
  constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  const int fd = ::openat(folder, name, O_RDONLY | kFlags);
  if (fd >= 0 || errno != EACCES)
    return fd;
  return ::openat(folder, name, O_WRONLY | kFlags);
}

// Removes the entry when it is a plain file that no save holds locked, and still the file checked.
void RemoveLeftover(int folder, const char* name)
{
  const TDescriptor file(OpenEntry(folder, name));
  struct stat opened {};
  if (file.Get() < 0 || ::fstat(file.Get(), &opened) != 0 || !S_ISREG(opened.st_mode))
    return;
  if (::flock(file.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
    return;  // a save under way
  struct stat named {};
  if (::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || named.st_dev != opened.st_dev ||
      named.st_ino != opened.st_ino)
    return;
  ::unlinkat(folder, name, 0);
}

}  // namespace

void RemoveInterruptedSaves(const QStringList& paths)
{
  std::map<QString, QStringList> namesByFolder;
  for (const QString& path : paths) {
    const QFileInfo file(path);
    namesByFolder[file.absolutePath()].append(file.fileName());
  }
  for (const auto& [folder, names] : namesByFolder) {
    const TFolderListing listing(::opendir(QFile::encodeName(folder).constData()));
    if (!listing)
      continue;
    for (const QByteArray& leftover : LeftoversIn(listing.get(), names))
      RemoveLeftover(::dirfd(listing.get()), leftover.constData());
  }
}

}  // namespace platform
