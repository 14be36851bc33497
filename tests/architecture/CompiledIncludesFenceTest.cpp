// The fence reads the includes as the compiler carries them out: however an include is written (through a
// macro, split over lines, in a fragment of any name, after a #line) it is caught, naming the file it
// stands in, a batch of the unity build's sources too; what only looks like an include passes. And a
// library compiles against its own include roots alone, whatever gave it others.

#include "cmake/fence/CompileReader.h"
#include "cmake/fence/IncludeRoots.h"
#include "cmake/fence/LayerFence.h"
#include "tests/architecture/FenceFindings.h"
#include "tests/architecture/PlantedCompiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace compiled_includes_fence {
namespace {

namespace fs = std::filesystem;
using fence_findings::Joined;
using planted_compiles::PlantedTree;

const char* const kDocument = R"(# Architecture
| folder | library | what it is | may use |
|---|---|---|---|
| `engine/` | engine | engine | nothing (the C++ standard library only) |
| `app/` | app | main window | engine, Qt |

- Model code without Qt Widgets, even through the headers it includes: `engine/`.
- The public headers of `engine/`, the only ones the folders above it include: `engine/number/Extended.h`.

The engine. Its folders, lowest first (each uses only those before it):
- `engine/number/`: the number core.
- `engine/constructs/`: the constructs.
)";

// The tree every case plants its files in.
void WriteEngine(const PlantedTree& tree) {
  tree.Write("docs/ARCHITECTURE.md", kDocument);
  tree.Write("engine/number/Extended.h", "#pragma once\n");
  tree.Write("engine/number/Base.h", "#pragma once\n#include \"engine/number/Extended.h\"\n");
  tree.Write("engine/number/ExactArithmetic.h", "#pragma once\n");
  tree.Write("engine/constructs/Quadrature.h", "#pragma once\n#include \"engine/number/Base.h\"\n");
}

const std::string kBelow = " (engine/number/ is below engine/constructs/)";

struct WrittenCase {
  const char* what;
  fence::SourceTree files;
  std::vector<std::string> violations;              // none when what is written passes
  std::vector<std::vector<std::string>> batches = {};  // sources compiled together, as a unity batch
};

