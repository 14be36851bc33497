#pragma once
// The includes a compiler carried out, read from its preprocessed text (-E -dI): the line markers say
// which file each line comes from, and -dI writes each #include where it stood, its macros expanded and
// its lines spliced, an include of a header already read included. The files are named as the compiler
// named them (relative ones from the command's folder).

#include <string>
#include <string_view>
#include <vector>

namespace fence {

struct CarriedInclude {
  std::string includer;  // the file the directive stands in
  int line = 0;
  std::string name;  // "engine/number/Extended.h", "cmath"
  bool angled = false;
  std::string opened;  // the file the compiler opened for it; "" when it read the file already (its guard)
};

struct PreprocessedText {
  std::vector<CarriedInclude> includes;
  std::vector<std::string> opened;          // every file the compiler opened, the main file first
  std::vector<std::string> openedFromMain;  // those the main file includes itself (a unity batch's sources)
};

// Reads the preprocessed text of `mainFile`. A line that only looks like a directive, inside a raw string,
// is text; a #line directive renames no file.
PreprocessedText ReadPreprocessed(std::string_view text, const std::string& mainFile);

}  // namespace fence
