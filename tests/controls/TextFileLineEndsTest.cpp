// Lines and their ends through any sequence of edits in the text file editor: every paragraph ends as a
// model of the edits says (testsupport::TLineEditModel), and the file saved is the model's lines, which
// it reads back as.

#include "controls/editor/Controller.h"
#include "controls/textfile/TextFileEditor.h"
#include "platform/CodePage.h"
#include "platform/LineEnds.h"
#include "platform/TextFile.h"
#include "tests/support/KeyInput.h"
#include "tests/support/LineEditModel.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace controls {
namespace text_file_line_ends_test {

using platform::TLineEnd;
using testsupport::TLineEditModel;
using testsupport::TModelLine;
using testsupport::TModelPlace;
using Lines = std::vector<TModelLine>;

constexpr int kPieceLimit = 10;  // the paragraph limit of runs whose lines are longer than a paragraph

// The lines of the file that paragraphs stand for: an empty last paragraph is none, and in a file
// without a final line end the last line has none (but an empty line, which would be no line without it).
Lines FileLines(Lines paras, bool finalLineEnd)
{
  if (paras.back().Text.empty())
    paras.pop_back();
  if (!finalLineEnd && !paras.empty() && !paras.back().Text.empty())
    paras.back().End = TLineEnd::None;
  return paras;
}

std::string Written(const Lines& lines)
{
  std::vector<std::string> texts;
  platform::TLineEnds ends;
  for (const TModelLine& line : lines) {
    texts.push_back(line.Text);
    ends.push_back(line.End);
  }
  return platform::JoinedLines(texts, ends);
}

// The lines a reader finds in the file written: pieces that no line end parts are one line.
QStringList ReadLines(const Lines& lines)
{
  QStringList read;
  std::string line;
  bool open = false;
  for (const TModelLine& piece : lines) {
    line += piece.Text;
    open = !platform::IsFileLineEnd(piece.End);
    if (!open) {
      read << QString::fromLatin1(line);
      line.clear();
    }
  }
  if (open)
    read << QString::fromLatin1(line);
  return read;
}

// Lines as one text that tells no line from one empty line.
std::string Shown(const QStringList& lines)
{
  std::string out;
  for (const QString& line : lines)
    out += "[" + line.toStdString() + "]";
  return out;
}

std::string Describe(const Lines& lines)
{
  static const char* const kEnds[] = {"", "<CRLF>", "<LF>", "<CR>", "<PS>"};
  std::string out;
  for (const TModelLine& line : lines)
    out += "[" + line.Text + kEnds[int(line.End)] + "]";
  return out;
}

// Where the last step of the editor's history is a Replace All's replacement, which a replacement right
// after it in the same paragraph extends (one undo step for both).
struct TReplaced {
  std::size_t Line = 0;
  std::size_t End = 0;  // the column after its new text
};
using TStepKind = std::optional<TReplaced>;

// One run: a file of random lines and ends, loaded, then random edits made in the editor and in the
// model alike, each followed by a check of the paragraphs and of the file they save as.
class TRun {
 public:
  TRun(TOvcTextFileEditor& editor, const QString& path, unsigned seed)
      : editor_(editor), path_(path), random_(seed), pieces_(random_() % 3 == 0), model_(MakeFile())
  {
    editor_.SetParaLengthLimit(pieces_ ? kPieceLimit : DefaultParaLengthLimit);
    editor_.LoadFromFile(path_);
  }

  // True while every check held.
  bool Go(int edits)
  {
    if (!Check())
      return false;
    for (int edit = 0; edit < edits; ++edit)
      if (Edit() && !Check())
        return false;
    return SavedAndLoaded();
  }

 private:
  using TEdit = std::function<void(TLineEditModel&)>;

  std::size_t Below(std::size_t bound) { return bound == 0 ? 0 : random_() % bound; }
  std::string Text(std::size_t longest)
  {
    static constexpr char kLetters[] = "abcde1+";
    std::string text(Below(longest + 1), ' ');
    for (char& c : text)
      c = kLetters[Below(sizeof kLetters - 1)];
    return text;
  }
  TLineEnd FileEnd() { return TLineEnd(1 + Below(3)); }  // CR LF, LF or CR