TEST(CompiledIncludesFenceTest, AnIncludeIsCaughtHoweverItIsWritten) {
  const WrittenCase cases[] = {
      {"through a macro",
       {{"engine/number/Macro.cpp", "#define QUADRATURE \"engine/constructs/Quadrature.h\"\n#include QUADRATURE\n"}},
       {"engine/number/Macro.cpp:2: engine/constructs/Quadrature.h" + kBelow}},
      {"through a macro making the name",
       {{"engine/number/Named.cpp", "#define NAMED(folder, file) <engine/folder/file>\n#include NAMED(constructs,Quadrature.h)\n"}},
       {"engine/number/Named.cpp:2: engine/constructs/Quadrature.h" + kBelow}},
      {"split over two lines", {{"engine/number/Split.cpp", "int a;\n#include \"engine/con\\\nstructs/Quadrature.h\"\n"}},
       {"engine/number/Split.cpp:2: engine/constructs/Quadrature.h" + kBelow}},
      {"in a fragment",
       {{"engine/number/Table.cpp", "#include \"engine/number/Table.inc\"\n"},
        {"engine/number/Table.inc", "\n#include \"engine/constructs/Quadrature.h\"\n"}},
       {"engine/number/Table.inc:2: engine/constructs/Quadrature.h" + kBelow}},
      {"in a header its source includes",
       {{"engine/number/Kernel.cpp", "#include \"engine/number/Kernel.h\"\n"},
        {"engine/number/Kernel.h", "#pragma once\n#define TEXT(name) #name\n#include TEXT(engine/constructs/Quadrature.h)\n"}},
       {"engine/number/Kernel.h:3: engine/constructs/Quadrature.h" + kBelow}},
      {"after a line directive naming another file",
       {{"engine/number/Renamed.cpp", "#line 40 \"engine/constructs/Solve.cpp\"\n#include \"engine/constructs/Quadrature.h\"\n"}},
       {"engine/number/Renamed.cpp:40: engine/constructs/Quadrature.h" + kBelow}},
      {"after a header the compiler does not find",
       {{"engine/number/Gone.cpp", "#include \"engine/number/Gone.h\"\n#include <engine/constructs/Quadrature.h>\n"}},
       {"engine/number/Gone.cpp:2: engine/constructs/Quadrature.h" + kBelow}},
      {"angled above the engine, reaching a header its list leaves out",
       {{"app/Page.cpp", "#include <engine/number/ExactArithmetic.h>\n#include \"engine/number/Extended.h\"\n"}},
       {"app/Page.cpp:1: engine/number/ExactArithmetic.h (not a public header of engine)"}},
      {"read already in its unity batch",
       {{"engine/constructs/Solve.cpp", "#include \"engine/constructs/Quadrature.h\"\n"},
        {"engine/number/Late.cpp", "#include \"engine/number/Base.h\"\n#include \"engine/constructs/Quadrature.h\"\n"}},
       {"engine/number/Late.cpp:2: engine/constructs/Quadrature.h" + kBelow},
       {{"engine/constructs/Solve.cpp", "engine/number/Late.cpp"}}},
      {"a macro named like an include, not used for one",
       {{"engine/number/Word.cpp", "#define INCLUDE_QUADRATURE \"engine/constructs/Quadrature.h\"\nconst char* name = INCLUDE_QUADRATURE;\n"}},
       {}},
      {"in comments and texts",
       {{"engine/number/Text.cpp", "// #include \"engine/constructs/Quadrature.h\"\n/*\n#include \"engine/constructs/Quadrature.h\"\n*/\n"
                                   "const char* a = \"#include \\\"engine/constructs/Quadrature.h\\\"\";\n"
                                   "const char* b = R\"x(\n#include \"engine/constructs/Quadrature.h\"\n)x\";\n"}},
       {}},
      {"a system header through a macro", {{"engine/number/System.cpp", "#define SYSTEM_HEADER <cmath>\n#include SYSTEM_HEADER\n"}}, {}},
      {"in branches the compiler skips",
       {{"engine/number/Skipped.cpp", "#if 0\n#include \"engine/constructs/Quadrature.h\"\n#endif\n#ifdef VEXAL_NEVER_DEFINED\n"
                                      "#include \"engine/constructs/Quadrature.h\"\n#endif\n"
                                      "#if __has_include(\"engine/constructs/Quadrature.h\")\nint seen;\n#endif\n"}},
       {}},
      {"the constructs on the number core, batched with it",
       {{"engine/constructs/Solve.cpp", "#include \"engine/number/Base.h\"\n"}, {"engine/number/Sum.cpp", "#include \"engine/number/Base.h\"\n"}},
       {},
       {{"engine/constructs/Solve.cpp", "engine/number/Sum.cpp"}}},
  };
  for (const auto& planted : cases) {
    const PlantedTree tree;
    WriteEngine(tree);
    tree.Write(planted.files);
    EXPECT_EQ(Joined(planted_compiles::TreeViolationsOfCompiles(tree, planted.batches)), Joined(planted.violations)) << planted.what;
  }
}

// The readings kept in the build folder stand until a file they read changes, or a file added may answer
// one of their includes: a header added where an include found none, read only as its includer reads it,
// and an include planted in a header between two checks are caught.
TEST(CompiledIncludesFenceTest, AReadingKeptFromTheLastCheckGivesWayToAChange) {
  const PlantedTree tree;
  WriteEngine(tree);
  tree.Write("engine/number/Sum.cpp", "#include \"engine/number/Base.h\"\n#define SUM_TERMS\n#include \"engine/number/Terms.h\"\n");
  EXPECT_EQ(Joined(planted_compiles::TreeViolationsOfCompiles(tree)), "");
  ASSERT_TRUE(fs::exists(tree.Build() / "fence/readings"));
  tree.Write("engine/number/Terms.h", "#pragma once\n#ifdef SUM_TERMS\n#include \"engine/constructs/Quadrature.h\"\n#endif\n");
  const std::string terms = "engine/number/Terms.h:3: engine/constructs/Quadrature.h" + kBelow;
  EXPECT_EQ(Joined(planted_compiles::TreeViolationsOfCompiles(tree)), Joined({terms}));
  tree.Write("engine/number/Base.h", "#pragma once\n#define NEXT \"engine/constructs/Quadrature.h\"\n#include NEXT\n");
  EXPECT_EQ(Joined(planted_compiles::TreeViolationsOfCompiles(tree)),
            Joined({"engine/number/Base.h:3: engine/constructs/Quadrature.h" + kBelow, terms}));
}

