#pragma once
// Numbers, dates and times as the editor's dialogs show and read them. Dates are days since
// 30 December 1899, the fraction the time of day. A text that does not convert raises
// platform::Exception with the conversion's message ("'x' is not a valid time").

#include <QString>

namespace chart {

// The locale's short date with a four-digit year.
QString DateText(double value);
// The time of day as hh:mm:ss.
QString TimeText(double value);
// Fifteen significant digits with the locale's decimal separator.
QString NumberText(double value);

double NumberFromText(const QString& text);
double DateFromText(const QString& text);      // the locale's short date, or yyyy-mm-dd
double TimeFromText(const QString& text);      // h:mm[:ss[.zzz]] with an optional AM or PM
double DateTimeFromText(const QString& text);  // a date, then a blank and a time

}  // namespace chart
