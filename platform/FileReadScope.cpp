#include "platform/FileReadScope.h"

#include "platform/TextFile.h"

#include <QFileInfo>

#include <map>
#include <mutex>

namespace platform {

struct TFileReadScope::TFiles {
  struct TFile {
    QByteArray Bytes;
    std::map<std::type_index, std::shared_ptr<const void>> Made;  // by the kind of what was made
  };
  std::map<QString, TFile> Files;  // by absolute path
};

namespace {

// The files of the scope open on this thread, if any.
thread_local TFileReadScope::TFiles* openFiles = nullptr;

QString KeyOf(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

// The reads from the disk by absolute path, of every thread.
struct TReadCounts {
  std::mutex Lock;
  std::map<QString, int> Counts;
};

TReadCounts& DiskReadCounts()
{
  static TReadCounts counts;
  return counts;
}

QByteArray ReadCounted(const QString& key, const std::function<QByteArray()>& read)
{
  QByteArray bytes = read();
  TReadCounts& counts = DiskReadCounts();
  const std::lock_guard<std::mutex> lock(counts.Lock);
  ++counts.Counts[key];
  return bytes;
}

}  // namespace

TFileReadScope::TFileReadScope()
{
  if (openFiles != nullptr)
    return;
  own_ = std::make_unique<TFiles>();
  openFiles = own_.get();
}

TFileReadScope::~TFileReadScope()
{
  if (own_)
    openFiles = nullptr;
}

int DiskReads(const QString& path)
{
  TReadCounts& counts = DiskReadCounts();
  const std::lock_guard<std::mutex> lock(counts.Lock);
  const auto found = counts.Counts.find(KeyOf(path));
  return found == counts.Counts.end() ? 0 : found->second;
}

QByteArray ScopedFileBytes(const QString& path, const std::function<QByteArray()>& read)
{
  const QString key = KeyOf(path);
  if (openFiles != nullptr)
    if (const auto found = openFiles->Files.find(key); found != openFiles->Files.end())
      return found->second.Bytes;
  return ReadCounted(key, read);
}

void RememberWrittenFile(const QString& path, const QByteArray& bytes)
{
  if (openFiles != nullptr)
    openFiles->Files[KeyOf(path)] = {bytes, {}};
}

std::shared_ptr<const void> MadeOnce(const QString& path, std::type_index kind,
                                     const std::function<std::shared_ptr<const void>(const QByteArray&)>& make)
{
  if (openFiles == nullptr)
    return make(ReadFileBytes(path));
  // Only the files parsed here are kept: a file read once (a list of functions) is not held meanwhile.
  const QString key = KeyOf(path);
  auto found = openFiles->Files.find(key);
  if (found == openFiles->Files.end())
    found = openFiles->Files.emplace(key, TFileReadScope::TFiles::TFile{ReadFileBytes(path), {}}).first;
  std::shared_ptr<const void>& made = found->second.Made[kind];
  if (!made)
    made = make(found->second.Bytes);
  return made;
}

}  // namespace platform
