// The Constants page: paste, search, edit and reload of the constants file.

#include "app/pages/ConstantsPage.h"

#include "app/ProgramFiles.h"
#include "app/pages/PageControls.h"

#include "controls/small/TextListBox.h"

#include "platform/Exceptions.h"
#include "platform/MessageDlg.h"
#include "platform/Shell.h"
#include "platform/TextFile.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

// insert_ receives the text lbConstClick takes from a line, both for a click on the list and for
// the Paste button.
TConstantsPage::TConstantsPage(std::function<void(const QString&)> insert) : insert_(std::move(insert))
{
  tsConst = NamedPage("tsConst");
  auto* column = new QVBoxLayout(tsConst);
  auto* row = new QHBoxLayout;
  edFind = NamedEdit(tsConst, "edFind");
  row->addWidget(new QLabel(QStringLiteral("Find"), tsConst));
  row->addWidget(edFind, 1);
  column->addLayout(row);
  lbConst = NamedListBox(tsConst, "lbConst");
  column->addWidget(lbConst, 1);
  connect(lbConst, &QListWidget::itemClicked, this, [this] { lbConstClick(); });
  connect(edFind, &QLineEdit::textChanged, this, [this] { edFindChange(); });
  auto* buttons = new QHBoxLayout;
  bbPaste = ClickButton(tsConst, QStringLiteral("Paste"), this, [this] { lbConstClick(); });
  bbEdit = ClickButton(tsConst, QStringLiteral("Edit"), this, [this] { bbEditClick(); });
  bbReload = ClickButton(tsConst, QStringLiteral("Reload"), this, [this] { bbReloadClick(); });
  // Edit enables it and a reload disables it again, so a reload follows an edit.
  bbReload->setEnabled(false);  // until "Edit" was used
  for (QPushButton* button : {bbPaste, bbEdit, bbReload})
    buttons->addWidget(button);
  buttons->addWidget(HelpButton(tsConst));
  buttons->addStretch();
  column->addLayout(buttons);
}

bool TConstantsPage::LoadConstants()
{
  const QString path = ConstantsFileName();
  try {
    // A missing file is turned into the same EFileError as an unreadable one, so both take the
    // false path.
    if (!QFileInfo::exists(path))
      throw platform::EFileError(QStringLiteral("Can't open file "), path);
    QStringList lines;
    // Each byte of a line becomes one character, read as Latin-1.
    for (const std::string& line : platform::ReadTextLines(path))
      lines << QString::fromLatin1(line.data(), qsizetype(line.size()));
    lines.sort(Qt::CaseInsensitive);  // as a sorted list box orders its items
    lbConst->SetItems(lines);
    return true;
  } catch (const platform::EFileError&) {
    return false;
  }
}

void TConstantsPage::lbConstClick()
{
  // With no current row, nothing is inserted.
  const int row = lbConst->currentRow();
  if (row < 0)
    return;
  // Blanks are dropped, then everything up to the first "=" is cut: "Pi = 3.14159" becomes
  // "Pi=3.14159", then "3.14159". A line without "=" is inserted whole, without its blanks.
  QString text = lbConst->ItemText(row);
  text.remove(QLatin1Char(' '));
  const int equals = int(text.indexOf(QLatin1Char('=')));
  if (equals >= 0)
    text = text.mid(equals + 1);
  insert_(text);
}

void TConstantsPage::edFindChange()
{
  const QString wanted = edFind->text();
  // The first line starting with the typed text, case ignored, becomes current; with an empty text
  // or no match, the warning shows instead.
  if (!wanted.isEmpty())
    for (int i = 0; i < lbConst->count(); ++i)
      if (lbConst->ItemText(i).startsWith(wanted, Qt::CaseInsensitive)) {
        lbConst->setCurrentRow(i);
        return;
      }
  platform::MessageDlg(QStringLiteral("Constant name begining from <\"") + wanted.toUpper() +
                           QStringLiteral("\"> not found"),
                       platform::mtWarning, platform::mbOK);
}

void TConstantsPage::bbEditClick()
{
  // The desktop opens the file in its text editor; the program does not wait for it.
  platform::OpenDocument(ConstantsFileName());
  bbReload->setEnabled(true);
}

void TConstantsPage::bbReloadClick()
{
  // The list is cleared first, so a failed load leaves it empty.
  lbConst->ClearItems();
  if (!LoadConstants())
    platform::MessageDlg(QStringLiteral("File <") + ProgramBase() + QStringLiteral(".CON> not found"),
                         platform::mtWarning, platform::mbOK);
  // Reload is disabled whether the load succeeded or not; Edit enables it again.
  bbReload->setEnabled(false);
}

}  // namespace app
