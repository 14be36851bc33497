/*
 * Builds the paths of the program's files from the program folder, and loads and saves a window's
 * bounds in the settings file, under a section named by the window's objectName.
 */
#include "app/ProgramFiles.h"

#include "app/WindowPlacement.h"

#include "platform/Application.h"
#include "platform/Exceptions.h"
#include "platform/IniFile.h"
#include "platform/MessageDlg.h"
#include "platform/ProgramFolder.h"

#include "tools/units/UnitConverterModel.h"

#include <QWidget>

namespace app {

QString ProgramBase()
{
  // The settings, history and constants names add an extension to this base; the other files are
  // built on the folder directly.
  return platform::ProgramFolder() + QStringLiteral("Vexal");
}

QString SettingsFileName()
{
  return ProgramBase() + QStringLiteral(".INI");
}

QString HistoryFileName()
{
  return ProgramBase() + QStringLiteral(".HST");
}

QString ConstantsFileName()
{
  return ProgramBase() + QStringLiteral(".CON");
}

QString HelpFileName()
{
  return platform::ProgramFolder() + QStringLiteral("Vexal.hlp");
}

QString DefaultVariablesFile()
{
  return platform::ProgramFolder() + QStringLiteral("Vexal.USR");
}

QString DefaultFunctionsFile()
{
  return platform::ProgramFolder() + QStringLiteral("Vexal.FNC");
}

QString EvalSourceFile()
{
  return platform::ProgramFolder() + QStringLiteral("temp.in");
}

QString EvalOutputFile()
{
  return platform::ProgramFolder() + QStringLiteral("temp.out");
}

QStringList ProgramWrittenFiles()
{
  // After the six fixed files comes one unit table per unit set; each table name comes as Latin-1
  // text and is appended to the program folder.
  QStringList files{SettingsFileName(), HistoryFileName(), DefaultVariablesFile(), DefaultFunctionsFile(),
                    EvalSourceFile(), EvalOutputFile()};
  for (const tools::TUnitSet set : {tools::TUnitSet::General, tools::TUnitSet::Custom}) {
    const std::string_view name = tools::UnitTableFileName(set);
    files.append(platform::ProgramFolder() + QString::fromLatin1(name.data(), qsizetype(name.size())));
  }
  return files;
}

void LoadFormPosition(QWidget& form)
{
  constexpr QSize kDesignedSize(640, 480);
  int left = 0;
  int top = 0;
  int width = kDesignedSize.width();
  int height = kDesignedSize.height();
  // Each read falls back to the value before it, so a missing key keeps the default, and a file
  // error partway keeps what was read before it.
  try {
    const platform::TIniFile ini(SettingsFileName());
    const QString section = form.objectName();
    left = ini.ReadInteger(section, QStringLiteral("Left"), left);
    top = ini.ReadInteger(section, QStringLiteral("Top"), top);
    width = ini.ReadInteger(section, QStringLiteral("Width"), width);
    height = ini.ReadInteger(section, QStringLiteral("Height"), height);
  } catch (const platform::EFileError&) {
    // An unreadable settings file gives the defaults.
  }
  // Whatever the file says, the window opens whole on a screen, and again once the window system has
  // framed it.
  PlaceWindow(form, PlaceableCorner(left, top), PlaceableSize(width, height, kDesignedSize));
  KeepOnScreenWhenExposed(form);
}

void SaveFormPosition(const QWidget& form)
{
  try {
    platform::TIniFile ini(SettingsFileName());
    // With flushing off, the four writes reach the file once, at UpdateFile.
    ini.SetAutoFlush(false);
    const QString section = form.objectName();
    // The window's position and size as they stand are stored under the keys LoadFormPosition
    // reads back.
    ini.WriteInteger(section, QStringLiteral("Left"), form.x());
    ini.WriteInteger(section, QStringLiteral("Top"), form.y());
    ini.WriteInteger(section, QStringLiteral("Width"), form.width());
    ini.WriteInteger(section, QStringLiteral("Height"), form.height());
    ini.UpdateFile();
  } catch (const platform::EFileError& error) {
    // A failed save is shown to the user and goes no further.
    platform::ShowError(error.Message());
  }
}

}  // namespace app
