// The axis page's controls and their wiring.
#include "chart/editor/pages/AxisPage.h"

#include "chart/editor/EditDialogs.h"
#include "chart/model/ChartAxis.h"
#include "platform/ExceptionBoundary.h"
#include "platform/PageControl.h"
#include "platform/RadioGroup.h"
#include "platform/UpDown.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace chart {

namespace {

template <class Widget>
Widget* Named(Widget* widget, const char* name)
{
  // Gives the widget the object name that the rest of the editor finds it by.
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

QCheckBox* CheckBox(QWidget* parent, const char* caption, const char* name, std::function<void()> clicked)
{
  auto* box = Named(new QCheckBox(QString::fromLatin1(caption), parent), name);
  // The connection uses parent as its context, so it ends with the parent; the handler runs inside
  // platform::Guarded, the boundary that CBLogarithmicClick rethrows to.
  QObject::connect(box, &QCheckBox::clicked, parent,
                   platform::Guarded([clicked = std::move(clicked)](bool) { clicked(); }));
  return box;
}

QPushButton* ActionButton(QWidget* parent, const char* caption, const char* name, std::function<void()> clicked)
{
  auto* button = Named(new QPushButton(QString::fromLatin1(caption), parent), name);
  // The connection is wired as for CheckBox: parent is its context and the handler runs inside
  // Guarded.
  QObject::connect(button, &QPushButton::clicked, parent,
                   platform::Guarded([clicked = std::move(clicked)](bool) { clicked(); }));
  return button;
}

QLabel* Caption(QWidget* parent, const char* text, QWidget* buddy = nullptr)
{
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  // With a buddy, the label's & shortcut moves focus to that edit.
  if (buddy)
    label->setBuddy(buddy);
  return label;
}

// A label, an edit and its up-down in one row of grid.
void AddSpinRow(QGridLayout& grid, int row, const char* caption, QLineEdit* edit, platform::UpDown* upDown,
                int column = 0)
{
  // The label goes in the given column and the edit and up-down share the next one, so a row can
  // hold two such pairs.
  grid.addWidget(Caption(edit->parentWidget(), caption, edit), row, column);
  auto* cell = new QHBoxLayout;
  cell->setSpacing(0);
  cell->addWidget(edit);
  cell->addWidget(upDown);
  // The stretch keeps the edit and up-down at their fixed sizes on the left of the cell.
  cell->addStretch();
  grid.addLayout(cell, row, column + 1);
}

}  // namespace

QLineEdit* TFormTeeAxis::AddSpin(QWidget* parent, const char* editName, const char* upDownName,
                                 platform::UpDown*& upDown, int min, int max, int step,
                                 std::function<void(int)> changed)
{
  auto* edit = Named(new QLineEdit(parent), editName);
  edit->setFixedWidth(44);
  // The up-down is written through the reference, so the caller's member pointer, such as
  // UDTitleAngle, is set here.
  upDown = Named(new platform::UpDown(parent), upDownName);
  upDown->SetMin(min);
  upDown->SetMax(max);
  // step is the amount one click adds; an angle step of 90 moves through 0, 90, 180, 270 and 360.
  upDown->SetIncrement(step);
  // Associating the edit makes a step show up as edit text, so typed and stepped values both reach
  // the textChanged handler below.
  upDown->SetAssociate(edit);
  upDown->setFixedHeight(edit->sizeHint().height());
  // The handler keeps this up-down so that it can read the current range each time it runs.
  platform::UpDown* range = upDown;
  connect(edit, &QLineEdit::textChanged, this,
          platform::Guarded([this, edit, range, changed = std::move(changed)](const QString&) {
            // The Fill functions set the edits' text, and setText emits textChanged; without this
            // check, loading a tab would write every value back to the axis.
            if (filling_)
              return;
            bool ok = false;
            const int typed = edit->text().trimmed().toInt(&ok);
            // Text that is not a whole number, such as an empty edit or "12a", changes nothing. A
            // number outside the range is clamped, so 400 typed into a 0 to 360 edit gives 360,
            // and "-150" in a -100 to 100 edit gives -100.
            if (ok)
              changed(std::clamp(typed, range->Min(), range->Max()));
          }));
  return edit;
}

void TFormTeeAxis::BuildCommon()
{
  CBShow = CheckBox(this, "&Show Axis", "CBShow", [this] { CBShowClick(); });
  RGWhich = Named(new platform::RadioGroup(this), "RGWhich");
  RGWhich->setTitle(QStringLiteral("Axis:"));
  // The items must stay in TAxisItem order, because RGWhichClick picks the axis by item index.
  RGWhich->SetItems({QStringLiteral("&Left"), QStringLiteral("&Right"), QStringLiteral("&Top"),
                     QStringLiteral("&Bottom"), QStringLiteral("&Depth")});
  RGWhich->OnClick = [this] { RGWhichClick(); };
  CBVisible = CheckBox(this, "&Visible", "CBVisible", [this] { CBVisibleClick(); });
  PageAxis = Named(new platform::TPageControl(this), "PageAxis");
  PageAxis->SetHotTrack(true);
  TabScales = &PageAxis->AddPage(QStringLiteral("TabScales"), QStringLiteral("Scales"));
  TabTitle = &PageAxis->AddPage(QStringLiteral("TabTitle"), QStringLiteral("Title"));
  TabLabels = &PageAxis->AddPage(QStringLiteral("TabLabels"), QStringLiteral("Labels"));
  TabTicks = &PageAxis->AddPage(QStringLiteral("TabTicks"), QStringLiteral("Ticks"));
  TabPositions = &PageAxis->AddPage(QStringLiteral("TabPositions"), QStringLiteral("Position"));
  // The controls ignore their change events from before the change until the new tab is filled.
  PageAxis->OnChanging = [this](bool&) { filling_ = true; };
  for (platform::TTabSheet* sheet : {TabScales, TabTitle, TabLabels, TabTicks, TabPositions})
    sheet->OnShow = [this] { FillActiveTab(); };

  auto* left = new QVBoxLayout;
  left->addWidget(CBShow);
  left->addWidget(RGWhich);
  left->addWidget(CBVisible);
  left->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left);
  // The stretch factor 1 gives all extra width to the tabs, leaving the left column at its natural
  // size.
  layout->addWidget(PageAxis, 1);
}

