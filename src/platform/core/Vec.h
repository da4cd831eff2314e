/*
 * Float vectors for positions and movement. A Vec2 turns into a Vec3 implicitly with z = 0, while
 * the way back is an explicit xy() that drops z. Vec3's == and != tolerate a distance just under
 * 1e-5, so a == b and b == c do not imply a == c; ExactlyEquals compares the floats themselves.
 */
#pragma once
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float k) const { return {x * k, y * k}; }
    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    bool ExactlyEquals(Vec2 o) const { return x == o.x && y == o.y; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
    Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vec2 xy() const { return {x, y}; }
    // Approximate equality as elements use it to tell arrival: squared distance below 1e-10.
    bool operator==(const Vec3& o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
    bool operator!=(const Vec3& o) const { return !(*this == o); }
    bool ExactlyEquals(const Vec3& o) const { return x == o.x && y == o.y && z == o.z; }

    static float Distance(Vec3 a, Vec3 b) { return (a - b).Magnitude(); }
    // A straight step from current towards target; lands exactly on target when it is within reach.
    static Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
        const Vec3 d = target - current;
        const float sq = d.SqrMagnitude();
        // The sq == 0 test keeps the division below from dividing by zero. From (0, 0) to (3, 4)
        // with maxDelta 2, sq is 25 against 4 and the step is d * 0.4 = (1.2, 1.6); with maxDelta
        // 5 the target itself is returned.
        if (sq == 0 || (maxDelta >= 0 && sq <= maxDelta * maxDelta)) return target;
        const float dist = std::sqrt(sq);
        return current + d * (maxDelta / dist);
    }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Down() { return {0, -1, 0}; }
    static constexpr Vec3 Left() { return {-1, 0, 0}; }
    static constexpr Vec3 Right() { return {1, 0, 0}; }
};

// Nearest whole number, halves going to the even one (2.5 -> 2, 3.5 -> 4).
inline float RoundHalfToEven(float v) {
    // nearbyint follows the current floating-point rounding mode; halves go to even in the default
    // one.
    return std::nearbyint(v);
}

}  // namespace engine
