#pragma once
// Opening a file for reading without ever waiting: a FIFO, a device or a socket is refused before a byte is
// read (opening a FIFO for reading would wait for a writer, a device could give bytes without end).

#include <QString>

namespace platform {

// The open descriptor (the caller closes it), or -1 with errno set: the open's own error, EISDIR for a
// folder, EINVAL for any other file that is not a plain file.
int OpenPlainFile(const QString& path);

}  // namespace platform
