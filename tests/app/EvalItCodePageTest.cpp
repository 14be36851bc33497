// The "Eval it" text is 8-bit in code page 1252: the characters it has a byte for survive typing, paste,
// copy, "Eval it", save and load; one it has none for is refused by name, never turned into a blank.

#include "tests/app/EvalItFixture.h"

#include "controls/textfile/TextFileEditor.h"
#include "platform/CodePage.h"
#include "platform/MessageDlg.h"
#include "platform/TextFile.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>

namespace app::testing {
namespace EvalItCodePageTest {

using Lines = std::vector<std::string>;

// A character of the code page, its byte, and a line of it as pasted and as "Eval it" gives it back.
struct HeldCase {
  QString character;
  char byte;
};

const HeldCase kHeld[] = {
    {QStringLiteral("\u20AC"), '\x80'}, {QStringLiteral("\u201C"), '\x93'}, {QStringLiteral("\u201D"), '\x94'},
    {QStringLiteral("\u2018"), '\x91'}, {QStringLiteral("\u2019"), '\x92'}, {QStringLiteral("\u2013"), '\x96'},
    {QStringLiteral("\u2014"), '\x97'}, {QStringLiteral("\u2026"), '\x85'}, {QStringLiteral("\u2022"), '\x95'},
    {QStringLiteral("\u2122"), '\x99'}, {QStringLiteral("\u0160"), '\x8A'}, {QStringLiteral("\u0178"), '\x9F'},
    {QStringLiteral("\u00E4"), '\xE4'}, {QStringLiteral("\u00E9"), '\xE9'},
};

// The line of a case: the character alone, before a number, and after an expression's item.
QString SourceLine(const QString& c) { return c + QStringLiteral(" 2*3 ") + c + QStringLiteral("5 x") + c + QLatin1Char('.'); }
QString EvaluatedLine(const QString& c)
{
  return c + QStringLiteral("      6.000 ") + c + QStringLiteral("5 x") + c + QLatin1Char('.');
}
std::string Bytes(const QString& line, const HeldCase& c)
{
  QString latin = line;
  latin.replace(c.character, QStringLiteral("\x01"));
  std::string bytes = latin.toStdString();
  for (char& b : bytes)
    if (b == '\x01')
      b = c.byte;
  return bytes;
}

const QString kNotHeld[] = {QStringLiteral("\u2192"), QStringLiteral("\u6570"), QStringLiteral("\U0001F600")};

class EvalItCodePage : public EvalItPageTest {
 protected:

  void ClearAndPaste(const QString& text)
  {
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_Delete);
    QGuiApplication::clipboard()->setText(text);
    Key(Qt::Key_V, Qt::ControlModifier);
  }

  QString CopiedAll()
  {
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_C, Qt::ControlModifier);
    return QGuiApplication::clipboard()->text();
  }

  void WriteFile(const QString& name, const QByteArray& bytes) { platform::WriteFileAtomic(File(name), bytes); }
  QByteArray ReadFile(const QString& name) const { return platform::ReadFileBytes(File(name)); }

  void Choose(QPushButton* button, const QString& name, const QString& message = {})
  {
    platform::ModalScript script;
    script.Choose(File(name));
    if (!message.isEmpty())
      script.ExpectMessage(message, platform::mrOk);
    button->click();
    EXPECT_EQ(script.StepsLeft(), 0) << name.toStdString();
  }
};

