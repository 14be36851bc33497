/*
 * Supplies the building blocks of the series forms. TFormGrid places each control in the next grid
 * row, with its caption in column 0 and the control in column 1, or across both columns when there
 * is no caption; the spare column and the row under the last control take all extra space.
 * TSpinEdit groups a caption, an edit and up-down buttons and forwards whole numbers typed into
 * the edit. TypedNumber and TypedInteger parse with the C locale, leave the value untouched on
 * failure, and RunGuarded hands each handler to platform::Guard.
 */
#include "chart/editor/forms/FormControls.h"

#include "chart/support/LibraryItems.h"
#include "platform/Cursors.h"
#include "platform/ExceptionBoundary.h"
#include "platform/RadioGroup.h"
#include "platform/UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

namespace chart {

bool TypedNumber(const QString& text, double& value)
{
  bool ok = false;
  // The C locale makes the decimal point '.' whatever the user's locale; trimming lets " 2 " read
  // as 2.
  const double typed = QLocale::c().toDouble(text.trimmed(), &ok);
  if (ok) value = typed;
  return ok;
}

bool TypedInteger(const QString& text, int& value)
{
  bool ok = false;
  const int typed = QLocale::c().toInt(text.trimmed(), &ok);
  if (ok) value = typed;
  return ok;
}

void TSpinEdit::SetVisible(bool visible) const
{
  Label->setVisible(visible);
  Edit->setVisible(visible);
  Buttons->setVisible(visible);
}

void TSpinEdit::SetEnabled(bool enabled) const
{
  Label->setEnabled(enabled);
  Edit->setEnabled(enabled);
  Buttons->setEnabled(enabled);
}

void TSpinEdit::SetPosition(int position) const
{
  Buttons->SetPosition(position);
  // setText emits textChanged, so setting a position also runs the OnValue handlers; handlers that
  // must not write while a form is loading check for that themselves.
  Edit->setText(QString::number(position));  // a position outside the range still shows as it is
}

void TSpinEdit::OnValue(std::function<void(int)> onValue) const
{
  // Edit is the context object, so the connection ends when the edit is destroyed.
  QObject::connect(Edit, &QLineEdit::textChanged, Edit, [onValue = std::move(onValue)](const QString& text) {
    int value = 0;
    // Half-typed text such as "-" gives no call, so the last whole number stays in effect.
    if (TypedInteger(text, value))
      RunGuarded([&] { onValue(value); });
  });
}

TFormGrid::TFormGrid(QWidget* parent) : parent_(parent), layout_(new QGridLayout(parent))
{
  // Room the form does not need goes to an empty last column and row: the controls keep their size and
  // sit from the top left of the tab, however large the window is made.
  layout_->setColumnStretch(kSpareColumn, 1);
  // Until a control is placed, row 0 takes the spare height.
  layout_->setRowStretch(0, 1);
}

// lastLabel_ is reset on every placement, so LastLabel returns null after a control placed without
// a caption.
void TFormGrid::Place(QWidget* control, QLabel* label)
{
  lastLabel_ = label;
  if (label) {
    label->setBuddy(control);
    layout_->addWidget(label, row_, 0);
    layout_->addWidget(control, row_, 1);
  } else {
    layout_->addWidget(control, row_, 0, 1, 2);
  }
  // Trace: placing into row 0 gives it stretch 0, moves row_ to 1 and stretches row 1, so only the
  // empty row below the last control grows.
  layout_->setRowStretch(row_, 0);
  ++row_;
  layout_->setRowStretch(row_, 1);
}

QCheckBox* TFormGrid::Check(const char* name, const QString& caption)
{
  return Placed(name, new QCheckBox(caption, parent_), nullptr);
}

QPushButton* TFormGrid::Button(const char* name, const QString& caption)
{
  return Placed(name, new QPushButton(caption, parent_), nullptr);
}

QComboBox* TFormGrid::Combo(const char* name, const QString& caption, const QStringList& items)
{
  auto* combo = new QComboBox(parent_);
  combo->setObjectName(QString::fromLatin1(name));
  combo->addItems(items);
  // Long lists scroll after twelve items.
  combo->setMaxVisibleItems(12);
  Place(combo, new QLabel(caption, parent_));
  return combo;
}

QLineEdit* TFormGrid::Edit(const char* name, const QString& caption, const QString& text)
{
  auto* edit = new QLineEdit(text, parent_);  // the children stay in the order they are placed
  // An empty caption makes the edit span both columns with no label.
  return Placed(name, edit, caption.isEmpty() ? nullptr : new QLabel(caption, parent_));
}

TSpinEdit TFormGrid::Spin(const char* name, const char* upDownName, const QString& caption, int min, int max,
                          int step, bool wrap)
{
  auto* holder = new QWidget(parent_);
  auto* row = new QHBoxLayout(holder);
  // Zero margins keep the edit and buttons aligned with controls in other rows.
  row->setContentsMargins(0, 0, 0, 0);
  TSpinEdit spin;
  spin.Edit = new QLineEdit(holder);
  spin.Edit->setObjectName(QString::fromLatin1(name));
  spin.Buttons = new platform::UpDown(holder);
  spin.Buttons->setObjectName(QString::fromLatin1(upDownName));
  spin.Buttons->SetMin(min);
  spin.Buttons->SetMax(max);
  spin.Buttons->SetIncrement(step);
  spin.Buttons->SetWrap(wrap);
  spin.Buttons->SetAssociate(spin.Edit);
  row->addWidget(spin.Edit);
  row->addWidget(spin.Buttons);
  spin.Label = new QLabel(caption, parent_);
  Place(holder, spin.Label);
  // Place made the holder the buddy; pointing it at the edit sends the caption's shortcut to the
  // text field.
  spin.Label->setBuddy(spin.Edit);
  return spin;
}

QPlainTextEdit* TFormGrid::Memo(const char* name, const QString& caption)
{
  auto* memo = new QPlainTextEdit(parent_);
  return Placed(name, memo, new QLabel(caption, parent_));
}

TColorSwatch* TFormGrid::Swatch(const char* name)
{
  return Placed(name, new TColorSwatch(parent_), nullptr);
}

QGroupBox* TFormGrid::Group(const char* name, const QString& caption)
{
  return Placed(name, new QGroupBox(caption, parent_), nullptr);
}

platform::RadioGroup* TFormGrid::Radios(const char* name, const QString& caption, const QStringList& items)
{
  auto* group = new platform::RadioGroup(parent_);
  group->setObjectName(QString::fromLatin1(name));
  group->setTitle(caption);
  group->SetItems(items);
  // The group's title serves as its caption, so it spans both columns.
  Place(group, nullptr);
  return group;
}

void RunGuarded(const std::function<void()>& handler) { platform::Guard(handler); }

}  // namespace chart
