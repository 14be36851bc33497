#pragma once
// The one entry point of every modal run (message boxes, common dialogs, input boxes, modal windows).
// A test answers modal runs with a ModalScript; in a headless run without a script, a modal run fails at
// once instead of waiting for a user who is not there.

#include "platform/Color.h"
#include "platform/ModalResult.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <type_traits>
#include <utility>

class QFont;
class QWidget;

namespace platform {

enum class ModalKind {
  MessageBox,
  OpenDialog,
  SaveDialog,
  ColorDialog,
  FontDialog,
  PrintDialog,
  PrinterSetupDialog,
  PageSetupDialog,
  InputBox,
  Window,
  PopupMenu,
};

// Something that runs modally; the concrete dialogs derive from it, so a script step can read and fill them.
class ModalSubject {
 public:
  virtual ~ModalSubject() = default;
  virtual ModalKind Kind() const = 0;
  virtual QString Describe() const = 0;  // kind, caption and text, for logs and failure messages
  virtual bool Allows(TModalResult) const { return true; }  // a button of it gives this result
  virtual TModalResult ClosedResult() const { return mrCancel; }  // the answer of its window closed
  virtual void BeginScripted() {}         // around a scripted answer (a window shows itself)
  virtual void EndScripted() {}
};

// A window run modally (platform::Form is one): a script presses its buttons by setting its modal result.
class ModalWindow : public ModalSubject {
 public:
  ModalKind Kind() const override { return ModalKind::Window; }
  virtual TModalResult ModalResult() const = 0;
  virtual void SetModalResult(TModalResult result) = 0;  // non-zero ends a modal run
};

// Runs subject modally: a script answers it when one is active, otherwise showForReal shows it to the user.
TModalResult RunModal(ModalSubject& subject, const std::function<TModalResult()>& showForReal);
// Whether a RunModal is under way (answered by a script or shown).
bool ModalRunUnderway();

// While one lives, no modal run waits for an answer: the modal windows and popup menus shown close as
// their own close does, and each run that starts meanwhile ends at once with its subject's ClosedResult,
// shown to nobody and answered by no script. A close that waits for work under way to return holds one.
class TModalRunsEnded {
 public:
  TModalRunsEnded();
  ~TModalRunsEnded();
  TModalRunsEnded(const TModalRunsEnded&) = delete;
  TModalRunsEnded& operator=(const TModalRunsEnded&) = delete;
};

// The window a modal window opened now belongs to: the window of the innermost modal run under way
// (scripted or shown) other than except, else the active window; null when there is neither.
QWidget* ModalOwner(const QWidget* except = nullptr);

// True without a screen (the offscreen or minimal platform, or no GUI application): nobody can answer.
bool IsHeadless();

QString ModalKindName(ModalKind kind);

// Answers the coming modal runs in order, one step each. Active from construction to destruction; scripts
// nest (the innermost answers). A modal run that finds no step left, or a step of the wrong kind, is
// reported through the reporter (default: print the message and abort) and answered with Cancel; so are
// the steps left unused at the end, unless the script ends by an exception, which goes on to the caller.
// The steps for one kind of dialog (ExpectMessage, Fill, Choose, PickColor, PickFont, ChooseItem) are
// defined beside that dialog: the dialogs use ModalRun, and ModalRun knows none of them.
class ModalScript {
 public:
  using Step = std::function<TModalResult(ModalSubject&)>;
  using Reporter = std::function<void(const QString&)>;

  explicit ModalScript(Reporter reporter = {});
  ~ModalScript();
  ModalScript(const ModalScript&) = delete;
  ModalScript& operator=(const ModalScript&) = delete;

