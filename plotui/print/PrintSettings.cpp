/*
 * Reads and writes the page margins and units kept in section "Print" of a settings file. It
 * converts margins between the millimetres they are kept in and the tenths of an inch the dialog
 * may show, and formats a page size for the dialog.
 */
#include "plotui/print/PrintSettings.h"

#include "platform/CanvasRounding.h"
#include "platform/IniFile.h"
#include "platform/IniRange.h"

namespace plotui {

namespace {

const QString kSection = QStringLiteral("Print");

}  // namespace

TSavedMargins ReadDefaultMargins(const QString& iniFile)
{
  const platform::TIniFile ini(iniFile);
  TSavedMargins saved;
  // The units are one of the two the dialog shows.
  const double units = platform::ReadFloatIn(ini, kSection, QStringLiteral("Units"), kUnitsMm, 0, kUnitsMm);
  // A stored value above 0 and below 10 means inches; 0 and anything from 10 to 25.4 mean
  // millimetres. So 5 reads as 1 and 12 reads as 25.4.
  saved.Units = units > 0 && !ShowsMillimetres(units) ? kUnitsInch : kUnitsMm;
  TPrintMargins& m = saved.Margins;
  const auto margin = [&ini](const char* key, int defaultValue) {
    return platform::ReadIntegerIn(ini, kSection, QString::fromLatin1(key), defaultValue, 0, kMaxMarginMm);
  };
  m.Left = margin("Left", m.Left);
  m.Right = margin("Right", m.Right);
  m.Top = margin("Top", m.Top);
  m.Bottom = margin("Bottom", m.Bottom);
  return saved;
}

void WriteDefaultMargins(const QString& iniFile, const TSavedMargins& saved)
{
  platform::TIniFile ini(iniFile);
  // With auto-flush off, the five writes below go to the file together in the one UpdateFile call
  // at the end.
  ini.SetAutoFlush(false);
  ini.WriteString(kSection, QStringLiteral("Units"), platform::TIniFile::FloatToText(saved.Units));
  ini.WriteInteger(kSection, QStringLiteral("Left"), saved.Margins.Left);
  ini.WriteInteger(kSection, QStringLiteral("Right"), saved.Margins.Right);
  ini.WriteInteger(kSection, QStringLiteral("Top"), saved.Margins.Top);
  ini.WriteInteger(kSection, QStringLiteral("Bottom"), saved.Margins.Bottom);
  ini.UpdateFile();
}

int ShownMargin(int mm, double units)
{
  // Millimetres to tenths of an inch: 25 mm / 2.54 = 9.84, rounded to 10.
  return ShowsMillimetres(units) ? mm : platform::SafeRound(mm / 2.54);
}

int MarginFromShown(int shown, double units)
{
  return ShowsMillimetres(units) ? shown : platform::SafeRound(shown * 2.54);
}

QString PageSizeText(int width, int height, int resolutionX, int resolutionY, double units)
{
  // Dots divided by dots per inch give inches, so units 25.4 yield millimetres and units 1 whole
  // inches. A zero resolution is taken as 1 so there is no division by zero.
  const double w = double(width) / std::max(resolutionX, 1) * units;
  const double h = double(height) / std::max(resolutionY, 1) * units;
  const bool mm = units > 10;
  // An inch width between 8 and 9 is written with " 1/2" after its rounded number.
  const QString times = !mm && w > 8 && w < 9 ? QStringLiteral(" 1/2 * ") : QStringLiteral(" * ");
  return QString::number(platform::SafeRound(w)) + times + QString::number(platform::SafeRound(h)) +
         (mm ? QStringLiteral("  mm") : QStringLiteral(" inch"));
}

}  // namespace plotui
