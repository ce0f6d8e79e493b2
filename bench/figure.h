#pragma once
/// One figure of the benchmarks: what was measured, as a ratio to what it is held against, and the bound it must
/// keep. A figure that could not be measured says why instead.

#include <string>
#include <vector>

namespace bench {

struct Figure {
    std::string what;
    double ratio = 0;
    std::string against;
    /// The ratio must stay at or under this.
    double most = 0;
    /// Empty when measured; otherwise why not.
    std::string missing;
    /// The measured value itself, for the reader (e.g. "212 ms against 130 ms").
    std::string detail;
    /// A second condition that failed, e.g. too many draw calls.
    std::string fault;

    bool Passed() const { return missing.empty() && fault.empty() && ratio <= most; }
};

/// Prints the head of the table of figures.
void PrintFigureHead();
/// Prints one figure as a row of that table.
void PrintFigure(const Figure& figure);
/// Prints how many of the figures kept their bounds; returns how many did not.
int PrintSummary(const std::vector<Figure>& figures);

}  // namespace bench
