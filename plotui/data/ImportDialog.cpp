/*
 * Edits one series' points in a two-column grid. EditSeries copies the points of the given or a
 * new series into grid_ and into parallel arrays indexed by point, then runs the window modally.
 * grid_ holds all cell texts: the grid control draws from it and writes edits back into it. Every
 * command that reads or changes grid_ (paste, file load, row and column tools, OK) first calls
 * TakeGrid to close an open cell editor. It then changes grid_ and calls ShowGrid to sync the row
 * count and repaint. ImportDelimiters() is the delimiter table shared by both pastes and the file
 * load, and the file load's choices are written into it. OkClick turns the grid back into points
 * and applies the series settings. It adds a new series to the graph only then.
 */
#include "plotui/data/ImportDialog.h"

#include "plotui/data/ExportText.h"
#include "plotui/data/FieldsDialog.h"
#include "plotui/data/FileDataDialog.h"
#include "plotui/data/ImportGlyphs.h"
#include "plotui/data/TextFileLines.h"
#include "plotui/dialogs/MarkerStyleDialog.h"
#include "plotui/dialogs/NamedControls.h"
#include "plotui/series/Series.h"
#include "plotui/series/SeriesLegend.h"

#include "plot/graph/Graph.h"

#include "platform/ClipboardText.h"
#include "platform/ExceptionBoundary.h"
#include "platform/Exceptions.h"
#include "platform/FileDialogs.h"
#include "platform/Menus.h"
#include "platform/MessageDlg.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"
#include "platform/TextFile.h"
#include "platform/ToolBar.h"
#include "platform/UpDown.h"
#include "platform/VirtualKeys.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>

#include <algorithm>

