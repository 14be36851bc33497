/*
 * Reads user-defined functions from a text file or from a list of lines, and turns each line into
 * a TUserFunc. A line is either a comment starting with ";" or a definition "name(params)=body",
 * which may end in a comment. Prepare replaces every whole-word occurrence of a parameter in the
 * body with one character whose code is the parameter's 1-based place. It also keeps a table that
 * maps each position in that shorter working body back to the body as written, so a position found
 * in the working body can be placed on the user's text. TUserFunctions holds the parsed functions,
 * the file's lines and a result stack.
 */
#include "engine/UserFunctions.h"

#include "engine/CharClasses.h"
#include "engine/ContextState.h"
#include "engine/ErrorText.h"
#include "engine/Host.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

namespace engine {

namespace {

// Letters and digits continue a name; any other character bounds it for FindWholeWord.
bool IsWordChar(char c)
{
  const auto u = static_cast<unsigned char>(c);
  return IsLetter(u) || IsDigit(u);
}

// Blanks before the first ";" go; the comment after it keeps its own.
std::string WithoutBlanksBeforeComment(std::string line)
{
  const auto semicolon = line.find(';');
  // Example: "f(x) = x + 1 ; one more" becomes "f(x)=x+1; one more"; with no ";" every blank goes.
  const auto end = std::remove(line.begin(), semicolon == std::string::npos ? line.end() : line.begin() + static_cast<std::ptrdiff_t>(semicolon), ' ');
  line.erase(end, semicolon == std::string::npos ? line.end() : line.begin() + static_cast<std::ptrdiff_t>(semicolon));
  return line;
}

// A control character, or the end marker, at which the body's reading would end.
bool HasControlCharacters(const std::string& text)
{
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 32 || u == EndMarker;
  });
}

// The whole of a plain file; nothing for a folder, a FIFO or a device (such a file is refused before it is
// opened, so no read waits for a FIFO's writer).
std::optional<std::string> ReadPlainFile(const std::string& fileName)
{
  std::error_code error;
  // The error_code overload does not throw; a missing or unreadable path reads as not a regular
  // file.
  if (!std::filesystem::is_regular_file(fileName, error))
    return std::nullopt;
  std::ifstream file(fileName, std::ios::binary);
  if (!file)
    return std::nullopt;
  std::string content;
  // The size is only a hint: when it cannot be read, the string simply grows as blocks arrive.
  if (const auto size = std::filesystem::file_size(fileName, error); !error)
    content.reserve(size);  // read in blocks into room made once
  try {  // a read error raises out of the stream buffer
    std::array<char, 65536> block;
    // The last block is usually short: read fails but gcount is still above zero, so those bytes
    // are appended and the next pass ends the loop.
    while (file.read(block.data(), block.size()) || file.gcount() > 0)
      content.append(block.data(), static_cast<std::size_t>(file.gcount()));
  } catch (const std::ios_base::failure&) {
    return std::nullopt;
  }
  // badbit marks a failed read; reaching the end of the file sets only eofbit and failbit.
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
  // Lines are appended to those already in the vector; a terminator at the very end adds no empty
  // line, so "a\r\nb\n" gives "a" and "b", while "a\n\nb" gives "a", "" and "b". An empty file
  // gives no lines and still succeeds.
  while (start < content.size()) {
    const auto lineEnd = std::find_if(content.begin() + static_cast<std::ptrdiff_t>(start), content.end(),
                                      [](char c) { return c == '\r' || c == '\n'; });
    const auto end = static_cast<std::size_t>(lineEnd - content.begin());
    lines.emplace_back(content.substr(start, end - start));
    start = end + 1;
    // CR followed by LF is one terminator, so the LF is skipped too.
    if (end + 1 < content.size() && content[end] == '\r' && content[end + 1] == '\n')
      ++start;
  }
  return true;
}

}  // namespace

