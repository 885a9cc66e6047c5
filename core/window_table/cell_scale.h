// The size of a window's cell on the screen, and the arithmetic between cells, tenths of a cell and pixels.
#pragma once

#include <algorithm>
#include <cstdint>

namespace wyn {

class CellScale {
public:
    static constexpr int x_steps = 8;  // the x scale counts eighths of a pixel
    static constexpr int y_steps = 16; // the y scale counts sixteenths

    // A window's definition can make a scale 0, and we divide by it.
    constexpr CellScale(int x_scale, int y_scale) : x_{std::max(x_scale, 1)}, y_{std::max(y_scale, 1)} {}

    constexpr int x() const { return x_; }
    constexpr int y() const { return y_; }

    // Positions round down, sizes toward zero.
    constexpr int column_to_x(int cells) const { return static_cast<int>((int64_t{cells} * x_) >> 3); }
    constexpr int row_to_y(int cells) const { return static_cast<int>((int64_t{cells} * y_) >> 4); }
    constexpr int width_to_cx(int tenths) const { return static_cast<int>(int64_t{tenths} * x_ / (10 * x_steps)); }
    constexpr int height_to_cy(int tenths) const { return static_cast<int>(int64_t{tenths} * y_ / (10 * y_steps)); }

    // Whole cells in so many pixels.
    constexpr int columns_in(int pixels) const { return pixels * x_steps / x_; }
    constexpr int rows_in(int pixels) const { return pixels * y_steps / y_; }
    // The same with a partial cell counted as one.
    constexpr int columns_covering(int pixels) const { return columns_in(pixels) + (pixels * x_steps % x_ != 0); }
    constexpr int rows_covering(int pixels) const { return rows_in(pixels) + (pixels * y_steps % y_ != 0); }

    constexpr int width_tenths_in(int pixels) const { return columns_in(10 * pixels); }
    constexpr int height_tenths_in(int pixels) const { return rows_in(10 * pixels); }

private:
    int x_;
    int y_;
};

} // namespace wyn
