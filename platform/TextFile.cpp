/*
 * Reads and writes line-based text files. Every read goes through ReadPlainFile, which opens the
 * file with OpenPlainFile, records its permission bits and reads all of it. ReadFileBytes wraps
 * that read in ScopedFileBytes, and the line readers split the bytes with SplitLineViews or
 * UnicodeLines, which follow one splitting rule. Every write first builds the whole byte buffer
 * and then hands it to WriteFileAtomic or WriteFileAtomicWithMode, so no byte goes out before
 * every line has been encoded. WriteUnicodeLines chooses an 8-bit or a UTF-8 form from the
 * characters the lines hold.
 */
#include "platform/TextFile.h"

#include "platform/CodePage.h"
#include "platform/Exceptions.h"
#include "platform/FileReadScope.h"
#include "platform/PlainFile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace platform {

namespace {

[[noreturn]] void Fail(const char* message, const QString& path, const QString& reason)
{
  throw EFileError(QString::fromLatin1(message), path, reason);
}

// Every character is plain ASCII or at 0xA0-0xFF: one byte, the same in Latin-1 and the code page.
bool FitsEightBit(const QStringList& lines)
{
  // Code points 0x80-0x9F are rejected even though Latin-1 gives each of them one byte: as the
  // comment above says, only 0xA0-0xFF matches the code page. A single U+0085 therefore sends all
  // the lines to UTF-8.
  for (const QString& line : lines)
    for (const QChar c : line)
      if (c.unicode() > 255 || (c.unicode() >= 0x80 && c.unicode() < 0xA0))
        return false;
  return true;
}

}  // namespace

std::vector<std::string_view> SplitLineViews(std::string_view text)
{
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  const std::size_t size = text.size();
  // Examples: "abc\r\ndef\r" gives "abc" and "def"; "a\n\nb" gives "a", "" and "b"; "\r\r" gives
  // two empty lines.
  for (std::size_t i = 0; i < size; ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n')
      continue;
    lines.push_back(text.substr(start, i - start));
    // CR LF is taken as one line end, while a lone CR or a lone LF each ends a line of its own.
    if (c == '\r' && i + 1 < size && text[i + 1] == '\n')
      ++i;
    start = i + 1;
  }
  // Text after the last line end becomes a final line, and a trailing line end adds none. Empty
  // text gives an empty vector.
  if (start < size)
    lines.push_back(text.substr(start));
  return lines;
}

std::vector<std::string> SplitLines(std::string_view text)
{
  const std::vector<std::string_view> views = SplitLineViews(text);
  // Copies each view into an owned string, so the result does not depend on the lifetime of text.
  return std::vector<std::string>(views.begin(), views.end());
}

namespace {

// The bytes of a plain file and the permissions of the file read.
QByteArray ReadPlainFile(const QString& path, unsigned& mode)
{
  const int fd = OpenPlainFile(path);
  if (fd < 0) {
    // errno is saved before anything else can overwrite it. A directory is reported with
    // kCantReadFile instead of the open message.
    const int error = errno;
    Fail(error == EISDIR ? kCantReadFile : kCantOpenFile, path, QString::fromLocal8Bit(std::strerror(error)));
  }
  QFile file;
  // AutoCloseHandle hands the descriptor to QFile, which closes it when file leaves scope,
  // including when Fail throws at 119.
  file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
  struct stat status {};
  // Only the permission bits are kept (the file-type bits are masked off). If fstat fails, 0600 is
  // used.
  mode = ::fstat(fd, &status) == 0 ? unsigned(status.st_mode & 07777) : 0600u;
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError)
    Fail(kCantReadFile, path, file.errorString());
  return bytes;
}

}  // namespace

QByteArray ReadFileBytes(const QString& path)
{
  return ScopedFileBytes(path, [&path] {
    // The permissions are read but not used here; only CopyFileAtomic passes them on.
    unsigned mode = 0;
    return ReadPlainFile(path, mode);
  });
}

void CopyFileAtomic(const QString& source, const QString& target)
{
  unsigned mode = 0;
  const QByteArray bytes = ReadPlainFile(source, mode);
  WriteFileAtomicWithMode(target, bytes, mode);
}

std::vector<std::string> ReadTextLines(const QString& path)
{
  const QByteArray bytes = ReadFileBytes(path);
  return SplitLines(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

void WriteTextLines(const QString& path, const std::vector<std::string>& lines)
{
  QByteArray bytes;
  for (const std::string& line : lines) {
    bytes.append(line.data(), qsizetype(line.size()));
    // Every line gets CR LF, the last one included, so an empty vector writes an empty file.
    bytes.append("\r\n", 2);
  }
  WriteFileAtomic(path, bytes);
}

QStringList ReadUnicodeLines(const QString& path)
{
  return UnicodeLines(ReadFileBytes(path));
}

QStringList UnicodeLines(const QByteArray& bytes)
{
  // DecodedFileText chooses the coding; only its decoded Text is split, with the rule of the
  // QString overload.
  return UnicodeLines(DecodedFileText(std::string_view(bytes.constData(), std::size_t(bytes.size()))).Text);
}

QStringList UnicodeLines(const QString& text)
{
  QStringList lines;
  qsizetype start = 0;
  const qsizetype size = text.size();
  for (qsizetype i = 0; i < size; ++i) {
    const QChar c = text[i];
    if (c != u'\r' && c != u'\n')
      continue;
    lines << text.mid(start, i - start);
    if (c == u'\r' && i + 1 < size && text[i + 1] == u'\n')
      ++i;
    start = i + 1;
  }
  if (start < size)
    lines << text.mid(start);
  return lines;
}

QByteArray FileBytesOfLines(const QStringList& lines, const TFileForm& form)
{
  const QString end = QString::fromLatin1(form.LineEnd.data(), qsizetype(form.LineEnd.size()));
  QString text = lines.join(end);
  // The final line end is added only when the form asks for it and there is at least one line, so
  // an empty list encodes empty text.
  if (form.FinalLineEnd && !lines.isEmpty())
    text += end;
  return EncodedFileText(text, form);
}

void WriteUnicodeLines(const QString& path, const QStringList& lines)
{
  // 8-bit unless a character lacks a byte there; the code page's bytes that would read as another
  // coding are written in UTF-8 (EncodedFileText).
  const TFileForm form{FitsEightBit(lines) ? TFileCoding::CodePage : TFileCoding::Utf8};
  WriteFileAtomic(path, FileBytesOfLines(lines, form));
}

}  // namespace platform
