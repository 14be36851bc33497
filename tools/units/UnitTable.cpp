#include "tools/units/UnitTable.h"

#include "engine/state/ErrorText.h"

#include "platform/TextFile.h"

#include <QFileInfo>
#include <charconv>
#include <cmath>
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
  return ReadExtended(token);
}

// Places of the file, the first kMaxLeftOutNamed by their text, the rest counted.
class TNamedPlaces {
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

// A text of the file in quotes; a long one by a piece, so that the report stays short.
std::string Quoted(std::string_view text)
{
  return '"' + engine::QuotedPiece(text) + '"';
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

// A factor read as 0 between two different units: from unit From into unit To, on its line.
struct TUnknownFactor {
  std::size_t From, To;
  int Line;
};

std::optional<TUnitCategory> ReadCategory(TTableText& text, TNamedPlaces& leftOut, TNamedPlaces& notKnown)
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
  std::vector<TUnknownFactor> unknown;
  for (int k = 0; k < units; ++k) {
    for (int j = 0; j < units; ++j) {
      int line = 0;
      const std::string_view token = text.Token(line);
      if (token.empty()) return std::nullopt;
      const auto factor = FactorValue(token);
      if (factor && *factor == 0) {  // not known
        if (j != k) unknown.push_back({static_cast<std::size_t>(j), static_cast<std::size_t>(k), line});
        continue;
      }
      if (factor && IsUsableFactor(*factor)) {
        category.Factors[j][k] = *factor;
        continue;
      }
      if (gone.insert(static_cast<std::size_t>(k)).second)
        leftOut.Add("line " + std::to_string(line) + ": " + Quoted(token) + " is no positive number; unit " +
                    Quoted(category.Units[k]) + " of " + Quoted(category.Name) + " left out");
    }
  }
  if (units > 0)  // a category without units has no factor line to finish
    text.SkipRestOfLine();
  for (const TUnknownFactor& factor : unknown)
    if (gone.count(factor.From) == 0 && gone.count(factor.To) == 0)
      notKnown.Add("line " + std::to_string(factor.Line) + ": " + Quoted(category.Units[factor.From]) + " to " +
                   Quoted(category.Units[factor.To]) + " of " + Quoted(category.Name));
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
  TNamedPlaces leftOut;
  TNamedPlaces notKnown;
  std::string damage;
  for (int i = 0; i < *count; ++i) {
    const int line = text.LineNumber();
    auto category = ReadCategory(text, leftOut, notKnown);
    if (!category) {
      read.Damaged = true;
      damage = "line " + std::to_string(line) + ": category " + std::to_string(i + 1) + " of " +
               std::to_string(*count) + " does not read; it and those after it left out";
      break;
    }
    read.Table.Categories.push_back(std::move(*category));
  }
  read.Table.LeftOut = std::move(leftOut).Texts();
  read.Table.NotKnown = std::move(notKnown).Texts();
  if (read.Damaged) read.Table.LeftOut.push_back(std::move(damage));
  return read;
}

std::optional<long double> ReadExtended(std::string_view text)
{
  const std::string copy(text);
  long double value = 0;
  const auto [end, error] = std::from_chars(copy.data(), copy.data() + copy.size(), value);
  if (copy.empty() || error != std::errc() || end != copy.data() + copy.size()) return std::nullopt;
  return value;
}

TUnitTableFile LoadUnitTable(const std::string& path)
{
  const QString file = QString::fromStdString(path);
  if (!QFileInfo::exists(file)) return {};
  const QByteArray bytes = platform::ReadFileBytes(file);
  return {true, ReadUnitTable(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))};
}

}  // namespace tools
