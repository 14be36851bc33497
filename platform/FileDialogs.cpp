/*
 * Runs an open or save dialog as a modal step that a script can answer instead. Execute clears
 * Files and lets RunModal either show the Qt dialog through ShowForReal or apply a scripted
 * answer, then AcceptChoice resolves and checks the chosen name. ShowForReal maps Filter,
 * FilterIndex, DefaultExt, InitialDir and FileName onto a QFileDialog and copies the choice back.
 * The script step writes FileName and FilterIndex directly, so both paths end in the same checks
 * and overwrite prompt.
 */
#include "platform/FileDialogs.h"

#include "platform/ModalFrame.h"
#include "platform/MessageDlg.h"

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QFileInfo>

namespace platform {

QStringList TFileDialog::QtNameFilters() const
{
  QStringList result;
  const QStringList parts = Filter.split(QLatin1Char('|'));
  // Filter alternates descriptions and patterns, separated by '|': "Text|*.txt;*.log|All|*"
  // becomes "Text (*.txt *.log)" and "All (*)", and an odd trailing part is ignored.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    result.append(parts[i] + QStringLiteral(" (") + patterns.trimmed() + QLatin1Char(')'));
  }
  return result;
}

QString TFileDialog::Describe() const
{
  return QStringLiteral("%1 \"%2\"").arg(ModalKindName(Kind()), Title);
}

bool TFileDialog::Execute()
{
  Files.clear();
  if (RunModal(*this, [this] { return ShowForReal(); }) != mrOk)
    return false;
  return AcceptChoice();
}

void SizeDetailColumns(QFileDialog& dialog)
{
  // The name takes the room left; size, type and date are as wide as what they show.
  auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!view)
    return;  // the desktop's own dialog lays itself out
  QHeaderView& header = *view->header();
  header.setStretchLastSection(false);
  header.setSectionResizeMode(0, QHeaderView::Stretch);
  for (int column = 1; column < header.count(); ++column)
    header.setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

TModalResult TFileDialog::ShowForReal()
{
  QFileDialog dialog(ModalOwner(), Title);
  dialog.setAcceptMode(IsSave() ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // The overwrite prompt is ours (AcceptChoice), the same with and without a script.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (IsSave())
    dialog.setFileMode(QFileDialog::AnyFile);
  else if (Options & ofAllowMultiSelect)
    dialog.setFileMode(QFileDialog::ExistingFiles);
  else
    dialog.setFileMode((Options & ofFileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  const QStringList filters = QtNameFilters();
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    // FilterIndex counts from 1; an index outside the list leaves Qt's default filter selected.
    if (FilterIndex >= 1 && FilterIndex <= filters.size())
      dialog.selectNameFilter(filters[FilterIndex - 1]);
  }
  if (!DefaultExt.isEmpty())
    dialog.setDefaultSuffix(DefaultExt);
  const QFileInfo proposed(FileName);
  if (!InitialDir.isEmpty())
    dialog.setDirectory(InitialDir);
  else if (!FileName.isEmpty() && proposed.isAbsolute())
    dialog.setDirectory(proposed.absolutePath());
  // Only the name part is preselected; the directory was chosen above.
  if (!FileName.isEmpty())
    dialog.selectFile(proposed.fileName());
  SizeDetailColumns(dialog);
  const TModalFrame frame(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return mrCancel;
  Files = dialog.selectedFiles();
  FileName = Files.first();
  // A selected filter not found in the list leaves FilterIndex unchanged.
  const int index = filters.indexOf(dialog.selectedNameFilter());
  if (index >= 0)
    FilterIndex = index + 1;
  return mrOk;
}

bool TFileDialog::AcceptChoice()
{
  if (FileName.isEmpty())
    return false;
  QFileInfo info(FileName);
  // A relative name is resolved against InitialDir when one is set; otherwise absoluteFilePath
  // below uses the current directory.
  if (info.isRelative() && !InitialDir.isEmpty())
    info.setFile(QDir(InitialDir), FileName);
  // The default extension is added only when the name has none and the name as given doesn't
  // exist: "notes" becomes "notes.txt" with DefaultExt "txt".
  if (!DefaultExt.isEmpty() && info.suffix().isEmpty() && !info.exists())
    info.setFile(info.filePath() + QLatin1Char('.') + DefaultExt);
  FileName = QDir::cleanPath(info.absoluteFilePath());
  // Files stays empty after a scripted answer, since only ShowForReal fills it, so it gets the
  // resolved name.
  if (Files.isEmpty())
    Files.append(FileName);

  if ((Options & ofPathMustExist) && !QFileInfo(info.absolutePath()).isDir()) {
    MessageDlg(QStringLiteral("The folder of %1 does not exist.").arg(QDir::toNativeSeparators(FileName)),
               mtError, mbOK);
    return false;
  }
  if (!IsSave() && (Options & ofFileMustExist) && !info.isFile()) {
    MessageDlg(QStringLiteral("File not found: %1").arg(QDir::toNativeSeparators(FileName)), mtError, mbOK);
    return false;
  }
  if (IsSave() && (Options & ofOverwritePrompt) && info.exists()) {
    const QString question = QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                 .arg(QDir::toNativeSeparators(FileName));
    if (MessageBoxCaptioned(question, Title, mtWarning, mbYesNo) != mrYes)
      return false;
  }
  return true;
}

// The script step that answers an open or save dialog.
ModalScript& ModalScript::Choose(const QString& fileName, int filterIndex)
{
  return On<TFileDialog>("an open or save dialog", [fileName, filterIndex](TFileDialog& dialog) {
    dialog.FileName = fileName;
    if (filterIndex > 0)
      dialog.FilterIndex = filterIndex;
    // Returning mrOk makes Execute go on to AcceptChoice with these values, as a real dialog's
    // choice would.
    return mrOk;
  });
}

}  // namespace platform
