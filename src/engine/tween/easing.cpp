/*
 * Easing polynomials that start at 0 and end at 1, up to float rounding; input outside 0..1 is not
 * clamped.
 */
#include "engine/tween/easing.hpp"

namespace engine::ease {

namespace {
constexpr float kBack = 1.70158f;
}

float Linear(float t) {
    return t;
}
float InQuad(float t) {
    return t * t;
}
float OutQuad(float t) {
    return t * (2.0f - t);
}
float InOutQuad(float t) {
    return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
}
// Dips below 0 before rising: t = 0.5 gives about -0.088.
float InBack(float t) {
    return t * t * ((kBack + 1.0f) * t - kBack);
}

float OutBack(float t) {
    const float u = t - 1.0f;
    return u * u * ((kBack + 1.0f) * u + kBack) + 1.0f;
}

float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        // Centres t on this arc, which falls from 1 to 0.75 and climbs back to 1.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace engine::ease
