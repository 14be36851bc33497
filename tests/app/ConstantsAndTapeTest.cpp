/*
 * Drives the constants page and the tape page of the main window through their buttons. Constants
 * are read from a file, pasted into the expression line, found by a typed prefix, opened through a
 * replaceable URL opener and reloaded. The tape is saved to a text file, printed to PDF, copied
 * and cut, and its clipboard line ends are checked. Each modal message or file choice is answered
 * by a platform::ModalScript made before the click that shows it, and StepsLeft of 0 proves every
 * scripted step was used. PDF contents are read back with the installed pdftotext and pdfinfo.
 */
#include "MainWindowFixture.h"
#include "WindowKeys.h"

#include "platform/Printer.h"
#include "platform/Shell.h"
#include "platform/TextFile.h"
#include "tests/support/InstalledProgram.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

namespace app::testing {
namespace {

TEST_F(MainWindowTest, ConstantsArePastedFoundEditedAndReloaded)
{
  platform::WriteTextLines(File("Vexal.CON"), {"g = 9.80665", "Pi value 3.14", "c = 299 792 458"});
  Open(false);
  // The list shows the file's rows sorted, so row 0 is "c = ...", row 1 "g = ..." and row 2 "Pi
  // value 3.14"; the row numbers below rely on this order.
  ASSERT_EQ(window->Constants().lbConst->Items(), (QStringList{"c = 299 792 458", "g = 9.80665", "Pi value 3.14"}));

  window->Edit1->setText(QStringLiteral("2*"));
  window->Constants().lbConst->setCurrentRow(1);
  window->Constants().bbPaste->click();
  EXPECT_EQ(window->Edit1->text(), QStringLiteral("2*9.80665"));
  window->Constants().lbConst->setCurrentRow(0);
  window->Constants().bbPaste->click();  // blanks go
  // Paste appends to the line's text: "2*9.80665" plus "299792458", the value of "c = 299 792 458"
  // with its blanks removed.
  EXPECT_EQ(window->Edit1->text(), QStringLiteral("2*9.80665299792458"));
  window->Edit1->clear();
  window->Constants().lbConst->setCurrentRow(2);
  window->Constants().bbPaste->click();  // no "=": the whole row
  EXPECT_EQ(window->Edit1->text(), QStringLiteral("Pivalue3.14"));

  window->Constants().edFind->setText(QStringLiteral("G"));
  // Typing into the find box selects the first row whose name begins with the text, whatever its
  // case: "G" reaches "g = 9.80665", row 1.
  EXPECT_EQ(window->Constants().lbConst->currentRow(), 1);
  {
    platform::ModalScript script;
    // The failed search for "gx" and the clearing of the box each show a not-found message,
    // answered with OK in the order scripted.
    script.ExpectMessage(QStringLiteral("Constant name begining from <\"GX\"> not found"), platform::mrOk);
    script.ExpectMessage(QStringLiteral("Constant name begining from <\"\"> not found"), platform::mrOk);
    window->Constants().edFind->setText(QStringLiteral("gx"));
    window->Constants().edFind->clear();
    EXPECT_EQ(script.StepsLeft(), 0);
  }

  QList<QUrl> opened;
  platform::SetUrlOpener([&opened](const QUrl& url) {
    opened << url;
    return true;
  });
  // Reload stays disabled until Edit has opened the file, and a reload disables it again.
  EXPECT_FALSE(window->Constants().bbReload->isEnabled());
  window->Constants().bbEdit->click();
  platform::SetUrlOpener({});
  ASSERT_EQ(opened.size(), 1);
  // Comparing QFileInfo objects matches the opened URL's local path to the constants file however
  // each path is spelled.
  EXPECT_EQ(QFileInfo(opened[0].toLocalFile()), QFileInfo(File("Vexal.CON")));
  EXPECT_TRUE(window->Constants().bbReload->isEnabled());
  platform::WriteTextLines(File("Vexal.CON"), {"h = 6.62607015E-34"});
  window->Constants().bbReload->click();
  EXPECT_EQ(window->Constants().lbConst->Items(), QStringList{"h = 6.62607015E-34"});
  EXPECT_FALSE(window->Constants().bbReload->isEnabled());

  QFile::remove(File("Vexal.CON"));
  platform::SetUrlOpener([](const QUrl&) { return true; });
  {
    platform::ModalScript script;
    // With the file removed, Edit shows one box, answered by a plain OK press; Reload then reports
    // the file not found and leaves the list empty.
    script.Press(platform::mrOk);  // the file to edit is gone
    script.ExpectMessage(QStringLiteral("File <") + File("Vexal") + QStringLiteral(".CON> not found"), platform::mrOk);
    window->Constants().bbEdit->click();
    window->Constants().bbReload->click();
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  platform::SetUrlOpener({});
  EXPECT_EQ(window->Constants().lbConst->count(), 0);
}

TEST_F(MainWindowTest, TheTapeIsCopiedCutSavedAndPrinted)
{
  Open();
  // Print and To File need lines on the tape; Copy needs a selection, so it is still disabled
  // after two calculations.
  EXPECT_FALSE(window->Tape().btPrint->isEnabled());
  EXPECT_FALSE(window->Tape().btToFile->isEnabled());
  Calculate(QStringLiteral("1+1"));
  Calculate(QStringLiteral("2+3"));
  EXPECT_TRUE(window->Tape().btPrint->isEnabled());
  EXPECT_TRUE(window->Tape().btToFile->isEnabled());
  EXPECT_FALSE(window->Tape().btCopy->isEnabled());

  {
    platform::ModalScript script;
    script.Choose(File("tape.TXT"));
    window->Tape().btToFile->click();
  }
  // The newest calculation is the tape's first line, so the file holds "2+3" before "1+1", each as
  // "expression = result; ".
  EXPECT_EQ(platform::ReadTextLines(File("tape.TXT")),
            (std::vector<std::string>{"2+3 = 5.0E+0; ", "1+1 = 2.0E+0; "}));

  platform::TPrinter& printer = platform::Printer();
  // With the PDF printer chosen and a file name set, the print goes to that file, and the message
  // names it.
  printer.SetPrinterIndex(int(printer.Printers().indexOf(platform::kPdfPrinterName)));
  printer.SetFileName(File("tape.pdf"));
  {
    platform::ModalScript script;
    script.ExpectMessage(QStringLiteral("The tape was printed to the file ") + File("tape.pdf"), platform::mrOk);
    window->Tape().btPrint->click();
  }
  // pdftotext with -layout and "-" as its output writes the PDF's text to standard output, which
  // is read back here.
  const QString printed = testsupport::InstalledProgramOutput(QStringLiteral("pdftotext"),
                                                              {QStringLiteral("-layout"), File("tape.pdf"), QStringLiteral("-")});
  EXPECT_TRUE(printed.contains(QStringLiteral("Tape page 1")));
  EXPECT_TRUE(printed.contains(QStringLiteral("2+3 = 5.0E+0;")));
  EXPECT_TRUE(printed.contains(QStringLiteral("1+1 = 2.0E+0;")));

  QTextCursor cursor(window->Tape().mmTape->document());
  // A cursor from the document start to the end of the first line selects "2+3 = 5.0E+0; ", and
  // that selection enables Copy.
  cursor.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
  window->Tape().mmTape->setTextCursor(cursor);
  EXPECT_TRUE(window->Tape().btCopy->isEnabled());
  window->Tape().btCopy->click();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("2+3 = 5.0E+0; "));
  window->Tape().btCut->click();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("2+3 = 5.0E+0; "));
  EXPECT_EQ(TapeLine(0), QString());
  EXPECT_EQ(TapeLine(1), QStringLiteral("1+1 = 2.0E+0; "));
  EXPECT_TRUE(window->Tape().mmTape->isReadOnly());
  EXPECT_FALSE(window->Tape().btCut->isEnabled());
}


// Copy and Cut give the keys back to the tape: Ctrl+Y after them is the tape's, never the shortcut that
// writes Yn(,) into the expression line.
TEST_F(MainWindowTest, TheTapesCopyAndCutLeaveTheKeysInTheTape)
{
  Open();
  Calculate(QStringLiteral("1+1"));
  Calculate(QStringLiteral("2+3"));
  TTapePage& tape = window->Tape();
  window->pcCalc->setCurrentWidget(tape.tsTape);
  // For each button, Ctrl+Home and Shift+End select the first tape line and a real mouse click
  // presses it; focus must then be back on the tape for the Ctrl+Y that follows.
  for (QPushButton* button : {tape.btCopy, tape.btCut}) {
    tape.mmTape->setFocus();
    QTest::keyClick(tape.mmTape, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(tape.mmTape, Qt::Key_End, Qt::ShiftModifier);
    ASSERT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), tape.mmTape) << button->text().toStdString();
    PressCtrl(*window, Qt::Key_Y);
    EXPECT_EQ(window->Edit1->text().toStdString(), "2+3") << button->text().toStdString();
  }
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("2+3 = 5.0E+0; "));
}

