#pragma once
// Writing the pages' files: lines with an error box on failure, and the settings' [Files] keys.

#include <QString>
#include <string>
#include <vector>

namespace app {

// Writes lines; false after the error box "Can't create file " and the path.
bool WriteLinesOrSay(const QString& path, const std::vector<std::string>& lines);
// The [Files] key of the settings file names path; a failure is shown.
void WriteFilesKey(const QString& key, const QString& path);

}  // namespace app
