#include "grid/model/DateTimeText.h"

#include "grid/model/TextRoutines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>

namespace grid {

namespace {

// Nine digits reach at most 999,999,999, which is below the int maximum 2,147,483,647.
constexpr int kMaxNumberDigits = 9;  // keeps every number read within int
constexpr double kLastDay = 2958465;  // 31 December 9999

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Letters of Latin-1: ASCII letters and the accented ones (not the multiplication and division signs).
bool IsLetter(char c)
{
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= 0xC0 && u != 0xD7 && u != 0xF7) || u == 0xAA ||
         u == 0xB5 || u == 0xBA;
}

char LowerLatin1(char c)
{
  const auto u = static_cast<unsigned char>(c);
  // Maps the upper-case Latin-1 range 0xC0 to 0xDE (without 0xD7) to lower case by adding 0x20.
  // The byte 0xDF stays as it is.
  if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7))
    return char(u + 0x20);
  return c;
}

bool EqualIgnoringCase(std::string_view text, std::size_t at, std::string_view word)
{
  if (at + word.size() > text.size())
    return false;
  for (std::size_t k = 0; k < word.size(); ++k)
    if (LowerLatin1(text[at + k]) != LowerLatin1(word[k]))
      return false;
  return true;
}

std::size_t FindIgnoringCase(std::string_view text, std::string_view word, std::size_t from = 0)
{
  // An empty word is never found, so an empty name in a name table never matches.
  if (word.empty())
    return std::string_view::npos;
  for (std::size_t at = from; at + word.size() <= text.size(); ++at)
    if (EqualIgnoringCase(text, at, word))
      return at;
  return std::string_view::npos;
}

bool IsWordChar(std::string_view text, std::size_t at)
{
  return at < text.size() && (IsLetter(text[at]) || IsDigit(text[at]));
}

// The first place where the word stands with no letter or digit right before or after it.
std::size_t FindWholeWord(std::string_view text, std::string_view word)
{
  for (std::size_t at = FindIgnoringCase(text, word); at != std::string_view::npos;
       at = FindIgnoringCase(text, word, at + 1)) {
    // A match counts only when no letter or digit touches either end. So "Mar" is not found inside
    // "March" but is found in "Mar 5".
    const bool startsWord = at == 0 || !IsWordChar(text, at - 1);
    if (startsWord && !IsWordChar(text, at + word.size()))
      return at;
  }
  return std::string_view::npos;
}

template <std::size_t N>
bool FindFirstName(std::string_view text, const std::array<std::string, N>& names, std::size_t& at, std::size_t& index)
{
  // The first name in table order that occurs wins, not the match earliest in the text. The found
  // index is left in index.
  for (index = 0; index < N; ++index) {
    at = FindWholeWord(text, names[index]);
    if (at != std::string_view::npos)
      return true;
  }
  return false;
}

// The text with the first whole-word long name, or failing that short name, replaced by what
// `replacement` gives for its index.
template <std::size_t N, class Replacement>
std::string ReplaceFirstName(const std::string& text, const std::array<std::string, N>& longNames,
                             const std::array<std::string, N>& shortNames, Replacement replacement)
{
  std::size_t at = 0;
  std::size_t index = 0;
  // Every long name is tried before any short name, so "March" is replaced as a whole, not its
  // "Mar".
  for (const auto* names : {&longNames, &shortNames}) {
    if (FindFirstName(text, *names, at, index)) {
      std::string result = text;
      result.replace(at, (*names)[index].size(), replacement(index));
      return result;
    }
  }
  return text;
}

