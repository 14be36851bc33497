// The User Functions page: the rows, their editing, their file and its [Files] key.

#include "app/pages/UserFunctionsPage.h"

#include "app/EngineCharValidator.h"
#include "app/EngineText.h"
#include "app/MainWindow.h"
#include "app/pages/PageControls.h"
#include "app/pages/PageFiles.h"

#include "controls/small/TextListBox.h"
#include "engine/state/UserFunctionList.h"
#include "engine/state/UserFunctionsSeam.h"

#include "platform/ClipboardText.h"
#include "platform/CodePage.h"
#include "platform/FileDialogs.h"
#include "platform/MessageDlg.h"
#include "platform/TextFile.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

namespace {

// The rows as the file holds them.
std::vector<std::string> Latin1Lines(const QStringList& rows)
{
  std::vector<std::string> lines;
  for (const QString& row : rows)
    lines.push_back(platform::ToLatin1(row));
  return lines;
}

// The rows as the engine reads them.
std::vector<std::string> EngineLines(const QStringList& rows)
{
  std::vector<std::string> lines;
  for (const QString& row : rows)
    lines.push_back(ToEngineText(row).Text);
  return lines;
}

// The character at index i of a text (a surrogate pair as one).
char32_t CharacterAt(const QString& text, qsizetype i)
{
  const QChar c = text.at(i);
  if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
    return QChar::surrogateToUcs4(c, text.at(i + 1));
  return c.unicode();
}

// Why a line typed on the page is refused; empty when it is taken.
QString Refusal(const QString& line, const TEngineText& text, const engine::TUserFunc& entry)
{
  if (!text.Valid())
    return QStringLiteral("a user function can't hold the character ") +
           platform::DescribedCharacter(CharacterAt(line, text.NotAllowedAt));
  return FromEngineText(entry.Refusal());
}

void SayRefused(const QString& line, const QString& why)
{
  platform::MessageDlg(QStringLiteral("Invalid user function ") + line + QStringLiteral(": ") + why,
                       platform::mtWarning, platform::mbOK);
}

}  // namespace

TUserFunctionsPage::TUserFunctionsPage(TfmCalc& calc) : calc_(calc)
{
  tsUserFuncs = NamedPage("tsUserFuncs");
  auto* column = new QVBoxLayout(tsUserFuncs);
  lbFuncs = NamedListBox(tsUserFuncs, "lbFuncs");
  column->addWidget(lbFuncs, 1);
  auto* row = new QHBoxLayout;
  edFuncName = NamedEdit(tsUserFuncs, "edFuncName");
  edFuncExpres = NamedEdit(tsUserFuncs, "edFuncExpres");
  // The name takes what a file's line does; Add/Modify says why a line is refused.
  GuardEngineEdit(*edFuncName);
  GuardEngineEdit(*edFuncExpres);
  row->addWidget(edFuncName, 1);
  row->addWidget(new QLabel(QStringLiteral("="), tsUserFuncs));
  row->addWidget(edFuncExpres, 3);
  column->addLayout(row);
  connect(lbFuncs, &QListWidget::itemClicked, this, [this] { lbFuncsClick(); });
  auto* buttons = new QHBoxLayout;
  bbAddFunc = ClickButton(tsUserFuncs, QStringLiteral("Add/Modify"), this, [this] { bbAddFuncClick(); });
  bbDeleteFunc = ClickButton(tsUserFuncs, QStringLiteral("Delete"), this, [this] { bbDeleteFuncClick(); });
  BitBtn7 = ClickButton(tsUserFuncs, QStringLiteral("Save"), this, [this] { BitBtn7Click(); });
  BitBtn5 = ClickButton(tsUserFuncs, QStringLiteral("Save As"), this, [this] { BitBtn5Click(); });
  BitBtn8 = ClickButton(tsUserFuncs, QStringLiteral("Load"), this, [this] { BitBtn8Click(); });
  for (QPushButton* button : {bbAddFunc, bbDeleteFunc, BitBtn7, BitBtn5, BitBtn8})
    buttons->addWidget(button);
  buttons->addStretch();
  column->addLayout(buttons);
}

void TUserFunctionsPage::LoadFunctionsFile()
{
  // The file chosen when none is set, or the one set when it exists; nothing else is loaded.
  if ((FunctionsFile.isEmpty() || QFileInfo::exists(FunctionsFile)) &&
      engine::LoadUserFunctions(EngineFileName(FunctionsFile))) {
    TakeLoadedRows();
    return;
  }
  FunctionRows.clear();
  RowsSaved();
  RebuildUserFunctions();
  FillFunctionList();
}

// User functions: the rows are the document as the user wrote it, less the lines a load refused (reported
// then); the engine's entries are what a load of these rows gives, one a row but for empty rows.

void TUserFunctionsPage::RebuildUserFunctions()
{
  engine::SetUserFunctions(EngineLines(FunctionRows));
}

