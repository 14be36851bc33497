/*
 * Converts between day-number doubles and the dialogs' number, date and time texts. Formatting
 * goes through the support pictures. Parsing trims the text, tries each accepted form in turn, and
 * raises platform::Exception through Refuse when none fits. DateTimeFromText builds on TryDate and
 * TryTime: it splits the text at a blank and joins the two parts with Combine.
 */
#include "chart/editor/DateTimeText.h"

#include "chart/support/DatePicture.h"
#include "chart/support/DateSteps.h"
#include "chart/support/NumberPicture.h"
#include "chart/support/TextLines.h"
#include "platform/Exceptions.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace chart {

namespace {

[[noreturn]] void Refuse(const QString& text, const char* what)
{
  throw platform::Exception(QStringLiteral("'%1' is not a valid %2").arg(text, QLatin1String(what)));
}

// The locale's short date format; a two-digit year is widened so that the text reads back alike.
QString ShortDateFormat()
{
  QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
  // For example "dd/MM/yy" becomes "dd/MM/yyyy", while a format already holding yyyy is kept as it
  // is.
  if (!format.contains(QLatin1String("yyyy")))
    format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
  return format;
}

double DaysOf(const QDate& date) { return EncodeDate({date.year(), date.month(), date.day()}); }

bool TryDate(const QString& text, double& value)
{
  const QLocale locale = QLocale::system();
  // The widened format is tried first, then the locale's own, then ISO yyyy-MM-dd; the first valid
  // date wins.
  for (const QString& format : {ShortDateFormat(), locale.dateFormat(QLocale::ShortFormat),
                                QStringLiteral("yyyy-MM-dd")}) {
    const QDate date = locale.toDate(text, format);
    if (date.isValid()) {
      value = DaysOf(date);
      return true;
    }
  }
  return false;
}

bool TryTime(const QString& text, double& value)
{
  static const QRegularExpression pattern(
      QStringLiteral("^(\\d{1,2})(?::(\\d{1,2}))?(?::(\\d{1,2})(?:\\.(\\d{1,3}))?)?\\s*(am|pm|a|p)?$"),
      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = pattern.match(text);
  // A bare number is no time: it needs minutes or the half of the day.
  if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(5).isEmpty()))
    return false;
  int hour = m.captured(1).toInt();
  const int minute = m.captured(2).toInt();
  const int second = m.captured(3).toInt();
  // Fractional seconds are padded on the right, so ".5" reads as 500 ms, not 5.
  const int ms = m.captured(4).isEmpty() ? 0 : m.captured(4).leftJustified(3, u'0').toInt();
  if (!m.captured(5).isEmpty()) {
    if (hour < 1 || hour > 12)
      return false;
    // With am or pm, hour 12 maps to 0 or 12. For example "12a" gives 12 % 12 + 0 = 0, and "3 pm"
    // gives 3 + 12 = 15.
    hour = hour % 12 + (m.captured(5).startsWith(u'p', Qt::CaseInsensitive) ? 12 : 0);
  }
  if (hour > 23 || minute > 59 || second > 59)
    return false;
  // The time is milliseconds over the 86 400 000 of a day: 6:00 gives 21 600 000 / 86 400 000 =
  // 0.25.
  value = (((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + ms) / 86400000.0;
  return true;
}

// A date before 30 December 1899 counts its time backwards, as the day number does.
double Combine(double date, double time) { return date < 0 ? date - time : date + time; }

}  // namespace

// Only the whole-day part is shown, because trunc drops the time of day.
QString DateText(double value) { return FormatDateTimeLocale(ShortDateFormat(), std::trunc(value)); }

QString TimeText(double value) { return FormatDateTimePicture(QStringLiteral("hh:nn:ss"), value); }

QString NumberText(double value) { return FormatFloatGeneral(value); }

double NumberFromText(const QString& text)
{
  const TNumberSeparators local = LocaleNumberSeparators();
  QString standard = text.trimmed();
  // Only the locale's decimal separator is mapped to a point before the C locale reads the text,
  // so "1,5" under a comma locale gives 1.5.
  standard.replace(local.Decimal, u'.');
  bool ok = false;
  const double value = QLocale::c().toDouble(standard, &ok);
  // Infinite and NaN results are refused just like unreadable text.
  if (!ok || !std::isfinite(value))
    Refuse(text, "floating point value");
  return value;
}

double DateFromText(const QString& text)
{
  double value = 0;
  if (!TryDate(text.trimmed(), value))
    Refuse(text, "date");
  return value;
}

double TimeFromText(const QString& text)
{
  double value = 0;
  if (!TryTime(text.trimmed(), value))
    Refuse(text, "time");
  return value;
}

double DateTimeFromText(const QString& text)
{
  const QString trimmed = text.trimmed();
  double date = 0;
  // A text that reads as a whole date needs no split, and its time is 0.
  if (TryDate(trimmed, date))
    return date;
  // The date may hold blanks itself: try each blank from the right as the place the time starts.
  for (qsizetype blank = trimmed.lastIndexOf(u' '); blank > 0; blank = trimmed.lastIndexOf(u' ', blank - 1)) {
    double time = 0;
    if (TryTime(trimmed.mid(blank + 1).trimmed(), time) && TryDate(trimmed.left(blank).trimmed(), date))
      return Combine(date, time);
  }
  Refuse(text, "date and time");
}

}  // namespace chart
