/*
 * Times BuildSubnetRows on a well-formed address and on one whose fourth part "5/24" is not an
 * integer, so the second timing also covers throwing and catching EConvertError.
 */
#include "SubnetTable.h"

#include <benchmark/benchmark.h>

namespace {

void GoodAddress(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc::BuildSubnetRows("192.168.1.10"));
    }
}
BENCHMARK(GoodAddress);

void RejectedFourthPart(benchmark::State& state) {
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(calc::BuildSubnetRows("10.0.0.5/24"));
        } catch (const calc::EConvertError& error) {
            benchmark::DoNotOptimize(error.what());
        }
    }
}
BENCHMARK(RejectedFourthPart);

} // namespace

BENCHMARK_MAIN();
