// What start-up pays for Form1's description: finding and reading the whole embedded block, held
// against a plain memcpy of the same bytes (reading should cost no more than a tenth of that copy,
// since it must step over the pictures, not through them), and apart, decoding the six pictures.

#include "forms/description.h"
#include "forms/description_reader.h"
#include "forms/project_image.h"
#include "game_window/embedded_project.h"

#include <QByteArray>
#include <QImage>
#include <benchmark/benchmark.h>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <span>
#include <vector>

// Counts what the reader takes from the heap (through operator new), shown beside its time.
// Plain counters, not atomics: the benchmarks run on one thread, and a locked add on every
// allocation would be charged to the reader's time.
namespace {
std::size_t g_allocations = 0;
std::size_t g_allocatedBytes = 0;
} // namespace

void* operator new(std::size_t size) {
    ++g_allocations;
    g_allocatedBytes += size;
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

class HeapCount {
public:
    HeapCount()
        : m_allocations(g_allocations)
        , m_bytes(g_allocatedBytes) {}
    void report(benchmark::State& state) const {
        const auto iterations = static_cast<double>(state.iterations());
        state.counters["allocs"] = static_cast<double>(g_allocations - m_allocations) / iterations;
        state.counters["heapBytes"] = static_cast<double>(g_allocatedBytes - m_bytes) / iterations;
    }

private:
    std::size_t m_allocations;
    std::size_t m_bytes;
};

std::span<const std::byte> description() {
    auto location = forms::locateForm(game_window::embeddedProject(), 0);
    if (!location) {
        std::abort();
    }
    return location.value().description;
}

const forms::Description& tree() {
    static const forms::Description read = [] {
        auto result = forms::readDescription(description());
        if (!result) {
            std::abort();
        }
        return std::move(result).value();
    }();
    return read;
}

std::vector<forms::Picture> pictures() {
    std::vector<forms::Picture> out;
    for (const forms::ControlRecord& record : tree().records) {
        if (const auto* image = std::get_if<forms::ImageProperties>(&record.properties)) {
            if (image->picture) {
                out.push_back(*image->picture);
            }
        }
    }
    return out;
}

void readWholeDescription(benchmark::State& state) {
    const auto image = game_window::embeddedProject();
    const HeapCount heap;
    for (auto _ : state) {
        auto location = forms::locateForm(image, 0);
        auto read = forms::readDescription(location.value().description);
        benchmark::DoNotOptimize(read);
    }
    heap.report(state);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(description().size()));
}
BENCHMARK(readWholeDescription);

void copyWholeDescription(benchmark::State& state) {
    const auto bytes = description();
    std::vector<std::byte> target(bytes.size());
    for (auto _ : state) {
        std::memcpy(target.data(), bytes.data(), bytes.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(copyWholeDescription);

/// From the validated facts: the rows are stored bottom-up in blue, green, red order.
void decodePicturesFromPixels(benchmark::State& state) {
    const auto all = pictures();
    for (auto _ : state) {
        for (const forms::Picture& picture : all) {
            const auto pixels = picture.pixels();
            const QImage view(reinterpret_cast<const uchar*>(pixels.data()), picture.info.width,
                              picture.info.height, static_cast<qsizetype>(picture.info.rowStride),
                              QImage::Format_BGR888);
            QImage decoded = view.mirrored(false, true);
            benchmark::DoNotOptimize(decoded.constBits());
        }
    }
}
BENCHMARK(decodePicturesFromPixels);

void decodePicturesFromFiles(benchmark::State& state) {
    const auto all = pictures();
    for (auto _ : state) {
        for (const forms::Picture& picture : all) {
            const auto file =
                QByteArray::fromRawData(reinterpret_cast<const char*>(picture.file.data()),
                                        static_cast<qsizetype>(picture.file.size()));
            QImage decoded = QImage::fromData(file, "BMP");
            benchmark::DoNotOptimize(decoded.constBits());
        }
    }
}
BENCHMARK(decodePicturesFromFiles);

} // namespace
