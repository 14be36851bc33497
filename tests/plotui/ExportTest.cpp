// "Export": number format, padding, the preview driven through the window, file and clipboard.
#include "PlotFixture.h"

#include "plotui/data/ExportDialog.h"

#include "platform/ClipboardText.h"
#include "platform/FileDialogs.h"
#include "platform/MessageDlg.h"
#include "platform/ModalRun.h"
#include "platform/RadioGroup.h"
#include "tests/support/FullDisk.h"
#include "tests/support/KeyInput.h"
#include "tests/support/MouseInput.h"
#include "tests/support/ScratchFile.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace plotui::test {
namespace export_test {

using testing_support::Click;

// The German default locale would write a decimal comma, so the point in every result shows the
// locale is ignored. Examples: 1/3 keeps nine digits as 0.333333333. 2.0/3 rounds to …667.
// 1234567890 has ten digits and turns to 1.23456789E9. 999999999.6 rounds up past nine digits to
// 1E9. -0.0 prints as 0, and trailing zeros are dropped.
TEST(ExportText, NumbersHaveNineDigitsAndAPointWhateverTheLocale)
{
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {1, "1"},
      {2.5, "2.5"},
      {-2.5, "-2.5"},
      {0, "0"},
      {-0.0, "0"},
      {1E-7, "1E-7"},
      {0.00001, "0.00001"},
      {0.0000099999, "9.9999E-6"},
      {1.0 / 3, "0.333333333"},
      {2.0 / 3, "0.666666667"},
      {123456789, "123456789"},
      {1234567890, "1.23456789E9"},
      {999999999.6, "1E9"},
      {1E20, "1E20"},
      {-1.5E-300, "-1.5E-300"},
      {12345.678949, "12345.6789"},
      {0.000123456789012, "0.000123456789"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ExportNumber(c.value), QString::fromLatin1(c.text)) << c.text;
  // EXPECT failures do not return early, so the locale is always restored here.
  QLocale::setDefault(saved);
}

// Text shorter than 10 is padded to 30 minus twice its length, for example 5 to 20 and 9 to 12.
// From length 10 the target jumps to 16, and text already 16 or longer, such as 20, keeps its
// length. The padding is spaces only.
TEST(ExportText, AutomaticPaddingEndsShortTextsAt30MinusTwiceTheirLengthAndLongOnesAt16)
{
  const struct {
    int length;
    int padded;
  } cases[] = {{0, 30}, {1, 28}, {5, 20}, {9, 12}, {10, 16}, {12, 16}, {16, 16}, {20, 20}};
  for (const auto& c : cases) {
    const QString text(c.length, QLatin1Char('7'));
    const QString padded = PadAuto(text);
    EXPECT_EQ(padded.size(), c.padded) << c.length;
    EXPECT_TRUE(padded.startsWith(text));
    EXPECT_EQ(padded.mid(c.length).trimmed(), QString());
  }
}

// Two series under axes named X and Y. S holds two points and T holds one, so the preview shows
// which series were chosen.
struct TExportFixture : TPlotFixture {
  TExportFixture()
  {
    chart->Graph->XAxis->Name = QStringLiteral("X");
    chart->Graph->YAxis->Name = QStringLiteral("Y");
    AddSeries("S", plot::kStyleLine, platform::clBlue, {{1, 2.5}, {2, 1E-7}});
    AddSeries("T", plot::kStyleLine, platform::clRed, {{3, 4}});
  }

  // The preview lines, read row by row from the Memo1 list.
  static QStringList Preview(const TfmExports& d)
  {
    QStringList lines;
    for (int i = 0; i < d.Memo1->count(); ++i)
      lines.append(d.Memo1->item(i)->text());
    return lines;
  }

  // Clicks the item's centre on the viewport, through the real mouse path. A failed ASSERT here
  // ends only this helper, not the test.
  static void ClickItem(QListWidget& list, const QString& text)
  {
    const QList<QListWidgetItem*> found = list.findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    testing_support::ClickAt(*list.viewport(), list.visualItemRect(found[0]).center());
  }

  // A click on the box's indicator, as the user makes it.
  static void Tick(QAbstractButton& box) { testing_support::ClickAt(box, QPointF(7, box.height() / 2.0)); }

  // Enter after typing commits the field, as the column checks need.
  static void Retype(QLineEdit& edit, const QString& text)
  {
    edit.setFocus();
    edit.selectAll();
    testing_support::PressKey(edit, Qt::Key_Delete);
    testing_support::TypeText(edit, text);
    testing_support::PressEnter(edit);
  }

