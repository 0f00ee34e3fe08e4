/*
 * Parses the flags before registering, because registration reads the benchmark filter, and runs
 * the benchmarks last.
 */
#include <benchmark/benchmark.h>

#include "FirstFrames.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    registerFirstFrameBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
