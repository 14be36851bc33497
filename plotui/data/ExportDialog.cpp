/*
 * Runs the Export window. Execute lists the plot's series and shows the window modally. Each
 * change to the series selection, a check box, a column, the delimiter or the user delimiter
 * rebuilds the preview. The two copy buttons write out the preview's lines as shown. BuildPreview
 * collects the selected series from the pointers stored in the list items and the graph's title,
 * foot and axis names, and passes them with Options() to BuildExportLines. The handlers share the
 * plot pointer set by Execute and the building_ flag, so no preview is built before Execute has
 * run. Copying is refused, with a message, when no series is selected or the columns are not
 * accepted.
 */
#include "plotui/data/ExportDialog.h"

#include "plotui/Plot.h"
#include "plotui/dialogs/NamedControls.h"
#include "plotui/series/Series.h"

#include "platform/AtomicFile.h"
#include "platform/ClipboardText.h"
#include "platform/Exceptions.h"
#include "platform/FileDialogs.h"
#include "platform/MessageDlg.h"
#include "platform/RadioGroup.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace plotui {

namespace {

// The radio group's item index is cast straight to TExportDelimiter, so the items must be listed
// in the enum's order: Automatic 0, Space 1, Comma 2, Tab 3, Slash 4, User define 5.
constexpr int kUserDefine = int(TExportDelimiter::UserDefine);
constexpr int kComma = int(TExportDelimiter::Comma);
constexpr int kTab = int(TExportDelimiter::Tab);


}  // namespace