// Each character: pasted, shown and copied as itself, left as text by "Eval it" (the euro sign of
// "1.234,50 €." is no blank and no number), and the source back by "Edit source".
TEST_F(EvalItCodePage, PastedCharactersOfTheCodePageSurviveCopyAndEvalIt)
{
  OpenOnPage();
  QStringList lines;
  Lines held, evaluated;
  for (const HeldCase& c : kHeld) {
    lines << SourceLine(c.character);
    held.push_back(Bytes(SourceLine(c.character), c));
    evaluated.push_back(Bytes(EvaluatedLine(c.character), c));
  }
  evaluated.emplace_back();
  ClearAndPaste(lines.join(QLatin1Char('\n')));
  ASSERT_EQ(Paras(), held);
  EXPECT_EQ(CopiedAll(), lines.join(QStringLiteral("\r\n")));
  for (std::size_t i = 0; i < held.size(); ++i)
    EXPECT_EQ(Editor().UnicodeOf(held[i]), lines[qsizetype(i)]);  // what the editor draws and prints
  Page().SpeedButton7->click();
  EXPECT_EQ(Paras(), evaluated);
  Page().SpeedButton39->click();
  held.emplace_back();  // the source file's last line end
  EXPECT_EQ(Paras(), held);
  // Signs with a meaning keep it: "²" and "³" are the powers, "×" and "÷" multiply and divide.
  ClearAndPaste(QStringLiteral("3\u00B2 2\u00B3 6\u00D77 8\u00F72"));
  EXPECT_EQ(Paras(), (Lines{"3\xB2 2\xB3 6\xD7" "7 8\xF7" "2"}));
  Page().SpeedButton7->click();
  EXPECT_EQ(Paras(), (Lines{"     9.000      8.000     42.000      4.000", ""}));
}

// A sign keeps its look and its meaning, typed or pasted: the code page's own stay as they are ("×" and
// "÷" the operators, "¶" and "½" prose, never the engine's pi and root sign); "π", "√", "−" and "⋅",
// which it has no byte for, are refused by name rather than turned into "¶", "½", "-" and "*".
TEST_F(EvalItCodePage, SignsKeepTheirLookAndMeaningTypedAndPasted)
{
  OpenOnPage();
  const QString held[] = {QStringLiteral("\u00D7"), QStringLiteral("\u00F7"), QStringLiteral("\u00B6"),
                          QStringLiteral("\u00BD"), QStringLiteral("\u00B2"), QStringLiteral("\u00B7")};
  for (const QString& c : held) {
    SCOPED_TRACE(c.toStdString());
    ClearAndPaste(c);
    const Lines pasted = Paras();
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_Delete);
    Key(Qt::Key_unknown, Qt::NoModifier, c);
    EXPECT_EQ(Paras(), pasted);
    EXPECT_EQ(Paras(), (Lines{std::string(1, char(c[0].unicode()))}));
    EXPECT_EQ(CopiedAll(), c);
  }
  const QString issue = QStringLiteral("Kreis \u03C0 r\u00B2, Fl\u00E4che 3 \u00D7 4 \u00F7 2 m, Differenz 5 \u2212 3, "
                                       "Punkt 2\u22C53");
  ClearAndPaste(QStringLiteral("1+1"));
  for (const QString& c : {QStringLiteral("\u03C0"), QStringLiteral("\u221A"), QStringLiteral("\u2212"),
                           QStringLiteral("\u22C5")}) {
    SCOPED_TRACE(c.toStdString());
    const QString named = QStringLiteral("The text can't hold the character \"") + c + QStringLiteral("\" (U+") +
                          QString::number(c[0].unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')) +
                          QStringLiteral("): ");
    platform::ModalScript script;
    script.ExpectMessage(named + QStringLiteral("nothing was pasted"), platform::mrOk);
    script.ExpectMessage(named + QStringLiteral("it is not typed"), platform::mrOk);
    QGuiApplication::clipboard()->setText(c == QStringLiteral("\u03C0") ? issue : QStringLiteral(" 9") + c);
    Key(Qt::Key_End);
    Key(Qt::Key_V, Qt::ControlModifier);
    Key(Qt::Key_unknown, Qt::NoModifier, c);
    EXPECT_EQ(script.StepsLeft(), 0);
    EXPECT_EQ(Paras(), (Lines{"1+1"}));
  }

  // The line with the code page's signs: kept on screen, by "Eval it" and in the file.
  const QString line = QStringLiteral("Kreis \u00B6 r\u00B2, Fl\u00E4che 3 \u00D7 4 \u00F7 2 Meter, Differenz 5 \u2013 3, "
                                      "Punkt 2\u00D7" "3, 9\u00BD Liter, 2*\u00B6 \u00B6.");
  const std::string bytes = "Kreis \xB6 r\xB2, Fl\xE4" "che 3 \xD7 4 \xF7 2 Meter, Differenz 5 \x96 3, Punkt 2\xD7" "3, "
                            "9\xBD Liter, 2*\xB6 \xB6.";
  ClearAndPaste(line);
  ASSERT_EQ(Paras(), (Lines{bytes}));
  EXPECT_EQ(Editor().UnicodeOf(bytes), line);  // what the editor draws and prints
  Choose(Page().spbSave, QStringLiteral("signs.txt"));
  EXPECT_EQ(ReadFile(QStringLiteral("signs.txt")), QByteArray::fromStdString(bytes + "\r\n"));
  Page().SpeedButton7->click();
  EXPECT_EQ(Paras(), (Lines{"Kreis \xB6 r\xB2, Fl\xE4" "che      3.000 \xD7      4.000 \xF7      2.000 Meter, Differenz "
                            "     5.000 \x96      3.000, Punkt      6.000, 9\xBD Liter, 2*\xB6 \xB6.",
                            ""}));
}

