#include "engine/evaluator/UserFunctions.h"

#include "engine/number/CharClasses.h"
#include "engine/state/ContextState.h"
#include "engine/state/EngineState.h"
#include "engine/state/ErrorText.h"
#include "engine/evaluator/Host.h"
#include "engine/evaluator/NamedOperand.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <utility>

namespace engine {

namespace {

bool IsWordChar(char c)
{
  const auto u = static_cast<unsigned char>(c);
  return IsLetter(u) || IsDigit(u);
}

// Blanks before the first ";" go; the comment after it keeps its own.
std::string WithoutBlanksBeforeComment(std::string line)
{
  const auto semicolon = line.find(';');
  const auto end = std::remove(line.begin(), semicolon == std::string::npos ? line.end() : line.begin() + static_cast<std::ptrdiff_t>(semicolon), ' ');
  line.erase(end, semicolon == std::string::npos ? line.end() : line.begin() + static_cast<std::ptrdiff_t>(semicolon));
  return line;
}

// A control character, or the end marker: the body's reading would end there, a name holding one is no
// name a call can give, and a parameter's would be taken for a placeholder.
bool HasControlCharacters(const std::string& text)
{
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 32 || u == EndMarker;
  });
}

// For each length i + 1 of a start of word, the longest shorter start that also ends it: where a match
// goes on after a mismatch, so a search reads each character of the text once.
std::vector<std::size_t> PrefixBorders(const std::string& word)
{
  std::vector<std::size_t> border(word.size(), 0);
  for (std::size_t i = 1, k = 0; i < word.size(); ++i) {
    while (k > 0 && word[i] != word[k])
      k = border[k - 1];
    if (word[i] == word[k])
      ++k;
    border[i] = k;
  }
  return border;
}

// Puts the placeholder in place of every whole-word occurrence of word in text, the ones a search from the
// start after each replacement finds, in one pass. A placeholder is no word character, so a replacement makes
// the occurrence that ends where it starts whole when only its next character kept it from being one (and so
// on to the left), and the occurrence that starts where it ends. False when word does not occur in text at
// all, whole or not.
bool ReplaceWholeWords(std::string& text, const std::string& word, char placeholder)
{
  const std::size_t length = word.size();
  const std::vector<std::size_t> border = PrefixBorders(word);
  // Occurrences after the last replacement that start a word but are followed by a word character.
  std::vector<bool> waiting(text.size(), false);
  // In place: the result before written, the text from done on (it ends the last replacement) as it was.
  std::size_t written = 0;
  std::size_t done = 0;
  bool found = false;
  for (std::size_t i = 0, matched = 0; i < text.size(); ++i) {
    if (matched == 0 && (i = text.find(word[0], i)) == std::string::npos)
      break;  // no further start of the word
    while (matched > 0 && text[i] != word[matched])
      matched = border[matched - 1];
    if (text[i] == word[matched])
      ++matched;
    if (matched < length)
      continue;
    found = true;
    matched = border[length - 1];
    const std::size_t at = i + 1 - length;
    if (at < done || (at > done && IsWordChar(text[at - 1])))
      continue;  // overlaps the last replacement, or does not start a word
    if (i + 1 < text.size() && IsWordChar(text[i + 1])) {
      waiting[at] = true;
      continue;
    }
    std::size_t first = at;
    while (first >= done + length && waiting[first - length])
      first -= length;
    std::copy(text.begin() + std::ptrdiff_t(done), text.begin() + std::ptrdiff_t(first),
              text.begin() + std::ptrdiff_t(written));
    written += first - done;
    const std::size_t count = (at - first) / length + 1;
    std::fill_n(text.begin() + std::ptrdiff_t(written), count, placeholder);
    written += count;
    done = at + length;
  }
  if (!found)
    return false;
  std::copy(text.begin() + std::ptrdiff_t(done), text.end(), text.begin() + std::ptrdiff_t(written));
  text.resize(written + text.size() - done);
  return true;
}

// Where the body is longer than WorkBody: after each placeholder of a parameter of more than one character.
std::vector<TPreparedBody::TShift> PlaceholderShifts(const std::string& workBody, const std::vector<std::string>& params)
{
  std::vector<TPreparedBody::TShift> shifts;
  int extra = 0;
  for (std::size_t i = 0; i < workBody.size(); ++i) {
    const auto k = static_cast<unsigned char>(workBody[i]);
    if (k < 1 || k > params.size() || params[k - 1U].size() < 2)
      continue;
    extra += static_cast<int>(params[k - 1U].size()) - 1;
    shifts.push_back({static_cast<int>(i), extra});
  }
  return shifts;
}

