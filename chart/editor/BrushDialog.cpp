#include "chart/editor/BrushDialog.h"

#include "chart/editor/ColorGroup.h"
#include "chart/editor/EditDialogs.h"
#include "platform/RadioGroup.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace chart {

TBrushDialog::TBrushDialog(QWidget* owner) : Form(owner)
{
  setObjectName(QStringLiteral("BrushDialog"));
  setWindowTitle(QStringLiteral("Pattern Color Editor"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);

  RGStyle = new platform::RadioGroup(this);
  RGStyle->setObjectName(QStringLiteral("RGStyle"));
  RGStyle->setTitle(QStringLiteral("Style:"));
  // In the order of the brush styles.
  RGStyle->SetItems({QStringLiteral("&Solid"), QStringLiteral("&None"), QStringLiteral("&Horizontal"),
                     QStringLiteral("&Vertical"), QStringLiteral("&Diagonal"), QStringLiteral("&Back.Diagonal"),
                     QStringLiteral("C&ross"), QStringLiteral("D&iagonal Cross")});
  ColorGroup = new TColorGroup(this);
  OkButton = new QPushButton(QStringLiteral("OK"), this);
  OkButton->setObjectName(QStringLiteral("OkButton"));
  CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
  CancelButton->setObjectName(QStringLiteral("CancelButton"));

  auto* right = new QVBoxLayout;
  right->addWidget(ColorGroup);
  right->addStretch();
  right->addWidget(OkButton);
  right->addWidget(CancelButton);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(RGStyle);
  layout->addLayout(right);

  RGStyle->OnClick = [this] { RGStyleClick(); };
  ColorGroup->OnClick = [this] { ColorClick(); };
  BindModalButton(OkButton, platform::mrOk);
  BindModalButton(CancelButton, platform::mrCancel);
  SetDefaultButton(OkButton);
  SetCancelButton(CancelButton);
}

TBrushDialog::~TBrushDialog() = default;

bool TBrushDialog::Execute()
{
  const bool ok = ShowModal() == platform::mrOk;
  if (!ok && brush_ && backup_)
    brush_->SetData(*backup_);
  backup_.reset();
  return ok;
}

void TBrushDialog::showEvent(QShowEvent* event)
{
  Form::showEvent(event);
  if (!event->spontaneous())
    FormShow();
}

void TBrushDialog::FormShow()
{
  if (!brush_)
    return;
  backup_ = brush_->Data();
  RGStyle->SetItemIndex(int(brush_->Style()));
  ShowColor();
}

void TBrushDialog::ShowColor()
{
  ColorGroup->SetColor(brush_->Color());
  ColorGroup->SetPaints(brush_->Style() != platform::TBrushStyle::bsClear);
}

void TBrushDialog::RGStyleClick()
{
  if (!brush_ || RGStyle->ItemIndex() < 0)
    return;
  brush_->SetStyle(platform::TBrushStyle(RGStyle->ItemIndex()));
  ShowColor();
}

void TBrushDialog::ColorClick()
{
  if (!brush_)
    return;
  brush_->SetColor(EditColor(this, brush_->Color()));
  ShowColor();
}

}  // namespace chart
