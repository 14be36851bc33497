/*
 * Parses numbers typed into edits: whole numbers through QString::toInt, and reals tried first in
 * the C form, then in the system locale's form.
 */
#include "chart/editor/series/NumberEntry.h"

#include <QLocale>
#include <cmath>

namespace chart {

std::optional<int> TypedWholeNumber(const QString& text)
{
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  if (!ok) return std::nullopt;
  return value;
}

std::optional<double> TypedNumber(const QString& text)
{
  const QString trimmed = text.trimmed();
  bool ok = false;
  double value = trimmed.toDouble(&ok);
  if (!ok) value = QLocale::system().toDouble(trimmed, &ok);
  // Infinities and NaN count as no number.
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace chart
