// The unit-table editor as a user meets it: opened from the converter's menu, cells typed with keys,
// rows added with Down and deleted with Ctrl+Delete, questions answered, the table saved and read
// back by the converter.
#include "tools/units/UnitEditorWindow.h"

#include "grid/window/Grid.h"
#include "grid/window/GridCell.h"
#include "platform/Color.h"
#include "platform/Menus.h"
#include "platform/MessageDlg.h"
#include "platform/ModalRun.h"
#include "tests/grid/ShownGrid.h"
#include "tests/support/FullDisk.h"
#include "tests/support/HostileInputs.h"
#include "tests/support/KeyInput.h"
#include "tests/support/KeyStorm.h"
#include "tests/support/MouseInput.h"
#include "tools/units/UnitConverterWindow.h"
#include "tools/units/UnitTableWriter.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tools {
namespace unit_editor_window_test {

using platform::ModalScript;
using testing_support::ClickAt;
using testing_support::PressKey;
using testing_support::TypeText;

// Two categories; "Length" has factor[0][1] = 1000 (1 kilometer is 1000 meter).
const std::string kTable =
    "2\r\nLength\r\n2\r\nkilometer\r\nmeter\r\n"
    " 1.00000000000000E+0000  1.00000000000000E-0003 \r\n"
    " 1.00000000000000E+0003  1.00000000000000E+0000 \r\n"
    "Time\r\n2\r\nhour\r\nminute\r\n"
    " 1.00000000000000E+0000  1.66666666666667E-0002 \r\n"
    " 6.00000000000000E+0001  1.00000000000000E+0000 \r\n";

// Fixture driving the editor the way a user does. Each test gets its own scratch folder, writes
// table files there, builds a converter on that folder, then clicks cells and presses keys. Grids
// are read back as strings, and saved files are read back as bytes or parsed tables. Reassigning
// `converter` destroys the previous window, so every OpenConverter starts from the files as they
// are now.
class UnitEditorWindowTest : public ::testing::Test {
protected:
  // Every path is built from the scratch folder, so a test cannot run without it.
  void SetUp() override { ASSERT_TRUE(scratch.isValid()); }

  // Returns a folder path ending in '/'. For a scratch path "/tmp/x" this gives "/tmp/x/", and
  // PathOf("Vexal.gun") gives "/tmp/x/Vexal.gun". A non-empty `folder` takes its place as given,
  // so it must carry its own trailing separator.
  QString Folder() const { return folder.isEmpty() ? scratch.path() + "/" : folder; }
  QString PathOf(const char* name) const { return Folder() + name; }
  void Write(const char* name, const std::string& bytes)
  {
    // WriteOnly truncates the file, so each Write replaces the whole file rather than appending to
    // it.
    QFile file(PathOf(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), qint64(bytes.size()));
  }
  std::string Read(const char* name) const
  {
    QFile file(PathOf(name));
    if (!file.open(QIODevice::ReadOnly))
      return "<none>";
    return file.readAll().toStdString();
  }

  void OpenConverter()
  {
    // The converter is built on Folder(), so it reads and writes the same files the fixture does.
    // Any earlier converter, and the editor it owns, is destroyed here.
    converter = std::make_unique<TfmConv>([] { return 12; }, Folder());
    grid::ShowFocused(*converter, *converter->tsgUnit, 420, 480);
  }

  // The menu the bar shows now (the menus of an earlier build go later).
  static QMenu* MenuOf(QMenuBar& bar, const QString& name)
  {
    // Menus are matched by object name, not caption, so a caption with an '&' accelerator or a
    // user-chosen category name does not affect the lookup. The first match wins, and nullptr
    // means the bar has no such menu.
    for (QAction* action : bar.actions())
      if (action->menu() && action->menu()->objectName() == name)
        return action->menu();
    return nullptr;
  }
  // Opens a menu of a window's bar and clicks one of its items, as a user does with the mouse.
  void Choose(platform::TMainMenu& mainMenu, const QString& menuName, const QString& caption)
  {
    QApplication::processEvents();  // the bar is rebuilt after a change
    QMenuBar& bar = mainMenu.Bar();
    QMenu* menu = MenuOf(bar, menuName);
    ASSERT_NE(menu, nullptr) << menuName.toStdString();
    // Clicks the centre of the menu's title on the bar, the way a mouse opens it.
    ClickAt(bar, bar.actionGeometry(menu->menuAction()).center());
    QApplication::processEvents();
    // Checks the popup opened before looking for the item, so a click that missed the title fails
    // here with the menu's name.
    ASSERT_TRUE(menu->isVisible()) << menuName.toStdString();
    for (QAction* action : menu->actions()) {
      // Captions are compared exactly, '&' included, as in "&General". With duplicate captions,
      // the first item in menu order is the one clicked.
      if (action->text() != caption)
        continue;
      // A click on a disabled item does nothing, so asserting first makes the cause show.
      ASSERT_TRUE(action->isEnabled()) << caption.toStdString();
      ClickAt(*menu, menu->actionGeometry(action).center());
      QApplication::processEvents();
      return;
    }
    // Closes the open popup before failing so it does not stay on screen for later steps.
    menu->close();
    FAIL() << "no item " << caption.toStdString();
  }
  QStringList Captions(const QString& menuName)
  {
    QApplication::processEvents();
    QStringList captions;
    // The named menu must be on the bar now; its item texts are listed in menu order.
    for (QAction* action : MenuOf(converter->MainMenu1->Bar(), menuName)->actions())
      captions << action->text();
    return captions;
  }
  void OpenEditor(const QString& caption)
  {
    // The editor is reached only through the converter's Edit menu, with the caption choosing the
    // table set.
    Choose(*converter->MainMenu1, QStringLiteral("mmiEdit"), caption);
    ASSERT_TRUE(Editor().isVisible());
    // Lets the newly shown editor finish its pending events before its grids are clicked.
    QApplication::processEvents();
  }
  // Each call fetches the editor and its grids through the current converter, so after
  // OpenConverter they refer to the new window.
  TfrmUnitDef& Editor() { return converter->UnitEditor(); }
  grid::TtsGrid& Cat() { return *Editor().tsgCat; }
  grid::TtsGrid& Units() { return *Editor().tsgUnit; }
  grid::TtsGrid& Coef() { return *Editor().tsgCoef; }

