/*
 * Implements the scalar helpers that need loops, library calls or several steps: list extremes,
 * angle and interval wrapping, a damped spring, and rounding to int. The angle functions rest on
 * DeltaAngle, which wraps through Repeat. The int conversions round in floating point first and
 * then pass through TruncateToInt, so saturation and the NaN rule live in one place.
 */
#include "engine/math/Mathf.h"

#include <algorithm>

namespace Engine::Mathf {

float Min(std::initializer_list<float> values) {
    // std::min on an empty list is undefined behaviour, so the size is tested first.
    return values.size() == 0 ? 0.0f : std::min(values);
}
int Min(std::initializer_list<int> values) {
    return values.size() == 0 ? 0 : std::min(values);
}
float Max(std::initializer_list<float> values) {
    return values.size() == 0 ? 0.0f : std::max(values);
}
int Max(std::initializer_list<int> values) {
    return values.size() == 0 ? 0 : std::max(values);
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // Returns target itself, not current + delta, which may lie whole turns away: from 350 to 10
    // with maxDelta 30 the result is 10, not 370.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    // A cheap, accurate approximation of exp(-omega * deltaTime).
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    // Limiting the distance the spring sees is what limits its speed; the real target stays in
    // originalTarget for the overshoot test.
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot: a spring that would pass the target stops on it.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = 0.0f;
    }
    return output;
}

float Repeat(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    // Floor rather than truncation makes negative t wrap upward: Repeat(-30, 360) is -30 + 360 =
    // 330.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20; exactly 180 stays positive.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

int TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0) return std::numeric_limits<int32_t>::max();
    // Values between -2147483649 and -2147483648 still truncate to INT_MIN, so only those beyond
    // need saturating before the cast.
    if (value <= -2147483649.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int>(value);
}

int TruncateToInt(float value) {
    return TruncateToInt(static_cast<double>(value));
}

float Round(float f) {
    // The fractional part of a float is exact, so the comparison with one half is exact too; this keeps
    // the result independent of the floating-point rounding mode.
    const float floor = std::floor(f);
    const float fraction = f - floor;
    if (fraction < 0.5f) return floor;
    if (fraction > 0.5f) return floor + 1.0f;
    // An exact half goes to the even neighbour. NaN and infinities also get here, since their
    // fraction is NaN, and come out unchanged.
    return std::fmod(floor, 2.0f) == 0.0f ? floor : floor + 1.0f;
}

int RoundToInt(float f) {
    return TruncateToInt(Round(f));
}
int FloorToInt(float f) {
    return TruncateToInt(std::floor(f));
}
int CeilToInt(float f) {
    return TruncateToInt(std::ceil(f));
}

int NextPowerOfTwo(int value) {
    constexpr int largest = 1 << 30;
    if (value <= 1) return 1;
    // Without this exit the loop would shift past 2^30 and overflow.
    if (value > largest) return largest;
    int power = 1;
    while (power < value)
        power <<= 1;
    return power;
}

int ClosestPowerOfTwo(int value) {
    const int next = NextPowerOfTwo(value);
    if (next < value) return next; // above 2^30, where the next power is not an int
    const int previous = next >> 1;
    // For 6 the distances to 4 and 8 are both 2, so the strict comparison picks 8; for 1, previous
    // is 0 and is ruled out.
    return previous > 0 && value - previous < next - value ? previous : next;
}

} // namespace Engine::Mathf
