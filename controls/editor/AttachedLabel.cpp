/*
 * Gives a control an optional caption label on the control's parent widget. TOvcLabelInfo holds at
 * most one TOvcAttachedLabel per control. SetVisible(true) builds a fresh label named after the
 * control through UniqueComponentName, Place keeps it at the stored offsets above or below the
 * control, and Destroy deletes it. A QPointer and a destroyed connection turn label_ to null when
 * the label is deleted elsewhere.
 */
#include "controls/editor/AttachedLabel.h"

#include "controls/editor/Exceptions.h"
#include "controls/editor/LibraryStringIds.h"
#include "controls/editor/LibraryStrings.h"

#include <QApplication>
#include <cctype>

namespace controls {

namespace {

// A letter or underscore first, then only letters, digits and underscores: "_a1" passes, "1x" and
// "" fail; the unsigned char casts keep isalpha and isalnum defined for bytes above 127.
bool IsIdentifier(const std::string& text)
{
  if (text.empty() || !(std::isalpha(static_cast<unsigned char>(text[0])) || text[0] == '_'))
    return false;
  for (const char ch : text)
    if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '_')
      return false;
  return true;
}

// Compares case-insensitively with the form itself and with every descendant object, since
// findChildren searches recursively by default.
bool FormHasName(const QWidget& form, const QString& name)
{
  if (form.objectName().compare(name, Qt::CaseInsensitive) == 0)
    return true;
  for (const QObject* child : form.findChildren<QObject*>())
    if (child->objectName().compare(name, Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

}  // namespace

std::string UniqueComponentName(const QWidget& form, const std::string& base)
{
  if (!IsIdentifier(base))
    throw EOvcException("'" + base + "' is not a valid component name");
  // The name always carries a number: base "EditLabel" gives "EditLabel1", or "EditLabel2" if that
  // is taken; the loop ends only on a free name.
  for (int i = 1;; ++i) {
    const std::string name = base + std::to_string(i);
    if (!FormHasName(form, QString::fromStdString(name)))
      return name;
  }
}

TOvcAttachedLabel::TOvcAttachedLabel(QWidget* parent, QWidget* control) : QLabel(parent), control_(control)
{
  setAutoFillBackground(true);
  setBuddy(control);
}

TOvcLabelInfo::TOvcLabelInfo(QWidget& control) : control_(control) {}

TOvcLabelInfo::~TOvcLabelInfo() { Destroy(); }

void TOvcLabelInfo::SetVisible(bool visible)
{
  if (!visible) {
    Destroy();
    return;
  }
  // With no parent the call returns before Destroy, so an earlier label stays as it was.
  QWidget* parent = control_.parentWidget();
  if (!parent)
    return;
  // Deleting the old label first frees its name, so the new label may take the same one.
  Destroy();
  const std::string name = UniqueComponentName(*control_.window(), control_.objectName().toStdString() + "Label");
  label_ = new TOvcAttachedLabel(parent, &control_);
  label_->setObjectName(QString::fromStdString(name));
  label_->setText(QString::fromStdString(name));
  label_->setFont(parent->font());
  label_->adjustSize();
  // A label deleted on its own is forgotten.
  labelGone_ = QObject::connect(label_, &QObject::destroyed, [this] { label_ = nullptr; });
  offsetX_ = offsetY_ = 0;
  Place();
  label_->raise();
  // isHidden is true only for an explicit hide, so a label on a control inside a still-hidden form
  // is set to show along with it.
  label_->setVisible(!control_.isHidden());
}

void TOvcLabelInfo::Destroy()
{
  QObject::disconnect(labelGone_);
  delete label_.data();
  label_ = nullptr;
}

TOvcAttachedLabel& TOvcLabelInfo::Label() const
{
  if (!label_)
    throw EOvcException(GetLibraryString(SCLabelNotAttached));
  return *label_;
}

void TOvcLabelInfo::Place()
{
  if (!label_)
    return;
  const QRect box = control_.geometry();
  // Control top 100, height 20, offsetY 5, label height 15: below gives 100 + 20 + 5 = 125; above
  // gives 100 + 5 - 15 = 90.
  const int top = below_ ? box.top() + box.height() + offsetY_ : box.top() + offsetY_ - label_->height();
  label_->move(box.left() + offsetX_, top);
}

void TOvcLabelInfo::ControlShown(bool shown)
{
  if (label_)
    label_->setVisible(shown);
}

}  // namespace controls
