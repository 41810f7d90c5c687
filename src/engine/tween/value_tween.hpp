#pragma once

#include "engine/math.hpp"
#include "engine/tween/tweener.hpp"

#include <algorithm>

namespace engine {

inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)};
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
// Overshooting curves must not leave the colour range.
inline Color Lerp(Color a, Color b, float t) {
    auto c = [t](float x, float y) { return std::clamp(Lerp(x, y, t), 0.0f, 1.0f); };
    return {c(a.r, b.r), c(a.g, b.g), c(a.b, b.b), c(a.a, b.a)};
}

// A tween of one value of type T between from and to.
template <typename T>
class ValueTween : public Tweener {
public:
    T from{};
    T to{};

    // The node's value now.
    virtual T Current() const = 0;
    void SetStartToCurrentValue() { from = Current(); }
    void SetEndToCurrentValue() { to = Current(); }

protected:
    virtual void Set(T value) = 0;
    void Apply(float progress) final { Set(Lerp(from, to, progress)); }
};

}  // namespace engine
