// The unit converter as a user meets it: categories chosen from the menu bar with the mouse, values
// typed into the grid's Value cells, and what the other rows, their colours and the labels show.
#include "tools/units/UnitConverterWindow.h"

#include "engine/evaluator/Calculation.h"
#include "engine/state/EngineState.h"
#include "engine/state/ErrorText.h"
#include "engine/evaluator/Modes.h"
#include "grid/window/Grid.h"
#include "grid/window/GridCell.h"
#include "platform/ClipboardText.h"
#include "platform/Color.h"
#include "platform/Menus.h"
#include "platform/MessageDlg.h"
#include "platform/ModalRun.h"
#include "tests/grid/ShownGrid.h"
#include "tests/support/KeyInput.h"
#include "tests/support/MouseInput.h"
#include "tests/support/NonPlainFiles.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <unistd.h>

namespace tools {
namespace unit_converter_window_test {

using platform::ModalScript;
using testing_support::ClickAt;
using testing_support::PressKey;
using testing_support::TypeText;

QString ShippedTable() { return QStringLiteral(VEXAL_SOURCE_DIR "data/Vexal.gun"); }

// A value typed in a row of the temperature category and what each of its five rows shows then.
struct TemperatureCase {
  int row;
  const char* typed;
  const char* shown[5];  // the typed row keeps what was typed
};

class UnitConverterWindowTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(folder.isValid());
    engine::NotationMode = engine::nmScn;
  }
  void TearDown() override
  {
    engine::NotationMode = savedNotation;
    engine::SetNumberBase(savedBase);
  }

  void Write(const QString& name, const std::string& bytes)
  {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), qint64(bytes.size()));
  }
  void ShipGeneralTable() { ASSERT_TRUE(QFile::copy(ShippedTable(), folder.filePath("Vexal.gun"))); }

  // Creates the window over the folder's tables and shows it with the grid focused.
  void Open()
  {
    window = std::make_unique<TfmConv>([this] { return digits; }, folder.path() + "/");
    grid::ShowFocused(*window, *window->tsgUnit, 420, 640);
  }

  // Opens a menu of the bar and clicks one of its items, as a user does with the mouse.
  void Choose(const QString& menuName, const QString& caption)
  {
    QApplication::processEvents();  // the bar is rebuilt after a change
    QMenuBar& bar = window->MainMenu1->Bar();
    QMenu* menu = bar.findChild<QMenu*>(menuName, Qt::FindDirectChildrenOnly);
    ASSERT_NE(menu, nullptr) << menuName.toStdString();
    ClickAt(bar, bar.actionGeometry(menu->menuAction()).center());
    QApplication::processEvents();
    ASSERT_TRUE(menu->isVisible()) << menuName.toStdString();
    for (QAction* action : menu->actions()) {
      if (action->text() != caption)
        continue;
      ClickAt(*menu, menu->actionGeometry(action).center());
      QApplication::processEvents();
      return;
    }
    menu->close();
    FAIL() << "no item " << caption.toStdString();
  }
  void General(const QString& caption) { Choose(QStringLiteral("mmiGCat"), caption); }

  grid::TtsGrid& Grid() { return *window->tsgUnit; }
  int RowOf(const std::string& unit)
  {
    for (int row = 1; row <= Grid().Rows(); ++row)
      if (Grid().Cell(1, row).AsString() == unit)
        return row;
    ADD_FAILURE() << "no unit " << unit;
    return 1;
  }
  // Clicks the Value cell of a row and types into it, as a user does.
  void TypeAt(int row, const QString& text)
  {
    Grid().ScrollIntoView({2, row});
    QApplication::processEvents();
    ClickAt(Grid(), Grid().CellBounds(2, row).center());
    ASSERT_EQ(Grid().CurrentDataRow(), row);
    ASSERT_EQ(Grid().CurrentDataCol(), 2);
    SelectAllAndType(text);
  }
  void SelectAllAndType(const QString& text)
  {
    PressKey(grid::KeyTarget(Grid()), Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    PressKey(grid::KeyTarget(Grid()), Qt::Key_Delete);
    TypeText(grid::KeyTarget(Grid()), text);
  }
  std::string Value(int row) { return Grid().Cell(2, row).AsString(); }
  std::string Value(const std::string& unit) { return Value(RowOf(unit)); }
  void ExpectTemperatureRows(std::span<const TemperatureCase> cases)
  {
    for (const TemperatureCase& c : cases) {
      TypeAt(c.row, c.typed);
      for (int row = 1; row <= 5; ++row)
        EXPECT_EQ(Value(row), c.shown[row - 1]) << c.typed << " in row " << c.row << ", row " << row;
    }
  }
  platform::TColor ColorOf(int row) { return Grid().CellAt(2, row).Color(); }
  QString UnitLabel() const { return window->lbUnit->text(); }
  QString ToLabel() const { return window->lbTo->text(); }
  // The colour shown in the middle of a Value cell's left part (clear of its text), off the screen.
  QColor ShownColor(int row)
  {
    QApplication::processEvents();
    const QRect cell = Grid().CellBounds(2, row);
    return Grid().grab().toImage().pixelColor(cell.left() + 3, cell.center().y());
  }

  QTemporaryDir folder;
  std::unique_ptr<TfmConv> window;
  int digits = 12;
  int savedNotation = engine::NotationMode;
  int savedBase = engine::NumberBase;
};

