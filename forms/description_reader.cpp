/*
 * Turns one block of bytes into a Description, checking as it goes, and stops at the first fault
 * with an error that says where it lies. The header is read first, then the records and the
 * separators between them, which rebuild the tree through parent indexes. Every level works on a
 * ByteCursor, and a narrower cursor is cut for the header, a record or a fixed-size value, so a
 * wrong length is noticed at that level. The read functions return false once m_error is set, and
 * their callers pass that straight up to read(). Names, texts, font faces and pictures stay views
 * into the block, so the block must outlive the result.
 */
#include "forms/description_reader.h"

#include "forms/bitmap_file.h"
#include "forms/byte_cursor.h"
#include "forms/class_codes.h"
#include "forms/guid.h"
#include "forms/property_fields.h"
#include "forms/read_error.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace forms {

namespace {

using format::ClassCode;
using format::Separator;

/// What a cursor's bytes end at, as the error for a read past it names it.
enum class Limit { Block, EndMark };

// The ranges are compared directly, so the answer does not depend on the current locale as
// std::isalnum would.
bool isAsciiLetterOrDigit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

/// The four bytes of `value` in storing order: "FF CC 31 00".
std::string hexBytes(std::uint32_t value) {
    // The text takes 11 characters and a NUL: four pairs of digits with three spaces between them.
    // The lowest byte comes first, so 0x0031CCFF gives "FF CC 31 00".
    char text[16];
    std::snprintf(text, sizeof text, "%02X %02X %02X %02X", static_cast<unsigned>(value & 0xFF),
                  static_cast<unsigned>((value >> 8) & 0xFF),
                  static_cast<unsigned>((value >> 16) & 0xFF), static_cast<unsigned>(value >> 24));
    return text;
}

// The fixed-size span is built from the bare pointer, so the caller must pass at least kGuidSize
// bytes; nothing here checks the length.
Guid guidFrom(std::span<const std::byte> bytes) {
    return readGuid(std::span<const std::byte, format::kGuidSize>(bytes.data(), format::kGuidSize));
}

/// A record of the class whose property set is `P`, all its properties absent. New records are
/// copied from these: value-initialising one in place zeroes it first, which GCC does with a
/// `rep stos` that alone costs about what reading the record's items does.
template <typename P>
constexpr ControlRecord kEmptyRecord{.id = 0,
                                     .name = {},
                                     .classCode = ClassCode::Form,
                                     .parent = kNoParent,
                                     .properties = P{},
                                     .offset = 0};

// What matters in the result is the alternative held in `properties`, since it decides which item
// loop readRecord runs. The class code in these constants is Form for every class and has to be
// overwritten in the copy. Image leaves the switch by `break`, so the function ends in a return on
// every path.
const ControlRecord& emptyRecord(ClassCode code) {
    switch (code) {
    case ClassCode::Form:
        return kEmptyRecord<FormProperties>;
    case ClassCode::Frame:
        return kEmptyRecord<FrameProperties>;
    case ClassCode::CommandButton:
        return kEmptyRecord<CommandButtonProperties>;
    case ClassCode::Label:
        return kEmptyRecord<LabelProperties>;
    case ClassCode::Image:
        break;
    }
    return kEmptyRecord<ImageProperties>;
}

// One read of one block. The object gathers the tree and the error context while it runs, and
// read() moves the tree out, so a Reader serves for a single call.
class Reader {
public:
    explicit Reader(std::span<const std::byte> block)
        : m_block(block) {}

    ReadResult<Description> read();

private:
    bool readHeader(ByteCursor& cursor);
    bool readRecords(ByteCursor& cursor);
    bool readRecord(ByteCursor& cursor, std::size_t parent);
    bool readName(ByteCursor& body, std::string_view& name);
    /// The items of `record`, whose fixed fields are read, up to the end mark at `endMarkOffset`.
    template <typename P>
    bool readItems(ByteCursor& body, P& properties, const ControlRecord& record,
                   std::size_t endMarkOffset);
    std::size_t openListCount(std::size_t open) const;

