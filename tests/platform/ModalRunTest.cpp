/*
 * Tests that each modal run (message box, input box, common dialog, file dialog or window) is
 * answered by the steps of a ModalScript without blocking, and checks file dialog rules and window
 * key handling. A script's steps are taken in order, so a dialog opened inside an Act step is
 * answered by the step after it. A script built with a reporter collects its reports; the script's
 * checks run when it goes out of scope. NameDialog is a window whose OK and colour buttons open
 * nested boxes, and PreviewForm records the keys its key preview sees.
 */
#include "platform/CommonDialogs.h"
#include "platform/FileDialogs.h"
#include "platform/Form.h"
#include "platform/InputBox.h"
#include "platform/MessageDlg.h"
#include "ScriptReporter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

namespace platform {
namespace {

// A dialog with an edit and OK, Cancel and "Colour..." buttons; the colour button opens a colour dialog.
class NameDialog : public Form {
 public:
  NameDialog()
  {
    setObjectName(QStringLiteral("NameDialog"));
    setWindowTitle(QStringLiteral("Name"));
    edName = new QLineEdit(this);
    btOk = new QPushButton(QStringLiteral("OK"), this);
    btCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btColor = new QPushButton(QStringLiteral("Colour..."), this);
    // Cancel ends the run with mrCancel and is made the cancel button, which lets Escape click it;
    // OK is left unbound so OkClick can keep the dialog open.
    BindModalButton(btCancel, mrCancel);
    SetCancelButton(btCancel);
    connect(btOk, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(btColor, &QPushButton::clicked, this, [this] {
      // The colour dialog starts from the current colour, and color changes only when Execute
      // returns true, so a cancelled dialog keeps the old value.
      TColorDialog dialog;
      dialog.Color = color;
      if (dialog.Execute())
        color = dialog.Color;
    });
  }

  void OkClick()
  {
    // An empty name shows an error box and returns without a modal result, so the run goes on; the
    // test with the empty name depends on this.
    if (edName->text().isEmpty()) {
      MessageDlg(QStringLiteral("Enter a name"), mtError, mbOK);
      return;
    }
    SetModalResult(mrOk);
  }

  QLineEdit* edName;
  QPushButton* btOk;
  QPushButton* btCancel;
  QPushButton* btColor;
  TColor color = clBlack;
};

TEST(ModalRun, ADialogOpenedFromAHandlerIsAnsweredWithoutBlocking)
{
  NameDialog dialog;
  TModalResult result = mrNone;
  bool shownDuringRun = false;
  ModalScript script(testing::FailTest());
  script.Act([&](Form& form) {
    auto& d = static_cast<NameDialog&>(form);
    shownDuringRun = d.isVisible();
    // The colour dialog opens while this Act step is still running and is answered by the
    // PickColor step queued after it.
    d.btColor->click();  // a nested colour dialog, answered by the next step
    d.edName->setText(QStringLiteral("abc"));
    d.btOk->click();
  });
  script.PickColor(clTeal);

  // The dialog is opened from an event handler, as a button's click would.
  QTimer::singleShot(0, [&] { result = dialog.ShowModal(); });
  while (result == mrNone)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

  EXPECT_EQ(result, mrOk);
  EXPECT_TRUE(shownDuringRun);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.color, clTeal);
  EXPECT_EQ(dialog.edName->text(), QStringLiteral("abc"));
  EXPECT_EQ(script.StepsLeft(), 0);
  // Two runs were answered, the dialog and its colour dialog; no error box appears because the
  // name is not empty.
  EXPECT_EQ(script.Answered().size(), 2);
}

TEST(ModalRun, AValidationMessageInsideADialogIsAnsweredToo)
{
  NameDialog dialog;
  ModalScript script(testing::FailTest());
  script.Act([](Form& form) {
    auto& d = static_cast<NameDialog&>(form);
    d.btOk->click();  // empty name: a message box, and the dialog stays open
    EXPECT_EQ(d.ModalResult(), mrNone);
    d.btCancel->click();
  });
  script.ExpectMessage(QStringLiteral("Enter a name"), mrOk);
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
}

TEST(ModalRun, AnUnansweredModalFailsWithAClearMessage)
{
  QStringList reports;
  {
    ModalScript script([&](const QString& message) { reports.append(message); });
    // The script has no steps, so the box goes unanswered: it returns mrCancel and the reporter
    // gets one message that names the run and quotes the box's text.
    EXPECT_EQ(MessageDlg(QStringLiteral("Really?"), mtConfirmation, mbYesNo), mrCancel);
  }
  ASSERT_EQ(reports.size(), 1);
  EXPECT_TRUE(reports[0].contains(QStringLiteral("Unanswered modal run"))) << reports[0].toStdString();
  EXPECT_TRUE(reports[0].contains(QStringLiteral("Really?")));
}

// While the runs are ended: the box shown closes with the answer of Escape, and each run started meanwhile
// ends at once with the answer of its window closed, asking neither the user nor the script; afterwards
// runs are answered again.
TEST(ModalRun, WhileRunsAreEndedTheBoxShownClosesAndNoRunWaits)
{
  ModalScript script(testing::FailTest());
  std::optional<TModalRunsEnded> ended;
  // TModalRunsEnded is constructed while the first box is on screen. That box closes with Escape's
  // answer, mrNo for Yes/No, and each later run ends at once with its close answer: mrCancel,
  // mrOk, false, or InputQuery's text unchanged.
  script.ShowAsForReal([&](QWidget&) { ended.emplace(); });
  EXPECT_EQ(MessageDlg(QStringLiteral("Stop?"), mtConfirmation, mbYesNo), mrNo);
  EXPECT_EQ(MessageDlg(QStringLiteral("Save?"), mtConfirmation, mbYesNoCancel), mrCancel);
  EXPECT_EQ(MessageDlg(QStringLiteral("Done"), mtInformation, mbOK), mrOk);
  NameDialog dialog;
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
  EXPECT_FALSE(TOpenDialog().Execute());
  EXPECT_FALSE(TColorDialog().Execute());
  QString text = QStringLiteral("kept");
  EXPECT_FALSE(InputQuery(QStringLiteral("Title"), QStringLiteral("Name:"), text));
  EXPECT_EQ(text, QStringLiteral("kept"));
  // Only the first box counts as answered; the runs that ended at once were not.
  EXPECT_EQ(script.Answered().size(), 1);
  // Destroying the TModalRunsEnded object lets runs be answered by the script again.
  ended.reset();
  script.ExpectMessage(QStringLiteral("Again?"), mrYes);
  EXPECT_EQ(MessageDlg(QStringLiteral("Again?"), mtConfirmation, mbYesNo), mrYes);
  EXPECT_EQ(script.StepsLeft(), 0);
}

TEST(ModalRun, ScriptMistakesAreReported)
{
  QStringList reports;
  {
    ModalScript script([&](const QString& message) { reports.append(message); });
    // Three mistakes are expected: the OK box has no Yes button, an input box is given a colour
    // step, and the last step is never used.
    script.Press(mrYes).PickColor(clRed).Press(mrOk);
    MessageDlg(QStringLiteral("Done"), mtInformation, mbOK);  // no Yes button here
    InputBox(QStringLiteral("Title"), QStringLiteral("Name:"), QString());  // not a colour dialog
  }  // one step left unused
  ASSERT_EQ(reports.size(), 3);
  EXPECT_TRUE(reports[0].contains(QStringLiteral("does not have")));
  EXPECT_TRUE(reports[1].contains(QStringLiteral("colour dialog")));
  EXPECT_TRUE(reports[2].contains(QStringLiteral("1 unused step")));
}

// A window that throws under a script: the exception reaches the caller, the window is put away, and the
// steps it left are not reported while the exception is on its way (the default reporter would abort).
TEST(ModalRun, AnExceptionOfAScriptedWindowReachesTheCaller)
{
  NameDialog dialog;
  QStringList reports;
  // The script is created inside the lambda, so it is destroyed while the exception is unwinding;
  // the Press step it leaves must not be reported then.
  const auto run = [&] {
    ModalScript script([&](const QString& message) { reports.append(message); });
    script.Act([](Form&) { throw std::runtime_error("broken window"); });
    script.Press(mrOk);  // never reached
    dialog.ShowModal();
  };
  EXPECT_THROW(run(), std::runtime_error);
  EXPECT_TRUE(reports.isEmpty()) << reports.join(QLatin1Char('\n')).toStdString();
  EXPECT_FALSE(dialog.isVisible());

  // The default reporter: the exception is seen, and nothing aborts.
  const auto runAborting = [&] {
    // The default reporter aborts on a report; this run shows that an unused step is not reported
    // while an exception is on its way.
    ModalScript script;
    script.Act([](Form&) { throw std::runtime_error("broken window"); }).Press(mrOk);
    dialog.ShowModal();
  };
  EXPECT_THROW(runAborting(), std::runtime_error);
}

using ModalRunDeathTest = ::testing::Test;

TEST_F(ModalRunDeathTest, WithoutAScriptAHeadlessModalRunEndsAtOnce)
{
  // The threadsafe style runs the death test in a new copy of the test program, and the regex
  // requires the run's text in the abort message.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(MessageDlg(QStringLiteral("Anybody there?"), mtWarning, mbYesNo),
               "Unanswered modal run.*Anybody there\\?");
}

TEST(ModalRun, MessageBoxesHaveTheirTypeCaptionsAndButtons)
{
  ModalScript script(testing::FailTest());
  // The first Confirm is checked as a Warning box with Yes and No, and returning mrNo makes it
  // false; the Press(mrYes) step then makes the second Confirm true.
  script.Then([](ModalSubject& subject) {
    auto& box = dynamic_cast<MessageBoxSubject&>(subject);
    EXPECT_EQ(box.Caption(), QStringLiteral("Warning"));
    EXPECT_EQ(box.Buttons(), mbYesNo);
    return mrNo;
  });
  script.Press(mrYes);
  EXPECT_FALSE(Confirm(QStringLiteral("Stop?")));
  EXPECT_TRUE(Confirm(QStringLiteral("Stop?")));
}

TEST(ModalRun, InputBoxKeepsTheDefaultOnCancel)
{
  ModalScript script(testing::FailTest());
  // The two steps answer two separate boxes: the filled box returns "new", and the cancelled
  // InputQuery returns false and leaves value as "old".
  script.Fill(QStringLiteral("new")).Press(mrCancel);
  EXPECT_EQ(InputBox(QStringLiteral("Change Series Title"), QStringLiteral("New Series Title:"),
                     QStringLiteral("old")),
            QStringLiteral("new"));
  QString value = QStringLiteral("old");
  EXPECT_FALSE(InputQuery(QStringLiteral("Change Series Title"), QStringLiteral("New Series Title:"), value));
  EXPECT_EQ(value, QStringLiteral("old"));
}

TEST(ModalRun, EveryCommonDialogGoesThroughTheEntryPoint)
{
  ModalScript script(testing::FailTest());
  TFontDialog font;
  script.Then([](ModalSubject& s) {
    // A Then step gets the dialog object itself, so fields it sets stay on the caller's object,
    // and returning mrOk makes Execute true.
    dynamic_cast<TFontDialog&>(s).Color = clRed;
    return mrOk;
  });
  EXPECT_TRUE(font.Execute());
  EXPECT_EQ(font.Color, clRed);

  TPrintDialog print;
  script.Then([](ModalSubject& s) {
    auto& d = dynamic_cast<TPrintDialog&>(s);
    d.Copies = 3;
    d.PrintRange = prPageNums;
    return mrOk;
  });
  EXPECT_TRUE(print.Execute());
  EXPECT_EQ(print.Copies, 3);
  EXPECT_EQ(print.PrintRange, prPageNums);

  TPrinterSetupDialog setup;
  // PressOn also checks the kind of the run, so the step reports a mistake if it is given a dialog
  // of another kind.
  script.PressOn(ModalKind::PrinterSetupDialog, mrCancel);
  EXPECT_FALSE(setup.Execute());

  TColorDialog color;
  color.Color = clBlue;
  script.PressOn(ModalKind::ColorDialog, mrCancel);
  EXPECT_FALSE(color.Execute());
  EXPECT_EQ(color.Color, clBlue);
}

TEST(FileDialogs, FilterBecomesQtNameFilters)
{
  TOpenDialog dialog;
  // Each description and pattern pair is split at '|', and ';' between patterns becomes a space; a
  // description that already shows its pattern gets it a second time.
  dialog.Filter = QStringLiteral("User functions (*.FNC)|*.FNC|Text|*.txt;*.asc|All files|*.*");
  EXPECT_EQ(dialog.QtNameFilters(),
            (QStringList{QStringLiteral("User functions (*.FNC) (*.FNC)"), QStringLiteral("Text (*.txt *.asc)"),
                         QStringLiteral("All files (*.*)")}));
}

TEST(FileDialogs, SaveAddsTheDefaultExtensionAndAsksBeforeReplacing)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile existing(dir.filePath(QStringLiteral("old.usr")));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.close();

