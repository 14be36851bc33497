/*
 * Builds the Settings page's widgets in group boxes, wires each one to write through to the
 * dialog's plot, and fills them from the plot and graph. Build must run before Connect, because
 * Connect attaches handlers to the widget pointers that Build sets, and the constructor keeps that
 * order. Most handlers write inside d_.Change; the rest call MarkChanged and, where needed,
 * ApplyIfLive themselves. The bar-style and picture-visibility handlers return early while
 * d_.Filling is set. Picture file names reach the graph only through LoadPictureFile, from both
 * the file-name edit and the browse button.
 */
#include "plotui/properties/SettingsPage.h"

#include "plotui/Plot.h"
#include "plotui/properties/GraphProperties.h"
#include "plotui/properties/PropertiesWidgets.h"

#include "plot/graph/Graph.h"
#include "plot/parts/Background.h"
#include "plot/parts/Frame.h"
#include "plot/support/GraphValidates.h"

#include "platform/FileDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace plotui {

TSettingsPage::TSettingsPage(TfmGraphProperties& dialog, QWidget* parent) : QWidget(parent), d_(dialog)
{
  Build();
  Connect();
}

// Lays out five group boxes on one grid. General spans rows 0 and 1 of column 0, and gradient and
// zoom stack in column 1. Picture and frame each span both columns below, and row 4 takes the
// spare height so the boxes stay at the top.
void TSettingsPage::Build()
{
  auto* general = new QGroupBox(this);
  edExaggerate = NamedEdit(general, "edExaggerate");
  lbView3D = Caption(general, QStringLiteral("View3D (%)"));
  edView3D = NamedEdit(general, "edView3D");
  lbBarStyle = Caption(general, QStringLiteral("Bar Style"));
  // The item order must follow plot::TBarStyle: the handler casts the chosen index straight to
  // that enum, and Fill selects the item by BarStyle().
  cbBarStyle = NamedCombo(general, "cbBarStyle",
                          {QStringLiteral("Clustered"), QStringLiteral("Z-Ordered"), QStringLiteral("Stacked"),
                           QStringLiteral("100% Stacked")});
  chClipMarkers = NamedCheck(general, "chClipMarkers", QStringLiteral("Clip Symbols"));
  bbPlotColor = NamedButton(general, "bbPlotColor", QStringLiteral("Plot Color..."));
  BitBtn3 = NamedButton(general, "BitBtn3", QStringLiteral("Back Color..."));
  auto* g = new QGridLayout(general);
  g->addWidget(Caption(general, QStringLiteral("Exaggerate (0 - maximize):")), 0, 0);
  g->addWidget(edExaggerate, 0, 1);
  g->addWidget(lbView3D, 1, 0);
  g->addWidget(edView3D, 1, 1);
  g->addWidget(lbBarStyle, 2, 0);
  g->addWidget(cbBarStyle, 2, 1);
  g->addWidget(chClipMarkers, 3, 0);
  g->addWidget(bbPlotColor, 4, 0);
  g->addWidget(BitBtn3, 4, 1);

  auto* gradient = new QGroupBox(QStringLiteral("Gradient"), this);
  // The items, like those of the picture and zoom style combos, are read as plain indices, cast to
  // the plot's style enum, so their order must match it.
  cbGradientStyle = NamedCombo(gradient, "cbGradientStyle",
                               {QStringLiteral("None"), QStringLiteral("LeftRight"), QStringLiteral("TopBottom")});
  btStartColor = NamedButton(gradient, "btStartColor", QStringLiteral("Start Color..."));
  btEndColor = NamedButton(gradient, "btEndColor", QStringLiteral("End Color..."));
  auto* gg = new QGridLayout(gradient);
  gg->addWidget(Caption(gradient, QStringLiteral("Direction")), 0, 0);
  gg->addWidget(cbGradientStyle, 0, 1);
  gg->addWidget(btStartColor, 1, 0);
  gg->addWidget(btEndColor, 1, 1);

  // The picture and zoom boxes are members, unlike the others, so the plot's switches can disable
  // each whole box at once.
  gbPicture = new QGroupBox(QStringLiteral("Picture"), this);
  gbPicture->setObjectName(QStringLiteral("gbPicture"));
  edPictureFileName = NamedEdit(gbPicture, "edPictureFileName");
  btBrowse = NamedButton(gbPicture, "btBrowse", QStringLiteral("Browse..."));
  chPictureVisible = NamedCheck(gbPicture, "chPictureVisible", QStringLiteral("Visible"));
  cbPictureStyle = NamedCombo(gbPicture, "cbPictureStyle",
                              {QStringLiteral("Stretch"), QStringLiteral("Fix"), QStringLiteral("Tile")});
  auto* gp = new QGridLayout(gbPicture);
  gp->addWidget(Caption(gbPicture, QStringLiteral("File Name")), 0, 0);
  gp->addWidget(edPictureFileName, 0, 1, 1, 2);
  gp->addWidget(btBrowse, 0, 3);
  gp->addWidget(chPictureVisible, 1, 0);
  gp->addWidget(Caption(gbPicture, QStringLiteral("Mode")), 1, 1);
  gp->addWidget(cbPictureStyle, 1, 2);

  gbZoom = new QGroupBox(QStringLiteral("Zoom"), this);
  gbZoom->setObjectName(QStringLiteral("gbZoom"));
  cbZoomStyle = NamedCombo(gbZoom, "cbZoomStyle", {QStringLiteral("Zoom In"), QStringLiteral("Zoom Out")});
  edZoomSteps = NamedEdit(gbZoom, "edZoomSteps");
  edZoomPerStep = NamedEdit(gbZoom, "edZoomPerStep");
  auto* gz = new QGridLayout(gbZoom);
  gz->addWidget(Caption(gbZoom, QStringLiteral("Style")), 0, 0);
  gz->addWidget(cbZoomStyle, 0, 1);
  gz->addWidget(Caption(gbZoom, QStringLiteral("Steps")), 1, 0);
  gz->addWidget(edZoomSteps, 1, 1);
  gz->addWidget(Caption(gbZoom, QStringLiteral("Change")), 2, 0);
  gz->addWidget(edZoomPerStep, 2, 1);

  auto* frame = new QGroupBox(QStringLiteral("Frame"), this);
  BitBtn1 = NamedButton(frame, "BitBtn1", QStringLiteral("Color..."));
  // The width edit is read-only, so the width changes only through the two step buttons, which
  // read this text back.
  Edit2 = NamedEdit(frame, "Edit2", QStringLiteral("1"));
  Edit2->setReadOnly(true);
  Edit2->setMaximumWidth(40);
  SpeedButton6 = StepButton(frame, "SpeedButton6", true);
  SpeedButton5 = StepButton(frame, "SpeedButton5", false);
  auto* steps = new QVBoxLayout;
  steps->setSpacing(0);
  steps->addWidget(SpeedButton6);
  steps->addWidget(SpeedButton5);
  auto* gf = new QHBoxLayout(frame);
  gf->addWidget(BitBtn1);
  gf->addWidget(Caption(frame, QStringLiteral("Width")));
  gf->addWidget(Edit2);
  gf->addLayout(steps);
  gf->addStretch();

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(general, 0, 0, 2, 1);
  grid->addWidget(gradient, 0, 1);
  grid->addWidget(gbZoom, 1, 1);
  grid->addWidget(gbPicture, 2, 0, 1, 2);
  grid->addWidget(frame, 3, 0, 1, 2);
  grid->setRowStretch(4, 1);
}