  // Clicks a cell, as a user does, and types into it after selecting what it holds.
  void ClickCell(grid::TtsGrid& grid, int col, int row)
  {
    // The cell is scrolled into view first so its bounds lie on screen and the click lands on it.
    grid.ScrollIntoView({col, row});
    QApplication::processEvents();
    ClickAt(grid, grid.CellBounds(col, row).center());
    QApplication::processEvents();
    // Rows and columns here are data indices counted from 1, as the tests use them: row 1 is the
    // first category or unit.
    ASSERT_EQ(grid.CurrentDataRow(), row);
    ASSERT_EQ(grid.CurrentDataCol(), col);
  }
  void TypeInto(grid::TtsGrid& grid, int col, int row, const QString& text)
  {
    ClickCell(grid, col, row);
    // Ctrl+A then Delete empties what the cell holds, so TypeText replaces the text rather than
    // adding to it. The edit stays open after typing; it ends when the current cell moves or
    // another control takes over.
    PressKey(grid::KeyTarget(grid), Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    PressKey(grid::KeyTarget(grid), Qt::Key_Delete);
    TypeText(grid::KeyTarget(grid), text);
  }
  void Press(grid::TtsGrid& grid, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
  {
    // Events are flushed after each key so the dialogs and grid rebuilds it causes are done before
    // the next check.
    PressKey(grid::KeyTarget(grid), key, modifiers);
    QApplication::processEvents();
  }
  // Presses the save button through click(), with no mouse event. One test clicks the same button
  // with the mouse instead.
  void Save() { Editor().sbtSave->click(); }

  // What the screen shows of a cell.
  QImage ShownCell(grid::TtsGrid& grid, int col, int row)
  {
    QApplication::processEvents();
    // Grabs the cell's pixels, so comparing two grabs tells whether the screen changed, not only
    // the model.
    return grid.grab(grid.CellBounds(col, row)).toImage();
  }
  std::string CellOf(grid::TtsGrid& grid, int col, int row) { return grid.Cell(col, row).AsString(); }
  std::vector<std::string> Column(grid::TtsGrid& grid, int col)
  {
    std::vector<std::string> cells;
    // Rows run from 1 to Rows(), so an empty grid gives an empty vector.
    for (int row = 1; row <= grid.Rows(); ++row)
      cells.push_back(CellOf(grid, col, row));
    return cells;
  }
  std::vector<std::string> Headings()
  {
    std::vector<std::string> headings;
    // Starts at column 2 because column 1 of the factor grid holds the row labels. For kTable's
    // Length category the columns run 1 to 3 and the headings are {"kilometer", "meter"}.
    for (int col = 2; col <= Coef().Cols(); ++col)
      headings.push_back(Coef().Model().Col(col).Heading());
    return headings;
  }
  TUnitTableRead ReadBack(const char* name) { return ReadUnitTable(Read(name)); }

  // Removed with its contents when the fixture is destroyed.
  QTemporaryDir scratch;
  QString folder;  // another folder than the scratch one
  std::unique_ptr<TfmConv> converter;
};

TEST_F(UnitEditorWindowTest, TheMenuOpensTheEditorOnATableWithItsFirstCategory)
{
  // Going by these tests, the General set is read from Vexal.gun and the Custom set from
  // Vexal.unt.
  Write("Vexal.gun", kTable);
  OpenConverter();
  OpenEditor(QStringLiteral("&General"));
  EXPECT_EQ(Editor().windowTitle(), "Custom unit editor");
  EXPECT_EQ(Editor().Set(), TUnitSet::General);
  EXPECT_EQ(Editor().sbtSave->toolTip(), "Save");
  EXPECT_EQ(Editor().spbNew->toolTip(), "Create new category");
  EXPECT_EQ(Cat().Model().Col(1).Heading(), "Categories");
  EXPECT_EQ(Units().Model().Col(1).Heading(), "Units");
  EXPECT_EQ(Column(Cat(), 1), (std::vector<std::string>{"Length", "Time"}));
  EXPECT_EQ(Cat().CurrentDataRow(), 1);
  EXPECT_EQ(Column(Units(), 1), (std::vector<std::string>{"kilometer", "meter"}));
  // The factor grid: unit names as headings and as read-only row labels; column u + 1, row t holds
  // the factor from unit u to unit t.
  ASSERT_EQ(Coef().Rows(), 2);
  // One label column plus one column per unit: 1 + 2 = 3.
  ASSERT_EQ(Coef().Cols(), 3);
  EXPECT_EQ(Headings(), (std::vector<std::string>{"kilometer", "meter"}));
  EXPECT_EQ(Column(Coef(), 1), (std::vector<std::string>{"kilometer", "meter"}));
  EXPECT_TRUE(Coef().Model().Col(1).ReadOnly());
  EXPECT_EQ(Coef().Model().Col(1).Color(), platform::clBtnFace);
  // Column 2 is kilometer's column. Row 2 holds 1000, the first field of the file's second factor
  // line, so line t, field u of the file lands in row t, column u + 1.
  EXPECT_EQ(Column(Coef(), 2), (std::vector<std::string>{"1", "1000"}));
  EXPECT_EQ(Column(Coef(), 3), (std::vector<std::string>{"0.001", "1"}));

  // Another category by a click; nothing was edited, so nothing is asked.
  ClickCell(Cat(), 1, 2);
  EXPECT_EQ(Column(Units(), 1), (std::vector<std::string>{"hour", "minute"}));
  // The file's field 1.66666666666667E-0002 is shown in plain decimal form.
  EXPECT_EQ(Column(Coef(), 3), (std::vector<std::string>{"0.0166666666666667", "1"}));

  // The custom table is missing: all three grids are empty.
  OpenEditor(QStringLiteral("&Custom"));
  EXPECT_EQ(Editor().Set(), TUnitSet::Custom);
  EXPECT_EQ(Cat().Rows(), 0);
  EXPECT_EQ(Units().Rows(), 0);
  EXPECT_EQ(Coef().Rows(), 0);
  EXPECT_EQ(Coef().Cols(), 1);
}

TEST_F(UnitEditorWindowTest, AFactorTypedAsANumberOrAnExpressionWritesItsReciprocal)
{
  Write("Vexal.unt", "1\r\nLength\r\n2\r\nfoot\r\nmeter\r\n1 1\r\n1 1\r\n");
  OpenConverter();
  OpenEditor(QStringLiteral("&Custom"));
  struct Case {
    const char* typed;       // the factor from unit 1 to unit 2: column 2, row 2
    const char* reciprocal;  // column 3, row 1; values computed apart
    const char* written;     // the field saved for the typed factor
  };
  const Case cases[] = {
      {"0.3048", "3.280839895013123", " 3.04800000000000E-0001"},
      {"1/3", "3", " 3.33333333333333E-0001"},
      {"7", "0.1428571428571429", " 7.00000000000000E+0000"},
      {"12", "0.08333333333333333", " 1.20000000000000E+0001"},
      {"1000", "0.001", " 1.00000000000000E+0003"},
      {"0", "unchanged", " 0.00000000000000E+0000"},  // a factor not known
      {"", "unchanged", " 0.00000000000000E+0000"},
  };
  for (const auto& c : cases) {
    // The marker text shows whether a reciprocal was written: typing "1/3" must replace it with
    // "3", while "0" and "" must leave it.
    Coef().SetCell(3, 1, "unchanged");
    const QImage before = ShownCell(Coef(), 3, 1);
    TypeInto(Coef(), 2, 2, c.typed);
    Press(Coef(), Qt::Key_Up);  // the edit ends as the current cell moves
    EXPECT_EQ(CellOf(Coef(), 3, 1), c.reciprocal) << c.typed;
    // The screen must change exactly when a reciprocal replaced the marker, so the repaint is
    // checked along with the model.
    EXPECT_EQ(ShownCell(Coef(), 3, 1) != before, std::string(c.reciprocal) != "unchanged") << c.typed;
    EXPECT_EQ(CellOf(Coef(), 2, 2), c.typed);
    EXPECT_TRUE(Editor().UnitsChanged());
    // Puts a valid number back before saving, since a cell that is no factor is refused at save,
    // as the next test shows.
    Coef().SetCell(3, 1, "1");
    Save();
    // Line 2 of the factors holds the factors into unit 2: from unit 1, then unit 2's own.
    const std::string file = Read("Vexal.unt");
    // The leading "\r\n" anchors the match at the start of a factor line. For "1/3" the line
    // sought is " 3.33333333333333E-0001  1.00000000000000E+0000 ".
    EXPECT_NE(file.find("\r\n" + std::string(c.written) + "  1.00000000000000E+0000 \r\n"), std::string::npos)
        << c.typed << "\n" << file;
    // A successful save clears the change flag, so each pass starts clean.
    EXPECT_FALSE(Editor().UnitsChanged());
  }
  // A diagonal cell stays 1.
  TypeInto(Coef(), 2, 1, "5");
  Press(Coef(), Qt::Key_Down);
  EXPECT_EQ(CellOf(Coef(), 2, 1), "1");
}

TEST_F(UnitEditorWindowTest, AFactorThatIsNoPositiveNumberIsRefusedNamingItsCellAndIsNeverSaved)
{
  Write("Vexal.unt", "1\r\nLength\r\n2\r\nfoot\r\nmeter\r\n1 1\r\n1 1\r\n");
  const std::string before = Read("Vexal.unt");
  OpenConverter();
  OpenEditor(QStringLiteral("&Custom"));
  // Each value is read by the engine but is not a positive number or 0: not-a-number, infinity,
  // negatives, division by zero, and incomplete or stray syntax.
  for (const char* typed : {"nan", "inf", "-0.3048", "-1/3", "1/0", "2*", "&"}) {
    // The message names the cell by column and row and by the two unit names, with the typed text
    // quoted as %1.
    const QString told = QStringLiteral("Column 2, row 2 (from \"foot\" to \"meter\"): \"%1\" is no factor. A factor "
                                        "is a positive number, or 0 where it is not known.")
                             .arg(QString::fromLatin1(typed));
    {
      // Each ModalScript answers the dialogs that open while it is alive. StepsLeft() of 0 shows
      // the scripted dialog opened; inner braces end each script before the next one starts.
      ModalScript script;
      script.Then([&told](platform::ModalSubject& subject) {
        auto& box = dynamic_cast<platform::MessageBoxSubject&>(subject);
        EXPECT_EQ(box.Text(), told);
        EXPECT_EQ(box.Type(), platform::mtError);
        return platform::mrOk;
      });
      TypeInto(Coef(), 2, 2, typed);
      Press(Coef(), Qt::Key_Up);
      EXPECT_EQ(script.StepsLeft(), 0) << typed;
    }
    // The refused value produced no reciprocal, so the cell keeps the 1 read from the file.
    EXPECT_EQ(CellOf(Coef(), 3, 1), "1") << typed;  // no reciprocal
    // Saving names the cell again and writes nothing.
    {
      ModalScript script;
      script.ExpectMessage(told, platform::mrOk);
      // Save checks every factor again and shows the same message for the refused cell.
      Save();
      EXPECT_EQ(script.StepsLeft(), 0) << typed;
    }
    // Byte equality shows the refused save left the file untouched.
    EXPECT_EQ(Read("Vexal.unt"), before) << typed;
    // The change flag stays set, since the edit was neither saved nor discarded.
    EXPECT_TRUE(Editor().UnitsChanged()) << typed;
  }
}

// Save clicked while a refused factor is still being edited: the end of the edit tells of it, and the
// save it stops says nothing more; a second click tells of it again, once.
TEST_F(UnitEditorWindowTest, AFactorRefusedAsSaveEndsItsEditIsToldOnce)
{
  Write("Vexal.unt", "1\r\nLength\r\n2\r\nfoot\r\nmeter\r\n1 1\r\n1 1\r\n");
  const std::string before = Read("Vexal.unt");
  OpenConverter();
  OpenEditor(QStringLiteral("&Custom"));
  const QString told = QStringLiteral("Column 2, row 2 (from \"foot\" to \"meter\"): \"nan\" is no factor. A factor "
                                      "is a positive number, or 0 where it is not known.");
  TypeInto(Coef(), 2, 2, "nan");
  // Two clicks on the save button. The first also ends the open edit; the second finds the refused
  // value already in the cell.
  for (int click = 1; click <= 2; ++click) {
    // Any dialog beyond the scripted one goes to this callback and fails the test, so a second
    // message in one click cannot pass unnoticed.
    ModalScript script([](const QString& message) { ADD_FAILURE() << message.toStdString(); });
    script.ExpectMessage(told, platform::mrOk);
    // Clicks the button with a mouse event at its centre, not through click().
    ClickAt(*Editor().sbtSave, Editor().sbtSave->rect().center());
    QApplication::processEvents();
    EXPECT_EQ(script.StepsLeft(), 0) << click;
    // Exactly one dialog was answered for this click.
    EXPECT_EQ(script.Answered().size(), 1) << click;
  }
  EXPECT_EQ(Read("Vexal.unt"), before);
  EXPECT_TRUE(Editor().UnitsChanged());
}

// A factor pasted into a cell reaches the engine as typed text does: a sign keeps its meaning, and a
// character the engine has no byte for is no factor (never the last result that '?' stands for).
TEST_F(UnitEditorWindowTest, AFactorPastedWithSignsMeansWhatTheSignsMean)
{
  Write("Vexal.unt", "1\r\nLength\r\n2\r\nfoot\r\nmeter\r\n1 1\r\n1 1\r\n");
  OpenConverter();
  OpenEditor(QStringLiteral("&Custom"));
  // The first clipboard text is a Greek letter the engine stores as one of its own characters.
  QGuiApplication::clipboard()->setText(QStringLiteral("\u03C0"));
  // Typing nothing still clears the cell, so the paste replaces its content.
  TypeInto(Coef(), 2, 2, QString());
  Press(Coef(), Qt::Key_V, Qt::ControlModifier);
  Press(Coef(), Qt::Key_Up);
  EXPECT_EQ(CellOf(Coef(), 2, 2), "\xB6");  // pi as the engine writes it
  // The reciprocal of pi: 1 / 3.14159265358979 gives 0.3183098861837907.
  EXPECT_EQ(CellOf(Coef(), 3, 1), "0.3183098861837907");

  // The message quotes the text as the engine holds it after the paste.
  const QString told = QStringLiteral("Column 2, row 2 (from \"foot\" to \"meter\"): \"\x1A\" is no factor. A factor "
                                      "is a positive number, or 0 where it is not known.");
  // A character the engine has no byte for.
  QGuiApplication::clipboard()->setText(QStringLiteral("\u4E2D"));
  // Resets the reciprocal so that 343 can show no new one was written.
  Coef().SetCell(3, 1, "1");
  ModalScript script;
  script.ExpectMessage(told, platform::mrOk);
  TypeInto(Coef(), 2, 2, QString());
  Press(Coef(), Qt::Key_V, Qt::ControlModifier);
  Press(Coef(), Qt::Key_Up);
  EXPECT_EQ(script.StepsLeft(), 0);
  EXPECT_EQ(CellOf(Coef(), 3, 1), "1");  // no reciprocal
}

// Category 2 of 3 holds a factor "nan": the converter names its line and keeps the categories after
// it; a save with no edit asks before it writes over the unit left out.
TEST_F(UnitEditorWindowTest, APartlyBadTableSavedWithNoEditLosesNothingUnlessTheUserAgrees)
{
  const std::string partlyBad =
      "3\r\nLength\r\n1\r\nmeter\r\n 1.00000000000000E+0000 \r\n"
      "Mass\r\n2\r\nkg\r\ng\r\n 1.00000000000000E+0000  1.00000000000000E-0003 \r\n"
      " 1.00000000000000E+0003 nan \r\n"
      "Time\r\n1\r\nsecond\r\n 1.00000000000000E+0000 \r\n";
  Write("Vexal.unt", partlyBad);
  // Only unit "g" is dropped. Mass keeps "kg", and Time, which comes after it, is still read.
  const QString leftOut = QStringLiteral("line 11: \"nan\" is no positive number; unit \"g\" of \"Mass\" left out");
  {
    ModalScript script;
    // The converter reports the damage while it opens, before any window is used.
    script.ExpectMessage(QStringLiteral("User define units invalid!\n") + leftOut, platform::mrOk);
    OpenConverter();
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  // All three categories are read, so the converter lists all three in its Custom menu.
  EXPECT_EQ(Captions("mmiGUser"), (QStringList{"Length", "Mass", "Time"}));
  OpenEditor(QStringLiteral("&Custom"));
  EXPECT_EQ(Column(Cat(), 1), (std::vector<std::string>{"Length", "Mass", "Time"}));
  // The question names the file, repeats what was left out, and warns that saving loses it.
  const QString question = PathOf("Vexal.unt") + QStringLiteral(" was not read whole:\n") + leftOut +
                           QStringLiteral("\nSaving writes only what was read, and what was left out is lost. Save anyway?");
  {
    ModalScript script;
    // No stops the save, so the file keeps the unit that was left out.
    script.ExpectMessage(question, platform::mrNo);
    Save();
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  EXPECT_EQ(Read("Vexal.unt"), partlyBad);
  // Agreed: the file is what was read, all three categories with it.
  {
    ModalScript script;
    // Yes writes the table as read. Mass then holds only "kg", and the file has nothing left out.
    script.ExpectMessage(question, platform::mrYes);
    Save();
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  const TUnitTableRead read = ReadBack("Vexal.unt");
  EXPECT_TRUE(read.Table.LeftOut.empty());
  ASSERT_EQ(read.Table.Categories.size(), 3u);
  EXPECT_EQ(read.Table.Categories[1].Units, std::vector<std::string>{"kg"});
  EXPECT_EQ(read.Table.Categories[2].Units, std::vector<std::string>{"second"});
  Save();  // read whole now: nothing asked
}

TEST_F(UnitEditorWindowTest, SavedFieldsAndAnEmptyUnitNameAreWrittenInTheTableForm)
{
  Write("Vexal.unt", "1\r\nScale\r\n3\r\na\r\nb\r\nc\r\n1 1 1\r\n1 1 1\r\n1 1 1\r\n");
  OpenConverter();
  OpenEditor(QStringLiteral("&Custom"));
  // An empty unit name is saved as "Unit #" followed by its position, here "Unit #1".
  TypeInto(Units(), 1, 1, "");
  // From b to c... no: from a to b is 1/0.3048 = 3.28083989501312. Its reciprocal 0.3048 goes to
  // column 3, row 1, the factor from b to a.
  TypeInto(Coef(), 2, 2, "1/0.3048");
  // From a to c is 1.5, which writes 1/1.5 = 0.666666666666667 into column 4, row 1.
  TypeInto(Coef(), 2, 3, "1.5");
  // From b to c is 0.001, which writes 1000 into column 4, row 2. Together these give the three
  // lines of `expected`.
  TypeInto(Coef(), 3, 3, "0.001");
  Save();  // the reciprocals were written as each factor was typed
  const std::string expected =
      "1\r\nScale\r\n3\r\nUnit #1\r\nb\r\nc\r\n"
      " 1.00000000000000E+0000  3.04800000000000E-0001  6.66666666666667E-0001 \r\n"
      " 3.28083989501312E+0000  1.00000000000000E+0000  1.00000000000000E+0003 \r\n"
      " 1.50000000000000E+0000  1.00000000000000E-0003  1.00000000000000E+0000 \r\n";
  EXPECT_EQ(Read("Vexal.unt"), expected);
  // The converter read the table again: its menu and its conversions follow the file.
  EXPECT_EQ(Captions("mmiGUser"), QStringList{"Scale"});
  EXPECT_EQ(converter->Converter().Custom.Categories[0].Units[0], "Unit #1");
  EXPECT_EQ(converter->Converter().Custom.Categories[0].Factors[1][2], 0.001L);
}

TEST_F(UnitEditorWindowTest, DownOnTheLastUnitAddsARowAndAColumnOfZerosWithOneOnTheDiagonal)
{
  Write("Vexal.gun", kTable);
  OpenConverter();
  OpenEditor(QStringLiteral("&General"));
  ClickCell(Units(), 1, 2);
  // Down on the last unit adds a third unit. The factor grid grows to 3 rows and 1 + 3 = 4
  // columns.
  Press(Units(), Qt::Key_Down);
  ASSERT_EQ(Units().Rows(), 3);
  EXPECT_EQ(Units().CurrentDataRow(), 3);
  ASSERT_EQ(Coef().Rows(), 3);
  ASSERT_EQ(Coef().Cols(), 4);
  // Factors between the new unit and the old ones start at 0, the value meaning "not known".
  EXPECT_EQ(Column(Coef(), 2), (std::vector<std::string>{"1", "1000", "0"}));
  EXPECT_EQ(Column(Coef(), 3), (std::vector<std::string>{"0.001", "1", "0"}));
  // The new unit's factor to itself is 1.
  EXPECT_EQ(Column(Coef(), 4), (std::vector<std::string>{"0", "0", "1"}));
  // The new row is already current, so the name is typed with no click.
  TypeText(grid::KeyTarget(Units()), "mile");
  // Down again names an empty unit "Unit #" and its number; the popup's "Add unit" acts as Down.
  Press(Units(), Qt::Key_Down);
  // Leaving the row puts "mile" into the heading and the row label. The fourth unit, not named
  // yet, has an empty heading.
  EXPECT_EQ(Headings(), (std::vector<std::string>{"kilometer", "meter", "mile", ""}));
  EXPECT_EQ(Column(Coef(), 1)[2], "mile");
  {
    ModalScript script;
    // The popup item is chosen by its object name while the right-click menu is open.
    script.ChooseItem(QStringLiteral("miAddUnit"));
    const QRect cell = Units().CellBounds(1, 4);
    testing_support::SendMouse(Units(), QEvent::MouseButtonPress, cell.center(), Qt::RightButton, Qt::RightButton);
    testing_support::SendMouse(Units(), QEvent::MouseButtonRelease, cell.center(), Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  // The unnamed fourth unit was named "Unit #4" as another unit was added after it. The fifth
  // stays empty until the save names it "Unit #5".
  EXPECT_EQ(Column(Units(), 1), (std::vector<std::string>{"kilometer", "meter", "mile", "Unit #4", ""}));
  // One label column plus five units.
  EXPECT_EQ(Coef().Cols(), 6);
  Save();
  const TUnitTableRead read = ReadBack("Vexal.gun");
  EXPECT_FALSE(read.Damaged);
  ASSERT_EQ(read.Table.Categories.size(), 2u);
  EXPECT_EQ(read.Table.Categories[0].Units,
            (std::vector<std::string>{"kilometer", "meter", "mile", "Unit #4", "Unit #5"}));
  // [1][0] is from meter to kilometer, still 0.001 after the two units were added.
  EXPECT_EQ(read.Table.Categories[0].Factors[1][0], 0.001L);
  EXPECT_EQ(read.Table.Categories[0].Factors[4][4], 1.0);
  EXPECT_EQ(read.Table.Categories[1].Units, (std::vector<std::string>{"hour", "minute"}));
}

TEST_F(UnitEditorWindowTest, ANewCustomCategorySavedAtOnceReadsBackAsOneByOneAndTheConverterShowsIt)
{
  OpenConverter();
  OpenEditor(QStringLiteral("&Custom"));
  // The new-category button creates the only category in the empty Custom set.
  Editor().spbNew->click();
  QApplication::processEvents();
  ASSERT_EQ(Cat().Rows(), 1);
  EXPECT_EQ(Cat().CurrentDataRow(), 1);
  EXPECT_EQ(Units().Rows(), 1);  // one empty unit row
  // The single unit row has no factor row yet, yet the save at 464 still writes its 1x1 factor 1.
  EXPECT_EQ(Coef().Rows(), 0);
  EXPECT_TRUE(Editor().CategoriesChanged());
  Save();
  // Both empty names were filled in: the category as "Category #1", the unit as "Unit #1".
  EXPECT_EQ(Read("Vexal.unt"), "1\r\nCategory #1\r\n1\r\nUnit #1\r\n 1.00000000000000E+0000 \r\n");
  EXPECT_EQ(CellOf(Cat(), 1, 1), "Category #1");
  ASSERT_EQ(Captions("mmiGUser"), QStringList{"Category #1"});
  // The converter's Custom menu now offers the new category, and choosing it shows its unit.
  Choose(*converter->MainMenu1, QStringLiteral("mmiGUser"), QStringLiteral("Category #1"));
  EXPECT_EQ(converter->lbUnit->text(), "Category #1: ");
  ASSERT_EQ(converter->tsgUnit->Rows(), 1);
  EXPECT_EQ(converter->tsgUnit->Cell(1, 1).AsString(), "Unit #1");
}

TEST_F(UnitEditorWindowTest, ANewCategoryWithUnitsTypedButNoFactorRowsKeepsTheCategoriesAfterIt)
{
  Write("Vexal.gun", kTable);
  OpenConverter();
  OpenEditor(QStringLiteral("&General"));
  ClickCell(Cat(), 1, 2);
  // Down on the last category adds a third one, already current, which is why the name is typed
  // with no click.
  Press(Cat(), Qt::Key_Down);
  ASSERT_EQ(Cat().Rows(), 3);
  TypeText(grid::KeyTarget(Cat()), "Speed");
  TypeInto(Units(), 1, 1, "knot");
  // The unit typed in the new category gets its diagonal factor 1 when saved, and Length and Time
  // are written unchanged.
  Save();  // the factor grid never got a row for "knot"
  const TUnitTableRead read = ReadBack("Vexal.gun");
  EXPECT_FALSE(read.Damaged);
  ASSERT_EQ(read.Table.Categories.size(), 3u);
  EXPECT_EQ(read.Table.Categories[2].Name, "Speed");
  EXPECT_EQ(read.Table.Categories[2].Units, (std::vector<std::string>{"knot"}));
  EXPECT_EQ(read.Table.Categories[2].Factors, (std::vector<std::vector<long double>>{{1}}));
  EXPECT_EQ(Captions("mmiGCat"), (QStringList{"Length", "Time", "Speed"}));
}

TEST_F(UnitEditorWindowTest, CtrlDeleteDeletesTheCategoryOfItsRowAfterAskingAndReopens)
{
  Write("Vexal.gun",
        "3\r\nLength\r\n1\r\nmeter\r\n1\r\nX\r\n1\r\nsecond\r\n1\r\nX\r\n2\r\nfoo\r\nbar\r\n1 2\r\n0.5 1\r\n");
  OpenConverter();
  // Choose clicks the first item whose caption matches, so the converter shows row 2's X.
  Choose(*converter->MainMenu1, QStringLiteral("mmiGCat"), QStringLiteral("X"));  // the X of row 2
  OpenEditor(QStringLiteral("&General"));
  // Row 3 is the second X, the one to be deleted.
  ClickCell(Cat(), 1, 3);
  {
    ModalScript script;
    script.ExpectMessage(QStringLiteral("Do you realy want to delete the category \"X\""), platform::mrNo);
    Press(Cat(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  // No keeps all three categories.
  EXPECT_EQ(Cat().Rows(), 3);
  std::vector<platform::TMsgDlgType> types;
  {
    ModalScript script;
    // Checks the buttons of every dialog and collects its type. Yes agrees to the deletion.
    script.Then([&types](platform::ModalSubject& subject) {
      auto& box = dynamic_cast<platform::MessageBoxSubject&>(subject);
      EXPECT_EQ(box.Buttons(), platform::mbYes | platform::mbNo);
      types.push_back(box.Type());
      return platform::mrYes;
    });
    Press(Cat(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  // One warning was shown, so the deletion asked only once and wrote the file with no further
  // question.
  EXPECT_EQ(types, std::vector<platform::TMsgDlgType>{platform::mtWarning});
  const TUnitTableRead read = ReadBack("Vexal.gun");
  EXPECT_FALSE(read.Damaged);
  ASSERT_EQ(read.Table.Categories.size(), 2u);
  // The X left is the one with "second", so the category deleted was row 3's, not the one the
  // converter shows.
  EXPECT_EQ(read.Table.Categories[1].Name, "X");
  EXPECT_EQ(read.Table.Categories[1].Units, std::vector<std::string>{"second"});
  // The editor opened again on the table, the converter's menu was rebuilt and its X shown again.
  EXPECT_EQ(Column(Cat(), 1), (std::vector<std::string>{"Length", "X"}));
  // After the deletion the editor reopened on the table with the first category current.
  EXPECT_EQ(Cat().CurrentDataRow(), 1);
  EXPECT_EQ(Captions("mmiGCat"), (QStringList{"Length", "X"}));
  // The converter still shows the X it showed before, now read from the rewritten file.
  EXPECT_EQ(converter->tsgUnit->Cell(1, 1).AsString(), "second");

  // The category the converter shows is deleted by the popup: its grid, label and check mark clear.
  ClickCell(Cat(), 1, 2);
  {
    ModalScript script;
    script.ChooseItem(QStringLiteral("miDeleteCategory"));
    // The popup item opens the same question as Ctrl+Delete.
    script.ExpectMessage(QStringLiteral("Do you realy want to delete the category \"X\""), platform::mrYes);
    const QRect cell = Cat().CellBounds(1, 2);
    testing_support::SendMouse(Cat(), QEvent::MouseButtonPress, cell.center(), Qt::RightButton, Qt::RightButton);
    testing_support::SendMouse(Cat(), QEvent::MouseButtonRelease, cell.center(), Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  // The file's first line is the category count, 1 after Length alone is left.
  EXPECT_EQ(Read("Vexal.gun").substr(0, 3), "1\r\n");
  EXPECT_EQ(converter->tsgUnit->Rows(), 0);
  EXPECT_EQ(converter->lbUnit->text(), "");
  // The category the converter showed is gone, so nothing is shown and neither menu item is
  // checked.
  EXPECT_EQ(converter->Converter().Shown(), nullptr);
  EXPECT_FALSE(converter->mmiGCat->Item(0).Checked());
  EXPECT_FALSE(converter->mmiGCat->Item(1).Checked());
  EXPECT_EQ(Captions("mmiGCat"), QStringList{"Length"});
}

TEST_F(UnitEditorWindowTest, LeavingAnEditedCategoryAsksAndNoDiscardsEveryEdit)
{
  Write("Vexal.gun", kTable);
  const std::string before = Read("Vexal.gun");
  OpenConverter();
  OpenEditor(QStringLiteral("&General"));
  // These three edits change a category name, a unit name and a factor, each in a different grid.
  TypeInto(Cat(), 1, 1, "Distance");
  TypeInto(Units(), 1, 2, "metre");
  TypeInto(Coef(), 2, 2, "999");
  ClickCell(Units(), 1, 1);
  {
    ModalScript script;
    script.ChooseItem(QStringLiteral("miDeleteUnit"));
    script.ExpectMessage(QStringLiteral("Do you realy want to delete the unit \"kilometer\""), platform::mrYes);
    const QRect cell = Units().CellBounds(1, 1);
    testing_support::SendMouse(Units(), QEvent::MouseButtonPress, cell.center(), Qt::RightButton, Qt::RightButton);
    testing_support::SendMouse(Units(), QEvent::MouseButtonRelease, cell.center(), Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  // Deleting kilometer also removes its row and column from the factor grid, so the 999 typed as
  // its factor goes with it.
  EXPECT_EQ(Column(Units(), 1), std::vector<std::string>{"metre"});
  EXPECT_EQ(Headings(), std::vector<std::string>{"metre"});
  // What is left is metre's factor to itself.
  EXPECT_EQ(Column(Coef(), 2), std::vector<std::string>{"1"});
  {
    ModalScript script;
    // Moving to another category while edits are pending asks first. No discards every edit and
    // reloads the table.
    script.ExpectMessage(QStringLiteral("Data may be not saved! Save?"), platform::mrNo);
    ClickCell(Cat(), 1, 2);
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  // Nothing was written.
  EXPECT_EQ(Read("Vexal.gun"), before);
  EXPECT_EQ(Column(Cat(), 1), (std::vector<std::string>{"Length", "Time"}));
  // The converter's own table still has the old name, so discarding did not reach the converter
  // either.
  EXPECT_EQ(converter->Converter().General.Categories[0].Name, "Length");
  // The discard cleared the change flags, so coming back asks nothing and shows the file's values.
  ClickCell(Cat(), 1, 1);  // nothing edited since: no question
  EXPECT_EQ(Column(Units(), 1), (std::vector<std::string>{"kilometer", "meter"}));
  EXPECT_EQ(Column(Coef(), 2), (std::vector<std::string>{"1", "1000"}));

  // Deleting a unit alone is an edit too; Yes saves it before the other category shows.
  ClickCell(Units(), 1, 1);
  {
    ModalScript script;
    script.ExpectMessage(QStringLiteral("Do you realy want to delete the unit \"kilometer\""), platform::mrYes);
    Press(Units(), Qt::Key_Delete, Qt::ControlModifier);
    // The unit deletion alone sets the change flag, so the move asks, and Yes saves before Time is
    // shown.
    script.ExpectMessage(QStringLiteral("Data may be not saved! Save?"), platform::mrYes);
    ClickCell(Cat(), 1, 2);
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  const TUnitTableRead read = ReadBack("Vexal.gun");
  ASSERT_EQ(read.Table.Categories.size(), 2u);
  EXPECT_EQ(read.Table.Categories[0].Units, std::vector<std::string>{"meter"});
  EXPECT_EQ(Column(Units(), 1), (std::vector<std::string>{"hour", "minute"}));
}

TEST_F(UnitEditorWindowTest, DeletingTheUnitWhoseNameIsBeingTypedLeavesTheNextUnitInItsPlace)
{
  Write("Vexal.gun", kTable);
  OpenConverter();
  OpenEditor(QStringLiteral("&General"));
  // TypeInto leaves the edit open, so "km" is still only in the cell editor.
  TypeInto(Units(), 1, 1, "km");  // not committed: the editor still holds it
  ASSERT_TRUE(Units().CellEditing());
  {
    ModalScript script;
    // The question names the text being typed, not the "kilometer" the model still holds.
    script.ExpectMessage(QStringLiteral("Do you realy want to delete the unit \"km\""), platform::mrYes);
    Press(Units(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  EXPECT_EQ(Column(Units(), 1), std::vector<std::string>{"meter"});
  // The open cell editor now holds the name of the unit that moved up, not the discarded "km".
  EXPECT_EQ(Units().TextEditor().Value().AsString(), "meter");
  EXPECT_EQ(Headings(), std::vector<std::string>{"meter"});
  EXPECT_EQ(Column(Coef(), 1), std::vector<std::string>{"meter"});
  EXPECT_EQ(Column(Coef(), 2), std::vector<std::string>{"1"});
  // The factor grid's screen shows the unit that moved up as its label: as the label written anew draws it.
  const QImage shown = ShownCell(Coef(), 1, 1);
  Coef().SetCell(1, 1, "kilometer");
  ASSERT_NE(ShownCell(Coef(), 1, 1), shown);
  Coef().SetCell(1, 1, "meter");
  EXPECT_EQ(ShownCell(Coef(), 1, 1), shown);
}

TEST_F(UnitEditorWindowTest, ARenameSavedWithYesReachesTheConvertersMenuAndItsShownCategory)
{
  Write("Vexal.gun", kTable);
  OpenConverter();
  // The converter shows Length before the editor opens, so the save must update the shown category
  // too.
  Choose(*converter->MainMenu1, QStringLiteral("mmiGCat"), QStringLiteral("Length"));
  OpenEditor(QStringLiteral("&General"));
  TypeInto(Cat(), 1, 1, "Distance");
  TypeInto(Units(), 1, 1, "km");
  {
    ModalScript script;
    // Yes saves both edits before Time is shown.
    script.ExpectMessage(QStringLiteral("Data may be not saved! Save?"), platform::mrYes);
    ClickCell(Cat(), 1, 2);
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  EXPECT_EQ(Captions("mmiGCat"), (QStringList{"Distance", "Time"}));
  EXPECT_EQ(converter->lbUnit->text(), "Distance: ");
  EXPECT_EQ(converter->tsgUnit->Cell(1, 1).AsString(), "km");
  // Item 0 is the renamed category, still checked as the one shown.
  EXPECT_TRUE(converter->mmiGCat->Item(0).Checked());
  // What reaches the screen: the converter's grid shows the new name.
  QApplication::processEvents();
  // The whole grid is grabbed. Writing the old name must change the pixels, so what was drawn
  // before was not the old name.
  const QImage shown = converter->tsgUnit->grab().toImage();
  converter->tsgUnit->SetCell(1, 1, "kilometer");
  QApplication::processEvents();
  EXPECT_NE(converter->tsgUnit->grab().toImage(), shown);
}

TEST_F(UnitEditorWindowTest, ASaveOntoAFullDiskKeepsTheOldFileAndSaysSo)
{
  testsupport::FullDisk disk;
  // Runs only where a full file system can be provided, and otherwise reports why it was skipped.
  if (!disk.Mounted())
    GTEST_SKIP() << disk.Why();
  // Set before Write and OpenConverter so that both the table and the converter use the full disk.
  folder = QString::fromStdString(disk.Path(""));
  Write("Vexal.gun", kTable);
  // Filled after the table is written, so an old file exists that a failed save must keep.
  disk.Fill();
  OpenConverter();
  OpenEditor(QStringLiteral("&General"));
  ClickCell(Units(), 1, 2);
  // Adding a unit gives the editor an edit to save.
  Press(Units(), Qt::Key_Down);
  {
    ModalScript script;
    script.Then([this](platform::ModalSubject& subject) {
      auto& box = dynamic_cast<platform::MessageBoxSubject&>(subject);
      EXPECT_EQ(box.Text(), "Can not create or rewrite file <" + PathOf("Vexal.gun") + ">");
      EXPECT_EQ(box.Type(), platform::mtError);
      EXPECT_EQ(box.Buttons(), platform::mbOK);
      return platform::mrOk;
    });
    Save();
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  // The old table is intact byte for byte.
  EXPECT_EQ(Read("Vexal.gun"), kTable);
  EXPECT_TRUE(Editor().UnitsChanged());  // still to be saved
  // A category deleted there: the save before the deletion fails, and nothing is deleted.
  {
    ModalScript script;
    // No discards the added unit, so the next save is the one that goes with the deletion.
    script.ExpectMessage(QStringLiteral("Data may be not saved! Save?"), platform::mrNo);
    ClickCell(Cat(), 1, 2);
    script.ExpectMessage(QStringLiteral("Do you realy want to delete the category \"Time\""), platform::mrYes);
    // The deletion saves at once. That save fails, and the failure is reported the same way.
    script.ExpectMessage("Can not create or rewrite file <" + PathOf("Vexal.gun") + ">", platform::mrOk);
    Press(Cat(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  EXPECT_EQ(Read("Vexal.gun"), kTable);
  // With the save failed, the category stays in the grid as well as in the file.
  EXPECT_EQ(Column(Cat(), 1), (std::vector<std::string>{"Length", "Time"}));
  EXPECT_EQ(QDir(Folder()).entryList(QDir::Files | QDir::Hidden).size(), 2);  // no temporary file left
}

TEST_F(UnitEditorWindowTest, HostileTablesNeverCrashTheEditor)
{
  // Ill-formed files, plus kTable with single lines replaced by other kinds of text.
  std::vector<std::string> files = testsupport::OddFiles();
  const std::vector<std::string> valid = {kTable};
  const std::vector<std::string> replaced = testsupport::LineReplacements(valid);
  // Every seventh replacement is taken, a sample that still spans all of them.
  for (std::size_t i = 0; i < replaced.size(); i += 7)  // a sample of every line and every kind of text
    files.push_back(replaced[i]);
  TUnitTable wide;
  // One category with a 5000-character name and 300 units with odd characters, written with an
  // empty factor list.
  wide.Categories.push_back({std::string(5000, '&'), std::vector<std::string>(300, "u\x01&"), {}});
  files.push_back(WriteUnitTable(wide));
  ModalScript script([](const QString&) {});  // the converter's warnings answered with Cancel
  for (std::size_t i = 0; i < files.size(); ++i) {
    Write("Vexal.gun", files[i]);
    OpenConverter();
    // Opens the editor on the General set directly, not through the menu.
    Editor().Open(TUnitSet::General);
    // Walks the categories from last to first and adds a unit under each, so every category read
    // is edited and saved.
    for (int row = Cat().Rows(); row >= 1; --row) {
      Cat().SetCurrentDataRow(row);
      Press(Units(), Qt::Key_Down);
    }
    // Nested inside the outer script. Every dialog during the save is answered Yes, so a table not
    // read whole is still written.
    ModalScript agree([](const QString&) {});  // a table not read whole is written over: Yes
    agree.Then([](platform::ModalSubject&) { return platform::mrYes; });
    Save();
    const TUnitTableRead read = ReadBack("Vexal.gun");
    EXPECT_FALSE(read.Damaged) << i;
    // The saved file must read back undamaged, with as many categories as the editor showed.
    EXPECT_EQ(int(read.Table.Categories.size()), Cat().Rows()) << i;
  }
}

TEST_F(UnitEditorWindowTest, EveryKeyOnEveryControlLeavesATableThatSavesWhole)
{
  Write("Vexal.gun", kTable);
  OpenConverter();
  OpenEditor(QStringLiteral("&General"));
  // The callback reopens the editor on its current set, a reset between keys.
  testing_support::KeyStorm(Editor(), [this] { Editor().Open(Editor().Set()); });
  // Reopens on General so the save writes the General table.
  Editor().Open(TUnitSet::General);
  Save();
  const TUnitTableRead read = ReadBack("Vexal.gun");
  EXPECT_FALSE(read.Damaged);
  ASSERT_GE(read.Table.Categories.size(), 1u);
  for (const TUnitCategory& category : read.Table.Categories)
    EXPECT_EQ(category.Factors.size(), category.Units.size()) << category.Name;
}

}  // namespace unit_editor_window_test
}  // namespace tools