// The whole of a plain file; nothing for a folder, a FIFO or a device (such a file is refused before it is
// opened, so no read waits for a FIFO's writer).
std::optional<std::string> ReadPlainFile(const std::string& fileName)
{
  std::error_code error;
  if (!std::filesystem::is_regular_file(fileName, error))
    return std::nullopt;
  std::ifstream file(fileName, std::ios::binary);
  if (!file)
    return std::nullopt;
  std::string content;
  if (const auto size = std::filesystem::file_size(fileName, error); !error)
    content.reserve(size);  // read in blocks into room made once
  try {  // a read error raises out of the stream buffer
    std::array<char, 65536> block;
    while (file.read(block.data(), block.size()) || file.gcount() > 0)
      content.append(block.data(), static_cast<std::size_t>(file.gcount()));
  } catch (const std::ios_base::failure&) {
    return std::nullopt;
  }
  if (file.bad())
    return std::nullopt;
  return content;
}

// Lines of a file ending in CR LF, LF or CR.
bool ReadLines(const std::string& fileName, std::vector<std::string>& lines)
{
  const std::optional<std::string> read = ReadPlainFile(fileName);
  if (!read)
    return false;
  const std::string_view content = *read;
  std::size_t start = 0;
  while (start < content.size()) {
    const auto lineEnd = std::find_if(content.begin() + static_cast<std::ptrdiff_t>(start), content.end(),
                                      [](char c) { return c == '\r' || c == '\n'; });
    const auto end = static_cast<std::size_t>(lineEnd - content.begin());
    lines.emplace_back(content.substr(start, end - start));
    start = end + 1;
    if (end + 1 < content.size() && content[end] == '\r' && content[end + 1] == '\n')
      ++start;
  }
  return true;
}

std::string UpperName(std::string_view name)
{
  std::string upper(name);
  for (char& c : upper)
    c = static_cast<char>(ToUpperAscii(static_cast<unsigned char>(c)));
  return upper;
}

// A piece of a line for a message: as long as a long line would hold the start while it is laid out, a
// control character shown as \xHH so that nothing after it is lost or taken for a line's end.
std::string ShownPiece(std::string_view text)
{
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string shown;
  for (const char c : QuotedPiece(text)) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 32 || u == EndMarker)
      shown += {'\\', 'x', digits[u >> 4], digits[u & 15]};
    else
      shown += c;
  }
  return shown;
}

// Why a line is refused, by a piece of it and its number in the file when one is given (from 1).
std::string RefusalMessage(const TUserFunc& entry, const std::string& line, int lineNumber)
{
  const std::string where = lineNumber > 0 ? " (line " + std::to_string(lineNumber) + ")" : std::string();
  if (!entry.NameRefusal.empty())
    return "Invalid function name " + ShownPiece(line) + where + ": " + entry.NameRefusal;
  if (entry.Duplicate)
    return "Dublicate parametrs (" + ShownPiece(entry.ParamText) + ")" + where;
  if (entry.ParamMissing)
    return "Parametr missing " + ShownPiece(line) + where;
  return "Invalid functions " + ShownPiece(line) + where;
}

// The names of the definitions a run of lines has given so far: a later one of the same name, in any
// case, would never be called, so it is refused saying which line has the name.
class TTakenNames {
public:
  void Check(TUserFunc& entry, int lineNumber)
  {
    if (!entry.Valid || entry.Name.empty())
      return;
    const auto [at, added] = lines_.try_emplace(UpperName(entry.Name), lineNumber);
    if (added)
      return;
    entry.Valid = false;
    const std::string written = entry.Name.substr(0, entry.Name.size() - 1);
    entry.NameRefusal = written + " is the name of line " + std::to_string(at->second);
  }

private:
  std::unordered_map<std::string, int> lines_;  // upper-cased name, and the line that has it
};

