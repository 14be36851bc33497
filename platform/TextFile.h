#pragma once
// Text files of 8-bit lines. Reading takes CR LF, LF and CR line ends and never keeps a stray CR;
// writing ends every line with CR LF. Every write replaces the file as a whole (AtomicFile.h), so a failure
// never destroys the old file.

#include "platform/AtomicFile.h"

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

// Every text file a page opens is read one way: valid UTF-8 beyond plain ASCII as UTF-8, anything else
// as code page 1252 (platform/CodePage.h), which reads every byte.
struct TFileText {
  QString Text;
  bool Utf8 = false;
};
TFileText DecodedFileText(std::string_view bytes);

// Lines of Unicode text: written 8-bit when every character is plain ASCII or at 0xA0-0xFF (the same
// byte in Latin-1 and code page 1252), else in UTF-8, so nothing turns into '?'; read as DecodedFileText.
QStringList ReadUnicodeLines(const QString& path);
// The lines of a file's bytes as ReadUnicodeLines reads them.
QStringList UnicodeLines(const QByteArray& bytes);

// How 8-bit text (code page 1252) stands in its file: its own bytes; UTF-8; or the file's bytes as they
// were read, when the file is UTF-8 with a character the code page has no byte for.
enum class TFileCoding { CodePage, Utf8, AsRead };
struct TEightBitFileText {
  std::string Text;
  TFileCoding Coding = TFileCoding::CodePage;
  char32_t NotHeld = 0;  // with AsRead: the first character the 8-bit text can't hold
};
// A file's bytes as 8-bit text, read as DecodedFileText reads them.
TEightBitFileText EightBitFromFileBytes(std::string_view bytes);
// The file's bytes of 8-bit text: encoding it again with the coding it was read with gives the file's
// bytes back. Text of code-page bytes that would read back as UTF-8 is written in UTF-8.
std::string FileBytesFromEightBit(std::string_view text, TFileCoding coding);
void WriteUnicodeLines(const QString& path, const QStringList& lines);

}  // namespace platform
