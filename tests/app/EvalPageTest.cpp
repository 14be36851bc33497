/*
 * Exercises the Eval it page of the main window: typing and evaluating text, switching back with
 * Edit source, undo across that switch, the find and replace dialog, opening and saving files with
 * backups, printing, the tape calculator and the output format box. The EvalPageTest fixture
 * extends MainWindowTest with helpers that feed keys straight to the editor widget, read its
 * paragraphs, and queue answers for the find and replace dialog. Every dialog or message a click
 * will raise is scripted beforehand on a platform::ModalScript, and StepsLeft() being 0 afterwards
 * shows each queued step was used. Files are read and written under the fixture's folder through
 * File, ReadFile and WriteFile.
 */
#include "tests/app/MainWindowFixture.h"
#include "tests/app/WindowKeys.h"

#include "controls/textfile/TextFileEditor.h"
#include "platform/ClipboardText.h"
#include "platform/Color.h"
#include "platform/MessageDlg.h"
#include "platform/Printer.h"
#include "platform/TextFile.h"
#include "tests/support/InstalledProgram.h"
#include "tests/support/ControlKeys.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <sys/stat.h>

namespace app::testing {
namespace {

using Lines = std::vector<std::string>;

// Paragraphs are numbered from 1, so the loop runs from 1 up to GetParaCount inclusive. A text
// that ends in a line break yields a final empty string, which is why every expected output of
// Eval it ends with "".
Lines Paras(const controls::TOvcCustomEditor& editor)
{
  Lines out;
  for (int p = 1; p <= editor.GetParaCount(); ++p)
    out.emplace_back(editor.Core().GetParaText(p));
  return out;
}

// The Eval it page is reached through window->EvalIt(). In it, SpeedButton7 runs Eval it,
// SpeedButton39 shows the source again, SpeedButton40 undoes and SpeedButton65 redoes, as the
// tests below show.
class EvalPageTest : public MainWindowTest {
 protected:
  // Opens the window, makes the Eval it sheet the current page and puts the focus in its editor.
  // The tests that call Open alone can still type, because TypeIntoEditor sets the focus itself.
  void OpenOnPage()
  {
    Open();
    window->pcCalc->setCurrentWidget(window->EvalIt().tsEval);
    window->EvalIt().OE->setFocus();
  }

  // Sends key presses without releases directly to the editor. A '\n' becomes Key_Return with the
  // text "\r"; any other character goes as key code 0 carrying that character as its text, so the
  // editor inserts by text and not by key code.
  void TypeIntoEditor(const QString& text)
  {
    window->EvalIt().OE->setFocus();
    for (const QChar c : text) {
      const bool enter = c == QLatin1Char('\n');
      QKeyEvent press(QEvent::KeyPress, enter ? Qt::Key_Return : 0, Qt::NoModifier,
                      enter ? QStringLiteral("\r") : QString(c));
      QApplication::sendEvent(window->EvalIt().OE, &press);
    }
  }

