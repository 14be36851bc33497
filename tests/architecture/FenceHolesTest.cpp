// The ways around the fence: a build of one library, an include path of a library's own CMake, a link
// among the sources, and the fence's own folder. Each is planted in a small tree of its own.

#include "cmake/fence/LayerFence.h"
#include "tests/architecture/FenceFindings.h"
#include "tests/architecture/PlantedCompiles.h"
#include "tests/support/InstalledProgram.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <string>

namespace fence_holes {
namespace {

namespace fs = std::filesystem;
using fence_findings::ExpectFinding;
using fence_findings::Joined;

const char* const kDocument = R"(# Architecture
| folder | library | what it is | may use |
|---|---|---|---|
| `engine/` | engine | engine | nothing (the C++ standard library only) |
| `app/` | app | main window | engine |

- The public headers of `engine/`, the only ones the folders above it include: `engine/evaluator/Modes.h`.
)";

const char* const kRootsAdvice = " (a library compiles against the include roots vexal_library gives it alone)";
const char* const kLinkAdvice = " (a symbolic link among the sources: a file is named by its own path from the source root)";

// A source tree in a temporary folder with the small document, an engine source and the files a case
// plants, each source compiled on its own.
class PlantedTree : public planted_compiles::PlantedTree {
public:
  PlantedTree() {
    Write("docs/ARCHITECTURE.md", kDocument);
    Write("engine/evaluator/Modes.cpp", "#include \"engine/evaluator/Modes.h\"\n");
  }
  std::vector<std::string> Violations() const { return planted_compiles::TreeViolationsOfCompiles(*this); }
};

TEST(FenceHolesTest, AnIncludePathInALibrarysCMakeIsCaughtByItsLine) {
  struct PathCase {
    const char* what;
    const char* cmake;
    const char* violation;  // the finding before the advice; "" when the CMake keeps the rule
  };
  const PathCase cases[] = {
      {"the source root", "vexal_library(app QT DEPENDS engine)\ntarget_include_directories(app PRIVATE ${CMAKE_SOURCE_DIR})\n",
       "app/CMakeLists.txt:2: target_include_directories"},
      {"for every target of the folder", "  INCLUDE_Directories(..)\n", "app/CMakeLists.txt:1: INCLUDE_Directories"},
      {"a compiler flag", "vexal_library(app DEPENDS engine)\ntarget_compile_options(app PRIVATE \"-I${PROJECT_SOURCE_DIR}\")\n",
       "app/CMakeLists.txt:2: -I${PROJECT_SOURCE_DIR}"},
      {"a flag of one file", "set_source_files_properties(A.cpp PROPERTIES COMPILE_OPTIONS -isystem/usr/src/vexal)\n",
       "app/CMakeLists.txt:1: -isystem/usr/src/vexal"},
      {"in a comment, and look-alikes", "# target_include_directories(app PRIVATE ..)\nset(my_include_directories_x 1)\n"
                                        "target_compile_options(app PRIVATE -Wall -DX=-I)\n",
       ""},
  };
  for (const auto& planted : cases) {
    const auto found = fence::IncludePathViolations({{"app/CMakeLists.txt", planted.cmake}});
    ExpectFinding(found, planted.what, *planted.violation == '\0' ? "" : planted.violation + std::string(kRootsAdvice));
  }
}

// app reaching a private engine header through its own include path, through a link to engine/ and
// through a link to one header: each is named with its file.
TEST(FenceHolesTest, APlantedWayToAPrivateHeaderIsCaughtInTheTree) {
  const PlantedTree tree;
  tree.Write("engine/evaluator/Modes.h", "#pragma once\n");
  tree.Write("engine/state/MathError.h", "#pragma once\n");
  tree.Write("engine/CMakeLists.txt", "vexal_library(engine)\n");
  tree.Write("app/Main.cpp", "#include \"engine/evaluator/Modes.h\"\n");
  tree.Write("app/CMakeLists.txt", "vexal_library(app DEPENDS engine)\n");
  EXPECT_EQ(Joined(tree.Violations()), "");

  tree.Write("app/pages/CMakeLists.txt", "include_directories(${CMAKE_SOURCE_DIR})\n");
  fs::create_directory_symlink("../engine", tree.Root() / "app/eng");
  fs::create_symlink("../engine/MathError.h", tree.Root() / "app/Error.h");
  tree.Write("app/Page.cpp", "#include \"app/eng/MathError.h\"\n#include \"app/Error.h\"\n");
  EXPECT_EQ(Joined(tree.Violations()), Joined({"app/pages/CMakeLists.txt:1: include_directories" + std::string(kRootsAdvice),
                                               "app/Error.h" + std::string(kLinkAdvice), "app/eng" + std::string(kLinkAdvice)}));
}

TEST(FenceHolesTest, ALinkInTheTestsOrAFolderThatIsALinkIsCaught) {
  const PlantedTree tree;
  tree.Write("engine/evaluator/Modes.h", "#pragma once\n");
  tree.Write("tests/engine/T.cpp", "\n");
  fs::create_directory_symlink("engine", tree.Root() / "app");
  fs::create_directory_symlink("../../engine", tree.Root() / "tests/engine/inner");
  EXPECT_EQ(Joined(tree.Violations()), Joined({"app" + std::string(kLinkAdvice), "tests/engine/inner" + std::string(kLinkAdvice)}));
}

// The fence's own sources keep its rules: two file-private names alike in its folder are caught.
TEST(FenceHolesTest, TheFenceChecksItsOwnFolder) {
  const PlantedTree tree;
  tree.Write("engine/evaluator/Modes.h", "#pragma once\n");
  tree.Write("cmake/fence/LambdaRule.cpp", "namespace fence {\nnamespace {\nbool IsMacroName(int at) { return at > 0; }\n}\n}\n");
  tree.Write("cmake/fence/PrivateNames.cpp", "namespace fence {\nnamespace {\n\nbool IsMacroName(char c) { return c > 'A'; }\n}\n}\n");
  ExpectFinding(tree.Violations(), "a repeat in the fence",
                "cmake/fence/PrivateNames.cpp:4: file-private IsMacroName repeats cmake/fence/LambdaRule.cpp:3 (a batch of the unity "
                "build overloads the two: rename one, or share one)");
}

// A project of two libraries over the build's own CMake functions and fence: `cmake --build --target app`
// runs the fence before anything compiles, and fails on a repeated private name, naming both files (two
// overloads the compiler would take in one batch), on app's link to the fence's own library, which hands
// it the source folder, and on the include that compiles through it, written through a macro.
TEST(FenceHolesTest, ABuildOfOneLibraryRunsTheFence) {
  const PlantedTree tree;
  fs::copy(fs::path(VEXAL_SOURCE_DIR) / "cmake", tree.Root() / "cmake", fs::copy_options::recursive);
  tree.Write("CMakeLists.txt", "cmake_minimum_required(VERSION 3.25)\nproject(Planted LANGUAGES CXX)\n"
                               "set(CMAKE_CXX_STANDARD 20)\ninclude(cmake/VexalLibrary.cmake)\n"
                               "set(VEXAL_FOLDERS engine app)\nadd_subdirectory(engine)\nadd_subdirectory(app)\nadd_subdirectory(cmake/fence)\n");
  tree.Write("engine/CMakeLists.txt", "vexal_library(engine)\n");
  tree.Write("engine/evaluator/Modes.h", "#pragma once\nint First();\nint Second();\n");
  tree.Write("engine/state/Hidden.h", "#pragma once\nint Hidden();\n");
  tree.Write("engine/First.cpp", "#include \"engine/evaluator/Modes.h\"\nnamespace {\nint Twice(int a) { return 2 * a; }\n}\n"
                                 "int First() { return Twice(1); }\n");
  tree.Write("engine/Second.cpp", "#include \"engine/evaluator/Modes.h\"\nnamespace {\n\nlong Twice(long a) { return 2 * a; }\n}\n"
                                  "int Second() { return int(Twice(2L)); }\n");
  tree.Write("app/CMakeLists.txt", "vexal_library(app DEPENDS engine)\ntarget_link_libraries(app PRIVATE vexal_fence)\n");
  tree.Write("app/Main.cpp", "#include \"engine/evaluator/Modes.h\"\n#define HIDDEN <engine/state/Hidden.h>\n#include HIDDEN\n"
                             "int Main() { return First() + Hidden(); }\n");
  tree.Write("app/Window.cpp", "#include \"engine/evaluator/Modes.h\"\nint Window() { return Second(); }\n");
  const QString source = QString::fromStdString(tree.Root().string());
  const QString build = QString::fromStdString(tree.Build().string());
  QStringList configure{QStringLiteral("-S"), source, QStringLiteral("-B"), build, QStringLiteral("-G"), QStringLiteral("Ninja"),
                        QStringLiteral("-DCMAKE_MAKE_PROGRAM=" VEXAL_MAKE_PROGRAM),
                        QStringLiteral("-DCMAKE_CXX_COMPILER=" VEXAL_CXX_COMPILER)};
  if (*VEXAL_CXX_LAUNCHER != '\0') configure << QStringLiteral("-DCMAKE_CXX_COMPILER_LAUNCHER=" VEXAL_CXX_LAUNCHER);
  const testsupport::ProgramRun configured = testsupport::RunInstalledProgram(QStringLiteral(VEXAL_CMAKE_COMMAND), configure, 300000);
  ASSERT_TRUE(configured.Succeeded()) << configured.standardOutput.toStdString() << configured.standardError.toStdString();
  const testsupport::ProgramRun built = testsupport::RunInstalledProgram(
      QStringLiteral(VEXAL_CMAKE_COMMAND), {QStringLiteral("--build"), build, QStringLiteral("--target"), QStringLiteral("app")}, 600000);
  ASSERT_TRUE(built.finished);
  EXPECT_NE(built.exitCode, 0);
  const std::string output = built.standardOutput.toStdString() + built.standardError.toStdString();
  for (const char* finding : {"fence: engine/Second.cpp:4: file-private Twice repeats engine/First.cpp:3",
                              "fence: app/CMakeLists.txt: app compiles against the source folder",
                              "fence: app/Main.cpp:3: engine/state/Hidden.h (not a public header of engine)"})
    EXPECT_NE(output.find(finding), std::string::npos) << finding << " in:\n" << output;
  EXPECT_EQ(output.find("Building CXX object engine/"), std::string::npos) << output;
  EXPECT_EQ(output.find("Building CXX object app/"), std::string::npos) << output;
}

}  // namespace
}  // namespace fence_holes
