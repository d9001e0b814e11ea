// The fuzzer's seeds must stay valid descriptions, or it starts from nothing but errors.

#include "forms/description_reader.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace forms {
namespace {

TEST(FuzzCorpus, EverySeedIsAValidDescription) {
    const std::filesystem::path corpus = POMVAREL_FUZZ_CORPUS_DIR;
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<char> chars{std::istreambuf_iterator<char>(in),
                                      std::istreambuf_iterator<char>()};
        const auto bytes = std::as_bytes(std::span(chars));
        const auto result = readDescription(bytes);
        EXPECT_TRUE(result.ok()) << entry.path().filename() << ": " << result.error().message;
        ++seeds;
    }
    EXPECT_GT(seeds, 0);
}

} // namespace
} // namespace forms