TEST_F(UnitConverterWindowTest, TheWindowOpensOnTheCategoryItsCaptionNames)
{
  ShipGeneralTable();
  Open();
  EXPECT_EQ(window->windowTitle(), "Units Convertor");
  EXPECT_EQ(UnitLabel(), "Length: ");
  EXPECT_EQ(ToLabel(), "meter to ...");
  ASSERT_EQ(Grid().Rows(), 15);
  EXPECT_EQ(Grid().Cell(1, 1).AsString(), "meter");
  EXPECT_TRUE(window->mmiGCat->Item(0).Checked());
  EXPECT_EQ(Grid().CurrentDataRow(), 1);
  EXPECT_EQ(Grid().CurrentDataCol(), 2);
  // The first paint shows the rows: the names on the button face below the headings.
  QApplication::processEvents();
  EXPECT_TRUE(Grid().isVisible());
  EXPECT_FALSE(window->lbChoose->isVisible());
  const QImage shown = window->grab().toImage();
  const QRect name = Grid().CellBounds(1, 1);
  const QPoint inName = Grid().mapTo(window.get(), QPoint(name.right() - 2, name.center().y()));
  EXPECT_EQ(shown.pixelColor(inName), platform::ColorToQColor(platform::clBtnFace));
  // A value typed at once converts.
  SelectAllAndType("1000");
  EXPECT_EQ(Value("kilometer"), "1.0E+0");
  // The columns: the names read only on the button face, both headings centred.
  EXPECT_EQ(Grid().Model().Col(1).Heading(), "Unit name");
  EXPECT_EQ(Grid().Model().Col(2).Heading(), "Value");
  EXPECT_TRUE(Grid().Model().Col(1).ReadOnly());
  EXPECT_EQ(Grid().Model().Col(1).Color(), platform::clBtnFace);
  EXPECT_EQ(Grid().Model().Col(1).HeadingHorzAlignment(), grid::htaCenter);
  EXPECT_EQ(Grid().Model().Col(2).HeadingHorzAlignment(), grid::htaCenter);
}

TEST_F(UnitConverterWindowTest, WithoutThatCategoryNoneIsNamedAndTheEmptyAreaSaysHowToChooseOne)
{
  Write("Vexal.gun", "1\r\nMass\r\n1\r\nkilogram\r\n 1.00000000000000E+0000 \r\n");
  Open();
  EXPECT_EQ(UnitLabel(), "");
  EXPECT_EQ(Grid().Rows(), 0);
  EXPECT_EQ(window->Converter().Shown(), nullptr);
  QApplication::processEvents();
  EXPECT_TRUE(window->lbChoose->isVisible());
  EXPECT_EQ(window->lbChoose->text(), "Choose a category from the General or Custom menu");
  EXPECT_GE(window->lbChoose->width(), window->Panel1->width() - 2);  // it fills the empty area
  General("Mass");
  EXPECT_FALSE(window->lbChoose->isVisible());
  EXPECT_TRUE(Grid().isVisible());
  EXPECT_EQ(Grid().Rows(), 1);
}

TEST_F(UnitConverterWindowTest, TheMenuShowsACategoryWithItsCheckAndLbToFollowsTheCurrentRow)
{
  ShipGeneralTable();
  Open();
  platform::TMenuItem& general = *window->mmiGCat;
  ASSERT_EQ(general.Count(), 12);
  EXPECT_EQ(general.Item(0).Name(), "mmiGCat1");
  EXPECT_EQ(general.Item(3).Caption(), "Mass");
  EXPECT_EQ(general.Item(3).Tag, 3);
  EXPECT_EQ(window->mmiGUser->Count(), 0);  // no Vexal.unt
  // The unit-table editor's commands.
  platform::TMenuItem* edit = window->MainMenu1->Items().Find("mmiEdit");
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->Caption(), "&Create/edit categories");
  ASSERT_EQ(edit->Count(), 2);
  EXPECT_EQ(edit->Item(0).Caption(), "&General");
  EXPECT_EQ(edit->Item(1).Caption(), "&Custom");
  EXPECT_TRUE(edit->Item(0).Enabled());
  EXPECT_TRUE(edit->Item(1).Enabled());

  General("Length");
  EXPECT_EQ(UnitLabel(), "Length: ");
  EXPECT_EQ(ToLabel(), "meter to ...");
  ASSERT_EQ(Grid().Rows(), 15);
  EXPECT_EQ(Grid().Cell(1, 1).AsString(), "meter");
  EXPECT_EQ(Grid().Cell(1, 15).AsString(), "parsec");
  EXPECT_EQ(Grid().CurrentDataCol(), 2);
  EXPECT_EQ(Grid().CurrentDataRow(), 1);
  EXPECT_TRUE(general.Item(0).Checked());

  PressKey(grid::KeyTarget(Grid()), Qt::Key_Down);
  EXPECT_EQ(ToLabel(), "kilometer to ...");
  ClickAt(Grid(), Grid().CellBounds(2, 4).center());
  EXPECT_EQ(ToLabel(), "millimeter to ...");

  General("Mass");
  EXPECT_EQ(UnitLabel(), "Mass: ");
  EXPECT_EQ(ToLabel(), "kilogram to ...");
  EXPECT_EQ(Grid().Rows(), 12);
  EXPECT_FALSE(general.Item(0).Checked());
  EXPECT_TRUE(general.Item(3).Checked());
  QApplication::processEvents();
  const QList<QAction*> shown = window->MainMenu1->Bar().findChild<QMenu*>("mmiGCat")->actions();
  EXPECT_FALSE(shown[0]->isChecked());
  EXPECT_TRUE(shown[3]->isChecked());
}

