#pragma once
/// The figures that need whole processes: the time from a program's start to its first frame, its peak memory, and
/// what a minimised window costs. The game and the floor (ladder-floor) run as children under the same display.

#include <string>
#include <vector>

#include "figure.h"

namespace bench {

/// The floor's own figures, which the others are held against.
struct Floor {
    double firstFrame = 0;   // seconds from the start of its second run to its first frame shown, 540x960
    long peakKilobytes = 0;  // 540x960
    double frameLarge = 0;   // seconds a frame at 1080x1920
    std::string error;
};

/// `programs` is the folder holding ladder, ladder-floor and ladder-bench.
Floor MeasureFloor(const std::string& programs);
std::vector<Figure> ProcessFigures(const std::string& programs, const Floor& floor);

}  // namespace bench
