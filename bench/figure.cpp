/*
 * Prints the table of figures and its closing count; the head and both kinds of row share column
 * widths, so they must change together.
 */
#include "figure.h"

#include <cstdio>

namespace bench {

void PrintFigureHead() {
    std::printf("\n%-52s %9s  %-34s %9s  %s\n", "figure", "ratio", "against", "at most", "result");
}

void PrintFigure(const Figure& figure) {
    if (!figure.missing.empty()) {
        std::printf("%-52s %9s  %-34s %9.3f  not measured: %s\n", figure.what.c_str(), "-", figure.against.c_str(),
                    figure.most, figure.missing.c_str());
        return;
    }
    std::printf("%-52s %9.3f  %-34s %9.3f  %s   (%s)\n", figure.what.c_str(), figure.ratio, figure.against.c_str(),
                figure.most, figure.Passed() ? "pass" : "FAIL", figure.detail.c_str());
    // A fault fails the figure even when its ratio is within the bound, so the reason gets its own
    // line.
    if (!figure.fault.empty()) std::printf("%52s   fails: %s\n", "", figure.fault.c_str());
}

int PrintSummary(const std::vector<Figure>& figures) {
    int failed = 0;
    // Unmeasured figures count as failed: one missing among seven prints "6 of 7" and returns 1.
    for (const Figure& figure : figures) failed += figure.Passed() ? 0 : 1;
    std::printf("%d of %zu figures within their bounds\n", static_cast<int>(figures.size()) - failed, figures.size());
    return failed;
}

}  // namespace bench
