/*
 * Finds one form's description inside a project image, and builds an image that holds a single
 * form. Reading goes from the header to the form table, then to the entry, then to the
 * description, and checks each offset and size against the image before using it; the first failed
 * check returns an error with the place of the offending field. Writing lays the same parts out in
 * that order, so the two functions must agree on the layout constants.
 */
#include "forms/project_image.h"

#include "forms/byte_cursor.h"
#include "forms/byte_writer.h"
#include "forms/guid.h"
#include "forms/read_error.h"

#include <cassert>
#include <limits>
#include <string>

namespace forms {

namespace {

namespace project = format::project;

// Integer division drops the remainder: 86 aligned to 4 is 89 / 4 * 4 = 88, while 88 stays 88.
std::size_t alignUp(std::size_t value, std::size_t alignment) {
    return (value + alignment - 1) / alignment * alignment;
}

/// The field at `at`; the caller has checked that `bytes` holds it.
std::uint32_t u32At(std::span<const std::byte> bytes, std::size_t at) {
    // The result is dereferenced unchecked, which is why the four bytes must be known to exist.
    return *ByteCursor(bytes.subspan(at, 4)).readU32();
}

/// How a read past the image names its end.
std::string imageEnd(std::span<const std::byte> image) {
    std::string text = "the end of the image at ";
    text += hexOffset(image.size());
    return text;
}

} // namespace

ReadResult<FormLocation> locateForm(std::span<const std::byte> image, std::size_t index) {
    // Must come first: the two header fields below are read without further checks.
    if (image.size() < project::kHeaderSize) {
        return makeReadError(0, "project header",
                             "header of " + std::to_string(project::kHeaderSize) +
                                 " bytes runs past " + imageEnd(image));
    }
    const std::uint16_t formCount =
        *ByteCursor(image.subspan(project::kFormCountOffset, 2)).readU16();
    // Indexes count from zero, so a count of 1 admits index 0 only.
    if (index >= formCount) {
        return makeReadError(project::kFormCountOffset, "project header",
                             "form count " + std::to_string(formCount) + ", no form at index " +
                                 std::to_string(index));
    }
    const std::uint32_t tableOffset = u32At(image, project::kFormTableOffset);
    const ErrorContext entryContext{.label = "form table entry", .index = index};
    // Written so that nothing can overflow: the entry must lie wholly in what follows the table's
    // start.
    if (tableOffset > image.size() || (image.size() - tableOffset) / project::kEntrySize <= index) {
        // A table that starts exactly at the image's end leaves 0 bytes and room for 0 entries, so
        // even index 0 is refused.
        return makeReadError(project::kFormTableOffset, "project header",
                             "form table at " + hexOffset(tableOffset) + " holds no entry " +
                                 std::to_string(index) + " before " + imageEnd(image));
    }
    // The check above proves that this sum and the whole entry stay inside the image.
    const std::size_t entryOffset = tableOffset + index * project::kEntrySize;
    const auto entry = image.subspan(entryOffset, project::kEntrySize);

    const std::uint32_t entrySize = u32At(entry, project::kEntrySizeOffset);
    if (entrySize != project::kEntrySize) {
        // Errors give positions in the whole image, so the field's offset within the entry is
        // added to the entry's own.
        return makeReadError(entryOffset + project::kEntrySizeOffset, entryContext,
                             "entry size " + std::to_string(entrySize) + ", expected " +
                                 std::to_string(project::kEntrySize));
    }
    const std::uint32_t size = u32At(entry, project::kEntryDescriptionSizeOffset);
    const std::uint32_t offset = u32At(entry, project::kEntryDescriptionOffset);
    if (offset % format::project::kDescriptionAlignment != 0) {
        return makeReadError(entryOffset + project::kEntryDescriptionOffset, entryContext,
                             "description offset " + hexOffset(offset) +
                                 ", expected a multiple of 4");
    }
    // The offset is tested first so that the subtraction cannot wrap. In an image of 100 bytes,
    // offset 96 admits a size of 4 but not 8; an empty description may even start at 100.
    if (offset > image.size() || size > image.size() - offset) {
        return makeReadError(entryOffset + project::kEntryDescriptionOffset, entryContext,
                             "description of " + std::to_string(size) + " bytes at " +
                                 hexOffset(offset) + " runs past " + imageEnd(image));
    }

    FormLocation location;
    location.formId =
        readGuid(entry.subspan(project::kEntryFormIdOffset).first<format::kGuidSize>());
    // A view into `image`, not a copy: the image must outlive the returned location.
    location.description = image.subspan(offset, size);
    return location;
}

std::vector<std::byte> writeProjectImage(std::span<const std::byte> description,
                                         const Guid& formId) {
    // The size is stored in a 32-bit field.
    assert(description.size() <= std::numeric_limits<std::uint32_t>::max());
    const std::size_t tableOffset = project::kHeaderSize;
    // The entry's end is rounded up so that the offset passes the alignment check in `locateForm`.
    const std::size_t descriptionOffset =
        alignUp(tableOffset + project::kEntrySize, project::kDescriptionAlignment);

    ByteWriter out;
    out.zeros(project::kFormCountOffset);
    out.u16(1);
    // Gaps are computed from what has been written so far, so each field lands on its layout
    // offset.
    out.zeros(project::kFormTableOffset - out.size());
    out.u32(static_cast<std::uint32_t>(tableOffset));
    assert(out.size() == project::kHeaderSize);

    out.u32(project::kEntrySize);
    // Follows the four-byte entry size directly; `locateForm` looks for it at
    // `kEntryFormIdOffset`.
    out.guid(formId);
    out.zeros(tableOffset + project::kEntryUnsettled40Offset - out.size());
    out.u32(project::kEntryUnsettled40);
    out.zeros(tableOffset + project::kEntryDescriptionSizeOffset - out.size());
    out.u32(static_cast<std::uint32_t>(description.size()));
    // Fills the four bytes between the description's size and its offset.
    out.u32(0);
    out.u32(static_cast<std::uint32_t>(descriptionOffset));
    out.u32(project::kEntryUnsettled76);
    // Catches a field added or dropped above, which would shift the description away from its
    // recorded offset.
    assert(out.size() == tableOffset + project::kEntrySize);

    out.zeros(descriptionOffset - out.size());
    out.bytes(description);
    // This padding is not part of the recorded size, so reading the image back gives exactly the
    // bytes passed in.
    out.zeros(alignUp(out.size(), project::kDescriptionAlignment) - out.size());
    return out.take();
}

} // namespace forms
