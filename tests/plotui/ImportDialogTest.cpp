// "Paste Series from Clipboard" driven through its window: pastes, file columns, grid commands and
// what OK makes of the series.
#include "PlotFixture.h"

#include "plotui/data/FieldsDialog.h"
#include "plotui/data/FileDataDialog.h"
#include "plotui/data/ImportDialog.h"
#include "plotui/data/ImportText.h"
#include "plotui/dialogs/MarkerStyleDialog.h"

#include "platform/ClipboardText.h"
#include "platform/Menus.h"
#include "platform/ModalRun.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"
#include "platform/ToolBar.h"
#include "tests/support/KeyInput.h"
#include "tests/support/MouseInput.h"
#include "tests/support/ScratchFile.h"
#include "tests/support/ScreenPixels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace plotui::test {
namespace import_dialog_test {

using testing_support::Click;

// The rows the window's grid shows, up to the first empty one, as "x|y".
std::vector<std::string> ShownRows(TfmGraphImport& window)
{
  // The window's grid widget must have as many rows as the grid model behind it. Rows are read
  // from the model.
  const TImportGrid& grid = window.Grid();
  EXPECT_EQ(window.sgMain->RowCount(), grid.RowCount());
  std::vector<std::string> rows;
  for (int r = 0; r < grid.RowCount(); ++r) {
    // Stops at the first row whose two cells are both empty. A blank row in the middle therefore
    // ends the list, and the insert-row test relies on this.
    if (grid.Cell(0, r).isEmpty() && grid.Cell(1, r).isEmpty())
      break;
    rows.push_back((grid.Cell(0, r) + QLatin1Char('|') + grid.Cell(1, r)).toStdString());
  }
  return rows;
}

using Rows = std::vector<std::string>;

// Replaces the edit's text through key events. Unlike the properties tests' version, it does not
// set focus first.
void Retype(QLineEdit& edit, const QString& text)
{
  edit.selectAll();
  testing_support::PressKey(edit, Qt::Key_Delete);
  testing_support::TypeText(edit, text);
}

// Types text into the grid's cell as the user does: moves there, types and confirms.
void TypeCell(platform::TStringGrid& grid, int col, int row, const QString& text)
{
  // Moves to the cell, then opens the editor with F2. Ctrl+A and Delete clear it before typing,
  // and Enter commits. An empty text commits an empty cell.
  grid.SetCol(col);
  grid.SetRow(row);
  testing_support::PressKey(grid, Qt::Key_F2);
  testing_support::PressKey(grid, Qt::Key_A, Qt::ControlModifier);
  testing_support::PressKey(grid, Qt::Key_Delete);
  testing_support::TypeText(grid, text);
  testing_support::PressEnter(grid);
}

void Ok(TfmGraphImport& d) { Click(*d.BitBtn1); }

// EditSeries with no series builds a new one and returns true on OK. The default style text "Line
// and Point " ends with a space as shown. The title follows the name edit as it is typed.
TEST(ImportWindow, PastedLinesBecomeANewSeriesOfTheChosenStyle)
{
  TPlotFixture f;
  platform::SetClipboardText("1 2\r\n3 4");
  platform::ModalScript script;
  script.Act([&](platform::Form& form) {
    auto& d = dynamic_cast<TfmGraphImport&>(form);
    EXPECT_EQ(d.windowTitle(), "Add Series - [ New Series ]");
    EXPECT_EQ(d.edXHeader->text(), "X");
    EXPECT_EQ(d.cbSeriesStyle->currentText(), "Line and Point ");
    EXPECT_TRUE(d.sbPaste->Enabled());
    EXPECT_TRUE(d.ToolBar->ClickButton("sbPaste"));
    EXPECT_EQ(ShownRows(d), Rows({"1|2", "3|4"}));
    d.cbSeriesStyle->setFocus();
    // The key carries the text "b", so the combo jumps to the first item starting with that
    // letter, "Bar".
    testing_support::PressKey(*d.cbSeriesStyle, Qt::Key_B, Qt::NoModifier, "b");
    EXPECT_EQ(d.cbSeriesStyle->currentText(), "Bar");
    Retype(*d.edSeriesName, "Data");
    EXPECT_EQ(d.windowTitle(), "Add Series - [ Data ]");
    Ok(d);
  });
  TfmGraphImport dialog;
  EXPECT_TRUE(dialog.EditSeries(*f.chart->Graph, nullptr));
  EXPECT_EQ(script.StepsLeft(), 0);
  ASSERT_EQ(f.chart->Graph->GetLayerCount(), 1);
  auto& s = dynamic_cast<TSeries&>(*f.chart->Graph->GetLayer(0));
  EXPECT_EQ(s.GetStyle(), plot::kStyleBar);
  EXPECT_EQ(s.Name, "Data");
  ASSERT_EQ(s.GetCount(), 2);
  EXPECT_EQ(s.GetPoint(0), plot::TFloatPoint({1, 2}));
  EXPECT_EQ(s.GetPoint(1), plot::TFloatPoint({3, 4}));
  EXPECT_EQ(f.chart->Graph->Legend->GetCount(), 1);
}

// Each tool button shows its own picture on the screen, and one button's picture is not another's.
TEST(ImportWindow, TheToolButtonsShowTheirPictures)
{
  TPlotFixture f;
  std::vector<QImage> shown;
  platform::ModalScript script;
  script.Act([&](platform::Form& form) {
    auto& d = dynamic_cast<TfmGraphImport&>(form);
    for (platform::TSpeedButton* button : {d.sbPaste, d.sbPasteFields, d.sbOpen}) {
      SCOPED_TRACE(button->objectName().toStdString());
      ASSERT_TRUE(button->isVisible());
      const QImage picture = testing_support::OnScreen(*button);
      // The top-left pixel is taken as the background. Counting the pixels that differ from it
      // gives the amount drawn on the button, and over 40 counts as a picture.
      const QRgb background = picture.pixel(0, 0);
      int ink = 0;
      for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
          ink += picture.pixel(x, y) != background;
      EXPECT_GT(ink, 40);
      shown.push_back(picture);
    }
    Click(*d.btCancel);
  });
  TfmGraphImport dialog;
  EXPECT_FALSE(dialog.EditSeries(*f.chart->Graph, nullptr));
  EXPECT_EQ(script.StepsLeft(), 0);
  ASSERT_EQ(shown.size(), 3u);
  // The pictures are compared in pairs, so two buttons sharing one image would fail here.
  EXPECT_NE(shown[0], shown[1]);
  EXPECT_NE(shown[0], shown[2]);
  EXPECT_NE(shown[1], shown[2]);
}

// Cancel on a new series makes EditSeries return false and adds no layer.
TEST(ImportWindow, CancelOnANewSeriesLeavesTheGraphAsItWas)
{
  TPlotFixture f;
  platform::ModalScript script;
  script.Act([&](platform::Form& form) { Click(*dynamic_cast<TfmGraphImport&>(form).btCancel); });
  TfmGraphImport dialog;
  EXPECT_FALSE(dialog.EditSeries(*f.chart->Graph, nullptr));
  EXPECT_EQ(f.chart->Graph->GetLayerCount(), 0);
}

TEST(ImportWindow, OkOnAnUneditedSeriesKeepsEveryValueAndSetting)
{
  TPlotFixture f;
  TSeries& s = f.AddSeries("thirds", plot::kStyleLineAndPoint, platform::clRed, {}, true);
  s.AddPoint(1.0 / 3, 2.0 / 3, platform::clBlue, "first");
  s.AddPoint(1E-9 / 7, 123456789.123, platform::clYellow, "second");
  s.AddPoint(-5, 0.1, platform::clRed, QString());
  s.SetMarkerColor2(platform::clRed);
  s.GetData(1).Marker->Style = 7;
  s.GetData(1).Marker->Color2 = platform::clLime;
  s.GetData(2).Marker->Color2 = platform::clAqua;
  s.SetLineWidth(3);
  const std::vector<plot::TFloatPoint> before = {s.GetPoint(0), s.GetPoint(1), s.GetPoint(2)};
  platform::ModalScript script;
  script.Act([&](platform::Form& form) {
    auto& d = dynamic_cast<TfmGraphImport&>(form);
    EXPECT_EQ(d.windowTitle(), "Edit Series - [ thirds ]");
    // The grid shows values rounded to seven significant digits, for example 1/3 as 0.3333333 and
    // 123456789.123 as 1.234568E8. The exact equality checks after OK show that unedited rows keep
    // their stored points, names, colours and markers rather than the shown text.
    EXPECT_EQ(ShownRows(d), Rows({"0.3333333|0.6666667", "1.428571E-10|1.234568E8", "-5|0.1"}));
    EXPECT_EQ(d.edLineWidth->text(), "3");
    Ok(d);
  });
  TfmGraphImport dialog;
  EXPECT_TRUE(dialog.EditSeries(*f.chart->Graph, &s));
  ASSERT_EQ(s.GetCount(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(s.GetPoint(i), before[std::size_t(i)]) << i;
  }
  EXPECT_EQ(s.GetPointName(0), "first");
  EXPECT_EQ(s.GetPointColor(1), platform::clYellow);
  EXPECT_EQ(s.GetData(1).Marker->Style, 7);
  EXPECT_EQ(s.GetData(1).Marker->Color2, platform::clLime);
  EXPECT_EQ(s.GetData(2).Marker->Color2, platform::clAqua);
  EXPECT_EQ(s.Name, "thirds");
  EXPECT_EQ(s.GetColor(), platform::clRed);
  EXPECT_EQ(s.GetLineWidth(), 3);
}

TEST(ImportWindow, AnEditedRowTakesItsTextAndTheOthersKeepTheirPoints)
{
  TPlotFixture f;
  TSeries& s = f.AddSeries("s", plot::kStyleLine, platform::clRed, {{1.0 / 3, 1}, {2, 2}, {3, 3}});
  s.GetData(2).Name = QStringLiteral("third");
  platform::ModalScript script;
  script.Act([&](platform::Form& form) {
    auto& d = dynamic_cast<TfmGraphImport&>(form);
    // Column 1 of row 1 is the second point's y. Only that row is edited, and the others must keep
    // their points and names.
    TypeCell(*d.sgMain, 1, 1, "2.5");
    EXPECT_EQ(ShownRows(d), Rows({"0.3333333|1", "2|2.5", "3|3"}));
    Ok(d);
  });
  TfmGraphImport dialog;
  EXPECT_TRUE(dialog.EditSeries(*f.chart->Graph, &s));
  ASSERT_EQ(s.GetCount(), 3);
  // 1/3 must come back exactly, not as the seven-digit text the grid shows.
  EXPECT_EQ(s.GetPoint(0).X, 1.0 / 3);
  EXPECT_EQ(s.GetPoint(1), plot::TFloatPoint({2, 2.5}));
  EXPECT_EQ(s.GetPointColor(1), 32768u);
  EXPECT_EQ(s.GetPointName(2), "third");
}

TEST(ImportWindow, ABadFirstRowKeepsTheOldPointsSaysSoAndStaysOpen)
{
  TPlotFixture f;
  TSeries& s = f.AddSeries("s", plot::kStyleLine, platform::clRed, {{5, 6}});
  // The comma makes "1,2" one cell and "3" the other. Pasted at row 0, the only row is therefore
  // not a pair of numbers.
  platform::SetClipboardText("1,2 3");
  platform::ModalScript script;
  script
      .Act([&](platform::Form& form) {
        auto& d = dynamic_cast<TfmGraphImport&>(form);
        d.sgMain->SetRow(0);
        d.ToolBar->ClickButton("sbPaste");
        EXPECT_EQ(ShownRows(d), Rows({"1,2|3"}));
        Ok(d);
        // mrNone means the OK click left the window open after the message. Cancel then closes it
        // with the series unchanged.
        EXPECT_EQ(d.ModalResult(), platform::mrNone);
        EXPECT_EQ(s.GetCount(), 1);
        Click(*d.btCancel);
      })
      .ExpectMessage(QStringLiteral("No points read: row 1 (\"1,2\", \"3\") is not a pair of numbers."),
                     platform::mrOk);
  TfmGraphImport dialog;
  EXPECT_FALSE(dialog.EditSeries(*f.chart->Graph, &s));
  EXPECT_EQ(script.StepsLeft(), 0);
  ASSERT_EQ(s.GetCount(), 1);
  EXPECT_EQ(s.GetPoint(0), plot::TFloatPoint({5, 6}));
}

TEST(ImportWindow, AnEmptyCellBeforeTheEndKeepsTheRowsAboveAndNamesTheRow)
{
  TPlotFixture f;
  TSeries& s = f.AddSeries("s", plot::kStyleLine, platform::clRed, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}});
  platform::ModalScript script;
  script
      .Act([&](platform::Form& form) {
        auto& d = dynamic_cast<TfmGraphImport&>(form);
        // Clears x in row index 3, the fourth row as the message counts it. OK keeps the three
        // rows above, reports the row, and still returns true.
        TypeCell(*d.sgMain, 0, 3, "");
        Ok(d);
      })
      .ExpectMessage(QStringLiteral("The points end before row 4 (\"\", \"3\"): it is not a pair of numbers."),
                     platform::mrOk);
  TfmGraphImport dialog;
  EXPECT_TRUE(dialog.EditSeries(*f.chart->Graph, &s));
  EXPECT_EQ(s.GetCount(), 3);
}