void TSettingsPage::Connect()
{
  // Only text that TypedReal accepts writes the exaggeration; on rejected text it returns no
  // validator, and the plot keeps its value.
  connect(edExaggerate, &QLineEdit::textChanged, this, [this] {
    if (plot::TRealValidate* v = d_.TypedReal(edExaggerate))
      d_.Change([this, v] { d_.Plot->SetExaggerate(v->GetValue()); });
  });
  // The 3-D depth is written and marked on every accepted keystroke, but a live apply waits for
  // Enter or for leaving the edit, when view3DApply runs.
  connect(edView3D, &QLineEdit::textChanged, this, [this] {
    if (plot::TRealValidate* v = d_.TypedReal(edView3D)) {
      d_.Plot->SetView3D(v->GetValue());
      d_.MarkChanged();
    }
  });
  const auto view3DApply = [this] {
    d_.MarkChanged();
    d_.ApplyIfLive();
  };
  d_.OnEnter(edView3D, view3DApply);
  d_.OnExit(edView3D, view3DApply);
  // The graph's bar layout is redone at once. A live apply follows only when the graph holds more
  // than one bar series, so with a single bar series nothing is applied here.
  connect(cbBarStyle, &QComboBox::activated, this, [this](int index) {
    if (d_.Filling)
      return;
    d_.Plot->SetBarStyle(plot::TBarStyle(index));
    d_.MarkChanged();
    d_.Graph->ApplyBarStyle();
    if (d_.Graph->GetBarSeriesCount() > 1)
      d_.ApplyIfLive();
  });
  connect(chClipMarkers, &QCheckBox::clicked, this,
          [this](bool on) { d_.Change([this, on] { d_.Plot->SetClipMarkers(on); }); });
  // Wires a button to the colour chooser. get supplies the chooser's starting colour, and set runs
  // inside d_.Change only when ChooseColor returns true, so a cancelled choice changes nothing.
  // get and set are copied into the slot because the lambdas passed in are temporaries.
  const auto colorButton = [this](QPushButton* button, auto get, auto set) {
    connect(button, &QPushButton::clicked, this, [this, get, set] {
      platform::TColor color = get();
      if (ChooseColor(color))
        d_.Change([&] { set(color); });
    });
  };
  colorButton(bbPlotColor, [this] { return d_.Plot->PlotColor(); },
              [this](platform::TColor c) { d_.Plot->SetPlotColor(c); });
  colorButton(BitBtn3, [this] { return d_.Plot->BackColor(); },
              [this](platform::TColor c) { d_.Plot->SetBackColor(c); });
  colorButton(btStartColor, [this] { return d_.Plot->Gradient->StartColor(); },
              [this](platform::TColor c) { d_.Plot->Gradient->SetStartColor(c); });
  colorButton(btEndColor, [this] { return d_.Plot->Gradient->EndColor(); },
              [this](platform::TColor c) { d_.Plot->Gradient->SetEndColor(c); });
  colorButton(BitBtn1, [this] { return d_.Plot->Frame->Color(); },
              [this](platform::TColor c) { d_.Plot->Frame->SetColor(c); });
  connect(cbGradientStyle, &QComboBox::activated, this, [this](int index) {
    d_.Change([this, index] { d_.Plot->Gradient->SetStyle(plot::TGradientStyle(index)); });
  });
  // Visibility is always stored, but the change is marked and applied only when the file-name edit
  // holds a name.
  connect(chPictureVisible, &QCheckBox::clicked, this, [this](bool on) {
    if (d_.Filling)
      return;
    d_.Plot->Picture->SetVisible(on);
    if (!edPictureFileName->text().isEmpty()) {
      d_.MarkChanged();
      d_.ApplyIfLive();
    }
  });
  // A typed file name is taken only on leaving the edit, not per keystroke.
  d_.OnExit(edPictureFileName, [this] { LoadPictureFile(edPictureFileName->text()); });
  connect(btBrowse, &QPushButton::clicked, this, [this] { btBrowseClick(); });
  connect(cbPictureStyle, &QComboBox::activated, this, [this](int index) {
    d_.Change([this, index] { d_.Plot->Picture->SetStyle(plot::TPictureStyle(index)); });
  });
  connect(cbZoomStyle, &QComboBox::activated, this,
          [this](int index) { d_.Plot->Zoom->SetStyle(plot::TZoomStyle(index)); });
  connect(edZoomSteps, &QLineEdit::textChanged, this, [this] {
    if (plot::TIntValidate* v = d_.TypedInt(edZoomSteps))
      d_.Plot->Zoom->SetSteps(v->GetValue());
  });
  connect(edZoomPerStep, &QLineEdit::textChanged, this, [this] {
    if (plot::TRealValidate* v = d_.TypedReal(edZoomPerStep)) {
      d_.Plot->Zoom->SetChangePerStep(v->GetValue());
      d_.MarkChanged();
    }
  });
  connect(SpeedButton6, &QToolButton::clicked, this, [this] { StepFrameWidth(1); });
  connect(SpeedButton5, &QToolButton::clicked, this, [this] { StepFrameWidth(-1); });
}

