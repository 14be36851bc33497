/*
 * Reads and writes the calculator's settings struct to the settings file in four sections. Every
 * read passes the struct's current field as its default, so a missing key leaves the field as it
 * was. Integer settings go through ReadIntegerIn with the bounds of the controls that show them.
 * The last real and complex results are stored as exact number text and read back only when the
 * whole text parses; an absent result removes its key.
 */
#include "app/Settings.h"

#include "app/DataFiles.h"
#include "app/ProgramFiles.h"

#include "engine/evaluator/ResultText.h"

#include "platform/IniFile.h"
#include "platform/IniRange.h"

namespace app {

namespace {

const QString kCalcSettings = QStringLiteral("Calc Settings");
const QString kFiles = QStringLiteral("Files");
const QString kGraphics = QStringLiteral("Graphics");
const QString kCalc = QStringLiteral("Calc");

QString StepKey(char axis, int i)
{
  // Axis letter, then index: 'X' with 3 gives "StepX3".
  return QStringLiteral("Step%1%2").arg(QLatin1Char(axis)).arg(i);
}

// The Graphics page's steps fields take 2..16000, the Y field also 0 for the plots without Y.
int ReadSteps(const platform::TIniFile& ini, char axis, int i, int current)
{
  // Y steps 0 and 4 also take 0; every other step starts at 2.
  const int least = axis == 'Y' && (i == 0 || i == 4) ? 0 : 2;
  // current is passed through as the value for a missing key.
  return platform::ReadIntegerIn(ini, kGraphics, StepKey(axis, i), current, least, 16000);
}

const QString kLastResult = QStringLiteral("Last Result");
const QString kLastComplexResult = QStringLiteral("Last Complex Result");

QString NumberText(engine::Extended value)
{
  return QString::fromLatin1(engine::ExactNumberText(value));
}

// A value as NumberText writes it; none for any other text.
std::optional<engine::Extended> ReadResult(const QString& text)
{
  engine::Extended value = 0;
  // Empty text gives none without trying to parse it.
  if (text.isEmpty() || !ReadFileNumber(text, value))
    return std::nullopt;
  return value;
}

// "1 re im" (rectangular) or "0 modulus angle" (polar); none for any other text.
std::optional<engine::TComplex> ReadComplexResult(const QString& text)
{
  // Runs of spaces split as one, so "1  2  3" gives the same three parts as "1 2 3".
  const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  // "1 2 3" is rectangular with 2 and 3, and "0 2 3" is polar; a first part such as "2", or a
  // count other than three, gives none.
  if (parts.size() != 3 || (parts[0] != QStringLiteral("0") && parts[0] != QStringLiteral("1")))
    return std::nullopt;
  const std::optional<engine::Extended> x = ReadResult(parts[1]);
  const std::optional<engine::Extended> y = ReadResult(parts[2]);
  if (!x || !y)
    return std::nullopt;
  return engine::TComplex{parts[0] == QStringLiteral("1") ? engine::cfRectangular : engine::cfPolar, *x, *y};
}

QString ComplexResultText(const engine::TComplex& value)
{
  // Written in the form ReadComplexResult takes: 0 for polar and 1 otherwise, then both parts as
  // exact text.
  return QString::number(value.Form == engine::cfPolar ? 0 : 1) + QLatin1Char(' ') + NumberText(value.X) +
         QLatin1Char(' ') + NumberText(value.Y);
}

}  // namespace

void ReadSettings(const platform::TIniFile& ini, TCalcSettings& s)
{
  // Each within what its control takes: the notations, the digits, the forms and the precision.
  using platform::ReadIntegerIn;
  s.Notation = ReadIntegerIn(ini, kCalcSettings, QStringLiteral("Notation"), s.Notation, 0, 3);
  s.Digits = ReadIntegerIn(ini, kCalcSettings, QStringLiteral("Digits"), s.Digits, 0, 22);
  s.ComplexForm = ReadIntegerIn(ini, kCalcSettings, QStringLiteral("Complex Form"), s.ComplexForm, 0, 1);
  s.Precision = ReadIntegerIn(ini, kCalcSettings, QStringLiteral("Precison"), s.Precision, 1, 20);
  s.Assistant = ini.ReadBool(kCalcSettings, QStringLiteral("Assistant"), s.Assistant);
  s.Hint = ini.ReadBool(kCalcSettings, QStringLiteral("Hint"), s.Hint);
  // Angle is kept as an int but read as a flag, so it comes back as 0 or 1.
  s.Angle = ini.ReadBool(kCalcSettings, QStringLiteral("Angle"), s.Angle != 0) ? 1 : 0;
  s.ShowComp = ini.ReadBool(kCalcSettings, QStringLiteral("ShowComp"), s.ShowComp);
  // A missing key reads as empty text, and so as no result.
  s.LastResult = ReadResult(ini.ReadString(kCalcSettings, kLastResult, QString()));
  s.LastComplexResult = ReadComplexResult(ini.ReadString(kCalcSettings, kLastComplexResult, QString()));

  // The file paths default to the program folder's files when the key is absent.
  s.VariablesFile = ini.ReadString(kFiles, QStringLiteral("Variables"), DefaultVariablesFile());
  s.FunctionsFile = ini.ReadString(kFiles, QStringLiteral("Functions"), DefaultFunctionsFile());

  s.PlotType = ReadIntegerIn(ini, kGraphics, QStringLiteral("Plot Type"), s.PlotType, 0, 4);
  s.FromX = ini.ReadString(kGraphics, QStringLiteral("Xx min"), s.FromX);
  s.ToX = ini.ReadString(kGraphics, QStringLiteral("Yx min"), s.ToX);
  // Five steps per axis, with key indexes 0 to 4.
  for (int i = 0; i < 5; ++i)
    s.StepsX[std::size_t(i)] = ReadSteps(ini, 'X', i, s.StepsX[std::size_t(i)]);
  for (int i = 0; i < 5; ++i)
    s.StepsY[std::size_t(i)] = ReadSteps(ini, 'Y', i, s.StepsY[std::size_t(i)]);
  s.FromY = ini.ReadString(kGraphics, QStringLiteral("Xy min"), s.FromY);
  s.ToY = ini.ReadString(kGraphics, QStringLiteral("Yy min"), s.ToY);
  s.Legend = ini.ReadString(kGraphics, QStringLiteral("Legend"), s.Legend);
  s.Title = ini.ReadString(kGraphics, QStringLiteral("Title"), s.Title);
  s.XAxis = ini.ReadString(kGraphics, QStringLiteral("X axis"), s.XAxis);
  s.YAxis = ini.ReadString(kGraphics, QStringLiteral("Y axis"), s.YAxis);

  // The window's corner is read without bounds.
  s.Left = ini.ReadInteger(kCalc, QStringLiteral("Left"), s.Left);
  s.Top = ini.ReadInteger(kCalc, QStringLiteral("Top"), s.Top);
}

// Writes under the same sections and key names ReadSettings reads, so a setting written here is
// found there.
void WriteSettings(platform::TIniFile& ini, const TCalcSettings& s)
{
  ini.WriteInteger(kCalcSettings, QStringLiteral("Notation"), s.Notation);
  ini.WriteInteger(kCalcSettings, QStringLiteral("Angle"), s.Angle);
  ini.WriteInteger(kCalcSettings, QStringLiteral("Digits"), s.Digits);
  ini.WriteInteger(kCalcSettings, QStringLiteral("Precison"), s.Precision);
  ini.WriteBool(kCalcSettings, QStringLiteral("Assistant"), s.Assistant);
  ini.WriteBool(kCalcSettings, QStringLiteral("Hint"), s.Hint);
  ini.WriteBool(kCalcSettings, QStringLiteral("ShowComp"), s.ShowComp);
  // An absent result deletes its key, so the next read gives none rather than an older value still
  // in the file.
  if (s.LastResult)
    ini.WriteString(kCalcSettings, kLastResult, NumberText(*s.LastResult));
  else
    ini.DeleteKey(kCalcSettings, kLastResult);
  if (s.LastComplexResult)
    ini.WriteString(kCalcSettings, kLastComplexResult, ComplexResultText(*s.LastComplexResult));
  else
    ini.DeleteKey(kCalcSettings, kLastComplexResult);

  ini.WriteInteger(kGraphics, QStringLiteral("Plot Type"), s.PlotType);
  ini.WriteString(kGraphics, QStringLiteral("Xx min"), s.FromX);
  ini.WriteString(kGraphics, QStringLiteral("Yx min"), s.ToX);
  ini.WriteString(kGraphics, QStringLiteral("Xy min"), s.FromY);
  ini.WriteString(kGraphics, QStringLiteral("Yy min"), s.ToY);
  ini.WriteString(kGraphics, QStringLiteral("Legend"), s.Legend);
  ini.WriteString(kGraphics, QStringLiteral("Title"), s.Title);
  ini.WriteString(kGraphics, QStringLiteral("X axis"), s.XAxis);
  ini.WriteString(kGraphics, QStringLiteral("Y axis"), s.YAxis);
  for (int i = 0; i < 5; ++i)
    ini.WriteInteger(kGraphics, StepKey('X', i), s.StepsX[std::size_t(i)]);
  for (int i = 0; i < 5; ++i)
    ini.WriteInteger(kGraphics, StepKey('Y', i), s.StepsY[std::size_t(i)]);

  ini.WriteInteger(kCalc, QStringLiteral("Left"), s.Left);
  ini.WriteInteger(kCalc, QStringLiteral("Top"), s.Top);
}

}  // namespace app
