#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace quillaby {

// The value below which the given share (0 to 1) of the values lie: the nearest-rank percentile.
inline double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

} // namespace quillaby
