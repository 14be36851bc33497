/*
 * Builds a frame that holds a Color... button beside a colour swatch. The button and a click on
 * the swatch both go through the same lambda to OnClick, which may be left empty.
 */
#include "chart/editor/ColorGroup.h"

#include "chart/editor/ColorSwatch.h"
#include "platform/ExceptionBoundary.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace chart {

TColorGroup::TColorGroup(QWidget* parent) : QGroupBox(parent)
{
  setObjectName(QStringLiteral("ColorGroup"));
  Swatch = new TColorSwatch(this);
  Swatch->setObjectName(QStringLiteral("ColorSwatch"));
  ColorButton = new QPushButton(QStringLiteral("&Color..."), this);
  ColorButton->setObjectName(QStringLiteral("ColorButton"));
  auto* row = new QHBoxLayout(this);
  row->addWidget(ColorButton);
  row->addWidget(Swatch);

  const auto click = [this] {
    if (OnClick)
      OnClick();
  };
  Swatch->OnClick = click;
  connect(ColorButton, &QPushButton::clicked, this, platform::Guarded([click](bool) { click(); }));
}

void TColorGroup::SetColor(platform::TColor color)
{
  Swatch->SetColor(color);
}

void TColorGroup::SetPaints(bool paints)
{
  // Hiding the swatch and disabling the button together means a tool that does not paint offers no
  // colour to pick.
  Swatch->setVisible(paints);
  ColorButton->setEnabled(paints);
}

}  // namespace chart
