// Building the main window's controls and pages.

#include "app/MainWindow.h"

#include "app/BaseNames.h"
#include "app/EngineCharValidator.h"
#include "app/EngineText.h"
#include "app/pages/PageControls.h"
#include "app/ProgramFiles.h"

#include "engine/builtins/FunctionTable.h"
#include "engine/state/VariablesSeam.h"

#include "platform/Shell.h"
#include "tools/units/UnitConverterWindow.h"

#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <array>
#include <functional>

namespace app {

namespace {

// Every keypad and function button takes this fixed size; the variable buttons use half the width
// plus six pixels (29).
constexpr int kButtonWidth = 46;
constexpr int kButtonHeight = 24;
// The tooltip a disabled placeholder control shows in place of its own.
const QString kNotYet = QStringLiteral("Not available in this version");

// Marks a control whose window or page behaviour is not built yet: it stays disabled.
template <typename W>
W* Pending(W* widget)
{
  // Disabling alone would leave the control looking merely inert; the tooltip tells the user why
  // it does not respond.
  widget->setEnabled(false);
  widget->setToolTip(kNotYet);
  return widget;
}

// The digit controls: a read-only edit with its up-down buttons.
QWidget* DigitControl(QWidget* parent, const QString& caption, QLineEdit*& edit, platform::UpDown*& upDown,
                      int min, int max, int position, controls::TRxLabel** label = nullptr)
{
  // The box has a fixed height so that stacking several of them in the modes column does not
  // spread them apart.
  auto* box = new QWidget(parent);
  box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  auto* text = new controls::TRxLabel(box, caption);
  text->SetAutoSize(false);
  text->SetLayout(controls::tlCenter);
  text->setFixedSize(56, 22);
  if (label)
    *label = text;
  edit = new QLineEdit(box);
  // The edit only shows the up-down's position, so it cannot be typed into.
  edit->setReadOnly(true);
  edit->setFixedSize(34, 24);
  upDown = new platform::UpDown(box);
  upDown->setFixedSize(18, 24);
  // The association lets the up-down write its position into the edit; the min, max and start
  // position are set after it, so the edit shows the start value.
  upDown->SetAssociate(edit);
  upDown->SetMin(min);
  upDown->SetMax(max);
  upDown->SetPosition(position);
  row->addWidget(text);
  row->addWidget(edit);
  row->addWidget(upDown);
  row->addStretch();
  return box;
}

// The X..N buttons in a row of their own group, kept in buttons; a click calls onClick with the
// variable's number (1..10) while receiver lives.
QGroupBox* VariableButtons(QWidget* page, std::array<QToolButton*, 10>& buttons, const QObject* receiver,
                           const std::function<void(int)>& onClick)
{
  // The buttons sit in row 0 of a grid, in columns 0 to 9, so a caller can add stretch at column
  // 10 to push them left.
  auto* group = new QGroupBox(page);
  auto* row = new QGridLayout(group);
  row->setSpacing(3);
  for (int i = 1; i <= 10; ++i) {
    auto* button = new QToolButton(group);
    // The caption is the engine's one-character name for variable i.
    button->setText(QString(QLatin1Char(engine::VarName(i))));
    button->setFixedSize(kButtonWidth / 2 + 6, kButtonHeight);
    // onClick and i are captured by value, so each button calls back with its own number; Qt drops
    // the connection once receiver is destroyed.
    QObject::connect(button, &QToolButton::clicked, receiver, [onClick, i] { onClick(i); });
    // Variable i (1..10) is stored at index i-1, so VarButtons[0] is the first variable's button.
    buttons[std::size_t(i - 1)] = button;
    row->addWidget(button, 0, i - 1);
  }
  return group;
}

// The mode controls of one of the two keypad pages, which carry them twice.
struct ModeControls {
  // Each member is a reference to one of the window's own pointer fields, so ModesPanel stores the
  // widgets it makes straight into the window.
  platform::RadioGroup*& real;
  platform::RadioGroup*& notation;
  platform::RadioGroup*& base;
  platform::RadioGroup*& angle;
  platform::RadioGroup*& complexForm;
  QLineEdit*& digitsEdit;
  platform::UpDown*& digits;
  QLineEdit*& precisionEdit;
  platform::UpDown*& precision;
  QCheckBox*& hint;
  QCheckBox*& eval;
  controls::TRxSwitch*& power;
  // A null pointer here means the page has no such control, and ModesPanel then makes none.
  QCheckBox** assistant;           // only on the Calculator page
  controls::TRxLabel** digitsLabel;  // only on the Calculator page
};

// Builds the modes column of a keypad page; suffix ends the radio groups' names ("" or "2").
QWidget* ModesPanel(QWidget* page, const char* suffix, const char* switchName, const ModeControls& c)
{
  // For example, name("rgReal") gives "rgReal" on the Calculator page and "rgReal2" on the
  // Extended page.
  const auto name = [suffix](const char* base) { return QByteArray(base) + suffix; };
  auto* panel = new QWidget(page);
  panel->setMaximumWidth(260);
  auto* modes = new QVBoxLayout(panel);
  modes->setContentsMargins(0, 0, 0, 0);
  // The groups are created with the page as parent and then laid out in the panel, in the order
  // added below.
  c.real = NamedRadioGroup(page, name("rgReal").constData(), QString(), {"Real", "Comp"}, 2);
  c.notation = NamedRadioGroup(page, name("rgNotation").constData(), QStringLiteral("Notation"),
                               {"Scn", "Fix", "Eng", "Sxg"}, 4);
  const QStringList bases = BaseCaptions(false);
  // The base group gets as many entries as BaseCaptions returns; that count is also passed as the
  // last argument.
  c.base = NamedRadioGroup(page, name("rgBase").constData(), QStringLiteral("Base"), bases, int(bases.size()));
  c.angle = NamedRadioGroup(page, name("rgAngle").constData(), QString(), {"Rad", "Deg"}, 2);
  c.complexForm = NamedRadioGroup(page, name("rgComplexForm").constData(), QString(), {"Polar", "Rect"}, 2);
  // The complex-form group starts hidden; the base group, added just above it, takes that place in
  // the column.
  c.complexForm->hide();
  modes->addWidget(c.real);
  modes->addWidget(c.notation);
  modes->addWidget(c.base);
  modes->addWidget(c.complexForm);
  modes->addWidget(c.angle);
  // Digits run from 8 to 21 and start at 12, which matches the window's starting DisplayDigits;
  // only the Calculator page passes a label pointer.
  modes->addWidget(DigitControl(page, QStringLiteral("Digits"), c.digitsEdit, c.digits, 8, 21, 12, c.digitsLabel));
  // Precision runs from 1 to 20 and starts at 9.
  modes->addWidget(DigitControl(page, QStringLiteral("Precision"), c.precisionEdit, c.precision, 1, 20, 9));
  auto* checks = new QHBoxLayout;
  // Only the Calculator page passes an assistant pointer, so the Extended page's row holds just
  // Hints and Evaluate.
  if (c.assistant) {
    *c.assistant = new QCheckBox(QStringLiteral("Assistant"), page);
    checks->addWidget(*c.assistant);
  }
  c.hint = new QCheckBox(QStringLiteral("Hints"), page);
  c.eval = new QCheckBox(QStringLiteral("Evaluate"), page);
  checks->addWidget(c.hint);
  checks->addWidget(c.eval);
  modes->addLayout(checks);
  c.power = new controls::TRxSwitch(page);
  c.power->setObjectName(QString::fromLatin1(switchName));
  // The switch starts in the on state, and its tooltip offers to turn the power off.
  c.power->SetStateOn(true);
  c.power->setFixedSize(50, 50);
  c.power->setToolTip(QStringLiteral("Power off"));
  modes->addWidget(c.power, 0, Qt::AlignRight);
  modes->addStretch();
  return panel;
}

}  // namespace

// The tag is kept as the button's "Tag" property and passed to Clicker on each click.
QToolButton* TfmCalc::FunctionButton(QWidget* parent, const QString& caption, int tag)
{
  auto* button = new QToolButton(parent);
  button->setText(caption);
  button->setFixedSize(kButtonWidth, kButtonHeight);
  // A tag inside the engine's function table also names the tooltip from that entry; a tag outside
  // it leaves the button with no tooltip.
  button->setProperty("Tag", tag);
  const auto table = engine::FunctionTable();
  if (tag >= 0 && tag < int(table.size()))
    button->setToolTip(QString::fromLatin1(table[std::size_t(tag)].Name.data(),
                                           qsizetype(table[std::size_t(tag)].Name.size())));
  connect(button, &QToolButton::clicked, this, [this, tag] { Clicker(tag); });
  // Function and insert buttons both go into speedButtons_, in the order they are built.
  speedButtons_.push_back(button);
  return button;
}

// Unlike FunctionButton, this button inserts its text through SetFunc. The tooltip shows that
// text, which can differ from the caption (for example "and" inserts "&").
QToolButton* TfmCalc::InsertButton(QWidget* parent, const QString& caption, const QString& text)
{
  auto* button = new QToolButton(parent);
  button->setText(caption);
  button->setFixedSize(kButtonWidth, kButtonHeight);
  button->setToolTip(text);
  connect(button, &QToolButton::clicked, this, [this, text] { SetFunc(text); });
  speedButtons_.push_back(button);
  return button;
}

void TfmCalc::BuildTop(QWidget* top)
{
  auto* grid = new QGridLayout(top);
  grid->setContentsMargins(6, 6, 6, 0);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(4);

  RxClock1 = new controls::TRxClock(top);
  RxClock1->setObjectName(QStringLiteral("RxClock1"));
  RxClock1->SetBevels(controls::bvNone, controls::bvNone);
  RxClock1->setFixedSize(64, 16);
  // The clock takes the window's background colour, so with no bevels it blends into the top area.
  RxClock1->SetColor(platform::FromQColor(palette().color(QPalette::Window)));

  auto* expressionLabel = new controls::TRxLabel(top, QStringLiteral("Expression"));
  auto* resultLabel = new controls::TRxLabel(top, QStringLiteral("Result"));
  for (controls::TRxLabel* label : {expressionLabel, resultLabel}) {
    label->SetAutoSize(false);
    label->SetLayout(controls::tlCenter);
    label->setFixedSize(64, 26);
  }
  Edit1 = NamedEdit(top, "Edit1");
  Edit2 = NamedEdit(top, "Edit2");
  // The result line is read-only; only the expression line gets the engine's character guard.
  Edit2->setReadOnly(true);
  GuardEngineEdit(*Edit1);
  QFont big = Edit1->font();
  big.setPixelSize(16);
  Edit1->setFont(big);
  Edit2->setFont(big);
  Edit1->setMinimumHeight(26);
  Edit2->setMinimumHeight(26);
  cbHistory = new QComboBox(top);
  cbHistory->setObjectName(QStringLiteral("cbHistory"));
  cbHistory->setToolTip(QStringLiteral("History"));
  cbHistory->setFixedWidth(150);
  cbResults = new QComboBox(top);
  cbResults->setObjectName(QStringLiteral("cbResults"));
  cbResults->setToolTip(QStringLiteral("Results"));
  cbResults->setFixedWidth(150);
  // The lists open wide enough for long expressions.
  for (QComboBox* list : {cbHistory, cbResults})
    list->view()->setMinimumWidth(360);
  sbStop = new QToolButton(top);
  sbStop->setObjectName(QStringLiteral("sbStop"));
  sbStop->setText(QStringLiteral("Stop"));
  sbStop->setToolTip(QStringLiteral("Break culculation"));
  sbStop->setFixedSize(kButtonWidth, 26);
  // Stop is connected while the window is being built, so it works during a calculation.
  connect(sbStop, &QToolButton::clicked, this, [this] { sbStopClick(); });

  grid->addWidget(expressionLabel, 0, 0);
  grid->addWidget(Edit1, 0, 1);
  grid->addWidget(cbHistory, 0, 2);
  grid->addWidget(RxClock1, 0, 3, Qt::AlignCenter);
  grid->addWidget(resultLabel, 1, 0);
  grid->addWidget(Edit2, 1, 1);
  grid->addWidget(cbResults, 1, 2);
  grid->addWidget(sbStop, 1, 3, Qt::AlignCenter);
  // Only the column holding the two lines stretches, so they take any extra width and the lists
  // and clock keep their sizes.
  grid->setColumnStretch(1, 1);
}

void TfmCalc::BuildCalculatorPage()
{
  tsCalc = new QWidget;
  tsCalc->setObjectName(QStringLiteral("tsCalc"));
  auto* page = new QHBoxLayout(tsCalc);

  // Keypad
  auto* keypad = new QGroupBox(tsCalc);
  auto* keys = new QGridLayout(keypad);
  keys->setSpacing(3);
  // Each pair is a caption and the text it inserts. Rows hold six keys except the last, which has
  // five, leaving cell (4,5) for "=".
  const std::vector<std::vector<std::pair<QString, QString>>> rows{
      {{"7", "7"}, {"8", "8"}, {"9", "9"}, {"/", "/"}, {"(", "("}, {")", ")"}},
      {{"4", "4"}, {"5", "5"}, {"6", "6"}, {"*", "*"}, {"^", "^"}, {"%", "%"}},
      {{"1", "1"}, {"2", "2"}, {"3", "3"}, {"-", "-"}, {QString(QChar(0xB2)), QString(QChar(0xB2))},
       {QString(QChar(0xB3)), QString(QChar(0xB3))}},
      {{"0", "0"}, {".", "."}, {"?", "?"}, {"+", "+"}, {QString(QChar(0x221A)), QString(QChar(0xBD))}, {",", ","}},
      {{"and", "&"}, {"or", "|"}, {"xor", "\\"}, {"for", "for J to K step M do(?)"}, {"if", "if()then()else()"}},
  };
  for (int r = 0; r < int(rows.size()); ++r)
    for (int c = 0; c < int(rows[std::size_t(r)].size()); ++c) {
      const auto& [caption, text] = rows[std::size_t(r)][std::size_t(c)];
      QToolButton* button = InsertButton(keypad, caption, text);
      // What the complex language does not offer.
      if (QStringList{"%", "&", "|", "\\", "for J to K step M do(?)"}.contains(text))
        button->setProperty("RealOnly", true);
      keys->addWidget(button, r, c);
    }
  sbEQ = new QToolButton(keypad);
  sbEQ->setObjectName(QStringLiteral("sbEQ"));
  sbEQ->setText(QStringLiteral("="));
  sbEQ->setFixedSize(kButtonWidth, kButtonHeight);
  connect(sbEQ, &QToolButton::clicked, this, [this] { sbEQClick(); });
  keys->addWidget(sbEQ, 4, 5);

  // Function buttons
  auto* functions = new QGroupBox(tsCalc);
  auto* fgrid = new QGridLayout(functions);
  fgrid->setSpacing(3);
  // Each pair is a caption and the tag that FunctionButton passes to Clicker and uses to look up
  // the tooltip.
  const std::vector<std::pair<QString, int>> buttons{
      {"sin", 1},    {"cos", 12},   {"tan", 13},  {"asin", 2},  {"acos", 3},   {"atan", 4},   {"sinh", 8},
      {"cosh", 9},   {"tanh", 10},  {"asnh", 5},  {"acsh", 6},  {"atnh", 7},   {"exp", 14},   {"ln", 16},
      {"log", 17},   {"10^x", 87},  {"sqrt", 15}, {"sqr", 40},  {"abs", 33},   {"round", 34}, {"frac", 35},
      {QString(QChar(0x0393)), 26},     {"rand", 11},  {"erf", 25},  {"Jn", 18},   {"Yn", 19},    {"In", 20},    {"Kn", 21},
      {"Ci", 23},    {"Si", 24},    {"Nf", 31},   {"eFD", 32},  {"solve", 22}, {"integ", 27}, {"min", 0},
      {"max", 37},   {"mean", 38},  {"std", 39},  {"sum", 41},  {"gauss", 42}, {"poly", 43},  {"stat", 44},
  };
  // With 42 buttons in rows of seven, the grid fills rows 0 to 5; for example i=15 ("10^x") lands
  // in row 2, column 1.
  for (int i = 0; i < int(buttons.size()); ++i)
    fgrid->addWidget(FunctionButton(functions, buttons[std::size_t(i)].first, buttons[std::size_t(i)].second), i / 7,
                     i % 7);

  // The stretch goes on the empty column after the seven used ones, so the buttons stay packed to
  // the left.
  fgrid->setColumnStretch(7, 1);

  // Variables X..N
  QGroupBox* variables = VariableButtons(tsCalc, VarButtons, this, [this](int i) { VariableButtonClick(i); });

  auto* left = new QVBoxLayout;
  left->addWidget(keypad);
  left->addWidget(variables);
  left->addStretch();
  auto* middle = new QVBoxLayout;
  middle->addWidget(functions);
  pnAssistant = new controls::TRxLabel(tsCalc);
  pnAssistant->setObjectName(QStringLiteral("pnAssistant"));
  pnAssistant->SetAutoSize(false);
  pnAssistant->SetShadowSize(0);
  pnAssistant->setMinimumHeight(18);
  // Its width is the column's, up to the text's (ShowAssistantText): never more than the column has.
  pnAssistant->setSizePolicy(QSizePolicy::Ignored, pnAssistant->sizePolicy().verticalPolicy());
  // A maximum width of zero, together with the Ignored policy, keeps the panel from widening the
  // middle column before any text is shown.
  pnAssistant->setMaximumWidth(0);
  pnAssistant->SetColor(platform::FromQColor(QToolTip::palette().color(QPalette::ToolTipBase)));
  pnAssistant->hide();  // the assistant shows it
  middle->addWidget(pnAssistant);
  // Two rows of four under the functions, so the page fits a screen of 1024 pixels.
  auto* small = new QGridLayout;
  small->setVerticalSpacing(4);
  auto* copy = new QToolButton(tsCalc);
  copy->setText(QStringLiteral("Copy"));
  // Copy and Paste act on the expression line directly, not on whichever control has the focus.
  connect(copy, &QToolButton::clicked, Edit1, &QLineEdit::copy);
  auto* paste = new QToolButton(tsCalc);
  paste->setText(QStringLiteral("Paste"));
  connect(paste, &QToolButton::clicked, Edit1, &QLineEdit::paste);
  auto* clear = new QToolButton(tsCalc);
  clear->setText(QStringLiteral("Clear All"));
  connect(clear, &QToolButton::clicked, this, [this] { ClearAll(); });
  sbShow = Pending(new QToolButton(tsCalc));
  sbShow->setText(QStringLiteral("Plots"));
  auto* matrix = new QToolButton(tsCalc);
  matrix->setObjectName(QStringLiteral("sbMatrix"));
  matrix->setText(QStringLiteral("Matrix"));
  matrix->setToolTip(QStringLiteral("Matrix Operations"));
  connect(matrix, &QToolButton::clicked, this, [this] { MatrixClick(); });
  auto* units = new QToolButton(tsCalc);
  units->setObjectName(QStringLiteral("sbCut"));
  units->setText(QStringLiteral("Units"));
  units->setToolTip(QStringLiteral("Unit Convertor"));
  // fmConv is dereferenced only on a click, so it must exist before the window takes clicks.
  connect(units, &QToolButton::clicked, this, [this] { fmConv->Show(); });
  auto* help = new QToolButton(tsCalc);
  help->setText(QStringLiteral("Help"));
  connect(help, &QToolButton::clicked, this, [] { platform::ShowHelp(HelpFileName()); });
  // The seven buttons fill cells 0 to 6: copy, paste, clear and help in row 0, then Plots, Matrix
  // and Units in row 1, columns 0 to 2. That leaves row 1, column 3 for the font-size pair.
  int cell = 0;
  for (QToolButton* b : {copy, paste, clear, help, sbShow, matrix, units}) {
    b->setMinimumWidth(kButtonWidth + 10);
    b->setFixedHeight(kButtonHeight);
    small->addWidget(b, cell / 4, cell % 4);
    ++cell;
  }
  SpinUp = new QToolButton(tsCalc);
  SpinUp->setArrowType(Qt::UpArrow);
  SpinDown = new QToolButton(tsCalc);
  SpinDown->setArrowType(Qt::DownArrow);
  for (QToolButton* b : {SpinUp, SpinDown}) {
    b->setToolTip(QStringLiteral("Font size"));
    // Each arrow button is 13 pixels high, so the pair stacked with no spacing is 26 pixels, close
    // to one button row plus the grid's spacing.
    b->setFixedSize(18, kButtonHeight / 2 + 1);
  }
  connect(SpinUp, &QToolButton::clicked, this, [this] { FontSizeStep(1); });
  connect(SpinDown, &QToolButton::clicked, this, [this] { FontSizeStep(-1); });
  auto* spin = new QVBoxLayout;
  spin->setSpacing(0);
  spin->addWidget(SpinUp);
  spin->addWidget(SpinDown);
  small->addLayout(spin, 1, 3, Qt::AlignLeft);
  small->setColumnStretch(4, 1);
  middle->addLayout(small);
  middle->addStretch();

  // Modes
  QWidget* modesPanel = ModesPanel(tsCalc, "", "RxSwitch1",
                                   {rgReal, rgNotation, rgBase, rgAngle, rgComplexForm, Edit4, udDigits, Edit3,
                                    udPrecision, chHint, cbEval, RxSwitch1, &chAssistant, &lbDigits});
  // The base "panel" is the radio group itself, so showing or hiding pnlBase shows or hides
  // exactly that group; the same holds for pnlComp.
  pnlBase = rgBase;
  pnlComp = rgComplexForm;

  page->addLayout(left);
  // The middle column alone gets the stretch, so the keypad and modes columns keep their natural
  // widths.
  page->addLayout(middle, 1);
  page->addWidget(modesPanel);
}

void TfmCalc::BuildExtendedPage()
{
  tsExt = new QWidget;
  tsExt->setObjectName(QStringLiteral("tsExt"));
  auto* page = new QHBoxLayout(tsExt);
  auto* functions = new QGroupBox(tsExt);
  auto* grid = new QGridLayout(functions);
  grid->setSpacing(3);
  const QStringList captions{"atn2", "ceil", "floor", "ctan", "logN", "hmn",   "mant",  "expon", "norm", "psd",
                             "pnv",  "sos",  "var",   "dist", "bnml", "iG",    "VG",    "B",     "gmn",  "sec",
                             "pnorm", "pstud", "csc", "sech", "iB",  "erfc",  "lG",    "csch",  "lcm",  "gcd",
                             "sign", "sG",   "log2",  "lexp", "perm", "pkhi2", "psned", "cx",    "sx",   "ei"};
  // frac and trunc come first with tags of their own; frac has the same tag as the Calculator
  // page's frac button.
  std::vector<std::pair<QString, int>> buttons{{"frac", 35}, {"trunc", 36}};
  // The captions take consecutive tags from 89 and skip 124. So the first 35 captions get 89..123,
  // and the last five ("psned" to "ei") get 125..129.
  int tag = 89;
  for (const QString& caption : captions) {
    if (tag == 124)
      ++tag;
    buttons.emplace_back(caption, tag++);
  }
  // The 42 buttons fill rows 0 to 5 of seven columns.
  for (int i = 0; i < int(buttons.size()); ++i)
    grid->addWidget(FunctionButton(functions, buttons[std::size_t(i)].first, buttons[std::size_t(i)].second), i / 7,
                    i % 7);
  sbEQ2 = new QToolButton(functions);
  sbEQ2->setText(QStringLiteral("="));
  sbEQ2->setFixedSize(kButtonWidth, kButtonHeight);
  connect(sbEQ2, &QToolButton::clicked, this, [this] { sbEQClick(); });
  // The "=" button takes the next free cell: 42/7 = 6 and 42%7 = 0 put it at row 6, column 0.
  grid->addWidget(sbEQ2, int(buttons.size()) / 7, int(buttons.size()) % 7);
  grid->setColumnStretch(7, 1);

  // The nulls leave this page without the Assistant box and the digits label, which only the
  // Calculator page has.
  QWidget* modesPanel = ModesPanel(tsExt, "2", "RxSwitch2",
                                   {rgReal2, rgNotation2, rgBase2, rgAngle2, rgComplexForm2, Edit11, UpDown2, Edit10,
                                    UpDown1, chHint2, cbEval2, RxSwitch2, nullptr, nullptr});
  pnlBase2 = rgBase2;
  pnlComp2 = rgComplexForm2;

  QGroupBox* variables = VariableButtons(tsExt, VarButtons2, this, [this](int i) { VariableButtonClick(i); });
  // The stretch goes just past the ten buttons in columns 0 to 9, so on this wider page they stay
  // together.
  qobject_cast<QGridLayout*>(variables->layout())->setColumnStretch(10, 1);  // the row kept to the left

  auto* left = new QVBoxLayout;
  left->addWidget(functions);
  left->addWidget(variables);
  // The Plots button is built but stays disabled, with the placeholder tooltip, like its twin on
  // the Calculator page.
  SpeedButton6 = Pending(new QToolButton(tsExt));
  SpeedButton6->setObjectName(QStringLiteral("SpeedButton6"));
  SpeedButton6->setText(QStringLiteral("Plots"));
  SpeedButton6->setMinimumWidth(kButtonWidth + 10);
  SpeedButton6->setFixedHeight(kButtonHeight);
  left->addWidget(SpeedButton6, 0, Qt::AlignLeft);
  left->addStretch();
  page->addLayout(left, 1);
  page->addWidget(modesPanel);
}

namespace {


}  // namespace


}  // namespace app
