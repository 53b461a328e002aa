/*
 * The plain curves lead from 0 to 1, and bezier builds one that leads from p0 to p3.
 */
#include "engine/actions/Actions.h"

#include <cmath>

namespace engine::ease {

float exponentialOut(float t) {
    // At 1 the formula alone would stop short, at about 0.999.
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t);
}

float quadraticIn(float t) {
    return t * t;
}

float quadraticOut(float t) {
    return t * (2 - t);
}

float smooth(float t) {
    return t * t * (3 - 2 * t);
}

float backOut(float t) {
    constexpr float kOvershoot = 1.7f;
    const float left = t - 1;
    // Passes the goal, reaching about 1.1 near t = 0.58, then returns to 1.
    return 1 + left * left * ((kOvershoot + 1) * left + kOvershoot);
}

Easing bezier(float p0, float p1, float p2, float p3) {
    return [=](float t) {
        const float u = 1 - t;
        return u * u * u * p0 + 3 * t * u * u * p1 + 3 * t * t * u * p2 + t * t * t * p3;
    };
}

} // namespace engine::ease
