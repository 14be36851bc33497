/*
 * TPenDialog edits a pen in place, and SetPen must be called before the dialog shows. FormShow
 * snapshots the pen into backup_ and fills the controls while showing_ is set, so their change
 * handlers ignore the fill. Each control handler then writes its value straight into the pen, and
 * RestoreTool copies the snapshot back.
 */
#include "chart/editor/PenDialog.h"

#include "chart/editor/ColorGroup.h"
#include "chart/editor/EditDialogs.h"
#include "platform/ExceptionBoundary.h"
#include "platform/RadioGroup.h"
#include "platform/UpDown.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace chart {

namespace {
constexpr int kSmallDotsItem = 5;  // after the five pen styles
}

TPenDialog::TPenDialog(QWidget* owner) : TToolDialog(owner, "PenDialog", QStringLiteral("Border Color Editor"))
{
  CBVisible = new QCheckBox(QStringLiteral("&Visible"), this);
  CBVisible->setObjectName(QStringLiteral("CBVisible"));
  LWidth = new QLabel(QStringLiteral("&Width:"), this);
  LWidth->setObjectName(QStringLiteral("LWidth"));
  SEWidth = new QLineEdit(QStringLiteral("1"), this);
  SEWidth->setObjectName(QStringLiteral("SEWidth"));
  SEWidth->setFixedWidth(40);
  LWidth->setBuddy(SEWidth);
  UDWidth = new platform::UpDown(this);
  UDWidth->setObjectName(QStringLiteral("UDWidth"));
  // The range 1 to 1000 is also the clamp SEWidthChange applies to typed widths.
  UDWidth->SetMin(1);
  UDWidth->SetMax(1000);
  UDWidth->SetAssociate(SEWidth);
  UDWidth->setFixedHeight(SEWidth->sizeHint().height());
  RGStyle = new platform::RadioGroup(this);
  RGStyle->setObjectName(QStringLiteral("RGStyle"));
  RGStyle->setTitle(QStringLiteral("&Style:"));
  MakeColorGroupAndButtons();

  auto* widthRow = new QHBoxLayout;
  widthRow->setSpacing(0);
  widthRow->addWidget(LWidth);
  widthRow->addSpacing(6);
  widthRow->addWidget(SEWidth);
  widthRow->addWidget(UDWidth);
  widthRow->addStretch();
  auto* left = new QVBoxLayout;
  left->addWidget(CBVisible);
  left->addLayout(widthRow);
  left->addWidget(ColorGroup);
  left->addStretch();
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(OkButton);
  buttons->addWidget(CancelButton);
  buttons->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left);
  layout->addWidget(RGStyle);
  layout->addLayout(buttons);

  RGStyle->OnClick = [this] { RGStyleClick(); };
  connect(SEWidth, &QLineEdit::textChanged, this, platform::Guarded([this](const QString&) { SEWidthChange(); }));
  connect(CBVisible, &QCheckBox::clicked, this, platform::Guarded([this](bool) { CBVisibleClick(); }));
}

TPenDialog::~TPenDialog() = default;

void TPenDialog::SetPen(platform::TPen& pen)
{
  pen_ = &pen;
  chartPen_ = nullptr;
}

void TPenDialog::SetPen(TChartPen& pen)
{
  pen_ = &pen;
  chartPen_ = &pen;
}

void TPenDialog::FormShow()
{
  if (!pen_)
    return;
  showing_ = true;
  // A fresh snapshot is taken on every show, so a restore returns the pen to its state at the
  // latest show.
  backup_.emplace();
  if (chartPen_)
    backup_->Assign(*chartPen_);
  else
    backup_->platform::TPen::Assign(*pen_);
  QStringList styles = {QStringLiteral("Solid"), QStringLiteral("Dash"), QStringLiteral("Dot"),
                        QStringLiteral("Dash Dot"), QStringLiteral("Dash Dot Dot")};
  // "Small Dots" is offered only for chart pens, as item 5 after the five styles.
  if (chartPen_)
    styles << QStringLiteral("Small Dots");
  RGStyle->SetItems(styles);
  const int style = int(pen_->Style());
  // Small dots take priority over the style. A style value of 5 or more matches no listed item and
  // selects none (-1).
  RGStyle->SetItemIndex(chartPen_ && chartPen_->SmallDots() ? kSmallDotsItem : style < kSmallDotsItem ? style : -1);
  CBVisible->setVisible(chartPen_ != nullptr);
  if (chartPen_)
    CBVisible->setChecked(chartPen_->Visible());
  UDWidth->SetPosition(pen_->Width());
  // Styles can be chosen only at width 1; SEWidthChange keeps this in step as the width changes.
  RGStyle->setEnabled(pen_->Width() == 1);
  ColorGroup->SetColor(pen_->Color());
  ColorGroup->SetPaints(true);
  showing_ = false;
}

void TPenDialog::RGStyleClick()
{
  if (showing_ || !pen_)
    return;
  const int item = RGStyle->ItemIndex();
  // Choosing small dots leaves the pen's style unchanged. Any other item clears small dots and
  // sets the style by index, so item 2 gives TPenStyle(2).
  if (chartPen_ && item == kSmallDotsItem) {
    chartPen_->SetSmallDots(true);
    return;
  }
  // -1 (nothing selected) changes nothing.
  if (item < 0)
    return;
  if (chartPen_)
    chartPen_->SetSmallDots(false);
  pen_->SetStyle(platform::TPenStyle(item));
}

void TPenDialog::SEWidthChange()
{
  if (showing_ || !pen_)
    return;
  bool ok = false;
  const int typed = SEWidth->text().trimmed().toInt(&ok);
  if (!ok)
    return;  // nothing to take yet
  // For example, typing 0 sets width 1 and typing 5000 sets 1000; the edit's text itself stays as
  // typed.
  const int width = std::clamp(typed, UDWidth->Min(), UDWidth->Max());
  pen_->SetWidth(width);
  RGStyle->setEnabled(width == 1);
}

void TPenDialog::CBVisibleClick()
{
  if (showing_ || !chartPen_)
    return;
  chartPen_->SetVisible(CBVisible->isChecked());
}

void TPenDialog::ColorClick()
{
  if (!pen_)
    return;
  // Cancelling the colour dialog returns the old colour, so the pen keeps the colour it had.
  pen_->SetColor(EditColor(this, pen_->Color()));
  ColorGroup->SetColor(pen_->Color());
}

void TPenDialog::RestoreTool()
{
  if (!pen_ || !backup_)
    return;
  // A platform pen has no visibility or small dots, so a plain Assign restores all of it.
  if (!chartPen_) {
    pen_->Assign(*backup_);
    return;
  }
  chartPen_->Assign(*backup_);
  if (chartPen_->OnChange)
    chartPen_->OnChange();  // the flags alone come back silently
}

}  // namespace chart
