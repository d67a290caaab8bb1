#pragma once
// The reference copy of bench_main at another size: register it as "SizedImageCopy" with the
// side as its argument, and every figure named "Name/side" of the program is read against it.
#include <benchmark/benchmark.h>

void SizedImageCopy(benchmark::State& state);
