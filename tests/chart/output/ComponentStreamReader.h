/*
 * Read checks the four signature bytes, then parses one component recursively. Each component is a
 * class name and a name, then properties as a name, a type byte and a value until an empty name,
 * then child components until a zero byte. Every reader moves at_ only through Take, which refuses
 * to pass the end, so a truncated stream yields nullopt and never reads outside the bytes. End
 * gives the offset just after the last consumed byte, letting a test inspect whatever follows the
 * stream.
 */
#pragma once
// Reads a binary component stream back for tests: the components' classes, names, properties (as
// text) and children, and where the stream ended. Any malformed byte fails the read.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace chart::testing {

struct TStreamedComponent {
  QString ClassName;
  QString Name;
  QMap<QString, QString> Properties;  // integers and floats in decimal, booleans "True"/"False",
                                       // idents bare, strings quoted, lists as "(a, b)"
  std::vector<TStreamedComponent> Children;
};

class TComponentStreamReader {
public:
  // Only a reference to the bytes is kept, so the array must outlive the reader. start is the
  // offset where the signature is expected.
  TComponentStreamReader(const QByteArray& bytes, qsizetype start) : bytes_(bytes), at_(start) {}

  // The root component after "TPF0"; nothing when the bytes are not a well-formed stream.
  std::optional<TStreamedComponent> Read()
  {
    // Take advances past the four signature bytes first, so the comparison reads the bytes just
    // consumed.
    if (!Take(4) || bytes_.mid(at_ - 4, 4) != "TPF0") return std::nullopt;
    TStreamedComponent root;
    if (!Component(root)) return std::nullopt;
    return root;
  }
  // After a successful Read this is the offset just past the root's closing zero byte.
  qsizetype End() const { return at_; }

private:
  bool Take(qsizetype n)
  {
    // A negative count or one past the end is refused without moving at_.
    if (n < 0 || at_ + n > bytes_.size()) return false;
    at_ += n;
    return true;
  }
  std::optional<unsigned char> Byte()
  {
    if (!Take(1)) return std::nullopt;
    return static_cast<unsigned char>(bytes_[at_ - 1]);
  }
  // A single length byte, then that many Latin-1 bytes. Length 0 gives an empty string, which
  // Component treats as a terminator.
  std::optional<QString> ShortString()
  {
    const auto length = Byte();
    if (!length || !Take(*length)) return std::nullopt;
    return QString::fromLatin1(bytes_.mid(at_ - *length, *length));
  }
  std::optional<std::int64_t> Little(int size)
  {
    if (!Take(size)) return std::nullopt;
    std::uint64_t bits = 0;
    // The bytes are little-endian: byte i is shifted left by 8 * i.
    for (int i = 0; i < size; ++i) bits |= std::uint64_t(static_cast<unsigned char>(bytes_[at_ - size + i])) << (8 * i);
    // XOR and subtract of the top bit sign-extends the value. For size 1, byte 0xFF gives (255 ^
    // 128) - 128 = -1, and 0x7F gives (127 ^ 128) - 128 = 127.
    const std::uint64_t sign = std::uint64_t(1) << (8 * size - 1);
    return std::int64_t((bits ^ sign) - sign);
  }
  // The type byte selects the value's encoding: 1 a list of typed values ending at a zero byte, 2,
  // 3 and 4 signed integers of 1, 2 and 4 bytes, 5 a 10-byte float, 6 and 12 quoted strings with a
  // 1-byte or 4-byte length, 7 a bare ident, 8 and 9 the booleans. Any other type fails.
  std::optional<QString> Value(unsigned char type)
  {
    switch (type) {
      case 1: {
        QStringList items;
        for (auto next = Byte(); next && *next != 0; next = Byte()) {
          // Each list item carries its own type byte, so lists may nest.
          const auto item = Value(*next);
          if (!item) return std::nullopt;
          items << *item;
        }
        return QStringLiteral("(") + items.join(QStringLiteral(", ")) + QStringLiteral(")");
      }
      case 2: case 3: case 4: {
        const auto number = Little(type == 2 ? 1 : type == 3 ? 2 : 4);
        if (!number) return std::nullopt;
        return QString::number(*number);
      }
      case 5: {
        if (!Take(10)) return std::nullopt;
        long double value = 0;
        std::memcpy(&value, bytes_.constData() + at_ - 10, 10);
        return QString::number(double(value), 'g', 17);
      }
      case 6: case 12: {
        std::optional<std::int64_t> length;
        if (type == 6) {
          if (const auto c = Byte()) length = *c;
        } else {
          // The 4-byte length is read as signed, so a negative length is refused by Take.
          length = Little(4);
        }
        if (!length || !Take(*length)) return std::nullopt;
        return QStringLiteral("'") + QString::fromLatin1(bytes_.mid(at_ - *length, *length)) + QStringLiteral("'");
      }
      case 7: return ShortString();
      case 8: return QStringLiteral("False");
      case 9: return QStringLiteral("True");
      default: return std::nullopt;
    }
  }
  bool Component(TStreamedComponent& component)
  {
    const auto className = ShortString();
    const auto name = ShortString();
    // A component must have a class name, but its name may be empty.
    if (!className || !name || className->isEmpty()) return false;
    component.ClassName = *className;
    component.Name = *name;
    for (;;) {
      const auto property = ShortString();
      if (!property) return false;
      // An empty property name ends the property list.
      if (property->isEmpty()) break;
      const auto type = Byte();
      const auto value = type ? Value(*type) : std::nullopt;
      if (!value) return false;
      component.Properties[*property] = *value;
    }
    for (;;) {
      // Running out of bytes before the closing zero byte fails the read.
      if (at_ >= bytes_.size()) return false;
      // The zero byte ends the child list and is consumed, so the parent continues after it.
      if (bytes_[at_] == 0) return Take(1);
      component.Children.emplace_back();
      if (!Component(component.Children.back())) return false;
    }
  }

  const QByteArray& bytes_;
  qsizetype at_;
};

}  // namespace chart::testing
