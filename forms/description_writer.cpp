/*
 * Turns a Description back into the bytes that the reader accepts. It writes the header, then each
 * record followed by its separators, all into one ByteWriter. Sizes that are not known in advance
 * are written as 0 and patched once the bytes they cover are there. Limits on the tree are checked
 * by assert alone, so the caller has to supply a tree that fits the format.
 */
#include "forms/description_writer.h"

#include "forms/byte_writer.h"
#include "forms/property_fields.h"

#include <cassert>
#include <limits>

namespace forms {

namespace {

using format::Separator;

// The length leaves out the closing NUL. It must fit in 16 bits, as the cast would otherwise keep
// just the low part.
void writeText(ByteWriter& out, std::string_view bytes) {
    assert(bytes.size() <= std::numeric_limits<std::uint16_t>::max());
    out.u16(static_cast<std::uint16_t>(bytes.size()));
    out.chars(bytes);
    out.u8(0);
}

void writeValue(ByteWriter& out, const Text& value) {
    writeText(out, value.bytes);
}
void writeValue(ByteWriter& out, const Colour& value) {
    out.u32(value.value);
}
// The overloads are chosen by the exact field type, which fixes the stored width: one byte here,
// and 1, 2 or 4 for the integers below.
void writeValue(ByteWriter& out, bool value) {
    out.u8(value ? format::kTrue : format::kFalse);
}
void writeValue(ByteWriter& out, std::uint8_t value) {
    out.u8(value);
}
void writeValue(ByteWriter& out, std::uint16_t value) {
    out.u16(value);
}
void writeValue(ByteWriter& out, std::int32_t value) {
    out.i32(value);
}

void writeValue(ByteWriter& out, const Rect& value) {
    out.u16(value.left);
    out.u16(value.top);
    out.u16(value.width);
    out.u16(value.height);
}

void writeValue(ByteWriter& out, const ClientRect& value) {
    out.u32(value.left);
    out.u32(value.top);
    out.u32(value.width);
    out.u32(value.height);
}

void writeValue(ByteWriter& out, const Font& value) {
    assert(value.face.size() <= std::numeric_limits<std::uint8_t>::max());
    out.u8(format::kFontVersion);
    out.u16(value.charset);
    out.u8(value.flags);
    out.u16(value.weight);
    out.u32(value.size);
    out.u8(static_cast<std::uint8_t>(value.face.size()));
    out.chars(value.face); // no NUL after the face name
}

// The first length counts the tag and the second length as well: a file of 92 bytes is stored with
// 100 and then 92.
void writeValue(ByteWriter& out, const Picture& value) {
    const std::size_t length = format::kPictureHeaderSize + value.file.size();
    assert(length <= std::numeric_limits<std::uint32_t>::max());
    out.u32(static_cast<std::uint32_t>(length));
    out.u32(format::kPictureTag);
    out.u32(static_cast<std::uint32_t>(value.file.size()));
    out.bytes(value.file);
}

// The id written is the index, not record.id, so the ids always follow the storing order.
void writeRecord(ByteWriter& out, const ControlRecord& record, std::size_t index) {
    assert(index <= std::numeric_limits<std::uint8_t>::max());
    assert(record.name.size() <= std::numeric_limits<std::uint16_t>::max());
    const std::size_t start = out.size();
    out.u32(0); // the size, known once the items are written
    out.u8(static_cast<std::uint8_t>(index));
    out.u16(static_cast<std::uint16_t>(record.name.size()));
    out.chars(record.name);
    out.u8(0);
    out.u8(static_cast<std::uint8_t>(record.classCode));
    std::visit(
        [&](const auto& properties) {
            // Items come out in the order in which forEachField visits the fields. That order must
            // be by ascending code, since the reader refuses any other. Absent properties write
            // nothing, not even their code.
            forEachField(properties, [&](std::uint8_t code, std::string_view, const auto& field) {
                if (field) {
                    out.u8(code);
                    writeValue(out, *field);
                }
            });
        },
        record.properties);
    out.u8(format::kEndMark);
    // The size runs from its own field up to and including the end mark, so this must come after
    // the end mark is written.
    out.patchU32(start, static_cast<std::uint32_t>(out.size() - start));
}

/// The separators after record `index`: 0x01 into its children, else 0x03 to its next sibling,
/// else 0x02 for each child list that closes and a last 0x03 or, after the form's list, 0x04.
void writeSeparators(ByteWriter& out, const std::vector<ControlRecord>& records,
                     std::size_t index) {
    const std::size_t next = index + 1;
    const bool hasNext = next < records.size();
    if (hasNext && records[next].parent == index) {
        out.u8(static_cast<std::uint8_t>(Separator::ChildrenFollow));
        return;
    }
    // Climbs from the record until a level shares its parent with the next record. For records
    // with parents none, 0, 1 and 0, after record 2 level 2 has parent 1, not 0, so 0x02 is
    // written; level 1 has parent 0, so 0x03 ends the climb. After record 3 nothing follows, which
    // gives 0x02 and then 0x04 at the form. The parents must describe a depth-first order for this
    // to work.
    for (std::size_t level = index;; level = records[level].parent) {
        if (hasNext && records[next].parent == records[level].parent) {
            out.u8(static_cast<std::uint8_t>(Separator::NextSibling));
            return;
        }
        if (records[level].parent == kNoParent) {
            out.u8(static_cast<std::uint8_t>(Separator::EndOfDescription));
            return;
        }
        out.u8(static_cast<std::uint8_t>(Separator::EndOfChildList));
    }
}

} // namespace

std::vector<std::byte> writeDescription(const Description& description) {
    // An empty list would also make controlCount() wrap, as it subtracts one for the form.
    assert(!description.records.empty());
    ByteWriter out;
    out.u32(format::kMagic);
    out.u8(description.controlCount());
    out.guid(description.formId);
    out.guid(description.interfaceId);
    out.guid(description.classId);
    out.zeros(format::kHeaderReservedSize);
    out.u32(0); // the length, known at the end

    for (std::size_t i = 0; i < description.records.size(); ++i) {
        writeRecord(out, description.records[i], i);
        writeSeparators(out, description.records, i);
    }

    // Counts from the length field itself to the end, the same span that the reader adds the
    // field's offset to.
    const std::size_t length = out.size() - format::kHeaderLengthOffset;
    assert(length <= std::numeric_limits<std::uint32_t>::max());
    out.patchU32(format::kHeaderLengthOffset, static_cast<std::uint32_t>(length));
    return out.take();
}

} // namespace forms
