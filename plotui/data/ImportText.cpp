/*
 * Holds the series data window's two text columns and fills them from pasted or file text. Cells
 * live in one byte buffer: each row keeps an offset to a pair of length-prefixed UTF-8 texts, or
 * kNoText when both are empty. An optional per-row origin links a row to a point of the series.
 * Tokens are cut with a shared delimiter table through NextToken, which the paste, file and
 * field-name readers all use, and ReadGridPoints parses the rows back into numbers.
 */
#include "plotui/data/ImportText.h"

#include "plotui/data/TextFileLines.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace plotui {

// One table for the whole program, made on first use; changes made through the returned reference
// are seen by every later tokenising call.
TDelimiterTable& ImportDelimiters()
{
  static TDelimiterTable table;
  return table;
}

// Delimiters are tried in table order, not by position: with ',' before ' ', the line "1 2,3"
// gives "1 2" and leaves "3". A run of the same delimiter counts as one, and leading spaces are
// skipped but trailing ones kept. With no delimiter found, the whole rest is the token and line
// becomes empty.
std::string_view NextToken(const TDelimiterTable& table, std::string_view& line)
{
  const std::size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) {
    line = {};
    return {};
  }
  line.remove_prefix(start);
  const int count = std::clamp(table.Count, 0, TDelimiterTable::kMax);
  for (int i = 0; i < count; ++i) {
    const char d = table.Chars[std::size_t(i)];
    const std::size_t at = line.find(d);
    if (at == std::string_view::npos)
      continue;
    const std::string_view token = line.substr(0, at);
    std::size_t rest = at + 1;
    while (rest < line.size() && line[rest] == d)
      ++rest;
    line.remove_prefix(rest);
    return token;
  }
  const std::string_view token = line;
  line = {};
  return token;
}

// The consumed prefix, whose length is the difference of the two sizes, is erased from line.
void NextToken(const TDelimiterTable& table, std::string& line, std::string& token)
{
  std::string_view rest = line;
  token.assign(NextToken(table, rest));
  line.erase(0, line.size() - rest.size());
}

namespace {

// The n-th token, counting from 1; empty when n is below 1 or the line runs out first, so "a,b"
// gives "b" for n = 2 and nothing for n = 3.
std::string_view TokenOf(const TDelimiterTable& table, std::string_view line, int n)
{
  std::string_view token;
  for (int i = 0; i < n; ++i) {
    if (line.empty())
      return {};
    token = NextToken(table, line);
  }
  return n < 1 ? std::string_view() : token;
}

}  // namespace

std::string GetToken(const TDelimiterTable& table, const std::string& line, int n)
{
  return std::string(TokenOf(table, line, n));
}

// Splits on CR and LF alike and drops empty pieces, so "1\r\n\r\n2" gives two lines; a line of
// spaces is kept.
std::vector<std::string> TextLines(const std::string& text)
{
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos)
      end = text.size();
    if (end > start)
      lines.emplace_back(text, start, end - start);
    start = end + 1;
  }
  return lines;
}

bool CellToNumber(const QString& cell, double& value)
{
  const QByteArray bytes = cell.toUtf8();
  return CellTextToNumber(std::string_view(bytes.constData(), std::size_t(bytes.size())), value);
}

// Accepts only plain decimals: optional leading spaces and sign, digits with an optional point, an
// optional exponent that must have digits, and nothing after. "-1.5e3" gives -1500, while "1e", "2
// " and "abc" fail. The sign is taken here because from_chars does not accept a leading '+'.
bool CellTextToNumber(std::string_view text, double& value)
{
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p < end && *p == ' ')
    ++p;
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-'))
    negative = *p++ == '-';
  const char* const number = p;
  int digits = 0;
  while (p < end && *p >= '0' && *p <= '9')
    ++p, ++digits;
  const bool point = p < end && *p == '.';
  if (point) {
    ++p;
    while (p < end && *p >= '0' && *p <= '9')
      ++p, ++digits;
  }
  if (!point && digits == 0)
    return false;
  if (p < end && (*p == 'E' || *p == 'e')) {
    const char* e = p + 1;
    if (e < end && (*e == '+' || *e == '-'))
      ++e;
    if (e == end || *e < '0' || *e > '9')
      return false;
    while (e < end && *e >= '0' && *e <= '9')
      ++e;
    p = e;
  }
  if (p != end)
    return false;
  if (digits == 0) {  // a lone point, with or without an exponent
    value = negative ? -0.0 : 0.0;
    return true;
  }
  double magnitude = 0;
  const auto result = std::from_chars(number, end, magnitude, std::chars_format::general);
  // Values outside double's range fail instead of becoming infinities.
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(magnitude))
    return false;
  value = negative ? -magnitude : magnitude;
  return true;
}

