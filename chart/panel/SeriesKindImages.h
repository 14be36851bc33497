#pragma once
// The pictures of the series kinds, drawn in code on a transparent background (no pure black, the
// colour a transparent bitmap leaves out).

#include <QImage>
#include <QString>

namespace chart {

inline constexpr int kKindImageSize = 24;

// The picture of a series kind's class; a null image for a class without one.
QImage SeriesKindImage(const QString& className);

}  // namespace chart
