/*
 * Builds the matrix calculator's window and routes its controls to the calculator. Three
 * TGridMatrix adapters wrap grids A, B and C. A TMatrixCalculator over them handles selection, the
 * size ties and "=", while this window shows the sizes, the operation line and the repository list
 * and enables the commands. The busy_ flag is set around changes the window makes itself; while it
 * is set, size edits, ShowSizes and UpdateButtons return early, so those changes are not taken as
 * user edits. current_ names the grid that the row and column commands act on: entering A or B
 * sets it, and a click in C clears it.
 */
#include "tools/matrix/MatrixWindow.h"

#include "tools/EngineText.h"
#include "tools/ToolButtons.h"

#include "platform/Application.h"
#include "platform/AtomicFile.h"
#include "platform/ClipboardText.h"
#include "platform/Exceptions.h"
#include "platform/FileDialogs.h"
#include "platform/Hints.h"
#include "platform/Menus.h"
#include "platform/MessageDlg.h"
#include "platform/Printer.h"
#include "platform/Shell.h"
#include "platform/StringGrid.h"
#include "platform/WrappingRow.h"
#include "platform/PrintJob.h"
#include "tools/matrix/MatrixPrint.h"
#include "tools/matrix/MatrixQuestion.h"
#include "tools/matrix/MatrixView.h"
#include "tools/matrix/MatrixText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tools {