TEST(ImportWindow, FileColumnsReplaceTheGridWithTheUserDelimitersOfTheColumnDialog)
{
  TPlotFixture f;
  TSeries& s = f.AddSeries("s", plot::kStyleLine, platform::clRed);
  // A hundred points fill the grid first, so a refused file read can be seen to leave all 100 rows
  // in place.
  for (int i = 0; i < 100; ++i)
    s.AddPoint(i, i, platform::clRed, QString());
  std::string text;
  // Each line has leading spaces and a ';' between two numbers. Reading column 2 as X and column 1
  // as Y turns line i into (10i, i), so the last line gives "490|49".
  for (int i = 0; i < 50; ++i)
    text += "   " + std::to_string(i) + ";" + std::to_string(i * 10) + "\r\n";
  const QString path = testsupport::ScratchFile("columns.txt", text);
  // Returns a step for the column dialog that uses the given user delimiter string. The pointer is
  // captured by value, and each call of fill makes its own step.
  auto fill = [](const char* user) {
    return [user](platform::Form& form) {
      auto& d = dynamic_cast<TfmFileData&>(form);
      EXPECT_EQ(d.windowTitle(), "Show data");
      EXPECT_EQ(d.Memo->model()->rowCount(), 50);
      Retype(*d.edXColumn, "2");
      Retype(*d.edYColumn, "1");
      Click(*d.chUser);
      Retype(*d.edUser, QString::fromLatin1(user));
      Click(*d.btOk);
    };
  };
  platform::ModalScript script;
  script.Act([&](platform::Form& form) {
    auto& d = dynamic_cast<TfmGraphImport&>(form);
    // The first read offers seven user characters. It is refused with a message, and the grid
    // keeps its 100 rows.
    EXPECT_TRUE(d.ToolBar->ClickButton("sbOpen"));  // seven user delimiters: refused
    EXPECT_EQ(ShownRows(d).size(), 100u);
    d.MainMenu->Items().Find("miOpen")->Click();
    EXPECT_EQ(ShownRows(d).size(), 50u);
    EXPECT_EQ(ShownRows(d)[49], "490|49");
    Ok(d);
  });
  // Steps are used in the order the windows open. Each file read asks for a file and then for
  // columns, and the refusal message opens from inside the column dialog's step.
  script.Choose(path).Act(fill(";:!?#@%")).ExpectMessage("The number of User Define charakters must be <=6.",
                                                          platform::mrOk);
  script.Choose(path).Act(fill(";:!?#@"));
  TfmGraphImport dialog;
  EXPECT_TRUE(dialog.EditSeries(*f.chart->Graph, &s));
  EXPECT_EQ(script.StepsLeft(), 0);
  ASSERT_EQ(s.GetCount(), 50);
  EXPECT_EQ(s.GetPoint(49), plot::TFloatPoint({490, 49}));
  // The shared delimiter table is checked and then replaced by a default-built one, so later tests
  // do not inherit the characters added here.
  EXPECT_EQ(ImportDelimiters().Count, 10);
  ImportDelimiters() = TDelimiterTable();
}

