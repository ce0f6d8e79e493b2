#pragma once
/// Time and chance, as the engine hands them out: scaled game time, unscaled time, calendar time and seeded random
/// numbers. With a stepped clock and a seed, the same input gives the same run.
///
///     float step = run.time.deltaTime;          // 0 while paused
///     run.time.timeScale = 0.2f;                // slow motion
///     int lane = run.random.Range(0, 3);        // 0, 1 or 2

#include <chrono>
#include <cstdint>
#include <functional>
#include <random>

namespace engine {

struct Time {
    double time = 0;          // scaled seconds since the run began
    double unscaledTime = 0;  // real seconds since the run began
    float deltaTime = 0;      // scaled seconds of this frame
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    int64_t frameCount = 0;
    /// Where the calendar starts. A stepped run starts at a fixed date so that calendar time is repeatable too.
    std::chrono::system_clock::time_point calendarStart = std::chrono::system_clock::now();

    std::chrono::system_clock::time_point Now() const {
        return calendarStart + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                   std::chrono::duration<double>(unscaledTime));
    }
    /// Advances the clock by one frame of `unscaled` seconds.
    void Advance(double unscaled) {
        unscaledDeltaTime = static_cast<float>(unscaled);
        deltaTime = static_cast<float>(unscaled * timeScale);
        unscaledTime += unscaled;
        time += unscaled * timeScale;
        ++frameCount;
    }
};

class Random {
public:
    explicit Random(uint64_t seed = 1) : engine_(seed) {}
    void Seed(uint64_t seed) { engine_.seed(seed); }
    /// An integer from `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max) {
        if (max <= min) return min;
        return std::uniform_int_distribution<int>(min, max - 1)(engine_);
    }
    /// A number from `min` to `max`.
    float Range(float min, float max) {
        if (max <= min) return min;
        return std::uniform_real_distribution<float>(min, max)(engine_);
    }
    /// A number from 0 to 1.
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937_64 engine_;
};

}  // namespace engine