void TFormTeeAxis::BuildScales()
{
  QWidget* tab = TabScales;
  CBAutomatic = CheckBox(tab, "&Automatic", "CBAutomatic", [this] { CBAutomaticClick(); });
  // The maximum and minimum Auto boxes share one handler; the flag says which bound changed.
  CBAutoMax = CheckBox(tab, "A&uto", "CBAutoMax", [this] { CBAutoMaxClick(true); });
  CBAutoMin = CheckBox(tab, "Aut&o", "CBAutoMin", [this] { CBAutoMaxClick(false); });
  LAxisMax = Named(new QLabel(QStringLiteral("(max)"), tab), "LAxisMax");
  LAxisMin = Named(new QLabel(QStringLiteral("(min)"), tab), "LAxisMin");
  BAxisMax = ActionButton(tab, "C&hange...", "BAxisMax", [this] { BAxisMaxClick(true); });
  BAxisMin = ActionButton(tab, "Chan&ge...", "BAxisMin", [this] { BAxisMaxClick(false); });
  LAxisIncre = Named(new QLabel(QStringLiteral("(increment)"), tab), "LAxisIncre");
  BIncre = ActionButton(tab, "&Change...", "BIncre", [this] { BIncreClick(); });
  CBLogarithmic = CheckBox(tab, "Logarith&mic", "CBLogarithmic", [this] { CBLogarithmicClick(); });
  CBInverted = CheckBox(tab, "&Inverted", "CBInverted", [this] { CBInvertedClick(); });

  auto* grid = new QGridLayout(tab);
  // Column 0 holds the captions, 1 the Auto boxes, 2 the current values and 3 the Change buttons.
  grid->addWidget(CBAutomatic, 0, 0, 1, 3);
  grid->addWidget(Caption(tab, "Maximum:"), 1, 0);
  grid->addWidget(CBAutoMax, 1, 1);
  grid->addWidget(LAxisMax, 1, 2);
  grid->addWidget(BAxisMax, 1, 3);
  grid->addWidget(Caption(tab, "Minimum:"), 2, 0);
  grid->addWidget(CBAutoMin, 2, 1);
  grid->addWidget(LAxisMin, 2, 2);
  grid->addWidget(BAxisMin, 2, 3);
  grid->addWidget(Caption(tab, "Desired Increment:"), 3, 0, 1, 2);
  grid->addWidget(LAxisIncre, 3, 2);
  grid->addWidget(BIncre, 3, 3);
  grid->addWidget(CBLogarithmic, 4, 0, 1, 2);
  grid->addWidget(CBInverted, 4, 2, 1, 2);
  grid->setRowStretch(5, 1);
}

