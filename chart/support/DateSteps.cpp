/*
 * Converts between day-count dates and calendar dates with std::chrono, and rounds and moves axis
 * values by the step kinds of kDateTimeStep. Day counts are shifted by kDaysTo1970 to reach the
 * sys_days epoch. Kinds from half a month to a year step through the calendar via AddMonths and
 * StepHalfMonth, with the day clamped to the month's length. Shorter kinds, values outside years 1
 * to 9999 and non-date values just add or subtract the step.
 */
#include "chart/support/DateSteps.h"

#include <QLocale>
#include <chrono>
#include <cmath>

namespace chart {

namespace {
using namespace std::chrono;

constexpr int kDaysTo1970 = 25569;  // from 30 December 1899

// Years 1 to 9999, the range the calendar steps work in.
bool InCalendarRange(TDateTime date) { return date >= -693593.0 && date < 2958466.0; }

// The month moved by delta months, the day kept within the month's length.
TCivilDate AddMonths(TCivilDate d, int delta)
{
  // Months are counted from year 0: month 11 plus 3 gives 12 * Y + 13, which is month 2 of year Y
  // + 1. A day 31 landing in a 30-day month becomes 30.
  const int months = d.Year * 12 + (d.Month - 1) + delta;
  d.Year = months / 12;
  d.Month = months % 12 + 1;
  const year_month_day_last last{year{d.Year}, month_day_last{month(unsigned(d.Month))}};
  d.Day = std::min(d.Day, int(unsigned(last.day())));
  return d;
}

TDateTime StepHalfMonth(TDateTime value, bool increment)
{
  TCivilDate d = DecodeDate(value);
  if (increment) {
    // Forwards, days before the 15th go to the 15th and the rest go to the 1st of the next month.
    // Backwards, days after the 15th go to the 15th, days after the 1st go to the 1st, and the 1st
    // goes to the 15th of the previous month.
    if (d.Day < 15) {
      d.Day = 15;
    } else {
      d.Day = 1;
      d = AddMonths(d, 1);
    }
  } else if (d.Day > 15) {
    d.Day = 15;
  } else if (d.Day > 1) {
    d.Day = 1;
  } else {
    d = AddMonths(d, -1);
    d.Day = 15;
  }
  return EncodeDate(d);
}
}  // namespace

TCivilDate DecodeDate(TDateTime date)
{
  const auto days = sys_days{} + std::chrono::days{static_cast<long long>(std::trunc(date)) - kDaysTo1970};
  const year_month_day ymd{days};
  return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))};
}

TDateTime EncodeDate(const TCivilDate& date)
{
  const sys_days days{year{date.Year} / month(unsigned(date.Month)) / day(unsigned(date.Day))};
  return double(days.time_since_epoch().count() + kDaysTo1970);
}

QString DateOrTimeFormat(double step)
{
  const QLocale locale = QLocale::system();
  return step > 1 ? locale.dateFormat(QLocale::ShortFormat) : locale.timeFormat(QLocale::ShortFormat);
}

double NextLargerStep(double step)
{
  // The scan starts at the second-longest kind, so the answer is never past the year. A step of
  // 0.5 matches kind 13 and returns 1 day.
  for (int kind = kStepKinds - 2; kind >= 0; --kind)
    if (kDateTimeStep[std::size_t(kind)] <= step)
      return kDateTimeStep[std::size_t(kind + 1)];
  return kDateTimeStep.back();
}

int StepKindOf(double step)
{
  // The tolerance is one second, kDateTimeStep[0]. A step of 30.0 returns kind 19.
  for (int kind = kStepKinds - 1; kind >= 0; --kind)
    if (std::fabs(kDateTimeStep[std::size_t(kind)] - step) < kDateTimeStep[0])
      return kind;
  return kNoStepKind;
}

TDateTime RoundDateToStep(TDateTime date, int kind)
{
  if (!(date > 2.0))  // 1 January 1900 and before, NaN too
    return date;
  if (!InCalendarRange(date))
    return std::trunc(date);
  TCivilDate d = DecodeDate(date);
  // Kinds 19 to 23 start at the 1st of the month and kind 24 at the first month's 1st. Other kinds
  // keep the day, and the decode and encode round trip drops the time of day.
  if (kind == kHalfMonthKind)
    d.Day = d.Day < 15 ? 1 : 15;
  else if (kind >= 19 && kind <= 23)
    d.Day = 1;
  else if (kind == 24)
    d.Day = d.Month = 1;
  return EncodeDate(d);
}

bool StepsByCalendar(bool isDateTime, double value, int kind)
{
  return isDateTime && kind >= kHalfMonthKind && kind <= 24 && InCalendarRange(value);
}

void StepDateTime(bool isDateTime, bool increment, double& value, int kind, double step)
{
  if (!StepsByCalendar(isDateTime, value, kind)) {
    value += increment ? step : -step;
    return;
  }
  if (kind == kHalfMonthKind) {
    value = StepHalfMonth(value, increment);
    return;
  }
  // Indexed by kind - 19, so kind 21 moves by 3 months.
  static constexpr int kMonths[] = {1, 2, 3, 4, 6};
  TCivilDate d = DecodeDate(value);
  // Year steps keep the day, clamped to the month's length. Month steps reset the day to the 1st
  // first.
  if (kind == 24) {
    d = AddMonths(d, increment ? 12 : -12);
  } else {
    d.Day = 1;
    const int months = kMonths[kind - 19];
    d = AddMonths(d, increment ? months : -months);
  }
  value = EncodeDate(d);
}

}  // namespace chart
