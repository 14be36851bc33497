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

// What was last made of a file by each kind of reader, with the bytes it was made of: a reader
// outside a scope still reads the file, and takes this again when the bytes are the same. One file
// a kind, so nothing accumulates.
struct TLastMade {
  std::mutex Lock;
  struct TMade {
    QString Key;
    QByteArray Bytes;
    std::shared_ptr<const void> Made;
  };
  std::map<std::type_index, TMade> ByKind;
};

TLastMade& LastMade()
{
  static TLastMade last;
  return last;
}

std::shared_ptr<const void> MadeOfBytes(const QString& key, std::type_index kind, const QByteArray& bytes,
                                        const std::function<std::shared_ptr<const void>(const QByteArray&)>& make)
{
  TLastMade& last = LastMade();
  {
    const std::lock_guard<std::mutex> lock(last.Lock);
    if (const auto found = last.ByKind.find(kind);
        found != last.ByKind.end() && found->second.Key == key && found->second.Bytes == bytes)
      return found->second.Made;
  }
  std::shared_ptr<const void> made = make(bytes);
  const std::lock_guard<std::mutex> lock(last.Lock);
  last.ByKind[kind] = {key, bytes, made};
  return made;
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
  const QString key = KeyOf(path);
  if (openFiles == nullptr)
    return MadeOfBytes(key, kind, ReadFileBytes(path), make);
  // Only the files parsed here are kept: a file read once (a list of functions) is not held meanwhile.
  auto found = openFiles->Files.find(key);
  if (found == openFiles->Files.end())
    found = openFiles->Files.emplace(key, TFileReadScope::TFiles::TFile{ReadFileBytes(path), {}}).first;
  std::shared_ptr<const void>& made = found->second.Made[kind];
  if (!made)
    made = MadeOfBytes(key, kind, found->second.Bytes, make);
  return made;
}

}  // namespace platform
