// The few figures every benchmark program prints.
#pragma once

#include <algorithm>
#include <vector>

inline double mean(const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x;
    return v.empty() ? 0 : s / static_cast<double>(v.size());
}

inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    // With an even count this is the upper of the two middle values: {4, 1, 3, 2} gives 3.
    return v[v.size() / 2];
}
