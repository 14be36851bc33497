#pragma once
// The binary component stream: "TPF0", then each component as its class name, its name, its
// published properties (name and typed value) and its children, lists closed by a 0 byte. Short
// strings are a length byte and Latin-1 characters; integers take the smallest of 1, 2 or 4 bytes;
// numbers are 10-byte extended values; everything little-endian.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace chart {

// The value tags of the stream.
enum TStreamValueType : unsigned char {
  vaNull = 0,  // end of a list
  vaList = 1,
  vaInt8 = 2,
  vaInt16 = 3,
  vaInt32 = 4,
  vaExtended = 5,
  vaString = 6,
  vaIdent = 7,
  vaFalse = 8,
  vaTrue = 9,
  vaLString = 12,
};

inline constexpr const char* kComponentSignature = "TPF0";

class TComponentWriter {
public:
  explicit TComponentWriter(QByteArray& out) : out_(out) {}

  void WriteSignature() { out_.append(kComponentSignature, 4); }
  // Opens a component; its properties follow, then EndProperties, its children, EndComponent.
  void BeginComponent(const QString& className, const QString& name);
  void EndProperties() { WriteListEnd(); }
  void EndComponent() { WriteListEnd(); }

  void WriteInteger(const QString& property, int value);
  void WriteBoolean(const QString& property, bool value);
  void WriteIdent(const QString& property, const QString& ident);
  void WriteString(const QString& property, const QString& text);
  void WriteFloat(const QString& property, long double value);
  void WriteStrings(const QString& property, const QStringList& lines);  // a list of strings

private:
  void WriteShortString(const QString& text);  // cut to 255 characters
  void WritePropertyName(const QString& name) { WriteShortString(name); }
  void WriteIntegerValue(int value);
  void WriteStringValue(const QString& text);
  void WriteListEnd() { out_.append(char(vaNull)); }
  template <typename T>
  void WriteLittle(T value);

  QByteArray& out_;
};

}  // namespace chart