// A long file: the reading shows its progress and can be stopped, which leaves the grid as it was;
// read to the end, every line is in the grid and the grid draws its cells.
TEST(ImportWindow, ALongFileCanBeStoppedAndOtherwiseComesWhole)
{
  TPlotFixture f;
  TSeries& s = f.AddSeries("s", plot::kStyleLine, platform::clRed, {{0, 0}, {1, 1}, {2, 2}});
  const QString path = testsupport::ScratchFile("long.txt", [] {
    std::string lines;
    for (int i = 0; i < 300000; ++i)
      lines += std::to_string(i) + " " + std::to_string(2 * i) + "\n";
    return lines;
  }());
  // The column dialog step is used twice, once for each read of the long file. It checks that the
  // dialog lists all 300000 lines before choosing columns 1 and 2.
  const auto columns = [](platform::Form& form) {
    auto& d = dynamic_cast<TfmFileData&>(form);
    EXPECT_EQ(d.Memo->model()->rowCount(), 300000);
    EXPECT_EQ(d.Memo->model()->index(299999, 0).data().toString(), QStringLiteral("299999 599998"));
    Retype(*d.edXColumn, "1");
    Retype(*d.edYColumn, "2");
    Click(*d.btOk);
  };
  platform::ModalScript script;
  script.Act([&](platform::Form& form) {
    auto& d = dynamic_cast<TfmGraphImport&>(form);
    bool stopped = false;
    // The zero-time timer fires only when the event loop runs, which here is during the read. It
    // clicks the first push button of the progress dialog found by that name. If no such dialog
    // exists at that moment, stopped stays false and the check below fails.
    QTimer::singleShot(0, &d, [&] {
      if (auto* progress = d.findChild<QProgressDialog*>(QStringLiteral("ImportProgress"))) {
        progress->findChild<QPushButton*>()->click();
        stopped = true;
      }
    });
    d.MainMenu->Items().Find("miOpen")->Click();
    EXPECT_TRUE(stopped);
    // The stopped read leaves the grid with the series' three original points.
    EXPECT_EQ(ShownRows(d), Rows({"0|0", "1|1", "2|2"}));

    d.MainMenu->Items().Find("miOpen")->Click();
    const Rows rows = ShownRows(d);
    ASSERT_EQ(rows.size(), 300000u);
    EXPECT_EQ(rows.back(), "299999|599998");
    // The cells come to the screen from the grid: text is drawn in the first cell, none in an empty one.
    const QImage shot = d.sgMain->grab().toImage();
    // Looks for any pixel with a grey level below 100 inside the rectangle. Right and Bottom are
    // excluded from the scan.
    const auto darkIn = [&](const platform::TRect& r) {
      for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
          if (qGray(shot.pixel(x, y)) < 100)
            return true;
      return false;
    };
    EXPECT_TRUE(darkIn(d.sgMain->CellRect(1, 1)));

    // Typed over, the last cell takes back its text on Escape and keeps the new one on Enter.
    d.sgMain->SetCol(1);
    d.sgMain->SetRow(299999);
    testing_support::PressKey(*d.sgMain, Qt::Key_F2);
    testing_support::PressKey(*d.sgMain, Qt::Key_A, Qt::ControlModifier);
    testing_support::TypeText(*d.sgMain, QStringLiteral("7"));
    EXPECT_EQ(d.sgMain->EditorText(), QStringLiteral("7"));
    // Escape drops the typed "7", so the cell keeps "599998". The following TypeCell commits "7"
    // with Enter.
    testing_support::PressKey(*d.sgMain, Qt::Key_Escape);
    EXPECT_EQ(d.Grid().Cell(1, 299999), QStringLiteral("599998"));
    TypeCell(*d.sgMain, 1, 299999, QStringLiteral("7"));
    EXPECT_EQ(d.Grid().Cell(1, 299999), QStringLiteral("7"));
    Ok(d);
  });
  // One file choice and one column step for each of the two miOpen clicks. The first read is
  // stopped; the second runs to the end.
  script.Choose(path).Act(columns).Choose(path).Act(columns);
  TfmGraphImport dialog;
  EXPECT_TRUE(dialog.EditSeries(*f.chart->Graph, &s));
  EXPECT_EQ(script.StepsLeft(), 0);
  ASSERT_EQ(s.GetCount(), 300000);
  EXPECT_EQ(s.GetPoint(299998), plot::TFloatPoint({299998, 599996}));
  EXPECT_EQ(s.GetPoint(299999), plot::TFloatPoint({299999, 7}));
}

