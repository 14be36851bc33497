/*
 * Shows a text file's lines so the user can pick the X and Y columns and the delimiters. A list
 * model turns each raw line into text only when the view asks for it, so the window holds no
 * second copy of the file. OK closes the window only when both column edits pass their range
 * checks. After that, the caller calls TakeChoices, which reads the columns again and writes the
 * chosen delimiter characters into the caller's table. The lines passed in are only referenced, so
 * they must stay alive as long as the window does.
 */
#include "plotui/data/FileDataDialog.h"

#include "plotui/data/ImportText.h"
#include "plotui/data/TextFileLines.h"
#include "plotui/dialogs/NamedControls.h"

#include "platform/MessageDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QAbstractListModel>

namespace plotui {

namespace {

// User delimiters fill table slots 4 and up, after the four fixed ones, so at most six are
// allowed.
constexpr int kMaxUserDelimiters = 6;

// The file's lines as the list shows them: each made into text only when it comes into view.
class TLinesModel : public QAbstractListModel {
public:
  // The model keeps a reference, not a copy, of the lines.
  TLinesModel(const TTextFileLines& lines, QObject* parent) : QAbstractListModel(parent), lines_(lines) {}
  // A valid parent means a child row; the model is a flat list and reports none there.
  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : lines_.Count(); }
  QVariant data(const QModelIndex& index, int role) const override
  {
    if (role != Qt::DisplayRole || !index.isValid())
      return {};
    const std::string_view line = lines_.Line(index.row());
    // Each byte becomes one character through Latin-1, so any file bytes can be shown.
    return QString::fromLatin1(line.data(), qsizetype(line.size()));
  }

private:
  const TTextFileLines& lines_;
};

bool ReadColumn(const QLineEdit& edit, int& column)
{
  bool ok = false;
  // Surrounding spaces are ignored: " 3 " reads 3, while "3a" or an empty text fails.
  column = edit.text().trimmed().toInt(&ok);
  return ok;
}

}  // namespace

TfmFileData::TfmFileData(const TTextFileLines& lines, QWidget* parent) : Form(parent)
{
  setObjectName(QStringLiteral("fmFileData"));
  setWindowTitle(QStringLiteral("Show data"));
  lines_ = new TLinesModel(lines, this);
  Memo = new QListView(this);
  Memo->setObjectName(QStringLiteral("Memo"));
  Memo->setUniformItemSizes(true);
  Memo->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo->setModel(lines_);
  edXColumn = NamedEdit(this, "edXColumn");
  edYColumn = NamedEdit(this, "edYColumn");
  auto* delimiters = new QGroupBox(QStringLiteral("Delimiters"), this);
  chSpace = NamedCheck(delimiters, "chSpace", QStringLiteral("Space"), true);
  chComma = NamedCheck(delimiters, "chComma", QStringLiteral("Comma"), true);
  chTab = NamedCheck(delimiters, "chTab", QStringLiteral("Tab"), true);
  chSlash = NamedCheck(delimiters, "chSlash", QStringLiteral("Slash"), false);
  chNull = NamedCheck(delimiters, "chNull", QStringLiteral("Null"), false);
  chUser = NamedCheck(delimiters, "chUser", QStringLiteral("User define"), false);
  edUser = NamedEdit(this, "edUser", QStringLiteral("(none)"));
  edUser->setEnabled(false);
  btOk = NamedPushButton(this, "btOk", QStringLiteral("&OK"));
  btCancel = NamedPushButton(this, "btCancel", QStringLiteral("&Cancel"));

  auto* checks = new QGridLayout(delimiters);
  QCheckBox* const boxes[] = {chSpace, chComma, chTab, chSlash, chNull, chUser};
  // Six boxes in two rows of three: row i / 3, column i % 3.
  for (int i = 0; i < 6; ++i)
    checks->addWidget(boxes[i], i / 3, i % 3);
  auto* side = new QGridLayout;
  side->addWidget(new QLabel(QStringLiteral("X column"), this), 0, 0);
  side->addWidget(edXColumn, 0, 1);
  side->addWidget(new QLabel(QStringLiteral("Y column"), this), 1, 0);
  side->addWidget(edYColumn, 1, 1);
  side->addWidget(delimiters, 2, 0, 1, 2);
  side->addWidget(new QLabel(QStringLiteral("User delimiters"), this), 3, 0);
  side->addWidget(edUser, 3, 1);
  side->setRowStretch(4, 1);
  side->addWidget(btOk, 5, 0);
  side->addWidget(btCancel, 5, 1);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(Memo, 1);
  layout->addLayout(side);
  resize(560, 360);

  // Both columns must be integers from 1 to 1000; the names label the checks.
  xValidate_ = std::make_unique<plot::TIntValidate>(1, 1000, edXColumn, this, QStringLiteral("X Column"));
  yValidate_ = std::make_unique<plot::TIntValidate>(1, 1000, edYColumn, this, QStringLiteral("Y Column"));
  // The user's delimiters can be typed only while they are chosen.
  connect(chUser, &QCheckBox::toggled, this, [this](bool on) {
    edUser->setEnabled(on);
    if (on && edUser->text() == QLatin1String("(none)"))
      edUser->clear();
  });
  connect(btOk, &QPushButton::clicked, this, [this] { btOkClick(); });
  BindModalButton(btCancel, platform::mrCancel);
  SetDefaultButton(btOk);
  SetCancelButton(btCancel);
}

TfmFileData::~TfmFileData() = default;

void TfmFileData::btOkClick()
{
  // The Y check runs only after the X check passes; the window stays open unless both pass.
  if (xValidate_->Check() && yValidate_->Check())
    SetModalResult(platform::mrOk);
}

bool TfmFileData::TakeChoices(TDelimiterTable& table, int& xColumn, int& yColumn)
{
  if (!ReadColumn(*edXColumn, xColumn)) {
    platform::MessageDlg(QStringLiteral("Column for X undefined"), platform::mtError, platform::mbOK);
    return false;
  }
  if (!ReadColumn(*edYColumn, yColumn)) {
    platform::MessageDlg(QStringLiteral("Column for Y undefined"), platform::mtError, platform::mbOK);
    return false;
  }
  // The length is counted in characters of the edit text; seven or more are refused before the
  // table is touched.
  if (chUser->isChecked() && edUser->text().size() > kMaxUserDelimiters) {
    platform::MessageDlg(QStringLiteral("The number of User Define charakters must be <=6."), platform::mtError,
                         platform::mbOK);
    return false;
  }
  // An unchecked delimiter leaves '\0' in its slot.
  table.Chars[0] = chSpace->isChecked() ? ' ' : '\0';
  table.Chars[1] = chComma->isChecked() ? ',' : '\0';
  table.Chars[2] = chTab->isChecked() ? '\t' : '\0';
  table.Chars[3] = chSlash->isChecked() ? '/' : '\0';
  // Count changes only with User define on: "; |" fills slots 4 to 6 and sets Count to 7.
  // Otherwise Count stays as the table had it.
  if (chUser->isChecked()) {
    const QByteArray user = edUser->text().toLatin1();
    for (int i = 0; i < user.size(); ++i)
      table.Chars[std::size_t(4 + i)] = user[i];
    table.Count = 4 + int(user.size());
  }
  return true;
}

}  // namespace plotui
