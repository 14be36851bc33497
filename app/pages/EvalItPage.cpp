// The "Eval it" page: a text of expressions evaluated into its output through the work files and back to
// the source; loading, saving and printing the text; find and replace.

#include "app/pages/EvalItPage.h"

#include "app/CalculationScope.h"
#include "app/ControlPrinting.h"
#include "app/EvalText.h"
#include "app/MainWindow.h"
#include "app/ProgramFiles.h"
#include "app/pages/PageControls.h"
#include "app/pages/PageFiles.h"

#include "controls/editor/Controller.h"
#include "controls/editor/Exceptions.h"
#include "controls/textfile/TextFileEditor.h"
#include "controls/textfile/TextFileLines.h"
#include "engine/evaluator/AskOnceHost.h"
#include "platform/Application.h"
#include "platform/AtomicFile.h"
#include "platform/ClipboardText.h"
#include "platform/CodePage.h"
#include "platform/Exceptions.h"
#include "platform/FileCoding.h"
#include "platform/FileDialogs.h"
#include "platform/LineEnds.h"
#include "platform/MessageDlg.h"
#include "platform/TextFile.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>
#include <string>
#include <vector>

namespace app {
namespace {

// Runs a file or editor operation; a failure is shown with its message and the result is false.
template <typename Operation>
bool Reported(Operation operation)
{
  try {
    operation();
    return true;
  } catch (const platform::EFileError& error) {
    platform::MessageDlg(error.Message(), platform::mtError, platform::mbOK);
  } catch (const controls::EOvcException& error) {
    platform::MessageDlg(QString::fromLatin1(error.what()), platform::mtError, platform::mbOK);
  }
  return false;
}

// The save dialog for a text, then write with the file chosen; false when cancelled or the write failed
// (shown).
template <typename Write>
bool SavedThroughDialog(Write write)
{
  platform::TSaveDialog dialog;
  dialog.Filter = kTextFileFilter;
  dialog.Options = platform::ofOverwritePrompt | platform::ofHideReadOnly | platform::ofPathMustExist;
  return dialog.Execute() && Reported([&] { write(dialog.FileName); });
}

void ShowNotFound(const QString& text)
{
  platform::MessageDlg(QStringLiteral("Search string \"") + text + QStringLiteral("\" not found"),
                       platform::mtInformation, platform::mbOK);
}

// The 8-bit form of a find or replace text; nothing when it holds a character the text can't hold.
std::optional<std::string> EightBitOrNothing(const QString& text)
{
  platform::TCodePageText eightBit = platform::ToCodePage(text);
  if (!eightBit.Held())
    return std::nullopt;
  return std::move(eightBit.Text);
}

// The evaluated text (lines ending in CR LF, the last without) with the source file's line ends: its
// lines are the source's, line for line.
std::string WithLineEnds(const std::string& text, const platform::TFileForm& form)
{
  if (form.Ends.empty())
    return text;
  std::vector<std::string> lines;
  for (std::size_t start = 0;;) {
    const std::size_t at = text.find("\r\n", start);
    lines.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos)
      break;
    start = at + 2;
  }
  platform::TLineEnds ends = form.Ends;
  ends.resize(lines.size(), platform::LineEndOf(form.LineEnd));
  if (!form.FinalLineEnd)
    ends.back() = platform::TLineEnd::None;
  return platform::JoinedLines(lines, ends);
}

}  // namespace