  // Writes a file of mixed ends (CR LF, LF, CR; with and without a last one; empty lines, a CR before
  // one) and gives the model of the paragraphs the editor shows of it.
  TLineEditModel MakeFile()
  {
    Lines lines(Below(6));
    for (TModelLine& line : lines) {
      line.Text = Text(pieces_ ? 25 : 5);
      line.End = FileEnd();
    }
    if (!lines.empty() && random_() % 2 == 0)
      lines.back().End = TLineEnd::None;
    if (!lines.empty() && lines.back().Text.empty() && lines.back().End == TLineEnd::None)
      lines.pop_back();  // no line at all
    finalLineEnd_ = lines.empty() || lines.back().End != TLineEnd::None;
    // A CR before the LF of an empty line would read as one CR LF.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
      if (lines[i].End == TLineEnd::Cr && lines[i + 1].Text.empty() && lines[i + 1].End == TLineEnd::Lf)
        lines[i + 1].End = TLineEnd::Cr;
    std::string bytes;
    for (const TModelLine& line : lines)
      bytes += line.Text + std::string(platform::LineEndBytes(line.End));
    WriteFile(bytes);
    log_ = "file " + Describe(lines) + "\n";
    // A line longer than a paragraph is pieces of one, joined by no end; a last line without an end ends
    // as the line above (the first end at the top); an empty paragraph follows the lines.
    const std::size_t limit = pieces_ ? kPieceLimit : DefaultParaLengthLimit;
    first_ = lines.empty() || lines[0].End == TLineEnd::None ? TLineEnd::CrLf : lines[0].End;
    Lines paras;
    TLineEnd above = first_;
    for (const TModelLine& line : lines) {
      std::size_t at = 0;
      for (; line.Text.size() - at > limit; at += limit)
        paras.push_back({line.Text.substr(at, limit), TLineEnd::None});
      above = line.End == TLineEnd::None ? above : line.End;
      paras.push_back({line.Text.substr(at), above});
    }
    paras.push_back({});
    return TLineEditModel(std::move(paras), first_, testsupport::TTextEnd::EmptyParagraph);
  }