void TFormTeeAxis::BuildTitle()
{
  QWidget* tab = TabTitle;
  ETitle = Named(new QLineEdit(tab), "ETitle");
  connect(ETitle, &QLineEdit::textChanged, this, platform::Guarded([this](const QString& text) {
            // The caption is set on each keystroke, including a cleared edit, which sets an empty
            // caption.
            if (!filling_)
              axis_->Title().SetCaption(text);
          }));
  BTitleFont = ActionButton(tab, "F&ont...", "BTitleFont", [this] { EditFont(this, axis_->Title().Font()); });
  // A full turn is no turn: 360 shows the title as 0 does.
  SETitleAngle = AddSpin(tab, "SETitleAngle", "UDTitleAngle", UDTitleAngle, 0, 360, 90,
                         [this](int angle) { axis_->Title().SetAngle(angle % 360); });
  SETitleSize = AddSpin(tab, "SETitleSize", "UDTitleSize", UDTitleSize, 0, 1000, 1,
                        [this](int size) { axis_->SetTitleSize(size); });
  auto* grid = new QGridLayout(tab);
  grid->addWidget(Caption(tab, "T&itle:", ETitle), 0, 0);
  grid->addWidget(ETitle, 0, 1);
  grid->addWidget(BTitleFont, 0, 2);
  AddSpinRow(*grid, 1, "&Angle:", SETitleAngle, UDTitleAngle);
  AddSpinRow(*grid, 2, "Si&ze:", SETitleSize, UDTitleSize);
  grid->setRowStretch(3, 1);
}

void TFormTeeAxis::BuildLabels()
{
  QWidget* tab = TabLabels;
  CBLabels = CheckBox(tab, "V&isible", "CBLabels", [this] { axis_->SetLabels(CBLabels->isChecked()); });
  CBOnAxis = CheckBox(tab, "Label On A&xis", "CBOnAxis", [this] { axis_->SetLabelsOnAxis(CBOnAxis->isChecked()); });
  CBRoundFirst = CheckBox(tab, "Ro&und First", "CBRoundFirst",
                          [this] { axis_->SetRoundFirstLabel(CBRoundFirst->isChecked()); });
  CBMultiline = CheckBox(tab, "Multi-lin&e", "CBMultiline",
                         [this] { axis_->SetLabelsMultiLine(CBMultiline->isChecked()); });
  EValuesFormat = Named(new QLineEdit(tab), "EValuesFormat");
  LabelAxisFormat = Named(Caption(tab, "Labels For&mat:", EValuesFormat), "LabelAxisFormat");
  connect(EValuesFormat, &QLineEdit::textChanged, this,
          platform::Guarded([this](const QString&) { EValuesFormatChange(); }));
  SESepar = AddSpin(tab, "SESepar", "UDSepar", UDSepar, 0, 100, 10,
                    [this](int percent) { axis_->SetLabelsSeparation(percent); });
  SELabelsSize = AddSpin(tab, "SELabelsSize", "UDLabelsSize", UDLabelsSize, 0, 1000, 1,
                         [this](int size) { axis_->SetLabelsSize(size); });
  SELabelsAngle = AddSpin(tab, "SELabelsAngle", "UDLabelsAngle", UDLabelsAngle, 0, 360, 90,
                          [this](int angle) { axis_->SetLabelsAngle(angle % 360); });
  BLabelsFont = ActionButton(tab, "F&ont...", "BLabelsFont", [this] { BLabelsFontClick(); });
  RGLabelStyle = Named(new platform::RadioGroup(tab), "RGLabelStyle");
  RGLabelStyle->setTitle(QStringLiteral("St&yle:"));
  RGLabelStyle->SetColumns(3);
  // The ItemIndex is cast straight to TAxisLabelStyle, so these items must follow that enum's
  // order.
  RGLabelStyle->SetItems({QStringLiteral("Auto"), QStringLiteral("None"), QStringLiteral("Value"),
                          QStringLiteral("Mark"), QStringLiteral("Text")});
  // Unlike the check boxes, this OnClick does not check filling_, so whether it fires when
  // FillLabels sets the index depends on RadioGroup.
  RGLabelStyle->OnClick = [this] { axis_->SetLabelStyle(TAxisLabelStyle(RGLabelStyle->ItemIndex())); };

  auto* grid = new QGridLayout(tab);
  grid->addWidget(CBLabels, 0, 0);
  grid->addWidget(CBOnAxis, 0, 1);
  grid->addWidget(CBRoundFirst, 1, 0);
  grid->addWidget(CBMultiline, 1, 1);
  grid->addWidget(LabelAxisFormat, 2, 0);
  grid->addWidget(EValuesFormat, 2, 1, 1, 3);
  AddSpinRow(*grid, 3, "Min. Se&paration %:", SESepar, UDSepar);
  AddSpinRow(*grid, 4, "Si&ze:", SELabelsSize, UDLabelsSize);
  // The angle pair goes in columns 2 and 3 of the separation row, and the font button takes column
  // 3 of the size row.
  AddSpinRow(*grid, 3, "&Angle:", SELabelsAngle, UDLabelsAngle, 2);
  grid->addWidget(BLabelsFont, 4, 3);
  grid->addWidget(RGLabelStyle, 5, 0, 1, 4);
  grid->setRowStretch(6, 1);
}