TEST_F(UnitConverterWindowTest, AValueTypedForOneUnitShowsInTheOthers)
{
  ShipGeneralTable();
  Open();
  struct Case {
    const char* category;
    const char* from;
    const char* typed;
    std::map<std::string, std::string> shown;  // values computed apart, at 12 display digits
  };
  const Case cases[] = {
      {"Length", "mile", "1", {{"meter", "1.609344E+3"}, {"foot", "5.28E+3"}, {"inch", "6.336E+4"}}},
      {"Mass", "pound", "1", {{"kilogram", "4.5359237E-1"}, {"ounce", "1.6E+1"}}},
      {"Pressure", "atmosphere", "1",
       {{"torr", "7.6E+2"}, {"bar", "1.01325E+0"}, {"pound per square inch", "1.4695949E+1"}}},
      {"Energy", "kilowatt hour", "1", {{"joule", "3.6E+6"}}},
      {"Volume", "US gallon", "1", {{"liter", "3.7854118E+0"}}},
      {"Speed", "kilometer per hour", "100", {{"knot", "5.399568E+1"}}},
      {"Length", "kilometer", "1e3", {{"meter", "1.0E+6"}}},  // "1e3" is 1000
  };
  for (const auto& c : cases) {
    General(c.category);
    TypeAt(RowOf(c.from), c.typed);
    for (const auto& [unit, text] : c.shown)
      EXPECT_EQ(Value(unit), text) << c.from << " -> " << unit;
    EXPECT_EQ(Value(c.from), c.typed);
  }
}

// The factors are extended values and a result shows no more digits than its factor has: in Fix at
// 14 digits 1 mile is 160934.4 centimeter (exactly), not 160934.39999999999.
TEST_F(UnitConverterWindowTest, ResultsInFixShowTheFactorsDigitsAndNoFurther)
{
  ShipGeneralTable();
  Open();
  engine::NotationMode = engine::nmFix;
  digits = 14;
  General("Length");
  TypeAt(RowOf("mile"), "1");
  EXPECT_EQ(Value("centimeter"), "160934.4");
  EXPECT_EQ(Value("kilometer"), "1.609344");
  TypeAt(RowOf("meter"), "1609.344");
  EXPECT_EQ(Value("mile"), "1.0");  // 1609.344 x 6.21371192237334E-4 is 1.000000000000000049
}

