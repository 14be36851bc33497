/*
 * A tool window that holds a grid's drop-down and switches between a frameless look, shown without
 * taking the activation, and a captioned popup. RunModalPopup runs a nested loop through
 * platform::RunModal. EndModal records the result and quits that loop, and closing the window ends
 * the run with cancel.
 */
#include "grid/dropdown/DropDownForm.h"

#include "platform/ModalLoop.h"

#include <QCloseEvent>

namespace grid {

namespace {

constexpr Qt::WindowFlags kDropDownFlags = Qt::Tool | Qt::FramelessWindowHint;
constexpr Qt::WindowFlags kPopupFlags = Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                        Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;

}  // namespace

TtsDropDownForm::TtsDropDownForm(QWidget* ownerGrid) : QWidget(ownerGrid, kDropDownFlags), owner_(ownerGrid)
{
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  setProperty("vexalDropDown", true);
  setEnabled(false);
  hide();
}

void TtsDropDownForm::SetDropDownStyle(bool on)
{
  // An unchanged style returns early, because setting the flags hides the window.
  if (on == dropDownStyle_)
    return;
  dropDownStyle_ = on;
  const bool shown = isVisible();
  setWindowFlags(on ? kDropDownFlags : kPopupFlags);  // recreates the window, hidden
  setAttribute(Qt::WA_ShowWithoutActivating, on);
  if (on)
    setWindowTitle(QString());
  if (shown)
    show();
}

void TtsDropDownForm::PlaceOnScreen(int x, int y, int width, int height) { setGeometry(x, y, width, height); }

platform::TModalResult TtsDropDownForm::RunModalPopup()
{
  modalResult_ = platform::mrNone;
  return platform::RunModal(*this, [this] {
    // A script's step that shows the run for real finds the window shown already: shown again, it is modal.
    hide();
    setWindowModality(Qt::ApplicationModal);
    show();
    if (OnModalShow)
      OnModalShow();
    platform::TModalLoop loop;
    modalLoop_ = &loop;
    // When OnModalShow has already called EndModal, the loop is skipped and that result is
    // returned.
    if (modalResult_ == platform::mrNone)
      loop.Run();
    modalLoop_ = nullptr;
    hide();
    setWindowModality(Qt::NonModal);
    return modalResult_;
  });
}

// With no running loop, the result is only stored, and a later RunModalPopup resets it.
void TtsDropDownForm::EndModal(platform::TModalResult result)
{
  modalResult_ = result;
  if (modalLoop_)
    modalLoop_->Quit();
}

QString TtsDropDownForm::Describe() const { return QStringLiteral("Window \"%1\"").arg(windowTitle()); }

void TtsDropDownForm::BeginScripted()
{
  show();
  if (OnModalShow)
    OnModalShow();
}

void TtsDropDownForm::EndScripted() { hide(); }

void TtsDropDownForm::closeEvent(QCloseEvent* event)
{
  // The close is refused, so the window is only hidden when the run ends. OnModalClose runs before
  // the cancel is recorded.
  event->ignore();
  if (OnModalClose)
    OnModalClose();
  EndModal(platform::mrCancel);
}

}  // namespace grid
