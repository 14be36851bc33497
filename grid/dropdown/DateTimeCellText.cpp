/*
 * Turns a date-time number into its parts, and into text by a format pattern. The number counts
 * days since 30 December 1899, with the time of day as its fraction. Decode is the one conversion
 * that HasTimeOfDay and FormatDateTimeText both rely on. The pattern is walked left to right, and
 * quoted text, the am/pm markers and each run of one letter are each handled as one piece.
 */
#include "grid/dropdown/DateTimeCellText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <utility>

namespace grid {

namespace {

// The defaults are the date of day 0 at midnight.
struct DateTimeParts {
  int Year = 1899;
  int Month = 12;
  int Day = 30;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
};

// Days from 30 December 1899 (the fraction the time of day, also for dates before it).
DateTimeParts Decode(double dateTime)
{
  DateTimeParts parts;
  const double days = std::trunc(dateTime);
  // The fraction is taken without its sign, so -1.25 gives day -1 at 06:00. A fraction that rounds
  // up to 86400 seconds adds one day and leaves the time at 00:00.
  const std::int64_t seconds = std::llround(std::fabs(dateTime - days) * 86400.0);
  // Civil date from days since 1970-01-01 (1899-12-30 is day -25569).
  std::int64_t z = std::int64_t(days) - 25569 + 719468 + (seconds >= 86400 ? 1 : 0);
  // Worked for 0.0: z is 693899, era 4, doe 109511, yoe 299, doy 304 and mp 9, which gives day 30,
  // month 12 and year 1899.
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  parts.Day = int(doy - (153 * mp + 2) / 5 + 1);
  parts.Month = int(mp < 10 ? mp + 3 : mp - 9);
  parts.Year = int(yoe + era * 400 + (parts.Month <= 2 ? 1 : 0));
  const std::int64_t daySeconds = seconds % 86400;
  parts.Hour = int(daySeconds / 3600);
  parts.Minute = int(daySeconds / 60 % 60);
  parts.Second = int(daySeconds % 60);
  return parts;
}

// The prefix must be lower case, because only the text is folded.
bool StartsWithNoCase(const std::string& text, std::size_t at, const char* prefix)
{
  for (std::size_t i = 0; prefix[i]; ++i) {
    if (at + i >= text.size() || std::tolower(static_cast<unsigned char>(text[at + i])) != prefix[i])
      return false;
  }
  return true;
}

std::string Digits(int value, int width)
{
  char buffer[16];
  // The width pads with zeros, so Digits(5, 2) is "05". A value wider than the width is not cut.
  std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
  return buffer;
}

// The run of one letter (either case) at a position.
std::size_t RunLength(const std::string& text, std::size_t at)
{
  const int letter = std::tolower(static_cast<unsigned char>(text[at]));
  std::size_t n = 0;
  while (at + n < text.size() && std::tolower(static_cast<unsigned char>(text[at + n])) == letter)
    ++n;
  return n;
}

}  // namespace

bool HasTimeOfDay(double dateTime)
{
  const DateTimeParts parts = Decode(dateTime);
  return parts.Hour != 0 || parts.Minute != 0 || parts.Second != 0;
}

std::string FormatDateTimeText(const std::string& pattern, double dateTime, const std::string& am,
                               const std::string& pm)
{
  const DateTimeParts parts = Decode(dateTime);
  std::string lower;
  for (const char c : pattern)
    lower += char(std::tolower(static_cast<unsigned char>(c)));
  // Either marker anywhere in the pattern switches hours to the 12-hour clock: hours 0 and 12 show
  // as 12, and 18 shows as 6. Any "m" run is the month here; minutes use "n".
  const bool twelveHours = lower.find("am/pm") != std::string::npos || lower.find("a/p") != std::string::npos;
  const int hour = twelveHours ? (parts.Hour % 12 == 0 ? 12 : parts.Hour % 12) : parts.Hour;
  // The letters written one or two digits wide ("m" or "mm"), and their numbers.
  const std::pair<char, int> fields[] = {
      {'m', parts.Month}, {'d', parts.Day}, {'h', hour}, {'n', parts.Minute}, {'s', parts.Second}};
  std::string out;
  for (std::size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    // Quoted text is copied without its quotes. An unclosed quote takes the rest of the pattern.
    if (c == '"') {
      const std::size_t end = pattern.find('"', i + 1);
      out += pattern.substr(i + 1, (end == std::string::npos ? pattern.size() : end) - i - 1);
      i = end == std::string::npos ? pattern.size() : end + 1;
      continue;
    }
    if (StartsWithNoCase(pattern, i, "am/pm")) {
      out += parts.Hour < 12 ? am : pm;
      i += 5;
      continue;
    }
    if (StartsWithNoCase(pattern, i, "a/p")) {
      out += parts.Hour < 12 ? "a" : "p";
      i += 3;
      continue;
    }
    const std::size_t n = RunLength(pattern, i);
    const char letter = char(std::tolower(static_cast<unsigned char>(c)));
    const auto field =
        std::find_if(std::begin(fields), std::end(fields), [letter](const auto& f) { return f.first == letter; });
    // Example: 1.75 with "dd/mm/yy hh:nn am/pm" gives "31/12/99 06:00 " followed by the pm string.
    // A run of "yyy" or longer writes four year digits. A run of three or more other field letters
    // still writes two digits. Letters with no field, and any other characters, are copied as they
    // stand.
    if (letter == 'y')
      out += n >= 3 ? Digits(parts.Year, 4) : Digits(parts.Year % 100, 2);
    else if (field != std::end(fields))
      out += Digits(field->second, n >= 2 ? 2 : 1);
    else
      out.append(n, c);
    i += n;
  }
  return out;
}

}  // namespace grid
