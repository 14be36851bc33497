#pragma once
// The eight brush styles as the pattern lists of the series editor forms show them.

#include <QStringList>

namespace chart {

inline QStringList BrushStyleItems()
{
  return {QStringLiteral("Solid"),    QStringLiteral("Clear"),      QStringLiteral("Horizontal"),
          QStringLiteral("Vertical"), QStringLiteral("Diagonal"),   QStringLiteral("B.Diagonal"),
          QStringLiteral("Cross"),    QStringLiteral("Diag.Cross")};
}

}  // namespace chart
