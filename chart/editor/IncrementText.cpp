/*
 * Turns axis increments into text and back. On date-time axes an increment maps to a step name
 * when StepKindOf finds one. Otherwise it gets CustomIncrementText's days-and-time form, which
 * CustomIncrementFromText reads back. Other axes use the number picture.
 */
#include "chart/editor/IncrementText.h"

#include "chart/editor/DateTimeText.h"
#include "chart/support/DateSteps.h"
#include "chart/support/NumberPicture.h"
#include "platform/Exceptions.h"

#include <cmath>

namespace chart {

const QStringList& DateTimeStepNames()
{
  static const QStringList names = {
      QStringLiteral("One Second"),      QStringLiteral("Five Seconds"),    QStringLiteral("Ten Seconds"),
      QStringLiteral("Fifteen Seconds"), QStringLiteral("Thirty Seconds"),  QStringLiteral("One Minute"),
      QStringLiteral("Five Minutes"),    QStringLiteral("Ten Minutes"),     QStringLiteral("Fifteen Minutes"),
      QStringLiteral("Thirty Minutes"),  QStringLiteral("One Hour"),        QStringLiteral("Two Hours"),
      QStringLiteral("Six Hours"),       QStringLiteral("Twelve Hours"),    QStringLiteral("One Day"),
      QStringLiteral("Two Days"),        QStringLiteral("Three Days"),      QStringLiteral("One Week"),
      QStringLiteral("Half Month"),      QStringLiteral("One Month"),       QStringLiteral("Two Months"),
      QStringLiteral("Three Months"),    QStringLiteral("Four Months"),     QStringLiteral("Six Months"),
      QStringLiteral("One Year")};
  // StepKindOf's result indexes this list, so it must hold exactly kStepKinds names.
  static_assert(kStepKinds == 25);
  return names;
}

QString CustomIncrementText(double increment)
{
  // A zero or negative increment shows the first step's time instead of a negative time.
  if (increment <= 0)
    return TimeText(kDateTimeStep[0]);
  if (increment < 1)
    return TimeText(increment);
  const double days = std::trunc(increment);
  const double fraction = increment - days;
  // For example 2.25 splits into days 2 and fraction 0.25, giving "2 06:00:00"; a whole 3 gives
  // just "3".
  QString text = QString::number(days, 'f', 0);
  if (fraction > 0)
    text += u' ' + TimeText(fraction);
  return text;
}

double CustomIncrementFromText(const QString& text)
{
  const QString trimmed = text.trimmed();
  const qsizetype blank = trimmed.indexOf(u' ');
  // A text with a blank is days, then a time: "2 06:00:00" reads back as 2 + 0.25.
  if (blank >= 0)
    return NumberFromText(trimmed.left(blank)) + TimeFromText(trimmed.mid(blank + 1));
  // Without a blank a time is tried first. "1.5" is no time (it has no minutes and no am or pm),
  // so it falls through and reads as 1.5 days.
  try {
    return TimeFromText(trimmed);
  } catch (const platform::Exception&) {
    return NumberFromText(trimmed);
  }
}

void GetIncrementText(QWidget* /*owner*/, bool isDateTime, bool useStepNames, QString& text, const QString& format,
                      double increment)
{
  if (!isDateTime) {
    text = FormatFloatPicture(format, increment);
    return;
  }
  // kNoStepKind from StepKindOf, or useStepNames being off, sends the increment to the custom
  // form.
  const int step = useStepNames ? StepKindOf(increment) : kNoStepKind;
  text = step != kNoStepKind ? DateTimeStepNames().at(step) : CustomIncrementText(increment);
}

}  // namespace chart