void TSettingsPage::Fill()
{
  TPlot& plot = *d_.Plot;
  plot::TGraph& graph = *d_.Graph;
  edExaggerate->setText(GeneralText(plot.Exaggerate(), 15));
  chClipMarkers->setChecked(graph.GetClipMarkers());
  cbGradientStyle->setCurrentIndex(plot.Gradient->Style());
  cbZoomStyle->setCurrentIndex(plot.Zoom->Style());
  edZoomSteps->setText(QString::number(plot.Zoom->Steps()));
  edZoomPerStep->setText(GeneralText(plot.Zoom->ChangePerStep(), 15));
  chPictureVisible->setChecked(plot.Picture->Visible());
  edPictureFileName->setText(plot.Picture->PictureFileName());
  // The style is clamped to the last item. For example, a style of 5 with three items selects
  // index 2 (Tile) instead of an index past the list.
  cbPictureStyle->setCurrentIndex(std::min<int>(plot.Picture->Style(), cbPictureStyle->count() - 1));
  edView3D->setText(GeneralText(plot.View3D(), 7));
  cbBarStyle->setCurrentIndex(plot.BarStyle());
  // The width edit shows the frame's width (it used to start at 1 whatever the width).
  Edit2->setText(QString::number(plot.Frame->Width()));
}

