// The libraries above the engine compile against a root of the engine's public headers alone: an
// include of any other engine header fails in the compiler, which names the header.
#include "tests/architecture/AboveTheEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

namespace {

const char* const kLibrariesAboveTheEngine[] = {"tools", "app"};

TEST(EnginePublicRootTest, APrivateEngineHeaderDoesNotCompileAboveTheEngine)
{
  for (const char* library : kLibrariesAboveTheEngine) {
    SCOPED_TRACE(library);
    const testsupport::ProgramRun run =
        architecture::CompileIn(library, "PrivateInclude.cpp", "#include \"engine/evaluator/Modes.h\"\n#include \"engine/state/EngineState.h\"\n");
    ASSERT_TRUE(run.finished);
    EXPECT_NE(run.exitCode, 0) << "engine/state/EngineState.h compiles in " << library;
    const std::regex named(R"(PrivateInclude\.cpp:2:[0-9]+: fatal error: '?engine/state/EngineState\.h)");
    EXPECT_TRUE(std::regex_search(run.standardError.toStdString(), named)) << run.standardError.toStdString();
  }
}

TEST(EnginePublicRootTest, EveryPublicHeaderCompilesAboveTheEngine)
{
  std::string text;
  for (const std::string& header : architecture::EnginePublicHeaders())
    text += "#include \"" + header + "\"\n";
  for (const char* library : kLibrariesAboveTheEngine) {
    const testsupport::ProgramRun run = architecture::CompileIn(library, "PublicIncludes.cpp", text);
    EXPECT_TRUE(run.Succeeded()) << library << ":\n" << run.standardError.toStdString();
  }
}

// The build's list of public headers is the one the fence reads from the document.
TEST(EnginePublicRootTest, ThePublicRootHoldsExactlyTheListedHeaders)
{
  namespace fs = std::filesystem;
  const fs::path root(VEXAL_ENGINE_PUBLIC_ROOT);
  std::set<std::string> held;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (!entry.is_directory())
      held.insert(entry.path().lexically_relative(root).generic_string());
  const std::set<std::string> listed = architecture::EnginePublicHeaders();
  ASSERT_FALSE(listed.empty());
  EXPECT_EQ(held, listed);
}

}  // namespace
