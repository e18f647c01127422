// Color record and the three color operations every painted pixel comes from.
//
// All arithmetic is IEEE double, one rounding per operation, and every
// conversion back to an integer truncates toward zero. The output bitmaps are
// byte-exact only if each step below is carried out exactly as written.
#pragma once

#include <climits>
#include <cstdint>

struct Rgb {
    int red;
    int green;
    int blue;
};

// Truncates toward zero. A value outside the int range, and NaN, gives
// INT_MIN: what the x86 conversion instruction yields, made explicit here so
// that no build relies on undefined behaviour.
inline int truncToInt(double value)
{
    // Both bounds are exact doubles; NaN fails both comparisons.
    if (!(value > -2147483649.0 && value < 2147483648.0))
        return INT_MIN;
    return static_cast<int>(value);
}

namespace colorDetail {

// The doubles nearest to 0.4 and 0.6 (0.6 lies slightly below).
constexpr double lightenShare = 0.4;
constexpr double darkenShare = 0.6;

// 255 - v at 32 bits, wrapping instead of overflowing for extreme v.
inline int wrappingDistanceTo255(int v)
{
    uint32_t d = 255u - static_cast<uint32_t>(v);
    return static_cast<int32_t>(d);
}

inline int lightenChannel(int v)
{
    double p = wrappingDistanceTo255(v) * lightenShare;
    double s = p + v;
    return truncToInt(s);
}

inline int darkenChannel(int v)
{
    return truncToInt(v * darkenShare);
}

} // namespace colorDetail

// Each channel moved 40 % of the way towards 255.
inline Rgb lighten(Rgb color)
{
    using colorDetail::lightenChannel;
    return {lightenChannel(color.red), lightenChannel(color.green), lightenChannel(color.blue)};
}

// Each channel scaled to 60 %.
inline Rgb darken(Rgb color)
{
    using colorDetail::darkenChannel;
    return {darkenChannel(color.red), darkenChannel(color.green), darkenChannel(color.blue)};
}
// Per channel first * weight + second * (1 - weight): the products of the
// two shares, then their sum, each rounded once.
inline int blendChannel(int a, int b, double x)
{
    double q = 1 - x;
    double p1 = b * q;
    double p2 = a * x;
    double s = p1 + p2;
    return truncToInt(s);
}

inline Rgb blend(Rgb first, Rgb second, double weight)
{
    return {blendChannel(first.red, second.red, weight),
            blendChannel(first.green, second.green, weight),
            blendChannel(first.blue, second.blue, weight)};
}

// blend for a weight from 0 to 1, as a gradient's steps are. The sum then
// lies between the two channels' values but for three roundings of at most
// half a unit in the last place each, so inside the int range for any two
// ints (the outermost, INT_MIN, truncates to itself): it truncates as it is,
// with no range test.
inline int blendChannelWithin(int a, int b, double x)
{
    double q = 1 - x;
    double p1 = b * q;
    double p2 = a * x;
    double s = p1 + p2;
    return static_cast<int>(s);
}

inline Rgb blendWithin(Rgb first, Rgb second, double weight)
{
    return {blendChannelWithin(first.red, second.red, weight),
            blendChannelWithin(first.green, second.green, weight),
            blendChannelWithin(first.blue, second.blue, weight)};
}