void TFormTeeAxis::BuildTicks()
{
  QWidget* tab = TabTicks;
  BAxisPen = ActionButton(tab, "&Axis Border...", "BAxisPen", [this] { EditChartPen(this, axis_->Axis()); });
  BTickPen = ActionButton(tab, "T&icks...", "BTickPen", [this] { EditChartPen(this, axis_->Ticks()); });
  SEAxisTickLength = AddSpin(tab, "SEAxisTickLength", "UDAxisTickLength", UDAxisTickLength, 0, 1000, 1,
                             [this](int pixels) { axis_->SetTickLength(pixels); });
  BTickInner = ActionButton(tab, "I&nner...", "BTickInner", [this] { EditChartPen(this, axis_->TicksInner()); });
  SEInnerTicksLength = AddSpin(tab, "SEInnerTicksLength", "UDInnerTicksLength", UDInnerTicksLength, 0, 1000, 1,
                               [this](int pixels) { axis_->SetTickInnerLength(pixels); });
  BTickMinor = ActionButton(tab, "&Minor...", "BTickMinor", [this] { EditChartPen(this, axis_->MinorTicks()); });
  SEAxisMinorTickLen = AddSpin(tab, "SEAxisMinorTickLen", "UDAxisMinorTickLen", UDAxisMinorTickLen, 0, 1000, 1,
                               [this](int pixels) { axis_->SetMinorTickLength(pixels); });
  SEMinorCount = AddSpin(tab, "SEMinorCount", "UDMinorCount", UDMinorCount, 0, 1000, 1,
                         [this](int count) { axis_->SetMinorTickCount(count); });
  CBTickOnLabels = CheckBox(tab, "At Labels Onl&y", "CBTickOnLabels",
                            [this] { axis_->SetTickOnLabelsOnly(CBTickOnLabels->isChecked()); });
  BAxisGrid = ActionButton(tab, "&Grid Border...", "BAxisGrid", [this] { EditChartPen(this, axis_->Grid()); });
  CBGridCentered = CheckBox(tab, "C&entered", "CBGridCentered", [this] {
    // SideAxis is null when the edited axis is not a TChartAxis, and then the click changes
    // nothing.
    if (TChartAxis* side = SideAxis())
      side->SetGridCentered(CBGridCentered->isChecked());
  });

  auto* grid = new QGridLayout(tab);
  grid->addWidget(BAxisPen, 0, 0);
  grid->addWidget(BTickPen, 1, 0);
  // The length pairs start in column 1, beside their pen buttons in column 0.
  AddSpinRow(*grid, 1, "Len:", SEAxisTickLength, UDAxisTickLength, 1);
  grid->addWidget(BTickInner, 2, 0);
  AddSpinRow(*grid, 2, "Len:", SEInnerTicksLength, UDInnerTicksLength, 1);
  grid->addWidget(BTickMinor, 3, 0);
  AddSpinRow(*grid, 3, "Len:", SEAxisMinorTickLen, UDAxisMinorTickLen, 1);
  AddSpinRow(*grid, 4, "&Count:", SEMinorCount, UDMinorCount, 1);
  grid->addWidget(CBTickOnLabels, 5, 0);
  grid->addWidget(BAxisGrid, 6, 0);
  grid->addWidget(CBGridCentered, 6, 1);
  grid->setRowStretch(7, 1);
}

void TFormTeeAxis::BuildPosition()
{
  QWidget* tab = TabPositions;
  // Position may be negative, from -100 to 100; start and end are limited to 0 to 100.
  EPos = AddSpin(tab, "EPos", "UDPos", UDPos, -100, 100, 1, [this](int percent) {
    // The depth axis, or any axis that is not a TChartAxis, ignores the position, as it ignores
    // CBGridCentered.
    if (TChartAxis* side = SideAxis())
      side->SetPositionPercent(percent);
  });
  EStart = AddSpin(tab, "EStart", "UDStart", UDStart, 0, 100, 1, [this](int start) { EStartChange(start); });
  EEnd = AddSpin(tab, "EEnd", "UDEnd", UDEnd, 0, 100, 1, [this](int end) { EEndChange(end); });
  auto* grid = new QGridLayout(tab);
  AddSpinRow(*grid, 0, "&Position %:", EPos, UDPos);
  AddSpinRow(*grid, 1, "St&art %:", EStart, UDStart);
  AddSpinRow(*grid, 2, "&End %:", EEnd, UDEnd);
  grid->setRowStretch(3, 1);
  // Column 2 takes the spare width, which keeps the spin pairs narrow.
  grid->setColumnStretch(2, 1);
}

}  // namespace chart
