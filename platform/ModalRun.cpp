/*
 * Every modal run goes through RunModal. A run that starts while a TModalRunsEnded lives ends at
 * once. Otherwise the innermost active ModalScript answers it, a headless run with no script
 * aborts, and anything else is shown for real. Globals in this file link the parts: the stack of
 * subjects under way feeds ModalOwner and ModalRunUnderway, and activeScript chains nested scripts
 * through outer_.
 */
#include "platform/ModalRun.h"

#include "platform/ScopedValue.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <vector>

namespace platform {

namespace {

// The innermost live script; each ModalScript keeps the one it shadows in outer_ and puts it back
// when destroyed.
ModalScript* activeScript = nullptr;
// The subjects of the modal runs under way, innermost last.
std::vector<ModalSubject*> runningSubjects;
// The TModalRunsEnded alive: while there is one, every modal run ends at once.
int runsEnded = 0;

// Keeps subject on the list of runs under way for one run.
class RunningSubject {
 public:
  // Pushed on entry to RunModal and popped by the destructor, so the list stays balanced even when
  // an answer throws.
  explicit RunningSubject(ModalSubject& subject) { runningSubjects.push_back(&subject); }
  ~RunningSubject() { runningSubjects.pop_back(); }
  RunningSubject(const RunningSubject&) = delete;
  RunningSubject& operator=(const RunningSubject&) = delete;
};

// Flushes before aborting, since std::abort does not flush streams.
void Abort(const QString& message)
{
  std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
  std::fflush(stderr);
  std::abort();
}

// A subject answered by a script: shown as for the user from the start of its step to the end, however
// the step ends.
class ScriptedSubject {
 public:
  // Pairs BeginScripted with EndScripted, so the subject leaves its scripted state even when the
  // step throws.
  explicit ScriptedSubject(ModalSubject& subject) : subject_(subject) { subject_.BeginScripted(); }
  ~ScriptedSubject() { subject_.EndScripted(); }
  ScriptedSubject(const ScriptedSubject&) = delete;
  ScriptedSubject& operator=(const ScriptedSubject&) = delete;

 private:
  ModalSubject& subject_;
};

}  // namespace

QString ModalKindName(ModalKind kind)
{
  switch (kind) {
    case ModalKind::MessageBox: return QStringLiteral("message box");
    case ModalKind::OpenDialog: return QStringLiteral("open dialog");
    case ModalKind::SaveDialog: return QStringLiteral("save dialog");
    case ModalKind::ColorDialog: return QStringLiteral("colour dialog");
    case ModalKind::FontDialog: return QStringLiteral("font dialog");
    case ModalKind::PrintDialog: return QStringLiteral("print dialog");
    case ModalKind::PrinterSetupDialog: return QStringLiteral("printer set-up dialog");
    case ModalKind::PageSetupDialog: return QStringLiteral("page set-up dialog");
    case ModalKind::InputBox: return QStringLiteral("input box");
    case ModalKind::Window: return QStringLiteral("window");
    case ModalKind::PopupMenu: return QStringLiteral("popup menu");
  }
  // Reached only for a value outside the enumerators, such as one cast from an integer.
  return QStringLiteral("modal");
}

bool IsHeadless()
{
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    return true;  // no windows at all
  const QString name = QGuiApplication::platformName();
  return name == QLatin1String("offscreen") || name == QLatin1String("minimal");
}

QWidget* ModalOwner(const QWidget* except)
{
  // Searches from the innermost run outward, skipping subjects that are not QWidgets and skipping
  // except.
  for (auto it = runningSubjects.rbegin(); it != runningSubjects.rend(); ++it)
    if (auto* window = dynamic_cast<QWidget*>(*it); window && window != except)
      return window;
  QWidget* active = QApplication::activeWindow();
  return active != except ? active : nullptr;
}

TModalRunsEnded::TModalRunsEnded()
{
  // Counted before any close, so a modal run that a close below starts already ends at once with
  // its ClosedResult.
  ++runsEnded;
  // A window's close may close others (a dialog its owner): none is reached through a stale pointer.
  QList<QPointer<QWidget>> shown;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && (window->isModal() || window->windowType() == Qt::Popup))
      shown.append(window);
  for (const QPointer<QWidget>& window : shown)
    if (window && window->isVisible())
      window->close();
}

TModalRunsEnded::~TModalRunsEnded()
{
  --runsEnded;
}

bool ModalRunUnderway()
{
  return !runningSubjects.empty();
}

