#pragma once
// The build's compile commands (compile_commands.json, which CMake writes for every compile): the
// compiler and flags each source or unity batch is compiled with, and the same command turned into a run
// of the preprocessor alone.

#include <string>
#include <string_view>
#include <vector>

namespace fence {

struct CompileCommand {
  std::string directory;               // where the command runs
  std::vector<std::string> arguments;  // the compiler first, then its arguments, as the build gives them
  std::string file;                    // the source or batch it compiles, a full path
};

// The commands of a compile_commands.json ("command" or "arguments" of each entry); an error names what
// the text lacks.
std::vector<CompileCommand> ParseCompileDatabase(std::string_view json, std::string& error);

// A command line split into its words as a POSIX shell splits it (quotes and backslashes).
std::vector<std::string> SplitCommandLine(std::string_view line);

// The target a command compiles for and the folder of the build its CMake file stands for: "app" and "app"
// for an object "app/CMakeFiles/app.dir/...", "vexal_fence" and "cmake/fence"; empty when the object's
// path does not say.
struct CompileTarget {
  std::string name;
  std::string folder;
};
CompileTarget TargetOf(const CompileCommand& command);

// An include path or forced include a command gives the compiler: "-I" with its folder, "-isystem",
// "-iquote", "-idirafter", "-include", "-imacros", "-iprefix", "-iwithprefix", "-iwithprefixbefore".
struct IncludeFlag {
  std::string flag;
  std::string value;  // a folder or file, as the command gives it
};
std::vector<IncludeFlag> IncludeFlags(const CompileCommand& command);

// The folders the compiler searches for an include, in its order, relative ones taken from the command's
// folder; `quoted` puts the "-iquote" folders first. The system's own folders are not among them.
std::vector<std::string> SearchFolders(const CompileCommand& command, bool quoted);

// The command run as the preprocessor on `file` (the command's own file, or a header read with its
// flags): its output and object left out, the preprocessed text with every #include carried out written
// to the standard output (-E -dI), no warnings, and the folders of `lastFolders` searched last.
std::vector<std::string> PreprocessArguments(const CompileCommand& command, const std::string& file,
                                             const std::vector<std::string>& lastFolders);

}  // namespace fence
