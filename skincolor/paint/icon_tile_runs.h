// The icon background tile as data, in the notation of paint/artwork.h: one
// entry per picture row, bottom row first, each row its runs from left to
// right, 32 triples in all.
#pragma once

#include "paint/artwork.h"

namespace iconTile {

using namespace artwork;

// The limit counts items, not pixels: times(8, keyColor) fills one slot and a gradient of 16 steps
// also fills one. Row 1 sets the limit, since its 17 items paint 7 + 1 + 2 + 1 + 1 + 1 + 1 + 2 + 1
// + 1 + 1 + 1 + 2 + 1 + 1 + 7 + 1 = 32 pixels. A row with an 18th item does not compile until this
// number is raised. Shorter rows are filled up with default items, which have count 0 and
// Way::nothing: row 28 has 9 items, so 8 empty ones follow, and putRows ends the row at the first
// of them.
constexpr int maxRunsPerRow = 17;

// Row 0 is the bottom of the tile. Column 31 is keyColor in every row. The
// rows count tileRows (paint/icon_tile.h); icon_tile.cpp checks it.
// clang-format off
inline constexpr Item tileRuns[][maxRunsPerRow] = {
    /*  0 */ {times(8, keyColor), rgb(129, 132, 135), rgb(49, 53, 58), times(9, rgb(4, 9, 15)), times(12, black),
              keyColor},
    /*  1 */ {times(7, keyColor), rgb(53, 57, 62), times(2, black), shade(T(0.984), 0.246), shade(T(0.83), 0.56),
              shade(T(0.86), 0.73), shade(T(0.89), 0.89), times(2, shade(T(0.87), 0.95)), shade(T(0.89), 0.88),
              shade(T(0.95), 0.7), shade(T(0.974), 0.55), shade(T(0.984), 0.246), times(2, black),
              shade(back, 0.225), shade(back, 0.61667), times(7, back), keyColor},
    /*  2 */ {times(5, keyColor), rgb(117, 120, 123), times(2, black), shade(T(0.97), 0.246), shade(T(0.86), 0.76),
              G(T(0.82), T(0.96), 10), shade(T(0.969), 0.74), shade(T(0.969), 0.23), times(2, black),
              shade(M(0.0454545), 0.48), shade(M(0.0454545), 0.9268), times(5, M(0.0454545)), keyColor},
    /*  3 */ {times(4, keyColor), rgb(105, 108, 112), times(2, black), shade(T(0.78), 0.67), times(4, T(0.78)),
              G(T(0.78), T(0.94), 9), T(0.95), shade(T(0.95), 0.64), times(2, black), shade(M(0.09090909), 0.43),
              shade(M(0.09090909), 0.92), times(4, M(0.09090909)), keyColor},
    /*  4 */ {times(3, keyColor), rgb(117, 120, 123), times(2, black), shade(T(0.73), 0.786), T(0.73),
              times(2, T(0.72)), G(T(0.73), T(0.94), 12), shade(T(0.94), 0.99), shade(T(0.95), 0.776),
              times(2, black), shade(M(0.13636), 0.464), times(4, M(0.13636)), keyColor},
    /*  5 */ {times(3, keyColor), times(2, black), shade(T(0.69), 0.78469), times(7, T(0.69)),
              G(T(0.7), T(0.94), 10), T(0.96), shade(T(0.96), 0.78), times(6, black), keyColor},
    /*  6 */ {times(2, keyColor), rgb(53, 57, 62), black, shade(T(0.65), 0.64), G(T(0.65), T(0.61), 5),
              times(2, T(0.61)), G(T(0.63), T(0.96), 13), shade(T(0.96), 0.65), black, rgb(28, 32, 37),
              times(3, rgb(128, 128, 128)), keyColor},
    /*  7 */ {keyColor, rgb(129, 132, 135), black, shade(T(0.6), 0.22), shade(T(0.58), 0.98),
              G(T(0.58), T(0.55), 3), times(4, T(0.55)), G(T(0.57), T(0.94), 13), shade(T(0.95), 0.97),
              shade(T(0.97), 0.23), black, rgb(116, 118, 121), times(2, rgb(228, 228, 228)), keyColor},
    /*  8 */ {keyColor, rgb(49, 53, 58), black, shade(T(0.55), 0.734), G(T(0.55), T(0.49), 4), times(4, T(0.49)),
              G(T(0.5), T(0.95), 14), shade(T(0.95), 0.73), black, rgb(44, 49, 53), rgb(205, 206, 206),
              rgb(228, 228, 228), keyColor},
    /*  9 */ {keyColor, black, shade(T(0.54), 0.24), G(T(0.54), T(0.43), 5), times(4, T(0.43)),
              G(T(0.44), T(0.97), 15), shade(T(0.97), 0.247), black, rgb(151, 152, 153), rgb(228, 228, 228),
              keyColor},
    /* 10 */ {rgb(115, 118, 121), black, shade(T(0.5), 0.55656), G(T(0.48), T(0.37), 6), T(0.36),
              G(T(0.37), T(0.97), 17), shade(T(0.97), 0.55), black, rgb(103, 106, 109), rgb(228, 228, 228),
              keyColor},
    /* 11 */ {rgb(70, 74, 78), black, shade(T(0.47), 0.738), G(T(0.43), T(0.32), 6), times(2, T(0.31)),
              G(T(0.32), T(0.97), 16), shade(T(0.97), 0.73), black, rgb(63, 67, 71), rgb(228, 228, 228), keyColor},
    /* 12 */ {rgb(35, 39, 44), black, shade(T(0.42), 0.872), G(T(0.39), T(0.25), 6), times(2, T(0.24)),
              G(T(0.25), T(0.97), 16), shade(T(0.97), 0.875), black, rgb(31, 36, 41), rgb(228, 228, 228), keyColor},
    /* 13 */ {rgb(12, 17, 13), black, shade(T(0.4), 0.965), G(T(0.36), T(0.19), 6), times(2, T(0.18)),
              G(T(0.19), T(0.95), 16), shade(T(0.97), 0.96), black, rgb(11, 16, 22), rgb(228, 228, 228), keyColor},
    /* 14 */ {rgb(12, 17, 13), black, shade(T(0.36), 0.96), G(T(0.31), T(0.15), 6), times(2, T(0.13)),
              G(T(0.15), T(0.94), 16), shade(T(0.95), 0.96), black, rgb(11, 16, 22), rgb(228, 228, 228), keyColor},
    /* 15 */ {rgb(35, 39, 44), black, shade(T(0.335), 0.872), G(T(0.295), T(0.1), 6), times(2, T(0.1)),
              G(T(0.13), T(0.88), 16), shade(T(0.92), 0.87), black, rgb(31, 36, 39), rgb(228, 228, 228), keyColor},
    /* 16 */ {rgb(70, 74, 78), black, shade(T(0.31), 0.738), G(T(0.27), T(0.07), 6), times(2, T(0.06)),
              G(T(0.09), T(0.88), 16), shade(T(0.92), 0.737), black, rgb(63, 67, 71), rgb(228, 228, 228), keyColor},
    /* 17 */ {rgb(115, 118, 121), black, shade(T(0.29), 0.55656), G(T(0.25), T(0.04), 6), times(2, T(0.03)),
              G(T(0.04), T(0.88), 16), shade(T(0.92), 0.56), black, rgb(103, 106, 109), rgb(228, 228, 228),
              keyColor},
    /* 18 */ {keyColor, black, rgb(57, 54, 58), G(T(0.25), T(0.02), 6), white, G(T(0.01), T(0.88), 17),
              shade(T(0.92), 0.24), black, rgb(168, 170, 172), white, keyColor},
    /* 19 */ {keyColor, rgb(49, 53, 58), black, shade(T(0.245), 0.74), G(T(0.19), T(0.07), 4), times(3, T(0.03)),
              G(T(0.07), T(0.83), 15), shade(T(0.89), 0.7487), times(4, black), keyColor},
    /* 20 */ {keyColor, rgb(129, 132, 135), black, rgb(54, 52, 57), G(T(0.2), T(0.07), 5), G(T(0.05), T(0.09), 3),
              G(T(0.13), T(0.83), 14), shade(T(0.89), 0.23), black, shade(N(0.13636), 0.5), times(2, N(0.13636)),
              keyColor},
    /* 21 */ {times(2, keyColor), rgb(53, 57, 62), black, shade(T(0.235), 0.6458), G(T(0.19), T(0.1), 5),
              G(T(0.1), T(0.16), 3), G(T(0.19), T(0.79), 12), shade(T(0.82), 0.645), black,
              shade(N(0.090909), 0.2145), shade(N(0.090909), 0.8415), times(2, N(0.090909)), keyColor},
    /* 22 */ {times(3, keyColor), times(2, black), shade(T(0.235), 0.7875), G(T(0.19), T(0.14), 3),
              times(3, T(0.14)), G(T(0.19), T(0.74), 12), shade(T(0.77), 0.783), times(2, black),
              shade(N(0.0454545), 0.6), times(3, N(0.0454545)), keyColor},
    /* 23 */ {times(3, keyColor), rgb(117, 120, 123), times(2, black), shade(T(0.25), 0.79), T(0.22),
              times(4, T(0.19)), G(T(0.24), T(0.71), 11), shade(T(0.71), 0.77), times(2, black),
              blendBlackFore(0.46), times(4, fore), keyColor},
    /* 24 */ {times(4, keyColor), rgb(105, 108, 112), times(2, black), shade(T(0.27), 0.65), times(3, T(0.25)),
              G(T(0.27), T(0.68), 11), shade(T(0.73), 0.646), times(8, black), keyColor},
    /* 25 */ {times(5, keyColor), rgb(117, 120, 123), times(2, black), rgb(54, 51, 56), shade(T(0.31), 0.74),
              G(T(0.31), T(0.61), 10), shade(T(0.64), 0.736), shade(T(0.65), 0.226), times(2, black),
              rgb(117, 120, 123), times(7, keyColor)},
    /* 26 */ {times(7, keyColor), rgb(53, 57, 62), times(2, black), rgb(56, 52, 56), shade(T(0.33), 0.55),
              shade(T(0.34), 0.72), shade(T(0.35), 0.854), G(T(0.56), T(0.6), 2), shade(T(0.47), 0.865),
              shade(T(0.52), 0.727), shade(T(0.57), 0.55), shade(T(0.61), 0.24), times(2, black), rgb(53, 57, 62),
              times(9, keyColor)},
    /* 27 */ {times(8, keyColor), rgb(129, 132, 135), rgb(49, 53, 58), times(10, black), rgb(49, 53, 58),
              rgb(129, 132, 135), times(10, keyColor)},
    /* 28 */ {times(11, keyColor), rgb(115, 118, 121), rgb(70, 74, 78), rgb(35, 39, 44), times(2, black),
              rgb(35, 39, 44), rgb(70, 74, 78), rgb(115, 118, 121), times(13, keyColor)},
};
// clang-format on

} // namespace iconTile