namespace {

// Writes seven bits per byte, lowest first, with the top bit set on every byte but the last: 300
// becomes 0xAC 0x02.
void AppendLength(std::string& text, std::size_t length)
{
  do {
    const auto low = char(length & 0x7F);
    length >>= 7;
    text += length != 0 ? char(low | 0x80) : low;
  } while (length != 0);
}

std::size_t ReadLength(const char*& p)
{
  std::size_t length = 0;
  for (int shift = 0;; shift += 7) {
    const auto byte = static_cast<unsigned char>(*p++);
    length |= std::size_t(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0)
      return length;
  }
}

// A file's Latin-1 token as UTF-8.
void AppendLatin1AsUtf8(std::string& text, std::string_view latin1)
{
  for (const char c : latin1) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      text += c;
      continue;
    }
    // Each byte from 0x80 up takes two UTF-8 bytes: 0xE9 becomes 0xC3 0xA9.
    text += char(0xC0 | (byte >> 6));
    text += char(0x80 | (byte & 0x3F));
  }
}

// Equals latin1.size() only for all-ASCII text, which lets ReadColumns skip the conversion.
std::size_t Utf8Size(std::string_view latin1)
{
  return latin1.size() + std::size_t(std::count_if(latin1.begin(), latin1.end(), [](char c) { return c & 0x80; }));
}

}  // namespace

// A row is stored as X's length and bytes followed by Y's. The views point into text_ and hold
// only until text_ changes; rows out of range or without text give two empty views.
std::array<std::string_view, TImportGrid::kCols> TImportGrid::RowTexts(int row) const
{
  if (row < 0 || row >= RowCount() || rows_[std::size_t(row)] == kNoText)
    return {};
  const char* p = text_.data() + rows_[std::size_t(row)];
  std::array<std::string_view, kCols> texts;
  for (std::string_view& cell : texts) {
    const std::size_t length = ReadLength(p);
    cell = {p, length};
    p += length;
  }
  return texts;
}

std::string_view TImportGrid::CellText(int col, int row) const
{
  if (col < 0 || col >= kCols)
    return {};
  return RowTexts(row)[std::size_t(col)];
}