  TSaveDialog dialog;
  dialog.InitialDir = dir.path();
  dialog.DefaultExt = QStringLiteral("usr");
  dialog.Options = ofOverwritePrompt | ofPathMustExist;

  ModalScript script(testing::FailTest());
  // The bare name "new" gets DefaultExt and InitialDir, giving new.usr in the folder, and the
  // chosen filter index is kept.
  script.Choose(QStringLiteral("new"), 2);
  ASSERT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.FileName, dir.filePath(QStringLiteral("new.usr")));
  EXPECT_EQ(dialog.FilterIndex, 2);

  // With ofOverwritePrompt, choosing old.usr asks first: mrNo makes Execute false, and mrYes
  // accepts the existing file.
  script.Choose(QStringLiteral("old")).PressOn(ModalKind::MessageBox, mrNo);
  EXPECT_FALSE(dialog.Execute());
  script.Choose(QStringLiteral("old")).PressOn(ModalKind::MessageBox, mrYes);
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.FileName, dir.filePath(QStringLiteral("old.usr")));

  // With ofPathMustExist, a file in a folder that is not there shows a message, and Execute
  // returns false.
  script.Choose(dir.filePath(QStringLiteral("missing/x.usr"))).PressOn(ModalKind::MessageBox, mrOk);
  EXPECT_FALSE(dialog.Execute());
}

