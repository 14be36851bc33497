#pragma once
// The one crossing between the window's Unicode text and the engine's 8-bit text (code page 1252,
// platform/CodePage.h; Latin-1 from 0xA0 up). Characters with a meaning in the expression language map
// to it ("√" is the root sign 189, "π" the pi sign 182, "−" the minus); in an expression any other
// character without a Latin-1 byte, a control character or the engine's end marker is not allowed and
// never reaches the engine.

#include <QString>
#include <string>
#include <string_view>

namespace tools {

struct TEngineText {
  std::string Text;        // one byte per character; a character that is not allowed stands as kNotAllowed
  int NotAllowedAt = -1;   // 0-based index of the first character that is not allowed, -1 when none
  bool Valid() const { return NotAllowedAt < 0; }
};

inline constexpr char kNotAllowed = '\x1A';

// The engine's byte for a character, or 0 when the character is not allowed.
unsigned char EngineChar(QChar c);
TEngineText ToEngineText(const QString& text);
// The bytes of a text for the engine that keeps tabs and line ends (a pasted table, a grid's cell): a
// character without a byte, another control character or the end marker stands as kNotAllowed, which the
// engine refuses, never as '?' (the engine's last result).
std::string EngineBytes(const QString& text);
// The text with every character that has an engine meaning in its engine form; the rest stays as it is.
QString WithEngineChars(const QString& text);
QString FromEngineText(std::string_view text);

// A path handed to the engine's file routines: the file system's bytes, not Latin-1, so any name opens.
std::string EngineFileName(const QString& path);
QString FromEngineFileName(const std::string& path);

}  // namespace tools