QString TImportGrid::Cell(int col, int row) const
{
  const std::string_view text = CellText(col, row);
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Returns the new pair's offset, or kNoText for two empty texts, which take no room. The 20 spare
// bytes cover both length prefixes, so every offset stays below kNoText.
std::uint32_t TImportGrid::AddRowTexts(std::string_view x, std::string_view y)
{
  if (x.empty() && y.empty())
    return kNoText;
  const std::size_t start = text_.size();
  if (start + x.size() + y.size() + 20 >= kNoText)
    throw std::length_error("The data is too large");
  AppendLength(text_, x.size());
  text_.append(x);
  AppendLength(text_, y.size());
  text_.append(y);
  return std::uint32_t(start);
}

void TImportGrid::SetRowTexts(int row, std::string_view x, std::string_view y)
{
  // The texts may lie in text_ itself, which the append can move.
  const std::string copy = std::string(x) + std::string(y);
  // The row's old bytes stay in text_ unused until EraseColumn, Reset or ReadColumns rebuilds the
  // buffer.
  rows_[std::size_t(row)] = AddRowTexts(std::string_view(copy).substr(0, x.size()), std::string_view(copy).substr(x.size()));
}

void TImportGrid::Grow(int rows)
{
  if (rows > RowCount()) {
    rows_.resize(std::size_t(rows), kNoText);
    // origin_ stays empty until some row gets an origin, and from then on matches rows_ in size.
    if (!origin_.empty())
      origin_.resize(std::size_t(rows), -1);
  }
}

// Out-of-range places are ignored, and a row past the end grows the grid. An edited row loses its
// origin, since it no longer shows the series point it came from.
void TImportGrid::SetCell(int col, int row, const QString& text)
{
  if (col < 0 || col >= kCols || row < 0)
    return;
  Grow(row + 1);
  const QByteArray utf8 = text.toUtf8();
  std::array<std::string_view, kCols> texts = RowTexts(row);
  texts[std::size_t(col)] = std::string_view(utf8.constData(), std::size_t(utf8.size()));
  SetRowTexts(row, texts[0], texts[1]);
  if (!origin_.empty())
    origin_[std::size_t(row)] = -1;
}

int TImportGrid::Origin(int row) const
{
  return row >= 0 && row < int(origin_.size()) ? origin_[std::size_t(row)] : -1;
}

void TImportGrid::SetOrigin(int row, int point)
{
  if (row < 0 || row >= RowCount())
    return;
  if (origin_.empty())
    origin_.assign(rows_.size(), -1);
  origin_[std::size_t(row)] = point;
}

// Puts an empty row before row; row must already exist, so this never appends at the end.
void TImportGrid::InsertRow(int row)
{
  if (row < 0 || row >= RowCount())
    return;
  rows_.insert(rows_.begin() + row, kNoText);
  if (!origin_.empty())
    origin_.insert(origin_.begin() + row, -1);
}

void TImportGrid::DeleteRow(int row)
{
  if (row < 0 || row >= RowCount())
    return;
  rows_.erase(rows_.begin() + row);
  if (!origin_.empty())
    origin_.erase(origin_.begin() + row);
  // Keeps at least kMinRows rows.
  Grow(kMinRows);
}

void TImportGrid::EraseAll() { Reset(kMinRows); }

void TImportGrid::EraseColumn(int col)
{
  if (col < 0 || col >= kCols)
    return;
  // The kept column goes to a new buffer: the erased texts take no room any more.
  TImportGrid kept;
  kept.rows_.assign(rows_.size(), kNoText);
  for (int r = 0; r < RowCount(); ++r) {
    std::array<std::string_view, kCols> texts = RowTexts(r);
    texts[std::size_t(col)] = {};
    kept.rows_[std::size_t(r)] = kept.AddRowTexts(texts[0], texts[1]);
  }
  rows_ = std::move(kept.rows_);
  text_ = std::move(kept.text_);
  // Every row loses its origin.
  origin_.clear();
}

void TImportGrid::Reset(int rows)
{
  rows = std::max(rows, int(kMinRows));
  rows_.assign(std::size_t(rows), kNoText);
  origin_.clear();
  text_.clear();
  text_.shrink_to_fit();
}

// Line i fills row row + i and its j-th token column col + j. Tokens past the last column are
// dropped by SetCell, and an empty token, as in ",5", leaves its cell unchanged but still takes
// its column. Text is read as Latin-1; returns the number of non-empty lines.
int TImportGrid::PasteAsIs(const TDelimiterTable& table, const std::string& text, int row, int col)
{
  const std::vector<std::string> lines = TextLines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    for (int j = 0; !line.empty(); ++j) {
      const std::string_view token = NextToken(table, line);
      if (!token.empty())
        SetCell(col + j, row + int(i), QString::fromLatin1(token.data(), qsizetype(token.size())));
    }
  }
  return int(lines.size());
}

