#pragma once
/// The figures of the climb itself, measured in this process on the scenario harness with a real window: a drawn
/// frame, a stepped one, the slowest frame of a climb with a restart in it, and a long climb against a short one.

#include <vector>

#include "figure.h"
#include "process_figures.h"

namespace bench {

std::vector<Figure> ClimbFigures(const Floor& floor);
/// The body of the child that climbs for a minute in a 540x960 window and prints "peak KB".
int ClimbForAMinute();

}  // namespace bench
