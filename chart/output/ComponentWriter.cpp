/*
 * Encodes properties into the binary component stream by appending to the QByteArray the writer
 * refers to. Each public Write call puts down the property name as a short string, then one tag
 * byte and that tag's payload. Nothing checks the order of calls, so callers must close each
 * property list and each component themselves.
 */
#include "chart/output/ComponentWriter.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

namespace chart {

template <typename T>
void TComponentWriter::WriteLittle(T value)
{
  // Going through the unsigned type makes the shifts well defined for negative values: int16 -2
  // becomes 0xFFFE and is written as FE FF, low byte first.
  static_assert(std::is_integral_v<T>);
  using U = std::make_unsigned_t<T>;
  const U bits = U(value);
  for (std::size_t i = 0; i < sizeof(T); ++i) out_.append(char((bits >> (8 * i)) & 0xFF));
}

void TComponentWriter::WriteShortString(const QString& text)
{
  // The text is cut to 255 characters before conversion so its length fits in the single length
  // byte; Qt's toLatin1 replaces characters outside Latin-1 with '?'.
  const QByteArray bytes = text.left(255).toLatin1();
  out_.append(char(bytes.size()));
  out_.append(bytes);
}

void TComponentWriter::BeginComponent(const QString& className, const QString& name)
{
  WriteShortString(className);
  WriteShortString(name);
}

void TComponentWriter::WriteIntegerValue(int value)
{
  // The smallest width that holds the value is used: 100 gives vaInt8 and one byte, 300 gives
  // vaInt16 with 2C 01, and 70000 gives vaInt32 with 70 11 01 00.
  if (value >= std::numeric_limits<std::int8_t>::min() && value <= std::numeric_limits<std::int8_t>::max()) {
    out_.append(char(vaInt8));
    WriteLittle(std::int8_t(value));
  } else if (value >= std::numeric_limits<std::int16_t>::min() && value <= std::numeric_limits<std::int16_t>::max()) {
    out_.append(char(vaInt16));
    WriteLittle(std::int16_t(value));
  } else {
    out_.append(char(vaInt32));
    WriteLittle(std::int32_t(value));
  }
}

void TComponentWriter::WriteStringValue(const QString& text)
{
  const QByteArray bytes = text.toLatin1();
  // Values up to 255 bytes get a one-byte length; longer ones use vaLString with a four-byte
  // length, so string values are never cut, unlike short strings.
  if (bytes.size() <= 255) {
    out_.append(char(vaString));
    out_.append(char(bytes.size()));
  } else {
    out_.append(char(vaLString));
    WriteLittle(std::int32_t(bytes.size()));
  }
  out_.append(bytes);
}

void TComponentWriter::WriteInteger(const QString& property, int value)
{
  WritePropertyName(property);
  WriteIntegerValue(value);
}

void TComponentWriter::WriteBoolean(const QString& property, bool value)
{
  WritePropertyName(property);
  out_.append(char(value ? vaTrue : vaFalse));
}

void TComponentWriter::WriteIdent(const QString& property, const QString& ident)
{
  WritePropertyName(property);
  out_.append(char(vaIdent));
  WriteShortString(ident);
}

void TComponentWriter::WriteString(const QString& property, const QString& text)
{
  WritePropertyName(property);
  WriteStringValue(text);
}

void TComponentWriter::WriteFloat(const QString& property, long double value)
{
  // Requires a 64-bit-mantissa long double, whose 80-bit value on x86 sits in the first 10 bytes
  // of its storage; only those 10 bytes are appended.
  static_assert(std::numeric_limits<long double>::digits == 64, "80-bit extended values");
  WritePropertyName(property);
  out_.append(char(vaExtended));
  char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &value, sizeof value);
  out_.append(bytes, 10);
}

void TComponentWriter::WriteStrings(const QString& property, const QStringList& lines)
{
  WritePropertyName(property);
  out_.append(char(vaList));
  // Each line becomes a tagged string value, and the list is closed with vaNull.
  for (const QString& line : lines) WriteStringValue(line);
  WriteListEnd();
}

}  // namespace chart