// fieldOfColumn gives each grid column a field index from 0, or a negative value to leave that
// column alone; unlike PasteAsIs, a missing field clears the cell.
void TImportGrid::PasteFields(const TDelimiterTable& table, const std::vector<std::string>& lines,
                              const std::array<int, kCols>& fieldOfColumn, int row)
{
  for (std::size_t i = 0; i < lines.size(); ++i)
    for (int c = 0; c < kCols; ++c) {
      const int field = fieldOfColumn[std::size_t(c)];
      if (field >= 0) {
        const std::string_view token = TokenOf(table, lines[i], field + 1);
        SetCell(c, row + int(i), QString::fromLatin1(token.data(), qsizetype(token.size())));
      }
    }
}

// xColumn and yColumn count fields from 1. Rows are built in a separate grid, so if progress,
// asked at the start and every 65536 lines, returns false, this grid is left as it was. On success
// it is replaced whole, without origins, with one row per line and at least kMinRows.
bool TImportGrid::ReadColumns(const TDelimiterTable& table, const TTextFileLines& lines, int xColumn, int yColumn,
                              const TImportProgress& progress)
{
  constexpr int kReportEvery = 1 << 16;
  const int count = lines.Count();
  TImportGrid read;
  read.rows_.assign(std::size_t(std::max(count, int(kMinRows))), kNoText);
  read.text_.reserve(std::size_t(lines.Size()) + std::size_t(count));
  std::string x;
  std::string y;
  std::size_t pos = 0;
  for (int i = 0; i < count; ++i) {
    if (i % kReportEvery == 0 && progress && !progress(i, count))
      return false;
    const std::string_view line = lines.NextLine(pos);
    const std::string_view xToken = TokenOf(table, line, xColumn);
    const std::string_view yToken = TokenOf(table, line, yColumn);
    // All-ASCII tokens are stored as they are; others are first converted from Latin-1.
    if (Utf8Size(xToken) == xToken.size() && Utf8Size(yToken) == yToken.size()) {
      read.rows_[std::size_t(i)] = read.AddRowTexts(xToken, yToken);
      continue;
    }
    x.clear();
    y.clear();
    AppendLatin1AsUtf8(x, xToken);
    AppendLatin1AsUtf8(y, yToken);
    read.rows_[std::size_t(i)] = read.AddRowTexts(x, y);
  }
  *this = std::move(read);
  return true;
}

std::size_t TImportGrid::MemoryUse() const
{
  return rows_.capacity() * sizeof(std::uint32_t) + origin_.capacity() * sizeof(int) + text_.capacity();
}

// Takes points from the top while both cells of a row parse, stopping at the first row that does
// not. If any later row holds non-blank text, BadRow is that stopping row: rows 1,2 / blank / 5,6
// give 1, while blank rows only at the end leave BadRow untouched.
TGridPoints ReadGridPoints(const TImportGrid& grid)
{
  TGridPoints points;
  const int rows = grid.RowCount();
  int row = 0;
  for (; row < rows; ++row) {
    double x = 0, y = 0;
    if (!CellTextToNumber(grid.CellText(0, row), x) || !CellTextToNumber(grid.CellText(1, row), y))
      break;
    points.X.push_back(x);
    points.Y.push_back(y);
    points.Origin.push_back(grid.Origin(row));
  }
  const auto blank = [](std::string_view text) { return text.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos; };
  for (int r = row; r < rows; ++r)
    if (!blank(grid.CellText(0, r)) || !blank(grid.CellText(1, r))) {
      points.BadRow = row;
      break;
    }
  return points;
}

QStringList FieldNames(const TDelimiterTable& table, const std::string& line)
{
  // Uses one delimiter for a header line, tab if it has one, else comma, else space, placed first
  // in a copy of the table so it is tried before the others. Empty names are dropped.
  TDelimiterTable names = table;
  names.Chars[0] = line.find('\t') != std::string::npos   ? '\t'
                   : line.find(',') != std::string::npos ? ','
                                                          : ' ';
  QStringList fields;
  std::string rest = line, token;
  while (!rest.empty()) {
    NextToken(names, rest, token);
    if (!token.empty())
      fields.append(QString::fromLatin1(token));
  }
  return fields;
}

}  // namespace plotui