TEvalItPage::TEvalItPage(TfmCalc& calc) : frmFindReplace(&calc), calc_(calc)
{
  tsEval = NamedPage("tsEval");
  auto* column = new QVBoxLayout(tsEval);
  editorController_ = std::make_unique<controls::TOvcController>(&calc);
  OE = new controls::TOvcTextFileEditor(tsEval);
  OE->SetController(editorController_.get());
  OE->setObjectName(QStringLiteral("OE"));
  OE->OnKeyDown = [this](controls::TOvcCustomEditor&, int& key, platform::TShiftState shift) { OEKeyDown(key, shift); };
  // The text is a document in the code page: each character keeps its look, typed or pasted ("×" stays
  // "×"; "π" and "√", which it has no byte for, are refused by name rather than shown as "¶" and "½").
  OE->EightBitText = platform::ToCodePage;
  OE->UnicodeText = platform::FromCodePage;
  // The history holds "Edit source" as one step for texts of some 1,700 lines (a record a line).
  OE->SetUndoBufferSize(65535);
  column->addWidget(OE, 1);
  auto* row = new QHBoxLayout;
  sbtNewProject = PageButton(tsEval, row, "sbtNewProject", QStringLiteral("Open"), kLoadFileHint);
  spbSave = PageButton(tsEval, row, "spbSave", QStringLiteral("Save"), kSaveFileHint);
  SpeedButton7 = PageButton(tsEval, row, "SpeedButton7", QStringLiteral("Eval it"));
  SpeedButton39 = PageButton(tsEval, row, "SpeedButton39", QStringLiteral("Edit source"));
  SpeedButton39->setEnabled(false);
  SpeedButton20 = PageButton(tsEval, row, "SpeedButton20", QStringLiteral("Find"), QStringLiteral("Find...  <Ctrl+F>"));
  SpeedButton24 = PageButton(tsEval, row, "SpeedButton24", QStringLiteral("Replace"),
                             QStringLiteral("Find and replace...  <Ctrl+R>"));
  SpeedButton36 = PageButton(tsEval, row, "SpeedButton36", QStringLiteral("Print"), QStringLiteral("Print  <Ctrl+P>"));
  SpeedButton40 = PageButton(tsEval, row, "SpeedButton40", QStringLiteral("Undo"), QStringLiteral("Undo  <Alt+BkSp>"));
  SpeedButton65 = PageButton(tsEval, row, "SpeedButton65", QStringLiteral("Redo"), QStringLiteral("Redo  <Ctrl+BkSp>"));
  SpeedButton81 = PageButton(tsEval, row, "SpeedButton81", QStringLiteral("Copy"), QStringLiteral("Copy  <Ctrl+C>"));
  SpeedButton82 = PageButton(tsEval, row, "SpeedButton82", QStringLiteral("Paste"), QStringLiteral("Paste"));
  connect(sbtNewProject, &QPushButton::clicked, this, [this] { sbtNewProjectClick(); });
  connect(spbSave, &QPushButton::clicked, this, [this] { spbSaveClick(); });
  connect(SpeedButton7, &QPushButton::clicked, this, [this] { SpeedButton7Click(); });
  connect(SpeedButton39, &QPushButton::clicked, this, [this] { SpeedButton39Click(); });
  connect(SpeedButton20, &QPushButton::clicked, this, [this] { SpeedButton20Click(); });
  connect(SpeedButton24, &QPushButton::clicked, this, [this] { SpeedButton24Click(); });
  connect(SpeedButton36, &QPushButton::clicked, this, [this] { SpeedButton36Click(); });
  EditThenFocus(SpeedButton40, OE, [this] {
    OE->Undo();
    FollowUndo();
  });
  EditThenFocus(SpeedButton65, OE, [this] {
    OE->Redo();
    FollowUndo();
  });
  EditThenFocus(SpeedButton81, OE, [this] { OE->CopyToClipboard(); });
  EditThenFocus(SpeedButton82, OE, [this] { OE->PasteFromClipboard(); });
  OE->OnChange = [this](controls::TOvcCustomEditor&) { FollowUndo(); };
  row->addStretch();
  row->addWidget(new QLabel(QStringLiteral("Output format"), tsEval));
  cmbFormat = new QComboBox(tsEval);
  cmbFormat->setObjectName(QStringLiteral("cmbFormat"));
  cmbFormat->setEditable(true);
  cmbFormat->setCompleter(nullptr);  // a typed format stays as typed (no listed one completes it)
  cmbFormat->addItems({QStringLiteral("7:2"), QStringLiteral("ffGeneral,7,0"), QStringLiteral("ffExponent,6,2"),
                       QStringLiteral("ffFixed,6,2"), QStringLiteral("ffNumber,9,2")});
  cmbFormat->setCurrentText(QStringLiteral("10:3"));
  row->addWidget(cmbFormat);
  column->addLayout(row);
  savedSource_ = OE->FileText();
}

TEvalItPage::~TEvalItPage() = default;

