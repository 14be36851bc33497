#pragma once
// Axis increments as text: the names of the date-time steps, days and a time of day for other
// date-time increments, and the axis' number format for the rest.

#include <QString>
#include <QStringList>

class QWidget;

namespace chart {

// "One Second" ... "One Year", one name per date-time step kind.
const QStringList& DateTimeStepNames();

// Days and time of a date-time increment: one second for 0 and below, the time of day below one
// day, else the whole days followed by a blank and the time of the fraction when there is one.
QString CustomIncrementText(double increment);
// Reads a custom date-time increment: days, a blank and a time; or a time; or else a number of days.
// Raises platform::Exception with the conversion's message.
double CustomIncrementFromText(const QString& text);

// The text of an axis increment: on a date-time axis the step's name when useStepNames is set and
// the increment is within a second of a step, else CustomIncrementText; on other axes the increment
// formatted by format.
void GetIncrementText(QWidget* owner, bool isDateTime, bool useStepNames, QString& text, const QString& format,
                      double increment);

}  // namespace chart