    // One per encoding, chosen by the member's type. Defined `inline`, which lets GCC take them
    // into each class's item loop, where the cursor then stays in registers.
    bool readValue(ByteCursor& c, std::optional<Text>& out);
    bool readValue(ByteCursor& c, std::optional<Colour>& out);
    bool readValue(ByteCursor& c, std::optional<bool>& out);
    bool readValue(ByteCursor& c, std::optional<std::uint8_t>& out);
    bool readValue(ByteCursor& c, std::optional<std::uint16_t>& out);
    bool readValue(ByteCursor& c, std::optional<std::int32_t>& out);
    bool readValue(ByteCursor& c, std::optional<Rect>& out);
    bool readValue(ByteCursor& c, std::optional<ClientRect>& out);
    bool readValue(ByteCursor& c, std::optional<Font>& out);
    bool readValue(ByteCursor& c, std::optional<Picture>& out);

    // The error paths, out of line and cold: the read of a valid block carries none of the text
    // building, and its functions stay small enough to inline. Messages with values in them come
    // as lambdas that capture those values by copy, so that no variable of the read itself has
    // its address taken and has to live in memory.

    /// Records the first error, in the context the read stands in now.
    [[gnu::cold, gnu::noinline]] bool fail(std::size_t offset, std::string_view what);
    /// The same for a message with values in it: `what()` makes its text.
    template <typename What>
    [[gnu::cold, gnu::noinline]] bool failWith(std::size_t offset, const What& what) {
        return fail(offset, what());
    }
    /// A read of `what` at the cursor's position that does not fit in the cursor's bytes.
    [[gnu::cold, gnu::noinline]] bool pastEnd(const ByteCursor& cursor, std::string_view what,
                                              Limit limit);
    template <typename What>
    [[gnu::cold, gnu::noinline]] bool pastEndWith(const ByteCursor& cursor, const What& what,
                                                  Limit limit) {
        return pastEnd(cursor, what(), limit);
    }

    std::span<const std::byte> m_block;
    // Grows as the read goes on, and is handed out only when the whole block has been accepted.
    Description m_description;
    // The count the header claims. It bounds the ids while records are read and is compared with
    // the real number at the end.
    std::uint8_t m_controlCount = 0;
    /// Where the read stands, for the parenthesis of an error: a few plain values kept up to
    /// date as the read goes on, which context() turns into an ErrorContext once a fault is found.
    enum class Place : std::uint8_t { Header, Record, AfterRecord };
    // Lies outside 0 to 255, so it cannot be confused with a property code, not even with code 0.
    static constexpr int kNoValue = -1;
    ErrorContext context() const;