std::string_view TrimmedBy(std::string_view text, bool (*drop)(char))
{
  while (!text.empty() && drop(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && drop(text.back()))
    text.remove_suffix(1);
  return text;
}

bool IsBlankOrComma(char c) { return IsBlankOrControl(c) || c == ','; }

// Days from 1 March of year 0 of the proleptic Gregorian calendar, shifted to 1 January 1970 = 0.
long long DaysFromCivil(long long y, int m, int d)
{
  // Counts years from March, so that a leap day falls at the end of the year. The count works in
  // 400-year eras of 146097 days, and 719468 moves day 0 to 1 January 1970. For example, (1970, 1,
  // 1) gives era 4, doe 135080, and 584388 + 135080 - 719468 = 0.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

long long YearFromDays(long long z)
{
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  // Runs the count of DaysFromCivil backwards. The year and month come from a March-based year,
  // and a month index of 10 or more (January or February) belongs to the next civil year.
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  return yoe + era * 400 + (mp >= 10 ? 1 : 0);
}

// The days from 30 December 1899 to 1 January 1970 are 25569, so this is -25569. Serial 0 is thus
// that December day.
const long long kDayZero = DaysFromCivil(1899, 12, 30);

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m)
{
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

struct TimeOfDay {
  int Hour = 0, Minute = 0, Second = 0, Msec = 0;
};

// Reads a date-time text left to right; every step answers false when the text doesn't fit.
class Scanner {
 public:
  Scanner(std::string_view text, const TtsDateFormat& format) : text_(text), format_(format) {}

  std::size_t Position() const { return pos_; }
  void MoveTo(std::size_t pos) { pos_ = pos; }

  bool AtEnd()
  {
    SkipBlanks();
    return pos_ == text_.size();
  }

  // A run of at most nine digits, and how many there were.
  bool Number(int& value, int& digits)
  {
    SkipBlanks();
    digits = 0;
    value = 0;
    while (pos_ < text_.size() && IsDigit(text_[pos_])) {
      if (++digits > kMaxNumberDigits)
        return false;
      value = value * 10 + (text_[pos_++] - '0');
    }
    return digits > 0;
  }

  bool Char(char c)
  {
    SkipBlanks();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

  // Between the numbers of a date: blanks, or the date separator, a comma or a dash among blanks.
  bool DateSeparator()
  {
    const std::size_t start = pos_;
    SkipBlanks();
    if (pos_ < text_.size() && (text_[pos_] == format_.DateSeparator || text_[pos_] == ',' || text_[pos_] == '-'))
      ++pos_;
    return pos_ > start;
  }

  // A date separator that ends the date ("15.3." or "15.3. 10:30").
  void TrailingDateSeparator()
  {
    const std::size_t start = pos_;
    // The separator is kept only when the text ends or a time follows. With "." as separator,
    // "15.3. 10:30" keeps it, while "15.3.2024" rewinds so the third number can be read.
    if (!Char(format_.DateSeparator) || (!AtEnd() && !AtTimeStart()))
      pos_ = start;
  }

  // Digits right before the time separator.
  bool AtTimeStart()
  {
    SkipBlanks();
    std::size_t i = pos_;
    while (i < text_.size() && IsDigit(text_[i]))
      ++i;
    // Requires at least one digit directly followed by the time separator, as in "10:". A bare
    // "10" is not a time start.
    return i > pos_ && i < text_.size() && text_[i] == format_.TimeSeparator;
  }

  // The AM or PM text (the system's, or "AM"/"PM", "A"/"P") as a whole word: 1 for AM, 2 for PM.
  int AmPm()
  {
    SkipBlanks();
    // Even positions are AM texts and odd ones PM, so k % 2 gives the half. The system strings are
    // tried first, and empty ones are skipped.
    const std::string_view candidates[] = {format_.TimeAMString, format_.TimePMString, "AM", "PM", "A", "P"};
    for (std::size_t k = 0; k < std::size(candidates); ++k) {
      const std::string_view word = candidates[k];
      if (word.empty() || !EqualIgnoringCase(text_, pos_, word) || IsWordChar(text_, pos_ + word.size()))
        continue;
      pos_ += word.size();
      return k % 2 == 0 ? 1 : 2;
    }
    return 0;
  }

  bool Time(TimeOfDay& time)
  {
    // The AM or PM text may stand before the hour or after the whole time.
    int half = AmPm();
    int digits = 0;
    if (!Number(time.Hour, digits))
      return false;
    bool hasMinutes = false;
    if (Char(format_.TimeSeparator)) {
      if (!Number(time.Minute, digits))
        return false;
      hasMinutes = true;
      if (Char(format_.TimeSeparator)) {
        if (!Number(time.Second, digits))
          return false;
        if (Char('.') && !Fraction(time.Msec))
          return false;
      }
    }
    if (half == 0)
      half = AmPm();
    // "10" alone fails, while "10 PM" and "10:30" pass.
    if (!hasMinutes && half == 0)
      return false;  // a bare number is no time
    if (time.Minute > 59 || time.Second > 59)
      return false;
    if (half == 0)
      return time.Hour <= 23;
    if (time.Hour > 12)
      return false;
    // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13. An hour of 0 is taken with either half.
    time.Hour = time.Hour % 12 + (half == 2 ? 12 : 0);
    return true;
  }

 private:
  void SkipBlanks()
  {
    while (pos_ < text_.size() && IsBlankOrControl(text_[pos_]))
      ++pos_;
  }

  // Milliseconds from the digits after the decimal point (those past the third are dropped).
  bool Fraction(int& msec)
  {
    int scale = 100;
    const std::size_t start = pos_;
    msec = 0;
    for (; pos_ < text_.size() && IsDigit(text_[pos_]); ++pos_, scale /= 10)
      msec += (text_[pos_] - '0') * scale;
    return pos_ > start;
  }

  std::string_view text_;
  const TtsDateFormat& format_;
  std::size_t pos_ = 0;
};

struct DateParts {
  int Year = 0, Month = 0, Day = 0;
};

bool ReadDate(Scanner& scanner, TtsDateOrder order, int currentYear, DateParts& date)
{
  int n[3] = {};
  int digits[3] = {};
  if (!scanner.Number(n[0], digits[0]) || !scanner.DateSeparator() || !scanner.Number(n[1], digits[1]))
    return false;
  // Returning here drops a third number that is absent or that is really the hour of a time.
  const std::size_t afterTwo = scanner.Position();
  int count = 2;
  // In "15.3 10:30" the blank counts as a separator, but "10" starts a time, so only two date
  // numbers are read.
  if (scanner.DateSeparator() && !scanner.AtTimeStart() && scanner.Number(n[2], digits[2]))
    count = 3;
  else
    scanner.MoveTo(afterTwo);
  scanner.TrailingDateSeparator();
  // More than two digits in the first number makes it the year whatever the format's order, so
  // "2024-03-15" reads as YMD even under DMY.
  if (digits[0] > 2)
    order = doYMD;  // a long first number is the year, as in 2024-03-15
  int yearDigits = 4;
  if (count == 2) {
    // Without a year, DMY takes the day first. MDY and YMD both take the month first.
    date.Year = currentYear;
    date.Month = order == doDMY ? n[1] : n[0];
    date.Day = order == doDMY ? n[0] : n[1];
  } else if (order == doYMD) {
    date = {n[0], n[1], n[2]};
    yearDigits = digits[0];
  } else {
    date = order == doMDY ? DateParts{n[2], n[0], n[1]} : DateParts{n[2], n[1], n[0]};
    yearDigits = digits[2];
  }
  if (yearDigits > 4)
    return false;
  // Years of one or two digits join the current century. With currentYear 2024, "15.3.99" gives
  // 2099. Three or four typed digits are kept as they are.
  if (yearDigits <= 2)
    date.Year += currentYear / 100 * 100;
  return true;
}

}  // namespace

TtsDateOrder DateOrder(const TtsDateFormat& format)
{
  // The first day, year or month letter in ShortDateFormat decides the order. A format with none
  // of them gives MDY.
  for (char c : format.ShortDateFormat) {
    switch (c) {
      case 'D': case 'd':
        return doDMY;
      case 'E': case 'e': case 'Y': case 'y':
        return doYMD;
      case 'M': case 'm':
        return doMDY;
      default:
        break;
    }
  }
  return doMDY;
}

std::string BuildDateFormat(bool fourDigitYear, const TtsDateFormat& format)
{
  const std::string_view shortFormat = format.ShortDateFormat;
  const std::string day = FindIgnoringCase(shortFormat, "DD") != std::string_view::npos ? "DD" : "D";
  const std::string month = FindIgnoringCase(shortFormat, "MM") != std::string_view::npos ? "MM" : "M";
  // Only a year letter run of three or more becomes YYYY. The case of the letters is ignored.
  const bool longYear = fourDigitYear || FindIgnoringCase(shortFormat, "YYY") != std::string_view::npos;
  const std::string year = longYear ? "YYYY" : "YY";
  const std::string separator(1, format.DateSeparator);
  switch (DateOrder(format)) {
    case doYMD:
      return year + separator + month + separator + day;
    case doDMY:
      return day + separator + month + separator + year;
    case doMDY:
      break;
  }
  return month + separator + day + separator + year;
}

std::string ExpandYearFormat(const std::string& dateFormat)
{
  const std::size_t at = FindIgnoringCase(dateFormat, "YY");
  // Leaves formats that already have three or more year letters alone. Otherwise "YY" becomes
  // "YYyy", so "DD.MM.YY" gives "DD.MM.YYyy". A format with no "YY" is returned unchanged.
  if (at == std::string::npos || (at + 2 < dateFormat.size() && LowerLatin1(dateFormat[at + 2]) == 'y'))
    return dateFormat;
  std::string result = dateFormat;
  result.insert(at + 2, "yy");
  return result;
}

std::string RemoveAmPm(const std::string& timeFormat)
{
  std::string result = timeFormat;
  // Only the first marker found, tried in this order, is removed. For example, "hh:nn am/pm"
  // becomes "hh:nn" after trimming.
  for (std::string_view marker : {"am/pm", "a/p", "ampm"}) {
    const std::size_t at = FindIgnoringCase(result, marker);
    if (at != std::string::npos) {
      result.erase(at, marker.size());
      break;
    }
  }
  return std::string(TrimmedBy(result, IsBlankOrControl));
}

bool HasAmPm(const TtsDateFormat& format) { return !format.TimeAMString.empty() || !format.TimePMString.empty(); }

std::string ReplaceMonthName(const std::string& text, const TtsDateFormat& format)
{
  return ReplaceFirstName(text, format.LongMonthNames, format.ShortMonthNames,
                          [](std::size_t month) { return std::to_string(month + 1); });
}

std::string RemoveDayName(const std::string& text, const TtsDateFormat& format)
{
  return ReplaceFirstName(text, format.LongDayNames, format.ShortDayNames, [](std::size_t) { return std::string(); });
}

std::string YearDigits(std::string_view text, const TtsDateFormat& format)
{
  // The year is the first digit run of the text in YMD order and the third otherwise. For example,
  // DMY "15.3.2024" gives "2024". Fewer runs give an empty string.
  const int run = DateOrder(format) == doYMD ? 1 : 3;
  std::size_t i = 0;
  for (int k = 1; i < text.size(); ++k) {
    while (i < text.size() && !IsDigit(text[i]))
      ++i;
    const std::size_t start = i;
    while (i < text.size() && IsDigit(text[i]))
      ++i;
    if (k == run)
      return std::string(text.substr(start, i - start));
  }
  return {};
}

std::optional<double> EncodeDate(int year, int month, int day)
{
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
    return std::nullopt;
  return double(DaysFromCivil(year, month, day) - kDayZero);
}

std::optional<double> EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int msec)
{
  const std::optional<double> date = EncodeDate(year, month, day);
  if (!date || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || msec < 0 ||
      msec > 999)
    return std::nullopt;
  const double time = (((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + msec) / 86400000.0;
  // Before day 0 the time is counted away from zero. 29 December 1899 at 6:00 is -1 - 0.25 =
  // -1.25.
  return *date < 0 ? *date - time : *date + time;
}

int YearOf(double dateTime)
{
  // Very large or non-finite values give 0 before they would be converted to long long.
  if (!std::isfinite(dateTime) || std::fabs(dateTime) > kLastDay * 2)
    return 0;
  // trunc goes toward zero, so -1.25 falls on day -1, which matches how EncodeDateTime stores
  // negative dates.
  return int(YearFromDays(static_cast<long long>(std::trunc(dateTime)) + kDayZero));
}

double NowDateTime()
{
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // A leap second of 60 is held at 59 so the encoding does not fail. A failed encoding gives 0.
  return EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                        std::min(local.tm_sec, 59), 0)
      .value_or(0);
}

std::optional<double> TextToDateTime(std::string_view text, const TtsDateFormat& format, int currentYear)
{
  const std::string_view trimmed = TrimmedBy(text, IsBlankOrControl);
  if (trimmed.empty())
    return std::nullopt;
  std::size_t leading = 0;
  while (leading < trimmed.size() && IsDigit(trimmed[leading]))
    ++leading;
  // A text made only of digits is a day count. At most seven digits are read, and no more than
  // kLastDay days: "45000" gives 45000.0.
  if (leading == trimmed.size()) {
    if (leading > 7)
      return std::nullopt;
    const double days = std::stod(std::string(trimmed));
    return days <= kLastDay ? std::optional<double>(days) : std::nullopt;
  }
  // A text like "10:30" is a time alone, on day 0, so only its fraction of a day is returned.
  if (leading > 0 && trimmed[leading] == format.TimeSeparator) {
    Scanner scanner(trimmed, format);
    TimeOfDay time;
    if (!scanner.Time(time) || !scanner.AtEnd())
      return std::nullopt;
    return EncodeDateTime(1899, 12, 30, time.Hour, time.Minute, time.Second, time.Msec);
  }
  // "Friday, 15 March 2024" becomes "Friday, 15 3 2024", then ", 15 3 2024". Trimming the blanks
  // and commas then leaves "15 3 2024".
  const std::string named = RemoveDayName(ReplaceMonthName(std::string(trimmed), format), format);
  const std::string_view dateText = TrimmedBy(named, IsBlankOrComma);
  Scanner scanner(dateText, format);
  DateParts date;
  TimeOfDay time;
  if (!ReadDate(scanner, DateOrder(format), currentYear, date))
    return std::nullopt;
  if (!scanner.AtEnd() && (!scanner.Time(time) || !scanner.AtEnd()))
    return std::nullopt;
  // When the year landed in the current century, the digit run at the year's place is read again.
  // If it has more than two digits, its first four digits replace the year.
  if (date.Year / 100 == currentYear / 100) {
    const std::string typed = YearDigits(dateText, format);
    if (typed.size() > 2)
      date.Year = std::stoi(typed.substr(0, 4));
  }
  return EncodeDateTime(date.Year, date.Month, date.Day, time.Hour, time.Minute, time.Second, time.Msec);
}

double ValueToDateTime(const TtsCellValue& value, const TtsDateFormat& format, double now)
{
  switch (value.Type()) {
    case TVarType::varString: {
      // A blank string, like any text that fails to parse or any type other than string, Double or
      // Date, yields now.
      if (TrimmedBy(value.Text(), IsBlankOrControl).empty())
        return now;
      return TextToDateTime(value.Text(), format, YearOf(now)).value_or(now);
    }
    case TVarType::varDouble:
    case TVarType::varDate:
      return value.AsDouble();
    default:
      return now;
  }
}

}  // namespace grid