// A value cell reads what the calculator reads as a number, and no more: subnormal extended values,
// hexadecimal, binary and sexagesimal literals, blanks inside; an expression turns the cell red and
// empties the other rows, a literal beyond the range gives them the calculator's "Overflow".
TEST_F(UnitConverterWindowTest, ValueCellsReadEveryNumberTheCalculatorReads)
{
  ShipGeneralTable();
  Open();
  General("Length");
  struct Case {
    const char* from;
    const char* typed;
    const char* to;
    const char* shown;  // nullptr: the typed cell turns red and the row shows nothing
  };
  const Case cases[] = {
      {"mile", "1E-4935", "centimeter", "1.6093E-4930"},
      {"kilometer", "3.6E-4951", "meter", "3.6452E-4948"},  // the least subnormal, times 1000
      {"meter", "$FF", "centimeter", "2.55E+4"},
      {"meter", "#101", "centimeter", "5.0E+2"},
      {"meter", "1:30", "centimeter", "1.5E+2"},
      {"meter", "1 000", "kilometer", "1.0E+0"},
      {"meter", " -2.5e-3 ", "millimeter", "-2.5E+0"},
      {"meter", "1E-5000", "centimeter", "0.0E+0"},
      {"meter", "1E5000", "centimeter", "Overflow"},
      {"meter", "2*3", "centimeter", nullptr},
      {"meter", "pi", "centimeter", nullptr},
      {"meter", "?", "centimeter", nullptr},
      {"meter", "--1", "centimeter", nullptr},
      {"meter", "1e", "centimeter", nullptr},
      {"meter", "0x10", "centimeter", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Each key converts: the last one makes the text.
    TypeAt(RowOf(c.from), QString::fromLatin1(c.typed));
    EXPECT_EQ(Value(c.from), c.typed);
    EXPECT_EQ(ColorOf(RowOf(c.from)), c.shown ? platform::clWindow : platform::clRed);
    EXPECT_EQ(Value(c.to), c.shown ? c.shown : "");
  }
}

// A result beyond the extended range says what the calculator says for the same product, "Overflow",
// where the others keep their values; so does a value the number base cannot show. A temperature
// whose formula passes beyond the range on the way but not at its end keeps its value.
TEST_F(UnitConverterWindowTest, ResultsBeyondTheRangeSayOverflowAsTheCalculatorDoes)
{
  const engine::TCalculation calculator = engine::Calculate("1E4932*160934.4", {.Digits = 12, .KeepsResult = false});
  ASSERT_TRUE(calculator.Failed);
  ASSERT_EQ(engine::ErrorText(calculator.ErrorCode), "Overflow");
  ShipGeneralTable();
  Open();
  General("Length");
  TypeAt(RowOf("mile"), "1E4932");
  for (const char* unit : {"centimeter", "meter", "kilometer", "foot"})
    EXPECT_EQ(Value(unit), "Overflow") << unit;
  EXPECT_EQ(Value("nautical mile"), "8.6898E+4931");
  EXPECT_EQ(Value("light year"), "1.7011E+4919");
  TypeAt(RowOf("mile"), "1");
  EXPECT_EQ(Value("centimeter"), "1.609344E+5");

  General("Temperature");
  const TemperatureCase cases[] = {
      {1, "1E4932", {"1E4932", "Overflow", "1.0E+4932", "Overflow", "8.0E+4931"}},
      {1, "5E4931", {"5E4931", "9.0E+4931", "5.0E+4931", "9.0E+4931", "4.0E+4931"}},
      {5, "-1E4932", {"Overflow", "Overflow", "Overflow", "Overflow", "-1E4932"}},
  };
  ExpectTemperatureRows(cases);

  // In hexadecimal, as the calculator, beyond 31 bits.
  engine::SetNumberBase(engine::nbHexadecimal);
  ASSERT_EQ(engine::ErrorText(engine::Calculate("10000000*1000000", {.Digits = 12}).ErrorCode), "Overflow");
  General("Length");
  TypeAt(RowOf("kilometer"), "10000000");
  EXPECT_EQ(Value("millimeter"), "Overflow");
  EXPECT_EQ(Value("meter"), "Overflow");
  EXPECT_EQ(Value("kilometer"), "10000000");
  TypeAt(RowOf("kilometer"), "1");
  EXPECT_EQ(Value("meter"), "3E8");
  EXPECT_FALSE(engine::ErrorFlag);
}

// Texts typed key by key or pasted over a converted value, or the value taken back key by key: while
// the cell holds no number (an empty cell too) no other row shows a value (none of an earlier text),
// and a literal beyond the range gives every other row the calculator's "Overflow"; red marks a text
// that is no number, and nothing else.
TEST_F(UnitConverterWindowTest, WhileACellHoldsNoNumberNoOtherRowShowsAValue)
{
  ShipGeneralTable();
  Open();
  enum THow { Typed, Pasted, Emptied };
  struct Case {
    int base;
    const char* category;
    const char* from;
    const char* before;  // converted first
    THow how;
    const char* text;
    bool red;
    const char* others;  // what every other row shows
  };
  const std::string longWhole = "1" + std::string(99999, '0');  // 100,000 characters
  const Case cases[] = {
      {engine::nbDecimal, "Length", "meter", "1E500", Typed, "1E5000", false, "Overflow"},
      {engine::nbDecimal, "Length", "meter", "5", Emptied, "", false, ""},
      {engine::nbDecimal, "Length", "mile", "1E5000", Emptied, "", false, ""},
      {engine::nbDecimal, "Mass", "kilogram", "-2.5", Emptied, "", false, ""},
      {engine::nbDecimal, "Temperature", "Celsius", "5", Emptied, "", false, ""},
      {engine::nbDecimal, "Temperature", "Rankine", "1E5000", Emptied, "", false, ""},
      {engine::nbHexadecimal, "Length", "meter", "$FF", Emptied, "", false, ""},
      {engine::nbDecimal, "Length", "meter", "-1E500", Typed, "-1E5000", false, "Overflow"},
      {engine::nbDecimal, "Mass", "kilogram", "2", Typed, "2,5", true, ""},
      {engine::nbDecimal, "Mass", "kilogram", "2", Typed, "2x", true, ""},
      {engine::nbDecimal, "Temperature", "Celsius", "1E500", Typed, "1E5000", false, "Overflow"},
      {engine::nbDecimal, "Temperature", "Kelvin", "2", Typed, "2,5", true, ""},
      {engine::nbDecimal, "Length", "mile", "7", Pasted, "2,5", true, ""},
      {engine::nbDecimal, "Length", "mile", "7", Pasted, " 12 abc", true, ""},
      {engine::nbDecimal, "Length", "mile", "7", Pasted, "1E99999", false, "Overflow"},
      {engine::nbDecimal, "Length", "mile", "7", Pasted, longWhole.c_str(), false, "Overflow"},
      {engine::nbDecimal, "Length", "mile", "7", Pasted, "1E-5000", false, "0.0E+0"},
      {engine::nbDecimal, "Length", "mile", "7", Pasted, "1E5000*2", true, ""},
      {engine::nbHexadecimal, "Length", "meter", "1E493", Typed, "1E4932", false, "Overflow"},
      {engine::nbHexadecimal, "Length", "meter", "1", Typed, "1G", true, ""},
      {engine::nbBinary, "Length", "meter", "1E2000", Typed, "1E20000", false, "Overflow"},
      {engine::nbBinary, "Length", "meter", "1", Typed, "1.2", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.category) + ": " + c.before + " then " + std::string(c.text).substr(0, 20) +
                 (c.how == Pasted ? " pasted" : c.how == Emptied ? " emptied" : " typed"));
    engine::SetNumberBase(c.base);
    General(c.category);
    const int row = RowOf(c.from);
    TypeAt(row, QString::fromLatin1(c.before));
    ASSERT_EQ(ColorOf(row), platform::clWindow);
    if (c.how == Typed) {
      TypeText(grid::KeyTarget(Grid()), QString::fromLatin1(c.text).mid(int(std::strlen(c.before))));
    } else if (c.how == Emptied) {
      ASSERT_NE(Value(row == 1 ? 2 : 1), "");
      for (std::size_t k = 0; k < std::strlen(c.before); ++k)
        PressKey(grid::KeyTarget(Grid()), Qt::Key_Backspace);
    } else {
      platform::SetClipboardText(c.text);
      PressKey(grid::KeyTarget(Grid()), Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
      PressKey(grid::KeyTarget(Grid()), Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    }
    ASSERT_EQ(Value(row), c.text);
    EXPECT_EQ(ColorOf(row), c.red ? platform::clRed : platform::clWindow);
    for (int other = 1; other <= Grid().Rows(); ++other) {
      if (other == row)
        continue;
      EXPECT_EQ(Value(other), c.others) << "row " << other;
      EXPECT_EQ(ColorOf(other), platform::clWindow) << "row " << other;
    }
  }
}

TEST_F(UnitConverterWindowTest, TemperatureGoesByItsFormulasFromEachScale)
{
  ShipGeneralTable();
  Open();
  General("Temperature");
  ASSERT_EQ(Grid().Rows(), 5);
  const TemperatureCase cases[] = {
      {1, "100", {"100", "2.12E+2", "3.7315E+2", "6.7167E+2", "8.0E+1"}},
      {2, "-40", {"-4.0E+1", "-40", "2.3315E+2", "4.1967E+2", "-3.2E+1"}},
      {2, "32", {"0.0E+0", "32", "2.7315E+2", "4.9167E+2", "0.0E+0"}},
      {4, "491.67", {"0.0E+0", "3.2E+1", "2.7315E+2", "491.67", "0.0E+0"}},
      {3, "0", {"-2.7315E+2", "-4.5967E+2", "0", "0.0E+0", "-2.1852E+2"}},
      {5, "80", {"1.0E+2", "2.12E+2", "3.7315E+2", "6.7167E+2", "80"}},
  };
  ExpectTemperatureRows(cases);
}

// Clicks into Value cells and keys typed, as the mouse and the keyboard deliver them: a number typed
// after a click replaces what the cell showed, on a click that moves there or one into the cell's
// open editor; once the user has typed in the cell, a click places the caret.
TEST_F(UnitConverterWindowTest, TypingAfterAClickIntoAValueCellReplacesItsValue)
{
  ShipGeneralTable();
  Open();
  General("Length");
  TypeAt(RowOf("mile"), "1");
  ASSERT_EQ(Value("kilometer"), "1.609344E+0");
  enum TStep { ClickRight, ClickLeft, Type };  // a click near the cell's right or left edge
  struct Step {
    TStep kind;
    const char* typed = "";
  };
  struct Case {
    const char* unit;
    std::vector<Step> steps;
    const char* shown;
    std::map<std::string, std::string> others;
  };
  const Case cases[] = {
      {"kilometer", {{ClickRight}, {Type, "2"}}, "2", {{"meter", "2.0E+3"}}},
      {"meter", {{ClickRight}, {ClickLeft}, {Type, "5"}}, "5", {{"kilometer", "5.0E-3"}}},
      {"foot", {{ClickRight}, {Type, "12"}, {ClickLeft}, {Type, "3"}}, "312", {{"inch", "3.744E+3"}}},
  };
  for (const Case& c : cases) {
    const int row = RowOf(c.unit);
    for (const Step& step : c.steps) {
      const QRect cell = Grid().CellBounds(2, row);
      if (step.kind == Type)
        TypeText(grid::KeyTarget(Grid()), QString::fromLatin1(step.typed));
      else
        testing_support::ClickShownAt(Grid(), {step.kind == ClickLeft ? cell.left() + 4 : cell.right() - 4, cell.center().y()});
    }
    EXPECT_EQ(Grid().CurrentDataRow(), row) << c.unit;
    EXPECT_EQ(Value(row), c.shown) << c.unit;
    for (const auto& [unit, text] : c.others)
      EXPECT_EQ(Value(unit), text) << c.unit << " -> " << unit;
  }
}

// A general table of one category with factor[0][1] = 1000 and an unknown factor (0) into the third unit.
const std::string kLengthTable =
    "1\r\nLength\r\n3\r\nkilometer\r\nmeter\r\nfurlong\r\n"
    " 1.0E+0000 1.0E-0003 0.0E+0000 \r\n"
    " 1.0E+0003 1.0E+0000 0.0E+0000 \r\n"
    " 0.0E+0000 0.0E+0000 1.0E+0000 \r\n";

TEST_F(UnitConverterWindowTest, ANonNumberTurnsItsCellRedAndAClearedCellTakesTheWindowColour)
{
  Write("Vexal.gun", kLengthTable);
  {
    ModalScript script;
    script.Press(platform::mrOk);  // the start names the unknown factors
    Open();
  }
  General("Length");
  TypeAt(1, "2");
  EXPECT_EQ(Value(2), "2.0E+3");
  EXPECT_EQ(Value(3), "");  // an unknown factor gives no result, not 0
  EXPECT_EQ(ColorOf(1), platform::clWindow);

  SelectAllAndType("1x");
  EXPECT_EQ(ColorOf(1), platform::clRed);
  EXPECT_EQ(Value(2), "");  // no conversion of the "1" that is no longer in the cell
  const QColor red = ShownColor(1);
  EXPECT_GT(red.red(), 200);
  EXPECT_LT(red.green(), 60);
  EXPECT_LT(red.blue(), 60);

  SelectAllAndType("1");
  EXPECT_EQ(Value(2), "1.0E+3");
  EXPECT_TRUE(window->lbNotKnown->isVisibleTo(window.get()));
  SelectAllAndType("");
  EXPECT_EQ(Value(1), "");
  EXPECT_EQ(ColorOf(1), platform::clWindow);
  EXPECT_EQ(Value(2), "");  // no conversion of a number that is no longer in the cell
  EXPECT_FALSE(window->lbNotKnown->isVisibleTo(window.get()));
  EXPECT_NE(ShownColor(1), red);

  // A red cell that gets a result is a number again.
  SelectAllAndType("x");
  TypeAt(2, "5000");
  EXPECT_EQ(Value(1), "5.0E+0");
  EXPECT_EQ(ColorOf(1), platform::clWindow);
  // The main window's display digits at the time of the conversion.
  digits = 4;
  TypeAt(2, "1234.5678");
  EXPECT_EQ(Value(1), "1.2E+0");
}

TEST_F(UnitConverterWindowTest, ChoosingAnotherCategoryStartsWithEmptyValueCells)
{
  ShipGeneralTable();
  Open();
  General("Length");
  TypeAt(2, "1x");
  TypeAt(1, "7");
  General("Area");
  ASSERT_EQ(Grid().Rows(), 11);
  for (int row = 1; row <= 11; ++row) {
    EXPECT_EQ(Value(row), "") << row;
    EXPECT_EQ(ColorOf(row), platform::clWindow) << row;
  }
  EXPECT_EQ(grid::KeyTarget(Grid()).property("text").toString(), QString());  // the editor too
  TypeAt(1, "1");
  EXPECT_EQ(Value("hectare"), "1.0E-4");
}

TEST_F(UnitConverterWindowTest, CustomCategoriesGoByFactorsWhateverTheirName)
{
  Write("Vexal.gun",
        "1\r\nTemperature\r\n3\r\nCelsius\r\nFahrenheit\r\nKelvin\r\n"
        "1 0.5555555555555556 1\r\n1.8 1 1.8\r\n1 0.5555555555555556 1\r\n");
  Write("Vexal.unt",
        "3\r\ntemperature\r\n2\r\nC\r\nF\r\n1 0.5\r\n2 1\r\n"
        "Temperature\r\n2\r\nC\r\nF\r\n1 0.5\r\n2 1\r\n"
        "R&D\r\n1\r\nhour\r\n1\r\n");
  Open();
  ASSERT_EQ(window->mmiGUser->Count(), 3);
  // An "&" of a name is shown as it stands, not taken for an accelerator mark.
  EXPECT_EQ(window->mmiGUser->Item(2).Caption(), "R&&D");
  Choose(QStringLiteral("mmiGUser"), QStringLiteral("R&&D"));
  EXPECT_EQ(UnitLabel(), "R&D: ");
  EXPECT_EQ(window->mmiGUser->Item(1).Name(), "miUnit2");
  Choose(QStringLiteral("mmiGUser"), QStringLiteral("temperature"));
  EXPECT_EQ(UnitLabel(), "temperature: ");
  TypeAt(1, "100");
  EXPECT_EQ(Value(2), "2.0E+2");  // by the factor, not the formula
  Choose(QStringLiteral("mmiGUser"), QStringLiteral("Temperature"));
  TypeAt(1, "100");
  EXPECT_EQ(Value(2), "2.0E+2");
  EXPECT_TRUE(window->mmiGUser->Item(1).Checked());
  EXPECT_FALSE(window->mmiGUser->Item(0).Checked());

  // A general "Temperature" of three rows: the formulas fill the rows there are.
  General("Temperature");
  EXPECT_FALSE(window->mmiGUser->Item(1).Checked());
  ASSERT_EQ(Grid().Rows(), 3);
  TypeAt(3, "0");
  EXPECT_EQ(Value(1), "-2.7315E+2");
  EXPECT_EQ(Value(2), "-4.5967E+2");
}

TEST_F(UnitConverterWindowTest, DamagedTablesAreReportedByLineAndWhatReadsStays)
{
  Write("Vexal.gun", "3\r\nLength\r\n1\r\nmeter\r\n1\r\nMass\r\n1\r\nkilogram\r\n1\r\n"
                     "Time\r\n2\r\nsecond\r\nminute\r\n1 60\r\n0.0166 x\r\n");
  Write("Vexal.unt", "2\r\nMine\r\n1\r\nfoo\r\n1\r\nYours\r\n2000000000\r\n");
  std::vector<platform::TMsgDlgType> types;
  {
    ModalScript script;
    const auto expect = [&](const QString& text) {
      script.Then([&types, text](platform::ModalSubject& subject) {
        auto& box = dynamic_cast<platform::MessageBoxSubject&>(subject);
        EXPECT_EQ(box.Text(), text);
        EXPECT_EQ(box.Buttons(), platform::mbOK);
        types.push_back(box.Type());
        return platform::mrOk;
      });
    };
    // The custom table is read first; each report names the lines left out.
    expect(QStringLiteral("User define units invalid!\n"
                          "line 6: category 2 of 2 does not read; it and those after it left out"));
    expect(QStringLiteral("General category is invalid!\n"
                          "line 15: \"x\" is no positive number; unit \"minute\" of \"Time\" left out"));
    Open();
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  EXPECT_EQ(types, (std::vector<platform::TMsgDlgType>{platform::mtWarning, platform::mtWarning}));
  // A bad factor leaves out its unit only: the category and those after it stay.
  ASSERT_EQ(window->mmiGCat->Count(), 3);
  EXPECT_EQ(window->mmiGCat->Item(1).Caption(), "Mass");
  ASSERT_EQ(window->mmiGUser->Count(), 1);
  General("Mass");
  EXPECT_EQ(Grid().Rows(), 1);
  EXPECT_EQ(ToLabel(), "kilogram to ...");
  General("Time");
  ASSERT_EQ(Grid().Rows(), 1);
  EXPECT_EQ(Grid().Cell(1, 1).AsString(), "second");
}

TEST_F(UnitConverterWindowTest, MissingTablesGiveEmptyMenusAndNoMessage)
{
  Open();  // no script: a message box would fail the run
  EXPECT_EQ(window->mmiGCat->Count(), 0);
  EXPECT_EQ(window->mmiGUser->Count(), 0);
  EXPECT_EQ(Grid().Rows(), 0);
}

// A FIFO, a device or a folder in the custom table's place is said to be no table, by its path, without
// waiting on it; the general table is read as ever.
TEST_F(UnitConverterWindowTest, ACustomTableThatIsNoPlainFileIsReportedByItsPath)
{
  ShipGeneralTable();
  const QString path = folder.filePath("Vexal.unt");
  for (const testsupport::TNonPlainFile& c : testsupport::kNonPlainFiles) {
    ASSERT_TRUE(testsupport::MakeNonPlainFile(c.kind, path)) << c.what;
    alarm(60);  // a read waiting on the FIFO fails the run instead of hanging it
    {
      ModalScript script([](const QString& message) { ADD_FAILURE() << message.toStdString(); });
      script.ExpectMessage(QString::fromLatin1(c.message) + path, platform::mrOk);
      Open();
      EXPECT_EQ(script.StepsLeft(), 0) << c.what;
    }
    alarm(0);
    EXPECT_EQ(window->mmiGUser->Count(), 0) << c.what;
    EXPECT_EQ(window->mmiGCat->Count(), 12) << c.what;
    window.reset();
    ASSERT_TRUE(testsupport::RemoveNonPlainFile(path)) << c.what;
  }
}

// A factor not known (0 in the table) leaves its cell empty: the start names every such factor by its
// line, and a conversion that leaves cells empty says why under the grid.
TEST_F(UnitConverterWindowTest, UnknownFactorsAreNamedAtStartAndBesideTheirEmptyCells)
{
  Write("Vexal.gun", "2\r\nLength\r\n3\r\nkilometer\r\nmeter\r\nfurlong\r\n"
                     " 1.0E+0000 1.0E-0003 0.0E+0000 \r\n"
                     " 1.0E+0003 1.0E+0000 0.0E+0000 \r\n"
                     " 0.0E+0000 0.0E+0000 1.0E+0000 \r\n"
                     "Mass\r\n2\r\nkilogram\r\ngram\r\n 1.0E+0000 1.0E-0003 \r\n 1.0E+0003 0.0E+0000 \r\n");
  {
    ModalScript script([](const QString& message) { ADD_FAILURE() << message.toStdString(); });
    script.ExpectMessage("Factors not known (0) in " + folder.filePath("Vexal.gun") +
                             ", so the cells they convert into stay empty:\n"
                             "line 7: \"furlong\" to \"kilometer\" of \"Length\"\n"
                             "line 8: \"furlong\" to \"meter\" of \"Length\"\n"
                             "line 9: \"kilometer\" to \"furlong\" of \"Length\"\n"
                             "line 9: \"meter\" to \"furlong\" of \"Length\"",
                         platform::mrOk);
    Open();
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  auto* shownNote = window->findChild<QLabel*>(QStringLiteral("lbNotKnown"));
  ASSERT_NE(shownNote, nullptr);
  QLabel& note = *shownNote;
  General("Length");
  EXPECT_FALSE(note.isVisible());
  struct Case {
    int row;
    const char* typed;
    const char* shown[3];
    const char* note;  // empty: no note shown
  };
  const Case cases[] = {
      {1, "2", {"2", "2.0E+3", ""},
       "The factor from \"kilometer\" to \"furlong\" is not known (0 in the unit table): its cell stays empty."},
      {3, "1", {"", "", "1"},
       "The factors from \"furlong\" to \"kilometer\" and \"meter\" are not known (0 in the unit table): "
       "their cells stay empty."},
      {2, "x", {"", "x", ""}, ""},  // nothing converted: no rows, no note
      {1, "1E5000", {"1E5000", "Overflow", ""},
       "The factor from \"kilometer\" to \"furlong\" is not known (0 in the unit table): its cell stays empty."},
  };
  for (const Case& c : cases) {
    TypeAt(c.row, c.typed);
    for (int row = 1; row <= 3; ++row)
      EXPECT_EQ(Value(row), c.shown[row - 1]) << c.typed << " in row " << c.row << ", row " << row;
    QApplication::processEvents();
    EXPECT_EQ(note.isVisible(), *c.note != '\0') << c.typed;
    if (*c.note) {
      EXPECT_EQ(note.text(), QString::fromLatin1(c.note)) << c.typed;
    }
  }
  // Another category starts without the note; a conversion whose factors are all known shows none.
  General("Mass");
  QApplication::processEvents();
  EXPECT_FALSE(note.isVisible());
  TypeAt(1, "1");
  EXPECT_EQ(Value(2), "1.0E+3");
  QApplication::processEvents();
  EXPECT_FALSE(note.isVisible());
}

TEST_F(UnitConverterWindowTest, ExitHidesTheWindowAndThePanelSizesTheColumns)
{
  ShipGeneralTable();
  Open();
  EXPECT_EQ(Grid().DefaultColWidth(), (window->Panel1->width() - 35) / 2);
  window->resize(600, 500);
  QApplication::processEvents();
  EXPECT_EQ(Grid().DefaultColWidth(), (window->Panel1->width() - 35) / 2);
  Choose(QStringLiteral("mmiFile"), QStringLiteral("E&xit"));
  EXPECT_FALSE(window->isVisible());
}

TEST(UnitConverterTest, TypedTextsReadAsCLocaleNumbers)
{
  struct Case {
    const char* text;
    bool number;
    long double value;
  };
  const Case cases[] = {
      {"1e3", true, 1000},     {"-40", true, -40},  {" 2.5 ", true, 2.5L}, {"+5", true, 5},
      {".5", true, 0.5L},      {"1E+0003", true, 1000},
      {"1x", false, 0},        {"1,5", false, 0},   {"inf", false, 0},     {"nan", false, 0},
      {"-", false, 0},         {"e3", false, 0},    {"0x10", false, 0},    {"1e5000", false, 0},
      {"--1", false, 0},       {"+-1", false, 0},
  };
  for (const auto& c : cases) {
    const auto value = ReadTypedValue(c.text);
    EXPECT_EQ(value.has_value(), c.number) << c.text;
    if (value && c.number) {
      EXPECT_EQ(*value, c.value) << c.text;
    }
  }
  // The typed text as an extended value: 491.67 R is exactly 0 C.
  TUnitConverter converter;
  converter.General.Categories.push_back(
      {"Temperature", {"Celsius", "Fahrenheit", "Kelvin", "Rankine", "Reaumur"}, std::vector(5, std::vector(5, 1.0L))});
  ASSERT_TRUE(converter.Choose(TUnitSet::General, 0));
  const TUnitEdit edit = converter.Edit(3, "491.67");
  ASSERT_EQ(edit.Kind, TUnitEdit::Converted);
  EXPECT_EQ(edit.Results[0].Number, 0.0L);
  EXPECT_EQ(edit.Results[4].Number, 0.0L);
  EXPECT_FALSE(converter.Choose(TUnitSet::Custom, 0));  // no custom categories
  EXPECT_EQ(converter.Edit(0, "").Kind, TUnitEdit::Cleared);
  EXPECT_EQ(converter.Edit(0, "1x").Kind, TUnitEdit::NotANumber);
}

// A literal beyond the range is told from every other text the calculator does not read as a number,
// in each number base: texts that would read with their digits or their exponent made 0 are no
// literals when a digit or an exponent sign is not where a literal has one.
TEST(UnitConverterTest, OnlyALiteralBeyondTheRangeIsBeyondTheRange)
{
  struct Case {
    int base;
    const char* text;
    bool beyond;
  };
  const std::string longWhole = "9" + std::string(5000, '0');
  const Case cases[] = {
      {engine::nbDecimal, "1E5000", true},       {engine::nbDecimal, " -1e99999 ", true},
      {engine::nbDecimal, "+1.5E+4933", true},   {engine::nbDecimal, longWhole.c_str(), true},
      {engine::nbDecimal, "$FF.5E5000", true},   {engine::nbDecimal, "1 0E5000", true},
      {engine::nbDecimal, "1E4932", false},      {engine::nbDecimal, "1E-5000", false},
      {engine::nbDecimal, "2,5", false},         {engine::nbDecimal, "1E5000x", false},
      {engine::nbDecimal, "1E50E00", false},     {engine::nbDecimal, "#12", false},
      {engine::nbDecimal, "$1E-5", false},       {engine::nbDecimal, "1E5000*2", false},
      {engine::nbDecimal, "E5000", false},       {engine::nbDecimal, "1:60:E5000", false},
      {engine::nbDecimal, "", false},            {engine::nbDecimal, "1E", false},
      {engine::nbHexadecimal, "1E4932", true},   {engine::nbHexadecimal, "1E493", false},
      {engine::nbHexadecimal, "1.E4932", false}, {engine::nbHexadecimal, "$1E-5", false},
      {engine::nbBinary, "1E20000", true},       {engine::nbBinary, "#1E20000", true},
      {engine::nbBinary, "1.2", false},          {engine::nbBinary, "#12E20000", false},
      {engine::nbBinary, "1.1E20000", true},
  };
  for (const Case& c : cases) {
    engine::SetNumberBase(c.base);
    EXPECT_EQ(IsLiteralBeyondRange(c.text), c.beyond) << c.text << " in base " << c.base;
  }
  engine::SetNumberBase(engine::nbDecimal);
}

}  // namespace unit_converter_window_test
}  // namespace tools
