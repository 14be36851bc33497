#pragma once
// Replacing a file as a whole. The new content goes to a temporary file beside the old one; every write,
// the flush to disk and the close are checked, and only then does the temporary file take the old one's
// name. On any failure the temporary file is removed, the old file stays exactly as it was, and
// EFileError "Can't create file " with the path is raised. A read-only file is never replaced: it is refused
// with the same error before anything is written.

#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;

namespace platform {

void WriteFileAtomic(const QString& path, const QByteArray& bytes);

// The same with the permissions given (mode bits) rather than the replaced file's or the umask's.
void WriteFileAtomicWithMode(const QString& path, const QByteArray& bytes, unsigned mode);

// The moments of a save that another program can meet, for a test to act in: created runs for each
// temporary file made, with its path, once it exists and before the save holds it (locks it and finds it
// still under its name; it must not raise). A start's RemoveInterruptedSaves may take the file then: the
// save makes another.
struct TSaveMoments {
  std::function<void(const QString& temporary)> created;
};
void WriteFileAtomic(const QString& path, const QByteArray& bytes, const TSaveMoments& moments);

// A save stopped between the write and the rename (the program killed) leaves its temporary file beside the
// file: the file's name, a dot, the random part (a 32-bit number in lower-case base 36, no leading zero)
// and ".tmp". True when name is such a leftover of fileName (both names without folders, letters compared
// as they are).
bool IsInterruptedSaveOf(const QString& name, const QString& fileName);

// Raises the same EFileError when no file can be created beside path (the folder is missing or closed) or
// path is a read-only file.
void CheckCanCreate(const QString& path);

// The general form: write produces the content in memory; when it raises, nothing is replaced and the
// exception passes on.
void RewriteFile(const QString& path, const std::function<void(QIODevice&)>& write);

}  // namespace platform