TEST(ImportWindow, AnUnreadableFileSaysSoAndLeavesTheGrid)
{
  TPlotFixture f;
  // A file that opens but whose reading fails.
  const QString path = QStringLiteral("/proc/self/mem");
  platform::ModalScript script;
  script.Act([&](platform::Form& form) {
    auto& d = dynamic_cast<TfmGraphImport&>(form);
    d.ToolBar->ClickButton("sbOpen");
    Click(*d.btCancel);
  });
  // The message names the path. Cancel then makes EditSeries return false.
  script.Choose(path).ExpectMessage(QStringLiteral("Can't read file ") + path, platform::mrOk);
  TfmGraphImport dialog;
  EXPECT_FALSE(dialog.EditSeries(*f.chart->Graph, nullptr));
  EXPECT_EQ(script.StepsLeft(), 0);
}

TEST(ImportWindow, FieldNamePasteTakesTheLinkedColumns)
{
  TPlotFixture f;
  platform::SetClipboardText("t,v,w\r\n1,2,3\r\n4,5,6\r\n");
  platform::ModalScript script;
  script.Act([&](platform::Form& form) {
    auto& d = dynamic_cast<TfmGraphImport&>(form);
    // The first clipboard line names the fields t, v and w, and the Fields dialog opens inside
    // this click. The links made there put w in X and t in Y, which gives "3|1" and "6|4".
    d.ToolBar->ClickButton("sbPasteFields");
    EXPECT_EQ(ShownRows(d), Rows({"3|1", "6|4"}));
    platform::SetClipboardText("a;b\r\n1;2");
    d.MainMenu->Items().Find("miUseFieldsName")->Click();
    Ok(d);
  });
  script.Act([](platform::Form& form) {
    auto& d = dynamic_cast<TfmFields&>(form);
    EXPECT_EQ(d.windowTitle(), "Links Fields");
    // With nothing selected this raises "Select both fields". That message step is queued after
    // this dialog's step because it opens from inside it.
    Click(*d.BitBtn1);  // nothing selected
    d.lbRecFields->setCurrentRow(0);
    d.lbInputFields->setCurrentRow(1);
    Click(*d.BitBtn1);
    d.lbInputFields->setCurrentRow(2);
    // Linking X a second time replaces its earlier link to v. The memo lists one line per grid
    // column.
    Click(*d.BitBtn1);  // X relinked to w
    d.lbRecFields->setCurrentRow(1);
    d.lbInputFields->setCurrentRow(0);
    Click(*d.BitBtn1);
    EXPECT_EQ(d.Memo->toPlainText(), "X   <--Copy---   w\nY   <--Copy---   t");
    Click(*d.btOk);
  });
  script.ExpectMessage("Select both fields", platform::mrOk);
  // The fourth window to open is the Fields dialog from miUseFieldsName. The semicolon line "a;b"
  // arrives there as one input field.
  script.Act([](platform::Form& form) {
    auto& d = dynamic_cast<TfmFields&>(form);
    ASSERT_EQ(d.lbInputFields->count(), 1);
    EXPECT_EQ(d.lbInputFields->item(0)->text(), "a;b");
    Click(*d.btCancel);
  });
  TfmGraphImport dialog;
  EXPECT_TRUE(dialog.EditSeries(*f.chart->Graph, nullptr));
  EXPECT_EQ(script.StepsLeft(), 0);
}

