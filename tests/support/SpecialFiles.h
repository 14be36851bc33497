#pragma once
// What a reader may meet where a plain file should be: a FIFO (a read would wait for a writer), a
// device (a link to the zero device: a read would never end) and a folder, each with the start of the
// message the readers give for it, the path following.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <sys/stat.h>

namespace testsupport {

enum class TSpecialKind { Fifo, Device, Folder };

struct TSpecialFile {
  const char* what;
  TSpecialKind kind;
  const char* message;
};

inline constexpr TSpecialFile kSpecialFiles[] = {
    {"a FIFO", TSpecialKind::Fifo, "Can't open file "},
    {"a device", TSpecialKind::Device, "Can't open file "},
    {"a folder", TSpecialKind::Folder, "Can't read file "},
};

// Makes one at the path; false when it cannot.
inline bool MakeSpecialFile(TSpecialKind kind, const QString& path)
{
  switch (kind) {
    case TSpecialKind::Fifo: return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case TSpecialKind::Device: return QFile::link(QStringLiteral("/dev/zero"), path);
    case TSpecialKind::Folder: return QDir().mkdir(path);
  }
  return false;
}

inline bool RemoveSpecialFile(const QString& path)
{
  return QFileInfo(path).isDir() ? QDir().rmdir(path) : QFile::remove(path);
}

}  // namespace testsupport
