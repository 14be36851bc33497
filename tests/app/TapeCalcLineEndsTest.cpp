// Tape calc keeps each line's own end through every edit, undo and redo: edits made in the memo as a user
// makes them (keys, the clipboard, a cursor's edits), against a model of the lines and their ends, opened
// from and saved to files of mixed ends through the page.

#include "tests/app/MainWindowFixture.h"
#include "tests/support/KeyInput.h"
#include "tests/support/LineEditModel.h"
#include "tests/support/WideText.h"

#include "app/LinesMemo.h"
#include "platform/FileCoding.h"
#include "platform/LineEnds.h"

#include <QClipboard>
#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <functional>
#include <random>

namespace app::testing {
namespace TapeCalcLineEndsTest {

using platform::TLineEnd;
using platform::TLineEnds;
using testsupport::TLineEditModel;
using testsupport::TModelLine;
using testsupport::TModelPlace;

// The codings of the files: ASCII text, read as the code page, and the Unicode ones after their marks.
enum class TCoding { CodePage, Utf8, Utf16LE, Utf32BE };

std::string Encoded(const QString& text, TCoding coding)
{
  const QList<uint> codes = text.toUcs4();
  const std::u32string wide(codes.begin(), codes.end());
  switch (coding) {
    case TCoding::CodePage:
      return text.toLatin1().toStdString();
    case TCoding::Utf8:
      return "\xEF\xBB\xBF" + text.toUtf8().toStdString();
    case TCoding::Utf16LE:
      return "\xFF\xFE" + testsupport::Utf16LE(wide);
    case TCoding::Utf32BE:
      return testsupport::MarkedUtf32BE(wide);
  }
  return {};
}

// The text of a memo's lines (an empty memo, its one empty line: no line).
struct TLines {
  QStringList Texts;
  TLineEnds Ends;
  bool operator==(const TLines&) const = default;
};

void PrintTo(const TLines& lines, std::ostream* out)
{
  static const char* const kEnds[] = {"", "CRLF", "LF", "CR", "PS"};
  for (std::size_t i = 0; i < lines.Ends.size(); ++i)
    *out << '"' << lines.Texts.value(qsizetype(i)).toStdString() << '"' << kEnds[int(lines.Ends[i])] << ' ';
}

TLines LinesOf(const std::vector<TModelLine>& model)
{
  TLines lines;
  if (model.size() == 1 && model[0].Text.empty())
    return lines;
  for (const TModelLine& line : model) {
    lines.Texts << QString::fromStdString(line.Text);
    lines.Ends.push_back(line.End);
  }
  return lines;
}

std::string FileOf(const std::vector<TModelLine>& model, TCoding coding)
{
  const TLines lines = LinesOf(model);
  return Encoded(platform::JoinedLines(lines.Texts, lines.Ends), coding);
}

// The memo's selection dragged with the mouse and dropped at position to: the press on its first
// character and a move start the memo's own drag, which ends at once where no window system runs it (the
// test's), and the drop comes to the memo as a window system delivers it, with the drag's data.
void DragSelection(TLinesMemo& memo, qsizetype to)
{
  QWidget& view = *memo.viewport();
  const QTextCursor selection = memo.textCursor();
  const QString text = memo.document()->toRawText();
  qsizetype on = selection.selectionStart();
  while (on < selection.selectionEnd() && text[on] == QChar::ParagraphSeparator)
    ++on;
  ASSERT_LT(on, selection.selectionEnd()) << "no character to press on";
  QTextCursor at(memo.document());
  at.setPosition(int(on));
  const QPoint press = memo.cursorRect(at).center() + QPoint(1, 0);
  const QPoint away = press + QPoint(0, 4 * QApplication::startDragDistance());
  QMouseEvent down(QEvent::MouseButtonPress, press, view.mapToGlobal(press), Qt::LeftButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(&view, &down);
  QMouseEvent move(QEvent::MouseMove, away, view.mapToGlobal(away), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&view, &move);
  QDrag* drag = view.findChild<QDrag*>();  // its deletion waits for the event loop
  ASSERT_NE(drag, nullptr) << "no drag started";
  at.setPosition(int(to));
  const QPoint drop = memo.cursorRect(at).center();
  const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
  QDragEnterEvent enter(drop, actions, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&view, &enter);
  QDragMoveEvent over(drop, actions, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&view, &over);
  QDropEvent dropped(drop, actions, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
  dropped.setDropAction(Qt::MoveAction);
  QApplication::sendEvent(&view, &dropped);
  EXPECT_TRUE(dropped.isAccepted());
  delete drag;
}

// The memo's lines and ends, and the model's, edited alike: each edit made in the memo as keys or a
// cursor's edit and in the model as a span replaced; the model's undo steps grow where the memo's do
// (typing on where typing ended, deleting on backwards or forwards where it deletes).
class TTwin {
 public:
  TTwin(TLinesMemo& memo, TLineEditModel model) : memo_(memo), model_(std::move(model)) {}

  std::string Log;  // the edits made

  const TLineEditModel& Model() const { return model_; }
  std::size_t LineCount() const { return model_.Lines().size(); }
  std::size_t Length(std::size_t line) const { return model_.Lines()[line].Text.size(); }

  void Type(TModelPlace at, const QString& text)
  {
    Log += "type(" + Place(at) + text.toStdString() + ") ";
    for (const QChar c : text) {
      Caret(at, at);
      testing_support::TypeText(memo_, QString(c));
      model_.Type(at, std::string(1, char(c.unicode())));
      Record(TKind::Typing, Position(at), 0, 1);
      ++at.Column;
    }
  }
  void Split(TModelPlace at)
  {
    Log += "split(" + Place(at) + ") ";
    Caret(at, at);
    testing_support::PressEnter(memo_);
    model_.Split(at);
    Record(TKind::Other, 0, 0, 0);
  }
  // The span deleted with Delete or Backspace: a selection, or the line end at a caret at the end or the
  // start of a line.
  void Delete(TModelPlace from, TModelPlace to, bool forwards)
  {
    Log += std::string(forwards ? "delete(" : "backspace(") + Place(from) + Place(to) + ") ";
    Caret(from, to);
    if (from.Line == to.Line && from.Column == to.Column) {  // the line's end after or before the caret
      if (forwards)
        to = {to.Line + 1, 0};
      else
        from = {from.Line - 1, Length(from.Line - 1)};
    }
    const qsizetype position = Position(from);
    const qsizetype removed = Position(to) - position;
    testing_support::PressKey(memo_, forwards ? Qt::Key_Delete : Qt::Key_Backspace);
    model_.Replace(from, to, {""});
    Record(TKind::Deleting, position, removed, 0);
  }
  // A cursor's edit, as a program makes it.
  void Replace(TModelPlace from, TModelPlace to, const QString& text)
  {
    Log += "replace(" + Place(from) + Place(to) + text.toStdString() + ") ";
    Caret(from, to).insertText(text);
    model_.Replace(from, to, {text.toStdString()});
    Record(TKind::Other, 0, 0, 0);
  }
  // Clipboard text pasted with Ctrl+V, its lines ending with CR LF, LF, CR or U+2029.
  void Paste(TModelPlace from, TModelPlace to, const QString& text)
  {
    Log += "paste(" + Place(from) + Place(to) + ::testing::PrintToString(text.toStdString()) + ") ";
    const QString lines = WithMemoLineEnds(text).replace(QLatin1Char('\n'), QChar::ParagraphSeparator);
    if (Caret(from, to).selectedText() == lines)
      return;  // no change
    QGuiApplication::clipboard()->setText(text);
    PressControl(Qt::Key_V);
    std::vector<std::string> pieces;
    for (const QString& piece : lines.split(QChar::ParagraphSeparator))
      pieces.push_back(piece.toStdString());
    model_.Replace(from, to, pieces);
    Record(TKind::Other, 0, 0, 0);
  }
  // The span from..to moved to at, outside it: dragged with the mouse and dropped there (one step), or
  // cut with Ctrl+X and pasted there with Ctrl+V (two).
  void Move(TModelPlace from, TModelPlace to, TModelPlace at, bool drag)
  {
    Log += std::string(drag ? "drag(" : "cut and paste(") + Place(from) + Place(to) + Place(at) + ") ";
    const std::vector<std::string> pieces = model_.Span(from, to);
    Caret(from, to);
    const TModelPlace put = TLineEditModel::Shifted(at, from, to);
    if (drag) {
      DragSelection(memo_, Position(at));
    } else {
      PressControl(Qt::Key_X);
      model_.Replace(from, to, {""});
      Record(TKind::Other, 0, 0, 0);
      Caret(put, put);
      PressControl(Qt::Key_V);
      model_.Replace(put, put, pieces);
      Record(TKind::Other, 0, 0, 0);
      return;
    }
    model_.Replace(from, to, {""});
    model_.Replace(put, put, pieces);
    model_.GrowStep();
    Record(TKind::Other, 0, 0, 0);
  }
  void Undo()
  {
    Log += "undo ";
    if (!model_.Undo())
      return;  // never into the memo's history before the model's
    testing_support::PressKey(memo_, Qt::Key_Z, Qt::ControlModifier, QString(QChar(0x1A)));
    growing_ = false;
  }
  void Redo(bool ctrlY)
  {
    Log += "redo ";
    if (model_.Redo())  // nothing redone ends no step
      growing_ = false;
    if (ctrlY)
      testing_support::PressKey(memo_, Qt::Key_Y, Qt::ControlModifier, QString(QChar(0x19)));
    else
      testing_support::PressKey(memo_, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(0x1A)));
  }

  TLines MemoLines() const
  {
    TLines lines;
    if (memo_.document()->isEmpty())
      return lines;
    for (QTextBlock block = memo_.document()->begin(); block.isValid(); block = block.next())
      lines.Texts << block.text();
    lines.Ends = memo_.LineEnds();
    return lines;
  }
  platform::TLineEnd MemoFinalEnd() const { return memo_.LineEnds().back(); }

 private:
  enum class TKind { Typing, Deleting, Other };

  static std::string Place(TModelPlace at) { return std::to_string(at.Line) + ":" + std::to_string(at.Column) + " "; }

  void PressControl(Qt::Key key)
  {
    testing_support::PressKey(memo_, key, Qt::ControlModifier, QString(QChar(key - Qt::Key_A + 1)));
  }

  qsizetype Position(TModelPlace at) const
  {
    return memo_.document()->findBlockByNumber(int(at.Line)).position() + qsizetype(at.Column);
  }
  QTextCursor Caret(TModelPlace from, TModelPlace to)
  {
    QTextCursor cursor(memo_.document());
    cursor.setPosition(int(Position(from)));
    cursor.setPosition(int(Position(to)), QTextCursor::KeepAnchor);
    memo_.setTextCursor(cursor);
    return cursor;
  }
  // The edit at position just made: the model's step grows where the memo's does.
  void Record(TKind kind, qsizetype position, qsizetype removed, qsizetype inserted)
  {
    if (growing_ && kind == newest_.Kind && Grows(kind, position, removed, inserted)) {
      model_.GrowStep();
      return;
    }
    newest_ = {kind, position, inserted};
    growing_ = kind != TKind::Other;
  }
  bool Grows(TKind kind, qsizetype position, qsizetype removed, qsizetype inserted)
  {
    if (kind == TKind::Typing && removed == 0 && position == newest_.Position + newest_.Inserted) {
      newest_.Inserted += inserted;
      return true;
    }
    if (kind != TKind::Deleting || inserted != 0 || newest_.Inserted != 0)
      return false;
    if (position + removed == newest_.Position) {
      newest_.Position = position;
      return true;
    }
    return position == newest_.Position;
  }

  struct TStep {
    TKind Kind = TKind::Other;
    qsizetype Position = 0;
    qsizetype Inserted = 0;
  };
  TLinesMemo& memo_;
  TLineEditModel model_;
  TStep newest_;
  bool growing_ = false;
};

class TapeCalcLineEnds : public MainWindowTest {
 protected:
  TLinesMemo& Memo() { return *window->TapeCalc().OET; }

  void Choose(QPushButton* button, const QString& name)
  {
    platform::ModalScript script;
    script.Choose(File(name));
    button->click();
    EXPECT_EQ(script.StepsLeft(), 0) << name.toStdString();
  }
  // The file opened into the memo, emptied first.
  void OpenFile(const std::string& bytes)
  {
    Memo().clear();
    WriteFile(QStringLiteral("file.txt"), QByteArray(bytes.data(), qsizetype(bytes.size())));
    Choose(window->TapeCalc().SpeedButton83, QStringLiteral("file.txt"));
    Memo().setFocus();
  }
  // The bytes the page's Save writes.
  std::string Saved()
  {
    QFile::remove(File(QStringLiteral("saved.txt")));
    Choose(window->TapeCalc().SpeedButton84, QStringLiteral("saved.txt"));
    return ReadFile(QStringLiteral("saved.txt")).toStdString();
  }
  void StartTapeCalc()
  {
    Open();
    window->pcCalc->setCurrentWidget(window->TapeCalc().tsTapeCalc);
  }
};

// The lines of a file that read back from bytes as the page reads them.
TLines ReadBack(const std::string& bytes)
{
  const platform::TFileText text = platform::DecodedFileText(bytes);
  const platform::TEndedLines lines = platform::MemoLinesOf(text.Text);
  return {lines.Lines, lines.Ends};
}

// The lines of a file's text as the memo shows them, and its first line end (CR LF where it has none).
struct TFileLines {
  std::vector<TModelLine> Lines;
  TLineEnd First = TLineEnd::CrLf;
  TLineEditModel Model() const { return TLineEditModel(Lines, First); }
};

TFileLines FileLinesOf(const QString& text)
{
  const platform::TEndedLines read = platform::MemoLinesOf(text);
  TFileLines lines;
  for (qsizetype i = 0; i < read.Lines.size(); ++i)
    lines.Lines.push_back({read.Lines[i].toStdString(), read.Ends[std::size_t(i)]});
  const auto first = std::ranges::find_if(read.Ends, platform::IsFileLineEnd);
  if (first != read.Ends.end())
    lines.First = *first;
  return lines;
}

// A file of 1 to 6 lines of a few characters (some empty), each ending with CR LF, LF, CR or, in a Unicode
// coding, U+2029, the last with or without an end: CRs before empty lines, lines that end as the line
// before them and lines that do not; never one the memo shows as no line.
struct TMixedFile {
  std::string Bytes;
  TFileLines Read;
};

TMixedFile MixedFile(std::mt19937& random, TCoding coding)
{
  static const char kCharacters[] = "ab1+ ";
  const bool unicode = coding != TCoding::CodePage;
  for (;;) {
    const int lineCount = std::uniform_int_distribution(1, 6)(random);
    QString text;
    for (int line = 0; line < lineCount; ++line) {
      for (int length = std::uniform_int_distribution(0, 3)(random); length > 0; --length)
        text += QLatin1Char(kCharacters[std::uniform_int_distribution(0, 4)(random)]);
      const int end = std::uniform_int_distribution(line + 1 == lineCount ? 0 : 1, unicode ? 4 : 3)(random);
      text += QStringList{QString(), QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral("\r"),
                          QString(QChar::ParagraphSeparator)}[end];
    }
    TMixedFile file{Encoded(text, coding), FileLinesOf(text)};
    if (!LinesOf(file.Read.Lines).Texts.isEmpty())
      return file;
  }
}

bool Before(TModelPlace a, TModelPlace b) { return a.Line < b.Line || (a.Line == b.Line && a.Column < b.Column); }

// One random edit, made in both: typing, a line broken or joined (Delete at its end, Backspace at its
// start), a line added, a line deleted (from its start to the next line's, or from the end of the line
// above to its end, with Delete or Backspace), every line's text replaced, lines pasted (at the caret or
// over a selection; lines ending every way), text moved (dragged, or cut and pasted), the last line
// joined to the one above, undo, redo.
void RandomEdit(TTwin& twin, std::mt19937& random)
{
  const auto pick = [&random](std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
  };
  const auto chance = [&random] { return std::bernoulli_distribution(0.5)(random); };
  const std::size_t lines = twin.LineCount();
  const std::size_t line = pick(lines);
  const TModelPlace anywhere{line, pick(twin.Length(line) + 1)};
  const TModelPlace end{line, twin.Length(line)};
  static const QStringList kTyped{QStringLiteral("x"), QStringLiteral("2"), QStringLiteral("+y")};
  static const QStringList kPasted{QStringLiteral("p\r\nq"), QStringLiteral("\n"), QStringLiteral("p\rq\r"),
                                   QStringLiteral("\r\n\r\np"), QStringLiteral("pq\nr\n")};
  const auto spanFrom = [&](TModelPlace from) {  // a place at most two lines below from, not before it
    const std::size_t toLine = from.Line + pick(std::min<std::size_t>(lines - from.Line, 3));
    const std::size_t lowest = toLine == from.Line ? from.Column : 0;
    return TModelPlace{toLine, lowest + pick(twin.Length(toLine) - lowest + 1)};
  };
  switch (pick(14)) {
    case 0:
      twin.Type(anywhere, kTyped[qsizetype(pick(3))]);
      break;
    case 1:
      twin.Split(anywhere);
      break;
    case 2:  // joined to the next line, or the previous one
      if (line + 1 < lines && chance())
        twin.Delete(end, end, true);
      else if (line > 0)
        twin.Delete({line, 0}, {line, 0}, false);
      break;
    case 3:  // a line added below
      twin.Split(end);
      twin.Type({line + 1, 0}, kTyped[qsizetype(pick(3))]);
      break;
    case 4:  // a line deleted whole
      if (line + 1 < lines && chance())
        twin.Delete({line, 0}, {line + 1, 0}, chance());
      else if (line > 0)
        twin.Delete({line - 1, twin.Length(line - 1)}, end, chance());
      break;
    case 5:  // every line's text replaced, each by its own edit
      for (std::size_t i = 0; i < lines; ++i) {
        QString text = QString::fromStdString(twin.Model().Lines()[i].Text);
        if (text.isEmpty())
          continue;
        for (QChar& c : text)  // another character for each
          c = QLatin1Char(c == QLatin1Char('a') ? 'b' : 'a');
        twin.Replace({i, 0}, {i, std::size_t(text.size())}, text);
      }
      break;
    case 6:  // pasted at the caret or over a selection up to a place after it
      twin.Paste(anywhere, chance() ? anywhere : spanFrom(anywhere), kPasted[qsizetype(pick(5))]);
      break;
    case 7:
      twin.Paste(anywhere, chance() ? anywhere : spanFrom(anywhere),
                 testsupport::RandomBrokenText(random, "ab1+ ").Text);
      break;
    case 8: {  // moved to a place outside it
      const TModelPlace to = spanFrom(anywhere);
      const std::size_t atLine = pick(lines);
      const TModelPlace at{atLine, pick(twin.Length(atLine) + 1)};
      const bool drag = chance();
      const bool hasCharacter =
          std::ranges::any_of(twin.Model().Span(anywhere, to), [](const std::string& text) { return !text.empty(); });
      if ((drag ? hasCharacter : Before(anywhere, to)) && (Before(at, anywhere) || Before(to, at)))
        twin.Move(anywhere, to, at, drag);
      break;
    }
    case 9:  // the last line joined to the one above: Delete at that one's end, Backspace at the last's
             // start, or from that one's end to the last's end deleted
      if (lines < 2)
        break;
      switch (const TModelPlace above{lines - 2, twin.Length(lines - 2)}; pick(3)) {
        case 0:
          twin.Delete(above, above, true);
          break;
        case 1:
          twin.Delete({lines - 1, 0}, {lines - 1, 0}, false);
          break;
        default:
          twin.Delete(above, {lines - 1, twin.Length(lines - 1)}, chance());
      }
      break;
    case 10:
    case 11:
      twin.Undo();
      break;
    default:
      twin.Redo(chance());
  }
}

// Thousands of random edit sequences on files of mixed ends in four codings: after every edit the memo's
// lines and ends are the model's, and the page saves them as the model's lines joined with their ends (a
// CR before an empty line's LF as CR LF, an empty last line with an end), which read back as those lines.
TEST_F(TapeCalcLineEnds, EditSequencesSaveTheModelsLinesAndEnds)
{
  StartTapeCalc();
  std::mt19937 random(20261214);
  constexpr int kSequences = 2000;
  for (int sequence = 0; sequence < kSequences; ++sequence) {
    const auto coding = TCoding(sequence % 4);
    const TMixedFile file = MixedFile(random, coding);
    OpenFile(file.Bytes);
    TTwin twin(Memo(), file.Read.Model());
    const auto trail = [&] {
      return "sequence " + std::to_string(sequence) + ", file " + ::testing::PrintToString(file.Bytes) + ": " +
             twin.Log;
    };
    ASSERT_EQ(twin.MemoLines(), LinesOf(file.Read.Lines)) << trail();
    const int edits[] = {std::uniform_int_distribution(1, 10)(random), std::uniform_int_distribution(0, 6)(random)};
    for (const int count : edits) {
      for (int edit = 0; edit < count; ++edit) {
        RandomEdit(twin, random);
        ASSERT_EQ(twin.MemoLines(), LinesOf(twin.Model().Lines())) << trail();
        ASSERT_EQ(twin.MemoFinalEnd(), twin.Model().Lines().back().End) << trail();
      }
      const std::string saved = Saved();
      ASSERT_EQ(saved, FileOf(twin.Model().Lines(), coding)) << trail();
      ASSERT_EQ(ReadBack(saved).Texts, LinesOf(twin.Model().Lines()).Texts) << trail();
      twin.Log += "saved ";
    }
  }
}

// Lines deleted beside a blank line and beside a line typed in, a line broken below one typed at, every
// line's text replaced and the first line deleted: each line the user did not break, join or delete keeps
// its own end, and no blank line is lost.
TEST_F(TapeCalcLineEnds, EditsBesideALineLeaveItsEnd)
{
  StartTapeCalc();
  struct Case {
    const char* name;
    const char* file;
    std::function<void(TTwin&)> edit;
    const char* saved;
  };
  const auto deleted = [](TModelPlace from, TModelPlace to) {
    return [=](TTwin& twin) { twin.Delete(from, to, true); };
  };
  const Case cases[] = {
      {"the line above a blank line deleted from its start", "a 1+1\rb 2+2\n\nc 3+3\n", deleted({1, 0}, {2, 0}),
       "a 1+1\r\n\nc 3+3\n"},
      {"the line above a blank line deleted from the end of the line above", "a 1+1\rb 2+2\n\nc 3+3\n",
       deleted({0, 5}, {1, 5}), "a 1+1\r\n\nc 3+3\n"},
      {"the last line after a blank line deleted", "a 1+1\r\n\r\nb 2+2", deleted({1, 0}, {2, 5}), "a 1+1\r\n\r\n"},
      {"the last line after a blank line ended by CR deleted", "a\r\n\rb", deleted({1, 0}, {2, 1}), "a\r\n\r"},
      {"a word dragged from line 2 to line 5", "one\r\ntwo word\rthree\r\nfour\nfive \r\n",
       [](TTwin& twin) { twin.Move({1, 4}, {1, 8}, {4, 5}, true); }, "one\r\ntwo \rthree\r\nfour\nfive word\r\n"},
      {"a word cut from line 2 and pasted on line 5", "one\r\ntwo word\rthree\r\nfour\nfive \r\n",
       [](TTwin& twin) { twin.Move({1, 4}, {1, 8}, {4, 5}, false); }, "one\r\ntwo \rthree\r\nfour\nfive word\r\n"},
      {"lines dragged up over others", "one\r\ntwo\rthree\r\nfour\nfive\r\n",
       [](TTwin& twin) { twin.Move({3, 2}, {4, 2}, {1, 1}, true); }, "one\r\ntur\rfiwo\rthree\r\nfove\r\n"},
      {"the line below a blank line deleted from the blank line's end", "a 1+1\n\rb 2+2\r\nc 3+3\n",
       deleted({1, 0}, {2, 5}), "a 1+1\n\rc 3+3\n"},
      {"the line below a line typed at deleted",  "one\r\ntwo\nthree\rfour\r\n",
       [](TTwin& twin) {
         twin.Type({1, 0}, QStringLiteral("x"));
         twin.Delete({2, 0}, {3, 0}, false);
       },
       "one\r\nxtwo\nfour\r\n"},
      {"the line below a line typed at deleted from its end", "one\r\ntwo\nthree\rfour\r\n",
       [](TTwin& twin) {
         twin.Type({1, 0}, QStringLiteral("x"));
         twin.Delete({1, 4}, {2, 5}, true);
       },
       "one\r\nxtwo\nfour\r\n"},
      {"a line broken above a line typed at", "l1\r\nl2\nl3\rl4\r\n",
       [](TTwin& twin) {
         twin.Type({2, 2}, QStringLiteral("9"));
         twin.Split({1, 1});
       },
       "l1\r\nl\n2\nl39\rl4\r\n"},
      {"every line's text replaced, then the first line deleted", "one\r\ntwo\nthree\rfour\r\n",
       [](TTwin& twin) {
         for (std::size_t line = 0; line < 4; ++line)
           twin.Replace({line, 0}, {line, twin.Length(line)},
                        QString::fromStdString(twin.Model().Lines()[line].Text).toUpper());
         twin.Delete({0, 0}, {1, 0}, true);
       },
       "TWO\nTHREE\rFOUR\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenFile(c.file);
    TTwin twin(Memo(), FileLinesOf(QString::fromLatin1(c.file)).Model());
    c.edit(twin);
    const std::string saved = Saved();
    EXPECT_EQ(saved, c.saved);
    EXPECT_EQ(saved, FileOf(twin.Model().Lines(), TCoding::CodePage));
  }
}

// Text dragged within the memo moves in one step: the lines it passes keep their ends, undone and redone.
TEST_F(TapeCalcLineEnds, TextDraggedOverLinesLeavesTheirEndsThroughUndoAndRedo)
{
  StartTapeCalc();
  const std::string file = "one\r\ntwo word\rthree\r\nfour\nfive \r\n";
  const std::string moved = "one\r\ntwo \rthree\r\nfour\nfive word\r\n";
  OpenFile(file);
  TTwin twin(Memo(), FileLinesOf(QString::fromLatin1(file)).Model());
  twin.Move({1, 4}, {1, 8}, {4, 5}, true);
  EXPECT_EQ(Saved(), moved);
  twin.Undo();
  EXPECT_EQ(Saved(), file);
  twin.Redo(true);
  EXPECT_EQ(Saved(), moved);
  twin.Undo();
  twin.Move({4, 0}, {4, 5}, {0, 0}, true);  // and up, to the top
  EXPECT_EQ(Saved(), "five one\r\ntwo word\rthree\r\nfour\n\r\n");
  EXPECT_EQ(Saved(), FileOf(twin.Model().Lines(), TCoding::CodePage));
}

// Undo back past an open and redo: the lines come back with the file's ends, a U+2029 too; lines typed
// before the first open end as the file's lines, through the undo and redo of the open.
TEST_F(TapeCalcLineEnds, UndoAndRedoPastAnOpenBringBackEveryEnd)
{
  StartTapeCalc();
  const auto press = [this](Qt::Key key, Qt::KeyboardModifiers modifiers) {
    testing_support::PressKey(Memo(), key, modifiers, QString(QChar(key - Qt::Key_A + 1)));
  };
  testing_support::TypeText(Memo(), QStringLiteral("1+"));
  testing_support::PressEnter(Memo());
  testing_support::TypeText(Memo(), QStringLiteral("2"));
  WriteFile(QStringLiteral("lf.txt"), "3\n4\n");
  Choose(window->TapeCalc().SpeedButton83, QStringLiteral("lf.txt"));
  press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Saved(), "1+\n2");
  press(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Saved(), "1+\n2\n3\n4\n");

  const std::string file = "a\xE2\x80\xA9" "b\r\nc\nd\re";
  OpenFile(file);
  testing_support::PressKey(Memo(), Qt::Key_End, Qt::ControlModifier);
  testing_support::TypeText(Memo(), QStringLiteral("x"));
  press(Qt::Key_Z, Qt::ControlModifier);
  press(Qt::Key_Z, Qt::ControlModifier);
  ASSERT_TRUE(Memo().document()->isEmpty());
  EXPECT_EQ(Saved(), "");
  press(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Saved(), file);
  press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Saved(), file + "x");
}

// The calculation's rule and result, below the lines, end as the line above them and the last as the
// text did; the user's edits before them are undone and redone with their own ends, the open's too.
TEST_F(TapeCalcLineEnds, ResultLinesStayAsEditsBeforeThemAreUndone)
{
  StartTapeCalc();
  OpenFile("1+\r\n2*\n3");
  testing_support::PressKey(Memo(), Qt::Key_End, Qt::ControlModifier);
  testing_support::TypeText(Memo(), QStringLiteral("0"));
  window->TapeCalc().SpeedButton85->click();
  const std::string result = "----------------------\n6.1E+1";
  EXPECT_EQ(Saved(), "1+\r\n2*\n30\n" + result);
  const auto press = [this](Qt::Key key) {
    testing_support::PressKey(Memo(), key, Qt::ControlModifier, QString(QChar(key - Qt::Key_A + 1)));
  };
  press(Qt::Key_Z);
  EXPECT_EQ(Saved(), "1+\r\n2*\n3\n" + result);
  press(Qt::Key_Z);
  EXPECT_EQ(Saved(), result);
  press(Qt::Key_Y);
  EXPECT_EQ(Saved(), "1+\r\n2*\n3\n" + result);
  press(Qt::Key_Y);
  EXPECT_EQ(Saved(), "1+\r\n2*\n30\n" + result);
}

}  // namespace TapeCalcLineEndsTest
}  // namespace app::testing
