/*
 * Wraps a Qt text-input dialog as a modal subject that RunModal runs, so that a ModalScript step
 * can answer it with Fill in place of a person. InputQuery copies the text back only when the
 * result is mrOk; InputBox returns the default when it is not.
 */
#include "platform/InputBox.h"

#include "platform/ModalFrame.h"

#include <QInputDialog>
#include <utility>

namespace platform {

InputBoxSubject::InputBoxSubject(QString caption, QString prompt, QString value)
    : caption_(std::move(caption)), prompt_(std::move(prompt)), value_(std::move(value))
{
}

QString InputBoxSubject::Describe() const
{
  return QStringLiteral("input box \"%1\": %2").arg(caption_, prompt_);
}

TModalResult InputBoxSubject::ShowForReal()
{
  QInputDialog dialog(ModalOwner());
  dialog.setWindowTitle(caption_);
  dialog.setLabelText(prompt_);
  dialog.setTextValue(value_);
  const TModalFrame frame(dialog);
  if (dialog.exec() != QDialog::Accepted)
    return mrCancel;
  // Only an accepted dialog stores its text; on cancel value_ keeps the text it started with.
  value_ = dialog.textValue();
  return mrOk;
}

bool InputQuery(const QString& caption, const QString& prompt, QString& value)
{
  InputBoxSubject subject(caption, prompt, value);
  // The lambda is what shows the real dialog; any result but mrOk leaves the caller's value
  // untouched.
  if (RunModal(subject, [&] { return subject.ShowForReal(); }) != mrOk)
    return false;
  value = subject.Value();
  return true;
}

QString InputBox(const QString& caption, const QString& prompt, const QString& defaultValue)
{
  QString value = defaultValue;
  InputQuery(caption, prompt, value);
  return value;
}

// The script step that answers an input box.
ModalScript& ModalScript::Fill(const QString& text)
{
  // The scripted answer stores text as the value and reports mrOk, so InputQuery hands it back as
  // if it had been typed.
  return On<InputBoxSubject>("an input box", [text](InputBoxSubject& box) {
    box.SetValue(text);
    return mrOk;
  });
}

}  // namespace platform