    Place m_place = Place::Header;
    std::size_t m_record = 0;      ///< the record being read, or after Place::AfterRecord the last
    std::string_view m_recordName; ///< empty until the record's name is read
    ClassCode m_recordClass = ClassCode::Form;
    int m_valueCode = kNoValue; ///< the property whose value is being read
    std::optional<ReadError> m_error;
};

// Returns false so that a caller can write `return fail(...)`. The context is taken at this
// moment, so m_place, m_record and m_valueCode must still describe the faulty spot when this is
// called.
bool Reader::fail(std::size_t offset, std::string_view what) {
    m_error = makeReadError(offset, context(), what);
    return false;
}

// The header has no index or name to give. After a record, m_record and m_recordName still hold
// the values of the record just finished, which is how a bad separator is located.
ErrorContext Reader::context() const {
    if (m_place == Place::Header) {
        return ErrorContext{.label = "header"};
    }
    ErrorContext context{.label = m_place == Place::Record ? "record" : "after record",
                         .index = m_record,
                         .name = m_recordName};
    // m_valueCode is set only while a value is being read, and by then m_recordClass belongs to
    // the current record. Earlier in a record the class may still be that of the previous one, so
    // it must not be used without this test.
    if (m_place == Place::Record && m_valueCode != kNoValue) {
        context.propertyCode = static_cast<std::uint8_t>(m_valueCode);
        context.propertyName = propertyName(m_recordClass, context.propertyCode);
    }
    return context;
}

// The cursor's end is the limit that is named: for the main cursor the end of the block, for a
// record's body the position of its end mark. The error itself is placed where the cursor stands,
// not at that limit.
bool Reader::pastEnd(const ByteCursor& cursor, std::string_view what, Limit limit) {
    std::string text(what);
    text += " runs past ";
    text += limit == Limit::Block ? "the end of the block" : "the record's end mark";
    text += " at ";
    text += hexOffset(cursor.endOffset());
    return fail(cursor.offset(), text);
}

// Dereferencing m_error relies on each false return having gone through fail() or, for bitmaps,
// having set m_error directly. A new error path must keep to that.
ReadResult<Description> Reader::read() {
    ByteCursor cursor(m_block);
    if (!readHeader(cursor) || !readRecords(cursor)) {
        return *m_error;
    }
    // A member is not moved implicitly on return, so without std::move the vector of records would
    // be copied.
    return std::move(m_description);
}

bool Reader::readHeader(ByteCursor& cursor) {
    m_place = Place::Header;
    auto header = cursor.readSubCursor(format::kHeaderSize);
    if (!header) {
        return pastEndWith(
            cursor, [] { return "header of " + std::to_string(format::kHeaderSize) + " bytes"; },
            Limit::Block);
    }
    // All reads below fit: the header's 93 bytes are there.
    const std::uint32_t magic = *header->readU32();
    if (magic != format::kMagic) {
        return failWith(format::kHeaderMagicOffset, [magic] {
            return "magic " + hexBytes(magic) + ", expected " + hexBytes(format::kMagic);
        });
    }
    // Kept for later, because it cannot be checked until the records have been read.
    m_controlCount = *header->readU8();
    m_description.formId = guidFrom(*header->readBytes(format::kGuidSize));
    m_description.interfaceId = guidFrom(*header->readBytes(format::kGuidSize));
    m_description.classId = guidFrom(*header->readBytes(format::kGuidSize));
    if (m_description.classId != kFormClassId) {
        return failWith(format::kHeaderClassIdOffset, [this] {
            return "class id " + formatGuid(m_description.classId) + ", expected " +
                   format::kFormClassGuid + " (Form)";
        });
    }
    const std::size_t reservedOffset = header->offset();
    const auto reserved = *header->readBytes(format::kHeaderReservedSize);
    // Searches for the first nonzero byte rather than just testing for one, so that the error can
    // give its exact offset.
    const auto set = std::find_if(reserved.begin(), reserved.end(),
                                  [](std::byte b) { return b != std::byte{0}; });
    if (set != reserved.end()) {
        return failWith(reservedOffset + static_cast<std::size_t>(set - reserved.begin()),
                        [byte = std::to_integer<std::uint8_t>(*set)] {
                            return "reserved byte " + hexByte(byte) + ", expected 0";
                        });
    }
    const std::uint32_t length = *header->readU32();
    // The stored length counts from its own field to the end of the description, so adding that
    // field's offset gives the total size. The sum is made in 64 bits because a length near
    // 0xFFFFFFFF would wrap in 32 and could then match a small block. The sizes must be equal: a
    // block cut short and a block with extra bytes are both refused.
    const std::uint64_t described = std::uint64_t{length} + format::kHeaderLengthOffset;
    if (described != m_block.size()) {
        return failWith(format::kHeaderLengthOffset, [length, described, size = m_block.size()] {
            return "length " + std::to_string(length) + " gives a description of " +
                   std::to_string(described) + " bytes, but the block holds " +
                   std::to_string(size);
        });
    }
    // Ids run from 0 to the control count, so this is every record a valid block holds.
    m_description.records.reserve(std::size_t{m_controlCount} + 1);
    return true;
}

// Follows the parents from the innermost open list outwards. With record 2 open, its parent 1 and
// the form 0 above that, the walk visits 2, 1 and 0 and returns 3. It returns 0 when no list is
// open.
std::size_t Reader::openListCount(std::size_t open) const {
    std::size_t count = 0;
    for (std::size_t i = open; i != kNoParent; i = m_description.records[i].parent) {
        ++count;
    }
    return count;
}

// Reads the form and then alternates between a separator and, where the separator calls for one, a
// record. For a form with children A and B, where A holds C, the separators run 0x01 (A), 0x01
// (C), 0x02, 0x03 (B), 0x02, 0x04.
bool Reader::readRecords(ByteCursor& cursor) {
    if (!readRecord(cursor, kNoParent)) {
        return false;
    }
    // The record whose child list is being read, kNoParent outside the form's list. The lists
    // open around it are those of its parent, its parent's parent and so on: the chain of
    // parents is the stack of open lists, and needs no storage of its own.
    std::size_t open = kNoParent;
    // Set after 0x02. The last record read is then one inside the list just closed, so a 0x01 here
    // would open a list under it and lead back into a branch that has already ended.
    bool afterEndOfList = false;
    for (;;) {
        const ControlRecord& last = m_description.records.back();
        m_place = Place::AfterRecord;
        // Taken before the read moves the cursor, so errors point at the separator itself.
        const std::size_t at = cursor.offset();
        const auto separator = cursor.readU8();
        if (!separator) {
            return pastEnd(cursor, "separator", Limit::Block);
        }
        switch (static_cast<Separator>(*separator)) {
        case Separator::ChildrenFollow:
            if (afterEndOfList) {
                return fail(at, "separator 0x01 after 0x02, expected 0x02, 0x03 or 0x04");
            }
            if (!canHoldChildren(last.classCode)) {
                return failWith(at, [classCode = last.classCode] {
                    return "separator 0x01 opens a child list under class " +
                           std::string(className(classCode)) + ", which holds no children";
                });
            }
            // The record just read becomes the parent. The index is stored before the next record
            // is read, since that read adds to the vector.
            open = m_description.records.size() - 1;
            if (!readRecord(cursor, open)) {
                return false;
            }
            afterEndOfList = false;
            break;
        case Separator::NextSibling:
            if (open == kNoParent) {
                return fail(at,
                            "separator 0x03 at the top level, where the form can have no sibling");
            }
            // A sibling shares the open list, so it gets the same parent as the record before it
            // in that list.
            if (!readRecord(cursor, open)) {
                return false;
            }
            afterEndOfList = false;
            break;
        case Separator::EndOfChildList:
            if (open == kNoParent) {
                return fail(at, "separator 0x02 with no child list open");
            }
            // Closes one list by stepping to the parent's own list. Closing the form's list makes
            // this kNoParent, after which 0x04 is the only separator that is still accepted.
            open = m_description.records[open].parent;
            afterEndOfList = true;
            break;
        case Separator::EndOfDescription:
            if (open != kNoParent) {
                return failWith(at, [this, open] {
                    return "separator 0x04 with " + std::to_string(openListCount(open)) +
                           " child list(s) still open";
                });
            }
            // The header's length has only shown that the block has the stated size. This check
            // makes sure that the records use up all of it.
            if (!cursor.atEnd()) {
                return failWith(cursor.offset(), [remaining = cursor.remaining()] {
                    return std::to_string(remaining) +
                           " byte(s) after the end-of-description separator, expected none";
                });
            }
            // Only a shortfall can get this far, because readRecord refuses an id above the
            // header's count. A header that says 5 with 3 controls stored ends here. The place is
            // set back to Header since the error points at the count field, not at the last
            // record.
            if (m_description.controlCount() != m_controlCount) {
                m_place = Place::Header;
                return failWith(format::kHeaderControlCountOffset, [this] {
                    return "control count " + std::to_string(m_controlCount) +
                           ", but the description holds " +
                           std::to_string(m_description.controlCount()) + " controls";
                });
            }
            return true;
        default:
            return failWith(at, [separator = *separator] {
                return "separator " + hexByte(separator) + ", expected 0x01, 0x02, 0x03 or 0x04";
            });
        }
    }
}

// Reads one record from its size field to its end mark and appends it with the given parent. The
// caller deals with the separator that follows. On success the cursor stands just after the end
// mark.
bool Reader::readRecord(ByteCursor& cursor, std::size_t parent) {
    const std::size_t index = m_description.records.size();
    const std::size_t start = cursor.offset();
    m_place = Place::Record;
    m_record = index;
    m_recordName = {};

    // The stored size includes the size field. Reading it through a copy leaves the main cursor at
    // the record's start, so the sub-cursor cut below covers the whole record.
    ByteCursor probe = cursor;
    const auto size = probe.readU32();
    if (!size) {
        return pastEnd(cursor, "record size field", Limit::Block);
    }
    // This lower bound also protects what follows: `*size - 1` cannot wrap, and the fixed fields
    // can be read without testing each result.
    if (*size < format::kRecordFixedSize) {
        return failWith(start, [size = *size] {
            return "record size " + std::to_string(size) + ", expected at least " +
                   std::to_string(format::kRecordFixedSize);
        });
    }
    auto whole = cursor.readSubCursor(*size);
    if (!whole) {
        return pastEndWith(
            cursor, [size = *size] { return "record of " + std::to_string(size) + " bytes"; },
            Limit::Block);
    }
    // The fields and items stand in `body`, which stops short of the end mark, so no value can
    // reach into the end mark or the next record.
    ByteCursor body = *whole->readSubCursor(*size - 1);
    // With the body taken out, `whole` stands on the record's last byte. That byte is read now but
    // judged only after the items, so a fault inside an item is reported before a bad end mark.
    const std::size_t endMarkOffset = whole->offset();
    const std::uint8_t endMark = *whole->readU8();

    // The fixed fields fit: the size is at least kRecordFixedSize.
    (void)body.readU32();
    const std::size_t idOffset = body.offset();
    const std::uint8_t id = *body.readU8();
    // The index is wider than the id, so a 257th record, at index 256, can never match and is
    // refused here.
    if (id != index) {
        return failWith(idOffset, [id, index] {
            return "control id " + std::to_string(id) + ", expected " + std::to_string(index) +
                   " (the storing order)";
        });
    }
    // Must come before the record is appended: it keeps the vector within the capacity reserved by
    // readHeader, so adding a record never moves the earlier ones.
    if (id > m_controlCount) {
        return failWith(idOffset, [this, id] {
            return "control id " + std::to_string(id) + ", above the header's control count " +
                   std::to_string(m_controlCount);
        });
    }
    std::string_view name;
    if (!readName(body, name)) {
        return false;
    }
    // Set only once the name has been accepted, so errors about the name itself are reported
    // without one.
    m_recordName = name;

    const std::size_t classOffset = body.offset();
    const auto classByte = body.readU8();
    // The minimum record size does not allow for the characters of the name, so a long name can
    // use up the body and leave no room for the class code.
    if (!classByte) {
        return pastEnd(body, "class code", Limit::EndMark);
    }
    const auto classCode = toClassCode(*classByte);
    if (!classCode) {
        return failWith(classOffset,
                        [code = *classByte] { return "unknown class code " + hexByte(code); });
    }
    if (index == 0 && *classCode != ClassCode::Form) {
        return failWith(classOffset, [classCode = *classCode] {
            return "class " + std::string(className(classCode)) +
                   ", expected Form for the first record";
        });
    }
    if (index != 0 && *classCode == ClassCode::Form) {
        return fail(classOffset, "class Form, but only the first record is the form");
    }
    m_recordClass = *classCode;

    // Made where it stays: a record that fails ends the read, so none is ever taken back.
    ControlRecord& record = m_description.records.emplace_back(emptyRecord(*classCode));
    record.id = id;
    record.name = name;
    record.classCode = *classCode;
    record.parent = parent;
    record.offset = start;
    // The alternative placed by emptyRecord selects the readItems instantiation for the class.
    // `properties` refers into `record` itself, so values land directly in the tree.
    const bool itemsRead = std::visit(
        [&](auto& properties) { return readItems(body, properties, record, endMarkOffset); },
        record.properties);
    if (!itemsRead) {
        return false;
    }
    if (endMark != format::kEndMark) {
        return failWith(endMarkOffset, [endMark] {
            return "byte " + hexByte(endMark) +
                   " at the record's last byte, expected the end mark 0xFF";
        });
    }
    return true;
}

// The stored length excludes the NUL, and the NUL check exposes a length that is too short: with
// length 3 before "Cmd1", the byte after "Cmd" is 0x31, not 0. `name` is assigned only when
// everything has passed.
bool Reader::readName(ByteCursor& body, std::string_view& name) {
    const auto length = body.readU16(); // fits, like the other fixed fields
    const std::size_t nameOffset = body.offset();
    const auto chars = body.readChars(*length);
    if (!chars) {
        return pastEndWith(
            body, [length = *length] { return "name of " + std::to_string(length) + " bytes"; },
            Limit::EndMark);
    }
    if (chars->empty()) {
        return fail(nameOffset, "empty name, expected ASCII letters and digits");
    }
    const auto bad = std::find_if_not(chars->begin(), chars->end(), isAsciiLetterOrDigit);
    if (bad != chars->end()) {
        return failWith(nameOffset + static_cast<std::size_t>(bad - chars->begin()), [byte = *bad] {
            return "name holds byte " + hexByte(static_cast<std::uint8_t>(byte)) +
                   ", expected ASCII letters and digits";
        });
    }
    const std::size_t nulOffset = body.offset();
    const auto nul = body.readU8();
    if (!nul) {
        return pastEnd(body, "NUL after the name", Limit::EndMark);
    }
    if (*nul != 0) {
        return failWith(nulOffset, [nul = *nul] {
            return "byte " + hexByte(nul) + " after the name, expected its NUL";
        });
    }
    name = *chars;
    return true;
}

// Reads pairs of property code and value until the body is used up. A property that is not stored
// leaves its optional empty, and a body with no items is valid.
template <typename P>
bool Reader::readItems(ByteCursor& body, P& properties, const ControlRecord& record,
                       std::size_t endMarkOffset) {
    // Starting below zero lets code 0 come first. As codes must rise strictly, a repeated code is
    // refused too, and no property is set twice.
    int previous = -1;
    while (!body.atEnd()) {
        const std::size_t at = body.offset();
        const std::uint8_t code = *body.readU8();
        // The real end mark lies outside the body, so 0xFF in place of a code means that the size
        // and the content disagree. For a record at offset 100 with size 30, the mark belongs at
        // 129; one found at 120 is reported at record offset 20 instead of 29.
        if (code == format::kEndMark) {
            return failWith(at, [at, start = record.offset, end = endMarkOffset] {
                return "end mark 0xFF at record offset " + std::to_string(at - start) +
                       ", but the record size " + std::to_string(end + 1 - start) + " puts it at " +
                       std::to_string(end - start);
            });
        }
        if (code <= previous) {
            return failWith(at, [code, previous] {
                return "property code " + hexByte(code) + " after " +
                       hexByte(static_cast<std::uint8_t>(previous)) + ", codes must ascend";
            });
        }
        bool read = false;
        m_valueCode = code;
        // visitField finds the member for the code, and the member's type then picks the readValue
        // overload. Its result says whether the class has such a code, while `read` says whether
        // the value was good; the two are tested separately.
        const bool known = visitField(properties, code, [&](std::string_view, auto& field) {
            read = readValue(body, field);
        });
        // Clearing this after a failed value does no harm, since the error was already built with
        // the code in it. The unknown-code error below is made without a property in its context.
        m_valueCode = kNoValue;
        if (!known) {
            return failWith(at, [code, classCode = record.classCode] {
                return "unknown property code " + hexByte(code) + " for class " +
                       std::string(className(classCode));
            });
        }
        if (!read) {
            return false;
        }
        previous = code;
    }
    return true;
}

// A length of 0 is accepted here, unlike for names: the property is then present with an empty
// text, which differs from an absent one.
inline bool Reader::readValue(ByteCursor& c, std::optional<Text>& out) {
    const auto length = c.readU16();
    if (!length) {
        return pastEnd(c, "text length field", Limit::EndMark);
    }
    const auto chars = c.readChars(*length);
    if (!chars) {
        return pastEndWith(
            c, [length = *length] { return "text of " + std::to_string(length) + " bytes"; },
            Limit::EndMark);
    }
    const std::size_t nulOffset = c.offset();
    const auto nul = c.readU8();
    if (!nul) {
        return pastEnd(c, "NUL after the text", Limit::EndMark);
    }
    if (*nul != 0) {
        return failWith(nulOffset, [nul = *nul] {
            return "byte " + hexByte(nul) + " after the text, expected its NUL";
        });
    }
    out = Text{*chars};
    return true;
}

inline bool Reader::readValue(ByteCursor& c, std::optional<Colour>& out) {
    const std::size_t at = c.offset();
    const auto value = c.readU32();
    if (!value) {
        return pastEnd(c, "colour of 4 bytes", Limit::EndMark);
    }
    // The check keeps the form 0x00BBGGRR that Colour promises.
    if ((*value >> 24) != 0) {
        return failWith(at, [value = *value] {
            return "colour " + hexWord(value) + ", expected a fourth byte of 0 (0x00BBGGRR)";
        });
    }
    out = Colour{*value};
    return true;
}

inline bool Reader::readValue(ByteCursor& c, std::optional<bool>& out) {
    const std::size_t at = c.offset();
    const auto value = c.readU8();
    if (!value) {
        return pastEnd(c, "Boolean of 1 byte", Limit::EndMark);
    }
    // Two byte values are accepted, so a value such as 0x01 is an error and not taken as true.
    if (*value != format::kTrue && *value != format::kFalse) {
        return failWith(at, [value = *value] {
            return "Boolean " + hexByte(value) + ", expected 0xFF or 0x00";
        });
    }
    out = *value == format::kTrue;
    return true;
}

inline bool Reader::readValue(ByteCursor& c, std::optional<std::uint8_t>& out) {
    out = c.readU8();
    // Tests whether the optional holds a value, not the value itself, so a stored 0 counts as
    // read. The same goes for the two overloads below.
    return out || pastEnd(c, "byte", Limit::EndMark);
}

inline bool Reader::readValue(ByteCursor& c, std::optional<std::uint16_t>& out) {
    out = c.readU16();
    return out || pastEnd(c, "word of 2 bytes", Limit::EndMark);
}

inline bool Reader::readValue(ByteCursor& c, std::optional<std::int32_t>& out) {
    out = c.readI32();
    return out || pastEnd(c, "number of 4 bytes", Limit::EndMark);
}

inline bool Reader::readValue(ByteCursor& c, std::optional<Rect>& out) {
    auto rect = c.readSubCursor(format::kRectSize);
    if (!rect) {
        return pastEnd(c, "rectangle of 8 bytes", Limit::EndMark);
    }
    // The braces matter: in a braced list the reads run from left to right, which gives left, top,
    // width, height. Arguments in parentheses would have no such guaranteed order.
    out = Rect{*rect->readU16(), *rect->readU16(), *rect->readU16(), *rect->readU16()};
    return true;
}

inline bool Reader::readValue(ByteCursor& c, std::optional<ClientRect>& out) {
    auto rect = c.readSubCursor(format::kClientRectSize);
    if (!rect) {
        return pastEnd(c, "client rectangle of 16 bytes", Limit::EndMark);
    }
    out = ClientRect{*rect->readU32(), *rect->readU32(), *rect->readU32(), *rect->readU32()};
    return true;
}

inline bool Reader::readValue(ByteCursor& c, std::optional<Font>& out) {
    const std::size_t at = c.offset();
    // The fixed part is 1 + 2 + 1 + 2 + 4 + 1 = 11 bytes: version, charset, flags, weight, size
    // and face length. Once it is cut out, those reads cannot fail.
    auto fixed = c.readSubCursor(format::kFontFixedSize);
    if (!fixed) {
        return pastEnd(c, "font record's fixed 11 bytes", Limit::EndMark);
    }
    const std::uint8_t version = *fixed->readU8();
    if (version != format::kFontVersion) {
        return failWith(
            at, [version] { return "font version " + std::to_string(version) + ", expected 1"; });
    }
    Font font;
    font.charset = *fixed->readU16();
    font.flags = *fixed->readU8();
    font.weight = *fixed->readU16();
    font.size = *fixed->readU32();
    const std::uint8_t faceLength = *fixed->readU8();
    // Read from `c`, as the face name lies beyond the fixed part. It has a one-byte length, so at
    // most 255 bytes, and no NUL is expected after it.
    const auto face = c.readChars(faceLength);
    if (!face) {
        return pastEndWith(
            c, [faceLength] { return "face name of " + std::to_string(faceLength) + " bytes"; },
            Limit::EndMark);
    }
    font.face = *face;
    out = font;
    return true;
}

// Two nested lengths have to agree. The outer one covers the tag, the image length and the file;
// the inner one covers the file alone. An outer length of 100 therefore requires an inner one of
// 92.
inline bool Reader::readValue(ByteCursor& c, std::optional<Picture>& out) {
    const std::size_t at = c.offset();
    const auto length = c.readU32();
    if (!length) {
        return pastEnd(c, "picture length field", Limit::EndMark);
    }
    // Without this bound the subtraction below could wrap, and the reads of the tag and the image
    // length might not fit.
    if (*length < format::kPictureHeaderSize) {
        return failWith(at, [length = *length] {
            return "picture length " + std::to_string(length) +
                   ", expected at least 8 (tag and image length)";
        });
    }
    auto item = c.readSubCursor(*length);
    if (!item) {
        return pastEndWith(
            c, [length = *length] { return "picture of " + std::to_string(length) + " bytes"; },
            Limit::EndMark);
    }
    const std::size_t tagOffset = item->offset();
    const std::uint32_t tag = *item->readU32();
    if (tag != format::kPictureTag) {
        return failWith(tagOffset, [tag] {
            return "picture tag " + hexBytes(tag) + ", expected " + hexBytes(format::kPictureTag) +
                   " (\"lt\")";
        });
    }
    const std::size_t imageLengthOffset = item->offset();
    const std::uint32_t imageLength = *item->readU32();
    const std::uint32_t expected = *length - static_cast<std::uint32_t>(format::kPictureHeaderSize);
    if (imageLength != expected) {
        return failWith(imageLengthOffset, [imageLength, expected, length = *length] {
            return "image length " + std::to_string(imageLength) + ", expected " +
                   std::to_string(expected) + " (picture length " + std::to_string(length) +
                   " - 8)";
        });
    }
    const std::size_t fileOffset = item->offset();
    const auto file = *item->readBytes(imageLength);
    auto checked = checkBitmapFile(file);
    if (const auto* fault = std::get_if<BitmapFault>(&checked)) {
        // Builds the error without fail(), because the context needs the extra part name. The
        // fault's offset counts from the start of the bitmap file, so the file's own offset is
        // added to place it in the block.
        ErrorContext bitmap = context();
        bitmap.part = "bitmap";
        m_error = makeReadError(fileOffset + fault->offset, bitmap, fault->what);
        return false;
    }
    out = Picture{file, std::get<BitmapInfo>(checked)};
    return true;
}

} // namespace

ReadResult<Description> readDescription(std::span<const std::byte> block) {
    return Reader(block).read();
}

} // namespace forms