void TEvalItPage::SpeedButton7Click()
{
  // The evaluation pumps the window's events: nothing else calculates meanwhile.
  if (calc_.Calculating())
    return;
  const QString in = EvalSourceFile();
  const QString out = EvalOutputFile();
  const TEvalFormat format(platform::ToLatin1(cmbFormat->currentText()));
  if (!format.Read()) {
    platform::MessageDlg(QStringLiteral("The output format \"") + cmbFormat->currentText() +
                             QStringLiteral("\" can't be read: type the width and the decimals (10:3), or a kind, "
                                            "the precision and the digits (ffFixed,6,2)"),
                         platform::mtError, platform::mbOK);
    cmbFormat->setFocus();
    return;
  }
  // The engine would read UTF-16, UTF-32 or NUL-rich bytes held as they are as code-page characters,
  // and its values would stand among them as bytes of another coding; UTF-8 it reads as it is.
  if (OE->HeldAsBytes() && OE->Form().Coding != platform::TFileCoding::Utf8) {
    platform::MessageDlg(QStringLiteral("The text is shown as the file's bytes: it can't be evaluated"),
                         platform::mtError, platform::mbOK);
    return;
  }
  std::string evaluatedSource = OE->FileText();
  TEvalOutcome outcome;
  platform::TEightBitFileText source;
  std::string tail;
  bool evaluated = false;
  {
    const CalculationScope scope(calc_);
    evaluated = Reported([&] {
      OE->SaveToFile(in);
      // The engine reads 8-bit text: the source is evaluated as the editor holds it and written back in
      // the file's coding.
      const QByteArray bytes = platform::ReadFileBytes(in);
      source = platform::EightBitFromFileBytes(std::string_view(bytes.constData(), std::size_t(bytes.size())));
      // A variable is asked for once; a Cancel of the question ends the run as the stop button does.
      const engine::TAskOnceHost questions(engine::TCancelEnds::Run);
      // The text from the end-of-file code on, which the editor never shows, is not evaluated: it follows
      // the result as it was. The line ends carried to the result are those of the text before it.
      const std::size_t end = controls::TextFileEnd(source.Text);
      tail = source.Text.substr(end);
      source.Text.resize(end);
      outcome = EvalLines(source.Text, format);
      platform::ReadLineEnds(source.Text, source.Form);
      std::string().swap(source.Text);
    });
  }
  if (!evaluated)
    return;
  if (outcome.End == TEvalEnd::TooLarge)
    platform::MessageDlg(QStringLiteral("The evaluated text would be larger than %1 MB: it is not shown")
                             .arg(kEvalOutputLimit >> 20),
                         platform::mtError, platform::mbOK);
  if (outcome.End != TEvalEnd::Done)
    return;
  // Nothing is shown unless the output file is written and reads back whole.
  const bool shown = Reported([&] {
    platform::WriteFileAtomic(out, QByteArray::fromStdString(platform::FileBytesFromEightBit(
                                       WithLineEnds(outcome.Text, source.Form) + tail, source.Form, source.AsBytes)));
    outcome.Text.clear();
    platform::ReadFileBytes(out);
    OE->LoadFromFile(out);
  });
  if (!shown)
    return;
  resultSource_ = std::move(evaluatedSource);
  savedResult_ = OE->FileText();
  ShowsSource(false);
  OE->setFocus();
}

void TEvalItPage::SpeedButton39Click()
{
  // Text typed into the result comes back with Undo; a result too long for the history asks first.
  const auto mayDiscard = [this] {
    return !OE->Modified() ||
           platform::MessageDlg(QStringLiteral("The result has changes that Undo can't bring back once the source "
                                               "replaces it. Show the source anyway?"),
                                platform::mtConfirmation, platform::mbYesNo) == platform::mrYes;
  };
  bool replaced = false;
  if (!Reported([&] { replaced = OE->ReplaceFromFile(EvalSourceFile(), mayDiscard); }) || !replaced)
    return;
  ShowsSource(true);
  OE->setFocus();  // Ctrl+Z brings the result back at once
}

void TEvalItPage::ShowsSource(bool source)
{
  showsResult_ = !source;
  SpeedButton7->setEnabled(source);
  SpeedButton39->setEnabled(!source);
}

void TEvalItPage::FollowUndo()
{
  switch (OE->ReplacedState()) {
  case controls::TOvcParaList::TReplacedState::Done:
    ShowsSource(true);
    break;
  case controls::TOvcParaList::TReplacedState::Undone:
    ShowsSource(false);
    break;
  case controls::TOvcParaList::TReplacedState::Gone:
    break;
  }
}

void TEvalItPage::sbtNewProjectClick()
{
  platform::TOpenDialog dialog;
  dialog.Filter = kTextFileFilter;
  dialog.Options = platform::ofHideReadOnly | platform::ofFileMustExist;
  dialog.FileName = OE->FileName();
  if (!dialog.Execute() || !EvalTextMayBeReplaced())
    return;
  OE->SetIsOpen(false);
  OE->SetFileName(dialog.FileName);
  const bool opened = Reported([&] { OE->SetIsOpen(true); });
  // The text is as its file holds it (empty after a failed open).
  savedSource_ = OE->FileText();
  resultSource_ = savedResult_ = savedSource_;
  if (opened) {
    // A loaded text is a source: "Eval it" evaluates it rather than "Edit source" replacing it.
    ShowsSource(true);
    if (OE->HeldAsBytes())
      platform::MessageDlg(platform::HeldAsBytesReason(OE->NotHeld(), OE->Unreadable()) +
                               QStringLiteral(": the text shows the file's bytes and can't be edited, and Save "
                                              "writes them unchanged"),
                           platform::mtWarning, platform::mbOK);
  }
  OE->setFocus();
}