TEST(FileDialogs, OpenNeedsAnExistingFileWhenAsked)
{
  TOpenDialog dialog;
  dialog.Options = ofFileMustExist;
  ModalScript script(testing::FailTest());
  // With ofFileMustExist, a missing file is refused after a message, and a plain cancel also
  // returns false.
  script.Choose(QDir::temp().filePath(QStringLiteral("no-such-file.fnc"))).PressOn(ModalKind::MessageBox, mrOk);
  EXPECT_FALSE(dialog.Execute());
  script.PressOn(ModalKind::OpenDialog, mrCancel);
  EXPECT_FALSE(dialog.Execute());
}

TEST(Form, ClosingALongLivedWindowHidesIt)
{
  Form window(nullptr, true);
  QPointer<Form> guard(&window);
  window.Show();
  EXPECT_TRUE(window.isVisible());
  window.close();
  // Closing only hides the window; the guard shows it was not deleted, so it can be shown again.
  ASSERT_TRUE(guard);
  EXPECT_FALSE(window.isVisible());
  window.Show();
  EXPECT_TRUE(window.isVisible());
  window.Hide();
}

TEST(Form, EscapeClicksTheCancelButtonOnly)
{
  NameDialog dialog;
  bool cancelled = false;
  QObject::connect(dialog.btCancel, &QPushButton::clicked, [&] { cancelled = true; });
  dialog.Show();
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&dialog, &escape);
  EXPECT_TRUE(cancelled);

  // This window has no cancel button, so Escape leaves it visible.
  Form plain(nullptr, true);
  plain.Show();
  QApplication::sendEvent(&plain, &escape);
  EXPECT_TRUE(plain.isVisible());
  plain.Hide();
  dialog.Hide();
}

