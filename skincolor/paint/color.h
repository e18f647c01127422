// Color record and the three color operations every painted pixel comes from.
//
// All arithmetic is IEEE double, one rounding per operation, and every
// conversion back to an integer truncates toward zero. The output bitmaps are
// byte-exact only if each step below is carried out exactly as written.
#pragma once

struct Rgb {
    int red;
    int green;
    int blue;
};

// Truncates toward zero. A value outside the int range, and NaN, gives
// INT_MIN: what the x86 conversion instruction yields, made explicit here so
// that no build relies on undefined behaviour.
int truncToInt(double value);

// Each channel moved 40 % of the way towards 255.
Rgb lighten(Rgb color);
// Each channel scaled to 60 %.
Rgb darken(Rgb color);
// Per channel first * weight + second * (1 - weight).
Rgb blend(Rgb first, Rgb second, double weight);