void TUserFunctionsPage::FillFunctionList()
{
  const int current = lbFuncs->currentRow();
  lbFuncs->SetItems(FunctionRows);
  if (current >= 0 && current < lbFuncs->count())
    lbFuncs->setCurrentRow(current);
}

void TUserFunctionsPage::TakeLoadedRows()
{
  FunctionRows.clear();
  for (const std::string& line : engine::KeptUserFunctionLines())
    FunctionRows << platform::FromLatin1(line);
  RowsSaved();
  RebuildUserFunctions();  // the rows' signs read as typed ones
  FillFunctionList();
}

bool TUserFunctionsPage::AddUserFunction(const QString& line)
{
  const TEngineText text = ToEngineText(line);
  const engine::TUserFunc entry(text.Text);
  if (const QString why = Refusal(line, text, entry); !why.isEmpty()) {
    SayRefused(line, why);
    return false;
  }
  // The row of the same name, in any case: calls would reach only one of the two.
  for (int i = 0; i < int(FunctionRows.size()); ++i) {
    const engine::TUserFunc old(ToEngineText(FunctionRows[i]).Text);
    if (old.Valid && !old.Name.empty() && engine::SameUserFunctionName(old.Name, entry.Name)) {
      FunctionRows.removeAt(i);
      break;
    }
  }
  FunctionRows.prepend(line);
  RebuildUserFunctions();
  FillFunctionList();
  return true;
}

void TUserFunctionsPage::lbFuncsClick()
{
  const int row = lbFuncs->currentRow();
  if (row < 0)
    return;
  const QString text = lbFuncs->ItemText(row);
  const qsizetype at = text.indexOf(QLatin1Char('='));
  const QString name = (at < 0 ? text : text.left(at)).trimmed();
  const QString expression = at < 0 ? QString() : text.mid(at + 1).trimmed();
  // A row the edits can't hold whole leaves them as they are.
  if (name.size() > EngineCharValidator::kMaxLength || expression.size() > EngineCharValidator::kMaxLength) {
    platform::MessageDlg(TooLongForAnEdit(), platform::mtWarning, platform::mbOK);
    return;
  }
  edFuncName->setText(name);
  edFuncExpres->setText(expression);
}

void TUserFunctionsPage::bbAddFuncClick()
{
  if (calc_.Calculating())
    return;
  const QString name = edFuncName->text();
  const QString line = name + QStringLiteral(" = ") + edFuncExpres->text();
  // The line would read the name's "=" or ";" as the start of the body or of a comment.
  for (const QChar sign : {QLatin1Char('='), QLatin1Char(';')})
    if (name.contains(sign)) {
      SayRefused(line, QStringLiteral("the name can't hold \"") + sign + QLatin1Char('"'));
      return;
    }
  AddUserFunction(line);
}

void TUserFunctionsPage::bbDeleteFuncClick()
{
  const int row = lbFuncs->currentRow();
  if (calc_.Calculating() || row < 0 || row >= int(FunctionRows.size()))
    return;
  FunctionRows.removeAt(row);
  RebuildUserFunctions();
  FillFunctionList();
}

bool TUserFunctionsPage::SaveRows()
{
  if (!WriteLinesOrSay(FunctionsFile, Latin1Lines(FunctionRows)))
    return false;
  RowsSaved();
  return true;
}

void TUserFunctionsPage::BitBtn7Click()
{
  SaveRows();
}

void TUserFunctionsPage::BitBtn5Click()
{
  platform::TSaveDialog& dialog = calc_.DM.SaveDialog1;
  SetUpFileDialog(dialog, QStringLiteral("Save functions to File"), QStringLiteral("FNC"),
                  QStringLiteral("User functions files (*.FNC)|*.FNC"),
                  platform::ofOverwritePrompt | platform::ofHideReadOnly);
  if (!dialog.Execute() || !WriteLinesOrSay(dialog.FileName, Latin1Lines(FunctionRows)))
    return;
  RowsSaved();
  FunctionsFile = dialog.FileName;
  WriteFilesKey(QStringLiteral("Functions"), FunctionsFile);
}

void TUserFunctionsPage::BitBtn8Click()
{
  if (calc_.Calculating())
    return;
  platform::TOpenDialog& dialog = calc_.DM.OpenDialog1;
  if (!ChooseFileToLoad(dialog, QStringLiteral("Load functions from File"), QStringLiteral("FNC"),
                        QStringLiteral("User functions files (*.FNC)|*.FNC")) ||
      !RowsMayBeDropped())
    return;
  // A file that cannot be read leaves the rows and the functions as they were.
  if (engine::LoadUserFunctions(EngineFileName(dialog.FileName)))
    TakeLoadedRows();
}

bool TUserFunctionsPage::RowsMayBeDropped()
{
  return !HasUnsavedChanges() || MayDropChanges(kUnsavedFunctionsQuestion, [this] { return SaveRows(); });
}

}  // namespace app