  void WriteFile(const std::string& bytes) const
  {
    QFile file(path_);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), qsizetype(bytes.size()));
  }

  const Lines& Now() const { return model_.Lines(); }
  std::size_t Count() const { return Now().size(); }
  std::size_t Length(std::size_t line) const { return Now()[line].Text.size(); }
  TModelPlace Place()
  {
    const std::size_t line = Below(Count());
    return {line, Below(Length(line) + 1)};
  }
  std::vector<std::string> Pieces()
  {
    std::vector<std::string> pieces(2 + Below(3));
    for (std::string& piece : pieces)
      piece = Text(3);
    return pieces;
  }
  std::string Broken(const std::vector<std::string>& pieces)
  {
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i)
      text += (i > 0 ? (random_() % 2 ? "\r\n" : "\n") : "") + pieces[i];
    return text;
  }
  TOvcEditorCore& Core() { return editor_.Core(); }
  void Caret(TModelPlace at) { Core().MoveCaretToPara(int(at.Line) + 1, int(at.Column) + 1, false); }
  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
  {
    testing_support::PressKey(editor_, key, modifiers);
  }
  static bool Before(TModelPlace a, TModelPlace b)
  {
    return a.Line < b.Line || (a.Line == b.Line && a.Column < b.Column);
  }
  // A place not before from, on its line or at most two lines below.
  TModelPlace NotBefore(TModelPlace from)
  {
    const std::size_t line = from.Line + Below(std::min<std::size_t>(Count() - from.Line, 3));
    const std::size_t lowest = line == from.Line ? from.Column : 0;
    return {line, lowest + Below(Length(line) - lowest + 1)};
  }

  // Makes an edit the editor takes (none beyond the paragraph limit); false when none was made.
  bool Edit()
  {
    switch (Below(17)) {
      case 0: {
        const TModelPlace at = Place();
        const std::string text = Text(3) + "x";
        return Made("type " + text, [&](TLineEditModel& m) { m.Type(at, text); },
                    [&] { Caret(at); Core().InsertString(text); });
      }
      case 1: {
        const TModelPlace at = Place();
        return Made("split", [&](TLineEditModel& m) { m.Split(at); },
                    [&] { Caret(at); Core().NewLine(true, true); });
      }
      case 2: {  // Delete at a line's end
        const std::size_t line = Below(Count() - 1);
        if (line + 1 >= Count())
          return false;
        return Made("delete at the end of " + std::to_string(line),
                    [&](TLineEditModel& m) { m.Replace({line, Length(line)}, {line + 1, 0}, {""}); },
                    [&] { Caret({line, Length(line)}); Core().DeleteAtCaret(); });
      }
      case 3: {  // Backspace at a line's start
        const std::size_t line = 1 + Below(Count() - 1);
        if (line >= Count())
          return false;
        return Made("backspace at the start of " + std::to_string(line),
                    [&](TLineEditModel& m) { m.Replace({line - 1, Length(line - 1)}, {line, 0}, {""}); },
                    [&] { Caret({line, 0}); Core().Backspace(); });
      }
      case 4: {  // a line added by the text store
        const std::size_t line = Below(Count());
        const std::string text = Text(4);
        if (random_() % 2)
          return Made("line before " + std::to_string(line) + ": " + text,
                      [&](TLineEditModel& m) { m.Replace({line, 0}, {line, 0}, {text, ""}); },
                      [&] { editor_.Core().ParaList().InsertParaBefore(&Core(), int(line) + 1, text); });
        return Made("line after " + std::to_string(line) + ": " + text,
                    [&](TLineEditModel& m) { m.Replace({line, Length(line)}, {line, Length(line)}, {"", text}); },
                    [&] { editor_.Core().ParaList().InsertParaAfter(&Core(), int(line) + 1, text); });
      }
      case 5: {  // a line selected from its start to the next line's start and deleted
        if (random_() % 3 == 0)
          return DeletedByTheStore();
        const std::size_t line = Below(Count() - 1);
        if (line + 1 >= Count())
          return false;
        return Made("delete line " + std::to_string(line),
                    [&](TLineEditModel& m) { m.Replace({line, 0}, {line + 1, 0}, {""}); },
                    [&] { Select({line, 0}, {line + 1, 0}); Core().DeleteAtCaret(); });
      }
      case 6: {  // a line selected from the previous line's end to its end and deleted
        const std::size_t line = 1 + Below(Count() - 1);
        if (line >= Count())
          return false;
        const TModelPlace from{line - 1, Length(line - 1)}, to{line, Length(line)};
        return Made("delete line " + std::to_string(line) + " from the end above",
                    [&](TLineEditModel& m) { m.Replace(from, to, {""}); },
                    [&] { Select(from, to); Core().DeleteAtCaret(); });
      }
      case 7:
        return ReplaceAll();
      case 8: {  // pasted text with line breaks
        const TModelPlace at = Place();
        const std::vector<std::string> pieces = Pieces();
        const std::string text = Broken(pieces);
        if (!PasteFits(at, at, pieces))
          return false;
        return Made("paste " + text, [&](TLineEditModel& m) { m.Replace(at, at, pieces); },
                    [&] { Caret(at); Core().InsertString(text); });
      }
      case 9: {  // a selection, across lines or not, replaced by text with or without breaks
        TModelPlace from = Place(), to = Place();
        if (to.Line < from.Line || (to.Line == from.Line && to.Column < from.Column))
          std::swap(from, to);
        const std::vector<std::string> pieces = random_() % 2 ? Pieces() : std::vector<std::string>{Text(3)};
        const std::string text = Broken(pieces);
        if (!PasteFits(from, to, pieces) || (text.empty() && from.Line == to.Line && from.Column == to.Column))
          return false;  // an edit the editor refuses, or none
        return Made("replace " + std::to_string(from.Line) + "." + std::to_string(from.Column) + "-" +
                        std::to_string(to.Line) + "." + std::to_string(to.Column) + " by " + text,
                    [&](TLineEditModel& m) { m.Replace(from, to, pieces); },
                    [&] { Select(from, to); Core().InsertString(text); });
      }
      case 10:
        return PastedFromTheClipboard();
      case 11:
        return CutAndPasted();
      case 12:
        return LastLineJoined();
      case 13:
      case 14:
      case 15:
        log_ += "undo\n";
        if (model_.Undo())
          undone_.push_back(Take(done_));
        editor_.Undo();
        return true;
      default:
        log_ += "redo\n";
        if (model_.Redo())
          done_.push_back(Take(undone_));
        editor_.Redo();
        return true;
    }
  }

  // Clipboard text of lines ending every way (CR LF, LF, CR, U+2029), pasted with Ctrl+V at the caret or
  // over a selection.
  bool PastedFromTheClipboard()
  {
    const TModelPlace from = Place();
    const TModelPlace to = random_() % 2 ? from : NotBefore(from);
    const testsupport::TBrokenText text = testsupport::RandomBrokenText(random_, "abcde1+");
    if (text.Text.isEmpty() || !PasteFits(from, to, text.Pieces))
      return false;
    return Made("paste " + text.Text.toStdString() + " over " + Span(from, to),
                [&](TLineEditModel& m) { m.Replace(from, to, text.Pieces); },
                [&] {
                  Select(from, to);
                  QGuiApplication::clipboard()->setText(text.Text);
                  Press(Qt::Key_V, Qt::ControlModifier);
                });
  }

  // A selection cut with Ctrl+X, then pasted with Ctrl+V at a place outside it.
  bool CutAndPasted()
  {
    const TModelPlace from = Place();
    const TModelPlace to = NotBefore(from);
    const std::size_t line = Below(Count());
    const TModelPlace at{line, Below(Length(line) + 1)};
    if (!Before(from, to) || !(Before(at, from) || Before(to, at)))
      return false;
    const std::vector<std::string> pieces = model_.Span(from, to);
    const bool cut = Made("cut " + Span(from, to), [&](TLineEditModel& m) { m.Replace(from, to, {""}); },
                          [&] {
                            Select(from, to);
                            Press(Qt::Key_X, Qt::ControlModifier);
                          });
    const TModelPlace put = TLineEditModel::Shifted(at, from, to);
    if (!cut || !PasteFits(put, put, pieces))
      return cut;
    return Made("paste at " + Span(put, put), [&](TLineEditModel& m) { m.Replace(put, put, pieces); },
                [&] {
                  Caret(put);
                  Press(Qt::Key_V, Qt::ControlModifier);
                });
  }

  // The last paragraph joined to the one above: Delete at that one's end, Backspace at the last's start,
  // or from that one's end to the last's end selected and deleted.
  bool LastLineJoined()
  {
    if (Count() < 2)
      return false;
    const TModelPlace above{Count() - 2, Length(Count() - 2)};
    const TModelPlace start{Count() - 1, 0}, end{Count() - 1, Length(Count() - 1)};
    switch (Below(3)) {
      case 0:
        return Made("delete at the end above the last", [&](TLineEditModel& m) { m.Replace(above, start, {""}); },
                    [&] {
                      Caret(above);
                      Press(Qt::Key_Delete);
                    });
      case 1:
        return Made("backspace at the start of the last", [&](TLineEditModel& m) { m.Replace(above, start, {""}); },
                    [&] {
                      Caret(start);
                      Press(Qt::Key_Backspace);
                    });
      default:
        return Made("delete from the end above the last to its end",
                    [&](TLineEditModel& m) { m.Replace(above, end, {""}); },
                    [&] {
                      Select(above, end);
                      Press(Qt::Key_Delete);
                    });
    }
  }
  static std::string Span(TModelPlace from, TModelPlace to)
  {
    return std::to_string(from.Line) + "." + std::to_string(from.Column) + "-" + std::to_string(to.Line) + "." +
           std::to_string(to.Column);
  }

  // A paragraph deleted by the text store: the last one as from the end of the one above.
  bool DeletedByTheStore()
  {
    if (Count() < 2)
      return false;
    const std::size_t line = Below(Count());
    const bool last = line + 1 == Count();
    const TModelPlace from = last ? TModelPlace{line - 1, Length(line - 1)} : TModelPlace{line, 0};
    const TModelPlace to = last ? TModelPlace{line, Length(line)} : TModelPlace{line + 1, 0};
    return Made("the store deletes line " + std::to_string(line), [&](TLineEditModel& m) { m.Replace(from, to, {""}); },
                [&] { editor_.Core().ParaList().DeletePara(&Core(), int(line) + 1); });
  }

  // (An empty text takes no selection, not even an empty one: its caret moves.)
  void Select(TModelPlace from, TModelPlace to)
  {
    if (from.Line == to.Line && from.Column == to.Column)
      return Caret(from);
    Core().SetSelectionPara(int(from.Line) + 1, int(from.Column) + 1, int(to.Line) + 1, int(to.Column) + 1, true);
  }
  static TStepKind Take(std::vector<TStepKind>& steps)
  {
    const TStepKind step = steps.back();
    steps.pop_back();
    return step;
  }
  bool Fits(const TEdit& edit) const
  {
    if (!pieces_)
      return true;
    TLineEditModel after(Now(), first_, testsupport::TTextEnd::EmptyParagraph);
    edit(after);
    for (const TModelLine& line : after.Lines())
      if (line.Text.size() > std::size_t(editor_.Core().ParaList().ParaLengthLimit()))
        return false;
    return true;
  }
  // The editor joins the lines of a selection before it inserts, and inserts the first piece of a text
  // with breaks before it breaks the line: these lines are within the paragraph limit too.
  bool PasteFits(TModelPlace from, TModelPlace to, const std::vector<std::string>& pieces) const
  {
    const std::size_t joined = from.Column + Length(to.Line) - to.Column;
    const std::size_t first = pieces.size() > 1 && from.Column > 0 ? pieces[0].size() : 0;
    return joined + first <= std::size_t(editor_.Core().ParaList().ParaLengthLimit());
  }
  bool Made(const std::string& what, const TEdit& edit, const std::function<void()>& inEditor)
  {
    if (!Fits(edit))
      return false;
    log_ += what + "\n";
    edit(model_);
    done_.push_back(std::nullopt);
    undone_.clear();
    inEditor();
    return true;
  }

  // Every occurrence of a character replaced, line by line; each replacement is a step of the history,
  // a run of them one after the other in a line one step.
  bool ReplaceAll()
  {
    const std::size_t line = Below(Count());
    if (Length(line) == 0)
      return false;
    const std::string find(1, Now()[line].Text[Below(Length(line))]);
    const std::string by = Text(2);
    const auto replaceAll = [&](TLineEditModel& m, bool steps) {
      for (std::size_t l = 0; l < m.Lines().size(); ++l)
        for (std::size_t at = m.Lines()[l].Text.find(find); at != std::string::npos;
             at = m.Lines()[l].Text.find(find, at + by.size())) {
          m.Replace({l, at}, {l, at + 1}, {by});
          if (!steps)
            continue;
          if (done_.back() && done_.back()->Line == l && done_.back()->End == at) {
            m.GrowStep();
            done_.pop_back();
          }
          done_.push_back(TReplaced{l, at + by.size()});
          undone_.clear();
        }
    };
    if (!Fits([&](TLineEditModel& m) { replaceAll(m, false); }))
      return false;
    log_ += "replace all " + find + " by " + by + "\n";
    replaceAll(model_, true);
    Core().MoveCaretToPara(1, 1, false);
    editor_.Replace(find, by, soReplaceAll | soGlobal | soMatchCase);
    return true;
  }

  bool Check()
  {
    const TOvcParaList& list = editor_.Core().ParaList();
    Lines paras;
    for (int para = 1; para <= list.ParaCount(); ++para)
      paras.push_back({std::string(list.GetParaText(para)), TLineEnd(list.GetParaEnd(para))});
    const std::string written = editor_.FileText();
    const Lines file = FileLines(Now(), finalLineEnd_);
    const std::string expected = Written(file);
    const QStringList read = platform::UnicodeLines(QByteArray::fromStdString(written));
    if (paras == Now() && written == expected && read == ReadLines(file))
      return true;
    EXPECT_EQ(Describe(paras), Describe(Now())) << log_;
    EXPECT_EQ(written, expected) << log_;
    EXPECT_EQ(Shown(read), Shown(ReadLines(file))) << log_;
    return false;
  }

  // The file written loads as the paragraphs edited (with an empty one after them, where the last was
  // typed on).
  bool SavedAndLoaded()
  {
    WriteFile(editor_.FileText());
    editor_.LoadFromFile(path_);
    if (pieces_)
      return true;  // the lines read are split at other places
    std::vector<std::string> loaded, edited;
    for (int para = 1; para <= editor_.GetParaCount(); ++para)
      loaded.emplace_back(editor_.Core().ParaList().GetParaText(para));
    for (const TModelLine& line : Now())
      edited.push_back(line.Text);
    if (!edited.back().empty())
      edited.emplace_back();
    EXPECT_EQ(loaded, edited) << log_;
    return loaded == edited;
  }

  TOvcTextFileEditor& editor_;
  QString path_;
  std::mt19937 random_;
  bool pieces_;
  TLineEnd first_ = TLineEnd::CrLf;  // the file's first line end (set with the model)
  bool finalLineEnd_ = true;         // the file's last line has an end
  std::string log_;
  TLineEditModel model_;
  // What each step of the model's history is to the editor's, done and undone.
  std::vector<TStepKind> done_{std::nullopt};
  std::vector<TStepKind> undone_;
};

class TextFileLineEnds : public ::testing::Test {
 protected:
  TextFileLineEnds()
  {
    editor = new TOvcTextFileEditor(&form);
    editor->SetController(&controller);
    editor->SetUndoBufferSize(65535);
    editor->EightBitText = platform::ToCodePage;  // as the "Eval it" page's
    editor->UnicodeText = platform::FromCodePage;
  }

  QTemporaryDir folder;
  QWidget form;
  TOvcController controller{&form};
  TOvcTextFileEditor* editor;  // owned by the form
};

TEST_F(TextFileLineEnds, EveryEditKeepsTheEndsTheModelGivesAndTheFileReadsBackAsTheLines)
{
  const QString path = folder.filePath(QStringLiteral("lines.txt"));
  for (unsigned seed = 1; seed <= 2000; ++seed) {
    SCOPED_TRACE(seed);
    TRun run(*editor, path, seed);
    if (!run.Go(24))
      break;
  }
}

}  // namespace text_file_line_ends_test
}  // namespace controls
