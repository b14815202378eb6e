// Points, rectangles and affine transforms. The y axis points down and angles run clockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace brimlo {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
};

inline double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect fromEdges(double left, double top, double right, double bottom) {
        return {left, top, right - left, bottom - top};
    }

    bool operator==(const Rect&) const = default;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return !(width > 0 && height > 0); }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool intersects(const Rect& other) const { return !intersection(other).empty(); }
    Rect inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }

    Rect intersection(const Rect& other) const {
        const Rect shared = fromEdges(std::max(x, other.x), std::max(y, other.y),
                                      std::min(right(), other.right()), std::min(bottom(), other.bottom()));
        return shared.empty() ? Rect{} : shared;
    }

    Rect united(const Rect& other) const {
        if (empty() || other.empty())
            return empty() ? other : *this;
        return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                         std::max(bottom(), other.bottom()));
    }

    /// The smallest rectangle of whole pixels that holds this one.
    Rect roundedOut() const {
        return fromEdges(std::floor(x), std::floor(y), std::ceil(right()), std::ceil(bottom()));
    }
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(double degrees) {
        const double radians = std::fmod(degrees, 360) * std::numbers::pi / 180;
        return {std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians), 0, 0};
    }

    bool operator==(const Matrix&) const = default;
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The upright box around the transformed rectangle.
    Rect apply(const Rect& r) const {
        if (r.empty())
            return {};
        const Point mid = apply(r.centre());
        const double width = std::abs(a) * r.width + std::abs(c) * r.height;
        const double height = std::abs(b) * r.width + std::abs(d) * r.height;
        return {mid.x - width / 2, mid.y - height / 2, width, height};
    }

    /// True when it neither rotates nor skews.
    bool upright() const { return std::abs(b) < 1e-6 && std::abs(c) < 1e-6; }
    /// How much it stretches the x axis and the y axis.
    Point stretch() const { return {std::hypot(a, b), std::hypot(c, d)}; }

    /// This transform first, `next` after it.
    Matrix then(const Matrix& next) const {
        const Point origin = next.apply(Point{tx, ty});
        return {a * next.a + b * next.c,
                a * next.b + b * next.d,
                c * next.a + d * next.c,
                c * next.b + d * next.d,
                origin.x,
                origin.y};
    }

    /// Nothing for a transform that flattens the plane, as a scale of 0 does.
    std::optional<Matrix> inverse() const {
        const double det = a * d - b * c;
        if (!std::isfinite(det + tx + ty) || std::abs(det) < 1e-12)
            return std::nullopt;
        return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
};

} // namespace brimlo