void TEvalItPage::spbSaveClick()
{
  SaveEvalText();
  OE->setFocus();
}

bool TEvalItPage::SaveEvalText()
{
  if (!SavedThroughDialog([this](const QString& name) { OE->SaveToFile(name); }))
    return false;
  (showsResult_ ? savedResult_ : savedSource_) = OE->FileText();
  return true;
}

bool TEvalItPage::SaveResultSource()
{
  const QByteArray bytes(resultSource_.data(), qsizetype(resultSource_.size()));
  if (!SavedThroughDialog([&bytes](const QString& name) { platform::WriteFileAtomic(name, bytes); }))
    return false;
  savedSource_ = resultSource_;
  return true;
}

bool TEvalItPage::ResultSourceUnsaved() const
{
  return showsResult_ && resultSource_ != savedSource_;
}

bool TEvalItPage::ShownTextUnsaved() const
{
  return OE->FileText() != (showsResult_ ? savedResult_ : savedSource_);
}

bool TEvalItPage::HasUnsavedChanges() const
{
  return ResultSourceUnsaved() || ShownTextUnsaved();
}

bool TEvalItPage::ChangesMayBeDropped(const QString& textQuestion)
{
  if (ResultSourceUnsaved() &&
      !MayDropChanges(QStringLiteral("The source of the Eval it result has changes that are not saved. Save the "
                                     "source first?"),
                      [this] { return SaveResultSource(); }))
    return false;
  return !ShownTextUnsaved() || MayDropChanges(textQuestion, [this] { return SaveEvalText(); });
}

bool TEvalItPage::EvalTextMayBeReplaced()
{
  return ChangesMayBeDropped(QStringLiteral("The text has changes that are not saved. Save them first?"));
}

void TEvalItPage::SpeedButton36Click()
{
  const QString title = SpeedButton7->isEnabled() ? QStringLiteral("Source") : QStringLiteral("Result");
  PrintControl(OE, title, QStringLiteral("The text was printed to the file "));
}

bool TEvalItPage::AskSearch(controls::TEditorSearchOptions option)
{
  OE->setFocus();
  return frmFindReplace.Execute(option, OE->UnicodeOf(OE->GetCurrentWord()));
}

void TEvalItPage::SpeedButton20Click()
{
  if (!AskSearch(TfrmFindReplace::kFind))
    return;
  const QString text = frmFindReplace.cmbFind->currentText();
  const std::optional<std::string> find = EightBitOrNothing(text);
  if (!find || !OE->Search(*find, frmFindReplace.Options()))
    ShowNotFound(text);
}

void TEvalItPage::SpeedButton24Click()
{
  if (!AskSearch(TfrmFindReplace::kReplace))
    return;
  const QString text = frmFindReplace.cmbFind->currentText();
  const std::optional<std::string> find = EightBitOrNothing(text);
  if (!find) {
    ShowNotFound(text);
    return;
  }
  const QString replacementText = frmFindReplace.cmbReplace->currentText();
  const std::optional<std::string> replacement = EightBitOrNothing(replacementText);
  if (!replacement) {
    platform::MessageDlg(QStringLiteral("The text can't hold the replacement \"") + replacementText +
                             QStringLiteral("\": nothing was replaced"),
                         platform::mtError, platform::mbOK);
    return;
  }
  const controls::TEditorSearchOptions options = frmFindReplace.Options();
  Reported([&] {
    const int result = OE->Replace(*find, *replacement, options);
    if (result == -1) {
      ShowNotFound(text);
      return;
    }
    // A first call that only selected the next match is followed by one that replaces it, so that each
    // confirmation replaces one occurrence.
    constexpr controls::TEditorSearchOptions kReplaceOne = 0x10;
    if (result == 0 && (options & kReplaceOne) != 0)
      OE->Replace(*find, *replacement, options);
  });
}

void TEvalItPage::OEKeyDown(int& key, platform::TShiftState shift)
{
  using namespace platform;
  const TShiftState mods = shift & (ssCtrl | ssAlt | ssShift);
  if (mods == ssAlt && key == VK_BACK) {
    OE->Undo();
    FollowUndo();
  } else if (mods != ssCtrl) {
    return;
  } else if (key == VK_BACK) {
    OE->Redo();
    FollowUndo();
  } else if (key == 'A') {
    OE->SelectAll(true);
  } else if (key == 'C') {
    OE->CopyToClipboard();
  } else if (key == 'F') {
    SpeedButton20Click();
  } else if (key == 'P') {
    OE->PasteFromClipboard();
  } else if (key == 'R') {
    SpeedButton24Click();
  } else {
    return;
  }
  key = 0;
}

}  // namespace app
