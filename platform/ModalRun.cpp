#include "platform/ModalRun.h"

#include "platform/CommonDialogs.h"
#include "platform/FileDialogs.h"
#include "platform/InputBox.h"
#include "platform/Menus.h"
#include "platform/MessageDlg.h"
#include "platform/ScopedValue.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace platform {

namespace {

ModalScript* activeScript = nullptr;
// The subjects of the modal runs under way, innermost last.
std::vector<ModalSubject*> runningSubjects;

// Keeps subject on the list of runs under way for one run.
class RunningSubject {
 public:
  explicit RunningSubject(ModalSubject& subject) { runningSubjects.push_back(&subject); }
  ~RunningSubject() { runningSubjects.pop_back(); }
  RunningSubject(const RunningSubject&) = delete;
  RunningSubject& operator=(const RunningSubject&) = delete;
};

void Abort(const QString& message)
{
  std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
  std::fflush(stderr);
  std::abort();
}

template <typename Subject>
Subject* As(ModalSubject& subject, const ModalScript& script, const char* wanted)
{
  auto* typed = dynamic_cast<Subject*>(&subject);
  if (!typed)
    script.Report(QStringLiteral("Modal script expected %1, got %2").arg(QString::fromLatin1(wanted), subject.Describe()));
  return typed;
}

// A step for a subject of one type: a report and Cancel for any other; otherwise what answer gives
// for it.
template <typename Subject, typename Answer>
auto On(const ModalScript& script, const char* wanted, Answer answer)
{
  return [&script, wanted, answer = std::move(answer)](ModalSubject& subject) {
    Subject* typed = As<Subject>(subject, script, wanted);
    return typed ? answer(*typed) : mrCancel;
  };
}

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
  for (auto it = runningSubjects.rbegin(); it != runningSubjects.rend(); ++it)
    if (auto* window = dynamic_cast<QWidget*>(*it); window && window != except)
      return window;
  QWidget* active = QApplication::activeWindow();
  return active != except ? active : nullptr;
}

TModalResult RunModal(ModalSubject& subject, const std::function<TModalResult()>& showForReal)
{
  const RunningSubject running(subject);
  if (activeScript)
    return activeScript->Answer(subject, showForReal);
  if (IsHeadless())
    Abort(QStringLiteral("Unanswered modal run (no script answers it): ") + subject.Describe());
  return showForReal();
}

ModalScript::ModalScript(Reporter reporter) : reporter_(std::move(reporter)), outer_(activeScript)
{
  activeScript = this;
}

ModalScript::~ModalScript()
{
  activeScript = outer_;
  if (!steps_.empty())
    Report(QStringLiteral("Modal script ended with %1 unused step(s)").arg(steps_.size()));
}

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
  answered_.append(subject.Describe());
  const TScopedValue<const std::function<TModalResult()>*> showing(showing_, &showForReal);
  subject.BeginScripted();
  const TModalResult result = step(subject);
  subject.EndScripted();
  return result;
}

ModalScript& ModalScript::Then(Step step)
{
  steps_.push_back(std::move(step));
  return *this;
}

ModalScript& ModalScript::Press(TModalResult button)
{
  return Then([this, button](ModalSubject& subject) {
    if (auto* window = dynamic_cast<ModalWindow*>(&subject))
      window->SetModalResult(button);
    if (auto* box = dynamic_cast<MessageBoxSubject*>(&subject); box && !box->Allows(button))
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

ModalScript& ModalScript::ExpectMessage(const QString& text, TModalResult button)
{
  return Then(On<MessageBoxSubject>(*this, "a message box", [this, text, button](MessageBoxSubject& box) {
    if (box.Text() != text)
      Report(QStringLiteral("Modal script expected the message \"%1\", got \"%2\"").arg(text, box.Text()));
    return button;
  }));
}

ModalScript& ModalScript::Fill(const QString& text)
{
  return Then(On<InputBoxSubject>(*this, "an input box", [text](InputBoxSubject& box) {
    box.SetValue(text);
    return mrOk;
  }));
}

ModalScript& ModalScript::Choose(const QString& fileName, int filterIndex)
{
  return Then(On<TFileDialog>(*this, "an open or save dialog", [fileName, filterIndex](TFileDialog& dialog) {
    dialog.FileName = fileName;
    if (filterIndex > 0)
      dialog.FilterIndex = filterIndex;
    return mrOk;
  }));
}

ModalScript& ModalScript::PickColor(TColor color)
{
  return Then(On<TColorDialog>(*this, "a colour dialog", [color](TColorDialog& dialog) {
    dialog.Color = color;
    return mrOk;
  }));
}

ModalScript& ModalScript::PickFont(const QFont& font, TColor color)
{
  return Then(On<TFontDialog>(*this, "a font dialog", [font, color](TFontDialog& dialog) {
    dialog.Font = font;
    dialog.Color = color;
    return mrOk;
  }));
}

ModalScript& ModalScript::ChooseItem(const QString& name)
{
  return Then(On<TPopupMenu>(*this, "a popup menu", [this, name](TPopupMenu& menu) {
    if (!menu.ChooseItem(name)) {
      Report(QStringLiteral("Modal script found no enabled item \"%1\" in the %2").arg(name, menu.Describe()));
      return mrCancel;
    }
    return mrOk;
  }));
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
    if (!showing_ || !*showing_) {
      Report(QStringLiteral("Modal script cannot show this as for real: ") + subject.Describe());
      return mrCancel;
    }
    QTimer::singleShot(0, [this, whileShown] {
      if (QWidget* shown = QApplication::activeModalWidget())
        whileShown(*shown);
      else
        Report(QStringLiteral("Modal script found no modal window shown"));
    });
    return (*showing_)();
  });
}

TModalResult ModalScript::ActedResult(const ModalWindow& window) const
{
  if (window.ModalResult() == mrNone) {
    Report(QStringLiteral("Modal script left the window open: ") + window.Describe());
    return mrCancel;
  }
  return window.ModalResult();
}

}  // namespace platform
