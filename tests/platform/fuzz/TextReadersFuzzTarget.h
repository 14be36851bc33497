#pragma once
// Fuzz targets of the platform's text readers: any bytes as a text file and as a settings file.

#include <string_view>

namespace fuzz {

// Lines read from the bytes never hold a line end, read the same from a file, and write and read back.
void TextFileTarget(std::string_view bytes);
// A file's text as read writes back as its bytes, each line with its end; a character typed writes the file
// in its own coding (a code-page text whose bytes would read as another coding: in UTF-8), reading back as
// the text typed.
void FileCodingTarget(std::string_view bytes);
// The settings file reads every value of the bytes; a write changes its own key and keeps every other.
void IniFileTarget(std::string_view bytes);

}  // namespace fuzz
