#pragma once

// A point in playfield or view pixels: x to the right, y downwards.
struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};

// A half-open rectangle: (0, 0, w, h) covers w x h pixels.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool operator==(const Rect&) const = default;
};