TUserFunc::TUserFunc(const std::string& line)
{
  // Neither a comment nor a definition: refused before a copy of the line is made.
  const auto first = line.find_first_not_of(' ');
  const bool comment = first != std::string::npos && line[first] == ';';
  // Example: "f(x)=x*2" passes on, while "x*2" has neither "(" nor "=" and leaves the entry
  // invalid.
  if (!comment && (line.find('(') == std::string::npos || line.find('=') == std::string::npos))
    return;
  const std::string text = WithoutBlanksBeforeComment(line);
  const auto semicolon = text.find(';');
  // With the blanks before ";" gone, only a line whose first non-blank is ";" has it at 0; Prepare
  // sees no ParamText and returns early, so Valid is set here.
  if (semicolon == 0) {
    Comment = text;
    Prepare();
    Valid = true;
    return;
  }
  const auto open = text.find('(');
  const auto equals = text.find('=');
  const auto close = text.find(')');
  if (open == std::string::npos || equals == std::string::npos)
    return;
  // Name keeps its "(": for "f(x,y)=x*y;product", Name is "f(", ParamText is "x,y" and Body is
  // "x*y".
  Name = text.substr(0, open + 1);
  // A ";" before "=" leaves Body empty, so the line is refused below.
  if (semicolon == std::string::npos || semicolon > equals)
    Body = text.substr(equals + 1, semicolon == std::string::npos ? std::string::npos : semicolon - equals - 1);
  if (close != std::string::npos && close > open)
    ParamText = text.substr(open + 1, close - open - 1);
  if (Body.empty() || ParamText.empty() || HasControlCharacters(Body))
    return;
  Prepare();
}

void TUserFunc::Prepare()
{
  // Every field Prepare derives is reset first, so a failed call leaves nothing from an earlier
  // one.
  Params.clear();
  ParamsInOrder.clear();
  ParamCount = 0;
  WorkBody = Body;
  prepared_.reset();
  // bodyPositions[i] is the 1-based position in Body of WorkBody's character i+1; it starts as
  // 1..n and shrinks with each replacement.
  std::vector<int> bodyPositions(Body.size());
  std::iota(bodyPositions.begin(), bodyPositions.end(), 1);
  ParamMissing = false;
  Duplicate = false;
  if (ParamText.empty())
    return;

  for (std::size_t start = 0;;) {
    const auto comma = ParamText.find(',', start);
    const std::string piece = ParamText.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    // An empty piece, as in "f(x,)" or "f(,x)", makes the function invalid.
    if (piece.empty()) {
      Valid = false;
      return;
    }
    Params.push_back(piece);
    ParamsInOrder.push_back(piece);
    if (comma == std::string::npos)
      break;
    start = comma + 1;
  }
  if (static_cast<int>(ParamsInOrder.size()) > MaxParameters) {
    Valid = false;
    return;
  }
  // Longest names go first, so once a longer name is replaced, a shorter name inside it can no
  // longer pass the substring test below. With parameters "x,xx" and body "xx*2", "xx" becomes one
  // character and "x" is then missing.
  for (std::size_t i = 0; i < Params.size(); ++i)
    for (std::size_t j = i + 1; j < Params.size(); ++j)
      if (Params[j].size() > Params[i].size())
        std::swap(Params[i], Params[j]);
  // The sort only reorders, so any pair of equal names is still found.
  for (std::size_t i = 0; i < Params.size(); ++i)
    for (std::size_t j = i + 1; j < Params.size(); ++j)
      if (Params[i] == Params[j]) {
        Duplicate = true;
        Valid = false;
        return;
      }

  for (const std::string& param : Params) {
    // This is a plain substring test: a name found only inside a longer word still passes, though
    // no whole-word replacement follows.
    if (WorkBody.find(param) == std::string::npos) {
      ParamMissing = true;
      Valid = false;
      return;
    }
    // k is the parameter's 1-based place as written, not its place after the length sort.
    const auto k = std::find(ParamsInOrder.begin(), ParamsInOrder.end(), param) - ParamsInOrder.begin() + 1;
    // Each pass replaces the first whole-word match, then searches again from the start of the
    // changed text.
    for (int p = FindWholeWord(param, WorkBody); p != 0; p = FindWholeWord(param, WorkBody)) {
      const auto at = static_cast<std::size_t>(p - 1);
      WorkBody.replace(at, param.size(), 1, static_cast<char>(k));
      // The replaced name keeps its first position entry and loses the rest. Example: Body "ab+1"
      // with parameter "ab" gives a working body of three characters and positions 1, 3, 4, so
      // working position 2 (the "+") maps to body position 3.
      bodyPositions.erase(bodyPositions.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                          bodyPositions.begin() + static_cast<std::ptrdiff_t>(at + param.size()));
    }
    ++ParamCount;
  }
  if (ParamCount == 0)
    return;
  Valid = true;
  prepared_ = std::make_shared<const TPreparedBody>(
      TPreparedBody{WorkBody, ParamCount, static_cast<int>(Body.size()), std::move(bodyPositions)});
}

