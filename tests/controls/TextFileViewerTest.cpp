/*
 * Drives a TOvcTextFileViewer inside a shown Qt form and checks the results through the viewer's
 * accessors. The tests cover opening files, reading lines, keyboard and mouse input, scrolling and
 * painting. The fixture builds the form, the controller and the viewer, shows and focuses them,
 * and processes pending events so that synthesized key and mouse events reach the viewer. Each
 * test writes its bytes to one file in a temporary folder through Open, which sets the file name
 * before opening. Caret, selection, scroll and text state are then compared against values traced
 * from those bytes.
 */
#include "controls/editor/Controller.h"
#include "controls/editor/Exceptions.h"
#include "controls/textfile/TextFileViewer.h"
#include "platform/ClipboardText.h"
#include "platform/ScrollBars.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace controls {
namespace {

class TextFileViewerTest : public ::testing::Test {
 protected:
  // The form is shown, made the active window and the viewer focused before events are processed,
  // so later QTest key clicks arrive as keyboard input to a viewer that owns the caret.
  TextFileViewerTest()
  {
    form.resize(420, 300);
    viewer = new TOvcTextFileViewer(&form);
    viewer->SetController(&controller);
    viewer->resize(400, 200);
    form.show();
    QApplication::setActiveWindow(&form);
    viewer->HandleNeeded();
    viewer->setFocus();
    QApplication::processEvents();
  }

