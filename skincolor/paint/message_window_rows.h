// The message window picture as data, in the notation of paint/artwork.h:
// rows 1 to 116 in file order (1 is the row above the bottom one), each row
// left to right and closed by its seam.
//
// A seam writes the end of the row it closes, the pad byte and the start of
// the next row in one call, so the next row's items begin where the seam
// stops. With R the right-hand frame black, bevel(back, 4), black; L(X) the
// left frame keyColor x 10, black, bevel(X, 8), black; and P the white panel
// white x 127, black:
//   rowBreak      pad byte; keyColor x 10 of the next row
//   textSeam(X)   R; pad byte; L(X) and P of the next row (putTextRowSeam(X, back))
//   frameSeam     R; pad byte; keyColor x 10 and black of the next row
//   padByte       the pad byte alone
// Every row is 185 pixels once the seams' pixels are counted in. Row 1
// starts at x 20, after the template's pixels; row 0 and its pad byte are
// the template's too.
//
// Also:
//   arrow(n)      arrow row n (1 to 6), 31 pixels; the upper set (rows 78
//                 to 83) is the lower one (rows 27 to 32) upside down
//   loopM(k), loopGray(k)
//                 M(x) x a and gray x g of pass k of the title band's loop
#pragma once

#include "paint/artwork.h"