namespace plotui {

namespace {

// The grid shows seven significant digits; rows that still map to a point get its exact values
// back in RebuildPoints.
constexpr int kShownDigits = 7;
// The colour given to points from rows that map to no original point.
constexpr platform::TColor kNewPointColor = 32768;

// An axis without a name is headed by the fallback letter.
QString AxisCaption(const QString& name, const char* fallback)
{
  return name.isEmpty() ? QString::fromLatin1(fallback) : name;
}

QString Quoted(const QString& text) { return QStringLiteral("\"") + text + QStringLiteral("\""); }

}  // namespace

TfmGraphImport::TfmGraphImport(QWidget* parent) : Form(parent)
{
  setObjectName(QStringLiteral("fmGraphImport"));
  setWindowTitle(QStringLiteral("Paste Series from Clipboard"));

  MainMenu = std::make_unique<platform::TMainMenu>(*this);
  GridMenu = std::make_unique<platform::TPopupMenu>();
  ToolBar = new platform::TToolBar(this);
  ToolBar->setObjectName(QStringLiteral("ToolBar"));
  // Toolbar clicks run their command through platform::Guard; the menu items call the same
  // commands directly.
  sbPaste = &ToolBar->AddButton(QStringLiteral("sbPaste"), QStringLiteral("Paste from Clipboard"),
                                [this] { platform::Guard([this] { PasteAsIs(); }); });
  sbPasteFields = &ToolBar->AddButton(QStringLiteral("sbPasteFields"), QStringLiteral("Paste from Clipboard by Fields"),
                                      [this] { platform::Guard([this] { PasteByFieldNames(); }); });
  ToolBar->AddSeparator();
  sbOpen = &ToolBar->AddButton(QStringLiteral("sbOpen"), QStringLiteral("Load from ASCII file"),
                               [this] { platform::Guard([this] { OpenTextFile(); }); });
  sbPaste->SetGlyph(PasteGlyph());
  sbPasteFields->SetGlyph(PasteFieldsGlyph());
  sbOpen->SetGlyph(OpenFileGlyph());

  edXHeader = NamedEdit(this, "edXHeader");
  edXHeader->setReadOnly(true);
  edYHeader = NamedEdit(this, "edYHeader");
  edYHeader->setReadOnly(true);
  sgMain = new platform::TStringGrid(this);
  sgMain->setObjectName(QStringLiteral("sgMain"));
  sgMain->SetColCount(TImportGrid::kCols);
  sgMain->SetRowCount(TImportGrid::kMinRows);
  sgMain->SetFixedCols(0);
  sgMain->SetFixedRows(0);
  sgMain->SetDefaultColWidth(80);
  // The editing bit is ORed into the existing options, which stay as they were.
  sgMain->SetOptions(sgMain->Options() | (1u << platform::goEditing));
  // The grid shows grid_ and edits go straight into it: the control itself holds no texts but those
  // typed, so a file of millions of rows is not held a second time.
  sgMain->OnDrawCell = [this](platform::TCanvas& canvas, int col, int row, const platform::TRect& rect,
                              platform::TGridDrawState state) { DrawCell(canvas, col, row, rect, state); };
  // The text the editor starts with is saved so Escape can restore it.
  sgMain->OnGetEditText = [this](int col, int row, QString& text) {
    text = grid_.Cell(col, row);
    textBeforeEdit_ = text;
  };
  // Only a changed text is written, so opening and leaving a cell unedited leaves grid_ as it was.
  sgMain->OnSetEditText = [this](int col, int row, const QString& text) {
    if (grid_.Cell(col, row) != text)
      grid_.SetCell(col, row, text);
  };
  // Escape gives the cell back the text it had when the editor came to it.
  sgMain->OnKeyDown = [this](int& key, platform::TShiftState) {
    if (key != platform::VK_ESCAPE || !sgMain->EditorMode())
      return;
    // Zeroing the key keeps the grid from handling Escape itself.
    key = 0;
    const int col = sgMain->Col();
    const int row = sgMain->Row();
    // Closing the editor can pass the typed text to OnSetEditText, so the comparison and restore
    // come after it.
    sgMain->HideEditor();
    if (grid_.Cell(col, row) != textBeforeEdit_)
      grid_.SetCell(col, row, textBeforeEdit_);
    sgMain->SetCells(col, row, QString());  // the control's own copy of the typed text
  };
  sgMain->OnMouseDown = [this](platform::TMouseButton button, platform::TShiftState, int x, int y) {
    if (button != platform::mbRight)
      return;
    // The popup position is turned from grid coordinates into screen coordinates.
    const QPoint at = sgMain->mapToGlobal(QPoint(x, y));
    GridMenu->Popup(at.x(), at.y());
  };

  gbSeries = new QGroupBox(QStringLiteral("Series Properties"), this);
  gbSeries->setObjectName(QStringLiteral("gbSeries"));
  edSeriesName = NamedEdit(gbSeries, "edSeriesName");
  cbSeriesStyle = new QComboBox(gbSeries);
  cbSeriesStyle->setObjectName(QStringLiteral("cbSeriesStyle"));
  cbSeriesStyle->addItems({QStringLiteral("Points"), QStringLiteral("Line"), QStringLiteral("Line and Point "),
                           QStringLiteral("Area"), QStringLiteral("Bar"), QStringLiteral("Bar Z-Order")});
  cbSeriesLineStyle = new QComboBox(gbSeries);
  cbSeriesLineStyle->setObjectName(QStringLiteral("cbSeriesLineStyle"));
  cbSeriesLineStyle->addItems({QStringLiteral("Solid"), QStringLiteral("Dash "), QStringLiteral("Dot"),
                               QStringLiteral("DashDot"), QStringLiteral("DashDotDot "), QStringLiteral("Clear")});
  edLineWidth = NamedEdit(gbSeries, "edLineWidth");
  edLineWidth->setReadOnly(true);
  udLineWidth = new platform::UpDown(gbSeries);
  udLineWidth->setObjectName(QStringLiteral("udLineWidth"));
  udLineWidth->SetMin(1);
  udLineWidth->SetMax(10);
  // The width edit is read-only and set through the up-down, between 1 and 10.
  udLineWidth->SetAssociate(edLineWidth);
  chShowInLegend = NamedCheck(gbSeries, "chShowInLegend", QStringLiteral("Show In Legend"));
  chShowInLegend->setVisible(false);
  btSymbols = NamedPushButton(this, "btSymbols", QStringLiteral("Symbols..."));
  btColor = NamedPushButton(this, "btColor", QStringLiteral("Color..."));
  BitBtn1 = NamedPushButton(this, "BitBtn1", QStringLiteral("&OK"));
  btCancel = NamedPushButton(this, "btCancel", QStringLiteral("Cancel"));

  auto* series = new QGridLayout(gbSeries);
  series->addWidget(new QLabel(QStringLiteral("Name"), gbSeries), 0, 0);
  series->addWidget(edSeriesName, 0, 1, 1, 2);
  series->addWidget(new QLabel(QStringLiteral("Style"), gbSeries), 1, 0);
  series->addWidget(cbSeriesStyle, 1, 1, 1, 2);
  series->addWidget(new QLabel(QStringLiteral("Line Style"), gbSeries), 2, 0);
  series->addWidget(cbSeriesLineStyle, 2, 1, 1, 2);
  series->addWidget(new QLabel(QStringLiteral("Line Width"), gbSeries), 3, 0);
  series->addWidget(edLineWidth, 3, 1);
  series->addWidget(udLineWidth, 3, 2);
  series->addWidget(chShowInLegend, 4, 0, 1, 3);
  auto* headers = new QHBoxLayout;
  headers->setSpacing(0);
  headers->addWidget(edXHeader);
  headers->addWidget(edYHeader);
  auto* left = new QVBoxLayout;
  left->addLayout(headers);
  left->addWidget(sgMain, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(gbSeries);
  right->addWidget(btSymbols);
  right->addWidget(btColor);
  right->addStretch();
  right->addWidget(BitBtn1);
  right->addWidget(btCancel);
  auto* body = new QHBoxLayout;
  body->addLayout(left, 1);
  body->addLayout(right);
  auto* layout = new QVBoxLayout(this);
  // The menu bar sits in the layout above the toolbar.
  layout->setMenuBar(&MainMenu->Bar());
  layout->addWidget(ToolBar);
  layout->addLayout(body, 1);
  BuildMenus();
  resize(440, 420);

  connect(edSeriesName, &QLineEdit::textChanged, this, [this] { NameChange(); });
  connect(btSymbols, &QPushButton::clicked, this, [this] { SymbolsClick(); });
  connect(btColor, &QPushButton::clicked, this, [this] { ColorClick(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { OkClick(); });
  BindModalButton(btCancel, platform::mrCancel);
  SetDefaultButton(BitBtn1);
  SetCancelButton(btCancel);
  // The paste commands follow the clipboard and are enabled only while it holds text.
  if (QClipboard* clipboard = QGuiApplication::clipboard())
    connect(clipboard, &QClipboard::dataChanged, this, [this] { UpdatePasteCommands(); });
  UpdatePasteCommands();
}

TfmGraphImport::~TfmGraphImport() = default;

void TfmGraphImport::BuildMenus()
{
  platform::TMenuItem& root = MainMenu->Items();
  platform::TMenuItem& file = root.Add(QStringLiteral("miFile"), QStringLiteral("&File"));
  file.Add(QStringLiteral("miOpen"), QStringLiteral("Open"), [this] { OpenTextFile(); });
  file.AddLine();
  file.Add(QStringLiteral("miExit"), QStringLiteral("E&xit"));
  platform::TMenuItem& paste = root.Add(QStringLiteral("miPaste"), QStringLiteral("&Paste"));
  paste.Add(QStringLiteral("miAsIs"), QStringLiteral("&As Is"), [this] { PasteAsIs(); });
  paste.Add(QStringLiteral("miUseFieldsName"), QStringLiteral("&Use Fields Name"), [this] { PasteByFieldNames(); });
  platform::TMenuItem& tools = root.Add(QStringLiteral("miTools"), QStringLiteral("&Tools"));
  tools.Add(QStringLiteral("miInsertRow"), QStringLiteral("&Insert Row"), [this] { InsertRow(); });
  tools.Add(QStringLiteral("miDeleteRow"), QStringLiteral("&Delete Row"), [this] { DeleteRow(); });
  tools.AddLine();
  tools.Add(QStringLiteral("miEraseColumn"), QStringLiteral("Erase &Column"), [this] { EraseColumn(); });
  tools.Add(QStringLiteral("miEraseAll"), QStringLiteral("&Erase All"), [this] { EraseAll(); });

  platform::TMenuItem& popup = GridMenu->Items();
  popup.Add(QStringLiteral("pmPaste"), QStringLiteral("&Paste"), [this] { PasteAsIs(); });
  popup.Add(QStringLiteral("pmPasteFields"), QStringLiteral("Paste by &Field Name"), [this] { PasteByFieldNames(); });
  popup.AddLine();
  popup.Add(QStringLiteral("pmInsertRow"), QStringLiteral("Insert &Row"), [this] { InsertRow(); });
  popup.Add(QStringLiteral("pmDeleteRow"), QStringLiteral("D&elete Row"), [this] { DeleteRow(); });
  popup.AddLine();
  popup.Add(QStringLiteral("pmEraseAll"), QStringLiteral("Erase &All"), [this] { EraseAll(); });
  popup.Add(QStringLiteral("pmEraseColumn"), QStringLiteral("Erase &Column"), [this] { EraseColumn(); });
}

void TfmGraphImport::UpdatePasteCommands()
{
  const bool text = platform::ClipboardHasText();
  sbPaste->SetEnabled(text);
  sbPasteFields->SetEnabled(text);
  platform::TMenuItem& root = MainMenu->Items();
  // BuildMenus runs in the constructor before the first call here, so both items are present.
  root.Find(QStringLiteral("miAsIs"))->SetEnabled(text);
  root.Find(QStringLiteral("miUseFieldsName"))->SetEnabled(text);
}

// With no series given, a new line-and-point series is made with the graph's free colour, or black
// if none is free. newSeries_ owns it until OkClick moves it into the graph. The reset after the
// modal run destroys it if the window was cancelled.
bool TfmGraphImport::EditSeries(plot::TGraph& graph, TSeries* series)
{
  graph_ = &graph;
  edXHeader->setText(AxisCaption(graph.XAxis->Name, "X"));
  edYHeader->setText(AxisCaption(graph.YAxis->Name, "Y"));
  if (series) {
    series_ = series;
    setWindowTitle(QStringLiteral("Edit Series - [ ") + series->Name + QStringLiteral(" ]"));
  } else {
    newSeries_ = std::make_unique<TSeries>(graph, QStringLiteral("New Series"), plot::kStyleLineAndPoint,
                                           graph.GetFreeColor().value_or(platform::clBlack));
    series_ = newSeries_.get();
    setWindowTitle(QStringLiteral("Add Series - [ New Series ]"));
  }
  ColorDialog.Color = series_->GetColor();
  // A style not among kImportStyles leaves the combo at -1, and OkClick then keeps the series'
  // style.
  const auto* style = std::find(std::begin(kImportStyles), std::end(kImportStyles), series_->GetStyle());
  cbSeriesStyle->setCurrentIndex(style == std::end(kImportStyles) ? -1 : int(style - std::begin(kImportStyles)));
  cbSeriesLineStyle->setCurrentIndex(series_->GetLineStyle());
  edSeriesName->setText(series_->Name);
  udLineWidth->SetPosition(series_->GetLineWidthPixels());

  const int count = series_->GetCount();
  // Row i starts with origin i, tying it to points_[i] and records_[i].
  grid_.Reset(count);
  records_.clear();
  records_.reserve(std::size_t(count));
  points_.resize(std::size_t(count));
  for (int i = 0; i < count; ++i) {
    const plot::TFloatPoint p = series_->GetPoint(i);
    points_[std::size_t(i)] = p;
    records_.push_back(series_->GetData(i));
    grid_.SetCell(0, i, GeneralNumber(p.X, kShownDigits));
    grid_.SetCell(1, i, GeneralNumber(p.Y, kShownDigits));
    grid_.SetOrigin(i, i);
  }
  ShowGrid();

  // Only OK counts as accepted; Cancel, Escape or closing the window return false.
  const bool ok = ShowModal() == platform::mrOk;
  newSeries_.reset();
  return ok;
}

void TfmGraphImport::NameChange()
{
  const QString title = windowTitle();
  // The title is cut at '[' and the new name put in brackets: "Edit Series - [ A ]" with name B
  // becomes "Edit Series - [ B ]".
  const qsizetype bracket = title.indexOf(QLatin1Char('['));
  setWindowTitle((bracket < 0 ? title : title.left(bracket)) + QStringLiteral("[ ") + edSeriesName->text() +
                 QStringLiteral(" ]"));
}

void TfmGraphImport::ShowGrid()
{
  // The control holds no cell texts, so setting its row count and repainting is enough to show
  // grid_.
  sgMain->SetRowCount(grid_.RowCount());
  sgMain->Invalidate();
}

void TfmGraphImport::DrawCell(platform::TCanvas& canvas, int col, int row, const platform::TRect& rect,
                              platform::TGridDrawState state)
{
  constexpr int kTextIndent = 2;  // as the grid's own text
  canvas.TextRect(rect, rect.Left + kTextIndent, rect.Top + kTextIndent, grid_.Cell(col, row));
  // The focus frame is drawn only when no editor covers the cell.
  if ((state & platform::gdFocused) != 0 && !sgMain->EditorMode())
    canvas.DrawFocusRect(rect);
}

// Closing an open editor makes grid_ hold the typed text before it is read or changed.
void TfmGraphImport::TakeGrid()
{
  if (sgMain->EditorMode())
    sgMain->HideEditor();
}

// Callers outside the window get grid_ with any open edit already in it.
const TImportGrid& TfmGraphImport::Grid()
{
  TakeGrid();
  return grid_;
}

void TfmGraphImport::PasteAsIs()
{
  const std::optional<std::string> text = platform::ClipboardText();
  if (!text) {
    platform::MessageDlg(QStringLiteral("There is no data on the Clipboard"), platform::mtInformation,
                         platform::mbOK);
    return;
  }
  TakeGrid();
  // The pasted text starts at the current cell and is split with the shared delimiter table.
  grid_.PasteAsIs(ImportDelimiters(), *text, sgMain->Row(), sgMain->Col());
  ShowGrid();
}

void TfmGraphImport::PasteByFieldNames()
{
  const std::optional<std::string> text = platform::ClipboardText();
  // No text and text without lines both give the warning.
  const std::vector<std::string> lines = text ? TextLines(*text) : std::vector<std::string>();
  if (lines.empty()) {
    platform::MessageDlg(QStringLiteral("Clipboard not contents text information"), platform::mtWarning,
                         platform::mbOK);
    return;
  }
  const QStringList required{QStringLiteral("X"), QStringLiteral("Y")};
  // The field names come from the clipboard's first line, and the window's two required fields are
  // X and Y.
  TfmFields fields(required, FieldNames(ImportDelimiters(), lines.front()), this);
  if (fields.ShowModal() != platform::mrOk)
    return;
  TakeGrid();
  const std::vector<int>& links = fields.Links();
  // The rows from the second line on are pasted from the current row. links[0] and links[1] hold
  // the input field indexes for X and Y, or -1 where no link was made.
  grid_.PasteFields(ImportDelimiters(), {lines.begin() + 1, lines.end()}, {links[0], links[1]}, sgMain->Row());
  ShowGrid();
}

void TfmGraphImport::OpenTextFile()
{
  platform::TOpenDialog open;
  open.Title = QStringLiteral("ASCII Data File Selection");
  open.Filter = QStringLiteral("Any ASCII files (*.*)|*.*");
  open.Options = platform::ofHideReadOnly | platform::ofFileMustExist;
  if (!open.Execute())
    return;
  TTextFileLines lines;
  try {
    // The whole file is read first; a read failure ends with a message and the grid untouched.
    lines = TTextFileLines(platform::ReadFileBytes(open.FileName));
  } catch (const platform::EFileError&) {
    platform::MessageDlg(QString::fromLatin1(platform::kCantReadFile) + open.FileName, platform::mtError,
                         platform::mbOK);
    return;
  }
  // The dialog references lines, which live in this function until after it closes.
  TfmFileData data(lines, this);
  if (data.ShowModal() != platform::mrOk)
    return;
  int xColumn = 0, yColumn = 0;
  // The file dialog's delimiters are written into the shared table, so later pastes use them too.
  if (!data.TakeChoices(ImportDelimiters(), xColumn, yColumn))
    return;
  TakeGrid();
  // A long file shows how far it has come and can be stopped, the grid then staying as it was.
  QProgressDialog progress(QStringLiteral("Reading ") + QDir::toNativeSeparators(open.FileName),
                           QStringLiteral("&Stop"), 0, std::max(lines.Count(), 1), this);
  progress.setObjectName(QStringLiteral("ImportProgress"));
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(0);  // shown from its second step on: a short file shows none
  // The callback returns false once Stop is pressed; the grid is shown again only when the read
  // ran to the end.
  const bool read = grid_.ReadColumns(ImportDelimiters(), lines, xColumn, yColumn, [&](int done, int) {
    progress.setValue(done);  // a window-modal progress also handles the pending events
    return !progress.wasCanceled();
  });
  progress.reset();
  if (read)
    ShowGrid();
}

void TfmGraphImport::InsertRow()
{
  TakeGrid();
  // Rows are inserted and deleted at the current row, and columns erased at the current column.
  grid_.InsertRow(sgMain->Row());
  ShowGrid();
}

void TfmGraphImport::DeleteRow()
{
  TakeGrid();
  grid_.DeleteRow(sgMain->Row());
  ShowGrid();
}

void TfmGraphImport::EraseAll()
{
  TakeGrid();
  grid_.EraseAll();
  ShowGrid();
}

void TfmGraphImport::EraseColumn()
{
  TakeGrid();
  grid_.EraseColumn(sgMain->Col());
  ShowGrid();
}

void TfmGraphImport::SymbolsClick()
{
  TfmMarkerStyle symbols(this);
  symbols.EditSeries(*series_, {});
}

// The colour is only kept in ColorDialog.Color here; OkClick applies it.
void TfmGraphImport::ColorClick() { ColorDialog.Execute(); }

void TfmGraphImport::RebuildPoints(const TGridPoints& points)
{
  // The series is refilled in the grid's row order from the rows that were read.
  series_->Clear();
  for (std::size_t i = 0; i < points.X.size(); ++i) {
    const int origin = points.Origin[i];
    // An origin of -1 or one past records_ means the row has no original point, so it becomes a
    // new point with kNewPointColor and no name.
    if (origin < 0 || std::size_t(origin) >= records_.size()) {
      series_->AddPoint(points.X[i], points.Y[i], kNewPointColor, QString());
      continue;
    }
    // A row that still shows its point keeps the exact values and the point's own settings.
    const TGraphData& old = records_[std::size_t(origin)];
    // Origin 1 takes points_[1], not the seven-digit text, together with records_[1]'s colour,
    // name and other settings.
    const plot::TFloatPoint exact = points_[std::size_t(origin)];
    TGraphData& data = series_->AddPoint(exact.X, exact.Y, old.Color, old.Name);
    data.Kind = old.Kind;
    data.Marker = old.Marker;
    data.HitEnabled = old.HitEnabled;
    data.Switch2 = old.Switch2;
    data.Int1 = old.Int1;
    data.Int2 = old.Int2;
  }
}

void TfmGraphImport::OkClick()
{
  TakeGrid();
  const TGridPoints points = ReadGridPoints(grid_);
  // BadRow is the index of the first row that is not a pair of numbers. r = 2 gives "row 3 ("a",
  // "2")".
  auto badRow = [&] {
    const int r = points.BadRow;
    return QStringLiteral("row ") + QString::number(r + 1) + QStringLiteral(" (") + Quoted(grid_.Cell(0, r)) +
           QStringLiteral(", ") + Quoted(grid_.Cell(1, r)) + QStringLiteral(")");
  };
  // No points and BadRow below 0 means the table is empty; otherwise the first row is already
  // unreadable.
  if (points.X.empty()) {
    // Nothing to build from: the series keeps its points and the window stays open.
    const QString why = points.BadRow < 0 ? QStringLiteral("The table holds no points.")
                                          : QStringLiteral("No points read: ") + badRow() +
                                                QStringLiteral(" is not a pair of numbers.");
    platform::MessageDlg(why, platform::mtWarning, platform::mbOK);
    return;
  }
  // The points before the bad row are kept and the user is told where reading stopped.
  if (points.BadRow >= 0)
    platform::MessageDlg(QStringLiteral("The points end before ") + badRow() +
                             QStringLiteral(": it is not a pair of numbers."),
                         platform::mtInformation, platform::mbOK);
  RebuildPoints(points);
  series_->SetVisible(true);
  // Setting the colour recolours every marker: only a new colour is set.
  if (ColorDialog.Color != series_->GetColor())
    series_->SetColor(ColorDialog.Color);
  // -1 in either combo leaves that setting as the series had it.
  if (cbSeriesStyle->currentIndex() >= 0)
    series_->SetStyle(kImportStyles[cbSeriesStyle->currentIndex()]);
  if (cbSeriesLineStyle->currentIndex() >= 0)
    series_->SetLineStyle(cbSeriesLineStyle->currentIndex());
  series_->Name = edSeriesName->text();
  // A new series gets a new legend entry added to the graph's legend; an existing one only
  // refreshes its entry, if it has one.
  if (newSeries_) {
    auto entry = std::make_unique<TSeriesLegend>(*graph_);
    series_->UpdateLegend(*entry);
    graph_->Legend->Add(std::move(entry));
  } else if (series_->Legend) {
    series_->UpdateLegend(*series_->Legend);
  }
  series_->SetLineWidth(udLineWidth->Position());
  // Once the new series is moved into the graph, newSeries_ is empty and the reset in EditSeries
  // frees nothing.
  if (newSeries_)
    graph_->AddLayer(std::move(newSeries_));
  SetModalResult(platform::mrOk);
}

}  // namespace plotui
