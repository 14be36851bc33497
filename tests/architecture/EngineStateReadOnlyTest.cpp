// A file above the engine made of the engine's public headers (the list of docs/ARCHITECTURE.md) and a
// function body, compiled as the main window's library compiles its sources: it reads the engine's state
// and calls the named setters, and a write of the state does not compile.
#include "tests/architecture/AboveTheEngine.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

using architecture::EnginePublicHeaders;

// firstBodyLine is the 1-based line of the first statement, so compiler errors can be matched to
// the statement that caused them.
struct PlantedFile {
  std::string text;
  int firstBodyLine = 0;
};

// The public headers, then the statements as the body of one function.
PlantedFile AboveTheEngine(const std::vector<std::string>& statements)
{
  PlantedFile file;
  int line = 0;
  for (const std::string& header : EnginePublicHeaders()) {
    file.text += "#include \"" + header + "\"\n";
    ++line;
  }
  file.text += "void Planted()\n{\n";
  file.firstBodyLine = line + 3;
  for (const std::string& statement : statements)
    file.text += "  " + statement + "\n";
  file.text += "}\n";
  return file;
}

// Compiled as a source of the app library, against its include folders alone.
testsupport::ProgramRun Compile(const char* name, const PlantedFile& file)
{
  return architecture::CompileIn("app", name, file.text);
}

TEST(EngineStateReadOnlyTest, AFileAboveTheEngineReadsTheStateAndCallsTheSetters)
{
  // The statements below depend on this header being in the public list; the assert stops the test
  // before a compile failure that would say nothing about the state.
  ASSERT_TRUE(EnginePublicHeaders().count("engine/evaluator/Calculation.h"));
  // Every piece of state is read and every setter is called, so a read or a setter that became
  // unreachable fails the compile.
  const PlantedFile file = AboveTheEngine({
      "const int pos = engine::ErrorPos + engine::ErrorSpan + engine::ErrorCode + (engine::ErrorFlag ? 1 : 0);",
      "const std::string& line = engine::ExprString;",
      "const engine::Extended last = engine::LastResult + engine::VarValues[1];",
      "const int modes = engine::AngleMode + engine::NotationMode + engine::NumberBase + engine::ValueDigits;",
      "const bool stop = engine::StopFlag != 0;",
      "const std::size_t used = engine::UsedVarNames->size() + engine::UsedVarValues->size();",
      "const std::string& definition = engine::VarExprs[1];",
      "const engine::TUserVariable* user = engine::UserVariables->Find(\"a\");",
      "const std::string& functions = engine::UserFunctions->FileName;",
      "const engine::TComplex complex = engine::ComplexResult;",
      "const int form = engine::ComplexForm;",
      "(void)pos, (void)line, (void)last, (void)modes, (void)stop, (void)used, (void)definition, (void)user,",
      "    (void)functions, (void)complex, (void)form;",
      "engine::SetVariableValue(1, 2);",
      "engine::SetUserVariable(\"a\", 2);",
      "engine::SetUserFunctions({});",
      "engine::SetLastResult(1);",
      "engine::SetComplexForm(engine::cfPolar);",
      "engine::ClearError();",
      "engine::SetLineText(\"1+1\");",
      "engine::RequestStop();",
  });
  const testsupport::ProgramRun run = Compile("EngineReads.cpp", file);
  EXPECT_TRUE(run.Succeeded()) << run.standardError.toStdString();
}

TEST(EngineStateReadOnlyTest, AWriteOfTheStateAboveTheEngineDoesNotCompile)
{
  // Each write is a single line, covering plain assignment, compound assignment, a dereference and
  // mutating calls through pointers.
  const std::vector<std::string> writes = {
      "engine::ErrorPos = 3;",
      "engine::ErrorFlag = false;",
      "engine::LastResult += 1;",
      "*engine::ExprString = \"1+1\";",
      "engine::StopFlag = 0;",
      "engine::AngleMode = 1;",
      "engine::UsedVarNames->clear();",
      "engine::VarValues[1] = 2;",
      "engine::VarExprs->fill(\"\");",
      "engine::UserVariables->Clear();",
      "engine::UserFunctions->Clear();",
      "engine::ComplexForm = engine::cfPolar;",
      "engine::ComplexResult = engine::ComplexZero;",
  };
  const PlantedFile file = AboveTheEngine(writes);
  const testsupport::ProgramRun run = Compile("EngineWrites.cpp", file);
  // A compiler that did not finish is not taken as one that rejected the file.
  ASSERT_TRUE(run.finished);
  EXPECT_NE(run.exitCode, 0);
  // Each statement is an error on its own line.
  const std::string errors = run.standardError.toStdString();
  // Each line is checked separately, so one rejected write cannot hide another that compiles. With
  // firstBodyLine 8, "engine::LastResult += 1;" must be reported at EngineWrites.cpp:10.
  for (std::size_t i = 0; i < writes.size(); ++i) {
    const int line = file.firstBodyLine + int(i);
    // The dot is escaped so that it matches only itself, and the column is left open.
    const std::regex place("EngineWrites\\.cpp:" + std::to_string(line) + ":[0-9]+: error");
    EXPECT_TRUE(std::regex_search(errors, place)) << writes[i] << " compiles above the engine";
  }
}

}  // namespace
