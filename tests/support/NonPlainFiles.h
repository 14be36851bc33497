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

enum class TNonPlainKind { Fifo, Device, Folder };

struct TNonPlainFile {
  const char* what;
  TNonPlainKind kind;
  const char* message;
};

inline constexpr TNonPlainFile kNonPlainFiles[] = {
    {"a FIFO", TNonPlainKind::Fifo, "Can't open file "},
    {"a device", TNonPlainKind::Device, "Can't open file "},
    {"a folder", TNonPlainKind::Folder, "Can't read file "},
};

// Makes one at the path; false when it cannot.
inline bool MakeNonPlainFile(TNonPlainKind kind, const QString& path)
{
  switch (kind) {
    case TNonPlainKind::Fifo: return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case TNonPlainKind::Device: return QFile::link(QStringLiteral("/dev/zero"), path);
    case TNonPlainKind::Folder: return QDir().mkdir(path);
  }
  return false;
}

inline bool RemoveNonPlainFile(const QString& path)
{
  return QFileInfo(path).isDir() ? QDir().rmdir(path) : QFile::remove(path);
}

}  // namespace testsupport