// Returning on an unchanged name means that leaving the edit without editing neither reloads the
// file nor marks the dialog changed. Otherwise the graph picture's name is set, the file is
// loaded, and the change is marked and applied when live.
void TSettingsPage::LoadPictureFile(const QString& name)
{
  plot::TGraphPicture& picture = *d_.Graph->Picture;
  // Names are compared exactly: letter case tells files apart here.
  if (name == picture.PictureFileName)
    return;
  picture.PictureFileName = name;
  picture.LoadPicture();
  d_.MarkChanged();
  d_.ApplyIfLive();
}

// A cancelled dialog, or the file already in use, leaves the edit and the picture as they were.
// Otherwise the edit is set first, so it shows the name being loaded.
void TSettingsPage::btBrowseClick()
{
  platform::TOpenDialog dialog;
  dialog.Filter = QStringLiteral("Bitmaps (*.bmp)|*.bmp");
  dialog.Title = QStringLiteral("Select Picture for Graph");
  dialog.Options = platform::ofHideReadOnly | platform::ofFileMustExist;
  if (!dialog.Execute() || dialog.FileName == d_.Graph->Picture->PictureFileName)
    return;
  edPictureFileName->setText(dialog.FileName);
  LoadPictureFile(dialog.FileName);
}

// Steps the width shown in Edit2 by delta and writes it through d_.Change. A down step from 0 does
// nothing, so 0 with -1 stays 0, while 3 with -1 gives 2.
void TSettingsPage::StepFrameWidth(int delta)
{
  int width = TextToInt(Edit2->text(), 0);
  if (delta < 0 && width == 0)
    return;
  width += delta;
  Edit2->setText(QString::number(width));
  d_.Change([this, width] { d_.Plot->Frame->SetWidth(width); });
}

}  // namespace plotui
