#include "paint/color.h"

#include <climits>
#include <cstdint>

namespace {

// The doubles nearest to 0.4 and 0.6 (0.6 lies slightly below).
const double lightenShare = 0.4;
const double darkenShare = 0.6;

// 255 - v at 32 bits, wrapping instead of overflowing for extreme v.
int wrappingDistanceTo255(int v)
{
    uint32_t d = 255u - static_cast<uint32_t>(v);
    return static_cast<int32_t>(d);
}

int lightenChannel(int v)
{
    double p = wrappingDistanceTo255(v) * lightenShare;
    double s = p + v;
    return truncToInt(s);
}

int darkenChannel(int v)
{
    return truncToInt(v * darkenShare);
}

int blendChannel(int a, int b, double x)
{
    double q = 1 - x;
    double p1 = b * q;
    double p2 = a * x;
    double s = p1 + p2;
    return truncToInt(s);
}

} // namespace

int truncToInt(double value)
{
    // Both bounds are exact doubles; NaN fails both comparisons.
    if (!(value > -2147483649.0 && value < 2147483648.0))
        return INT_MIN;
    return static_cast<int>(value);
}

Rgb lighten(Rgb color)
{
    return {lightenChannel(color.red), lightenChannel(color.green), lightenChannel(color.blue)};
}

Rgb darken(Rgb color)
{
    return {darkenChannel(color.red), darkenChannel(color.green), darkenChannel(color.blue)};
}

Rgb blend(Rgb first, Rgb second, double weight)
{
    return {blendChannel(first.red, second.red, weight),
            blendChannel(first.green, second.green, weight),
            blendChannel(first.blue, second.blue, weight)};
}
