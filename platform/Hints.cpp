/*
 * Shows the hints of the program's controls in a tooltip below the mouse. A control's hint is
 * stored as the widget property "Hint", either "short|long" or one text for both; ShowHint is
 * another property that a widget inherits from its nearest parent that sets it. The single
 * TApplicationHints installs an application-wide event filter: entering or leaving a widget calls
 * MouseEntered, which publishes the long hint through OnHint and arms the show timer. When that
 * timer fires, ShowPending shows the short hint and the hide timer removes it. A hint that follows
 * one just shown waits only HintShortPause, while a click, key or wheel cancels everything.
 */
#include "platform/Hints.h"

#include "platform/ChangeTo.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QTimer>
#include <QToolTip>
#include <QVariant>

namespace platform {

namespace {

constexpr const char* kHint = "Hint";
constexpr const char* kShowHint = "ShowHint";
constexpr int kHintBelowCursor = 20;  // the hint window's distance below the mouse

// Reports the mouse's way through the program's windows to the application hints.
class HintFilter : public QObject {
public:
  // Parented to the application object, so Qt deletes the filter together with it.
  explicit HintFilter(TApplicationHints& hints) : QObject(qApp), hints_(hints) {}  // goes with the application

  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (!watched->isWidgetType())
      return false;
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
      case QEvent::Enter:
        hints_.MouseEntered(widget);
        break;
      case QEvent::Leave:
        // Back to the parent; an Enter follows when the mouse went on to another control.
        hints_.MouseEntered(widget->isWindow() ? nullptr : widget->parentWidget());
        break;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::Wheel:
        hints_.CancelHint();
        break;
      case QEvent::ToolTip:
        // Returning true swallows Qt's own tooltip event for any widget whose hint this code shows
        // instead.
        return HintControl(widget) != nullptr;  // our hint window, not the toolkit's
      default:
        break;
    }
    return false;
  }

private:
  TApplicationHints& hints_;
};

}  // namespace

QString GetShortHint(const QString& hint)
{
  // Only the first bar splits: "Save|Saves the file" gives "Save" as the short hint and "Saves the
  // file" as the long one.
  const qsizetype bar = hint.indexOf(u'|');
  return bar < 0 ? hint : hint.left(bar);
}

QString GetLongHint(const QString& hint)
{
  const qsizetype bar = hint.indexOf(u'|');
  return bar < 0 ? hint : hint.mid(bar + 1);
}

void SetHint(QWidget& control, const QString& hint)
{
  ApplicationHints();  // the filter must watch from now on
  control.setProperty(kHint, hint);
}

QString Hint(const QWidget& control)
{
  return control.property(kHint).toString();
}

void SetShowHint(QWidget& control, bool on)
{
  control.setProperty(kShowHint, on);
}

void SetParentShowHint(QWidget& control)
{
  // An invalid property makes ShowsHint look past this control to its parents.
  control.setProperty(kShowHint, QVariant());
}

bool ShowsHint(const QWidget& control)
{
  // The nearest widget with the property set decides, and with none set up the chain no hint is
  // shown.
  for (const QWidget* w = &control; w != nullptr; w = w->parentWidget()) {
    const QVariant own = w->property(kShowHint);
    if (own.isValid())
      return own.toBool();
  }
  return false;
}

QWidget* HintControl(QWidget* control)
{
  // A control without a hint of its own shows the hint of its nearest parent that has one.
  for (QWidget* w = control; w != nullptr; w = w->parentWidget())
    if (!Hint(*w).isEmpty())
      return w;
  return nullptr;
}

TApplicationHints::TApplicationHints() : showTimer_(new QTimer(qApp)), hideTimer_(new QTimer(qApp))
{
  showTimer_->setSingleShot(true);
  hideTimer_->setSingleShot(true);
  QObject::connect(showTimer_, &QTimer::timeout, [this] { ShowPending(); });
  QObject::connect(hideTimer_, &QTimer::timeout, [this] { HidePending(); });
  qApp->installEventFilter(new HintFilter(*this));
}

TApplicationHints& ApplicationHints()
{
  static TApplicationHints* hints = new TApplicationHints();  // lives with the application
  return *hints;
}

void TApplicationHints::MouseEntered(QWidget* control)
{
  QWidget* source = HintControl(control);
  SetHintText(source != nullptr ? GetLongHint(platform::Hint(*source)) : QString());
  // Moving within the control whose hint is already up keeps the tooltip as it is and leaves its
  // timers running.
  if (source != nullptr && source == shownFor_ && HintShowing())
    return;
  if (HintShowing()) {
    // Marks that a hint was just visible, so the next one waits only HintShortPause.
    recentlyShown_ = true;
    shownText_.clear();
    shownFor_ = nullptr;
    hideTimer_->stop();
    QToolTip::hideText();
  }
  showTimer_->stop();
  pending_ = nullptr;
  // Even when no tooltip is shown, the long hint was already published above.
  if (source == nullptr || !ShowHint || !ShowsHint(*source) || GetShortHint(platform::Hint(*source)).isEmpty())
    return;
  pending_ = source;
  showTimer_->start(recentlyShown_ ? HintShortPause : HintPause);
}

void TApplicationHints::CancelHint()
{
  showTimer_->stop();
  pending_ = nullptr;
  // Resetting this makes the next hint wait the full HintPause.
  recentlyShown_ = false;
  HidePending();
}

void TApplicationHints::SetHintText(const QString& text)
{
  // OnHint runs only when ChangeTo reports that the text differs from the last one.
  if (!ChangeTo(hint_, text))
    return;
  if (OnHint)
    OnHint();
}

void TApplicationHints::ShowPending()
{
  QWidget* control = pending_;
  pending_ = nullptr;
  // The control may have been hidden while the timer ran.
  if (control == nullptr || !control->isVisible())
    return;
  shownFor_ = control;
  shownText_ = GetShortHint(platform::Hint(*control));
  // The tooltip is given HintHidePause as its own display time, and the hide timer runs for the
  // same time so that HidePending also clears the state kept here.
  QToolTip::showText(QCursor::pos() + QPoint(0, kHintBelowCursor), shownText_, control, {}, HintHidePause);
  hideTimer_->start(HintHidePause);
}

void TApplicationHints::HidePending()
{
  hideTimer_->stop();
  if (!HintShowing())
    return;
  shownText_.clear();
  shownFor_ = nullptr;
  recentlyShown_ = false;
  QToolTip::hideText();
}

}  // namespace platform