TModalResult RunModal(ModalSubject& subject, const std::function<TModalResult()>& showForReal)
{
  // Checked before the subject joins runningSubjects, so a run ended here never becomes a
  // ModalOwner.
  if (runsEnded > 0)
    return subject.ClosedResult();
  // Registered before the script answers or the window shows, so a nested run opened meanwhile
  // finds this subject as its owner.
  const RunningSubject running(subject);
  if (activeScript)
    return activeScript->Answer(subject, showForReal);
  // Abort does not return; without a screen a real show would wait for nobody.
  if (IsHeadless())
    Abort(QStringLiteral("Unanswered modal run (no script answers it): ") + subject.Describe());
  return showForReal();
}

// Exceptions already in flight are recorded, so the destructor counts only those thrown while the
// script was alive.
ModalScript::ModalScript(Reporter reporter)
    : reporter_(std::move(reporter)), outer_(activeScript), uncaught_(std::uncaught_exceptions())
{
  activeScript = this;
}

ModalScript::~ModalScript()
{
  activeScript = outer_;
  // Ended by an exception: the steps left say nothing the exception does not, and a report that aborts
  // would hide it.
  if (!steps_.empty() && std::uncaught_exceptions() == uncaught_)
    Report(QStringLiteral("Modal script ended with %1 unused step(s)").arg(steps_.size()));
}

// Without a reporter every report ends the process; with one, the caller goes on and answers
// mrCancel itself.
void ModalScript::Report(const QString& message) const
{
  if (reporter_)
    reporter_(message);
  else
    Abort(message);
}

TModalResult ModalScript::Answer(ModalSubject& subject, const std::function<TModalResult()>& showForReal)
{
  if (steps_.empty()) {
    Report(QStringLiteral("Unanswered modal run (the script has no step left): ") + subject.Describe());
    return mrCancel;
  }
  // Pop before running: the step may open a nested modal run, which takes the next step.
  Step step = std::move(steps_.front());
  steps_.pop_front();
  // Recorded before the step runs, so Answered lists an outer run before the runs nested inside
  // its step.
  answered_.append(subject.Describe());
  // Lets a ShowAsForReal step reach this run's showForReal while the step runs.
  const TScopedValue<const std::function<TModalResult()>*> showing(showing_, &showForReal);
  const ScriptedSubject scripted(subject);
  return step(subject);
}

ModalScript& ModalScript::Then(Step step)
{
  steps_.push_back(std::move(step));
  return *this;
}

ModalScript& ModalScript::Press(TModalResult button)
{
  // A window gets the button as its modal result first; after a report on a missing button, that
  // button is still the answer.
  return Then([this, button](ModalSubject& subject) {
    if (auto* window = dynamic_cast<ModalWindow*>(&subject))
      window->SetModalResult(button);
    if (!subject.Allows(button))
      Report(QStringLiteral("Modal script pressed a button the box does not have: ") + subject.Describe());
    return button;
  });
}

ModalScript& ModalScript::PressOn(ModalKind kind, TModalResult button)
{
  return Then([this, kind, button](ModalSubject& subject) {
    if (subject.Kind() != kind) {
      Report(QStringLiteral("Modal script expected a %1, got %2").arg(ModalKindName(kind), subject.Describe()));
      return mrCancel;
    }
    if (auto* window = dynamic_cast<ModalWindow*>(&subject))
      window->SetModalResult(button);
    return button;
  });
}

ModalScript& ModalScript::Dismiss(ModalKind kind)
{
  return Then([this, kind](ModalSubject& subject) {
    if (subject.Kind() != kind)
      Report(QStringLiteral("Modal script expected a %1, got %2").arg(ModalKindName(kind), subject.Describe()));
    return mrCancel;
  });
}

ModalScript& ModalScript::ShowAsForReal(std::function<void(QWidget&)> whileShown)
{
  return Then([this, whileShown = std::move(whileShown)](ModalSubject& subject) {
    // An empty showForReal, such as the default argument of Answer, leaves nothing to show.
    if (!showing_ || !*showing_) {
      Report(QStringLiteral("Modal script cannot show this as for real: ") + subject.Describe());
      return mrCancel;
    }
    // Queued before the show, so it runs inside the event loop that showForReal starts, once the
    // window is up.
    QTimer::singleShot(0, [this, whileShown] {
      QWidget* shown = QApplication::activeModalWidget();
      if (!shown)
        shown = QApplication::activePopupWidget();  // a popup menu, which blocks no window
      if (shown)
        whileShown(*shown);
      else
        Report(QStringLiteral("Modal script found no modal window shown"));
    });
    // The answer is whatever the real show returns after whileShown has ended it.
    return (*showing_)();
  });
}

TModalResult ModalScript::ActedResult(const ModalWindow& window) const
{
  // mrNone means the action pressed nothing; the answer is read from the window, not from the
  // action.
  if (window.ModalResult() == mrNone) {
    Report(QStringLiteral("Modal script left the window open: ") + window.Describe());
    return mrCancel;
  }
  return window.ModalResult();
}

}  // namespace platform