TEST_F(MainWindowTest, EveryShippedConstantPastesAValueTheEngineReads)
{
  // VEXAL_PROGRAM_DIR is joined to the file name directly, so it must end in a path separator.
  const QString shipped = QStringLiteral(VEXAL_PROGRAM_DIR) + QStringLiteral("Vexal.CON");  // copied by the build
  ASSERT_TRUE(QFile::copy(shipped, File("Vexal.CON")));
  Open(false);
  // Requiring at least 20 rows keeps an empty or cut-short file from passing the loop with nothing
  // checked.
  ASSERT_GE(window->Constants().lbConst->count(), 20);
  for (int i = 0; i < window->Constants().lbConst->count(); ++i) {
    window->Edit1->clear();
    window->Constants().lbConst->setCurrentRow(i);
    window->Constants().bbPaste->click();
    Calculate(window->Edit1->text());
    // Each row is pasted into a cleared line and calculated; a red result, reported with the row
    // and its message, marks a value the engine cannot read.
    EXPECT_FALSE(ResultIsRed()) << window->Constants().lbConst->ItemText(i).toStdString() << ": " << Result().toStdString();
  }
}

TEST_F(MainWindowTest, EditingTheConstantsWithoutAnEditorSaysSo)
{
  platform::WriteTextLines(File("Vexal.CON"), {"g = 9.81"});
  Open(false);
  platform::SetUrlOpener([](const QUrl&) { return false; });  // no desktop program for the file
  {
    platform::ModalScript script;
    script.ExpectMessage(QStringLiteral("No program is set to open the file ") + File("Vexal.CON"), platform::mrOk);
    window->Constants().bbEdit->click();
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  // An empty opener after each use keeps the replacement from reaching later tests.
  platform::SetUrlOpener({});
}

TEST_F(MainWindowTest, PrintingTheTapeToAFileSaysWhereAndKeepsEarlierPrints)
{
  const QByteArray home = qgetenv("HOME");
  // HOME points at the test folder, so a print with no file name lands there, named after the
  // tape: "Tape.pdf" first, then "Tape (2).pdf" because the first file is kept.
  qputenv("HOME", folder.path().toLocal8Bit());
  Open();
  Calculate(QStringLiteral("2+3"));
  platform::TPrinter& printer = platform::Printer();
  printer.SetPrinterIndex(int(printer.Printers().indexOf(platform::kPdfPrinterName)));
  printer.SetFileName(QString());
  const QStringList expected{File("Tape.pdf"), File("Tape (2).pdf")};
  for (const QString& path : expected) {
    platform::ModalScript script;
    script.ExpectMessage(QStringLiteral("The tape was printed to the file ") + path, platform::mrOk);
    window->Tape().btPrint->click();
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  qputenv("HOME", home);
  // No file name stays set on the printer after these prints, so each print chose its own name.
  EXPECT_FALSE(printer.FileNameSet());
  for (const QString& path : expected) {
    SCOPED_TRACE(path.toStdString());
    const QString info = testsupport::InstalledProgramOutput(QStringLiteral("pdfinfo"), {path});
    // pdfinfo's Title line must read "Tape", with any number of blanks after the colon.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title: +Tape\n")))) << info.toStdString();
  }
}

TEST_F(MainWindowTest, TapeClipboardLinesEndWithCrLfAndPastedLinesEndAnyWay)
{
  Open();
  Calculate(QStringLiteral("2+3"));
  Calculate(QStringLiteral("1+1"));
  window->Tape().mmTape->selectAll();
  window->Tape().btCopy->click();
  // Copying the whole tape gives the lines newest first, joined by CR LF, with no line end after
  // the last line.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("1+1 = 2.0E+0; \r\n2+3 = 5.0E+0; "));

  // The tape calculator: lines pasted with any line end are lines; copied, they end with CR LF.
  window->pcCalc->setCurrentWidget(window->TapeCalc().tsTapeCalc);
  // The pasted text mixes CR LF, LF and CR; each one ends a line, giving four blocks that the
  // editor joins with LF.
  QGuiApplication::clipboard()->setText(QStringLiteral("1+\r\n2+\n3+\r4"));
  window->TapeCalc().SpeedButton93->click();
  EXPECT_EQ(window->TapeCalc().OET->document()->blockCount(), 4);
  EXPECT_EQ(window->TapeCalc().OET->toPlainText(), QStringLiteral("1+\n2+\n3+\n4"));
  window->TapeCalc().OET->selectAll();
  window->TapeCalc().SpeedButton92->click();
  // SpeedButton85 then appends the lines' total, 1+2+3+4 = 10, as the new last line "1.0E+1".
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("1+\r\n2+\r\n3+\r\n4"));
  window->TapeCalc().SpeedButton85->click();
  EXPECT_TRUE(window->TapeCalc().OET->toPlainText().endsWith(QStringLiteral("\n1.0E+1")));
}

}  // namespace
}  // namespace app::testing