namespace {

using platform::TStringGrid;

// kMaxSize bounds every size edit and every growth by buttons and keys; grids open at kDefaultSize
// rows and columns.
constexpr int kMaxSize = 100;
constexpr int kDefaultSize = 4;

QPushButton* OperationButton(QWidget* parent, const char* name, const QString& caption, const QString& hint)
{
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setToolTip(hint);
  return button;
}

QLineEdit* Edit(QWidget* parent, const char* name, const QString& text, int width)
{
  auto* edit = new QLineEdit(text, parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setFixedWidth(width);
  return edit;
}

void SetEditColor(QLineEdit* edit, bool valid)
{
  // An invalid entry turns red; an empty style sheet restores the default look.
  edit->setStyleSheet(valid ? QString() : QStringLiteral("QLineEdit { background: #ff0000; }"));
}

// A size edit's value when it reads as a whole number inside 1..100.
bool SizeValue(const QLineEdit* edit, int& value)
{
  bool ok = false;
  // toInt fails on empty text or a lone sign, both of which the validator lets through. For
  // example, "0" or "-3" read as numbers but fail the range, while "7" gives 7.
  value = edit->text().toInt(&ok);
  return ok && value >= 1 && value <= kMaxSize;
}

void SetupGrid(TStringGrid* grid, bool editable)
{
  grid->SetDefaultColWidth(56);
  grid->SetDefaultRowHeight(20);
  // The grid's counts include the heading row and column, so a 4x4 matrix takes 5x5 cells.
  grid->SetRowCount(kDefaultSize + 1);
  grid->SetColCount(kDefaultSize + 1);
  platform::TGridOptions options = platform::kDefaultGridOptions;
  // Editing is switched on only for grids the caller marks as editable.
  if (editable)
    options |= platform::GridOptions({platform::goEditing});
  grid->SetOptions(options);
  grid->setMinimumSize(240, 150);
}

// The button rows on one line where the screen has room for them with a window manager's borders;
// on a narrower screen, as wide as it allows.
int OpeningWidth(const QWidget& window)
{
  constexpr int kBorders = 16;
  const QScreen* screen = window.screen();
  const int wanted = window.sizeHint().width();
  if (screen == nullptr)
    return wanted;
  // For example, a wanted width of 1400 on a screen 1280 wide gives 1280 - 16 = 1264, unless the
  // minimum size hint is wider, in which case the hint wins.
  return std::max(std::min(wanted, screen->availableGeometry().width() - kBorders), window.minimumSizeHint().width());
}

}  // namespace

TfmMatrix::TfmMatrix(platform::TSaveDialog& saveDialog, QString settingsFile, TfmMult& fmMult, TfrmViewR& frmViewR,
                     QWidget* parent)
    : Form(parent, true), saveDialog_(saveDialog), fmMult_(fmMult), frmViewR_(frmViewR),
      settingsFile_(std::move(settingsFile))
{
  setObjectName(QStringLiteral("fmMatrix"));
  setWindowTitle(QStringLiteral("Matrix"));
  // busy_ stays set while the controls are built, so signals from filling them do not reach
  // ShowSizes or UpdateButtons before the calculator exists.
  busy_ = true;

  // The operation and tool rows break onto a second line in a window narrower than they are.
  auto* operations = new platform::WrappingRow(2);
  Solve = OperationButton(this, "Solve", QStringLiteral("Solve A(X)=B"),
                          QStringLiteral("Solve Equations:\nA[1,1]*X[1]+A[1,2]*X[2]+...+A[1,n]*X[n]=B[1]\n"
                                         "..................................................\n"
                                         "A[n,1]*X[1]+A[n,2]*X[2]+...+A[n,n]*X[n]=B[n]"));
  btAMultB = OperationButton(this, "btAMultB", QStringLiteral("A*B=C"), QStringLiteral("Multiply A(n,m) by B(m,n)"));
  btAAddB = OperationButton(this, "btAAddB", QStringLiteral("A&+B=C"), QStringLiteral("Add A(n,m) to B(n,m) result C[n,m]"));
  btASubsB = OperationButton(this, "btASubsB", QStringLiteral("A&-B=C"),
                             QStringLiteral("A(n,m) subtract B(n,m) result C[n,m]"));
  btInverse = OperationButton(this, "btInverse", QStringLiteral("&Ivnerse(A)=C"), QStringLiteral("Inverse A[n,n]=C[n,n]"));
  ptPowerA = OperationButton(this, "ptPowerA", QStringLiteral("Power(A,n)=C"), QStringLiteral("Am,m to Power n"));
  btDeterminant = OperationButton(this, "btDeterminant", QStringLiteral("det |A|=C[1,1]"), QStringLiteral("Determinant of A"));
  sbMultArA = OperationButton(this, "sbMultArA", QStringLiteral("r*A=C"), QStringLiteral("Scale prodact r*A result C"));
  Button2 = OperationButton(this, "Button2", QStringLiteral("f(Aij)=Cij"), QStringLiteral("Function(Aij)=Cij"));
  Button1 = OperationButton(this, "Button1", QStringLiteral("="), QString());
  // Enter in an edit applies the edit: no button of the window is pressed by it.
  for (QPushButton* b : {Solve, btAMultB, btAAddB, btASubsB, btInverse, ptPowerA, btDeterminant, sbMultArA, Button2, Button1}) {
    b->setAutoDefault(false);
    operations->addWidget(b);
  }

  edOperation = new QLineEdit(this);
  edOperation->setObjectName(QStringLiteral("edOperation"));
  // The operation line is for display only; it is written from the calculator's OperationLine.
  edOperation->setReadOnly(true);

  auto* panels = new QHBoxLayout;
  panels->addWidget(BuildPanel(this, "A", edAName, edARows, edACols, &edAValue, sgA), 1);
  panels->addWidget(BuildPanel(this, "B", edBName, edBRows, edBCols, &edBValue, sgB), 1);
  panels->addWidget(BuildPanel(this, "C", edCName, edCRows, edCCols, nullptr, sgC), 1);
  // C's size follows the operation, so its size edits cannot be typed in.
  edCRows->setReadOnly(true);
  edCCols->setReadOnly(true);

  auto* tools = new platform::WrappingRow(2);
  sbAtoB = ToolButton(this, "sbAtoB", QStringLiteral("A>B"), QStringLiteral("Copy Matrix A to B"));
  sbBtoA = ToolButton(this, "sbBtoA", QStringLiteral("B>A"), QStringLiteral("Copy Matrix B to A"));
  sbCtoA = ToolButton(this, "sbCtoA", QStringLiteral("C>A"), QStringLiteral("Copy Matrix C to A"));
  sbCtoB = ToolButton(this, "sbCtoB", QStringLiteral("C>B"), QStringLiteral("Copy Matrix C to B"));
  sbAtoClip = ToolButton(this, "sbAtoClip", QStringLiteral("A>Clip"), QStringLiteral("Copy matrix A to clipboard"));
  sbBtoClip = ToolButton(this, "sbBtoClip", QStringLiteral("B>Clip"), QStringLiteral("Copy matrix B to clipboard"));
  sbCtoClip = ToolButton(this, "sbCtoClip", QStringLiteral("C>Clip"), QStringLiteral("Copy matrix C to clipboard"));
  sbPasteToA = ToolButton(this, "sbPasteToA", QStringLiteral("Clip>A"), QStringLiteral("Paste from clipboard to matrix A"));
  sbPasteToB = ToolButton(this, "sbPasteToB", QStringLiteral("Clip>B"), QStringLiteral("Paste from clipboard to matrix B"));
  sbAddRow = ToolButton(this, "sbAddRow", QStringLiteral("+Row"), QStringLiteral("Add New Row <Alt-Insert>"));
  sbDelRow = ToolButton(this, "sbDelRow", QStringLiteral("-Row"), QStringLiteral("Delete Row"));
  sbAddCol = ToolButton(this, "sbAddCol", QStringLiteral("+Col"), QStringLiteral("Add Column <Ctrl-Insert>"));
  sbDelCol = ToolButton(this, "sbDelCol", QStringLiteral("-Col"), QStringLiteral("Delete Column"));
  sbASwap = ToolButton(this, "sbASwap", QStringLiteral("Swap"), QStringLiteral("Swap Rows/Columns"));
  sbSave = ToolButton(this, "sbSave", QStringLiteral("Save"), QStringLiteral("Save to Text File"));
  sbPrint = ToolButton(this, "sbPrint", QStringLiteral("Print"), QStringLiteral("Print"));
  SpeedButton1 = ToolButton(this, "SpeedButton1", QStringLiteral("Help"), QStringLiteral("Help"));
  for (QToolButton* b : {sbAtoB, sbBtoA, sbCtoA, sbCtoB, sbAtoClip, sbBtoClip, sbCtoClip, sbPasteToA, sbPasteToB,
                         sbAddRow, sbDelRow, sbAddCol, sbDelCol, sbASwap, sbSave, sbPrint, SpeedButton1})
    tools->addWidget(b);

  auto* left = new QVBoxLayout;
  left->addLayout(operations);
  left->addWidget(edOperation);
  left->addLayout(panels, 1);
  left->addLayout(tools);
  auto* root = new QHBoxLayout(this);
  root->addLayout(left, 1);
  root->addWidget(BuildRepository(this));

  // The adapters need the grids and name edits that BuildPanel has just created, so they are made
  // after the panels.
  a_ = std::make_unique<TGridMatrix>(*sgA, *edAName);
  b_ = std::make_unique<TGridMatrix>(*sgB, *edBName);
  c_ = std::make_unique<TGridMatrix>(*sgC, *edCName);
  for (TGridMatrix* m : {a_.get(), b_.get(), c_.get()}) {
    m->WriteHeadings();
    // Every resize of a grid, whether by the calculator or by the window, refreshes the six size
    // edits unless busy_ is set.
    m->OnResized = [this] { ShowSizes(); };
  }
  // The calculator holds references to the three adapters, which live in this window's
  // unique_ptrs.
  calculator_ = std::make_unique<TMatrixCalculator>(*a_, *b_, *c_);
  pmA = std::make_unique<platform::TPopupMenu>();
  // The popup's Paste goes to A at its current cell, and OnPopup enables it only while the
  // clipboard holds text.
  pmA->Items().Add(QStringLiteral("Paste1"), QStringLiteral("&Paste"), [this] { Paste(*a_); });
  pmA->OnPopup = [this] {
    pmA->Items().Find(QStringLiteral("Paste1"))->SetEnabled(platform::ClipboardHasText());
  };
  Wire();
  platform::ApplicationHints().HintHidePause = 7000;
  resize(OpeningWidth(*this), 480);
  // busy_ is cleared before UpdateButtons so that the first button states are set now that every
  // part exists.
  busy_ = false;
  UpdateButtons();
}

TfmMatrix::~TfmMatrix() = default;

QWidget* TfmMatrix::BuildPanel(QWidget* parent, const char* letter, QLineEdit*& name, QLineEdit*& rows,
                               QLineEdit*& cols, QLineEdit** fill, platform::TStringGrid*& grid)
{
  auto* panel = new QWidget(parent);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);
  auto* line = new QHBoxLayout;
  // Object names are built from the letter; for example, "edA" plus "Name" gives edAName.
  const std::string prefix = std::string("ed") + letter;
  name = Edit(panel, (prefix + "Name").c_str(), QString::fromLatin1(letter), 40);
  rows = Edit(panel, (prefix + "Rows").c_str(), QString::number(kDefaultSize), 36);
  cols = Edit(panel, (prefix + "Cols").c_str(), QString::number(kDefaultSize), 36);
  // The validator allows an optional sign and up to four digits, empty text included; SizeValue
  // then decides the range.
  for (QLineEdit* size : {rows, cols})
    size->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[-+]?[0-9]{0,4}")), size));
  line->addWidget(name);
  line->addWidget(new QLabel(QStringLiteral("Rows"), panel));
  line->addWidget(rows);
  line->addWidget(new QLabel(QStringLiteral("Cols"), panel));
  line->addWidget(cols);
  // Only A and B get a fill edit. C's panel passes nullptr, which also leaves its grid read-only.
  if (fill != nullptr) {
    *fill = Edit(panel, (prefix + "Value").c_str(), QStringLiteral("0"), 50);
    (*fill)->setToolTip(QStringLiteral("Fill"));
    line->addWidget(new QLabel(QStringLiteral("Fill"), panel));
    line->addWidget(*fill);
  }
  line->addStretch();
  column->addLayout(line);
  grid = new TStringGrid(panel);
  grid->setObjectName(QStringLiteral("sg") + QString::fromLatin1(letter));
  SetupGrid(grid, fill != nullptr);
  column->addWidget(grid, 1);
  return panel;
}

