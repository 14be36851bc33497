#pragma once
// Removing what saves stopped midway (the program killed between the write and the rename) left behind.

#include <QStringList>

namespace platform {

// Removes from the folder of each path the leftovers of that file (IsInterruptedSaveOf): plain files only,
// and none that a save under way holds. A link is never followed nor removed; folders and every other name
// stay. Failures are silent: a leftover that can't be removed stays.
void RemoveInterruptedSaves(const QStringList& paths);

}  // namespace platform
