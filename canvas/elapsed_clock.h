#pragma once
#include <cstdint>

// The performance counter now (the start value for ElapsedMilliseconds).
int64_t PerformanceCounterNow();
// Milliseconds since start, in whole microseconds.
float ElapsedMilliseconds(int64_t start);