// A window with an edit; its key preview takes Enter and F1 before the edit.
class PreviewForm : public Form {
 public:
  // Key preview sends keys to FormKeyDown and FormKeyPress before the focused edit.
  PreviewForm() : Form(nullptr, true), edit(new QLineEdit(this)) { SetKeyPreview(true); }
  QLineEdit* edit;
  std::vector<int> downs;
  std::vector<int> presses;

 protected:
  void FormKeyDown(int& key, TShiftState) override
  {
    downs.push_back(key);
    // Setting key to 0 takes the key away from the focused control; the edit ending with only "a"
    // shows this for '#'.
    if (key == VK_F1)
      key = 0;
  }
  void FormKeyPress(char& key) override
  {
    presses.push_back(static_cast<unsigned char>(key));
    if (key == '#')
      key = 0;
  }
};

TEST(Form, KeyPreviewSeesKeysBeforeTheFocusedControl)
{
  PreviewForm form;
  form.Show();
  QApplication::setActiveWindow(&form);
  form.edit->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), form.edit);

  QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  QApplication::sendEvent(form.edit, &a);
  QKeyEvent hash(QEvent::KeyPress, Qt::Key_NumberSign, Qt::ShiftModifier, QStringLiteral("#"));
  QApplication::sendEvent(form.edit, &hash);
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(form.edit, &f1);

  // Shift with '#' reaches FormKeyDown as the key '3', and F1 brings no FormKeyPress because it
  // gives no character.
  EXPECT_EQ(form.downs, (std::vector<int>{'A', '3', VK_F1}));
  EXPECT_EQ(form.presses, (std::vector<int>{'a', '#'}));
  EXPECT_EQ(form.edit->text(), QStringLiteral("a"));  // '#' was consumed by the window

  // With the preview off, 'a' goes straight to the edit: downs stays at three and the text becomes
  // "aa".
  form.SetKeyPreview(false);
  QApplication::sendEvent(form.edit, &a);
  EXPECT_EQ(form.downs.size(), 3u);
  EXPECT_EQ(form.edit->text(), QStringLiteral("aa"));
  form.Hide();
}

}  // namespace
}  // namespace platform