  // Runs the window on the plot with the action; the messages it raises are answered after it.
  void Run(const std::function<void(TfmExports&)>& action, const QStringList& messages = {})
  {
    // The action is played first, then each expected message is answered with OK in order. Execute
    // runs the window modally on the plot.
    platform::ModalScript script;
    script.Act([&](platform::Form& form) { action(dynamic_cast<TfmExports&>(form)); });
    for (const QString& message : messages)
      script.ExpectMessage(message, platform::mrOk);
    TfmExports dialog;
    dialog.Execute(*chart);
    EXPECT_EQ(script.StepsLeft(), 0);
  }
};

TEST(ExportWindow, PreviewFollowsEveryOption)
{
  TExportFixture f;
  f.Run(
      [&](TfmExports& d) {
        EXPECT_EQ(d.windowTitle(), "Export");
        ASSERT_EQ(d.clSeries->count(), 2);
        // Layers are listed in reverse, so T, added last, comes first.
        EXPECT_EQ(d.clSeries->item(0)->text(), "T");  // the last layer first
        EXPECT_EQ(d.Memo1->count(), 0);
        f.ClickItem(*d.clSeries, "S");
        // The preview lists the series name, the axis-name header, one tab-separated line per
        // point and a closing empty line.
        EXPECT_EQ(f.Preview(d), QStringList({"S", "X\tY", "1\t2.5", "2\t1E-7", ""}));

        f.Tick(*d.rgDelimiters->Button(0));  // Automatic
        // PadAuto pads "1" to 28 characters (30 − 2×1), and the Y value follows after one more
        // space.
        const QString one = QStringLiteral("1") + QString(27, QLatin1Char(' ')) + QStringLiteral(" 2.5");
        EXPECT_EQ(f.Preview(d).at(2), one);

        f.Tick(*d.rgDelimiters->Button(2));  // Comma
        f.Retype(*d.edXColumn, "2");  // "2", "2" on the way: the message
        EXPECT_EQ(f.Preview(d), QStringList({"S"}));
        // Y column 1 with X column 2 puts Y first on every line.
        f.Retype(*d.edYColumn, "1");
        EXPECT_EQ(f.Preview(d), QStringList({"S", "Y,X", "2.5,1", "1E-7,2", ""}));

        // Unticking the name drops the series-name line. Choosing T as well puts T's block before
        // S's.
        f.Tick(*d.chName);
        f.ClickItem(*d.clSeries, "T");
        EXPECT_EQ(f.Preview(d), QStringList({"Y,X", "4,3", "", "Y,X", "2.5,1", "1E-7,2", ""}));

        // Only Y checked: the Y name alone, then the points.
        f.Tick(*d.chXAxis);
        f.ClickItem(*d.clSeries, "T");
        EXPECT_EQ(f.Preview(d), QStringList({"Y", "2.5,1", "1E-7,2", ""}));

        f.Tick(*d.rgDelimiters->Button(5));  // User define: the whole text separates
        EXPECT_TRUE(d.edUserDefine->isEnabled());
        EXPECT_EQ(d.edUserDefine->text(), "");
        testing_support::TypeText(*d.edUserDefine, " ; ");
        testing_support::PressEnter(*d.edUserDefine);
        EXPECT_EQ(f.Preview(d).at(1), "2.5 ; 1");

        // An empty user text falls back to Comma.
        f.Tick(*d.rgDelimiters->Button(3));
        // Returning to User define and pressing Enter with an empty text sends the choice back to
        // Comma, index 2, and disables the field with "(none)".
        f.Tick(*d.rgDelimiters->Button(5));
        testing_support::PressEnter(*d.edUserDefine);
        EXPECT_EQ(d.rgDelimiters->ItemIndex(), 2);
        EXPECT_EQ(d.edUserDefine->text(), "(none)");
        EXPECT_FALSE(d.edUserDefine->isEnabled());
        EXPECT_EQ(f.Preview(d).at(1), "2.5,1");
        Click(*d.btClose);
      },
      {QString::fromLatin1(kExportColumnMessage)});
}

// Y column 1 equals X column 1. With both axis lines asked for, the preview stops and focus
// returns to the X column. Unticking the Y axis line lets the preview through again.
TEST(ExportWindow, EqualColumnsStopThePreviewWithTheMessageOnlyWhenBothAxisLinesAreAsked)
{
  TExportFixture f;
  f.Run(
      [&](TfmExports& d) {
        f.ClickItem(*d.clSeries, "S");
        f.Retype(*d.edYColumn, "1");
        EXPECT_EQ(f.Preview(d), QStringList({"S"}));
        EXPECT_EQ(d.focusWidget(), d.edXColumn);
        f.Tick(*d.chYAxis);
        EXPECT_FALSE(d.chYAxis->isChecked());
        EXPECT_EQ(f.Preview(d), QStringList({"S", "X", ""}));
        Click(*d.btClose);
      },
      {QString::fromLatin1(kExportColumnMessage)});
}

// Both copies receive CRLF line ends. The full-disk part runs only where that disk could be
// mounted. The second file dialog is answered with its path, and the refusal names that path.
TEST(ExportWindow, FileAndClipboardReceiveThePreviewLinesAndAFullDiskSaysSo)
{
  TExportFixture f;
  const QString path = testsupport::ScratchPath("export.txt");
  const QByteArray expected("S\r\nX\tY\r\n1\t2.5\r\n2\t1E-7\r\n\r\n");
  const testsupport::FullDisk disk;
  const QString full = QString::fromStdString(disk.Path("export.txt"));
  platform::ModalScript script;
  script.Act([&](platform::Form& form) {
    auto& d = dynamic_cast<TfmExports&>(form);
    f.ClickItem(*d.clSeries, "S");
    Click(*d.btFile);
    Click(*d.btClipboard);
    if (disk.Mounted()) {
      disk.Fill();
      Click(*d.btFile);
    }
    Click(*d.btClose);
  });
  // Answers the file dialogs in the order they open: first the scratch path, then the path on the
  // full disk.
  script.Choose(path);
  if (disk.Mounted())
    script.Choose(full).ExpectMessage(QStringLiteral("Can not create file ") + full, platform::mrOk);
  TfmExports dialog;
  dialog.Execute(*f.chart);
  EXPECT_EQ(script.StepsLeft(), 0);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), expected);
  EXPECT_EQ(platform::ClipboardText(), std::optional<std::string>(expected.toStdString()));
  if (disk.Mounted()) {
    // The failed write leaves no file behind.
    EXPECT_FALSE(QFile::exists(full));
  }
}

