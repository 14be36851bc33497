#include "chart/editor/SeriesPage.h"

#include <QComboBox>

namespace chart {

TFormTeeSeries::TFormTeeSeries(QWidget* owner) : TEditorPage(owner), cbSeries_(new QComboBox(this)) {}
TFormTeeSeries::~TFormTeeSeries() = default;

void TFormTeeSeries::ShowSeries() {}
bool TFormTeeSeries::CanLeave() { return true; }
void TFormTeeSeries::CloseQuery() {}
void TFormTeeSeries::ActivateDataSourceTab() {}
void TFormTeeSeries::AddFormTab(const QString&, int, const QString&, TEditorFormTag) {}
void TFormTeeSeries::FormShow() {}

}  // namespace chart
