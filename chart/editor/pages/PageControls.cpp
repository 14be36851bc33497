/*
 * Provides factory helpers that give editor widgets their object names and defaults, and
 * TNumberEdit. TNumberEdit pairs a line edit with a platform::UpDown in one row widget that takes
 * up a single layout cell. Pages set values through the up-down with SetPosition and read user
 * input back with Typed, which clamps to the up-down's range.
 */
#include "chart/editor/pages/PageControls.h"

#include "chart/support/LibraryItems.h"
#include "platform/Cursors.h"
#include "platform/ExceptionBoundary.h"
#include "platform/UpDown.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

namespace chart {

QCheckBox* NewCheckBox(QWidget* parent, const char* name, const QString& caption)
{
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption)
{
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  // With auto-default off, pressing Enter in a dialog doesn't click whichever of these buttons
  // last had focus.
  button->setAutoDefault(false);
  return button;
}

QLabel* NewLabel(QWidget* parent, const QString& caption, QWidget* buddy)
{
  auto* label = new QLabel(caption, parent);
  if (buddy)
    label->setBuddy(buddy);
  return label;
}

std::optional<int> TNumberEdit::Typed() const
{
  bool ok = false;
  // The text is trimmed first, so " 12 " reads as 12. toInt fails on "", "abc" or values beyond
  // int, and those give no number.
  const int typed = Edit->text().trimmed().toInt(&ok);
  if (!ok)
    return std::nullopt;
  // With a range of 0..100, "250" gives 100 and "-3" gives 0.
  return std::clamp(typed, UpDown->Min(), UpDown->Max());
}

void TNumberEdit::SetPosition(int position) const { UpDown->SetPosition(position); }

TNumberEdit NewNumberEdit(QWidget* parent, const char* editName, const char* upDownName, int min, int max,
                          int increment)
{
  TNumberEdit result;
  // The row is owned by parent; the edit and the up-down are children of the row, so Row() places
  // both together.
  result.row_ = new QWidget(parent);
  auto* layout = new QHBoxLayout(result.row_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  result.Edit = new QLineEdit(result.row_);
  result.Edit->setObjectName(QString::fromLatin1(editName));
  result.Edit->setFixedWidth(48);
  result.UpDown = new platform::UpDown(result.row_);
  result.UpDown->setObjectName(QString::fromLatin1(upDownName));
  result.UpDown->SetMin(min);
  result.UpDown->SetMax(max);
  result.UpDown->SetIncrement(increment);
  result.UpDown->SetAssociate(result.Edit);
  // The up-down is matched to the edit's height so the two line up in the row.
  result.UpDown->setFixedHeight(result.Edit->sizeHint().height());
  layout->addWidget(result.Edit);
  layout->addWidget(result.UpDown);
  layout->addStretch();
  return result;
}

}  // namespace chart
