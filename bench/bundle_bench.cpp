// What reading a 2 MB bundle file costs: the table of contents, every
// template checked against the component registry, every texture's
// signature; and the hash that names its version.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/resources/bundle_file.h"

namespace {

// Half the bytes in templates, half in textures, as a creative's bundle.
std::string TwoMegabyteBundle() {
    std::vector<engine::BundleFileEntry> entries;
    std::string children;
    for (int i = 0; i < 40; ++i) {
        if (i) children += ",";
        children += R"({"name":"Button)" + std::to_string(i) +
                    R"(","rect":{"size":{"x":120,"y":60},"position":{"x":10,"y":20}},"components":[{"type":"Button"}]})";
    }
    const std::string tree = R"({"name":"popup","rect":{"size":{"x":1080,"y":1920}},"children":[)" + children + "]}";
    std::size_t total = 0;
    for (int i = 0; total < 1024 * 1024; ++i) {
        entries.push_back({engine::BundleEntryKind::Template, "popup" + std::to_string(i), tree});
        total += tree.size();
    }
    std::string png("\x89PNG\r\n\x1a\n", 8);
    png.resize(64 * 1024, '\x5a');
    for (int i = 0; i < 16; ++i) entries.push_back({engine::BundleEntryKind::Texture, "picture" + std::to_string(i), png});
    return engine::WriteBundleFile("bench", entries);
}

void BM_ReadTwoMegabyteBundle(benchmark::State& state) {
    const std::string file = TwoMegabyteBundle();
    for (auto _ : state) benchmark::DoNotOptimize(engine::ReadBundleFile(file));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(file.size()));
}
BENCHMARK(BM_ReadTwoMegabyteBundle)->Unit(benchmark::kMillisecond);

void BM_HashTwoMegabyteBundle(benchmark::State& state) {
    const std::string file = TwoMegabyteBundle();
    for (auto _ : state) benchmark::DoNotOptimize(engine::BundleHash::Of(file));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(file.size()));
}
BENCHMARK(BM_HashTwoMegabyteBundle)->Unit(benchmark::kMillisecond);

}  // namespace