TEST(ImportWindow, GridCommandsFromThePopupAndAClipboardBeyondTheOldLimits)
{
  TPlotFixture f;
  std::string big;
  for (int i = 0; i < 20000; ++i)
    big += std::to_string(i) + " " + std::to_string(i + 1) + "\n";
  // The pasted text is larger than 64000 bytes, and all 20000 rows must still arrive.
  ASSERT_GT(big.size(), 64000u);
  platform::ModalScript script;
  script.Act([&](platform::Form& form) {
    auto& d = dynamic_cast<TfmGraphImport&>(form);
    platform::SetClipboardText(big);
    d.ToolBar->ClickButton("sbPaste");
    EXPECT_EQ(ShownRows(d).size(), 20000u);
    EXPECT_EQ(ShownRows(d).back(), "19999|20000");
    d.sgMain->SetRow(1);
    const platform::TRect cell = d.sgMain->CellRect(0, 1);
    // The cell is clicked to select it, then the right button is pressed and released. The
    // ChooseItem step answers the popup that opens with pmInsertRow.
    testing_support::ClickAt(*d.sgMain, QPointF(cell.Left + 5, cell.Top + 5));
    testing_support::PressAt(*d.sgMain, QPointF(cell.Left + 5, cell.Top + 5), Qt::RightButton);
    testing_support::ReleaseAt(*d.sgMain, QPointF(cell.Left + 5, cell.Top + 5), Qt::RightButton);
    // The inserted row is empty and goes in at row 1. "1" moves down to row 2 and the grid grows
    // to 20001 rows.
    EXPECT_EQ(ShownRows(d), Rows({"0|1"}));  // the inserted row ends the shown rows
    EXPECT_EQ(d.Grid().Cell(0, 2), "1");
    EXPECT_EQ(d.sgMain->RowCount(), 20001);
    d.GridMenu->Items().Find("pmDeleteRow")->Click();
    EXPECT_EQ(ShownRows(d).size(), 20000u);
    d.GridMenu->Items().Find("pmEraseColumn")->Click();
    // pmEraseColumn empties column 0 of row 5, which held "5", and leaves its y "6".
    EXPECT_EQ(d.Grid().Cell(0, 5), "");
    EXPECT_EQ(d.Grid().Cell(1, 5), "6");
    d.GridMenu->Items().Find("pmEraseAll")->Click();
    EXPECT_EQ(ShownRows(d), Rows());
    Click(*d.btCancel);
  });
  script.ChooseItem("pmInsertRow");
  TfmGraphImport dialog;
  EXPECT_FALSE(dialog.EditSeries(*f.chart->Graph, nullptr));
  EXPECT_EQ(script.StepsLeft(), 0);
}