// The messages of a file's refused lines, shown in one box: the first few, and how many more there are.
class TRefusals {
public:
  void Add(std::string message)
  {
    if (shown_.size() < MaxShown)
      shown_.push_back(std::move(message));
    else
      ++more_;
  }
  void Report() const
  {
    if (shown_.empty())
      return;
    std::string text;
    for (const std::string& message : shown_)
      text += (text.empty() ? "" : "\n") + message;
    if (more_ > 0)
      text += "\n... and " + std::to_string(more_) + (more_ == 1 ? " more line" : " more lines") + " not loaded";
    Host().ShowError(text);
  }

private:
  static constexpr std::size_t MaxShown = 5;
  std::vector<std::string> shown_;
  std::size_t more_ = 0;
};

}  // namespace

TUserFunc::TUserFunc(const std::string& line)
{
  // Neither a comment nor a definition: refused before a copy of the line is made.
  const auto first = line.find_first_not_of(' ');
  const bool comment = first != std::string::npos && line[first] == ';';
  if (!comment && (line.find('(') == std::string::npos || line.find('=') == std::string::npos)) {
    problem_ = "a definition reads name(parameters) = body";
    return;
  }
  std::string text = WithoutBlanksBeforeComment(line);
  const auto semicolon = text.find(';');
  if (semicolon == 0) {
    Comment = text;
    Prepare();
    Valid = true;
    return;
  }
  const auto open = text.find('(');
  const auto equals = text.find('=');
  const auto close = text.find(')');
  if (open == std::string::npos || equals == std::string::npos) {
    problem_ = "a definition reads name(parameters) = body";
    return;
  }
  Name = text.substr(0, open + 1);
  if (!HasControlCharacters(Name))
    NameRefusal = UserFunctionNameRefusal(Name);
  if (semicolon == std::string::npos || semicolon > equals)
    Body = text.substr(equals + 1, semicolon == std::string::npos ? std::string::npos : semicolon - equals - 1);
  if (close != std::string::npos && close > open)
    ParamText = text.substr(open + 1, close - open - 1);
  if (HasControlCharacters(Name) || HasControlCharacters(ParamText) || HasControlCharacters(Body))
    problem_ = "it holds a control character";
  else if (Body.empty())
    problem_ = "the body after \"=\" is empty";
  else if (ParamText.empty())
    problem_ = "no parameter between \"(\" and \")\"";
  if (!problem_.empty())
    return;
  std::string().swap(text);  // the line's copy goes before the body's are made
  Prepare();
  Valid = Valid && NameRefusal.empty();
}

void TUserFunc::Prepare()
{
  Params.clear();
  ParamsInOrder.clear();
  ParamCount = 0;
  WorkBody = Body;
  prepared_.reset();
  ParamMissing = false;
  Duplicate = false;
  problem_.clear();
  if (ParamText.empty())
    return;

  for (std::size_t start = 0;;) {
    const auto comma = ParamText.find(',', start);
    const std::string piece = ParamText.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    // More names than placeholders: refused before the rest are split off.
    if (piece.empty() || static_cast<int>(ParamsInOrder.size()) == MaxParameters) {
      problem_ = piece.empty() ? "a parameter has no name"
                               : "a definition has at most " + std::to_string(MaxParameters) + " parameters";
      Valid = false;
      return;
    }
    Params.push_back(piece);
    ParamsInOrder.push_back(piece);
    if (comma == std::string::npos)
      break;
    start = comma + 1;
  }
  for (std::size_t i = 0; i < Params.size(); ++i)
    for (std::size_t j = i + 1; j < Params.size(); ++j)
      if (Params[j].size() > Params[i].size())
        std::swap(Params[i], Params[j]);
  for (std::size_t i = 0; i < Params.size(); ++i)
    for (std::size_t j = i + 1; j < Params.size(); ++j)
      if (Params[i] == Params[j]) {
        problem_ = "the parameter " + Params[i] + " is named twice";
        Duplicate = true;
        Valid = false;
        return;
      }

  for (const std::string& param : Params) {
    const auto k = std::find(ParamsInOrder.begin(), ParamsInOrder.end(), param) - ParamsInOrder.begin() + 1;
    if (!ReplaceWholeWords(WorkBody, param, static_cast<char>(k))) {
      problem_ = "the body does not use the parameter " + param;
      ParamMissing = true;
      Valid = false;
      return;
    }
    ++ParamCount;
  }
  if (ParamCount == 0)
    return;
  Valid = true;
  prepared_ = std::make_shared<const TPreparedBody>(
      TPreparedBody{WorkBody, ParamCount, PlaceholderShifts(WorkBody, ParamsInOrder)});
}

