#pragma once
// The horizontal alignment of a text block (titles, shape texts).

namespace chart {

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

}  // namespace chart