// With series listed and none chosen (never, or chosen and let go again) the copies say so, ask for
// no file and leave the file and the clipboard as they were.
TEST(ExportWindow, NothingChosenIsSaidAndNothingWritten)
{
  // The scratch file and the clipboard are filled in advance, so unchanged contents prove nothing
  // was written. The report callback fails the test on any modal the script does not expect.
  TExportFixture f;
  const QString path = testsupport::ScratchFile("kept.txt", "kept\r\n");
  platform::SetClipboardText("on the clipboard\r\n");
  const QString missing = QString::fromLatin1(kExportNoChoiceMessage);
  platform::ModalScript script([](const QString& report) { ADD_FAILURE() << report.toStdString(); });
  script.Act([&](platform::Form& form) {
    auto& d = dynamic_cast<TfmExports&>(form);
    Click(*d.btFile);
    // A second click releases the choice again.
    f.ClickItem(*d.clSeries, "S");
    f.ClickItem(*d.clSeries, "S");
    EXPECT_TRUE(f.Preview(d).isEmpty());
    Click(*d.btClipboard);
    Click(*d.btFile);
    Click(*d.btClose);
  });
  // One message each for File before any choice, Clipboard and File after the choice is let go. No
  // Choose step, so any file dialog would be unexpected.
  script.ExpectMessage(missing, platform::mrOk)
      .ExpectMessage(missing, platform::mrOk)
      .ExpectMessage(missing, platform::mrOk);
  TfmExports dialog;
  dialog.Execute(*f.chart);
  EXPECT_EQ(script.StepsLeft(), 0);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("kept\r\n"));
  EXPECT_EQ(platform::ClipboardText(), std::optional<std::string>("on the clipboard\r\n"));
}

