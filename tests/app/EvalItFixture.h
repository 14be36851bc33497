#pragma once
// The main window opened on its "Eval it" page, with its editor driven by keys as the user does.

#include "tests/app/MainWindowFixture.h"

#include "controls/textfile/TextFileEditor.h"

#include <QApplication>
#include <QKeyEvent>

#include <string>
#include <vector>

namespace app::testing {

class EvalItPageTest : public MainWindowTest {
 protected:
  using Lines = std::vector<std::string>;

  controls::TOvcTextFileEditor& Editor() { return *window->EvalIt().OE; }
  TEvalItPage& Page() { return window->EvalIt(); }

  void OpenOnPage()
  {
    Open();
    window->pcCalc->setCurrentWidget(Page().tsEval);
    Editor().setFocus();
  }

  // The editor's paragraphs as its 8-bit text.
  Lines Paras()
  {
    Lines out;
    for (int p = 1; p <= Editor().GetParaCount(); ++p)
      out.emplace_back(Editor().Core().GetParaText(p));
    return out;
  }

  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
  {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&Editor(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(&Editor(), &release);
  }
};

}  // namespace app::testing
