#include "controls/textfile/TextFileEditor.h"

#include "controls/editor/Exceptions.h"
#include "controls/editor/LibraryStrings.h"
#include "controls/editor/ParaList.h"
#include "controls/editor/TextColumns.h"
#include "controls/textfile/TextFileLines.h"

#include "platform/Application.h"
#include "platform/AtomicFile.h"
#include "platform/Exceptions.h"
#include "platform/LineEnds.h"
#include "platform/TextFile.h"

#include <QFile>
#include <algorithm>
#include <vector>

namespace controls {

namespace {

QString WithoutTrailingStop(const QString& name)
{
  if (name.size() >= 2 && name.endsWith(QLatin1Char('.')))
    return name.left(name.size() - 1);
  return name;
}

// The library's text for a store code met while loading.
std::string LoadErrorText(int code)
{
  switch (code) {
    case ecTooManyParas:
      return GetLibraryString(30198);
    case ecBufferTooBig:
      return GetLibraryString(30200);
    case ecParaTooLong:
      return GetLibraryString(30201);
    default:
      return GetLibraryString(30197);
  }
}

// The paragraphs of a line: a line beyond the paragraph limit becomes several, each ending at its last
// blank.
std::vector<std::string_view> ParaPieces(std::string_view line, int limit)
{
  std::vector<std::string_view> pieces;
  do {
    int length = int(line.size());
    if (length > limit)
      length = LastBlankIn(line, limit);
    if (length <= 0)
      length = std::min<int>(int(line.size()), std::max(limit, 1));
    pieces.push_back(line.substr(0, std::size_t(length)));
    line.remove_prefix(std::size_t(length));
  } while (!line.empty());
  return pieces;
}

// The paragraph ends are the lines' (platform::TLineEnd) as tags of the text store.
static_assert(TParaEnd(platform::TLineEnd::None) == NoParaEnd);
TParaEnd EndTag(platform::TLineEnd end) { return TParaEnd(end); }
platform::TLineEnd LineEndOfTag(TParaEnd tag) { return platform::TLineEnd(tag); }

// The text a file's paragraphs show: up to its end-of-file code.
std::string_view ShownText(const platform::TEightBitFileText& text)
{
  return std::string_view(text.Text).substr(0, TextFileEnd(text.Text));
}

// The paragraphs of a file's text, and the lines they are views into: the pieces of each line
// (ParaPieces) end as it does, except that they join again (NoParaEnd) where no blanks were trimmed at
// the split; a last line without an end ends as the nearest line above (at the top, as the form's
// first end), its want of one being the editor's to keep; after them an empty last paragraph, which ends
// none.
struct TFileParas {
  std::vector<std::string> Lines;
  std::vector<TEndedPara> Paras;
};

TFileParas FileParas(const platform::TEightBitFileText& text, int limit, bool trimBlanks)
{
  const std::string_view shown = ShownText(text);
  const platform::TLineEnds ends = platform::LineEndsOf(shown);
  platform::TLineEnd above = platform::LineEndOf(text.Form.LineEnd);
  TFileParas file{SplitTextFileLines(shown), {}};
  for (std::size_t line = 0; line < file.Lines.size(); ++line) {
    const platform::TLineEnd end = platform::IsFileLineEnd(ends[line]) ? ends[line] : above;
    above = end;
    const std::vector<std::string_view> pieces = ParaPieces(file.Lines[line], limit);
    for (std::size_t piece = 0; piece + 1 < pieces.size(); ++piece) {
      const bool trimmed = trimBlanks && IsBlank(pieces[piece].back());
      file.Paras.push_back({pieces[piece], EndTag(trimmed ? end : platform::TLineEnd::None)});
    }
    file.Paras.push_back({pieces.back(), EndTag(end)});
  }
  file.Paras.push_back({});
  return file;
}

}  // namespace

QString BackupFileName(const QString& name, std::string_view ext)
{
  const qsizetype slash = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  const QString base = dot > slash ? name.left(dot) : name;
  return base + QLatin1Char('.') + QString::fromLatin1(ext.data(), qsizetype(ext.size()));
}

TOvcCustomTextFileEditor::TOvcCustomTextFileEditor(QWidget* parent) : TOvcCustomEditor(parent) {}

void TOvcCustomTextFileEditor::SetBackupExt(std::string_view ext)
{
  backupExt_ = std::string(ext.substr(0, 3));
}

void TOvcCustomTextFileEditor::SetFileName(const QString& name)
{
  if (name.compare(fileName_, Qt::CaseInsensitive) == 0)
    return;
  isOpen_ = false;
  fileName_ = WithoutTrailingStop(name);
}

void TOvcCustomTextFileEditor::SetIsOpen(bool open)
{
  if (open == isOpen_ || fileName_.isEmpty())
    return;
  isOpen_ = open;
  if (open) {
    LoadFromFile(fileName_);
    return;
  }
  ForgetFile();
  replacedList_ = nullptr;
  ClearText(true);
  RefreshView(true);
}

void TOvcCustomTextFileEditor::LoadFromFile(const QString& name)
{
  if (name.isEmpty())
    return;
  fileName_ = WithoutTrailingStop(name);
  replacedList_ = nullptr;
  const platform::HourglassCursor busy;
  try {
    const QByteArray bytes = platform::ReadFileBytes(fileName_);
    const platform::TEightBitFileText text =
        platform::EightBitFromFileBytes(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    LoadText(text);
    TakeFile(text, bytes);
  } catch (...) {
    SetIsOpen(false);
    throw;
  }
}

void TOvcCustomTextFileEditor::LoadText(const platform::TEightBitFileText& text)
{
  ClearText(true);
  ForgetFile();
  const TFileParas file = FileParas(text, Core().ParaList().ParaLengthLimit(), TrimWhiteSpace());
  const std::vector<TEndedPara>& paras = file.Paras;
  // The scroll bar shows once the text outgrows the view, so a long load shows it early. The last
  // paragraph, empty, is the one ClearText left.
  bool outgrown = false;
  for (std::size_t para = 0; para + 1 < paras.size(); ++para) {
    AppendPara(paras[para]);
    if (!outgrown && HandleAllocated() && GetLineCount() > VisibleRows()) {
      outgrown = true;
      RefreshView(true);
    }
  }
  RefreshView(true);
  isOpen_ = true;
}

bool TOvcCustomTextFileEditor::ReplaceFromFile(const QString& name, const std::function<bool()>& mayDiscard)
{
  if (name.isEmpty())
    return false;
  const QString path = WithoutTrailingStop(name);
  const platform::HourglassCursor busy;
  const QByteArray bytes = platform::ReadFileBytes(path);
  const platform::TEightBitFileText text =
      platform::EightBitFromFileBytes(std::string_view(bytes.constData(), std::size_t(bytes.size())));
  TOvcParaList& list = Core().ParaList();
  const TFileParas file = FileParas(text, list.ParaLengthLimit(), TrimWhiteSpace());
  const std::vector<TEndedPara>& paras = file.Paras;
  if (!list.CanUndoReplacing(paras.size())) {
    if (!mayDiscard())
      return false;
    LoadFromFile(path);
    return true;
  }
  std::uint32_t step = 0;
  if (const int code = list.ReplaceParas(&Core(), paras, TrimWhiteSpace(), step); code != ecOK)
    throw EEditorError(LoadErrorText(code));
  fileName_ = path;
  TakeFile(text, bytes);
  isOpen_ = true;
  replacedList_ = &list;
  replacedStep_ = step;
  SetModified(false);
  SetSelection(1, 1, 1, 1, false);
  RefreshView(true);
  return true;
}

TOvcParaList::TReplacedState TOvcCustomTextFileEditor::ReplacedState() const
{
  if (replacedList_ != &Core().ParaList())
    return TOvcParaList::TReplacedState::Gone;
  return replacedList_->ReplacedState(replacedStep_);
}

void TOvcCustomTextFileEditor::AppendPara(const TEndedPara& para)
{
  TOvcParaList& list = Core().ParaList();
  int code = list.CheckLimits(0, 1, std::int64_t(para.Text.size()) + 2);
  if (code == ecOK)
    code = list.AddPara(para.Text, TrimWhiteSpace(), para.End);
  if (code != ecOK)
    throw EEditorError(LoadErrorText(code));
}

void TOvcCustomTextFileEditor::TakeFile(const platform::TEightBitFileText& text, const QByteArray& bytes)
{
  form_ = text.Form;
  notHeld_ = text.NotHeld;
  unreadable_ = text.Unreadable;
  if (asBytes_ != text.AsBytes) {
    asBytes_ = text.AsBytes;
    SetReadOnly(asBytes_);
    Core().SetReadOnlyHistory(asBytes_);  // "Edit source" and its undo switch texts, never edit them
  }
  readBytes_ = bytes;
  const std::string_view shown = ShownText(text);
  tail_ = text.Text.substr(shown.size());
  const platform::TLineEnds ends = platform::LineEndsOf(shown);
  finalLineEnd_ = ends.empty() || ends.back() != platform::TLineEnd::None;
  Core().ParaList().SetFirstEnd(EndTag(platform::LineEndOf(form_.LineEnd)));
  endsRead_ = true;
  readLines_ = FileLines();
}

void TOvcCustomTextFileEditor::ForgetFile()
{
  form_ = {};
  notHeld_ = 0;
  unreadable_ = platform::TUnreadable::No;
  endsRead_ = false;
  finalLineEnd_ = true;
  Core().ParaList().SetFirstEnd(EndTag(platform::LineEndOf(form_.LineEnd)));
  readLines_ = {};
  tail_.clear();
  readBytes_.clear();
  if (asBytes_) {
    asBytes_ = false;
    SetReadOnly(false);
    Core().SetReadOnlyHistory(false);
  }
}

TOvcCustomTextFileEditor::TFileLines TOvcCustomTextFileEditor::FileLines() const
{
  const TOvcParaList& list = Core().ParaList();
  int count = GetParaCount();
  const bool dropped = count > 0 && list.GetParaText(count).empty();
  if (dropped)
    --count;
  TFileLines lines;
  lines.Texts.reserve(std::size_t(count));
  lines.Ends.reserve(std::size_t(count));
  for (int para = 1; para <= count; ++para) {
    lines.Texts.emplace_back(list.GetParaText(para));
    lines.Ends.push_back(endsRead_ ? LineEndOfTag(list.GetParaEnd(para)) : platform::LineEndOf(form_.LineEnd));
  }
  // The want of a final line end is the last line's, but an empty one's: without its end it would be no
  // line.
  if (!finalLineEnd_ && count > 0 && !lines.Texts.back().empty())
    lines.Ends.back() = platform::TLineEnd::None;
  return lines;
}

std::string TOvcCustomTextFileEditor::FileText() const
{
  const TFileLines lines = FileLines();
  if (lines == readLines_)
    return std::string(readBytes_.constData(), std::size_t(readBytes_.size()));
  return platform::FileBytesFromEightBit(platform::JoinedLines(lines.Texts, lines.Ends) + tail_, form_, asBytes_);
}

void TOvcCustomTextFileEditor::SaveToFile(const QString& name)
{
  if (name.isEmpty())
    return;
  const platform::HourglassCursor busy;
  const std::string text = FileText();  // raises for a text that would read back as other text
  if (makeBackup_) {
    platform::CheckCanCreate(name);  // a save that is refused leaves no backup behind
    MakeBackupFile(name);
  }
  platform::WriteFileAtomic(name, QByteArray(text.data(), qsizetype(text.size())));
  SetModified(false);
}

// The previous file is copied, not moved, so that it stays in place when the new one can't be written;
// the copy is as private as the file.
void TOvcCustomTextFileEditor::MakeBackupFile(const QString& name) const
{
  if (!QFile::exists(name))
    return;
  const QString backup = BackupFileName(name, backupExt_);
  if (backup == name)
    return;
  try {
    platform::CopyFileAtomic(name, backup);
  } catch (const platform::EFileError&) {
    // A backup that can't be made does not stop the save.
  }
}

void TOvcCustomTextFileEditor::Attach(TOvcCustomTextFileEditor& other)
{
  TOvcCustomEditor::Attach(other);
  SetFileName(other.FileName());
}

}  // namespace controls