// One column for X and Y, both axis lines asked for: the copies refuse with the column message,
// write no file and leave the clipboard as it was, however long ago the field said so.
TEST(ExportWindow, CopiesRefuseTheColumnsThePreviewRefusesAndWriteNothing)
{
  TExportFixture f;
  const QString path = testsupport::ScratchPath("refused-columns.txt");
  // Removed first, so its absence afterwards shows nothing was written.
  QFile::remove(path);
  platform::SetClipboardText("on the clipboard\r\n");
  // What each copy raises: its message, or a file dialog answered with the file.
  QStringList raised;
  // Records what each modal raised. A file dialog, if one appeared, is answered with the path, so
  // a wrong write would show up in the exists check.
  const auto answer = [&](platform::ModalSubject& subject) {
    if (auto* dialog = dynamic_cast<platform::TFileDialog*>(&subject)) {
      raised << QStringLiteral("file dialog");
      dialog->FileName = path;
      return platform::mrOk;
    }
    auto* box = dynamic_cast<platform::MessageBoxSubject*>(&subject);
    raised << (box ? box->Text() : subject.Describe());
    return platform::mrOk;
  };
  platform::ModalScript script([](const QString& report) { ADD_FAILURE() << report.toStdString(); });
  script
      .Act([&](platform::Form& form) {
        auto& d = dynamic_cast<TfmExports&>(form);
        f.ClickItem(*d.clSeries, "S");
        // Retyping X as 2 makes both columns 2. The field raises the first of the three refusals.
        f.Retype(*d.edXColumn, "2");
        EXPECT_EQ(d.edYColumn->text(), "2");
        EXPECT_EQ(f.Preview(d), QStringList({"S"}));
        Click(*d.btFile);
        Click(*d.btClipboard);
        EXPECT_EQ(d.focusWidget(), d.edXColumn);
        Click(*d.btClose);
      })
      .Then(answer)
      .Then(answer)
      .Then(answer);
  TfmExports dialog;
  dialog.Execute(*f.chart);
  const QString refused = QString::fromLatin1(kExportColumnMessage);
  // Three column messages, from the field, File and Clipboard, and no file dialog.
  EXPECT_EQ(raised, QStringList({refused, refused, refused}));
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_EQ(platform::ClipboardText(), std::optional<std::string>("on the clipboard\r\n"));
}

TEST(ExportWindow, LeavingTheUserTextByAnyMeansDoesWhatReturnDoes)
{
  enum class TLeave { Return, Tab, Click };
  const struct {
    TLeave leave;
    const char* typed;
    int choice;           // the delimiter chosen afterwards
    const char* pointLine;  // the preview's and the clipboard's first point
  } cases[] = {
      {TLeave::Return, "", 2, "1,2.5"}, {TLeave::Tab, "", 2, "1,2.5"}, {TLeave::Click, "", 2, "1,2.5"},
      {TLeave::Return, ";", 5, "1;2.5"}, {TLeave::Tab, ";", 5, "1;2.5"}, {TLeave::Click, ";", 5, "1;2.5"},
  };
  for (const auto& c : cases) {
    TExportFixture f;
    const int leave = int(c.leave);
    f.Run([&](TfmExports& d) {
      // Focus moves between the controls of the active window only.
      d.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
      f.ClickItem(*d.clSeries, "S");
      f.Tick(*d.rgDelimiters->Button(5));
      ASSERT_EQ(d.focusWidget(), d.edUserDefine) << leave;
      testing_support::TypeText(*d.edUserDefine, QString::fromLatin1(c.typed));
      switch (c.leave) {
      case TLeave::Return: testing_support::PressEnter(*d.edUserDefine); break;
      case TLeave::Tab: testing_support::PressKey(*d.edUserDefine, Qt::Key_Tab); break;
      // A click on the preview's viewport takes the focus out of the field.
      case TLeave::Click: QTest::mouseClick(d.Memo1->viewport(), Qt::LeftButton); break;
      }
      if (c.leave != TLeave::Return) {
        EXPECT_NE(d.focusWidget(), d.edUserDefine) << leave;
      }
      EXPECT_EQ(d.rgDelimiters->ItemIndex(), c.choice) << leave << c.typed;
      EXPECT_EQ(d.edUserDefine->isEnabled(), c.choice == 5) << leave << c.typed;
      EXPECT_EQ(f.Preview(d).value(2), c.pointLine) << leave << c.typed;
      Click(*d.btClipboard);
      EXPECT_TRUE(QString::fromStdString(platform::ClipboardText().value_or(""))
                      .contains(QString::fromLatin1(c.pointLine) + "\r\n"))
          << leave << c.typed;
      Click(*d.btClose);
    });
  }
}

}  // namespace export_test
}  // namespace plotui::test
