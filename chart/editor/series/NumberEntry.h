#pragma once
// Numbers read from edits that convert as the user types: a text that is not a number yet ("", "-",
// "1e", ".") gives nothing, so the handler keeps the value and shows no message.

#include <QString>
#include <optional>

namespace chart {

// The whole number the text holds (blanks around allowed), or nothing.
std::optional<int> TypedWholeNumber(const QString& text);
// The finite number the text holds in the standard or the locale's form, or nothing.
std::optional<double> TypedNumber(const QString& text);

}  // namespace chart
