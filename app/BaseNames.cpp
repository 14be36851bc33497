/*
 * Builds the base captions and tape names from engine::NumberBases, decoding each base's name as
 * Latin-1.
 */
#include "app/BaseNames.h"

#include "engine/number/NumberBases.h"

namespace app {

namespace {

QString BaseCaption(const engine::TNumberBase& base)
{
  return QString::fromLatin1(base.Name.data(), qsizetype(base.Name.size()));
}

}  // namespace

QStringList BaseCaptions(bool complexMode)
{
  if (complexMode)
    return {BaseCaption(engine::NumberBaseOf(engine::nbDecimal))};
  QStringList captions;
  for (const engine::TNumberBase& base : engine::NumberBases)
    captions << BaseCaption(base);
  return captions;
}

QString TapeBaseName(int base)
{
  // The radix as decimal digits: a base with radix 16 writes "16".
  return QString::number(engine::NumberBaseOf(base).Radix);
}

}  // namespace app
