/*
 * Checks the fence that finds file-private names (unnamed-namespace, static or internal-linkage
 * constant names) clashing across files, since a unity build batch joining those files would see
 * them as one overload set. Each test builds an in-memory SourceTree of path and text pairs, runs
 * RepeatedPrivateNames over it and passes the result to ExpectFinding with a label and the
 * expected text, an empty text meaning no finding. A finding names the later file's place and
 * name, then the earlier place, then kAdvice.
 */
#include "cmake/fence/PrivateNames.h"

#include "tests/architecture/FenceFindings.h"

#include <gtest/gtest.h>

namespace {

using fence_findings::ExpectFinding;

// Appended to every expected finding, so the first case's whole message is "tools/b/Second.cpp:3:
// file-private Quoted repeats tools/a/First.cpp:3" followed by this text.
const char* const kAdvice = " (a batch of the unity build overloads the two: rename one, or share one)";

TEST(PrivateNamesFenceTest, APlantedRepeatIsCaughtNamingBothFiles) {
  struct RepeatCase {
    const char* what;
    const char* first;   // tools/a/First.cpp
    const char* second;  // tools/b/Second.cpp
    const char* repeat;  // the repeat's place and name, the first's place; "" when allowed
  };
  // The first seven cases must be caught and the last seven must not. A constexpr at namespace
  // scope inside a named namespace still counts, an unscoped enumerator counts, and a template is
  // placed at the line bearing its name, not at its template head. Scoped enumerators, class
  // members, out-of-class member definitions, ordinary names in named namespaces,
  // using-declarations, namespace aliases, prototypes, text in comments, strings and macro bodies,
  // macro uses such as TEST, and operators are all left out.
  const RepeatCase cases[] = {
      {"two unnamed namespaces", "namespace tools {\nnamespace {\nint Quoted(const std::string& s) { return 1; }\n}\n}\n",
       "namespace {\n\nint Quoted(std::string_view s)\n{\n  return 2;\n}\n}\n",
       "tools/b/Second.cpp:3: file-private Quoted repeats tools/a/First.cpp:3"},
      {"static beside unnamed", "static double Percent(double a, double b) { return a / b; }\n",
       "namespace tools::plots {\nnamespace {\n[[nodiscard]] inline int Percent(int a, int b) { return a / b; }\n}\n}\n",
       "tools/b/Second.cpp:3: file-private Percent repeats tools/a/First.cpp:1"},
      {"templates", "namespace {\ntemplate <typename T, int N = 2>\nT Clamped(T v) { return v; }\n}\n",
       "static auto Clamped(int v) -> decltype(v) { return v; }\n",
       "tools/b/Second.cpp:1: file-private Clamped repeats tools/a/First.cpp:3"},
      {"a constant beside a function", "namespace tools {\nconstexpr int Count = 3;\n}\n",
       "namespace {\nint Count(int a) { return a; }\n}\n", "tools/b/Second.cpp:2: file-private Count repeats tools/a/First.cpp:2"},
      {"a lambda beside a function", "namespace {\nconst auto Pick = [](int a) { return a; };\n}\n",
       "namespace {\nint Pick(int a) { return a; }\n}\n", "tools/b/Second.cpp:2: file-private Pick repeats tools/a/First.cpp:2"},
      {"a class beside an alias", "namespace {\nstruct TPicture {\n  int a;\n};\n}\n", "namespace {\nusing TPicture = int;\n}\n",
       "tools/b/Second.cpp:2: file-private TPicture repeats tools/a/First.cpp:2"},
      {"an enumerator", "namespace {\nenum Kind { Direct, Complement = 2 };\n}\n",
       "static double Complement(double x) { return 1 - x; }\n",
       "tools/b/Second.cpp:1: file-private Complement repeats tools/a/First.cpp:2"},
      {"a scoped enumerator", "namespace {\nenum class Kind { Direct };\n}\n", "namespace {\nint Direct() { return 1; }\n}\n", ""},
      {"inside a class in an unnamed namespace", "namespace {\nstruct S {\n  static int Size() { return 1; }\n};\n}\n",
       "namespace {\nclass T {\n  int Size() const { return 2; }\n};\n}\n", ""},
      {"members and named namespaces", "int TWindow::Quoted(int a) { return a; }\nnamespace tools {\nint Quoted(int a) { return a; }\n}\n",
       "namespace {\nvoid TWriter::Quoted(double a) {}\n}\n", ""},
      {"using-declarations, namespace aliases and prototypes",
       "namespace {\nusing platform::FromLatin1;\nnamespace fs = std::filesystem;\n}\nint Count(int a);\n",
       "namespace {\nusing platform::FromLatin1;\nnamespace fs = std::filesystem;\n}\nint Count(int a) { return a; }\n", ""},
      {"comments, texts and macros", "namespace {\n// int Shown(int a) { }\nconst char* t = \"int Shown(int a) {}\";\n#define SHOWN int Shown(int a) { return a; }\n}\n",
       "namespace {\nint Shown(int a) { return a; }\n}\n", ""},
      {"uses of a macro", "namespace {\nTEST(Suite, One) {\n}\n}\n", "namespace {\nTEST(Suite, Two) {\n}\n}\n", ""},
      {"operators", "namespace {\nbool operator==(const A& a, const A& b) { return true; }\n}\n",
       "namespace {\nbool operator==(const B& a, const B& b) { return true; }\n}\n", ""},
  };
  for (const auto& planted : cases) {
    const fence::SourceTree tree{{"tools/a/First.cpp", planted.first}, {"tools/b/Second.cpp", planted.second}};
    // An empty repeat expects no finding at all; any other repeat gets the advice appended.
    ExpectFinding(fence::RepeatedPrivateNames(tree), planted.what,
                  *planted.repeat == '\0' ? "" : planted.repeat + std::string(kAdvice));
  }
}

// A file-private function beside a function of the same name that a header of its library declares:
// a batch holding the header overloads the two.
TEST(PrivateNamesFenceTest, AFilePrivateNameAHeaderOfItsLibraryDeclaresIsCaught) {
  const fence::SourceTree tree{
      {"tools/units/UnitTable.h", "namespace tools {\nclass TUnitTable;\n\nstd::string Quoted(std::string_view text);\n}\n"},
      {"tools/units/UnitModel.cpp", "namespace tools {\nnamespace {\nstd::string Quoted(const std::string& name) { return name; }\n}\n}\n"},
  };
  ExpectFinding(fence::RepeatedPrivateNames(tree), "a header's function",
                "tools/units/UnitModel.cpp:3: file-private Quoted repeats tools/units/UnitTable.h:4" + std::string(kAdvice));
}

// Two overloads inside one file give no finding, nor do identical private Quoted definitions in
// chart/Other.cpp and app/Other.cpp, a class member Quoted in chart/Other.h, or a header merely
// named Quoted.h; tools/a and tools/b in the first test, by contrast, are compared.
TEST(PrivateNamesFenceTest, OverloadsInOneFileAndOtherLibrariesAreNoRepeat) {
  const char* const kQuoted = "namespace {\nint Quoted(int a) { return a; }\n}\n";
  const fence::SourceTree tree{
      {"tools/units/Table.cpp", "namespace {\nint Quoted(int a) { return a; }\nint Quoted(double a) { return 1; }\n}\n"},
      {"chart/Other.cpp", kQuoted},
      {"chart/Other.h", "namespace chart {\nclass TOther {\n  int Quoted(int a);\n};\n}\n"},
      {"app/Other.cpp", kQuoted},
      {"app/Quoted.h", "namespace tools {\nint Unquoted(int a);\n}\n"},
  };
  ExpectFinding(fence::RepeatedPrivateNames(tree), "apart", "");
}

}  // namespace