// Compiled with Qt's folders: a Widgets header reached through a macro is known by the file the compiler
// found, and so is a Qt header a folder without Qt reaches.
TEST(CompiledIncludesFenceTest, AQtWidgetsHeaderThroughAMacroIsCaughtByItsFile) {
  const PlantedTree tree;
  WriteEngine(tree);
  tree.Write("engine/number/Shown.cpp", "#define WIDGET <QtWidgets/QLabel>\n#include WIDGET\n");
  tree.Write("app/Window.cpp", "#include <QLabel>\n");
  const fs::path widgets(VEXAL_QT_WIDGETS_DIR);
  const std::string qtFlags = "-isystem " + widgets.parent_path().string() + " -isystem " + (widgets.parent_path() / "QtCore").string() +
                              " -isystem " + (widgets.parent_path() / "QtGui").string() + " -isystem " + widgets.string();
  EXPECT_EQ(Joined(planted_compiles::TreeViolationsOfCompiles(tree, {}, qtFlags)),
            Joined({"engine/number/Shown.cpp:2: QtWidgets/QLabel (engine may not use Qt)", "engine/number/Shown.cpp -> <QtWidgets/QLabel>"}));
}

// What a compile of a library is given beyond its include roots, from the compile commands: a link to a
// target carrying the source folder (vexal_fence) or a test's, another library's private root, a root
// its row leaves out, a forced include.
TEST(CompiledIncludesFenceTest, ALibraryCompiledAgainstMoreThanItsRootsIsCaught) {
  const PlantedTree tree;
  tree.Write("docs/ARCHITECTURE.md", std::string(kDocument) + "| `chart/` | chart | charts | Qt |\n");
  const auto table = fence::ParseLayerTable(fence_findings::ReadAll(tree.Root() / "docs/ARCHITECTURE.md"));
  const std::string source = fence::ResolvedPath(tree.Root().string(), ".");
  const std::string build = fence::ResolvedPath(tree.Build().string(), ".");
  const std::string advice =
      " (a library compiles against the include roots vexal_library gives it alone; a link to a target that carries include "
      "folders, as vexal_fence or a test's, gives them)";
  struct RootCase {
    const char* what;
    std::string folder;  // of the compiled source
    std::string flags;
    std::string violation;  // the finding before the advice; "" when the compile keeps to its roots
  };
  const std::string own = "-I" + build + "/include-roots/app -I" + build + "/app/vexal_autogen/include -isystem /usr/include/qt6 ";
  const RootCase cases[] = {
      {"its roots, the engine's public one and Qt's", "app", own + "-I" + build + "/include-roots/engine-public", ""},
      {"the source folder, as vexal_fence gives it", "app", own + "-I" + source, "app/CMakeLists.txt: app compiles against the source folder"},
      {"a folder of the sources", "app", own + "-iquote " + source + "/engine/number",
       "app/CMakeLists.txt: app compiles against engine/number/ of the source folder"},
      {"the engine's own root", "app", own + "-I" + build + "/include-roots/engine",
       "app/CMakeLists.txt: app compiles against include-roots/engine of the build folder"},
      {"a root its row leaves out", "chart", "-I" + build + "/include-roots/chart -isystem " + build + "/include-roots/engine-public",
       "chart/CMakeLists.txt: chart compiles against include-roots/engine-public of the build folder"},
      {"a forced include", "app", own + "-include " + source + "/engine/number/Base.h",
       "app/CMakeLists.txt: app is given -include " + source + "/engine/number/Base.h"},
      {"a test on the whole tree", "tests", "-I" + source, ""},
  };
  for (const auto& planted : cases) {
    const std::string target = planted.folder == "tests" ? "app_tests" : planted.folder;
    const std::string object = planted.folder + "/CMakeFiles/" + target + ".dir/A.cpp.o";
    const fence::CompileCommand command{build, fence::SplitCommandLine("c++ " + planted.flags + " -o " + object + " -c " + source + "/" + planted.folder + "/A.cpp"),
                                        source + "/" + planted.folder + "/A.cpp"};
    const auto found = fence::IncludeRootViolations(table, {{command, planted.folder}}, source, build);
    fence_findings::ExpectFinding(found, planted.what, planted.violation.empty() ? "" : planted.violation + advice);
  }
}

}  // namespace
}  // namespace compiled_includes_fence