TfmExports::TfmExports(QWidget* parent) : Form(parent)
{
  setObjectName(QStringLiteral("fmExports"));
  setWindowTitle(QStringLiteral("Export"));

  clSeries = new QListWidget(this);
  clSeries->setObjectName(QStringLiteral("clSeries"));
  // With MultiSelection a click toggles one item without any modifier key, so several series can
  // be chosen for one export.
  clSeries->setSelectionMode(QAbstractItemView::MultiSelection);
  // The defaults "1" and "2" are one of the two column pairs ExportColumnsAccepted allows, so the
  // first preview is accepted.
  edXColumn = NamedEdit(this, "edXColumn", QStringLiteral("1"));
  edYColumn = NamedEdit(this, "edYColumn", QStringLiteral("2"));
  chName = NamedCheck(this, "chName", QStringLiteral("Name"), true);
  chTitle = NamedCheck(this, "chTitle", QStringLiteral("Title"), false);
  chXAxis = NamedCheck(this, "chXAxis", QStringLiteral("X Axis"), true);
  chYAxis = NamedCheck(this, "chYAxis", QStringLiteral("Y Axis"), true);
  chFoot = NamedCheck(this, "chFoot", QStringLiteral("Foot"), false);
  cbClearClipBoard = NamedCheck(this, "cbClearClipBoard", QStringLiteral("Clear clipboard"), true);
  rgDelimiters = new platform::RadioGroup(this);
  rgDelimiters->setObjectName(QStringLiteral("rgDelimiters"));
  rgDelimiters->setTitle(QStringLiteral("Delimiters"));
  rgDelimiters->SetColumns(3);
  rgDelimiters->SetItems({QStringLiteral("Automatic"), QStringLiteral("Space"), QStringLiteral("Comma"),
                          QStringLiteral("Tab"), QStringLiteral("Slash"), QStringLiteral("User define")});
  // Tab here matches the default Delimiter of TExportOptions.
  rgDelimiters->SetItemIndex(kTab);
  // "(none)" stands in the field only while it is disabled; choosing User define clears it.
  edUserDefine = NamedEdit(this, "edUserDefine", QStringLiteral("(none)"));
  edUserDefine->setEnabled(false);
  Memo1 = new QListWidget(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setUniformItemSizes(true);
  btFile = NamedPushButton(this, "btFile", QStringLiteral("Copy to &file"));
  btClipboard = NamedPushButton(this, "btClipboard", QStringLiteral("Copy to &Clipboard"));
  btClose = NamedPushButton(this, "btClose", QStringLiteral("C&lose"));

  auto* columns = new QGridLayout;
  columns->addWidget(new QLabel(QStringLiteral("X column"), this), 0, 0);
  columns->addWidget(edXColumn, 0, 1);
  columns->addWidget(new QLabel(QStringLiteral("Y column"), this), 1, 0);
  columns->addWidget(edYColumn, 1, 1);
  auto* checks = new QVBoxLayout;
  for (QCheckBox* box : {chName, chTitle, chXAxis, chYAxis, chFoot, cbClearClipBoard})
    checks->addWidget(box);
  auto* user = new QHBoxLayout;
  user->addWidget(new QLabel(QStringLiteral("User delimiters"), this));
  user->addWidget(edUserDefine);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btFile);
  buttons->addWidget(btClipboard);
  buttons->addStretch();
  buttons->addWidget(btClose);
  auto* left = new QVBoxLayout;
  left->addWidget(clSeries, 1);
  left->addLayout(columns);
  left->addLayout(checks);
  auto* right = new QVBoxLayout;
  right->addWidget(rgDelimiters);
  right->addLayout(user);
  right->addWidget(Memo1, 1);
  auto* top = new QHBoxLayout;
  top->addLayout(left);
  top->addLayout(right, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(buttons);
  resize(560, 420);

  // BuildPreview returns at once while no row is current, so clicks before any item has become
  // current build nothing.
  connect(clSeries, &QListWidget::itemClicked, this, [this] { BuildPreview(); });
  for (QCheckBox* box : {chName, chTitle, chXAxis, chYAxis, chFoot})
    connect(box, &QCheckBox::clicked, this, [this] { BuildPreview(); });
  // Enter or leaving the edit: taken here, the window's default button never sees it.
  for (QLineEdit* edit : {edXColumn, edYColumn})
    connect(edit, &QLineEdit::editingFinished, this, [this] { BuildPreview(); });
  // Return and leaving the user text confirm it alike, edited or not.
  connect(edUserDefine, &QLineEdit::returnPressed, this, [this] { edUserDefineExit(); });
  // The filter catches the user delimiter edit losing focus; eventFilter decides whether that
  // confirms the text.
  edUserDefine->installEventFilter(this);
  rgDelimiters->OnClick = [this] { rgDelimitersClick(); };
  connect(btFile, &QPushButton::clicked, this, [this] { btFileClick(); });
  connect(btClipboard, &QPushButton::clicked, this, [this] { btClipboardClick(); });
  // Enter belongs to the edits: no button is the default.
  for (QPushButton* button : {btFile, btClipboard, btClose})
    button->setAutoDefault(false);
  // Close ends the modal run with mrCancel, and as the cancel button it also answers Escape.
  BindModalButton(btClose, platform::mrCancel);
  SetCancelButton(btClose);
}

TfmExports::~TfmExports() = default;

bool TfmExports::eventFilter(QObject* watched, QEvent* event)
{
  // Another window taking the activation (a message box, a menu) leaves the focus where it is.
  if (watched == edUserDefine && event->type() == QEvent::FocusOut && isVisible()) {
    // ActiveWindowFocusReason and PopupFocusReason mean another window or a menu took the focus.
    // Only other reasons, such as Tab or a click on another control, confirm the text. The error
    // message box that a rebuild may show therefore does not confirm the field again.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
      edUserDefineExit();
  }
  // The event is passed on to the base class, not consumed, so the edit still gets its focus
  // change.
  return Form::eventFilter(watched, event);
}

void TfmExports::Execute(TPlot& plot)
{
  // BuildPreview does nothing while plot_ is null, so the handlers are inert until this is set.
  plot_ = &plot;
  clSeries->clear();
  const plot::TGraph& graph = *plot.Graph;
  // The walk runs from the top layer down and skips layers that are not TSeries. Layers [grid, A,
  // B] list as B, A.
  for (int i = graph.GetLayerCount() - 1; i >= 0; --i)
    if (auto* series = dynamic_cast<TSeries*>(graph.GetLayer(i))) {
      auto* item = new QListWidgetItem(series->Name, clSeries);
      // The series pointer rides in the item as void*, and BuildPreview casts it back. The list is
      // rebuilt on each Execute, so the pointers come from the plot just passed.
      item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(series)));
    }
  clSeries->setFocus();
  ShowModal();
}

TExportOptions TfmExports::Options() const
{
  TExportOptions o;
  o.Name = chName->isChecked();
  o.Title = chTitle->isChecked();
  o.XAxis = chXAxis->isChecked();
  o.YAxis = chYAxis->isChecked();
  o.Foot = chFoot->isChecked();
  o.XColumn = edXColumn->text();
  o.YColumn = edYColumn->text();
  // ItemIndex() can be -1 when no item is checked. It is clamped to 0, which is Automatic.
  o.Delimiter = static_cast<TExportDelimiter>(std::max(0, rgDelimiters->ItemIndex()));
  o.UserText = edUserDefine->text();
  return o;
}

