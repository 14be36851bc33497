/*
 * A function-local static holds the single print-settings instance, built on first call.
 */
#include "plot/support/PrintDefaults.h"

namespace plot {

TPrintDefaults& PrintDefaults()
{
  static TPrintDefaults defaults;
  return defaults;
}

}  // namespace plot
