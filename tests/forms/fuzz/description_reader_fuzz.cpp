// libFuzzer target: any bytes into readDescription. A crash, a sanitizer report or an abort below
// is a fault of the reader.

#include "forms/description_reader.h"
#include "forms/description_writer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

namespace {

volatile unsigned g_sink = 0;

/// Reads every byte of a view; AddressSanitizer stops the run if one lies outside the input.
void touch(std::span<const std::byte> bytes) {
    unsigned sum = 0;
    for (const std::byte b : bytes) {
        sum += std::to_integer<unsigned>(b);
    }
    g_sink = g_sink + sum;
}

void touch(std::string_view chars) {
    touch(std::as_bytes(std::span(chars.data(), chars.size())));
}

void touch(const std::optional<forms::Text>& text) {
    if (text) {
        touch(text->bytes);
    }
}

void touch(const std::optional<forms::Font>& font) {
    if (font) {
        touch(font->face);
    }
}

void touchProperties(const forms::FormProperties& p) {
    touch(p.caption);
    touch(p.name);
}
void touchProperties(const forms::FrameProperties&) {}
void touchProperties(const forms::CommandButtonProperties& p) {
    touch(p.caption);
    touch(p.font);
}
void touchProperties(const forms::LabelProperties& p) {
    touch(p.caption);
    touch(p.font);
}
void touchProperties(const forms::ImageProperties& p) {
    if (p.picture) {
        touch(p.picture->file);
        touch(p.picture->pixels());
        const auto& info = p.picture->info;
        if (std::uint64_t{info.rowStride} * static_cast<std::uint64_t>(info.height) !=
            p.picture->pixels().size()) {
            std::abort(); // the facts must describe the pixels that are there
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::byte> block(reinterpret_cast<const std::byte*>(data), size);
    const auto result = forms::readDescription(block);
    if (!result.ok()) {
        const auto& error = result.error();
        if (error.offset > size || error.message.rfind("offset 0x", 0) != 0) {
            std::abort();
        }
        return 0;
    }
    const forms::Description& description = result.value();
    for (const forms::ControlRecord& record : description.records) {
        touch(record.name);
        std::visit([](const auto& p) { touchProperties(p); }, record.properties);
    }
    // The reader accepts exactly what the writer writes, so a tree it read writes back the same.
    const auto written = forms::writeDescription(description);
    if (!std::equal(written.begin(), written.end(), block.begin(), block.end())) {
        std::abort();
    }
    return 0;
}
