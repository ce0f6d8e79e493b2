/*
 * Measures the time between calls of `IsFilter` and reports whether it is shorter than `timeMin`,
 * keeping the last reading in the object.
 */
#include "app/util/time_filter.h"

#include <cstdlib>

#include "app/core/common.h"
#include "engine/scene/log.h"

bool TimeFilter::IsFilter() {
    // Both zero means no earlier event: the first one passes and starts the interval.
    if (tickPre == 0 && tickCur == 0) {
        tickPre = tickCur = Common::GetCurrentTimeMs();
        return false;
    }
    tickCur = Common::GetCurrentTimeMs();
    int64_t step = std::llabs(tickCur - tickPre);
    bool filtered = timeMin > 0 && static_cast<double>(step) < timeMin * 1000.0;
    if (filtered) engine::Log::Debug("TimeFilter Filter this step=", step, " timeMin=", timeMin);
    tickPre = tickCur;
    return filtered;
}
