/*
 * Checks the image that writeProjectImage lays out around a description, and that locateForm finds
 * the description in it again. Each failure case takes a fresh valid image, changes it in one
 * respect and compares the whole error message. Those messages quote offsets and sizes, so the
 * cases depend on the exact size of the small form.
 */
#include "forms/description_writer.h"
#include "forms/guid.h"
#include "forms/project_image.h"
#include "tests/forms/small_form.h"

#include <functional>
#include <gtest/gtest.h>

namespace forms {
namespace {

// Being constexpr, a malformed GUID here would stop the build instead of failing at run time.
constexpr Guid kFormId = *parseGuid("6f1c2a4e-93d0-4b7a-8e21-5c3d9f0a7b64");

std::uint32_t u32At(const std::vector<std::byte>& block, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;) {
        value = (value << 8) | std::to_integer<std::uint32_t>(block.at(at + i));
    }
    return value;
}

// Low byte first, as u32At reads it: 0x10000 is stored as 00 00 01 00.
void set32(std::vector<std::byte>& block, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        block.at(at + i) = std::byte{static_cast<std::uint8_t>(value >> (8 * i))};
    }
}

// 532 bytes of description: 80 of header, 80 of entry, 532 of description, 0 of padding; an
// odd-sized one gets padding.
const std::vector<std::byte> kDescription = test::buildSmallForm().block();

TEST(ProjectImage, LaysOutHeaderEntryAndDescription) {
    // 533 bytes are one more than a multiple of 4, so three bytes of padding bring the
    // description's part to 536.
    std::vector<std::byte> odd(kDescription);
    odd.push_back(std::byte{0x04}); // any bytes: the layout does not look inside them
    const auto image = writeProjectImage(odd, kFormId);
    ASSERT_EQ(image.size(), 160u + 536u);

    EXPECT_EQ(image.at(68), std::byte{1});
    EXPECT_EQ(image.at(69), std::byte{0});
    EXPECT_EQ(u32At(image, 76), 80u);
    EXPECT_EQ(u32At(image, 80 + 0), 80u);
    EXPECT_EQ(u32At(image, 80 + 4), 0x6f1c2a4eu); // the GUID in Windows layout
    EXPECT_EQ(u32At(image, 80 + 40), 0xB90u);
    // The size in the entry leaves out the padding, so a reader gets back exactly the bytes that
    // were put in.
    EXPECT_EQ(u32At(image, 80 + 64), 533u);
    EXPECT_EQ(u32At(image, 80 + 68), 0u);
    EXPECT_EQ(u32At(image, 80 + 72), 160u);
    EXPECT_EQ(u32At(image, 80 + 76), 0x01E1A814u);
    EXPECT_TRUE(std::equal(odd.begin(), odd.end(), image.begin() + 160));
    // The bytes outside the known fields must be zero. The ranges follow the offsets checked
    // above: for example, 120 to 123 is the value at 40 in the entry, which itself starts at 80.
    for (std::size_t i = 0; i < 160; ++i) {
        // Count, table offset; entry size, GUID, 0xB90, description size, offset, 0x01E1A814.
        const bool field = i == 68 || (i >= 76 && i < 100) || (i >= 120 && i < 124) ||
                           (i >= 144 && i < 148) || i >= 152;
        if (!field) {
            EXPECT_EQ(image[i], std::byte{0}) << "byte " << i;
        }
    }
    for (std::size_t i = 160 + 533; i < image.size(); ++i) {
        EXPECT_EQ(image[i], std::byte{0}) << "padding byte " << i;
    }
}

TEST(ProjectImage, LocatesTheDescriptionItLaidOut) {
    const auto image = writeProjectImage(kDescription, kFormId);
    const auto location = locateForm(image, 0);
    ASSERT_TRUE(location.ok()) << location.error().message;
    EXPECT_EQ(location.value().formId, kFormId);
    // The result points into the image and is not a copy, so it can be used only as long as the
    // image lives and is not resized.
    EXPECT_EQ(location.value().description.data(), image.data() + 160);
    EXPECT_EQ(location.value().description.size(), kDescription.size());
}

