#pragma once
// The pages' files: the dialogs that choose them, lines written with an error box on failure, and the
// settings' [Files] keys.

#include "platform/FileDialogs.h"

#include <QString>
#include <functional>
#include <string>
#include <vector>

namespace app {

// Writes lines; false after the error box "Can't create file " and the path.
bool WriteLinesOrSay(const QString& path, const std::vector<std::string>& lines);
// Before changes not saved are dropped: the question asked, Yes runs save and gives its result, No gives
// true, Cancel false.
bool MayDropChanges(const QString& question, const std::function<bool()>& save);
// The [Files] key of the settings file names path; a failure is shown.
void WriteFilesKey(const QString& key, const QString& path);

// A shared file dialog set up for one kind of file.
void SetUpFileDialog(platform::TFileDialog& dialog, const QString& title, const QString& defaultExt,
                     const QString& filter, platform::TOpenOptions options);
// The shared open dialog set up for one kind of file, which must exist, and shown; true when the user
// chose a file.
bool ChooseFileToLoad(platform::TOpenDialog& dialog, const QString& title, const QString& defaultExt,
                      const QString& filter);

}  // namespace app
