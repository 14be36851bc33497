/*
 * Reads a compile database (a JSON array of per-file compile commands) into CompileCommand records
 * and derives what a preprocessor run needs. A small JsonReader keeps only strings and string
 * arrays. ParseCompileDatabase splits a "command" string shell-style when "arguments" is absent,
 * inlines "@file" response files and makes the file path absolute. TargetOf reads the CMake target
 * from the object path, and IncludeFlags and SearchFolders pick the include flags and order the
 * search folders. PreprocessArguments rewrites a command into one that only preprocesses a given
 * file.
 */
#include "cmake/fence/CompileDatabase.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace fence {
namespace {

// A reader of the JSON a compile database is written in: an array of objects whose fields are strings or
// arrays of strings (other values are read and left).
class JsonReader {
public:
  // The reader only borrows the text, which must outlive it.
  explicit JsonReader(std::string_view text) : text_(text) {}

  bool Failed() const { return failed_; }

  // A malformed part sets failed_, which the caller checks through Failed; entries read up to that
  // point are still returned.
  std::vector<std::map<std::string, std::vector<std::string>>> Entries() {
    std::vector<std::map<std::string, std::vector<std::string>>> entries;
    if (!Take('[')) return entries;
    // An empty array is accepted at once, so "[]" gives no entries and no failure.
    if (Peek() == ']') return ++at_, entries;
    do {
      entries.push_back(Entry());
    } while (!failed_ && Take(',', true));
    // The comma is optional so the loop can stop at ']'; a trailing comma makes the next Entry
    // fail on its missing '{'.
    Take(']');
    return entries;
  }

private:
  std::map<std::string, std::vector<std::string>> Entry() {
    std::map<std::string, std::vector<std::string>> fields;
    if (!Take('{')) return fields;
    if (Peek() == '}') return ++at_, fields;
    do {
      // Keys are read by String, so an unquoted key fails the reading; a repeated key keeps its
      // last value.
      const std::string name = String();
      if (!Take(':')) break;
      fields[name] = Value();
    } while (!failed_ && Take(',', true));
    Take('}');
    return fields;
  }

  // A string as one word, an array of strings as its words; anything else as none.
  std::vector<std::string> Value() {
    const char c = Peek();
    if (c == '"') return {String()};
    std::vector<std::string> words;
    if (c == '[') {
      ++at_;
      if (Peek() == ']') return ++at_, words;
      do {
        // Nested arrays are flattened into one word list, so [["a"],"b"] gives a and b.
        auto inner = Value();
        words.insert(words.end(), inner.begin(), inner.end());
      } while (!failed_ && Take(',', true));
      Take(']');
      return words;
    }
    if (c == '{') {
      // Objects are read through Entry only to step past them; their fields are dropped.
      Entry();
      return words;
    }
    // Numbers, true, false and null are skipped as a run of letters, digits, '-', '.' and '+', and
    // give no words.
    while (at_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[at_])) || text_[at_] == '-' || text_[at_] == '.' ||
                                  text_[at_] == '+'))
      ++at_;
    return words;
  }

  std::string String() {
    std::string value;
    if (!Take('"')) return value;
    while (at_ < text_.size() && text_[at_] != '"') {
      char c = text_[at_++];
      // A backslash at the very end of the text is kept as a plain character.
      if (c != '\\' || at_ >= text_.size()) {
        value += c;
        continue;
      }
      c = text_[at_++];
      switch (c) {
        case 'n': value += '\n'; break;
        case 't': value += '\t'; break;
        case 'r': value += '\r'; break;
        case 'b': value += '\b'; break;
        case 'f': value += '\f'; break;
        case 'u': value += Unicode(); break;
        // An escaped quote, slash or backslash gives that character itself.
        default: value += c;
      }
    }
    Take('"');
    return value;
  }

  // The UTF-8 bytes of a \uXXXX escape (a file name of the basic plane).
  std::string Unicode() {
    // Fewer than four characters left fails the reading.
    if (at_ + 4 > text_.size()) return failed_ = true, "";
    const unsigned code = std::stoul(std::string(text_.substr(at_, 4)), nullptr, 16);
    at_ += 4;
    std::string bytes;
    // One, two or three UTF-8 bytes by range: 0xE9 gives C3 A9.
    if (code < 0x80) {
      bytes += static_cast<char>(code);
    } else if (code < 0x800) {
      bytes += static_cast<char>(0xC0 | (code >> 6));
      bytes += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      bytes += static_cast<char>(0xE0 | (code >> 12));
      bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      bytes += static_cast<char>(0x80 | (code & 0x3F));
    }
    return bytes;
  }

  char Peek() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    // Whitespace is skipped first, so every Peek and Take ignores blanks between tokens; the end
    // of the text reads as a NUL character.
    return at_ < text_.size() ? text_[at_] : '\0';
  }

  // Takes the character; a missing one fails the reading unless it is optional.
  bool Take(char c, bool optional = false) {
    if (Peek() == c) return ++at_, true;
    if (!optional) failed_ = true;
    return false;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  bool failed_ = false;
};

