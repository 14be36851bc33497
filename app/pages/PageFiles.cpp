/*
 * Writes text lines and shows an error box when that fails, asks whether unsaved changes may be
 * dropped, stores a path under the settings file's [Files] section, and sets up the shared file
 * dialogs. ChooseFileToLoad sets its dialog up through SetUpFileDialog before showing it.
 */
#include "app/pages/PageFiles.h"

#include "app/ProgramFiles.h"

#include "platform/Exceptions.h"
#include "platform/IniFile.h"
#include "platform/MessageDlg.h"
#include "platform/TextFile.h"

namespace app {

bool WriteLinesOrSay(const QString& path, const std::vector<std::string>& lines)
{
  try {
    platform::WriteTextLines(path, lines);
    return true;
  } catch (const platform::EFileError&) {
    platform::ShowError(QStringLiteral("Can't create file ") + path);
    return false;
  }
}

bool MayDropChanges(const QString& question, const std::function<bool()>& save)
{
  switch (platform::MessageDlg(question, platform::mtConfirmation, platform::mbYesNoCancel)) {
  case platform::mrYes:
    return save();
  case platform::mrNo:
    return true;
  // Cancel, and any other result the dialog returns, keeps the changes by giving false.
  default:
    return false;
  }
}

void WriteFilesKey(const QString& key, const QString& path)
{
  try {
    // The settings file is opened anew for each key written.
    platform::TIniFile ini(SettingsFileName());
    ini.WriteString(QStringLiteral("Files"), key, path);
  } catch (const platform::EFileError& error) {
    platform::ShowError(error.Message());
  }
}

void SetUpFileDialog(platform::TFileDialog& dialog, const QString& title, const QString& defaultExt,
                     const QString& filter, platform::TOpenOptions options)
{
  dialog.Title = title;
  dialog.DefaultExt = defaultExt;
  dialog.Filter = filter;
  dialog.Options = options;
}

bool ChooseFileToLoad(platform::TOpenDialog& dialog, const QString& title, const QString& defaultExt,
                      const QString& filter)
{
  // Each call replaces the title, extension, filter and options left on the shared dialog by its
  // last use.
  SetUpFileDialog(dialog, title, defaultExt, filter, platform::ofHideReadOnly | platform::ofFileMustExist);
  return dialog.Execute();
}

}  // namespace app
