#include "engine/math.hpp"

#include <cmath>

namespace engine {

namespace {

// Quarter turns come out exact, so a node rotated by 90 degrees lands on
// whole pixels instead of drifting by float noise.
void SinCosDegrees(float degrees, float& s, float& c) {
    const double turns = static_cast<double>(degrees) / 90.0;
    if (turns == std::floor(turns)) {
        const long quarter = static_cast<long>(std::fmod(turns, 4.0) + 4.0) % 4;
        constexpr float kSin[4] = {0.0f, 1.0f, 0.0f, -1.0f};
        constexpr float kCos[4] = {1.0f, 0.0f, -1.0f, 0.0f};
        s = kSin[quarter];
        c = kCos[quarter];
        return;
    }
    const double radians = static_cast<double>(degrees) * 3.14159265358979323846 / 180.0;
    s = static_cast<float>(std::sin(radians));
    c = static_cast<float>(std::cos(radians));
}

}  // namespace

Affine Affine::Compose(const Affine& o, const Affine& i) {
    return {o.a * i.a + o.c * i.b, o.b * i.a + o.d * i.b,          o.a * i.c + o.c * i.d,
            o.b * i.c + o.d * i.d, o.a * i.tx + o.c * i.ty + o.tx, o.b * i.tx + o.d * i.ty + o.ty};
}

Affine Affine::FromTRS(Vec2 translation, float rotationDegrees, Vec2 scale) {
    float s = 0.0f;
    float c = 1.0f;
    SinCosDegrees(rotationDegrees, s, c);
    return {c * scale.x, s * scale.x, -s * scale.y, c * scale.y, translation.x, translation.y};
}

Affine Affine::Inverse() const {
    const float det = a * d - b * c;
    if (det == 0.0f || !std::isfinite(det)) {
        // A node scaled to nothing (a tween starting at scale 0) has no
        // inverse; undoing the translation keeps hit tests and placement finite.
        return {1.0f, 0.0f, 0.0f, 1.0f, -tx, -ty};
    }
    const float inv = 1.0f / det;
    const float ia = d * inv;
    const float ib = -b * inv;
    const float ic = -c * inv;
    const float id = a * inv;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace engine
