#pragma once
// Which steps of a linear walk stay inside a half-open interval. The software
// rasterizers clip spans, lines and sprites with it once per span, so that
// their inner loops never test bounds pixel by pixel.
#include <cstdint>

struct sQVLinearRange
{
    std::int64_t first; // first step inside
    std::int64_t last;  // last step inside; below first when none is
    bool IsEmpty() const { return last < first; }
};

namespace QVLinearRange {

inline std::int64_t FloorDivide(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

inline std::int64_t CeilDivide(std::int64_t a, std::int64_t b)
{
    return -FloorDivide(-a, b);
}

} // namespace QVLinearRange

// The steps i of 0 .. count - 1 for which low <= start + i * step < high.
inline sQVLinearRange ClipLinearRange(std::int64_t start, std::int64_t step, std::int64_t low, std::int64_t high,
                                      std::int64_t count)
{
    using namespace QVLinearRange;
    sQVLinearRange range = {0, count - 1};
    if (step == 0) {
        if (start < low || start >= high)
            range.last = -1;
        return range;
    }
    std::int64_t first;
    std::int64_t last;
    if (step > 0) {
        first = CeilDivide(low - start, step);
        last = FloorDivide(high - 1 - start, step);
    } else {
        first = CeilDivide(high - 1 - start, step);
        last = FloorDivide(low - start, step);
    }
    if (first > range.first)
        range.first = first;
    if (last < range.last)
        range.last = last;
    return range;
}
