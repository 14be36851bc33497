/*
 * Gives the series editor forms their shared show path and wiring helpers. FormShow marks the form
 * as filling while the subclass's FillControls runs, so handlers that check Filling stay quiet.
 * ChangeUnlessFilling and the connect helpers run edits through RunGuarded, and AddTab adds at
 * most one extra tab per form.
 */
#include "chart/editor/forms/SeriesFormBase.h"

#include "chart/editor/EditDialogs.h"
#include "chart/editor/forms/FormControls.h"
#include "chart/model/ChartSeries.h"
#include "chart/series/CustomSeries.h"
#include "chart/support/FlagScope.h"

#include <QCheckBox>
#include <QPushButton>

namespace chart {

void TSeriesFormBase::FormShow()
{
  // filling_ is set for the run of FillControls, so change events raised by the fill are ignored.
  const TFlagScope filling(filling_);
  FillControls();
}

void TSeriesFormBase::PickSeriesColor(TChartSeries& series, QCheckBox& colorEach)
{
  series.SetSeriesColor(EditColor(this, series.SeriesColor()));
  // Per-point colours are turned off even when the dialog returns the old colour, and the box is
  // unticked to match.
  series.SetColorEachPoint(false);
  colorEach.setChecked(false);
}

void TSeriesFormBase::ConnectStairs(QCheckBox* stairs, QCheckBox* inverted, std::function<TCustomSeries*()> series)
{
  // series() is called at click time, so the boxes act on whatever series the form holds then.
  // With no series, the click changes nothing and "Inverted" keeps its enabled state.
  connect(stairs, &QCheckBox::clicked, this, [series, inverted](bool on) {
    TCustomSeries* s = series();
    if (!s) return;
    s->SetStairs(on);
    inverted->setEnabled(on);
  });
  connect(inverted, &QCheckBox::clicked, this, [series](bool on) {
    if (TCustomSeries* s = series()) s->SetInvertedStairs(on);
  });
}

void TSeriesFormBase::AddPointTab(TSeriesPointer& pointer)
{
  AddTab(QStringLiteral("TSeriesPointerEditor"), kPointTabCaption, TEditorFormTag{nullptr, &pointer});
}

void TSeriesFormBase::AddGrid3DTab(TChartSeries& series)
{
  AddTab(QStringLiteral("TGrid3DSeriesEditor"), kGrid3DTabCaption, TEditorFormTag{&series, nullptr});
}

void TSeriesFormBase::AddTab(const QString& formClassName, const char* caption, TEditorFormTag tag)
{
  // Without a series page nothing is added and tabAdded_ stays false, so a later call can still
  // add the tab.
  if (!SeriesPage || tabAdded_) return;
  tabAdded_ = true;
  SeriesPage->AddFormTab(formClassName, 1, QString::fromLatin1(caption), tag);
}

void TSeriesFormBase::ChangeUnlessFilling(const std::function<void()>& change)
{
  if (!Filling()) RunGuarded(change);
}

void TSeriesFormBase::ConnectColorPicker(QPushButton* button, TColorSwatch* swatch,
                                         const std::function<void()>& edit)
{
  connect(button, &QPushButton::clicked, this, [edit] { RunGuarded(edit); });
  swatch->OnClick = edit;
}

}  // namespace chart