// A character the code page has no byte for is refused by name, pasted or typed; the text stays.
TEST_F(EvalItCodePage, ACharacterWithoutAByteIsRefusedByName)
{
  OpenOnPage();
  ClearAndPaste(QStringLiteral("1+1"));
  for (const QString& c : kNotHeld) {
    SCOPED_TRACE(c.toStdString());
    const uint code = c.toUcs4().value(0);
    const QString named = QStringLiteral("The text can't hold the character \"") + c + QStringLiteral("\" (U+") +
                          QString::number(code, 16).toUpper().rightJustified(4, QLatin1Char('0')) + QStringLiteral("): ");
    {
      platform::ModalScript script;
      script.ExpectMessage(named + QStringLiteral("nothing was pasted"), platform::mrOk);
      QGuiApplication::clipboard()->setText(QStringLiteral(" a") + c + QStringLiteral("b \u20AC"));
      Key(Qt::Key_End);
      Key(Qt::Key_V, Qt::ControlModifier);
      EXPECT_EQ(script.StepsLeft(), 0);
    }
    {
      platform::ModalScript script;
      script.ExpectMessage(named + QStringLiteral("it is not typed"), platform::mrOk);
      Key(Qt::Key_unknown, Qt::NoModifier, c);
      EXPECT_EQ(script.StepsLeft(), 0);
    }
    EXPECT_EQ(Paras(), (Lines{"1+1"}));
  }
}

// One reader for every text file: UTF-8 when it is valid UTF-8 beyond ASCII, else the code page. Either
// file shows the same characters, and "Eval it" and Save write them back in the file's own coding.
TEST_F(EvalItCodePage, FilesInUtf8AndInTheCodePageLoadEvaluateAndSaveAsRead)
{
  OpenOnPage();
  QString text;
  std::string bytes, evaluated;
  for (const HeldCase& c : kHeld) {
    text += SourceLine(c.character) + QStringLiteral("\r\n");
    bytes += Bytes(SourceLine(c.character), c) + "\r\n";
    evaluated += Bytes(EvaluatedLine(c.character), c) + "\r\n";
  }
  struct FileCase {
    const char* name;
    QByteArray file, output;
  };
  const FileCase files[] = {
      {"utf8.txt", text.toUtf8(), platform::FromCodePage(evaluated).toUtf8()},
      {"bytes.txt", QByteArray::fromStdString(bytes), QByteArray::fromStdString(evaluated)},
  };
  for (const FileCase& f : files) {
    SCOPED_TRACE(f.name);
    const QString name = QString::fromLatin1(f.name);
    WriteFile(name, f.file);
    Choose(Page().sbtNewProject, name);
    Lines expected = platform::SplitLines(bytes);
    expected.emplace_back();
    EXPECT_EQ(Paras(), expected);
    Choose(Page().spbSave, QStringLiteral("saved-") + name);
    EXPECT_EQ(ReadFile(QStringLiteral("saved-") + name), f.file);
    Page().SpeedButton7->click();
    Lines output = platform::SplitLines(evaluated);
    output.emplace_back();
    EXPECT_EQ(Paras(), output);
    EXPECT_EQ(ReadFile(QStringLiteral("temp.out")), f.output);
  }
}