  // Steps
  ModalScript& Then(Step step);                                    // any subject, any answer
  ModalScript& Press(TModalResult button);                         // a subject with this button
  ModalScript& PressOn(ModalKind kind, TModalResult button);       // the same, checking the kind
  ModalScript& ExpectMessage(const QString& text, TModalResult button);  // a message box with this text
  ModalScript& Fill(const QString& text);                          // an input box: type text, press OK
  ModalScript& Choose(const QString& fileName, int filterIndex = 0);  // an open or save dialog
  ModalScript& PickColor(TColor color);                            // a colour dialog
  ModalScript& PickFont(const QFont& font, TColor color = 0);      // a font dialog
  // A subject of the class given (wanted names it in a report): answer fills it and gives the result.
  template <typename Subject, typename Answering>
  ModalScript& On(const char* wanted, Answering answer);
  // A dialog of the class given: edit fills its fields, then the dialog is answered.
  template <typename Dialog>
  ModalScript& Edit(std::function<void(Dialog&)> edit, TModalResult answer = mrOk);
  // A window of the class the action takes: the action presses a button.
  template <typename Action>
  ModalScript& Act(Action action);
  ModalScript& ChooseItem(const QString& name);                    // a popup menu: the item by name or caption
  ModalScript& Dismiss(ModalKind kind);                            // closed without a choice (Escape)
  // A box, dialog or popup menu shown as for the user; whileShown gets its window once it is up and ends
  // the run (a button, reject(), close()).
  ModalScript& ShowAsForReal(std::function<void(QWidget&)> whileShown);

  // What happened
  int StepsLeft() const { return int(steps_.size()); }
  const QStringList& Answered() const { return answered_; }  // descriptions of the subjects answered

  // Used by RunModal: the next step answers subject; showForReal shows it as for the user.
  TModalResult Answer(ModalSubject& subject, const std::function<TModalResult()>& showForReal = {});
  void Report(const QString& message) const;

 private:
  // The answer of a window an action has acted on: its modal result; a report when it is still open.
  TModalResult ActedResult(const ModalWindow& window) const;

  std::deque<Step> steps_;
  QStringList answered_;
  Reporter reporter_;
  ModalScript* outer_ = nullptr;
  int uncaught_ = 0;  // exceptions in flight at construction: more at the end mean one ends the script
  const std::function<TModalResult()>* showing_ = nullptr;  // of the subject being answered
};

namespace modal_detail {

// The class of the window an action is called with: Window for an action taking Window&.
template <typename Function>
struct ActedWindowOf;
template <typename Window>
struct ActedWindowOf<std::function<void(Window&)>> {
  using Type = Window;
};
template <typename Action>
using ActedWindow = typename ActedWindowOf<decltype(std::function(std::declval<Action>()))>::Type;

}  // namespace modal_detail

template <typename Action>
ModalScript& ModalScript::Act(Action action)
{
  using Window = modal_detail::ActedWindow<Action>;
  static_assert(std::is_base_of_v<ModalWindow, Window>, "an action acts on a window run modally");
  return Then([this, action = std::move(action)](ModalSubject& subject) -> TModalResult {
    auto* window = dynamic_cast<Window*>(&subject);
    if (!window) {
      Report(QStringLiteral("Modal script expected a window, got ") + subject.Describe());
      return mrCancel;
    }
    action(*window);
    return ActedResult(*window);
  });
}

template <typename Subject, typename Answering>
ModalScript& ModalScript::On(const char* wanted, Answering answer)
{
  return Then([this, wanted, answer = std::move(answer)](ModalSubject& subject) -> TModalResult {
    auto* typed = dynamic_cast<Subject*>(&subject);
    if (!typed) {
      Report(QStringLiteral("Modal script expected %1, got %2").arg(QString::fromLatin1(wanted), subject.Describe()));
      return mrCancel;
    }
    return answer(*typed);
  });
}

template <typename Dialog>
ModalScript& ModalScript::Edit(std::function<void(Dialog&)> edit, TModalResult answer)
{
  return On<Dialog>("another kind of dialog", [edit = std::move(edit), answer](Dialog& dialog) {
    edit(dialog);
    return answer;
  });
}

}  // namespace platform
