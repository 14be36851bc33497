/*
 * Checks the text typed into an axis limit edit. It either accepts the text as a number or returns
 * the message that refuses it, naming the field.
 */
#include "plotui/properties/AxisLimit.h"

#include "plotui/properties/PropertiesWidgets.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace plotui {

namespace {

enum class TReading { Number, NoNumber, OutOfRange };

// The whole text as a number, "." for the decimal point whatever the locale.
TReading ReadLimitNumber(const QString& text, double& value)
{
  // A leading "+" is dropped because from_chars takes only "-". "+-" is left in place so that such
  // text fails to read.
  QByteArray bytes = text.toLatin1();
  if (bytes.startsWith('+') && !bytes.startsWith("+-"))
    bytes.remove(0, 1);
  const char* end = bytes.constData() + bytes.size();
  const auto [stop, error] = std::from_chars(bytes.constData(), end, value, std::chars_format::general);
  // Text that is wholly a number but too large for a double, such as "1e400", counts as out of
  // range, not as no number. Text with anything trailing, such as "12abc", is no number.
  if (error == std::errc::result_out_of_range && stop == end)
    return TReading::OutOfRange;
  if (error != std::errc() || stop != end)
    return TReading::NoNumber;
  // from_chars reads "inf" and "nan"; both are refused here.
  return std::isfinite(value) ? TReading::Number : TReading::NoNumber;
}

TAxisLimitReading Refuse(const QString& why) { return {false, 0, why}; }

}  // namespace

TAxisLimitReading ReadAxisLimit(const QString& text, const TAxisLimitField& field)
{
  const QString typed = text.trimmed();
  if (typed.isEmpty())
    return Refuse(QStringLiteral("The %1 is empty: type a number.").arg(field.Name));
  double value = 0;
  const TReading reading = ReadLimitNumber(typed, value);
  if (reading == TReading::NoNumber)
    return Refuse(QStringLiteral("The %1 \"%2\" is not a number.").arg(field.Name, typed));
  if (reading == TReading::OutOfRange || std::fabs(value) > kAxisLimitBound)
    return Refuse(QStringLiteral("The %1 must be a number from %2 to %3.")
                      .arg(field.Name, GeneralText(-kAxisLimitBound, 7), GeneralText(kAxisLimitBound, 7)));
  if (field.Logarithmic && value <= 0)
    return Refuse(QStringLiteral("The %1 must be above 0 on a logarithmic axis.").arg(field.Name));
  const QString other = GeneralText(field.OtherEnd, 7);
  // Written as !(value < OtherEnd), so the refusal also holds when OtherEnd is NaN. With OtherEnd
  // 10, a typed minimum of 10 is refused.
  if (field.IsMinimum && !(value < field.OtherEnd))
    return Refuse(QStringLiteral("The %1 must be below the maximum, %2.").arg(field.Name, other));
  if (!field.IsMinimum && !(value > field.OtherEnd))
    return Refuse(QStringLiteral("The %1 must be above the minimum, %2.").arg(field.Name, other));
  return {true, value, {}};
}

}  // namespace plotui