// A Tape calc file (UTF-8 when it holds such characters) opened in "Eval it", evaluated, saved and opened
// in Tape calc again reads as the same characters.
TEST_F(EvalItCodePage, ATapeCalcFileGoesThroughEvalItAndBack)
{
  OpenOnPage();
  const QString line = QStringLiteral("Preis 1.234,50 \u20AC. \u201Cneu\u201D \u2013 ") + QStringLiteral("2*3 f\u00FCr \u2026");
  window->pcCalc->setCurrentWidget(window->TapeCalc().tsTapeCalc);
  window->TapeCalc().OET->setPlainText(line);
  Choose(window->TapeCalc().SpeedButton84, QStringLiteral("tape.txt"));
  EXPECT_EQ(ReadFile(QStringLiteral("tape.txt")), (line + QStringLiteral("\r\n")).toUtf8());

  window->pcCalc->setCurrentWidget(Page().tsEval);
  Choose(Page().sbtNewProject, QStringLiteral("tape.txt"));
  EXPECT_EQ(Editor().UnicodeOf(Paras()[0]), line);
  Page().SpeedButton7->click();
  const QString evaluated = Editor().UnicodeOf(Paras()[0]);
  EXPECT_TRUE(evaluated.startsWith(QStringLiteral("Preis "))) << evaluated.toStdString();
  EXPECT_TRUE(evaluated.endsWith(QStringLiteral(" \u20AC. \u201Cneu\u201D \u2013      6.000 f\u00FCr \u2026")))
      << evaluated.toStdString();
  Choose(Page().spbSave, QStringLiteral("evaluated.txt"));

  window->pcCalc->setCurrentWidget(window->TapeCalc().tsTapeCalc);
  window->TapeCalc().OET->clear();
  Choose(window->TapeCalc().SpeedButton83, QStringLiteral("evaluated.txt"));
  EXPECT_EQ(window->TapeCalc().OET->toPlainText(), evaluated);
}

// A UTF-8 file with a character the text can't hold opens with a warning naming it, shows the file's
// bytes read-only (a key typed changes nothing) and writes them back unchanged, from Save and from
// "Eval it".
TEST_F(EvalItCodePage, AFileWithACharacterWithoutAByteIsKeptAsItsBytes)
{
  OpenOnPage();
  const QByteArray file = QStringLiteral("a\u2192b 1+1 \u20AC\n").toUtf8();
  WriteFile(QStringLiteral("arrow.txt"), file);
  Choose(Page().sbtNewProject, QStringLiteral("arrow.txt"),
         QStringLiteral("The file holds the character \"\u2192\" (U+2192), which the text can't hold: the text "
                        "shows the file's bytes and can't be edited, and Save writes them unchanged"));
  EXPECT_EQ(Paras(), (Lines{"a\xE2\x86\x92" "b 1+1 \xE2\x82\xAC", ""}));
  Key(Qt::Key_unknown, Qt::NoModifier, QStringLiteral("\u00E9"));
  Key(Qt::Key_Delete);
  EXPECT_EQ(Paras(), (Lines{"a\xE2\x86\x92" "b 1+1 \xE2\x82\xAC", ""}));
  Choose(Page().spbSave, QStringLiteral("copy.txt"));
  EXPECT_EQ(ReadFile(QStringLiteral("copy.txt")), file);
  Page().SpeedButton7->click();
  EXPECT_EQ(ReadFile(QStringLiteral("temp.out")), QStringLiteral("a\u2192b      2.000 \u20AC\n").toUtf8());
}

}  // namespace EvalItCodePageTest
}  // namespace app::testing
