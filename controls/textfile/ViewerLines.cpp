/*
 * Loads a file for the viewer as a list of lines, each cut to ViewerLineLimit characters and
 * followed by one empty line. It turns system errors into the library's numbered errors and their
 * texts. It also prepares a line for display, expanding tabs and replacing control characters.
 * LoadViewerLines reports every failure through RaiseLoadError, which uses ErrorCode and then
 * ViewerErrorText.
 */
#include "controls/textfile/ViewerLines.h"

#include "controls/editor/LibraryStrings.h"
#include "controls/editor/LibraryStringIds.h"
#include "controls/textfile/TextFileLines.h"
#include "platform/PlainFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace controls {

namespace {

// The font range a line is shown in; other characters show as the substitute.
constexpr unsigned char kFirstChar = 32;
constexpr unsigned char kSubstitute = '?';

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// The system's error as the library numbers it: 2 no file, 3 no path, 4 too many files, 5 access denied.
int ErrorCode(int error, const QString& path)
{
  switch (error) {
    case ENOENT:
      // A missing file whose folder exists is 2; a missing folder or an empty path is 3.
      return QFileInfo(QFileInfo(path).absolutePath()).isDir() && !path.isEmpty() ? 2 : 3;
    case ENOTDIR:
    case ENAMETOOLONG:
      return 3;
    case EMFILE:
    case ENFILE:
      return 4;
    case EACCES:
    case EPERM:
    case EISDIR:
      return 5;
    default:
      // Other errors keep their system number, which ViewerErrorText puts into its general text.
      return error;
  }
}

[[noreturn]] void RaiseLoadError(int error, const QString& path)
{
  const int code = ErrorCode(error, path);
  throw EInOutError(ViewerErrorText(code), code);
}

}  // namespace

std::string_view TVwrStringList::Line(int index) const
{
  // An index out of range gives an empty line rather than failing.
  if (index < 0 || index >= Count())
    return {};
  return lines_[std::size_t(index)];
}

std::string ViewerErrorText(int code)
{
  switch (code) {
    case 2:
      return GetLibraryString(SCViewerFileNotFound);
    case 3:
      return GetLibraryString(SCViewerPathNotFound);
    case 4:
      return GetLibraryString(SCViewerTooManyOpenFiles);
    case 5:
      return GetLibraryString(SCViewerFileAccessDenied);
    default: {
      std::string text = GetLibraryString(SCViewerIOError);
      const auto at = text.find("%d");
      if (at != std::string::npos)
        text.replace(at, 2, std::to_string(code));
      return text;
    }
  }
}

TVwrStringList LoadViewerLines(const QString& path, std::int64_t& size)
{
  size = 0;
  errno = 0;
  const int fd = platform::OpenPlainFile(path);
  if (fd < 0)
    RaiseLoadError(errno == EINVAL ? EACCES : errno, path);  // a FIFO or a device is not opened for viewing
  const std::unique_ptr<std::FILE, FileCloser> file(::fdopen(fd, "rb"));
  if (!file) {
    const int error = errno;
    ::close(fd);
    RaiseLoadError(error, path);
  }
  std::string bytes;
  char buffer[8192];
  for (;;) {
    const std::size_t read = std::fread(buffer, 1, sizeof buffer, file.get());
    bytes.append(buffer, read);
    // A short read means end of file or an error, and ferror below tells which.
    if (read < sizeof buffer)
      break;
  }
  if (std::ferror(file.get()))
    RaiseLoadError(errno != 0 ? errno : EIO, path);
  size = std::int64_t(bytes.size());
  TVwrStringList lines;
  for (const std::string& line : SplitTextFileLines(bytes))
    lines.Append(std::string_view(line).substr(0, ViewerLineLimit));
  // One empty line always follows the file's lines, so even an empty file yields one line.
  lines.Append({});
  return lines;
}

std::string ShownLine(std::string_view text, bool expandTabs, int tabSize, int maxLen)
{
  std::string shown;
  const bool tabs = expandTabs && tabSize > 0 && text.find('\t') != std::string_view::npos;
  for (const char c : text) {
    if (int(shown.size()) >= maxLen)
      break;
    if (tabs && c == '\t') {
      // Pads to the next tab stop: with tabSize 8 and 3 characters already shown, a tab adds 5
      // blanks.
      shown.append(std::size_t(tabSize - int(shown.size()) % tabSize), ' ');
      continue;
    }
    shown += c;
  }
  // A tab's blanks can run past maxLen, so the result is cut back to it.
  if (int(shown.size()) > maxLen)
    shown.resize(std::size_t(maxLen));
  // Bytes below 32 become the substitute; bytes from 128 up are kept, because the comparison is
  // unsigned.
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < kFirstChar)
      c = char(kSubstitute);
  return shown;
}

}  // namespace controls