// One way to spoil a valid image: the change, the form index to ask for and the full message
// expected. The text in what only labels a failure.
struct BrokenImage {
    const char* what;
    std::size_t index;
    std::function<void(std::vector<std::byte>&)> mutate;
    const char* message;
};

// The unchanged image has 80 + 80 + 532 = 692 bytes, the 0x02B4 in the messages. The two cases
// named for wrapping use offsets near 2^32, where a sum in 32 bits would come out small and look
// as if it fitted.
const BrokenImage kBroken[] = {
    {"shorter than the header", 0, [](auto& image) { image.resize(79); },
     "offset 0x0000 (project header): header of 80 bytes runs past the end of the image at "
     "0x004F"},
    {"no forms", 0, [](auto& image) { image[68] = std::byte{0}; },
     "offset 0x0044 (project header): form count 0, no form at index 0"},
    {"index past the count", 1, [](auto&) {},
     "offset 0x0044 (project header): form count 1, no form at index 1"},
    {"table past the end", 0, [](auto& image) { set32(image, 76, 0x10000); },
     "offset 0x004C (project header): form table at 0x10000 holds no entry 0 before the end of "
     "the image at 0x02B4"},
    {"table whose entry would wrap around", 0, [](auto& image) { set32(image, 76, 0xFFFFFFF0); },
     "offset 0x004C (project header): form table at 0xFFFFFFF0 holds no entry 0 before the end of "
     "the image at 0x02B4"},
    {"second entry past the end", 1,
     [](auto& image) {
         // With the table at 0x0240, which is 576, entry 0 ends at 656 and still fits, but entry 1
         // would end at 736, past 692. The count has to be 2, or the index check would answer
         // first.
         image[68] = std::byte{2};
         set32(image, 76, 0x0240);
     },
     "offset 0x004C (project header): form table at 0x0240 holds no entry 1 before the end of the "
     "image at 0x02B4"},
    {"entry size not 80", 0, [](auto& image) { set32(image, 80, 79); },
     "offset 0x0050 (form table entry 0): entry size 79, expected 80"},
    {"description off its 4-byte boundary", 0, [](auto& image) { set32(image, 152, 162); },
     "offset 0x0098 (form table entry 0): description offset 0x00A2, expected a multiple of 4"},
    {"description one byte too long", 0, [](auto& image) { set32(image, 144, 533); },
     "offset 0x0098 (form table entry 0): description of 533 bytes at 0x00A0 runs past the end of "
     "the image at 0x02B4"},
    {"description whose end would wrap around", 0,
     [](auto& image) {
         // 0xFFFFFFF0 + 0x20 is 0x10 in 32 bits, which lies inside the image. The offset is a
         // multiple of 4, so the alignment check does not catch it first.
         set32(image, 144, 0x20);
         set32(image, 152, 0xFFFFFFF0);
     },
     "offset 0x0098 (form table entry 0): description of 32 bytes at 0xFFFFFFF0 runs past the end "
     "of the image at 0x02B4"},
};

class ProjectImageBroken : public testing::TestWithParam<BrokenImage> {};

TEST_P(ProjectImageBroken, FailsWithItsMessage) {
    auto image = writeProjectImage(kDescription, kFormId);
    GetParam().mutate(image);
    // The image was changed after it was written, so only locateForm can notice the damage.
    const auto location = locateForm(image, GetParam().index);
    ASSERT_FALSE(location.ok()) << GetParam().what;
    EXPECT_EQ(location.error().message, GetParam().message) << GetParam().what;
}

// Makes a separate test of each row; a row added to kBroken is picked up without further changes.
INSTANTIATE_TEST_SUITE_P(OneMutation, ProjectImageBroken, testing::ValuesIn(kBroken));

} // namespace
} // namespace forms
