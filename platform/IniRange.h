#pragma once
// A settings key read within the range its use allows: a value beyond it, or a text that is no number,
// is the default. For every reader of settings keys (TIniFile, the plot's settings files).

#include <QString>

namespace platform {

template <typename TReader>
int ReadIntegerIn(const TReader& file, const QString& section, const QString& key, int defaultValue, int least,
                  int most)
{
  const int value = file.ReadInteger(section, key, defaultValue);
  return value >= least && value <= most ? value : defaultValue;
}

// Not a number is beyond every range.
template <typename TReader>
double ReadFloatIn(const TReader& file, const QString& section, const QString& key, double defaultValue,
                   double least, double most)
{
  const double value = file.ReadFloat(section, key, defaultValue);
  return value >= least && value <= most ? value : defaultValue;
}

}  // namespace platform
