#pragma once
// The code page of the program's 8-bit text (code page 1252): ASCII, 27 signs at 0x80-0x9F (the euro
// sign, typographic quotes and dashes, the ellipsis, the bullet, ...) and Latin-1 from 0xA0 up. Its five
// unused bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of the same number, so
// every byte reads as a character and writes back as the same byte.

#include <QString>
#include <string>
#include <string_view>

namespace platform {

// The 8-bit form of a text, or where it holds a character the code page has no byte for.
struct TCodePageText {
  std::string Text;        // the whole text's bytes when Held(); otherwise those before the character
  qsizetype NotHeldAt = -1;  // index in the text converted of the first character without a byte
  char32_t NotHeld = 0;    // that character (a surrogate pair as one code point)
  bool Held() const { return NotHeldAt < 0; }
};

// The character of a byte.
QChar CodePageChar(unsigned char byte);
// The byte of a character, or 0 when the code page has none (the character NUL has byte 0 too).
unsigned char CodePageByte(char16_t c);

QString FromCodePage(std::string_view bytes);
// Stops at the first character without a byte (never stands a '?' or a blank for it).
TCodePageText ToCodePage(const QString& text);

// A character the text can't hold, for a message: the character in quotes and its code ("→" (U+2192)).
QString DescribedCharacter(char32_t c);

}  // namespace platform
