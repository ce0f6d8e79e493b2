#pragma once
/// Drops events that come too soon after the previous one, by the local clock: a touch handler asks `IsFilter()` and
/// ignores the event when it says yes. Each event, filtered or not, restarts the interval.
///
///     TimeFilter filter;
///     filter.timeMin = 0.5f;                 // seconds; 0 or less never filters
///     if (filter.IsFilter()) return;

#include <cstdint>

class TimeFilter {
public:
    float timeMin = -1;
    int64_t tickPre = 0;
    int64_t tickCur = 0;

    bool IsFilter();
};
