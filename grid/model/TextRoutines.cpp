/*
 * Byte-wise text helpers: case-insensitive comparison, accelerator stripping, splitting at a
 * separator, image references joined by code 1, bounded byte searches, and the line-break steps
 * used by the cell text code. Positions are 0-based ints, and CharOrNul reads any position outside
 * the text as '\0', so the stepping routines never index past either end. A line break is CR or
 * LF, and a CR LF or LF CR pair counts as one break of length 2.
 */
#include "grid/model/TextRoutines.h"

#include <algorithm>
#include <cctype>

namespace grid {

namespace {

bool IsBreakChar(char c) { return c == '\r' || c == '\n'; }

}  // namespace

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char CharOrNul(std::string_view text, int i) { return i >= 0 && i < int(text.size()) ? text[std::size_t(i)] : '\0'; }

bool SameTextIgnoringCase(std::string_view a, std::string_view b)
{
  // Casting to unsigned char keeps bytes above 127 from reaching tolower as negative values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Example: "A&&B&c" gives "A&Bc" with position 4, because "&&" adds '&' without setting position
// and "&c" then makes the result 4 long. "&File" gives "File" with position 1.
std::string StripAccelerators(const std::string& text, int& position)
{
  position = 0;
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      result += text[i];
      continue;
    }
    if (i + 1 == text.size())
      break;  // a final "&" is dropped
    ++i;
    result += text[i];
    if (text[i] != '&' && position == 0)
      position = int(result.size());
  }
  return result;
}

bool SplitAt(std::string& text, std::string& head, char separator)
{
  const auto at = text.find(separator);
  if (at == std::string::npos) {
    head = std::move(text);
    text.clear();
    return false;
  }
  head = text.substr(0, at);
  text.erase(0, at + 1);
  return true;
}

std::string MakeImageRef(const std::string& name, int listNumber, int imageNumber)
{
  return name + '\1' + std::to_string(listNumber) + '\1' + std::to_string(imageNumber);
}

void ParseImageRef(const std::string& text, int& listNumber, int& imageNumber, std::string& name)
{
  listNumber = -1;
  imageNumber = -1;
  std::string rest = text;
  // With a single separator, list takes the rest and rest ends up empty. Example: "pic", code 1,
  // "3" gives list 3 and image 0, because atoi reads text without digits as 0.
  if (!SplitAt(rest, name, '\1'))
    return;
  std::string list;
  SplitAt(rest, list, '\1');
  listNumber = std::atoi(list.c_str());
  imageNumber = std::atoi(rest.c_str());
}

int ScanByte(std::string_view text, char byte, int length)
{
  // A length beyond the text is clipped to the text, and a length of 0 or less finds nothing.
  const int n = std::min(length, int(text.size()));
  for (int i = 0; i < n; ++i) {
    if (text[std::size_t(i)] == byte)
      return i;
  }
  return -1;
}

int ScanByteBack(std::string_view text, char byte, int length)
{
  for (int i = std::min(length, int(text.size())) - 1; i >= 0; --i) {
    if (text[std::size_t(i)] == byte)
      return i;
  }
  return -1;
}

// Single-byte characters only: the double-byte skips of these searches never apply.
int FindChar(std::string_view text, char byte, int length) { return ScanByte(text, byte, length); }
int FindCharBack(std::string_view text, char byte, int length) { return ScanByteBack(text, byte, length); }

bool IsLineBreakAt(std::string_view text, int i) { return IsBreakChar(CharOrNul(text, i)); }

bool SkipLineBreak(std::string_view text, int& i)
{
  const char c = CharOrNul(text, i);
  if (!IsBreakChar(c))
    return false;
  const char next = CharOrNul(text, i + 1);
  // Two different break characters are one break and advance i by 2; CR CR is two breaks. Example:
  // in "a", CR, LF, "b", starting at 1 moves i to 3.
  i += IsBreakChar(next) && next != c ? 2 : 1;
  return true;
}

int CharLenAt(std::string_view text, int i)
{
  // Gives 0 at or past the end, and also at an embedded NUL byte, 2 for a paired break, and 1
  // otherwise.
  if (CharOrNul(text, i) == '\0')
    return 0;
  int end = i;
  return SkipLineBreak(text, end) ? end - i : 1;
}

int CharLenBefore(std::string_view text, int n)
{
  if (n <= 0)
    return 0;
  if (n == 1)
    return 1;
  // Gives the length of the character ending at n: 2 only when a paired break starts at n-2 and
  // ends exactly at n. Example: in "a", CR, LF with n 3, the break at 1 ends at 3, so the result
  // is 2.
  int end = n - 2;
  return SkipLineBreak(text, end) && end == n ? 2 : 1;
}

int SkipDigits(std::string_view text, int index, int step)
{
  // Stops at the first non-digit or at the first position outside the text, so the result can be
  // -1 or the text's size.
  while (index >= 0 && index < int(text.size()) && IsDigit(text[std::size_t(index)]))
    index += step;
  return index;
}

int SkipNonDigits(std::string_view text, int index)
{
  while (index >= 0 && index < int(text.size()) && !IsDigit(text[std::size_t(index)]))
    ++index;
  return index;
}

}  // namespace grid