QWidget* TfmMatrix::BuildRepository(QWidget* parent)
{
  auto* panel = new QWidget(parent);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(new QLabel(QStringLiteral("R"), panel));
  lbR = new QListWidget(panel);
  lbR->setObjectName(QStringLiteral("lbR"));
  lbR->setFixedWidth(130);
  column->addWidget(lbR, 1);
  auto* buttons = new QHBoxLayout;
  sbRtoA = ToolButton(panel, "sbRtoA", QStringLiteral("R>A"), QStringLiteral("Copy selected matrix to A"));
  sbRtoB = ToolButton(panel, "sbRtoB", QStringLiteral("R>B"), QStringLiteral("Copy selected matrix to B"));
  sbRView = ToolButton(panel, "sbRView", QStringLiteral("View"), QStringLiteral("View R"));
  sbRPrint = ToolButton(panel, "sbRPrint", QStringLiteral("Print"), QStringLiteral("Print matrix"));
  for (QToolButton* b : {sbRtoA, sbRtoB, sbRView, sbRPrint})
    buttons->addWidget(b);
  column->addLayout(buttons);
  return panel;
}

void TfmMatrix::Wire()
{
  using Op = TMatrixOperation;
  connect(Solve, &QPushButton::clicked, this, [this] { SelectOperation(Op::Solve); });
  connect(btAMultB, &QPushButton::clicked, this, [this] { SelectOperation(Op::Product); });
  connect(btAAddB, &QPushButton::clicked, this, [this] { SelectOperation(Op::Sum); });
  connect(btASubsB, &QPushButton::clicked, this, [this] { SelectOperation(Op::Difference); });
  connect(btInverse, &QPushButton::clicked, this, [this] { SelectOperation(Op::Inverse); });
  connect(btDeterminant, &QPushButton::clicked, this, [this] { SelectOperation(Op::Determinant); });
  connect(ptPowerA, &QPushButton::clicked, this, [this] { AskAndSelect(Op::Power); });
  connect(sbMultArA, &QPushButton::clicked, this, [this] { AskAndSelect(Op::Scaling); });
  connect(Button2, &QPushButton::clicked, this, [this] { AskAndSelect(Op::Function); });
  connect(Button1, &QPushButton::clicked, this, [this] { Calculate(); });
  // The help stand-in shows the program's one help page; HelpContext names the window's topic.
  connect(SpeedButton1, &QToolButton::clicked, this,
          [] { platform::ShowHelp(platform::ProgramFolder() + QStringLiteral("Vexal.hlp")); });

  // textEdited fires only when the user types, not when ShowSizes calls setText, so showing sizes
  // never feeds back into SizeEdited.
  connect(edARows, &QLineEdit::textEdited, this, [this] { SizeEdited(*a_, false); });
  connect(edACols, &QLineEdit::textEdited, this, [this] { SizeEdited(*a_, true); });
  connect(edBRows, &QLineEdit::textEdited, this, [this] { SizeEdited(*b_, false); });
  connect(edBCols, &QLineEdit::textEdited, this, [this] { SizeEdited(*b_, true); });
  // Any name change rewrites all the headings and the operation line, because the line is built
  // from the grids' names.
  for (QLineEdit* name : {edAName, edBName, edCName})
    connect(name, &QLineEdit::textChanged, this, [this] { NameEdited(); });
  // The fill value is applied when editing of the edit ends, and the button states follow the new
  // contents.
  connect(edAValue, &QLineEdit::editingFinished, this, [this] { FillGrid(*a_, EngineBytes(edAValue->text())); UpdateButtons(); });
  connect(edBValue, &QLineEdit::editingFinished, this, [this] { FillGrid(*b_, EngineBytes(edBValue->text())); UpdateButtons(); });

  // After a copy the button states are refreshed, since the bad-cell test of the target depends on
  // its texts.
  const auto copy = [this](TGridMatrix& from, TGridMatrix& to) {
    CopyGridCells(from, to);
    UpdateButtons();
  };
  connect(sbAtoB, &QToolButton::clicked, this, [this, copy] { copy(*a_, *b_); });
  connect(sbBtoA, &QToolButton::clicked, this, [this, copy] { copy(*b_, *a_); });
  connect(sbCtoA, &QToolButton::clicked, this, [this, copy] { copy(*c_, *a_); });
  connect(sbCtoB, &QToolButton::clicked, this, [this, copy] { copy(*c_, *b_); });
  connect(sbAtoClip, &QToolButton::clicked, this, [this] { CopyToClipboard(*a_); });
  connect(sbBtoClip, &QToolButton::clicked, this, [this] { CopyToClipboard(*b_); });
  connect(sbCtoClip, &QToolButton::clicked, this, [this] { CopyToClipboard(*c_); });
  connect(sbPasteToA, &QToolButton::clicked, this, [this] { Paste(*a_); });
  connect(sbPasteToB, &QToolButton::clicked, this, [this] { Paste(*b_); });
  connect(sbAddRow, &QToolButton::clicked, this, [this] {
    // Adding a row stops at kMaxSize. The bool argument tells TieSizes whether columns changed,
    // here false.
    ChangeCurrentShape([](TGridMatrix& m) { m.SetSize(std::min(m.Rows() + 1, kMaxSize), m.Cols()); }, false);
  });
  connect(sbDelRow, &QToolButton::clicked, this, [this] {
    // A matrix keeps at least one row: with one row the delete is skipped, otherwise the row under
    // the cursor goes.
    ChangeCurrentShape([](TGridMatrix& m) { if (m.Rows() > 1) DeleteGridRow(m, m.Grid().Row()); }, false);
  });
  connect(sbAddCol, &QToolButton::clicked, this, [this] {
    ChangeCurrentShape([](TGridMatrix& m) { m.SetSize(m.Rows(), std::min(m.Cols() + 1, kMaxSize)); }, true);
  });
  connect(sbDelCol, &QToolButton::clicked, this, [this] {
    ChangeCurrentShape([](TGridMatrix& m) { if (m.Cols() > 1) DeleteGridCol(m, m.Grid().Col()); }, true);
  });
  // Swap is reported to TieSizes as a column change.
  connect(sbASwap, &QToolButton::clicked, this, [this] { ChangeCurrentShape(&TransposeGrid, true); });
  connect(sbSave, &QToolButton::clicked, this, [this] { SaveToFile(); });
  connect(sbPrint, &QToolButton::clicked, this, [this] { PrintGrids(); });

  connect(lbR, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
  // SelectedEntry is -1 when nothing is selected; UpdateButtons keeps R>A and R>B disabled then.
  connect(sbRtoA, &QToolButton::clicked, this, [this] { calculator_->WriteEntry(std::size_t(SelectedEntry()), *a_); UpdateButtons(); });
  connect(sbRtoB, &QToolButton::clicked, this, [this] { calculator_->WriteEntry(std::size_t(SelectedEntry()), *b_); UpdateButtons(); });
  connect(sbRView, &QToolButton::clicked, this, [this] { ViewStored(); });
  connect(sbRPrint, &QToolButton::clicked, this, [this] { PrintStored(); });

  // In A and B, keys can add, insert or delete rows and columns, and Enter in the cell editor
  // starts "=".
  sgA->OnKeyDown = [this](int& key, platform::TShiftState shift) { ShapeKey(*a_, key, shift); };
  sgB->OnKeyDown = [this](int& key, platform::TShiftState shift) { ShapeKey(*b_, key, shift); };
  sgA->OnSetEditText = [this](int, int, const QString&) { UpdateButtons(); };
  sgB->OnSetEditText = [this](int, int, const QString&) { UpdateButtons(); };
  // Entering a grid, by focus or by a click, makes it the grid of the row and column buttons.
  const auto enter = [this](TGridMatrix* matrix) {
    current_ = matrix;
    UpdateButtons();
  };
  sgA->OnEnter = [enter, this] { enter(a_.get()); };
  sgB->OnEnter = [enter, this] { enter(b_.get()); };
  // A right click also opens the paste popup at the mouse position, mapped to screen coordinates.
  sgA->OnMouseDown = [enter, this](platform::TMouseButton button, platform::TShiftState, int x, int y) {
    enter(a_.get());
    if (button == platform::mbRight) {
      const QPoint at = sgA->mapToGlobal(QPoint(x, y));
      pmA->Popup(at.x(), at.y());
    }
  };
  sgB->OnMouseDown = [enter, this](platform::TMouseButton, platform::TShiftState, int, int) { enter(b_.get()); };
  // A click in C leaves no current grid, so the shape commands are disabled; C's size changes only
  // through the calculator.
  sgC->OnClick = [this] { current_ = nullptr; UpdateButtons(); };
  // The paste buttons follow the clipboard whenever its content changes.
  if (QClipboard* clipboard = QGuiApplication::clipboard())
    connect(clipboard, &QClipboard::dataChanged, this, [this] { UpdateButtons(); });
}

void TfmMatrix::ShowWindow()
{
  // Showing the window always starts with the product selected.
  SelectOperation(TMatrixOperation::Product);
  Show();
}

// Operations

void TfmMatrix::SelectOperation(TMatrixOperation operation)
{
  // busy_ hides the size signals raised while Select empties C and ties the sizes; ShowSizes then
  // shows the final sizes once.
  busy_ = true;
  calculator_->Select(operation);
  busy_ = false;
  ShowSizes();
  edOperation->setText(platform::FromLatin1(calculator_->OperationLine()));
  // B's whole panel, edits included, is hidden for operations that do not use B.
  sgB->parentWidget()->setVisible(calculator_->UsesB());
  // Print and Save stay off until "=" succeeds, since C has just been emptied.
  sbPrint->setEnabled(false);
  sbSave->setEnabled(false);
  sgA->setFocus();
  UpdateButtons();
}

void TfmMatrix::AskAndSelect(TMatrixOperation operation)
{
  bool ok = false;
  // The answer goes straight into the calculator's field, and the operation is selected only on
  // OK; a cancelled question keeps the current operation and its parameter.
  if (operation == TMatrixOperation::Power)
    ok = fmMult_.AskInteger(calculator_->PowerN);
  else if (operation == TMatrixOperation::Scaling)
    ok = fmMult_.AskReal(calculator_->ScaleFactor);
  else
    ok = fmMult_.AskFunction(calculator_->FunctionText);
  if (ok)
    SelectOperation(operation);
}

void TfmMatrix::Calculate()
{
  // The cell editors of A and B are closed before the grids are read.
  for (TStringGrid* grid : {sgA, sgB})
    grid->HideEditor();
  // The repository size before "=" shows which entries Calculate adds, so only those are listed.
  const std::size_t before = calculator_->Repository().size();
  const TCalculation outcome = calculator_->Calculate();
  switch (outcome.Outcome) {
  case TCalculation::BadCell: {
    // The calculator was built over the three TGridMatrix adapters, so any grid it reports is one
    // of them and the cast holds.
    TStringGrid& grid = static_cast<TGridMatrix*>(outcome.Grid)->Grid();
    grid.setFocus();
    grid.SetCol(outcome.Col);
    grid.SetRow(outcome.Row);
    // An empty message means a question was cancelled: the cursor still moves to the cell, but no
    // error is shown. Focus is set again after the error box closes.
    if (!outcome.Message.empty()) {
      platform::ShowError(platform::FromLatin1(outcome.Message));
      grid.setFocus();
    }
    break;
  }
  // A failure shows its message and leaves C, the list and Print and Save as they were.
  case TCalculation::Failed:
    platform::ShowError(QString::fromLatin1(outcome.Message.c_str()));
    break;
  case TCalculation::Done:
    StoreEntries(before);
    sbPrint->setEnabled(true);
    sbSave->setEnabled(true);
    break;
  }
  UpdateButtons();
}

void TfmMatrix::StoreEntries(std::size_t before)
{
  const auto& repository = calculator_->Repository();
  // Entries are only appended, here and in the repository, so list row i matches repository entry
  // i; the newest entry is scrolled into view.
  for (std::size_t i = before; i < repository.size(); ++i)
    lbR->addItem(platform::FromLatin1(repository[i].Name));
  if (lbR->count() > 0)
    lbR->scrollToItem(lbR->item(lbR->count() - 1));
}

// Sizes and names

void TfmMatrix::SizeEdited(TGridMatrix& matrix, bool colsEdited)
{
  // Changes made while busy_ is set come from the window itself and are ignored.
  if (busy_)
    return;
  // Only A and B have editable sizes, so any matrix that is not A is treated as B.
  QLineEdit* edit = &matrix == a_.get() ? (colsEdited ? edACols : edARows) : (colsEdited ? edBCols : edBRows);
  int value = 0;
  const bool valid = SizeValue(edit, value);
  SetEditColor(edit, valid);
  // An invalid entry leaves the grid unchanged and the edit red until a valid value is typed; for
  // example, "0" or "101".
  if (!valid)
    return;
  busy_ = true;
  // Only the edited dimension changes; for example, typing 6 in A's Cols makes A keep its rows
  // with 6 columns, and TieSizes then resizes B and C as the operation requires.
  matrix.SetSize(colsEdited ? matrix.Rows() : value, colsEdited ? value : matrix.Cols());
  calculator_->TieSizes(matrix, colsEdited);
  busy_ = false;
  ShowSizes();
  UpdateButtons();
}

void TfmMatrix::ShowSizes()
{
  if (busy_)
    return;
  busy_ = true;
  const auto show = [](QLineEdit* edit, int value) {
    // Comparing first avoids calling setText on an edit that already shows the value, which would
    // move its cursor while the user types. Every shown value is a real size, so the red colour is
    // cleared.
    if (edit->text() != QString::number(value))
      edit->setText(QString::number(value));
    SetEditColor(edit, true);
  };
  show(edARows, a_->Rows());
  show(edACols, a_->Cols());
  show(edBRows, b_->Rows());
  show(edBCols, b_->Cols());
  show(edCRows, c_->Rows());
  show(edCCols, c_->Cols());
  busy_ = false;
}

void TfmMatrix::NameEdited()
{
  if (busy_ || !calculator_)
    return;
  for (TGridMatrix* m : {a_.get(), b_.get(), c_.get()})
    m->WriteHeadings();
  edOperation->setText(platform::FromLatin1(calculator_->OperationLine()));
}

void TfmMatrix::ShapeKey(TGridMatrix& matrix, int& key, platform::TShiftState shift)
{
  TStringGrid& grid = matrix.Grid();
  // Enter while a cell is being edited runs "=" instead; setting key to 0 keeps the grid from
  // handling it too.
  if (key == platform::VK_RETURN && grid.EditorMode()) {
    key = 0;
    Calculate();
    return;
  }
  bool colsChanged = false;
  // Down on the last row, outside the editor, appends a row up to kMaxSize. The key is left for
  // the grid to handle afterwards.
  if (key == platform::VK_DOWN && !grid.EditorMode() && grid.Row() == grid.RowCount() - 1) {
    if (matrix.Rows() >= kMaxSize)
      return;
    matrix.SetSize(matrix.Rows() + 1, matrix.Cols());
  } else if (key == platform::VK_DELETE && !grid.EditorMode()) {
    // Delete outside the editor removes the cursor's row and is consumed.
    DeleteGridRow(matrix, grid.Row());
    key = 0;
  } else if (key == platform::VK_INSERT && shift == 0 && matrix.Rows() < kMaxSize) {
    InsertGridRow(matrix, grid.Row());
    key = 0;
  } else if (key == platform::VK_INSERT && shift == platform::ssShift && matrix.Cols() < kMaxSize) {
    InsertGridCol(matrix, grid.Col());
    colsChanged = true;
    key = 0;
  } else {
    // Other keys are left to the grid and change no size.
    return;
  }
  // Only the column insertion reports a column change; appending, deleting and inserting rows
  // report a row change.
  ShapeChanged(matrix, colsChanged);
}

void TfmMatrix::ChangeCurrentShape(const std::function<void(TGridMatrix&)>& change, bool colsChanged)
{
  // Without a current grid, which happens after a click in C or before A or B has been entered,
  // the shape commands do nothing.
  if (current_ == nullptr)
    return;
  change(*current_);
  ShapeChanged(*current_, colsChanged);
}

void TfmMatrix::ShapeChanged(TGridMatrix& matrix, bool colsChanged)
{
  busy_ = true;
  calculator_->TieSizes(matrix, colsChanged);
  busy_ = false;
  ShowSizes();
  UpdateButtons();
}

// Files, clipboard, printing, repository

void TfmMatrix::SaveToFile()
{
  saveDialog_.Title = QStringLiteral("Save to Text File");
  saveDialog_.DefaultExt = QStringLiteral("TXT");
  saveDialog_.Filter = QStringLiteral("Text files (*.TXT)|*.TXT");
  // The dialog asks before overwriting an existing file.
  saveDialog_.Options = platform::ofOverwritePrompt;
  if (!saveDialog_.Execute())
    return;
  QByteArray bytes;
  for (const std::string& line : calculator_->FileLines()) {
    bytes.append(line.data(), qsizetype(line.size()));
    // Every line, the last included, ends with CR LF.
    bytes.append("\r\n");
  }
  try {
    platform::WriteFileAtomic(saveDialog_.FileName, bytes);
  } catch (const platform::EFileError&) {
    platform::ShowError(QStringLiteral("Can not create file ") + saveDialog_.FileName);
  }
}

void TfmMatrix::CopyToClipboard(const TMatrixGrid& matrix)
{
  platform::SetClipboardText(GridClipboardText(matrix));
  UpdateButtons();
}

void TfmMatrix::Paste(TGridMatrix& matrix)
{
  const std::optional<QString> text = platform::ClipboardUnicodeText();
  // Without text on the clipboard nothing is pasted.
  if (!text)
    return;
  // Pasting starts at the grid's current cell.
  PasteIntoGrid(matrix, EngineBytes(*text), matrix.Grid().Row(), matrix.Grid().Col());
  UpdateButtons();
}

void TfmMatrix::PrintGrids()
{
  std::vector<const TMatrixGrid*> grids{a_.get()};
  if (calculator_->UsesB())  // a hidden B is not part of the operation
    grids.push_back(b_.get());
  grids.push_back(c_.get());
  platform::RunPrintJob(QStringLiteral("Matrix"), QStringLiteral("The matrices were printed to the file "), [&] {
    // The margins are read from the settings file again for every printout.
    PrintMatrixGrids(platform::Printer(), ReadPrintMargins(settingsFile_), calculator_->OperationLine(), grids);
  });
}

void TfmMatrix::PrintStored()
{
  const int index = SelectedEntry();
  if (index < 0)
    return;
  const TRepositoryEntry& entry = calculator_->Repository()[std::size_t(index)];
  // The print job is named after the entry.
  platform::RunPrintJob(platform::FromLatin1(entry.Name), QStringLiteral("The matrix was printed to the file "), [&] {
    PrintStoredMatrix(platform::Printer(), ReadPrintMargins(settingsFile_), entry.Name, *entry.Matrix);
  });
}

void TfmMatrix::ViewStored()
{
  const int index = SelectedEntry();
  if (index < 0)
    return;
  frmViewR_.ShowMatrix(*calculator_->Repository()[std::size_t(index)].Matrix);
}

// The list row indexes the repository directly because both grow together in StoreEntries; -1
// means no selection.
int TfmMatrix::SelectedEntry() const { return lbR->currentRow(); }

void TfmMatrix::UpdateButtons()
{
  if (busy_ || !calculator_)
    return;
  const bool clipboardText = platform::ClipboardHasText();
  sbPasteToA->setEnabled(clipboardText);
  sbPasteToB->setEnabled(clipboardText);
  // C's copy commands follow whether C still shows the last result.
  const bool result = calculator_->HasResult();
  for (QToolButton* b : {sbCtoA, sbCtoB, sbCtoClip})
    b->setEnabled(result);
  // Decided without evaluating: a question for a variable belongs to "=" alone.
  const bool aValid = !calculator_->HoldsBadCell(*a_);
  sbAtoB->setEnabled(aValid);
  sbAtoClip->setEnabled(aValid);
  const bool bValid = !calculator_->HoldsBadCell(*b_);
  sbBtoA->setEnabled(bValid);
  sbBtoClip->setEnabled(bValid);
  const bool selected = SelectedEntry() >= 0;
  for (QToolButton* b : {sbRtoA, sbRtoB, sbRView, sbRPrint})
    b->setEnabled(selected);
  // The shape commands need a current grid.
  for (QToolButton* b : {sbAddRow, sbDelRow, sbAddCol, sbDelCol, sbASwap})
    b->setEnabled(current_ != nullptr);
}

}  // namespace tools
