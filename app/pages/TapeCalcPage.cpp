// The "Tape calc" page: the lines of the memo joined into one expression, its result appended below a rule;
// the lines loaded from, saved to and printed.

#include "app/pages/TapeCalcPage.h"

#include "app/MainWindow.h"
#include "app/LinesMemo.h"
#include "app/pages/PageControls.h"

#include "app/ControlPrinting.h"
#include "app/EngineCharValidator.h"

#include "platform/AtomicFile.h"
#include "platform/Exceptions.h"
#include "platform/FileDialogs.h"
#include "platform/LineEnds.h"
#include "platform/MessageDlg.h"
#include "platform/TextFile.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>

namespace app {

TTapeCalcPage::TTapeCalcPage(TfmCalc& calc) : calc_(calc)
{
  tsTapeCalc = NamedPage("tsTapeCalc");
  auto* column = new QVBoxLayout(tsTapeCalc);
  OET = new TLinesMemo(tsTapeCalc);
  OET->setObjectName(QStringLiteral("OET"));
  column->addWidget(OET, 1);
  auto* row = new QHBoxLayout;
  SpeedButton85 = PageButton(tsTapeCalc, row, "SpeedButton85", QStringLiteral("Eval it"));
  SpeedButton83 = PageButton(tsTapeCalc, row, "SpeedButton83", QStringLiteral("Open"), kLoadFileHint);
  SpeedButton84 = PageButton(tsTapeCalc, row, "SpeedButton84", QStringLiteral("Save"), kSaveFileHint);
  SpeedButton89 = PageButton(tsTapeCalc, row, "SpeedButton89", QStringLiteral("Print"), QStringLiteral("Print"));
  SpeedButton92 = PageButton(tsTapeCalc, row, "SpeedButton92", QStringLiteral("Copy"), QStringLiteral("Copy"));
  SpeedButton93 = PageButton(tsTapeCalc, row, "SpeedButton93", QStringLiteral("Paste"), QStringLiteral("Paste"));
  // After the calculation, the copy and the paste, Ctrl+Z in the text box undoes the user's last edit.
  EditThenFocus(SpeedButton85, OET, [this] { SpeedButton85Click(); });
  connect(SpeedButton83, &QPushButton::clicked, this, [this] { SpeedButton83Click(); });
  connect(SpeedButton84, &QPushButton::clicked, this, [this] { SpeedButton84Click(); });
  connect(SpeedButton89, &QPushButton::clicked, this, [this] { SpeedButton89Click(); });
  EditThenFocus(SpeedButton92, OET, [this] { OET->copy(); });
  EditThenFocus(SpeedButton93, OET, [this] { OET->paste(); });
  row->addStretch();
  column->addLayout(row);
}

void TTapeCalcPage::SpeedButton85Click()
{
  QString joined;
  for (const QString& line : OET->toPlainText().split(QLatin1Char('\n')))
    joined += line.trimmed();
  if (joined.isEmpty() || calc_.Calculating())
    return;
  // The expression line would cut a longer text and calculate what is left of it.
  if (joined.size() > EngineCharValidator::kMaxLength) {
    platform::MessageDlg(QStringLiteral("The text is too long: at most %1 characters fit. Nothing was calculated.")
                             .arg(EngineCharValidator::kMaxLength),
                         platform::mtError, platform::mbOK);
    return;
  }
  const TfmCalc::TKeptLines kept = calc_.KeptLines();
  calc_.Edit1->setText(joined);
  calc_.ReturnClick();
  // An error leaves the joined text and its message on top; nothing is appended to the tape.
  if (calc_.LastWasError()) {
    platform::MessageDlg(QStringLiteral("Error! See detail in the top of calculator"), platform::mtError,
                         platform::mbOK);
    return;
  }
  const QString result = calc_.Edit2->text();
  OET->AppendProgramLines(QStringLiteral("----------------------\n") + result);
  calc_.RestoreLines(kept);
}

void TTapeCalcPage::SpeedButton83Click()
{
  platform::TOpenDialog dialog;
  dialog.Filter = kTextFileFilter;
  dialog.DefaultExt = QStringLiteral("TXT");
  dialog.Options = platform::ofHideReadOnly | platform::ofFileMustExist;
  if (dialog.Execute()) {
    try {
      const bool saved = !HasUnsavedChanges();
      OpenFile(dialog.FileName);
      if (saved)  // the lines before are in their file, the lines added in theirs
        savedText_ = OET->toPlainText();
    } catch (const platform::EFileError& error) {
      platform::ShowError(error.Message());
    }
  }
  OET->setFocus();
}

namespace {

// A character the memo takes for a break between lines without being one (U+FDD0, U+FDD1); 0 for none.
char32_t FrameMarkIn(const QString& text)
{
  for (const QChar c : text)
    if (c.unicode() == 0xFDD0 || c.unicode() == 0xFDD1)
      return c.unicode();
  return 0;
}

}  // namespace

void TTapeCalcPage::OpenFile(const QString& name)
{
  const QByteArray bytes = platform::ReadFileBytes(name);
  const platform::TFileText text = platform::DecodedFileText(std::string_view(bytes.constData(), std::size_t(bytes.size())));
  // Its code-page reading would be saved over it as text of another coding, or a character would turn
  // into a line end.
  const char32_t frameMark = FrameMarkIn(text.Text);
  if (!text.Valid() || frameMark != 0) {
    platform::ShowError(platform::HeldAsBytesReason(frameMark, text.Unreadable) + QStringLiteral(": it was not opened"));
    return;
  }
  const bool empty = OET->document()->isEmpty();
  const platform::TLineEnd fileEnd = platform::LineEndOf(text.Form.LineEnd);
  if (!form_) {  // the lines there, and those of their undo history, end as the file's first line
    OET->ReplaceLineEnds(OET->FirstLineEnd(), fileEnd);
    OET->SetFirstLineEnd(fileEnd);
  }
  if (empty)  // a file of no line or of one empty line shows as no line
    OET->SetFinalLineEnd(text.Form.FinalLineEnd ? fileEnd : platform::TLineEnd::None);
  const platform::TEndedLines lines = platform::MemoLinesOf(text.Text);
  OET->AppendEndedLines(lines.Lines, lines.Ends);  // one edit, undone in one step
  OET->SetFirstLineEnd(fileEnd);
  form_ = text.Form;
  baseLines_ = MemoLines();
  baseEnds_ = MemoLineEnds();
  baseBytes_.reset();
  if (empty)
    baseBytes_ = bytes;
}

QStringList TTapeCalcPage::MemoLines() const
{
  QStringList lines;
  if (OET->document()->isEmpty())
    return lines;
  for (QTextBlock block = OET->document()->begin(); block.isValid(); block = block.next())
    lines += block.text();
  return lines;
}

platform::TLineEnds TTapeCalcPage::MemoLineEnds() const
{
  return OET->document()->isEmpty() ? platform::TLineEnds() : OET->LineEnds();
}

void TTapeCalcPage::WriteLines(const QString& name, const QStringList& lines)
{
  if (!form_) {
    platform::WriteUnicodeLines(name, lines);
    return;
  }
  platform::TLineEnds ends = MemoLineEnds();
  const QByteArray bytes = baseBytes_ && lines == baseLines_ && ends == baseEnds_
                               ? *baseBytes_
                               : platform::EncodedFileText(platform::JoinedLines(lines, ends), *form_);
  platform::WriteFileAtomic(name, bytes);
  baseLines_ = lines;
  baseEnds_ = std::move(ends);
  baseBytes_ = bytes;
}

bool TTapeCalcPage::SpeedButton84Click()
{
  platform::TSaveDialog dialog;
  dialog.Filter = kTextFileFilter;
  dialog.DefaultExt = QStringLiteral("TXT");
  dialog.Options = platform::ofOverwritePrompt | platform::ofHideReadOnly | platform::ofPathMustExist;
  if (!dialog.Execute())
    return false;
  const QString text = OET->toPlainText();
  try {
    WriteLines(dialog.FileName, MemoLines());
  } catch (const platform::EFileError& error) {
    platform::ShowError(error.Message());
    return false;
  }
  savedText_ = text;
  return true;
}

bool TTapeCalcPage::HasUnsavedChanges() const
{
  return OET->toPlainText() != savedText_;
}

void TTapeCalcPage::SpeedButton89Click()
{
  PrintControl(OET, QStringLiteral("Tape calc"), QStringLiteral("The tape calculator was printed to the file "));
}

}  // namespace app