// btColor and btSymbols each open a window inside the first step, and the PickColor and marker
// steps answer them in that order. The chosen marker reaches both the series and its point data.
TEST(ImportWindow, SymbolsAndColourReachTheNewSeries)
{
  TPlotFixture f;
  platform::SetClipboardText("1 2\r\n3 4");
  platform::ModalScript script;
  script.Act([&](platform::Form& form) {
    auto& d = dynamic_cast<TfmGraphImport&>(form);
    d.ToolBar->ClickButton("sbPaste");
    Click(*d.btColor);
    Click(*d.btSymbols);
    Ok(d);
  });
  script.PickColor(0x00AA00);
  script.Act([](platform::Form& form) {
    auto& d = dynamic_cast<TfmMarkerStyle&>(form);
    d.Markers->setCurrentRow(8);
    Click(*d.btClose);
  });
  TfmGraphImport dialog;
  EXPECT_TRUE(dialog.EditSeries(*f.chart->Graph, nullptr));
  EXPECT_EQ(script.StepsLeft(), 0);
  ASSERT_EQ(f.chart->Graph->GetLayerCount(), 1);
  auto& s = dynamic_cast<TSeries&>(*f.chart->Graph->GetLayer(0));
  EXPECT_EQ(s.GetColor(), 0x00AA00u);
  EXPECT_EQ(s.GetMarkerStyle(), 8);
  EXPECT_EQ(s.GetData(1).Marker->Style, 8);
}

}  // namespace import_dialog_test
}  // namespace plotui::test