// The words of a response file ("@file") in place of its name.
std::vector<std::string> WithResponseFiles(const std::vector<std::string>& words, const std::string& directory) {
  std::vector<std::string> expanded;
  for (const auto& word : words) {
    // Words shorter than two characters or not starting with '@' pass through, so a lone "@" stays
    // as it is.
    if (word.size() < 2 || word[0] != '@') {
      expanded.push_back(word);
      continue;
    }
    // The file is looked up relative to the command's directory; one that cannot be opened leaves
    // the @word unchanged.
    std::ifstream in(std::filesystem::path(directory) / word.substr(1), std::ios::binary);
    if (!in) {
      expanded.push_back(word);
      continue;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // Its contents are split like a command line; an @word inside it is not expanded again.
    for (auto& inner : SplitCommandLine(text.str())) expanded.push_back(std::move(inner));
  }
  return expanded;
}

std::string FullPath(const std::string& path, const std::string& directory) {
  const std::filesystem::path given(path);
  // lexically_normal removes "." and ".." without touching the disk, so "/b/../src/a.cpp" becomes
  // "/src/a.cpp" whether or not the folders exist.
  return (given.is_absolute() ? given : std::filesystem::path(directory) / given).lexically_normal().string();
}

// The include flags a compiler reads, the longest first so "-isystem" is not taken for "-I" with "system".
constexpr const char* kIncludeFlags[] = {"-iwithprefixbefore", "-iwithprefix", "-idirafter", "-isystem", "-imacros",
                                         "-include",           "-iprefix",     "-iquote",    "-I"};

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // Unquoted whitespace ends a word, and runs of blanks give no empty words; '' still gives an
    // empty word because the quote already set inWord.
    if (std::isspace(static_cast<unsigned char>(c))) {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
      continue;
    }
    inWord = true;
    if (c == '\\' && i + 1 < line.size()) {
      word += line[++i];
    } else if (c == '\'') {
      // Single quotes keep everything up to the next single quote, backslashes included; an
      // unclosed one runs to the end of the line.
      const auto end = line.find('\'', i + 1);
      word += line.substr(i + 1, (end == std::string_view::npos ? line.size() : end) - i - 1);
      i = end == std::string_view::npos ? line.size() : end;
    } else if (c == '"') {
      for (++i; i < line.size() && line[i] != '"'; ++i) {
        // Inside double quotes a backslash escapes only a backslash, a double quote, $, a backtick
        // or a newline, as a POSIX shell does; before any other character it is kept.
        const bool escaped = line[i] == '\\' && i + 1 < line.size() && std::string_view("\\\"$`\n").find(line[i + 1]) != std::string_view::npos;
        word += line[escaped ? ++i : i];
      }
    } else {
      word += c;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

std::vector<CompileCommand> ParseCompileDatabase(std::string_view json, std::string& error) {
  JsonReader reader(json);
  const auto entries = reader.Entries();
  std::vector<CompileCommand> commands;
  // One parse failure rejects the whole database, with no partial result.
  if (reader.Failed()) {
    error = "is not a JSON array of compile commands";
    return commands;
  }
  for (const auto& fields : entries) {
    const auto field = [&fields](const char* name) {
      const auto found = fields.find(name);
      // A string field gives its one word; a missing field or an empty array gives an empty
      // string.
      return found == fields.end() || found->second.empty() ? std::string() : found->second.front();
    };
    CompileCommand command;
    command.directory = field("directory");
    // "arguments" wins over "command" when both are present.
    if (const auto arguments = fields.find("arguments"); arguments != fields.end())
      command.arguments = arguments->second;
    else
      command.arguments = SplitCommandLine(field("command"));
    command.arguments = WithResponseFiles(command.arguments, command.directory);
    // One entry without a command or a file discards every command collected so far, not only its
    // own.
    if (command.arguments.empty() || field("file").empty()) {
      error = "holds an entry without a command or a file";
      return {};
    }
    // Made absolute against the entry's directory so PreprocessArguments can compare other words
    // with it directly.
    command.file = FullPath(field("file"), command.directory);
    commands.push_back(std::move(command));
  }
  return commands;
}

CompileTarget TargetOf(const CompileCommand& command) {
  // Captures the folder before CMakeFiles and the name between CMakeFiles/ and .dir/:
  // "lib/CMakeFiles/core.dir/a.cpp.o" gives "core" and "lib".
  static const std::regex objectFolder(R"(^(?:(.*)/)?CMakeFiles/([^/]+)\.dir/)");
  // Only the word after "-o" is searched; a command without one, or whose output is not under a
  // CMakeFiles folder, gives an empty target.
  for (std::size_t i = 0; i + 1 < command.arguments.size(); ++i) {
    std::smatch match;
    if (command.arguments[i] == "-o" && std::regex_search(command.arguments[i + 1], match, objectFolder))
      return {match[2].str(), match[1].str()};
  }
  return {};
}

std::vector<IncludeFlag> IncludeFlags(const CompileCommand& command) {
  std::vector<IncludeFlag> flags;
  const auto& words = command.arguments;
  // Starts at 1 to skip the compiler itself.
  for (std::size_t i = 1; i < words.size(); ++i) {
    std::string_view word = words[i];
    // --include-directory=DIR is read as its value; the bare form becomes an empty word, which
    // matches no flag.
    if (word.rfind("--include-directory", 0) == 0) word = word.size() > 19 && word[19] == '=' ? word.substr(20) : "";
    for (const char* flag : kIncludeFlags) {
      const std::string_view name(flag);
      // Prefix match; the longest-first table makes the first hit the right flag.
      if (word.rfind(name, 0) != 0) continue;
      // A joined value ("-I/usr/include"), else the next word; "-Wl,..." and the like are not these.
      std::string value(word.substr(name.size()));
      // A separate value consumes the next word, so it is not read again as a flag.
      if (value.empty() && i + 1 < words.size()) value = words[++i];
      flags.push_back({std::string(name), value});
      break;
    }
  }
  return flags;
}

std::vector<std::string> SearchFolders(const CompileCommand& command, bool quoted) {
  // Kept apart so they can be chained in a compiler's search order: -iquote folders (quoted
  // includes only), then -I, -isystem, -idirafter; other include flags are ignored here.
  std::vector<std::string> quotes, plain, system, after;
  for (const auto& flag : IncludeFlags(command)) {
    const auto folder = FullPath(flag.value, command.directory);
    if (flag.flag == "-iquote") quotes.push_back(folder);
    if (flag.flag == "-I") plain.push_back(folder);
    if (flag.flag == "-isystem") system.push_back(folder);
    if (flag.flag == "-idirafter") after.push_back(folder);
  }
  std::vector<std::string> folders = quoted ? quotes : std::vector<std::string>();
  for (const auto* list : {&plain, &system, &after}) folders.insert(folders.end(), list->begin(), list->end());
  return folders;
}

std::vector<std::string> PreprocessArguments(const CompileCommand& command, const std::string& file,
                                             const std::vector<std::string>& lastFolders) {
  // Flags that name an output or ask for a dependency file, with the word after them where they take one.
  static const std::map<std::string, bool> dropped{{"-o", true},   {"-c", false},  {"-MD", false}, {"-MMD", false},
                                                   {"-MF", true},  {"-MT", true},  {"-MQ", true},  {"-MP", false},
                                                   {"-M", false},  {"-MM", false}, {"-MG", false}, {"-S", false},
                                                   {"--serialize-diagnostics", true}};
  // ParseCompileDatabase yields no entry with empty arguments, so front() has the compiler word.
  std::vector<std::string> arguments{command.arguments.front()};
  bool placed = false;
  for (std::size_t i = 1; i < command.arguments.size(); ++i) {
    const auto& word = command.arguments[i];
    // A dropped flag that takes a value skips that word too: "-o a.o" removes both.
    if (const auto drop = dropped.find(word); drop != dropped.end()) {
      i += drop->second ? 1 : 0;
      continue;
    }
    // The source word is recognized by its full path, so relative and absolute spellings both
    // match the command's file.
    if (FullPath(word, command.directory) == command.file) {
      placed = true;
      // A different file, such as a header, gets "-x c++" so the compiler reads it as C++ whatever
      // its extension.
      if (file != command.file) arguments.insert(arguments.end(), {"-x", "c++"});
      arguments.push_back(file);
      continue;
    }
    arguments.push_back(word);
  }
  // When no word named the source, the file is appended with "-x c++".
  if (!placed) arguments.insert(arguments.end(), {"-x", "c++", file});
  // Each given folder is added with -idirafter, so it is searched after all of the command's own
  // folders.
  for (const auto& folder : lastFolders) arguments.insert(arguments.end(), {"-idirafter", folder});
  // -E only preprocesses, -dI keeps the #include directives in the output, and -w silences
  // warnings.
  arguments.insert(arguments.end(), {"-E", "-dI", "-w"});
  return arguments;
}

}  // namespace fence
