/*
 * Shows message boxes with a chosen icon, caption and set of buttons, and returns the modal result
 * of the button pressed. Each box is a MessageBoxSubject passed to RunModal, with ShowForReal as
 * the way to show it for real. A script step can therefore check the text and answer by a modal
 * result. kButtons maps each button bit to its result and Qt button and fixes the order of
 * buttons.
 */
#include "platform/MessageDlg.h"

#include "platform/Application.h"
#include "platform/ModalFrame.h"

#include <QMessageBox>
#include <QPushButton>
#include <array>
#include <utility>

namespace platform {

namespace {

// Links one button bit to the modal result it returns and the Qt button that shows it.
struct ButtonInfo {
  TMsgDlgButtons bit;
  TModalResult result;
  QMessageBox::StandardButton standard;
};

// In the order the buttons appear.
constexpr std::array<ButtonInfo, 8> kButtons{{
    {mbYes, mrYes, QMessageBox::Yes},
    {mbNo, mrNo, QMessageBox::No},
    {mbOK, mrOk, QMessageBox::Ok},
    {mbCancel, mrCancel, QMessageBox::Cancel},
    {mbAbort, mrAbort, QMessageBox::Abort},
    {mbRetry, mrRetry, QMessageBox::Retry},
    {mbIgnore, mrIgnore, QMessageBox::Ignore},
    {mbAll, mrAll, QMessageBox::YesToAll},
}};

// mtCustom, and any value outside the enumerators, falls through to the application title.
QString TypeCaption(TMsgDlgType type)
{
  switch (type) {
    case mtWarning: return QStringLiteral("Warning");
    case mtError: return QStringLiteral("Error");
    case mtInformation: return QStringLiteral("Information");
    case mtConfirmation: return QStringLiteral("Confirm");
    case mtCustom: break;
  }
  return ApplicationTitle();
}

QMessageBox::Icon TypeIcon(TMsgDlgType type)
{
  switch (type) {
    case mtWarning: return QMessageBox::Warning;
    case mtError: return QMessageBox::Critical;
    case mtInformation: return QMessageBox::Information;
    case mtConfirmation: return QMessageBox::Question;
    case mtCustom: break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

// An empty button set becomes mbOK, so every box has at least one button.
MessageBoxSubject::MessageBoxSubject(QString text, TMsgDlgType type, TMsgDlgButtons buttons, QString caption)
    : text_(std::move(text)), type_(type), buttons_(buttons ? buttons : mbOK), caption_(std::move(caption))
{
}

QString MessageBoxSubject::Describe() const
{
  return QStringLiteral("message box \"%1\": %2").arg(caption_, text_);
}

// True only when a requested button maps to this result: mbYesNo allows mrYes and mrNo, not mrOk.
bool MessageBoxSubject::Allows(TModalResult result) const
{
  for (const ButtonInfo& b : kButtons)
    if ((buttons_ & b.bit) && b.result == result)
      return true;
  return false;
}

TModalResult MessageBoxSubject::ClosedResult() const
{
  // Gives the result for closing without a button: mbYesNoCancel gives mrCancel, mbYesNo gives
  // mrNo, and anything else gives mrOk.
  return (buttons_ & mbCancel) ? mrCancel : (buttons_ & mbNo) ? mrNo : mrOk;
}

TModalResult MessageBoxSubject::ShowForReal() const
{
  QMessageBox box(TypeIcon(type_), caption_, text_, QMessageBox::NoButton, ModalOwner());
  QPushButton* first = nullptr;
  for (const ButtonInfo& b : kButtons) {
    if (!(buttons_ & b.bit))
      continue;
    QPushButton* button = box.addButton(b.standard);
    // Each button carries its result as a property, so the click is turned back into a modal
    // result without a second lookup.
    button->setProperty("modalResult", b.result);
    if (!first)
      first = button;
    // Escape goes to Cancel, or to No when there is no Cancel, which matches ClosedResult.
    if (b.bit == mbCancel || (b.bit == mbNo && !(buttons_ & mbCancel)))
      box.setEscapeButton(button);
  }
  // The first button in kButtons order is the default, so mbYesNoCancel defaults to Yes.
  box.setDefaultButton(first);
  const TModalFrame frame(box);
  box.exec();
  const auto* clicked = box.clickedButton();
  // No clicked button means the box was closed some other way.
  if (!clicked)
    return ClosedResult();
  return clicked->property("modalResult").toInt();
}

TModalResult MessageBoxCaptioned(const QString& text, const QString& caption, TMsgDlgType type,
                                 TMsgDlgButtons buttons)
{
  MessageBoxSubject subject(text, type, buttons, caption);
  return RunModal(subject, [&] { return subject.ShowForReal(); });
}

TModalResult MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons)
{
  return MessageBoxCaptioned(text, TypeCaption(type), type, buttons);
}

void ShowMessage(const QString& text)
{
  MessageBoxCaptioned(text, ApplicationTitle(), mtCustom, mbOK);
}

void ShowError(const QString& text)
{
  MessageDlg(text, mtError, mbOK);
}

bool Confirm(const QString& text)
{
  // Uses the warning icon and the "Warning" caption, and counts only Yes as consent.
  return MessageDlg(text, mtWarning, mbYesNo) == mrYes;
}

// The script step that answers a message box.
ModalScript& ModalScript::ExpectMessage(const QString& text, TModalResult button)
{
  // A text mismatch is reported, yet the step still answers with the given button.
  return On<MessageBoxSubject>("a message box", [this, text, button](MessageBoxSubject& box) {
    if (box.Text() != text)
      Report(QStringLiteral("Modal script expected the message \"%1\", got \"%2\"").arg(text, box.Text()));
    return button;
  });
}

}  // namespace platform