  // Unlike TypeIntoEditor this sends a press and a release with no text. It suits navigation keys
  // and shortcuts such as End, Ctrl+F and Alt+Backspace, which must act rather than insert.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
  {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(window->EvalIt().OE, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(window->EvalIt().OE, &release);
  }

  // The selected text of the editor.
  std::string Selection() const
  {
    // Pos values are 1-based: for "concat cat dog cat" with the second "cat" selected,
    // SelStart().Pos is 8 and SelEnd().Pos is 11, so substr(7, 3) gives "cat". A selection
    // spanning paragraphs gives a marker string instead of text.
    const auto& core = window->EvalIt().OE->Core();
    if (core.SelStart().Para != core.SelEnd().Para)
      return "<several paragraphs>";
    return std::string(core.GetParaText(core.SelStart().Para)
                           .substr(std::size_t(core.SelStart().Pos - 1), std::size_t(core.SelEnd().Pos - core.SelStart().Pos)));
  }

  // Answers the find and replace dialog: checks the text it was given, fills it and presses a button.
  static void AnswerDialog(platform::ModalScript& script, const QString& seeded, const QString& find,
                           const QString& replacement, QPushButton* TfrmFindReplace::*button, bool wholeWords = false,
                           bool backward = false)
  {
    // Queues one Act step that runs once the find and replace form is showing. The seeded text is
    // checked with EXPECT, not ASSERT, so a wrong seed still lets the dialog be filled and closed.
    // Direction index 0 searches forward and 1 backward, and the button is picked through the
    // pointer to member, for example &TfrmFindReplace::btOk.
    script.Act([=](platform::Form& form) {
      auto& dialog = dynamic_cast<TfrmFindReplace&>(form);
      EXPECT_EQ(dialog.cmbFind->currentText(), seeded);
      dialog.cmbFind->setCurrentText(find);
      dialog.cmbReplace->setCurrentText(replacement);
      dialog.chbWholeWords->setChecked(wholeWords);
      dialog.grbDirections->SetItemIndex(backward ? 1 : 0);
      (dialog.*button)->click();
    });
  }
};

// Eval it and Edit source are enabled in turn: the first only while the source is shown, the
// second only while the result is shown.
TEST_F(EvalPageTest, EvalItShowsTheOutputAndEditSourceTheSourceAgain)
{
  OpenOnPage();
  TypeIntoEditor(QStringLiteral("total 1+2\n\nc: comp(1,2)*comp(3,4)"));
  // The tab goes in through InsertString after the typed text; the work file and the output must
  // both keep it as a tab.
  window->EvalIt().OE->InsertString("\tword");
  ASSERT_EQ(Paras(*window->EvalIt().OE), (Lines{"total 1+2", "", "c: comp(1,2)*comp(3,4)\tword"}));
  // The default format 10:3 writes each value 10 characters wide with 3 decimals: 3 becomes five
  // spaces and "3.000", so "total 1+2" turns into "total      3.000".
  EXPECT_EQ(window->EvalIt().cmbFormat->currentText(), QStringLiteral("10:3"));
  EXPECT_FALSE(window->EvalIt().SpeedButton39->isEnabled());

  window->EvalIt().SpeedButton7->click();
  // The work files hold the source as typed (the tab kept) and the output; the editor shows the output file.
  EXPECT_EQ(ReadFile(QStringLiteral("temp.in")), QByteArray("total 1+2\r\n\r\nc: comp(1,2)*comp(3,4)\tword\r\n"));
  // The typed text has no final line break, yet temp.in ends in CRLF, so both the output and the
  // source read back gain a final empty paragraph.
  EXPECT_EQ(Paras(*window->EvalIt().OE), (Lines{"total      3.000", "", "c:     -5.000+i*(    10.000)\tword", ""}));
  EXPECT_FALSE(window->EvalIt().SpeedButton7->isEnabled());
  EXPECT_TRUE(window->EvalIt().SpeedButton39->isEnabled());

  window->EvalIt().SpeedButton39->click();
  EXPECT_EQ(Paras(*window->EvalIt().OE), (Lines{"total 1+2", "", "c: comp(1,2)*comp(3,4)\tword", ""}));
  EXPECT_TRUE(window->EvalIt().SpeedButton7->isEnabled());
  EXPECT_FALSE(window->EvalIt().SpeedButton39->isEnabled());
}

// Text typed into the result is not lost to "Edit source": Ctrl+Z brings it back, and the buttons follow
// the text shown.
TEST_F(EvalPageTest, EditSourceIsOneUndoStepThatBringsBackTextTypedIntoTheResult)
{
  // Text typed into the shown result has to survive Edit source as an undo step. Otherwise going
  // back to the source would lose it for good.
  OpenOnPage();
  TEvalItPage& page = window->EvalIt();
  TypeIntoEditor(QStringLiteral("rent 12*850\nfood 3*75"));
  QTest::mouseClick(page.SpeedButton7, Qt::LeftButton);
  const Lines source = {"rent 12*850", "food 3*75", ""};
  const Lines result = {"rent  10200.000", "food    225.000", ""};
  ASSERT_EQ(Paras(*page.OE), result);
  // After Eval it the caret sits on the first paragraph, as the expected text shows, so End
  // followed by " paid" extends the "rent" line only.
  Key(Qt::Key_End);
  TypeIntoEditor(QStringLiteral(" paid"));
  const Lines typed = {"rent  10200.000 paid", "food    225.000", ""};
  ASSERT_EQ(Paras(*page.OE), typed);

  QTest::mouseClick(page.SpeedButton39, Qt::LeftButton);
  EXPECT_EQ(Paras(*page.OE), source);
  EXPECT_TRUE(page.SpeedButton7->isEnabled());
  // A single Ctrl+Z, pressed on the window, goes back from the source to the typed result. With
  // the result shown, Eval it is disabled again and the editor counts as modified.
  PressCtrl(*window, Qt::Key_Z);
  EXPECT_EQ(Paras(*page.OE), typed);
  EXPECT_FALSE(page.SpeedButton7->isEnabled());
  EXPECT_TRUE(page.SpeedButton39->isEnabled());
  EXPECT_TRUE(page.OE->Modified());

  // Redo shows the source again, the Undo button the result; "Edit source" then shows the source.
  QTest::mouseClick(page.SpeedButton65, Qt::LeftButton);
  // SpeedButton65 is Redo here, so the source is shown and Edit source turns disabled;
  // SpeedButton40, the Undo button, then brings the typed result back.
  EXPECT_EQ(Paras(*page.OE), source);
  EXPECT_FALSE(page.SpeedButton39->isEnabled());
  QTest::mouseClick(page.SpeedButton40, Qt::LeftButton);
  EXPECT_EQ(Paras(*page.OE), typed);
  EXPECT_TRUE(page.SpeedButton39->isEnabled());
  QTest::mouseClick(page.SpeedButton39, Qt::LeftButton);
  EXPECT_EQ(Paras(*page.OE), source);
  EXPECT_TRUE(page.SpeedButton7->isEnabled());
  EXPECT_FALSE(page.SpeedButton39->isEnabled());
}

// A result longer than the undo history holds: "Edit source" asks before it drops what was typed into it.
TEST_F(EvalPageTest, EditSourceAsksBeforeDroppingTypedTextTheHistoryCannotHold)
{
  OpenOnPage();
  TEvalItPage& page = window->EvalIt();
  // A 256-byte undo history cannot hold the switch from this result to its source. Edit source
  // must therefore ask before it throws the typed text away.
  page.OE->SetUndoBufferSize(256);
  TypeIntoEditor(QStringLiteral("1\n2\n3\n4\n5\n6\n7"));
  QTest::mouseClick(page.SpeedButton7, Qt::LeftButton);
  TypeIntoEditor(QStringLiteral("typed "));
  const Lines typed = Paras(*page.OE);
  ASSERT_EQ(typed.front(), "typed      1.000");
  // No is answered first because it keeps the typed result; Yes then shows the source on the same
  // result. In the reverse order the second pass would have no result left to ask about.
  for (const platform::TModalResult answer : {platform::mrNo, platform::mrYes}) {
    platform::ModalScript script;
    script.Then([&](platform::ModalSubject& subject) {
      auto& box = dynamic_cast<platform::MessageBoxSubject&>(subject);
      EXPECT_EQ(box.Text(), QStringLiteral("The result has changes that Undo can't bring back once the source "
                                           "replaces it. Show the source anyway?"));
      return answer;
    });
    QTest::mouseClick(page.SpeedButton39, Qt::LeftButton);
    EXPECT_EQ(script.StepsLeft(), 0);
    const Lines source = {"1", "2", "3", "4", "5", "6", "7", ""};
    EXPECT_EQ(Paras(*page.OE), answer == platform::mrNo ? typed : source);
    EXPECT_EQ(page.SpeedButton7->isEnabled(), answer == platform::mrYes);
  }
}

// 2^6000 has 1807 integer digits, since 6000 times log10(2) is about 1806.2. The line is therefore
// 4 + 1807 + 4 + 4 = 1819 characters: "big ", the digits, ".000" and " end".
TEST_F(EvalPageTest, AValueOfThousandsOfDigitsIsWrittenWhole)
{
  OpenOnPage();
  TypeIntoEditor(QStringLiteral("big 2^6000 end"));
  window->EvalIt().SpeedButton7->click();
  const Lines output = Paras(*window->EvalIt().OE);
  ASSERT_EQ(output.size(), 2u);
  // 2^6000 exactly: 1807 digits before the point and three after it.
  const std::string& line = output[0];
  ASSERT_EQ(line.size(), std::string("big ").size() + 1807 + 4 + std::string(" end").size());
  EXPECT_EQ(line.substr(0, 20), "big 1513470582304237");
  EXPECT_EQ(line.substr(line.size() - 14), "869376.000 end");
}

TEST_F(EvalPageTest, OneStopEndsTheWholeRunAfterOneQuestion)
{
  OpenOnPage();
  std::string source;
  // Each of the 20 items sets J, K and M, then loops from 1 to 20000 calling sin. The run lasts
  // long enough for the queued stop to arrive while it is still going.
  for (int i = 0; i < 20; ++i)
    source += "(J=1)*0+(K=20000)*0+(M=1)*0+for J to K step M do(sin(J)) ";
  window->EvalIt().OE->InsertString(source);
  const Lines before = Paras(*window->EvalIt().OE);
  int questions = 0;
  platform::ModalScript script([&](const QString&) { ++questions; });  // a further question is counted
  script.Then([&](platform::ModalSubject& subject) {
    EXPECT_TRUE(subject.Describe().contains(QStringLiteral("Do you really want to stop the calculation?")));
    ++questions;
    return platform::mrYes;
  });
  // click() only returns once the whole run is over, so the stop has to be queued first. A
  // zero-delay timer fires when events are processed while the evaluation runs, and the
  // confirmation it raises is answered Yes by the Then step.
  QTimer::singleShot(0, window.get(), [&] { window->sbStop->click(); });
  window->EvalIt().SpeedButton7->click();
  // One counted question means the stop ended the whole run, rather than only the current item
  // with the next one still asking.
  EXPECT_EQ(questions, 1);
  // The source stays, ready for another run, and the engine is left without an error or a stop.
  EXPECT_EQ(Paras(*window->EvalIt().OE), before);
  EXPECT_TRUE(window->EvalIt().SpeedButton7->isEnabled());
  EXPECT_FALSE(window->EvalIt().SpeedButton39->isEnabled());
  EXPECT_TRUE(window->pcCalc->isEnabled());
  EXPECT_FALSE(engine::ErrorFlag);
  EXPECT_EQ(engine::ErrorCode, 0);
  EXPECT_EQ(engine::StopFlag, 0);
}

TEST_F(EvalPageTest, AnOutputTooLargeToShowIsRefusedWithAMessage)
{
  OpenOnPage();
  // 1 MB of items at 1000 characters each would give about 500 MB.
  QByteArray big;
  // Each line holds 50 items of "1 " plus CRLF, 102 bytes in all; the loop stops at the first size
  // of at least 1 MiB, after 10281 lines. At width 1000 that makes about 514,000 items of 1000
  // characters each, far above the 8 MB limit.
  while (big.size() < (1 << 20))
    big += QByteArray("1 ").repeated(50) + "\r\n";
  WriteFile(QStringLiteral("big.txt"), big);
  window->EvalIt().OE->LoadFromFile(File(QStringLiteral("big.txt")));
  const int paras = window->EvalIt().OE->GetParaCount();
  window->EvalIt().cmbFormat->setCurrentText(QStringLiteral("1000:2"));
  platform::ModalScript script;
  script.ExpectMessage(QStringLiteral("The evaluated text would be larger than 8 MB: it is not shown"), platform::mrOk);
  window->EvalIt().SpeedButton7->click();
  EXPECT_EQ(script.StepsLeft(), 0);
  // After a refusal the loaded text stays as it was, with the same paragraph count and the same
  // first line, and no temp.out file is left behind.
  EXPECT_EQ(window->EvalIt().OE->GetParaCount(), paras);
  EXPECT_EQ(window->EvalIt().OE->Core().GetParaText(1).substr(0, 4), "1 1 ");
  EXPECT_TRUE(window->EvalIt().SpeedButton7->isEnabled());
  EXPECT_FALSE(QFile::exists(File(QStringLiteral("temp.out"))));
}

TEST_F(EvalPageTest, TheEditorDrawsTheFrameItsBorderStyleAsksForInsideItsArea)
{
  OpenOnPage();
  TypeIntoEditor(QStringLiteral("1+1"));
  QApplication::processEvents();
  auto shown = [&] {
    // The window is grabbed as a whole and the editor's rectangle is cut out of it, because the
    // frame is drawn inside the editor's own area.
    const QImage image = window->grab().toImage();
    const QPoint origin = window->EvalIt().OE->mapTo(window.get(), QPoint(0, 0));
    return image.copy(QRect(origin, window->EvalIt().OE->size()));
  };
  const auto color = [](platform::TColor c) { return platform::ColorToQColor(c).rgb(); };
  // bsSingle: the sunken client edge along the editor's own rectangle, the text inside it.
  QImage editor = shown();
  const int right = editor.width() - 1;
  const int bottom = editor.height() - 1;
  EXPECT_EQ(editor.pixel(0, 0), color(platform::clBtnShadow));
  EXPECT_EQ(editor.pixel(1, 1), color(platform::cl3DDkShadow));
  EXPECT_EQ(editor.pixel(right, bottom), color(platform::clBtnHighlight));
  EXPECT_EQ(editor.pixel(right - 1, bottom - 1), color(platform::cl3DLight));
  EXPECT_EQ(editor.pixel(2, editor.height() / 2), color(platform::clWindow));
  // For bsSingle the edge takes two pixels on each side, as the frame colours at 0/1 and
  // right/right-1 show, so ClientWidth is the width minus 4, less the scrollbar width when the
  // vertical bar is shown.
  EXPECT_EQ(window->EvalIt().OE->ClientWidth(), window->EvalIt().OE->width() - 4 - (window->EvalIt().OE->ScrollBarShown(platform::SB_VERT) ? platform::kScrollBarSize : 0));

  // bsNone: no frame, the text area reaches the edges.
  window->EvalIt().OE->SetBorderStyle(controls::bsNone);
  QApplication::processEvents();
  editor = shown();
  EXPECT_EQ(editor.pixel(0, 0), color(platform::clWindow));
  EXPECT_EQ(editor.pixel(editor.width() / 2, 0), color(platform::clWindow));
}

TEST_F(EvalPageTest, AWorkFileThatCannotBeWrittenIsReportedAndNothingStaleIsShown)
{
  // Open without OpenOnPage is enough here: TypeIntoEditor focuses the editor itself, and Eval it
  // is clicked directly.
  Open();
  TypeIntoEditor(QStringLiteral("1+1"));
  for (const QString& name : {QStringLiteral("temp.in"), QStringLiteral("temp.out")}) {
    SCOPED_TRACE(name.toStdString());
    // A folder named like the work file makes creating that file fail. The message shows the path
    // with native separators, and the folder is removed at the end of each pass so that only one
    // name is blocked at a time.
    ASSERT_TRUE(QDir(folder.path()).mkdir(name));  // a folder where the file should be
    platform::ModalScript script;
    script.ExpectMessage(QStringLiteral("Can't create file ") + QDir::toNativeSeparators(File(name)), platform::mrOk);
    window->EvalIt().SpeedButton7->click();
    EXPECT_EQ(script.StepsLeft(), 0);
    EXPECT_EQ(Paras(*window->EvalIt().OE), (Lines{"1+1"}));
    EXPECT_TRUE(window->EvalIt().SpeedButton7->isEnabled());
    EXPECT_FALSE(window->EvalIt().SpeedButton39->isEnabled());
    ASSERT_TRUE(QDir(folder.path()).rmdir(name));
  }
}

TEST_F(EvalPageTest, FindFromTheButtonAndTheKeySeedsTheWordAtTheCaret)
{
  OpenOnPage();
  TypeIntoEditor(QStringLiteral("concat cat dog cat"));
  // In "concat cat dog cat" the words start at 1, 8, 12 and 16 and the text ends before position
  // 19. Caret position 2 lies inside "concat", which becomes the seeded search text.
  window->EvalIt().OE->Core().MoveCaretToPara(1, 2, false);  // in "concat"
  {
    platform::ModalScript script;
    AnswerDialog(script, QStringLiteral("concat"), QStringLiteral("cat"), {}, &TfrmFindReplace::btOk, true);
    window->EvalIt().SpeedButton20->click();
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  EXPECT_EQ(window->EvalIt().OE->Core().SelStart().Pos, 8);  // the whole word, not the end of "concat"
  EXPECT_EQ(Selection(), "cat");
  // Opened from the Find button, the dialog hides its replace box, and a search text that was used
  // is kept in the find list.
  EXPECT_FALSE(window->EvalIt().frmFindReplace.cmbReplace->isVisible());
  EXPECT_NE(window->EvalIt().frmFindReplace.cmbFind->findText(QStringLiteral("cat")), -1);  // kept in the list

  window->EvalIt().OE->Core().MoveCaretToPara(1, 12, false);  // on "dog"
  {
    platform::ModalScript script;
    AnswerDialog(script, QStringLiteral("dog"), QStringLiteral("bird"), {}, &TfrmFindReplace::btOk);
    script.ExpectMessage(QStringLiteral("Search string \"bird\" not found"), platform::mrOk);
    Key(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  EXPECT_EQ(window->Edit1->text(), QString());  // the window's Ctrl+F did not insert erf
  {
    platform::ModalScript script;  // backward from the end of the text
    // From position 19, the end of the text, a backward search for "cat" stops at the last "cat",
    // at 16.
    window->EvalIt().OE->Core().MoveCaretToPara(1, 19, false);
    AnswerDialog(script, QString(), QStringLiteral("cat"), {}, &TfrmFindReplace::btOk, false, true);
    Key(Qt::Key_F, Qt::ControlModifier);
  }
  EXPECT_EQ(window->EvalIt().OE->Core().SelStart().Pos, 16);
  {
    platform::ModalScript script;  // Cancel searches nothing
    const QString shots = QStringLiteral(VEXAL_TEST_OUTPUT_DIR "screenshots");
    QDir().mkpath(shots);
    // Two Act steps are queued, one for the dialog the Find button opens and one for the dialog
    // the Replace button opens. name[0] == 'r' tells which form each step expects; both steps
    // cancel, so the selection stays at 16.
    for (const char* name : {"find_dialog.png", "replace_dialog.png"})
      script.Act([=](platform::Form& form) {
        auto& dialog = dynamic_cast<TfrmFindReplace&>(form);
        EXPECT_EQ(dialog.cmbReplace->isVisibleTo(&dialog), name[0] == 'r');
        // The window's title is the form's caption, never its object name.
        EXPECT_EQ(dialog.windowTitle(), name[0] == 'r' ? QStringLiteral("Find and replace") : QStringLiteral("Find"));
        dialog.grab().save(shots + QLatin1Char('/') + QString::fromLatin1(name));
        dialog.btCancel->click();
      });
    window->EvalIt().SpeedButton20->click();
    window->EvalIt().SpeedButton24->click();
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  EXPECT_EQ(window->EvalIt().OE->Core().SelStart().Pos, 16);
}

TEST_F(EvalPageTest, ReplaceFromTheButtonAndTheKeyReplacesOneOrAll)
{
  OpenOnPage();
  TypeIntoEditor(QStringLiteral("a+a a+a"));
  window->EvalIt().OE->Core().MoveCaretToPara(1, 1, false);
  {
    platform::ModalScript script;  // one confirmation replaces one occurrence
    // With the caret at 1, the seeded text is the word "a", and a single OK replaces only the
    // first "a", at the caret.
    AnswerDialog(script, QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("xyz"), &TfrmFindReplace::btOk);
    window->EvalIt().SpeedButton24->click();
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  EXPECT_EQ(Paras(*window->EvalIt().OE), (Lines{"xyz+a a+a"}));
  EXPECT_TRUE(window->EvalIt().frmFindReplace.cmbReplace->isVisible() || !window->EvalIt().frmFindReplace.isVisible());
  {
    platform::ModalScript script;  // Replace All from the caret on
    // "A" matches the lowercase "a"s, and Replace All starts from the caret, which sits after
    // "xyz" following the previous replacement, giving "xyz+b b+b".
    AnswerDialog(script, QString(), QStringLiteral("A"), QStringLiteral("b"), &TfrmFindReplace::btReplaceAll);
    Key(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  EXPECT_EQ(Paras(*window->EvalIt().OE), (Lines{"xyz+b b+b"}));
  // Alt+Backspace undoes and Ctrl+Backspace redoes. Each replacement made by Replace All is its
  // own undo step, so one undo puts back only the last "a".
  Key(Qt::Key_Backspace, Qt::AltModifier);  // one undo reverts one replacement
  EXPECT_EQ(Paras(*window->EvalIt().OE), (Lines{"xyz+b b+a"}));
  Key(Qt::Key_Backspace, Qt::ControlModifier);  // and redo
  EXPECT_EQ(Paras(*window->EvalIt().OE), (Lines{"xyz+b b+b"}));
  {
    platform::ModalScript script;
    window->EvalIt().OE->Core().MoveCaretToPara(1, 1, false);
    // With the caret back at 1, the seeded word is "xyz". A search for "q" finds nothing, the
    // message is answered and Edit1 stays empty.
    AnswerDialog(script, QStringLiteral("xyz"), QStringLiteral("q"), QStringLiteral("r"), &TfrmFindReplace::btOk);
    script.ExpectMessage(QStringLiteral("Search string \"q\" not found"), platform::mrOk);
    window->EvalIt().SpeedButton24->click();
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  EXPECT_EQ(window->Edit1->text(), QString());
}

TEST_F(EvalPageTest, FindAndReplaceTextsBeyondLatin1NeverStandForQuestionMarks)
{
  OpenOnPage();
  TypeIntoEditor(QStringLiteral("?*2 ? 1"));
  // The editor keeps one byte per character, as the expected lines with \xB6 and \xD7 show, so
  // this character can't be in the text. Finding it must report "not found" and replacing with it
  // must be refused, rather than either matching or inserting '?'.
  const QString cjk = QStringLiteral("\u6570");
  struct Case {
    QString find, replacement, message;
  };
  const Case cases[] = {
      {cjk, QStringLiteral("x"), QStringLiteral("Search string \"") + cjk + QStringLiteral("\" not found")},
      {QStringLiteral("?"), cjk, QStringLiteral("The text can't hold the replacement \"") + cjk +
                                     QStringLiteral("\": nothing was replaced")},
  };
  for (const Case& c : cases) {
    window->EvalIt().OE->Core().MoveCaretToPara(1, 1, false);
    platform::ModalScript script;
    AnswerDialog(script, QString(), c.find, c.replacement, &TfrmFindReplace::btReplaceAll);
    script.ExpectMessage(c.message, platform::mrOk);
    window->EvalIt().SpeedButton24->click();
    EXPECT_EQ(script.StepsLeft(), 0);
    EXPECT_EQ(Paras(*window->EvalIt().OE), (Lines{"?*2 ? 1"}));
  }
  {
    window->EvalIt().OE->Core().MoveCaretToPara(1, 1, false);
    platform::ModalScript script;
    AnswerDialog(script, QString(), cjk, QString(), &TfrmFindReplace::btOk);
    script.ExpectMessage(QStringLiteral("Search string \"") + cjk + QStringLiteral("\" not found"), platform::mrOk);
    window->EvalIt().SpeedButton20->click();
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  // A sign finds itself: "\u00B6" is no "\u03C0", which the text can't hold.
  window->EvalIt().OE->Core().MoveCaretToPara(1, 1, false);
  TypeIntoEditor(QStringLiteral("\u00B6 "));
  // The first pass searches for a character the text can't hold and expects "not found". The
  // second replaces the sign itself with "3", which leaves "3 ?*2 ? 1".
  for (const QString& find : {QStringLiteral("\u03C0"), QStringLiteral("\u00B6")}) {
    window->EvalIt().OE->Core().MoveCaretToPara(1, 1, false);
    platform::ModalScript script;
    AnswerDialog(script, QStringLiteral("\u00B6"), find, QStringLiteral("3"), &TfrmFindReplace::btReplaceAll);
    if (find != QStringLiteral("\u00B6"))
      script.ExpectMessage(QStringLiteral("Search string \"") + find + QStringLiteral("\" not found"), platform::mrOk);
    window->EvalIt().SpeedButton24->click();
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  EXPECT_EQ(Paras(*window->EvalIt().OE), (Lines{"3 ?*2 ? 1"}));
}

TEST_F(EvalPageTest, EditingKeysAndButtons)
{
  OpenOnPage();
  TypeIntoEditor(QStringLiteral("12+3"));
  Key(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(Selection(), "12+3");
  Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(platform::ClipboardText().value_or(""), "12+3");
  Key(Qt::Key_End);
  // Here Ctrl+P pastes; Ctrl+A had selected all and Ctrl+C copied it, so the paste at End doubles
  // the text.
  Key(Qt::Key_P, Qt::ControlModifier);  // paste
  EXPECT_EQ(Paras(*window->EvalIt().OE), (Lines{"12+312+3"}));
  window->EvalIt().SpeedButton40->click();
  EXPECT_EQ(Paras(*window->EvalIt().OE), (Lines{"12+3"}));
  window->EvalIt().SpeedButton65->click();
  EXPECT_EQ(Paras(*window->EvalIt().OE), (Lines{"12+312+3"}));
  // The two pastes leave four copies of "12+3": the first paste puts back the eight characters the
  // selection held and the second adds them once more.
  window->EvalIt().OE->SelectAll(true);
  window->EvalIt().SpeedButton81->click();
  window->EvalIt().SpeedButton82->click();
  window->EvalIt().SpeedButton82->click();
  EXPECT_EQ(Paras(*window->EvalIt().OE), (Lines{"12+312+312+312+3"}));
}

// Each editing button leaves the focus in the editor: Ctrl+Z right after the Paste button undoes the paste.
TEST_F(EvalPageTest, TheEditingButtonsGiveTheKeysBackToTheEditor)
{
  OpenOnPage();
  TEvalItPage& page = window->EvalIt();
  TypeIntoEditor(QStringLiteral("1+2"));
  QGuiApplication::clipboard()->setText(QStringLiteral("*3"));
  QTest::mouseClick(page.SpeedButton82, Qt::LeftButton);
  ASSERT_EQ(Paras(*page.OE), (Lines{"1+2*3"}));
  // Undoing the paste through the window's Ctrl+Z only works if the Paste button returned the
  // focus to the editor.
  PressCtrl(*window, Qt::Key_Z);
  EXPECT_EQ(Paras(*page.OE), (Lines{"1+2"}));
  for (QPushButton* button : {page.SpeedButton40, page.SpeedButton65, page.SpeedButton81, page.SpeedButton82}) {
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), page.OE) << button->text().toStdString();
  }
}

// Ctrl+A in the empty editor selects all and types nothing (it used to put byte 1 there, drawn as a
// box and copied through unevaluated); Delete, whose text is DEL on some systems, deletes. No key whose text is a control character, sent to the window as
// a keyboard sends it, puts its byte into the text, empty or not; the dialogs Ctrl+F and Ctrl+R open
// are cancelled.
TEST_F(EvalPageTest, NoControlKeyPutsAControlByteIntoTheEditor)
{
  using namespace testing_support;
  OpenOnPage();
  controls::TOvcTextFileEditor& editor = *window->EvalIt().OE;
  // Ctrl+A carries the control character 1 as its text. Sent as a keyboard sends it, it must
  // select all and insert nothing, which leaves the empty editor as one empty paragraph.
  const ControlKey ctrlA{Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01")};
  ASSERT_EQ(QApplication::focusWidget(), &editor);
  PressLikeAKeyboard(ctrlA);
  EXPECT_EQ(Paras(editor), (Lines{""}));
  TypeIntoEditor(QStringLiteral("1+23"));
  Key(Qt::Key_Left);
  // Left put the caret before the "3" of "1+23", so Delete, even with DEL as its text, removes
  // that "3" and inserts no byte.
  PressLikeAKeyboard({Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7F")});  // Delete deletes
  EXPECT_EQ(Paras(editor), (Lines{"1+2"}));
  PressLikeAKeyboard(ctrlA);
  EXPECT_EQ(Selection(), "1+2");
  window->EvalIt().SpeedButton7->click();  // Eval it
  EXPECT_EQ(Paras(editor), (Lines{"     3.000", ""}));
  window->EvalIt().SpeedButton39->click();  // Edit source

  // This script has no steps. Every dialog raised in the loop, such as the find and replace
  // dialogs opened by Ctrl+F and Ctrl+R, goes to the empty function and is cancelled without
  // input.
  platform::ModalScript cancelAll([](const QString&) {});
  // The clipboard holds a plain letter, so any control byte found after a paste key can only have
  // come from the key itself.
  platform::SetClipboardText("z");
  for (const bool empty : {true, false}) {
    SCOPED_TRACE(empty ? "empty" : "two lines");
    editor.setFocus();
    // Ctrl+A followed by Backspace empties the editor at the start of each pass; the second pass
    // then types two lines so the keys also act on a text that is not empty.
    PressLikeAKeyboard(ctrlA);
    PressLikeAKeyboard({Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b")});
    if (!empty)
      TypeIntoEditor(QStringLiteral("12+3\n4"));
    for (const ControlKey& key : ControlKeys()) {
      editor.setFocus();
      PressLikeAKeyboard(key);
      for (const std::string& para : Paras(editor))
        ASSERT_EQ(FirstControlByte(para), -1) << Described(key) << " in \"" << para << "\"";
    }
  }
}

// The code page's signs typed, pasted with Ctrl+V and with the Paste button stay as they are: "×" and "÷"
// multiply and divide, "¶" and "½" are prose and never the engine's pi and root sign.
TEST_F(EvalPageTest, SignsOfTheCodePageTypedOrPastedKeepTheirMeaning)
{
  engine::LastResult = 42;  // what "?" reads
  OpenOnPage();
  TypeIntoEditor(QStringLiteral("?\u00D72 9\u00BD \u00B6*2 a\u2013b"));
  // Each sign is stored as a single byte, as the expected line shows, and the en dash and the
  // bullet are kept as their own bytes.
  EXPECT_EQ(Paras(*window->EvalIt().OE), (Lines{"?\xD7" "2 9\xBD \xB6*2 a\x96" "b"}));
  Key(Qt::Key_End);
  QGuiApplication::clipboard()->setText(QStringLiteral(" 8\u00F72 \u00B6 \u2022 2"));
  Key(Qt::Key_V, Qt::ControlModifier);
  window->EvalIt().SpeedButton82->click();  // the Paste button
  ASSERT_EQ(Paras(*window->EvalIt().OE),
            (Lines{"?\xD7" "2 9\xBD \xB6*2 a\x96" "b 8\xF7" "2 \xB6 \x95 2 8\xF7" "2 \xB6 \x95 2"}));
  window->EvalIt().SpeedButton7->click();
  EXPECT_EQ(Paras(*window->EvalIt().OE)[0], "    84.000 9\xBD \xB6*2 a\x96" "b      4.000 \xB6 \x95      2.000"
                                            "      4.000 \xB6 \x95      2.000");
}

TEST_F(EvalPageTest, OpenAndSaveTheSource)
{
  OpenOnPage();
  WriteFile(QStringLiteral("in.txt"), "x 1+1\r\ny\r\n");
  // Eval it is clicked first so that the result is shown; opening a file must then bring back the
  // source view, with Eval it enabled and Edit source disabled.
  window->EvalIt().SpeedButton7->click();  // the result is shown; opening a file shows a source again
  {
    platform::ModalScript script;
    script.Then([&](platform::ModalSubject& subject) {
      auto& dialog = dynamic_cast<platform::TOpenDialog&>(subject);
      EXPECT_EQ(dialog.Filter, QStringLiteral("Text files (*.txt)|*.txt|All files (*.*)|*.*"));
      dialog.FileName = File(QStringLiteral("in.txt"));
      return platform::mrOk;
    });
    window->EvalIt().sbtNewProject->click();
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  EXPECT_EQ(Paras(*window->EvalIt().OE), (Lines{"x 1+1", "y", ""}));
  EXPECT_EQ(window->EvalIt().OE->FileName(), File(QStringLiteral("in.txt")));
  EXPECT_TRUE(window->EvalIt().SpeedButton7->isEnabled());
  EXPECT_FALSE(window->EvalIt().SpeedButton39->isEnabled());

  window->EvalIt().OE->Core().MoveCaretToPara(2, 2, false);
  // The caret at paragraph 2, position 2 lies after "y", so "\tz" is appended to that line, and
  // the saved file keeps the tab and CRLF line ends.
  window->EvalIt().OE->InsertString("\tz");
  {
    platform::ModalScript script;
    script.Choose(File(QStringLiteral("out.txt")));
    window->EvalIt().spbSave->click();
  }
  EXPECT_EQ(ReadFile(QStringLiteral("out.txt")), QByteArray("x 1+1\r\ny\tz\r\n"));
  {
    platform::ModalScript script;
    // A folder named dir.txt makes the replace question come up; it is answered Yes, and creating
    // the file then fails with a message.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("dir.txt")));  // a folder where the file should be
    script.Choose(File(QStringLiteral("dir.txt")));
    script.PressOn(platform::ModalKind::MessageBox, platform::mrYes);  // replace it
    script.ExpectMessage(QStringLiteral("Can't create file ") + File(QStringLiteral("dir.txt")), platform::mrOk);
    window->EvalIt().spbSave->click();
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  {
    // Choosing a file that does not exist raises a message, which is answered OK; the text already
    // shown stays.
    platform::ModalScript script;  // a file that vanished: reported, the text stays
    script.Choose(File(QStringLiteral("gone.txt")));
    script.Press(platform::mrOk);
    window->EvalIt().sbtNewProject->click();
    EXPECT_EQ(script.StepsLeft(), 0);
  }
}

// With backups on, the old file's copy is as private as the file was; a save that is refused (a read-only
// file) leaves no backup and an older backup as it was.
TEST_F(EvalPageTest, TheBackupOfASaveKeepsTheFilesPermissionsAndARefusedSaveMakesNone)
{
  struct Case {
    const char* name;
    mode_t file;
    const char* olderBackup;  // "" for none
    mode_t backupBefore;
    bool refused;
    mode_t backupAfter;  // with the old file's text; none when refused without an older backup
  };
  const Case cases[] = {
      {"a private file", 0600, "", 0, false, 0600},
      {"a file the group reads, over an older backup everyone reads", 0640, "older\r\n", 0644, false, 0640},
      {"a read-only file", 0400, "", 0, true, 0},
      {"a read-only file with an older backup", 0440, "older\r\n", 0604, true, 0604},
  };
  const auto modeOf = [](const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? mode_t(status.st_mode & 0777) : mode_t(0);
  };
  const auto setMode = [](const QString& path, mode_t mode) {
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
  };
  // With umask 022 a new file would be readable by everyone, so a backup made private shows its
  // mode was copied from the old file and not taken from the umask.
  const mode_t umaskBefore = ::umask(022);  // a new file is readable by everyone unless made otherwise
  OpenOnPage();
  window->EvalIt().OE->SetMakeBackup(true);
  const QString text = File(QStringLiteral("text.txt"));
  const QString backup = File(QStringLiteral("text.BAK"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(text);
    QFile::remove(backup);
    WriteFile(QStringLiteral("text.txt"), "old\r\n");
    ASSERT_TRUE(setMode(text, c.file));
    // A non-empty olderBackup means a backup already exists, written with its own mode before the
    // save.
    if (*c.olderBackup) {
      WriteFile(QStringLiteral("text.BAK"), c.olderBackup);
      ASSERT_TRUE(setMode(backup, c.backupBefore));
    }
    TypeIntoEditor(QStringLiteral("new "));
    {
      platform::ModalScript script;
      script.Choose(text);
      script.PressOn(platform::ModalKind::MessageBox, platform::mrYes);  // replace it
      if (c.refused)
        script.ExpectMessage(QStringLiteral("Can't create file ") + text, platform::mrOk);
      window->EvalIt().spbSave->click();
      EXPECT_EQ(script.StepsLeft(), 0);
    }
    // The file's mode is set back to 0600 before reading it, so read-only cases are read the same
    // way as the others.
    setMode(text, 0600);
    EXPECT_EQ(ReadFile(QStringLiteral("text.txt")).startsWith("new "), !c.refused);
    // A backup is left unless the save was refused and none existed before. When a save is
    // refused, an older backup keeps its text and its mode, for example 0604 in the last case.
    const bool backupLeft = !c.refused || *c.olderBackup;
    ASSERT_EQ(QFile::exists(backup), backupLeft);
    if (!backupLeft)
      continue;
    EXPECT_EQ(modeOf(backup), c.backupAfter);
    EXPECT_EQ(ReadFile(QStringLiteral("text.BAK")), c.refused ? QByteArray(c.olderBackup) : QByteArray("old\r\n"));
  }
  ::umask(umaskBefore);
}

// The text pdftotext reads from a PDF.
QString PdfText(const QString& pdf)
{
  // pdftotext is run with -layout and "-" as its output, so the PDF's text comes back as the
  // program's output rather than as a file.
  return testsupport::InstalledProgramOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

TEST_F(EvalPageTest, AFileOfLineFeedsAndUtf8IsReadAsLinesAndCharactersAndSavedAsRead)
{
  OpenOnPage();
  // The file uses LF line ends and UTF-8. The editor shows each accented letter as one byte, for
  // example \xE9, while temp.out and the saved file keep UTF-8 and LF.
  WriteFile(QStringLiteral("made here.txt"), "caf\xC3\xA9 1+1\nd\xC3\xA9j\xC3\xA0 2*3\n");
  {
    platform::ModalScript script;
    script.Choose(File(QStringLiteral("made here.txt")));
    window->EvalIt().sbtNewProject->click();
  }
  // The lines the editor shows are the lines "Eval it" evaluates.
  EXPECT_EQ(Paras(*window->EvalIt().OE), (Lines{"caf\xE9 1+1", "d\xE9j\xE0 2*3", ""}));
  window->EvalIt().SpeedButton7->click();
  EXPECT_EQ(Paras(*window->EvalIt().OE), (Lines{"caf\xE9      2.000", "d\xE9j\xE0      6.000", ""}));
  EXPECT_EQ(ReadFile(QStringLiteral("temp.out")), QByteArray("caf\xC3\xA9      2.000\nd\xC3\xA9j\xC3\xA0      6.000\n"));
  window->EvalIt().SpeedButton39->click();
  EXPECT_EQ(Paras(*window->EvalIt().OE), (Lines{"caf\xE9 1+1", "d\xE9j\xE0 2*3", ""}));
  {
    platform::ModalScript script;
    script.Choose(File(QStringLiteral("saved.txt")));
    window->EvalIt().spbSave->click();
  }
  EXPECT_EQ(ReadFile(QStringLiteral("saved.txt")), QByteArray("caf\xC3\xA9 1+1\nd\xC3\xA9j\xC3\xA0 2*3\n"));
}

TEST_F(EvalPageTest, PrintingTheEditorAndTheTapeCalculatorGivesHeadedPages)
{
  OpenOnPage();
  platform::TPrinter& printer = platform::Printer();
  // The PDF printer is chosen by its index in the printer list. Each print then writes to the file
  // set on the printer and reports that file's path in a message.
  printer.SetPrinterIndex(int(printer.Printers().indexOf(platform::kPdfPrinterName)));
  TypeIntoEditor(QStringLiteral("sum 2+2"));
  const auto print = [&](QPushButton* button, const QString& file, const QString& message) {
    printer.SetFileName(File(file));
    platform::ModalScript script;
    script.ExpectMessage(message + QDir::toNativeSeparators(File(file)), platform::mrOk);
    button->click();
    EXPECT_EQ(script.StepsLeft(), 0);
    return PdfText(File(file));
  };
  const QString source = print(window->EvalIt().SpeedButton36, QStringLiteral("source.pdf"), QStringLiteral("The text was printed to the file "));
  EXPECT_TRUE(source.contains(QStringLiteral("Source page 1"))) << source.toStdString();
  EXPECT_TRUE(source.contains(QStringLiteral("sum 2+2")));
  window->EvalIt().SpeedButton7->click();
  const QString result = print(window->EvalIt().SpeedButton36, QStringLiteral("result.pdf"), QStringLiteral("The text was printed to the file "));
  // The page heading follows the view: "Source page 1" before Eval it, "Result page 1" after it,
  // where "sum 2+2" has turned into "sum" followed by padding and "4.000".
  EXPECT_TRUE(result.contains(QStringLiteral("Result page 1"))) << result.toStdString();
  EXPECT_TRUE(result.contains(QRegularExpression(QStringLiteral("sum +4\\.000")))) << result.toStdString();

  window->pcCalc->setCurrentWidget(window->TapeCalc().tsTapeCalc);
  window->TapeCalc().OET->setPlainText(QStringLiteral("1+\n2"));
  const QString tape = print(window->TapeCalc().SpeedButton89, QStringLiteral("tape.pdf"),
                             QStringLiteral("The tape calculator was printed to the file "));
  EXPECT_TRUE(tape.contains(QStringLiteral("Tape calc page 1"))) << tape.toStdString();
  EXPECT_TRUE(tape.contains(QStringLiteral("1+")));
}

TEST_F(EvalPageTest, TheTapeCalculatorLoadsAndSavesItsLines)
{
  Open();
  window->pcCalc->setCurrentWidget(window->TapeCalc().tsTapeCalc);
  WriteFile(QStringLiteral("tape.txt"), "1+\r\n2\r\n");
  window->TapeCalc().OET->setPlainText(QStringLiteral("3*"));
  {
    platform::ModalScript script;
    script.Choose(File(QStringLiteral("tape.txt")));
    window->TapeCalc().SpeedButton83->click();
  }
  // Loading keeps the "3*" already there and appends the file's lines after it.
  EXPECT_EQ(window->TapeCalc().OET->toPlainText(), QStringLiteral("3*\n1+\n2"));
  window->TapeCalc().SpeedButton85->click();
  // SpeedButton85 adds a line of dashes, which becomes the fourth line, index 3; the saved file
  // holds five lines in all.
  EXPECT_EQ(window->TapeCalc().OET->toPlainText().split(QLatin1Char('\n')).value(3), QStringLiteral("----------------------"));
  {
    platform::ModalScript script;
    script.Choose(File(QStringLiteral("saved.txt")));
    window->TapeCalc().SpeedButton84->click();
  }
  const auto saved = platform::ReadTextLines(File(QStringLiteral("saved.txt")));
  ASSERT_EQ(saved.size(), 5u);
  EXPECT_EQ(saved[0], "3*");
  EXPECT_EQ(saved[3], "----------------------");
  {
    platform::ModalScript script;  // a file that can't be written is reported
    // The folder "gone" does not exist, so saving fails and the message is answered OK.
    script.Choose(File(QStringLiteral("gone/saved.txt")));
    script.Press(platform::mrOk);
    window->TapeCalc().SpeedButton84->click();
    EXPECT_EQ(script.StepsLeft(), 0);
  }
}

TEST_F(EvalPageTest, ATextWithTabsComesBackAsReadFromSaveAndFromEditSource)
{
  OpenOnPage();
  // The file has tabs and CRLF line ends. Saving, Eval it's temp.in and Edit source must each give
  // back these bytes and these lines unchanged.
  const QByteArray file("name\t1+2\r\n\tindented 3*4\r\n");
  WriteFile(QStringLiteral("tabs.txt"), file);
  {
    platform::ModalScript script;
    script.Choose(File(QStringLiteral("tabs.txt")));
    window->EvalIt().sbtNewProject->click();
  }
  EXPECT_EQ(Paras(*window->EvalIt().OE), (Lines{"name\t1+2", "\tindented 3*4", ""}));
  {
    platform::ModalScript script;
    script.Choose(File(QStringLiteral("copy.txt")));
    window->EvalIt().spbSave->click();
  }
  EXPECT_EQ(ReadFile(QStringLiteral("copy.txt")), file);
  window->EvalIt().SpeedButton7->click();
  EXPECT_EQ(Paras(*window->EvalIt().OE), (Lines{"name\t     3.000", "\tindented     12.000", ""}));
  window->EvalIt().SpeedButton39->click();
  EXPECT_EQ(Paras(*window->EvalIt().OE), (Lines{"name\t1+2", "\tindented 3*4", ""}));
  EXPECT_EQ(ReadFile(QStringLiteral("temp.in")), file);
}

// Opening another file over a text with edits not saved asks first: Yes saves, No drops, Cancel keeps.
TEST_F(EvalPageTest, OpeningAnotherFileOverUnsavedEditsAsksFirst)
{
  const QString question = QStringLiteral("The text has changes that are not saved. Save them first?");
  struct Case {
    const char* name;
    // When evalItFirst is set, Eval it and Edit source run before opening. The edits then sit only
    // in the work file, and the question must still come.
    bool evalItFirst;  // the edits went to the work file only
    platform::TModalResult answer;
    Lines shown;        // the editor's text afterwards
    QByteArray saved;   // what the answer's save wrote ("" for none)
  };
  const std::vector<Case> cases = {
      {"Cancel keeps the text", false, platform::mrCancel, {"typed 1"}, ""},
      {"No drops the edits", false, platform::mrNo, {"other", ""}, ""},
      {"Yes saves them first", false, platform::mrYes, {"other", ""}, "typed 1\r\n"},
      {"edits that Eval it wrote to its work file", true, platform::mrCancel, {"typed 1", ""}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh window for each case keeps one case's edits and saved state from affecting the next;
    // kept.txt is removed so that only a Yes answer can create it.
    window.reset();
    QFile::remove(File(QStringLiteral("kept.txt")));
    OpenOnPage();
    WriteFile(QStringLiteral("other.txt"), "other\r\n");
    TypeIntoEditor(QStringLiteral("typed 1"));
    if (c.evalItFirst) {
      window->EvalIt().SpeedButton7->click();
      window->EvalIt().SpeedButton39->click();
    }
    {
      platform::ModalScript script;
      script.Choose(File(QStringLiteral("other.txt")));
      script.Then([&](platform::ModalSubject& subject) {
        auto& box = dynamic_cast<platform::MessageBoxSubject&>(subject);
        EXPECT_EQ(box.Text(), question);
        EXPECT_EQ(box.Buttons(), platform::mbYesNoCancel);
        return c.answer;
      });
      // After Yes the save dialog comes up, so a second Choose names kept.txt as the file to save
      // to.
      if (c.answer == platform::mrYes)
        script.Choose(File(QStringLiteral("kept.txt")));
      window->EvalIt().sbtNewProject->click();
      EXPECT_EQ(script.StepsLeft(), 0);
    }
    EXPECT_EQ(Paras(*window->EvalIt().OE), c.shown);
    // ReadFile is compared with "<missing>" in the cases where kept.txt was removed and no save
    // wrote it.
    EXPECT_EQ(ReadFile(QStringLiteral("kept.txt")), c.saved.isEmpty() ? QByteArray("<missing>") : c.saved);
  }

  // A text opened, or edited and saved, is replaced without a question.
  window.reset();
  OpenOnPage();
  // The same file is opened twice; the second open replaces an unedited text and must raise no
  // question.
  for (int i = 0; i < 2; ++i) {
    platform::ModalScript script;
    script.Choose(File(QStringLiteral("other.txt")));
    window->EvalIt().sbtNewProject->click();
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  // Edits saved to kept.txt count as saved, so opening other.txt right after needs only the open
  // dialog's step.
  TypeIntoEditor(QStringLiteral("more "));
  {
    platform::ModalScript script;
    script.Choose(File(QStringLiteral("kept.txt")));
    window->EvalIt().spbSave->click();
    script.Choose(File(QStringLiteral("other.txt")));
    window->EvalIt().sbtNewProject->click();
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  EXPECT_EQ(Paras(*window->EvalIt().OE), (Lines{"other", ""}));
}

// The find box keeps what is typed into it: an earlier, longer search stays in the list only.
TEST_F(EvalPageTest, ATypedSearchTextIsUsedAsTyped)
{
  OpenOnPage();
  TypeIntoEditor(QStringLiteral("euros eu eu"));
  window->EvalIt().OE->Core().MoveCaretToPara(1, 1, false);
  {
    platform::ModalScript script;
    AnswerDialog(script, QStringLiteral("euros"), QStringLiteral("euros"), {}, &TfrmFindReplace::btOk);
    window->EvalIt().SpeedButton20->click();
  }
  ASSERT_NE(window->EvalIt().frmFindReplace.cmbFind->findText(QStringLiteral("euros")), -1);
  window->EvalIt().OE->Core().MoveCaretToPara(1, 1, false);
  {
    platform::ModalScript script;
    script.Act([](platform::Form& form) {
      auto& dialog = dynamic_cast<TfrmFindReplace&>(form);
      dialog.activateWindow();
      dialog.cmbFind->setFocus();
      QApplication::processEvents();
      // The old text in the find box is selected so that the typed "eu" replaces it. The box must
      // keep "eu" rather than complete it to the earlier "euros".
      dialog.cmbFind->lineEdit()->selectAll();
      testing_support::TypeText(*dialog.cmbFind, QStringLiteral("eu"));
      EXPECT_EQ(dialog.cmbFind->currentText(), QStringLiteral("eu"));
      dialog.cmbReplace->setFocus();
      testing_support::TypeText(*dialog.cmbReplace, QStringLiteral("EUR"));
      dialog.btReplaceAll->click();
    });
    window->EvalIt().SpeedButton24->click();
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  // Replace All with "eu" turns "euros eu eu" into "EURros EUR EUR", and "euros" stays in the
  // list.
  EXPECT_EQ(Paras(*window->EvalIt().OE), (Lines{"EURros EUR EUR"}));
  EXPECT_NE(window->EvalIt().frmFindReplace.cmbFind->findText(QStringLiteral("euros")), -1);
}

// Keys typed into the output format box stay there, and what is typed is the format used or refused.
TEST_F(EvalPageTest, TheOutputFormatTakesTypedFormsAndRefusesWhatItCannotRead)
{
  OpenOnPage();
  TypeIntoEditor(QStringLiteral("a 1/3\n"));
  window->Edit1->clear();
  struct Case {
    const char* typed;
    // A null shown marks a format that is refused: a message comes up and the source stays as it
    // was typed.
    const char* shown;  // the item's value; nothing when the format is refused
  };
  const Case cases[] = {
      {"12:5", "     0.33333"},
      {"ffFixed,6,2", "0.33"},
      {"ffExponent, 3, 2", "3.33E-01"},
      {"ffCurrency,7,2", "$0.33"},
      {"abc", nullptr},
      {"12:", nullptr},
      {"ffFixed,6", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Eval it is disabled while a result is shown, so Edit source goes back to the source before
    // each case.
    if (!window->EvalIt().SpeedButton7->isEnabled())
      window->EvalIt().SpeedButton39->click();
    window->EvalIt().cmbFormat->setFocus();
    // Ctrl+A, carrying the text of control character 1, selects the box's text so the typed format
    // replaces it, and Edit1 must stay empty.
    testing_support::PressKey(*window->EvalIt().cmbFormat, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    testing_support::TypeText(*window->EvalIt().cmbFormat, QString::fromLatin1(c.typed));
    EXPECT_EQ(window->EvalIt().cmbFormat->currentText(), QString::fromLatin1(c.typed));
    EXPECT_EQ(window->Edit1->text(), QString());  // nothing went to the expression line
    platform::ModalScript script;
    if (!c.shown)
      script.Then([&](platform::ModalSubject& subject) {
        auto& box = dynamic_cast<platform::MessageBoxSubject&>(subject);
        EXPECT_TRUE(box.Text().startsWith(QStringLiteral("The output format \"") + QString::fromLatin1(c.typed) +
                                          QStringLiteral("\" can't be read")))
            << box.Text().toStdString();
        return platform::mrOk;
      });
    window->EvalIt().SpeedButton7->click();
    EXPECT_EQ(script.StepsLeft(), 0);
    // "12:5" writes 1/3 twelve wide with five decimals, that is five spaces and "0.33333". A
    // refused format leaves "a 1/3", with the empty paragraph the text ended with.
    const Lines expected = c.shown ? Lines{std::string("a ") + c.shown, ""} : Lines{"a 1/3", ""};
    EXPECT_EQ(Paras(*window->EvalIt().OE), expected);
  }
}

}  // namespace
}  // namespace app::testing
