/*
 * Builds the text of read errors: where a reader stood, what it found and at which offset. The
 * context is rendered first, then joined with the offset and the finding into one message, and the
 * bare offset is kept beside it.
 */
#include "forms/read_error.h"

#include <cstdio>

namespace forms {

std::string ErrorContext::text() const {
    std::string out(label);
    // Index 0 is a real index and is shown; only the largest size_t value leaves it out.
    if (index != kNoIndex) {
        out += ' ';
        out += std::to_string(index);
    }
    if (!name.empty()) {
        out += " \"";
        out += name;
        out += '"';
    }
    // The name decides, so a code without a name is dropped.
    if (!propertyName.empty()) {
        out += ", property ";
        out += hexByte(propertyCode);
        out += ' ';
        out += propertyName;
    }
    if (!part.empty()) {
        out += ", ";
        out += part;
    }
    return out;
}

// Appended piece by piece: `"offset " + hexOffset(offset)` inlines a string insert that GCC 12
// at -O3 flags with a false -Wrestrict.
ReadError makeReadError(std::size_t offset, std::string_view context, std::string_view what) {
    std::string message;
    // Fixed text takes 12 characters and a 64-bit offset at most 18, so 32 covers both.
    message.reserve(32 + context.size() + what.size());
    message += "offset ";
    message += hexOffset(offset);
    message += " (";
    message += context;
    message += "): ";
    message += what;
    return ReadError{offset, std::move(message)};
}

ReadError makeReadError(std::size_t offset, const ErrorContext& context, std::string_view what) {
    return makeReadError(offset, context.text(), what);
}

std::string hexOffset(std::size_t offset) {
    char text[24];
    // Four digits are a minimum: 0x101 gives 0x0101, 0x12345 stays whole.
    std::snprintf(text, sizeof text, "0x%04llX", static_cast<unsigned long long>(offset));
    return text;
}

std::string hexByte(std::uint8_t value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(value));
    return text;
}

std::string hexWord(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(value));
    return text;
}

} // namespace forms