int TPreparedBody::BodyPosition(int workPos) const
{
  // A position before the body, or a body with no table, passes through unchanged.
  if (workPos < 1 || BodyPositions.empty())
    return workPos;
  // Past the working body's end, the overshoot carries on past Body's end: with BodyLength 4 and
  // three positions, working position 4 gives 5.
  if (workPos > static_cast<int>(BodyPositions.size()))
    return BodyLength + workPos - static_cast<int>(BodyPositions.size());
  return BodyPositions[static_cast<std::size_t>(workPos - 1)];
}

int TUserFunc::BodyPosition(int workPos) const
{
  return prepared_ ? prepared_->BodyPosition(workPos) : workPos;
}

int FindWholeWord(const std::string& word, const std::string& text)
{
  // Returns a 1-based position, or 0 when there is no match.
  if (word.empty() || word.size() > text.size())
    return 0;
  // Each match is checked for a letter or digit on either side; "x" in "max+x" is rejected at
  // index 2 and found at index 4, giving 5.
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
  // An empty stack sets StackUnderflow and gives 0 instead of failing; the caller must check the
  // flag.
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
}

bool TUserFunctions::Add(const std::string& line, int lineNumber)
{
  TUserFunc entry(line);
  if (entry.Valid) {
    Items.push_back(std::move(entry));
    return true;
  }
  // A piece of the line: a message as long as a long line would hold the start while it is laid out.
  const std::string where = lineNumber > 0 ? " (line " + std::to_string(lineNumber) + ")" : std::string();
  // The first failure Prepare recorded picks the message: a duplicate, then a missing parameter,
  // otherwise any other refusal.
  if (entry.Duplicate)
    Host().ShowError("Dublicate parametrs (" + QuotedPiece(entry.ParamText) + ")" + where);
  else if (entry.ParamMissing)
    Host().ShowError("Parametr missing " + QuotedPiece(line) + where);
  else
    Host().ShowError("Invalid functions " + QuotedPiece(line) + where);
  return false;
}

void TUserFunctions::LoadFromFile(const std::string& fileName)
{
  std::string name = fileName;
  if (name.empty()) {
    // An empty name asks the host for a file; choosing none changes nothing.
    name = Host().ChooseFunctionsFile();
    if (name.empty())
      return;
  } else if (std::error_code error; !std::filesystem::exists(name, error)) {
    // A named file that does not exist is ignored without a message.
    return;
  }
  std::vector<std::string> lines;
  if (!ReadLines(name, lines)) {  // the functions loaded before stay
    Host().ShowError("Cannot load " + name + "!");
    return;
  }
  FileName = name;
  // Clear also empties the result stack and the stored lines, which the file's lines then replace.
  Clear();
  Lines = std::move(lines);
  // Empty lines are skipped. Loading stops at the first invalid definition after its message:
  // functions above it stay, and lines below are kept in Lines but not parsed.
  for (std::size_t i = 0; i < Lines.size(); ++i)
    if (!Lines[i].empty() && !Add(Lines[i], static_cast<int>(i) + 1))
      break;
}

void LoadUserFunctions(const std::string& fileName)
{
  UserFunctions->LoadFromFile(fileName);
}

void SetUserFunctions(const std::vector<std::string>& lines)
{
  // Only Items is replaced: Lines, FileName and the result stack stay as they were, and the first
  // invalid line ends the list without a message.
  auto& items = UserFunctions->Items;
  items.clear();
  for (const std::string& line : lines) {
    if (line.empty())
      continue;
    TUserFunc entry(line);
    if (!entry.Valid)
      break;
    items.push_back(std::move(entry));
  }
}

}  // namespace engine
