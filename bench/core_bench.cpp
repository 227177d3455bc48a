// The core beside the C library doing the same kind of work, in one binary:
//   cmake --preset release && cmake --build --preset release && build/release/bench/core_bench
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "calc/resistor.h"

namespace {

// What people type into the three fields.
const std::array<const char*, 8> kFieldTexts = {"12",  "3.2",  "20",  "230",
                                                "0.5", "4.97", "500", "0.000001"};

// Reads every field text with `read`.
template <class Read> void ReadEach(benchmark::State& state, Read read) {
    // Each iteration reads all eight texts, and DoNotOptimize keeps every result from being
    // discarded.
    for (auto _ : state)
        for (const char* text : kFieldTexts)
            benchmark::DoNotOptimize(read(text));
    // Items are counted per text, so the three readers report conversions per second on the same
    // scale.
    state.SetItemsProcessed(state.iterations() * kFieldTexts.size());
}

void BM_ReadDecimal(benchmark::State& state) {
    // All eight texts are valid with '.' as the separator, so ReadDecimal never throws here.
    ReadEach(state, [](const char* text) { return calc::ReadDecimal(text, '.'); });
}
BENCHMARK(BM_ReadDecimal);

void BM_Strtof(benchmark::State& state) {
    ReadEach(state, [](const char* text) { return std::strtof(text, nullptr); });
}
BENCHMARK(BM_Strtof);

void BM_Strtold(benchmark::State& state) {
    ReadEach(state, [](const char* text) { return std::strtold(text, nullptr); });
}
BENCHMARK(BM_Strtold);

// Results as the window shows them: value, precision, digits after the separator.
struct Shown {
    float value;
    int precision, digits;
};
// The precision and digits pairs are the ones CalculateResistor passes for resistance (5, 2),
// standard value (4, 1), power (5, 3) and recommended rating (4, 2).
const std::array<Shown, 8> kResults = {{{300, 5, 2},
                                        {166.666672f, 5, 2},
                                        {0.12f, 5, 3},
                                        {0.204f, 4, 2},
                                        {228, 5, 2},
                                        {270, 4, 1},
                                        {494010, 5, 3},
                                        {0.5040404f, 5, 2}}};

void BM_FormatFixed(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& r : kResults)
            benchmark::DoNotOptimize(calc::FormatFixed(r.value, r.precision, r.digits, '.'));
    state.SetItemsProcessed(state.iterations() * kResults.size());
}
BENCHMARK(BM_FormatFixed);

void BM_Snprintf(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& r : kResults) {
            std::array<char, 64> buffer{};
            // Only the digits are applied here; precision is ignored. For example, 494010 with 3
            // digits prints "494010.000", while FormatFixed, at 6 integer digits against precision
            // 5, switches to the exponent form.
            std::snprintf(buffer.data(), buffer.size(), "%.*f", r.digits, double{r.value});
            // Building a std::string makes both formatting benchmarks return the same kind of
            // value.
            benchmark::DoNotOptimize(std::string(buffer.data()));
        }
    state.SetItemsProcessed(state.iterations() * kResults.size());
}
BENCHMARK(BM_Snprintf);

// For example, 300 falls in the decade of 100 and is scaled to 3, which rounds up to 3.3, giving
// 330.
void BM_StandardValue(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& r : kResults)
            benchmark::DoNotOptimize(calc::StandardValue(r.value));
    state.SetItemsProcessed(state.iterations() * kResults.size());
}
BENCHMARK(BM_StandardValue);

// The fields are supply, LED voltage, current in mA and count. Each request gives a result: the
// first is (12 − 3·2) / 0.02 A = 300 Ω, and the last leaves no voltage drop, so the resistance is
// 0.
const std::array<calc::TResistorRequest, 6> kWorkedExamples = {{
    {"12", "2", "20", "3", calc::ckSeries},
    {"12", "2", "20", "3", calc::ckParallel},
    {"5", "3", "20", "2", calc::ckParallel},
    {"230", "2", "1", "1", calc::ckParallel},
    {"24", "3.2", "20", "5", calc::ckSeries},
    {"9", "3", "20", "3", calc::ckSeries},
}};

// The timing covers the whole path: reading the fields, the arithmetic, the E12 choice and the
// four formatted texts.
void BM_CalculateResistor(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& request : kWorkedExamples)
            benchmark::DoNotOptimize(calc::CalculateResistor(request, '.'));
    state.SetItemsProcessed(state.iterations() * kWorkedExamples.size());
}
BENCHMARK(BM_CalculateResistor);

} // namespace