namespace messageWindow {

using namespace artwork;

// Arrow rows 1 to 6, x 148 to 178. Their weights are fixed decimals, not the
// ones putShadedBar accumulates (0.60707 here against 0.60713 there).
// clang-format off
inline constexpr Item arrowRows[6][25] = {
    {shade(fore, 0.5), shade(fore, 0.53571), shade(fore, 0.57142), shade(fore, 0.60707), shade(fore, 0.64278),
     shade(fore, 0.67849), times(4, black), shade(fore, 0.85704), shade(fore, 0.89275), shade(fore, 0.92846),
     shade(fore, 0.96423), foreLight, black, foreLight, shade(fore, 0.96423), shade(fore, 0.92852),
     shade(fore, 0.89275), shade(fore, 0.85704), shade(fore, 0.82133), times(4, black), shade(fore, 0.64278),
     shade(fore, 0.60707), shade(fore, 0.57142), shade(fore, 0.53571), shade(fore, 0.5)},
    {shade(fore, 0.5), shade(fore, 0.53571), shade(fore, 0.57142), shade(fore, 0.60707), shade(fore, 0.64278),
     times(2, black), times(2, gray), times(2, black), shade(fore, 0.89275), shade(fore, 0.92846),
     shade(fore, 0.96423), foreLight, black, foreLight, shade(fore, 0.96423), shade(fore, 0.92852),
     shade(fore, 0.89275), shade(fore, 0.85704), times(2, black), times(2, gray), times(2, black),
     shade(fore, 0.60707), shade(fore, 0.57142), shade(fore, 0.53571), shade(fore, 0.5)},
    {shade(fore, 0.5), shade(fore, 0.53571), shade(fore, 0.57142), shade(fore, 0.60707), times(2, black),
     times(4, gray), times(2, black), shade(fore, 0.92846), shade(fore, 0.96423), foreLight, black, foreLight,
     shade(fore, 0.96423), shade(fore, 0.92852), shade(fore, 0.89275), times(2, black), times(4, gray),
     times(2, black), shade(fore, 0.57142), shade(fore, 0.53571), shade(fore, 0.5)},
    {shade(fore, 0.5), shade(fore, 0.53571), shade(fore, 0.57142), times(2, black), times(6, gray), times(2, black),
     shade(fore, 0.96423), foreLight, black, foreLight, shade(fore, 0.96423), shade(fore, 0.92852),
     times(2, black), times(6, gray), times(2, black), shade(fore, 0.53571), shade(fore, 0.5)},
    {shade(fore, 0.5), shade(fore, 0.53571), shade(fore, 0.57142), black, times(8, gray), black,
     shade(fore, 0.96423), foreLight, black, foreLight, shade(fore, 0.96423), shade(fore, 0.92852),
     black, times(8, gray), black, shade(fore, 0.53571), shade(fore, 0.5)},
    {shade(fore, 0.5), shade(fore, 0.53571), shade(fore, 0.57142), times(10, black),
     shade(fore, 0.96423), foreLight, black, foreLight, shade(fore, 0.96423), shade(fore, 0.92852),
     times(10, black), shade(fore, 0.53571), shade(fore, 0.5)},
};
// clang-format on

constexpr Item arrow(int n) { return part(arrowRows[n - 1]); }

// Rows 95 to 100 of the title band come from one loop over a double:
//   x = 0.27272; while x < 0.499999: q = x / 0.04545, a = trunc(q + 18),
//   g = trunc(82 - q), a row with M(x) x a and gray x g; x = 0.04545 + x.
// The compiler runs that very loop here, one IEEE double operation at a time
// (each value fits an int, so the truncations are plain conversions), rather
// than the table holding the accumulated weights as decimals, a few of which
// would round to other doubles.
struct LoopPass {
    double x;
    int a;
    int g;
};

struct TitleLoop {
    LoopPass pass[6];
    int passes;
};

constexpr TitleLoop runTitleLoop()
{
    TitleLoop loop{};
    for (double x = 0.27272; x < 0.499999; x = 0.04545 + x) {
        double q = x / 0.04545;
        loop.pass[loop.passes] = LoopPass{x, static_cast<int>(q + 18), static_cast<int>(82 - q)};
        ++loop.passes;
    }
    return loop;
}

inline constexpr TitleLoop titleLoop = runTitleLoop();

static_assert(titleLoop.passes == 6, "the loop paints rows 95 to 100");
static_assert(titleLoop.pass[0].a == 24 && titleLoop.pass[0].g == 75 && titleLoop.pass[5].a == 29
                  && titleLoop.pass[5].g == 70,
              "one pixel more of M and one of gray less with each pass");

constexpr Item loopM(int k) { return times(titleLoop.pass[k].a, M(titleLoop.pass[k].x)); }
constexpr Item loopGray(int k) { return times(titleLoop.pass[k].g, gray); }

// clang-format off
inline constexpr Item pictureRows[] = {
    // Rows 1 to 22, the bottom band: bars in fore, a white box and a gray
    // block whose right edge runs diagonally.
    /*   1 */ times(133, foreDark), black, backLight, times(14, backDark), black, times(15, keyColor), rowBreak,
    /*   2 */ black, bevel(gray, 8), black, bevel(fore, 133), black, bevel(back, 16), black, times(14, keyColor), rowBreak,
    /*   3 */ black, bevel(gray, 8), black, times(133, foreLight), black, times(13, backLight), times(3, back), backDark, black, times(13, keyColor), rowBreak,
    /*   4 */ black, bevel(gray, 8), times(148, black), bevel(back, 5), black, times(12, keyColor), rowBreak,
    /*   5 */ black, bevel(gray, 8), black, times(102, white), black, grayLight, times(43, grayDark), black, bevel(back, 5), black, times(11, keyColor), rowBreak,
    /*   6 */ black, bevel(gray, 8), black, times(102, white), black, bevel(gray, 45), black, bevel(back, 5), black, times(10, keyColor), rowBreak,
    /*   7 */ black, bevel(gray, 8), black, times(102, white), black, bevel(gray, 46), black, bevel(back, 5), black, times(9, keyColor), rowBreak,
    /*   8 */ black, bevel(gray, 8), black, times(102, white), black, bevel(gray, 47), black, bevel(back, 5), black, times(8, keyColor), rowBreak,
    /*   9 */ black, bevel(gray, 8), black, times(102, white), black, bevel(gray, 48), black, bevel(back, 5), black, times(7, keyColor), rowBreak,
    /*  10 */ black, bevel(gray, 8), black, times(102, white), black, bevel(gray, 49), black, bevel(back, 5), black, times(6, keyColor), rowBreak,
    /*  11 */ black, bevel(gray, 8), black, times(102, white), black, bevel(gray, 50), black, bevel(back, 5), black, times(5, keyColor), rowBreak,
    /*  12 */ black, bevel(gray, 8), black, times(102, white), black, bevel(gray, 51), black, bevel(back, 5), black, times(4, keyColor), rowBreak,
    /*  13 */ black, bevel(gray, 8), black, times(102, white), black, bevel(gray, 52), black, bevel(back, 5), black, times(3, keyColor), rowBreak,
    /*  14 */ black, bevel(gray, 8), black, times(102, white), black, bevel(gray, 53), black, bevel(back, 5), black, times(2, keyColor), rowBreak,
    /*  15 */ black, bevel(gray, 8), black, times(102, white), black, bevel(gray, 54), black, bevel(back, 5), black, keyColor, rowBreak,
    /*  16 */ black, bevel(gray, 8), black, times(102, white), black, bevel(gray, 55), black, bevel(back, 5), black, rowBreak,
    /*  17 */ black, bevel(gray, 8), black, times(102, white), black, times(55, grayLight), grayDark, black, bevel(back, 4), black, rowBreak,
    /*  18 */ black, bevel(gray, 8), times(161, black), bevel(back, 4), black, rowBreak,
    /*  19 */ black, bevel(gray, 8), black, times(133, foreDark), black, times(27, backDark), times(2, back), backDark, black, rowBreak,
    /*  20 */ black, bevel(gray, 8), black, bevel(fore, 133), black, bevel(back, 30), black, rowBreak,
    /*  21 */ black, bevel(gray, 8), black, times(133, foreLight), black, times(27, backLight), times(2, back), backDark, black, rowBreak,
    // The black runs on to x 178; the seam's R holds the rest.
    /*  22 */ black, bevel(gray, 8), times(160, black), textSeam(gray),

    // Rows 23 to 87, the white panel between its frames: L and P come from
    // the seam below, R from the row's own seam, so most rows hold only their
    // 31-pixel column at x 148. Where a frame seam opens a row, the row
    // paints its own left frame (the corner of rows 48 to 55) and P.
    /*  23 */ shadedBar, textSeam(gray),
    /*  24 */ shadedBar, textSeam(gray),
    /*  25 */ shadedBar, textSeam(gray),
    /*  26 */ shadedBar, textSeam(gray),
    /*  27 */ arrow(1), textSeam(gray),
    /*  28 */ arrow(2), textSeam(gray),
    /*  29 */ arrow(3), textSeam(gray),
    /*  30 */ arrow(4), textSeam(gray),
    /*  31 */ arrow(5), textSeam(gray),
    /*  32 */ arrow(6), textSeam(gray),
    /*  33 */ shadedBar, textSeam(gray),
    /*  34 */ shadedBar, textSeam(gray),
    /*  35 */ shadedBar, textSeam(gray),
    /*  36 */ shadedBar, textSeam(gray),
    /*  37 */ shadedBar, textSeam(gray),
    /*  38 */ times(31, black), textSeam(gray),
    /*  39 */ grayRamps, textSeam(gray),
    /*  40 */ grayRamps, textSeam(gray),
    /*  41 */ grayRamps, textSeam(gray),
    /*  42 */ grayRamps, textSeam(gray),
    /*  43 */ grayRamps, textSeam(gray),
    /*  44 */ grayRamps, textSeam(gray),
    /*  45 */ times(31, black), textSeam(gray),
    /*  46 */ paleBar, textSeam(gray),
    /*  47 */ paleBar, frameSeam,
    // Where the left frame turns from gray to fore, x 11 to 19.
    /*  48 */ grayLight, times(5, gray), grayDark, times(2, black),                         times(127, white), black, paleBar, frameSeam,
    /*  49 */ grayLight, times(4, gray), grayDark, black, foreDark, black,                  times(127, white), black, paleBar, frameSeam,
    /*  50 */ grayLight, times(3, gray), grayDark, black, times(2, foreDark), black,        times(127, white), black, paleBar, frameSeam,
    /*  51 */ grayLight, times(2, gray), grayDark, black, foreDark, fore, foreDark, black,  times(127, white), black, paleBar, frameSeam,
    /*  52 */ grayLight, gray, grayDark, black, foreDark, times(2, fore), foreDark, black,  times(127, white), black, paleBar, frameSeam,
    /*  53 */ grayLight, grayDark, black, foreDark, times(3, fore), foreDark, black,        times(127, white), black, paleBar, frameSeam,
    /*  54 */ grayLight, black, foreDark, times(4, fore), foreDark, black,                  times(127, white), black, paleBar, frameSeam,
    /*  55 */ black, foreDark, times(5, fore), foreDark, black,                             times(127, white), black, paleBar, textSeam(fore),
    /*  56 */ paleBar, textSeam(fore),
    /*  57 */ paleBar, textSeam(fore),
    /*  58 */ paleBar, textSeam(fore),
    /*  59 */ paleBar, textSeam(fore),
    /*  60 */ paleBar, textSeam(fore),
    /*  61 */ paleBar, textSeam(fore),
    /*  62 */ paleBar, textSeam(fore),
    /*  63 */ paleBar, textSeam(fore),
    /*  64 */ paleBar, textSeam(fore),
    /*  65 */ paleBar, textSeam(fore),
    /*  66 */ paleBar, textSeam(fore),
    /*  67 */ paleBar, textSeam(fore),
    /*  68 */ paleBar, textSeam(fore),
    /*  69 */ paleBar, textSeam(fore),
    /*  70 */ paleBar, textSeam(fore),
    /*  71 */ times(31, black), textSeam(fore),
    /*  72 */ times(31, black), textSeam(fore),
    /*  73 */ shadedBar, textSeam(fore),
    /*  74 */ shadedBar, textSeam(fore),
    /*  75 */ shadedBar, textSeam(fore),
    /*  76 */ shadedBar, textSeam(fore),
    /*  77 */ shadedBar, textSeam(fore),
    /*  78 */ arrow(6), textSeam(fore),
    /*  79 */ arrow(5), textSeam(fore),
    /*  80 */ arrow(4), textSeam(fore),
    /*  81 */ arrow(3), textSeam(fore),
    /*  82 */ arrow(2), textSeam(fore),
    /*  83 */ arrow(1), textSeam(fore),
    /*  84 */ shadedBar, textSeam(fore),
    /*  85 */ shadedBar, textSeam(fore),
    /*  86 */ shadedBar, frameSeam,
    // Black from x 11 to 19, and an R of the row's own.
    /*  87 */ times(9, black), times(127, white), black, shadedBar, black, bevel(back, 4), black, padByte,

    // Rows 88 to 112, the title band: a gradient from back (row 89) to fore
    // (row 111) between gray blocks; rows 113 to 116 are key color.
    /*  88 */ times(31, keyColor), times(154, black), padByte,
    /*  89 */ times(31, keyColor), times(69, back), black, grayLight, times(82, grayDark), black, padByte,
    /*  90 */ times(31, keyColor), times(70, M(0.0454545)), black, bevel(gray, 82), black, padByte,
    /*  91 */ times(31, keyColor), times(71, M(0.090909)), black, bevel(gray, 81), black, padByte,
    /*  92 */ times(31, keyColor), times(72, M(0.13636)), black, bevel(gray, 80), black, padByte,
    /*  93 */ times(31, keyColor), times(51, black), times(22, M(0.181818)), black, bevel(gray, 79), black, padByte,
    /*  94 */ times(31, keyColor), times(50, grayDark), black, times(23, M(0.22727)), black, bevel(gray, 78), black, padByte,
    /*  95 */ times(31, keyColor), times(49, gray), grayDark, black, loopM(0), black, grayLight, loopGray(0), grayDark, black, padByte,
    /*  96 */ times(31, keyColor), times(49, gray), grayDark, black, loopM(1), black, grayLight, loopGray(1), grayDark, black, padByte,
    /*  97 */ times(31, keyColor), times(49, gray), grayDark, black, loopM(2), black, grayLight, loopGray(2), grayDark, black, padByte,
    /*  98 */ times(31, keyColor), times(49, gray), grayDark, black, loopM(3), black, grayLight, loopGray(3), grayDark, black, padByte,
    /*  99 */ times(31, keyColor), times(49, gray), grayDark, black, loopM(4), black, grayLight, loopGray(4), grayDark, black, padByte,
    /* 100 */ times(31, keyColor), times(49, gray), grayDark, black, loopM(5), black, grayLight, loopGray(5), grayDark, black, padByte,
    /* 101 */ times(31, keyColor), times(49, gray), grayDark, black, times(30, M(0.54545)), black, times(71, grayLight), black, padByte,
    /* 102 */ times(31, keyColor), times(49, gray), grayDark, black, times(31, M(0.5909)), times(72, black), padByte,
    /* 103 */ times(31, keyColor), times(49, gray), grayDark, black, times(41, M(0.63636)), black, grayLight, times(59, grayDark), black, padByte,
    /* 104 */ times(31, keyColor), times(49, gray), grayDark, black, times(42, M(0.68181)), black, bevel(gray, 59), black, padByte,
    /* 105 */ times(31, keyColor), times(49, gray), grayDark, black, times(43, M(0.72726)), black, bevel(gray, 58), black, padByte,
    /* 106 */ times(31, keyColor), times(49, grayLight), grayDark, black, times(44, M(0.77272)), black, bevel(gray, 57), black, padByte,
    /* 107 */ times(31, keyColor), times(51, black), times(45, M(0.81817)), black, bevel(gray, 56), black, padByte,
    /* 108 */ times(31, keyColor), times(97, M(0.86363)), black, bevel(gray, 55), black, padByte,
    /* 109 */ times(31, keyColor), times(98, M(0.90908)), black, bevel(gray, 54), black, padByte,
    /* 110 */ times(31, keyColor), times(99, M(0.95453)), black, bevel(gray, 53), black, padByte,
    /* 111 */ times(31, keyColor), times(100, fore), black, times(52, grayLight), black, padByte,
    /* 112 */ times(31, keyColor), times(154, black), padByte,
    /* 113 */ times(185, keyColor), padByte,
    /* 114 */ times(185, keyColor), padByte,
    /* 115 */ times(185, keyColor), padByte,
    /* 116 */ times(185, keyColor), padByte,
};
// clang-format on

} // namespace messageWindow
