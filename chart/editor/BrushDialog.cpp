/*
 * Implements the brush editor. The constructor builds the style radio group beside the colour
 * group and the buttons. FormShow copies the brush's data into backup_ and shows its style and
 * colour. Style and colour clicks change the brush at once, and RestoreTool writes backup_ back.
 * Every handler returns early when no brush has been set.
 */
#include "chart/editor/BrushDialog.h"

#include "chart/editor/ColorGroup.h"
#include "chart/editor/EditDialogs.h"
#include "platform/RadioGroup.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace chart {

TBrushDialog::TBrushDialog(QWidget* owner) : TToolDialog(owner, "BrushDialog", QStringLiteral("Pattern Color Editor"))
{

  RGStyle = new platform::RadioGroup(this);
  RGStyle->setObjectName(QStringLiteral("RGStyle"));
  RGStyle->setTitle(QStringLiteral("Style:"));
  // In the order of the brush styles.
  RGStyle->SetItems({QStringLiteral("&Solid"), QStringLiteral("&None"), QStringLiteral("&Horizontal"),
                     QStringLiteral("&Vertical"), QStringLiteral("&Diagonal"), QStringLiteral("&Back.Diagonal"),
                     QStringLiteral("C&ross"), QStringLiteral("D&iagonal Cross")});
  MakeColorGroupAndButtons();

  auto* right = new QVBoxLayout;
  right->addWidget(ColorGroup);
  right->addStretch();
  right->addWidget(OkButton);
  right->addWidget(CancelButton);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(RGStyle);
  layout->addLayout(right);

  RGStyle->OnClick = [this] { RGStyleClick(); };
}

TBrushDialog::~TBrushDialog() = default;

void TBrushDialog::RestoreTool()
{
  // Restores nothing after ForgetKeptTool has cleared backup_, or when no brush was given.
  if (brush_ && backup_)
    brush_->SetData(*backup_);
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
  // A bsClear brush paints nothing, so the colour controls are switched off for it.
  ColorGroup->SetPaints(brush_->Style() != platform::TBrushStyle::bsClear);
}

void TBrushDialog::RGStyleClick()
{
  // An index of -1 (no item selected) leaves the brush unchanged.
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