int TPreparedBody::BodyPosition(int workPos) const
{
  if (workPos < 1)
    return workPos;
  // The last placeholder before workPos tells how much longer the body is up to there.
  const auto after = std::upper_bound(Shifts.begin(), Shifts.end(), workPos - 2,
                                      [](int index, const TShift& shift) { return index < shift.WorkIndex; });
  return after == Shifts.begin() ? workPos : workPos + std::prev(after)->Extra;
}

int TUserFunc::BodyPosition(int workPos) const
{
  return prepared_ ? prepared_->BodyPosition(workPos) : workPos;
}

int FindWholeWord(const std::string& word, const std::string& text)
{
  if (word.empty() || word.size() > text.size())
    return 0;
  for (std::size_t p = text.find(word); p != std::string::npos; p = text.find(word, p + 1)) {
    const bool startsWord = p == 0 || !IsWordChar(text[p - 1]);
    const std::size_t after = p + word.size();
    const bool endsWord = after >= text.size() || !IsWordChar(text[after]);
    if (startsWord && endsWord)
      return static_cast<int>(p) + 1;
  }
  return 0;
}

Extended TUserFunctions::Pop()
{
  if (ResultStack.empty()) {
    StackUnderflow = true;
    return 0;
  }
  const Extended value = ResultStack.back();
  ResultStack.pop_back();
  return value;
}

void TUserFunctions::Clear()
{
  Items.clear();
  ResultStack.clear();
  Lines.clear();
  RefusedLines.clear();
}

bool TUserFunctions::Add(const std::string& line, int lineNumber)
{
  TUserFunc entry(line);
  if (!entry.Valid) {
    Host().ShowError(RefusalMessage(entry, line, lineNumber));
    return false;
  }
  Items.push_back(std::move(entry));
  return true;
}

bool TUserFunctions::LoadFromFile(const std::string& fileName)
{
  std::string name = fileName;
  if (name.empty()) {
    name = Host().ChooseFunctionsFile();
    if (name.empty())
      return false;
  } else if (std::error_code error; !std::filesystem::exists(name, error)) {
    return false;
  }
  std::vector<std::string> lines;
  if (!ReadLines(name, lines)) {  // the functions loaded before stay
    Host().ShowError("Cannot load " + name + "!");
    return false;
  }
  FileName = name;
  Clear();
  Lines = std::move(lines);
  TTakenNames names;
  TRefusals refusals;
  for (std::size_t i = 0; i < Lines.size(); ++i) {
    if (Lines[i].empty())
      continue;
    const int lineNumber = static_cast<int>(i) + 1;
    TUserFunc entry(Lines[i]);
    names.Check(entry, lineNumber);
    if (entry.Valid) {
      Items.push_back(std::move(entry));
      continue;
    }
    RefusedLines.push_back(lineNumber);
    refusals.Add(RefusalMessage(entry, Lines[i], lineNumber));
  }
  refusals.Report();
  return true;
}

bool LoadUserFunctions(const std::string& fileName)
{
  const bool loaded = UserFunctions->LoadFromFile(fileName);
  ++SettingChanges;
  return loaded;
}

void SetUserFunctions(const std::vector<std::string>& lines)
{
  auto& items = UserFunctions->Items;
  items.clear();
  TTakenNames names;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty())
      continue;
    TUserFunc entry(lines[i]);
    names.Check(entry, static_cast<int>(i) + 1);
    if (entry.Valid)
      items.push_back(std::move(entry));
  }
  ++SettingChanges;
}

std::vector<std::string> KeptUserFunctionLines()
{
  const TUserFunctions& list = *UserFunctions;
  std::vector<std::string> kept;
  auto refused = list.RefusedLines.begin();
  for (std::size_t i = 0; i < list.Lines.size(); ++i) {
    if (refused != list.RefusedLines.end() && *refused == static_cast<int>(i) + 1) {
      ++refused;
      continue;
    }
    kept.push_back(list.Lines[i]);
  }
  return kept;
}

bool SameUserFunctionName(std::string_view a, std::string_view b)
{
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return ToUpperAscii(static_cast<unsigned char>(x)) == ToUpperAscii(static_cast<unsigned char>(y));
         });
}

}  // namespace engine
