#pragma once
// Text files of 8-bit lines. Reading takes CR LF, LF and CR line ends and never keeps a stray CR;
// writing ends every line with CR LF. Every write replaces the file as a whole (AtomicFile.h), so a failure
// never destroys the old file.

#include "platform/AtomicFile.h"
#include "platform/FileCoding.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Splits text at CR LF, LF or CR. A line end at the very end gives no extra empty line.
std::vector<std::string> SplitLines(std::string_view text);
// The same lines as views into the text, which must outlive them.
std::vector<std::string_view> SplitLineViews(std::string_view text);

// Raises EFileError: "Can't open file " when it can't be opened, "Can't read file " when reading fails.
// Inside a TFileReadScope a file is read once (platform/FileReadScope.h).
std::vector<std::string> ReadTextLines(const QString& path);
QByteArray ReadFileBytes(const QString& path);
// Copies source in place of target (as WriteFileAtomic replaces a file); the copy gets the source's
// permissions, so it is never readable by more users than the source. Raises as the read and write do.
void CopyFileAtomic(const QString& source, const QString& target);

// Raises EFileError "Can't create file " (the old file stays as it was).
void WriteTextLines(const QString& path, const std::vector<std::string>& lines);

// Lines of Unicode text: written 8-bit when every character is plain ASCII or at 0xA0-0xFF (the same
// byte in Latin-1 and code page 1252), else in UTF-8, so nothing turns into '?'; read as DecodedFileText
// (platform/FileCoding.h). The bytes written read back as the lines (EncodedFileText).
QStringList ReadUnicodeLines(const QString& path);
// The lines of a file's bytes as ReadUnicodeLines reads them.
QStringList UnicodeLines(const QByteArray& bytes);
// The lines of a text: CR LF, LF and CR each end one; a line end at the very end gives no extra line.
QStringList UnicodeLines(const QString& text);
// Lines written in a file's form (platform/FileCoding.h): its coding and mark, each line ended by its line
// end and the last one too when the file's last line had one.
QByteArray FileBytesOfLines(const QStringList& lines, const TFileForm& form);
void WriteUnicodeLines(const QString& path, const QStringList& lines);

}  // namespace platform
