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
  // The scroll bar shows once the text outgrows the view, so a long load shows it early.
  bool outgrown = false;
  for (const std::string& line : SplitTextFileLines(text.Text)) {
    AppendLine(line);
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
  const std::vector<std::string> lines = SplitTextFileLines(text.Text);
  std::vector<std::string_view> paras;
  for (const std::string& line : lines)
    for (const std::string_view piece : ParaPieces(line, list.ParaLengthLimit()))
      paras.push_back(piece);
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

void TOvcCustomTextFileEditor::AppendLine(std::string_view text)
{
  if (const int code = AppendPara(text); code != ecOK)
    throw EEditorError(LoadErrorText(code));
}

int TOvcCustomTextFileEditor::AppendPara(std::string_view text)
{
  TOvcParaList& list = Core().ParaList();
  for (const std::string_view piece : ParaPieces(text, list.ParaLengthLimit())) {
    int code = list.CheckLimits(0, 1, std::int64_t(piece.size()) + 2);
    if (code == ecOK)
      code = list.AddPara(piece, TrimWhiteSpace());
    if (code != ecOK)
      return code;
  }
  return ecOK;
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
  const std::size_t end = TextFileEnd(text.Text);
  tail_ = text.Text.substr(end);
  const std::string_view shown = std::string_view(text.Text).substr(0, end);
  const platform::TLineEnds lineEnds = platform::LineEndsOf(shown);
  finalLineEnd_ = lineEnds.empty() || lineEnds.back() != platform::TLineEnd::None;
  readLines_ = Lines();
  // The pieces of a line too long for one paragraph are joined again in the file, unless the blanks
  // where it was split were trimmed.
  const std::vector<std::string> lines = SplitTextFileLines(shown);
  readEnds_.clear();
  for (std::size_t line = 0; line < lines.size(); ++line) {
    const std::vector<std::string_view> pieces = ParaPieces(lines[line], Core().ParaList().ParaLengthLimit());
    const platform::TLineEnd split =
        platform::IsFileLineEnd(lineEnds[line]) ? lineEnds[line] : platform::LineEndOf(form_.LineEnd);
    for (std::size_t piece = 0; piece + 1 < pieces.size(); ++piece) {
      const std::size_t para = readEnds_.size();
      const bool whole = para < readLines_.size() && readLines_[para] == pieces[piece];
      readEnds_.push_back(whole ? platform::TLineEnd::None : split);
    }
    readEnds_.push_back(lineEnds[line]);
  }
  readEnds_.resize(readLines_.size(), platform::LineEndOf(form_.LineEnd));
}

void TOvcCustomTextFileEditor::ForgetFile()
{
  form_ = {};
  notHeld_ = 0;
  unreadable_ = platform::TUnreadable::No;
  readLines_.clear();
  readEnds_.clear();
  finalLineEnd_ = true;
  tail_.clear();
  readBytes_.clear();
  if (asBytes_) {
    asBytes_ = false;
    SetReadOnly(false);
    Core().SetReadOnlyHistory(false);
  }
}

std::vector<std::string> TOvcCustomTextFileEditor::Lines() const
{
  std::vector<std::string> lines;
  const TOvcParaList& list = Core().ParaList();
  int count = GetParaCount();
  if (count > 0 && list.GetParaText(count).empty())
    --count;
  lines.reserve(std::size_t(count));
  for (int para = 1; para <= count; ++para)
    lines.emplace_back(list.GetParaText(para));
  return lines;
}

std::string TOvcCustomTextFileEditor::FileText() const
{
  const std::vector<std::string> lines = Lines();
  if (lines == readLines_)
    return std::string(readBytes_.constData(), std::size_t(readBytes_.size()));
  const platform::TLineEnds ends =
      platform::CarriedLineEnds(readEnds_, platform::LineEndOf(form_.LineEnd), finalLineEnd_, lines.size(),
                                [&](std::size_t before, std::size_t after) { return readLines_[before] == lines[after]; });
  return platform::FileBytesFromEightBit(platform::JoinedLines(lines, ends) + tail_, form_, asBytes_);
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
