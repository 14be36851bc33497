#pragma once
// Every modal run goes through platform::RunModal, which a close of the program ends: outside platform/ no
// code runs a modal loop of its own (docs/ARCHITECTURE.md says why).

#include "cmake/fence/LayerFence.h"

#include <string>
#include <vector>

namespace fence {

// One line per modal loop a library's source outside platform/ runs itself, naming the file, the line and
// what runs it: the word exec (QDialog::exec, QMenu::exec, QEventLoop::exec, QApplication::exec: a call, a
// pointer to it, or a declaration) and the static dialogs of Qt (QMessageBox::warning,
// QFileDialog::getOpenFileName, QInputDialog::getText, ...).
std::vector<std::string> DirectModalRunViolations(const SourceTree& sources);

}  // namespace fence