void TfmExports::BuildPreview()
{
  // building_ blocks nested rebuilds, for example from events handled while the column message box
  // is open.
  if (building_ || !plot_ || clSeries->currentRow() < 0)
    return;
  building_ = true;
  Memo1->clear();
  // The chosen series keep the list's order, top layer first.
  std::vector<TSeries*> chosen;
  for (int i = 0; i < clSeries->count(); ++i)
    if (clSeries->item(i)->isSelected())
      chosen.push_back(static_cast<TSeries*>(clSeries->item(i)->data(Qt::UserRole).value<void*>()));
  const plot::TGraph& graph = *plot_->Graph;
  TExportSource source;
  source.TitleLines = graph.Title->Lines;
  source.FootLines = graph.Foot->Lines;
  source.XAxisName = graph.XAxis->Name;
  source.YAxisName = graph.YAxis->Name;
  QStringList lines;
  // When the columns are refused, the lines built before the refusal (the first series' name and
  // title lines) are still shown above the message.
  const bool valid = BuildExportLines(chosen, Options(), source, lines);
  Memo1->addItems(lines);
  if (!valid)
    RefuseColumns();
  // The flag is cleared only after the message box closes, so no rebuild starts while it is open.
  building_ = false;
}

void TfmExports::RefuseColumns()
{
  platform::MessageDlg(QString::fromLatin1(kExportColumnMessage), platform::mtError, platform::mbOK);
  edXColumn->setFocus();
}

void TfmExports::rgDelimitersClick()
{
  // For User define the field is emptied and focused, but nothing is rebuilt until the text is
  // confirmed by Return or by leaving the field.
  if (rgDelimiters->ItemIndex() == kUserDefine) {
    edUserDefine->clear();
    edUserDefine->setEnabled(true);
    edUserDefine->setFocus();
    return;
  }
  // Any other choice puts back the placeholder, disables the field and rebuilds at once with the
  // new separator.
  edUserDefine->setText(QStringLiteral("(none)"));
  edUserDefine->setEnabled(false);
  BuildPreview();
}

void TfmExports::edUserDefineExit()
{
  // Leaving the field after another delimiter was picked does nothing, because rgDelimitersClick
  // has already rebuilt.
  if (rgDelimiters->ItemIndex() != kUserDefine)
    return;
  // An empty user delimiter falls back to Comma, so the preview never joins columns with an empty
  // separator.
  if (edUserDefine->text().isEmpty()) {
    rgDelimiters->SetItemIndex(kComma);
    edUserDefine->setText(QStringLiteral("(none)"));
    edUserDefine->setEnabled(false);
  }
  BuildPreview();
}

// The copy is read back from the preview widget, so what is written is exactly what is on screen.
QStringList TfmExports::PreviewLines() const
{
  QStringList lines;
  lines.reserve(Memo1->count());
  for (int i = 0; i < Memo1->count(); ++i)
    lines.append(Memo1->item(i)->text());
  return lines;
}

bool TfmExports::SeriesChosen() const
{
  for (int i = 0; i < clSeries->count(); ++i)
    if (clSeries->item(i)->isSelected())
      return true;
  // An empty list means the plot has no series; otherwise the user has not selected one.
  const char* const missing = clSeries->count() == 0 ? kExportNoSeriesMessage : kExportNoChoiceMessage;
  platform::MessageDlg(QString::fromLatin1(missing), platform::mtInformation, platform::mbOK);
  return false;
}

bool TfmExports::CopyAllowed()
{
  // The series check comes first, so an empty choice gives that message, not the column message.
  if (!SeriesChosen())
    return false;
  // The field said so when it was left; the copy says it again and writes nothing.
  if (!ExportColumnsAccepted(Options())) {
    RefuseColumns();
    return false;
  }
  return true;
}

void TfmExports::btFileClick()
{
  if (!CopyAllowed())
    return;
  platform::TSaveDialog dialog;
  dialog.Title = QStringLiteral("Save to file");
  // The filter string puts the description and the pattern on either side of "|".
  dialog.Filter = QStringLiteral("TEXT files (*.*)|*.*");
  dialog.Options = platform::ofOverwritePrompt | platform::ofHideReadOnly | platform::ofPathMustExist;
  if (!dialog.Execute())
    return;
  try {
    // ExportBytes ends each line with CR LF and picks Latin-1 or UTF-8. Only EFileError becomes a
    // message; other exceptions pass on.
    platform::WriteFileAtomic(dialog.FileName, ExportBytes(PreviewLines()));
  } catch (const platform::EFileError&) {
    platform::MessageDlg(QStringLiteral("Can not create file ") + dialog.FileName, platform::mtError,
                         platform::mbOK);
  }
}

void TfmExports::btClipboardClick()
{
  if (!CopyAllowed())
    return;
  // The clipboard's text is replaced as a whole, so clearing it first changes nothing more.
  QString text;
  // Each line, including the last, is followed by platform::kClipboardLineEnd before the whole
  // text goes to the clipboard as Latin-1.
  for (const QString& line : PreviewLines())
    text += line + QString::fromLatin1(platform::kClipboardLineEnd);
  platform::SetClipboardText(platform::ToLatin1(text));
}

}  // namespace plotui
