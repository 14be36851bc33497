/*
 * Fuzz targets for the main window's data files: history, variables, user variables, functions and
 * settings. Most of them read the hostile bytes, Require rules of what was read, then write it out
 * and read it again, requiring the same result. History and settings pass through scratch files;
 * the variables target reads into the engine's global variable arrays, so its caller must put them
 * back. The functions target checks only each parsed line.
 */
#include "tests/app/fuzz/AppFilesFuzzTarget.h"

#include "app/DataFiles.h"
#include "app/HistoryFile.h"
#include "app/Settings.h"
#include "engine/evaluator/ResultText.h"
#include "engine/evaluator/UserFunctions.h"
#include "engine/evaluator/UserVariables.h"
#include "engine/evaluator/Variables.h"
#include "platform/IniFile.h"
#include "platform/TextFile.h"
#include "tests/support/FuzzCheck.h"
#include "tests/support/ScratchFile.h"

#include <cmath>
#include <cstring>

namespace fuzz {

using testsupport::Require;

namespace app_files_fuzz_target {

// Compares the first 10 bytes of the representation; unlike ==, this tells -0 from 0 and matches a
// value such as UndefinedValue with itself bit for bit.
bool SameBits(engine::Extended a, engine::Extended b)
{
  return std::memcmp(&a, &b, 10) == 0;
}

std::vector<std::string> Lines(std::string_view bytes)
{
  return platform::SplitLines(bytes);
}

}  // namespace app_files_fuzz_target

void HistoryFileTarget(std::string_view bytes)
{
  // Every entry of both lists must fit MaxHistoryLine, however long the file's lines were.
  const app::THistory history = app::ReadHistoryFile(testsupport::ScratchFile("fuzz.hst", bytes));
  for (const QStringList* list : {&history.Expressions, &history.Results})
    for (const QString& entry : *list)
      Require(entry.size() <= app::MaxHistoryLine, "a history entry is within the line limit");
  const QString copy = testsupport::ScratchPath("fuzz-copy.hst");
  // A second scratch file, so the reread comes only from what WriteHistoryFile produced.
  app::WriteHistoryFile(copy, history);
  const app::THistory again = app::ReadHistoryFile(copy);
  Require(again.Expressions == history.Expressions && again.Results == history.Results,
          "a written history reads back");
}

void VariablesFileTarget(std::string_view bytes)
{
  app::ReadVariablesFileLines(app_files_fuzz_target::Lines(bytes));
  // The state after reading the hostile lines, kept to compare with the state after rereading the
  // saved form.
  const auto values = *engine::VarValues;
  const auto expressions = *engine::VarExprs;
  // Every slot, index 0 included, must be finite or exactly UndefinedValue.
  for (const engine::Extended value : values)
    Require(std::isfinite(value) || app_files_fuzz_target::SameBits(value, engine::UndefinedValue),
            "a variable is a number or undefined");
  std::string saved;
  for (const std::string& line : app::VariablesFileLines())
    saved += line + "\r\n";
  // Rereading the saved lines must produce an empty message list.
  Require(app::ReadVariablesFileLines(app_files_fuzz_target::Lines(saved)).isEmpty(),
          "saved variables read without a message");
  // The round trip compares from index 1 on; slot 0 is checked above only for being a number or
  // undefined.
  for (std::size_t n = 1; n < values.size(); ++n)
    Require(app_files_fuzz_target::SameBits(engine::VarValues[n], values[n]) &&
                engine::VarExprs[n] == expressions[n],
            "saved variables read back");
}

void UserVariablesFileTarget(std::string_view bytes)
{
  QString error;
  const std::vector<app::TUserVariableLine> variables =
      app::ParseUserVariableLines(app_files_fuzz_target::Lines(bytes), error);
  std::string saved;
  for (const app::TUserVariableLine& variable : variables) {
    Require(!variable.Name.isEmpty() && std::size_t(variable.Name.size()) <= engine::TUserVariables::MaxNameLength,
            "a user variable has a name within the limit");
    Require(std::isfinite(variable.Value), "a user variable is finite");
    // Values are written with ExactNumberText, because the reread must give the same bits, not
    // just a close number.
    saved += variable.Name.toLatin1().toStdString() + " = " + engine::ExactNumberText(variable.Value) + "\r\n";
  }
  QString again;
  const std::vector<app::TUserVariableLine> reread =
      app::ParseUserVariableLines(app_files_fuzz_target::Lines(saved), again);
  // Every saved entry must survive, in order, so the reread count equals the first count.
  Require(again.isEmpty() && reread.size() == variables.size(), "saved user variables read without a message");
  for (std::size_t i = 0; i < reread.size(); ++i)
    Require(reread[i].Name == variables[i].Name &&
                app_files_fuzz_target::SameBits(reread[i].Value, variables[i].Value),
            "saved user variables read back");
}

void FunctionsFileTarget(std::string_view bytes)
{
  for (const std::string& line : app_files_fuzz_target::Lines(bytes)) {
    // Each line is parsed on its own; an invalid entry is allowed, but a valid one's count must
    // match its parameter list.
    const engine::TUserFunc entry(line);
    Require(!entry.Valid || entry.ParamCount == int(entry.ParamsInOrder.size()), "a valid entry counts its parameters");
  }
}

namespace app_files_fuzz_target {

app::TCalcSettings ReadBack(const QString& path, const app::TCalcSettings& settings)
{
  {
    // The scope ends the TIniFile before ReadSettings opens the path again; with auto flush off,
    // UpdateFile writes all keys at once.
    platform::TIniFile ini(path);
    ini.SetAutoFlush(false);
    app::WriteSettings(ini, settings);
    ini.UpdateFile();
  }
  app::TCalcSettings read;
  app::ReadSettings(platform::TIniFile(path), read);
  return read;
}

bool SameSettings(const app::TCalcSettings& a, const app::TCalcSettings& b)
{
  // Compares field by field, so a field added to TCalcSettings is ignored here until it is listed.
  return a.Notation == b.Notation && a.Digits == b.Digits && a.Precision == b.Precision &&
         a.Assistant == b.Assistant && a.Hint == b.Hint && a.Angle == b.Angle && a.ShowComp == b.ShowComp &&
         a.PlotType == b.PlotType && a.FromX == b.FromX && a.ToX == b.ToX && a.FromY == b.FromY && a.ToY == b.ToY &&
         a.StepsX == b.StepsX && a.StepsY == b.StepsY && a.Legend == b.Legend && a.Title == b.Title &&
         a.XAxis == b.XAxis && a.YAxis == b.YAxis && a.Left == b.Left && a.Top == b.Top;
}

}  // namespace app_files_fuzz_target

void SettingsFileTarget(std::string_view bytes)
{
  const QString path = testsupport::ScratchFile("fuzz-settings.ini", bytes);
  app::TCalcSettings settings;
  app::ReadSettings(platform::TIniFile(path), settings);
  // Hostile values read first need not survive a write unchanged, so the first write and read give
  // the settings as the program stores them.
  const app::TCalcSettings saved = app_files_fuzz_target::ReadBack(path, settings);
  // Those stored settings must be a fixed point: writing and reading them again changes no
  // compared field.
  Require(app_files_fuzz_target::SameSettings(app_files_fuzz_target::ReadBack(path, saved), saved),
          "saved settings read back");
}

}  // namespace fuzz
