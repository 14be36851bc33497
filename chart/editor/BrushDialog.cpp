#include "chart/editor/BrushDialog.h"

#include "chart/editor/ColorSwatch.h"
#include "chart/editor/EditDialogs.h"
#include "platform/ExceptionBoundary.h"
#include "platform/RadioGroup.h"

#include <QGroupBox>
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
  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  SHColor = new TColorSwatch(GroupBox1);
  SHColor->setObjectName(QStringLiteral("SHColor"));
  BColor = new QPushButton(QStringLiteral("&Color..."), GroupBox1);
  BColor->setObjectName(QStringLiteral("BColor"));
  Button2 = new QPushButton(QStringLiteral("OK"), this);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button3 = new QPushButton(QStringLiteral("Cancel"), this);
  Button3->setObjectName(QStringLiteral("Button3"));

  auto* colorRow = new QHBoxLayout(GroupBox1);
  colorRow->addWidget(BColor);
  colorRow->addWidget(SHColor);
  auto* right = new QVBoxLayout;
  right->addWidget(GroupBox1);
  right->addStretch();
  right->addWidget(Button2);
  right->addWidget(Button3);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(RGStyle);
  layout->addLayout(right);

  RGStyle->OnClick = [this] { RGStyleClick(); };
  SHColor->OnClick = [this] { BColorClick(); };
  connect(BColor, &QPushButton::clicked, this, platform::Guarded([this](bool) { BColorClick(); }));
  BindModalButton(Button2, platform::mrOk);
  BindModalButton(Button3, platform::mrCancel);
  SetDefaultButton(Button2);
  SetCancelButton(Button3);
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
  const bool fills = brush_->Style() != platform::TBrushStyle::bsClear;
  SHColor->SetColor(brush_->Color());
  SHColor->setVisible(fills);
  BColor->setEnabled(fills);
}

void TBrushDialog::RGStyleClick()
{
  if (!brush_ || RGStyle->ItemIndex() < 0)
    return;
  brush_->SetStyle(platform::TBrushStyle(RGStyle->ItemIndex()));
  ShowColor();
}

void TBrushDialog::BColorClick()
{
  if (!brush_)
    return;
  brush_->SetColor(EditColor(this, brush_->Color()));
  ShowColor();
}

}  // namespace chart
