#include "tools/units/UnitTable.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>

namespace tools {
namespace {

// The runtime's text-file reading: whole lines, and numbers that skip blanks and line ends. Counts
// the lines passed, so what is read can be named by its line.
class TTableText {
public:
  explicit TTableText(std::string_view bytes) : text_(bytes) {}

  // The number of the line being read, from 1.
  int LineNumber() const { return line_; }

  std::optional<std::string> Line()
  {
    if (at_ >= text_.size()) return std::nullopt;
    const auto end = text_.find_first_of("\r\n", at_);
    std::string line(text_.substr(at_, end == std::string_view::npos ? std::string_view::npos : end - at_));
    MoveTo(end == std::string_view::npos ? text_.size() : end);
    SkipLineEnd();
    return line;
  }

  void SkipRestOfLine()
  {
    std::size_t end = at_;
    while (end < text_.size() && text_[end] != '\r' && text_[end] != '\n') ++end;
    MoveTo(end);
    SkipLineEnd();
  }

  // The next blank-separated token, with the line it starts on.
  std::string_view Token(int& line)
  {
    std::size_t start = at_;
    while (start < text_.size() && IsBlank(text_[start])) ++start;
    MoveTo(start);
    line = line_;
    std::size_t end = start;
    while (end < text_.size() && !IsBlank(text_[end])) ++end;
    MoveTo(end);
    return text_.substr(start, end - start);
  }

  // A count: a whole number from 0 to kMaxUnitCount.
  std::optional<int> Count()
  {
    int line = 0;
    auto token = Token(line);
    if (!token.empty() && token.front() == '+') token.remove_prefix(1);  // from_chars takes no plus sign
    int value = -1;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (token.empty() || error != std::errc() || end != token.data() + token.size()) return std::nullopt;
    if (value < 0 || value > kMaxUnitCount) return std::nullopt;
    return value;
  }

private:
  static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\x1a'; }

  // Moves on, counting the line ends passed: LF, CR LF (at its LF) and a CR alone.
  void MoveTo(std::size_t to)
  {
    for (; at_ < to; ++at_) {
      const char c = text_[at_];
      if (c == '\n' || (c == '\r' && (at_ + 1 >= text_.size() || text_[at_ + 1] != '\n'))) ++line_;
    }
  }

  void SkipLineEnd()
  {
    std::size_t end = at_;
    if (end < text_.size() && text_[end] == '\r') ++end;
    if (end < text_.size() && text_[end] == '\n') ++end;
    MoveTo(end);
  }

  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
};

// A factor's text as an extended value; none when it is no number.
std::optional<long double> FactorValue(std::string_view token)
{
  if (!token.empty() && token.front() == '+') token.remove_prefix(1);
  long double value = 0;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  if (token.empty() || error != std::errc() || end != token.data() + token.size()) return std::nullopt;
  return value;
}

// The places reading left out, the first kMaxLeftOutNamed by their text, the rest counted.
class TLeftOut {
public:
  void Add(std::string text)
  {
    if (static_cast<int>(named_.size()) < kMaxLeftOutNamed)
      named_.push_back(std::move(text));
    else
      ++more_;
  }
  std::vector<std::string> Texts() &&
  {
    if (more_ > 0) named_.push_back("and " + std::to_string(more_) + " more");
    return std::move(named_);
  }

private:
  std::vector<std::string> named_;
  long more_ = 0;
};

std::string Quoted(std::string_view text)
{
  std::string quoted(1, '"');
  quoted.append(text).push_back('"');
  return quoted;
}

// The category without the units of `gone`.
void DropUnits(TUnitCategory& category, const std::set<std::size_t>& gone)
{
  if (gone.empty()) return;
  TUnitCategory kept{category.Name, {}, {}};
  for (std::size_t j = 0; j < category.Units.size(); ++j) {
    if (gone.count(j) != 0) continue;
    kept.Units.push_back(std::move(category.Units[j]));
    std::vector<long double> row;
    for (std::size_t k = 0; k < category.Units.size(); ++k)
      if (gone.count(k) == 0) row.push_back(category.Factors[j][k]);
    kept.Factors.push_back(std::move(row));
  }
  category = std::move(kept);
}

std::optional<TUnitCategory> ReadCategory(TTableText& text, TLeftOut& leftOut)
{
  TUnitCategory category;
  auto name = text.Line();
  const auto count = text.Count();
  if (!name || !count) return std::nullopt;
  category.Name = std::move(*name);
  text.SkipRestOfLine();
  const int units = *count;
  for (int i = 0; i < units; ++i) {
    auto unit = text.Line();
    if (!unit) return std::nullopt;
    category.Units.push_back(std::move(*unit));
  }
  category.Factors.assign(units, std::vector<long double>(units, 0.0L));
  // A bad factor leaves out the unit it converts into: its line of factors holds nothing usable.
  std::set<std::size_t> gone;
  for (int k = 0; k < units; ++k) {
    for (int j = 0; j < units; ++j) {
      int line = 0;
      const std::string_view token = text.Token(line);
      if (token.empty()) return std::nullopt;
      const auto factor = FactorValue(token);
      if (factor && (*factor == 0 || IsUsableFactor(*factor))) {
        category.Factors[j][k] = *factor == 0 ? 0.0L : *factor;  // 0: not known
        continue;
      }
      if (gone.insert(static_cast<std::size_t>(k)).second)
        leftOut.Add("line " + std::to_string(line) + ": " + Quoted(token) + " is no positive number; unit " +
                    Quoted(category.Units[k]) + " of " + Quoted(category.Name) + " left out");
    }
  }
  if (units > 0)  // a category without units has no factor line to finish
    text.SkipRestOfLine();
  DropUnits(category, gone);
  return category;
}

}  // namespace

bool IsUsableFactor(long double factor) { return std::isnormal(factor) && factor > 0 && std::isfinite(1 / factor); }

TUnitTableRead ReadUnitTable(std::string_view bytes)
{
  TUnitTableRead read;
  TTableText text(bytes);
  const auto count = text.Count();
  if (!count) {
    read.Damaged = !bytes.empty();
    if (read.Damaged) read.Table.LeftOut.push_back("line 1: no category count; nothing read");
    return read;
  }
  text.SkipRestOfLine();
  TLeftOut leftOut;
  std::string damage;
  for (int i = 0; i < *count; ++i) {
    const int line = text.LineNumber();
    auto category = ReadCategory(text, leftOut);
    if (!category) {
      read.Damaged = true;
      damage = "line " + std::to_string(line) + ": category " + std::to_string(i + 1) + " of " +
               std::to_string(*count) + " does not read; it and those after it left out";
      break;
    }
    read.Table.Categories.push_back(std::move(*category));
  }
  read.Table.LeftOut = std::move(leftOut).Texts();
  if (read.Damaged) read.Table.LeftOut.push_back(std::move(damage));
  return read;
}

TUnitTableFile LoadUnitTable(const std::string& path)
{
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return {};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return {};
  return {true, ReadUnitTable(bytes)};
}

}  // namespace tools