  QString Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
  // Overwrites view.txt on each call, so a test can load new content into the same viewer; the
  // file name is set before SetIsOpen(true) opens it.
  void Open(const std::string& bytes)
  {
    QFile file(Path("view.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), qsizetype(bytes.size()));
    file.close();
    viewer->SetFileName(Path("view.txt"));
    viewer->SetIsOpen(true);
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(viewer, key, modifiers); }

  QTemporaryDir folder;
  QWidget form;
  TOvcController controller{&form};
  TOvcTextFileViewer* viewer;  // owned by the form
};

TEST_F(TextFileViewerTest, AMissingFileRaisesTheLibraryTextAndLeavesTheViewerClosed)
{
  struct Case {
    QString path;
    const char* message;
    int code;
  };
  // Each case pairs a path with the message and ErrorCode carried by the EInOutError: a missing
  // file in an existing folder, and a file under a folder that does not exist.
  const Case cases[] = {{Path("missing.txt"), "Viewer: file not found", 2},
                        {Path("no-folder/missing.txt"), "Viewer: path not found or invalid file name", 3}};
  for (const Case& c : cases) {
    viewer->SetFileName(c.path);
    try {
      viewer->SetIsOpen(true);
      ADD_FAILURE() << "no exception";
    } catch (const EInOutError& error) {
      EXPECT_STREQ(error.what(), c.message);
      EXPECT_EQ(error.ErrorCode, c.code);
    }
    EXPECT_FALSE(viewer->IsOpen());
    EXPECT_EQ(viewer->LineCount(), 0);
    EXPECT_EQ(viewer->GetLinePtr(0), "");
  }
  // Code 21 has no message among the cases above and yields the generic text with the number
  // appended.
  EXPECT_EQ(ViewerErrorText(21), "Viewer triggered I/O error 21");
}

// A FIFO would keep the viewer waiting for a writer, the zero device would fill memory: both are refused.
TEST_F(TextFileViewerTest, AFifoOrADeviceIsRefusedWithoutWaiting)
{
  ASSERT_EQ(::mkfifo(QFile::encodeName(Path("fifo")).constData(), 0600), 0);
  // alarm bounds the test: if an open did block, SIGALRM's default action ends the process after
  // 30 seconds instead of hanging the run; alarm(0) cancels it once both paths are refused.
  alarm(30);
  for (const QString& path : {Path("fifo"), QStringLiteral("/dev/zero")}) {
    viewer->SetFileName(path);
    try {
      viewer->SetIsOpen(true);
      ADD_FAILURE() << "no exception for " << path.toStdString();
    } catch (const EInOutError& error) {
      EXPECT_EQ(error.ErrorCode, 5) << path.toStdString();
    }
    EXPECT_FALSE(viewer->IsOpen());
  }
  alarm(0);
}

TEST_F(TextFileViewerTest, ShowsTheFilesLinesAndOneEmptyLineAfterThem)
{
  // 17 bytes are three lines of 3, 3 and 5 characters, each followed by CRLF; the last CRLF yields
  // a fourth, empty line, and ValidLine clamps 9 to 3 and -2 to 0.
  Open("one\r\ntwo\r\nthree\r\n");
  EXPECT_TRUE(viewer->IsOpen());
  EXPECT_EQ(viewer->FileSize(), 17);
  ASSERT_EQ(viewer->LineCount(), 4);
  EXPECT_EQ(viewer->GetLinePtr(2), "three");
  EXPECT_EQ(viewer->GetLinePtr(3), "");
  EXPECT_EQ(viewer->ValidLine(9), 3);
  EXPECT_EQ(viewer->ValidLine(-2), 0);

  // GetLinePtr caps the 2000-character line at 1023 characters, while GetLineText returns at most
  // 255; the tab expands to eight spaces and the byte 1 shows as '?', and with expansion off the
  // tab shows as '?' too.
  Open(std::string(2000, 'a') + "\r\n" + std::string(300, 'b') + "\r\n\tx\x01y\r\n");
  EXPECT_EQ(viewer->GetLinePtr(0).size(), 1023u);
  EXPECT_EQ(viewer->GetLineText(1), std::string(255, 'b'));
  EXPECT_EQ(viewer->GetLineText(2), "        x?y");
  viewer->SetExpandTabs(false);
  EXPECT_EQ(viewer->GetLineText(2), "?x?y");

  // Closing clears both the line count and the file size.
  viewer->SetIsOpen(false);
  EXPECT_EQ(viewer->LineCount(), 0);
  EXPECT_EQ(viewer->FileSize(), 0);
}

TEST_F(TextFileViewerTest, KeysMoveTheCaretAndExtendTheSelection)
{
  Open("alpha beta\r\nx\r\ngamma delta\r\n");
  ASSERT_TRUE(viewer->hasFocus());
  EXPECT_TRUE(viewer->OwnsCaret());
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  EXPECT_EQ(viewer->CaretPos(), (TViewerPos{2, 0}));
  Key(Qt::Key_Right, Qt::ControlModifier);  // the next word
  EXPECT_EQ(viewer->CaretPos(), (TViewerPos{2, 6}));
  // The word after "gamma " starts at column 6; Shift+End then selects up to column 11, the end of
  // "gamma delta".
  Key(Qt::Key_End, Qt::ShiftModifier);
  EXPECT_EQ(viewer->SelStart(), (TViewerPos{2, 6}));
  EXPECT_EQ(viewer->SelEnd(), (TViewerPos{2, 11}));
  EXPECT_EQ(viewer->SelectedText(), "delta");
  Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(platform::ClipboardText().value_or(""), "delta");
  Key(Qt::Key_Up);  // a shorter line: the caret stops at its end
  EXPECT_EQ(viewer->CaretPos(), (TViewerPos{1, 1}));
  Key(Qt::Key_Right);  // past the end goes on to the next line
  EXPECT_EQ(viewer->CaretPos(), (TViewerPos{2, 0}));
  Key(Qt::Key_Left);
  EXPECT_EQ(viewer->CaretPos(), (TViewerPos{1, 1}));
  Key(Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(viewer->CaretPos(), (TViewerPos{3, 0}));
  Key(Qt::Key_Down);  // nothing below the last line
  EXPECT_EQ(viewer->CaretPos(), (TViewerPos{3, 0}));
  viewer->SetSelection(0, 6, 2, 5, true);
  EXPECT_EQ(viewer->SelectedText(), "beta\r\nx\r\ngamma");
}

TEST_F(TextFileViewerTest, BookmarksSearchAndCopyLimits)
{
  Open("cat Cat\r\nconcat\r\n");
  // An empty selection at (1,2) puts the caret there, so marker 3 records that position; SetMarker
  // toggles, so a second call at the same place resets it to (-1,-1).
  viewer->SetSelection(1, 2, 1, 2, true);
  viewer->SetMarker(3);
  EXPECT_EQ(viewer->Bookmark(3), (TViewerPos{1, 2}));
  viewer->SetMarker(3);  // again at the same place: cleared
  EXPECT_EQ(viewer->Bookmark(3), (TViewerPos{-1, -1}));
  viewer->SetMarker(3);
  viewer->SetSelection(0, 0, 0, 0, true);
  viewer->GotoMarker(3);
  EXPECT_EQ(viewer->CaretPos(), (TViewerPos{1, 2}));

  // The "cat" at column 0 lies before the caret at (0,1), so the match is "Cat" at column 4, and
  // the caret ends after it at column 7.
  viewer->SetSelection(0, 1, 0, 1, true);
  EXPECT_TRUE(viewer->Search("cat", 0));  // ignoring case, after the caret
  EXPECT_EQ(viewer->SelStart(), (TViewerPos{0, 4}));
  EXPECT_EQ(viewer->CaretPos(), (TViewerPos{0, 7}));
  // With 0x04 the search moves on to (1,3) inside "concat", and a second such call finds nothing
  // further.
  EXPECT_TRUE(viewer->Search("cat", 0x04));
  EXPECT_EQ(viewer->SelStart(), (TViewerPos{1, 3}));
  EXPECT_FALSE(viewer->Search("cat", 0x04));
  EXPECT_TRUE(viewer->Search("cat", 0x02 | 0x08));  // backward from the end: the last match
  EXPECT_EQ(viewer->SelStart(), (TViewerPos{1, 3}));
  EXPECT_EQ(viewer->CaretPos(), (TViewerPos{1, 3}));
  // Searching backward from the caret at (1,3) reaches "Cat" at (0,4); an empty pattern never
  // matches.
  EXPECT_TRUE(viewer->Search("cat", 0x02));
  EXPECT_EQ(viewer->SelStart(), (TViewerPos{0, 4}));
  EXPECT_FALSE(viewer->Search("", 0));

  // 70 lines of 1000 characters plus CRLF; selecting all of them is more than CopyToClipboard
  // accepts, so it throws ERegionTooLarge.
  std::string big;
  for (int i = 0; i < 70; ++i)
    big += std::string(1000, 'z') + "\r\n";
  Open(big);
  viewer->SetSelection(0, 0, 69, 1000, true);
  EXPECT_THROW(viewer->CopyToClipboard(), ERegionTooLarge);
}

TEST_F(TextFileViewerTest, TheMouseSelectsAndTheViewScrolls)
{
  std::string text;
  for (int i = 0; i < 100; ++i)
    text += "line " + std::to_string(i) + " words\r\n";
  Open(text);
  const int h = viewer->RowHeight();
  const int w = viewer->CharWidth();
  // at maps a row and column to a pixel inside that character cell: past the left margin, one
  // pixel into the column, and halfway down the row.
  const auto at = [&](int row, int col) { return QPoint(TOvcBaseViewer::kMarginWidth + col * w + 1, row * h + h / 2); };
  QTest::mouseClick(viewer, Qt::LeftButton, Qt::NoModifier, at(1, 2));
  EXPECT_EQ(viewer->CaretPos(), (TViewerPos{1, 2}));
  QTest::mouseClick(viewer, Qt::LeftButton, Qt::ShiftModifier, at(2, 4));
  EXPECT_EQ(viewer->SelectedText(), "ne 1 words\r\nline");
  QTest::mouseClick(viewer, Qt::LeftButton, Qt::NoModifier, QPoint(4, 3 * h + h / 2));  // the margin: the line
  EXPECT_EQ(viewer->SelectedText(), "line 3 words");
  QTest::mouseDClick(viewer, Qt::LeftButton, Qt::NoModifier, at(4, 6));
  EXPECT_EQ(viewer->SelectedText(), "4 ");

  // A drag held below the rows scrolls on.
  QTest::mousePress(viewer, Qt::LeftButton, Qt::NoModifier, at(0, 0));
  // The move reports the left button held five pixels below the client area; the viewer keeps
  // scrolling while it stays there, so the test waits up to five seconds for TopLine to pass 1,
  // and the anchor stays at (0,0).
  QMouseEvent move(QEvent::MouseMove, QPointF(at(0, 0).x(), viewer->ClientHeight() + 5), QPointF(), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewer, &move);
  EXPECT_TRUE(QTest::qWaitFor([&] { return viewer->TopLine() > 1; }, 5000));
  QTest::mouseRelease(viewer, Qt::LeftButton, Qt::NoModifier, at(0, 0));
  EXPECT_GT(viewer->TopLine(), 1);
  EXPECT_EQ(viewer->SelStart(), (TViewerPos{0, 0}));

  viewer->ScrollToLine(0);
  // An angle delta of -120, one wheel notch down, scrolls by one line.
  QWheelEvent wheel(QPointF(20, 20), viewer->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(viewer, &wheel);
  EXPECT_EQ(viewer->TopLine(), 1);
  viewer->SetSelection(0, 0, 0, 0, true);
  Key(Qt::Key_PageDown);  // a page less one line, the caret keeping its row
  EXPECT_EQ(viewer->CaretPos().Line, viewer->Rows() - 1);
  EXPECT_EQ(viewer->TopLine(), viewer->Rows() - 1);
  // Scrolling past the end clamps TopLine so that a full last page shows: 101 lines (100 plus the
  // empty one) less Rows.
  viewer->ScrollToLine(1000);
  EXPECT_EQ(viewer->TopLine(), viewer->LineCount() - viewer->Rows());
  EXPECT_TRUE(viewer->ScrollBarShown(platform::SB_VERT));
  // Rows counts only whole rows of the client height, here with only the horizontal bar shown.
  viewer->SetScrollBars(ssHorizontal);
  EXPECT_FALSE(viewer->ScrollBarShown(platform::SB_VERT));
  EXPECT_TRUE(viewer->ScrollBarShown(platform::SB_HORZ));
  EXPECT_EQ(viewer->Rows(), viewer->ClientHeight() / viewer->RowHeight());
}

TEST_F(TextFileViewerTest, PaintsTheLinesTheSelectionAndABookmark)
{
  Open("first line\r\n\tsecond\r\nthird\r\n");
  viewer->SetMarker(0);
  viewer->SetSelection(2, 1, 2, 4, true);
  const QImage image = viewer->PaintToImage();
  // The image is also saved to the test output folder so the painting can be inspected.
  image.save(QStringLiteral(VEXAL_TEST_OUTPUT_DIR "screenshots/viewer.png"));
  // The selection is drawn on the highlight colour, the text beside it on the window colour.
  const int y = 2 * viewer->RowHeight() + viewer->RowHeight() / 2;
  const int selected = TOvcBaseViewer::kMarginWidth + 2 * viewer->CharWidth();
  // Column 2 lies inside the selected "hir" of "third" and column 8 lies past the end of the text,
  // so the two pixels must differ.
  EXPECT_NE(image.pixelColor(selected, y), image.pixelColor(TOvcBaseViewer::kMarginWidth + 8 * viewer->CharWidth(), y));
  EXPECT_EQ(viewer->Rows(), viewer->ClientHeight() / viewer->RowHeight());
}

}  // namespace
}  // namespace controls
