// The Tape page: copy, cut, print and save of the tape.

#include "app/pages/TapePage.h"

#include "app/ControlPrinting.h"
#include "app/LinesMemo.h"
#include "app/pages/PageControls.h"
#include "app/pages/PageFiles.h"

#include "platform/Exceptions.h"
#include "platform/FileDialogs.h"
#include "platform/MessageDlg.h"
#include "platform/TextFile.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

// The dialog is held by reference, so the one passed in must outlive the page; it is set up again
// on each "To File..." click.
TTapePage::TTapePage(platform::TSaveDialog& saveDialog) : saveDialog_(saveDialog)
{
  tsTape = NamedPage("tsTape");
  auto* column = new QVBoxLayout(tsTape);
  mmTape = new TLinesMemo(tsTape);
  mmTape->setObjectName(QStringLiteral("mmTape"));
  // Without wrapping, each line of the tape stays one row of the memo however long it is.
  mmTape->setLineWrapMode(QPlainTextEdit::NoWrap);
  column->addWidget(mmTape, 1);
  auto* row = new QHBoxLayout;
  chbRes = new QCheckBox(QStringLiteral("Result only"), tsTape);
  btCopy = new QPushButton(QStringLiteral("Copy"), tsTape);
  btCut = new QPushButton(QStringLiteral("Cut"), tsTape);
  // The keys go on in the tape after a copy or a cut, never to the window's shortcuts.
  EditThenFocus(btCopy, mmTape, [this] { btCopyClick(); });
  EditThenFocus(btCut, mmTape, [this] { btCutClick(); });
  btToFile = ClickButton(tsTape, QStringLiteral("To File..."), this, [this] { btToFileClick(); });
  btPrint = ClickButton(tsTape, QStringLiteral("Print"), this, [this] { btPrintClick(); });
  // Print and To File need lines; Copy and Cut a selection.
  connect(mmTape, &QPlainTextEdit::textChanged, this, [this] { UpdateTapeButtons(); });
  connect(mmTape, &QPlainTextEdit::selectionChanged, this, [this] { UpdateTapeButtons(); });
  row->addWidget(chbRes);
  row->addStretch();
  for (QPushButton* button : {btCopy, btCut, btToFile, btPrint})
    row->addWidget(button);
  row->addWidget(HelpButton(tsTape));
  column->addLayout(row);
  // Run once here so the buttons start in step with the new memo; from then on the two connections
  // keep them in step.
  UpdateTapeButtons();
}

void TTapePage::UpdateTapeButtons()
{
  // Print and To File are enabled as soon as the memo holds any text at all.
  const bool lines = !mmTape->document()->isEmpty();
  btPrint->setEnabled(lines);
  btToFile->setEnabled(lines);
  const bool selection = mmTape->textCursor().hasSelection();
  btCopy->setEnabled(selection);
  btCut->setEnabled(selection);
}

void TTapePage::btCopyClick()
{
  mmTape->copy();
}

void TTapePage::btCutClick()
{
  // cut() removes nothing while the memo is read-only, so it is made writable only for the cut and
  // set read-only again at once, which keeps the tape closed to typing.
  mmTape->setReadOnly(false);
  mmTape->cut();
  mmTape->setReadOnly(true);
}

void TTapePage::btPrintClick()
{
  PrintControl(mmTape, QStringLiteral("Tape"), QStringLiteral("The tape was printed to the file "));
}

void TTapePage::btToFileClick()
{
  // Title, extension, filter and overwrite prompt are set on each click, so the dialog shows this
  // page's settings whatever it was last set up for.
  platform::TSaveDialog& dialog = saveDialog_;
  SetUpFileDialog(dialog, QStringLiteral("Save to Text File"), QStringLiteral("TXT"),
                  QStringLiteral("Text files (*.TXT)|*.TXT"),
                  platform::ofOverwritePrompt);
  if (!dialog.Execute())
    return;
  try {
    // The plain text is split on '\n', so a text ending in a newline gives a last empty line:
    // "a\nb\n" becomes "a", "b" and "".
    platform::WriteUnicodeLines(dialog.FileName, mmTape->toPlainText().split(QLatin1Char('\n')));
  } catch (const platform::EFileError& error) {
    // A failed write only shows its message; the tape is left as it was.
    platform::ShowError(error.Message());
  }
}

}  // namespace app
