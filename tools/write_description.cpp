// Builds Form1's stored description from its layout table and the six picture pieces, wraps it in
// a project image and writes the image out as a C++ source for the game to link:
//
//     write_description OUTPUT.cpp PIECE1.bmp PIECE2.bmp ... PIECE6.bmp
//
// The image is read back and validated before anything is written, so a table or a bitmap that
// breaks the format fails the build with the reader's message instead of failing at start-up.

#include "forms/bitmap_file.h"
#include "forms/cp1251.h"
#include "forms/description.h"
#include "forms/description_reader.h"
#include "forms/description_writer.h"
#include "forms/format.h"
#include "forms/guid.h"
#include "forms/project_image.h"
#include "game_window/control_ids.h"
#include "game_window/form1_ids.h"
#include "game_window/layout_table.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace {

using Bytes = std::vector<std::byte>;
using Pictures = std::array<Bytes, game_window::kSlotCount>;

/// A failure of the tool, with what it was doing when it happened.
struct Failure {
    std::string message;
};

template <typename T> using Result = std::variant<T, Failure>;

Result<Bytes> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return Failure{"cannot open " + path.string()};
    }
    const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        return Failure{"cannot read " + path.string()};
    }
    const auto bytes = std::as_bytes(std::span(content));
    return Bytes(bytes.begin(), bytes.end());
}

/// A bitmap file as the tree carries it, checked the way the reader will check it.
Result<forms::Picture> toPicture(std::span<const std::byte> file, int slot) {
    const auto info = forms::readBitmapFile(file, 0, "bitmap of slot " + std::to_string(slot));
    if (!info) {
        return Failure{info.error().message};
    }
    return forms::Picture{.file = file, .info = info.value()};
}

/// Form1's description as a tree whose views point into this object's own storage, so it stays
/// where it was made.
class Form1Description {
public:
    explicit Form1Description(Pictures pictures)
        : m_pictures(std::move(pictures)) {}
    Form1Description(const Form1Description&) = delete;
    Form1Description& operator=(const Form1Description&) = delete;

    /// Fills the tree from the layout table, once.
    std::optional<Failure> build();
    const forms::Description& tree() const { return m_tree; }

private:
    std::optional<Failure> addRecord(const game_window::LayoutRecord& row);

    Pictures m_pictures;
    std::vector<std::string> m_captions; // reserved up front: the tree's views point into it
    forms::Description m_tree;
};

std::optional<Failure> Form1Description::build() {
    const auto table = game_window::layoutTable();
    m_captions.reserve(table.size());
    m_tree.formId = game_window::kForm1FormId;
    m_tree.interfaceId = game_window::kForm1InterfaceId;
    m_tree.classId = forms::kFormClassId;
    for (const game_window::LayoutRecord& row : table) {
        if (auto failure = addRecord(row)) {
            return failure;
        }
    }
    return std::nullopt;
}

std::optional<Failure> Form1Description::addRecord(const game_window::LayoutRecord& row) {
    const std::string context =
        "record " + std::to_string(m_tree.records.size()) + " \"" + std::string(row.name) + "\": ";
    forms::ControlRecord record{.id = static_cast<std::uint8_t>(m_tree.records.size()),
                                .name = row.name,
                                .classCode = row.classCode,
                                .parent = row.parent,
                                .properties = row.properties};

    if (!row.caption.empty()) {
        auto encoded = forms::encodeCp1251(row.caption);
        if (!encoded) {
            return Failure{context + "caption has a character outside code page 1251"};
        }
        const std::string& caption = m_captions.emplace_back(*std::move(encoded));
        const bool taken = std::visit(
            [&](auto& properties) {
                if constexpr (requires { properties.caption; }) {
                    properties.caption = forms::Text{caption};
                    return true;
                }
                return false;
            },
            record.properties);
        if (!taken) {
            return Failure{context + "its class stores no caption"};
        }
    }

    if (row.pictureSlot != 0) {
        if (row.pictureSlot < 1 || row.pictureSlot > game_window::kSlotCount) {
            return Failure{context + "no task slot " + std::to_string(row.pictureSlot)};
        }
        auto* image = std::get_if<forms::ImageProperties>(&record.properties);
        if (image == nullptr) {
            return Failure{context + "its class stores no picture"};
        }
        const auto& file = m_pictures[static_cast<std::size_t>(row.pictureSlot - 1)];
        auto picture = toPicture(file, row.pictureSlot);
        if (auto* failure = std::get_if<Failure>(&picture)) {
            return Failure{context + failure->message};
        }
        image->picture = std::get<forms::Picture>(picture);
    }

    m_tree.records.push_back(std::move(record));
    return std::nullopt;
}

/// Reads the image back the way the run time will and checks that it still is Form1's.
std::optional<Failure> validate(std::span<const std::byte> image) {
    const auto location = forms::locateForm(image, 0);
    if (!location) {
        return Failure{"project image does not lead to the form: " + location.error().message};
    }
    const auto& description = location.value().description;
    if (const auto offset = static_cast<std::size_t>(description.data() - image.data());
        offset % 4 != 0) {
        return Failure{"description starts at offset " + std::to_string(offset) +
                       ", not on a 4-byte boundary"};
    }
    const auto tree = forms::readDescription(description);
    if (!tree) {
        return Failure{"description does not read back: " + tree.error().message};
    }
    const auto table = game_window::layoutTable();
    if (tree.value().records.size() != table.size()) {
        return Failure{"description reads back with " +
                       std::to_string(tree.value().records.size()) + " records, not " +
                       std::to_string(table.size())};
    }
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (tree.value().records[i].name != table[i].name ||
            tree.value().records[i].parent != table[i].parent) {
            return Failure{"record " + std::to_string(i) + " reads back as \"" +
                           std::string(tree.value().records[i].name) + "\" in the wrong place"};
        }
    }
    if (location.value().formId != game_window::kForm1FormId ||
        tree.value().formId != game_window::kForm1FormId) {
        return Failure{"form identifier reads back as " + forms::formatGuid(tree.value().formId)};
    }
    return std::nullopt;
}

/// The generated source: the image as an array of hex bytes, formatted by hand because the image
/// is three quarters of a megabyte and this runs on every build that touches a bitmap.
std::string generateSource(std::span<const std::byte> image) {
    static constexpr char kDigits[] = "0123456789abcdef";
    constexpr std::size_t kBytesPerLine = 24;

    std::string source;
    source.reserve(image.size() * 5 + image.size() / kBytesPerLine + 1024);
    source += "// Generated by write_description from Form1's layout table and the six picture\n"
              "// pieces; edit those, not this file.\n\n"
              "#include \"game_window/embedded_project.h\"\n\n"
              "namespace game_window {\n"
              "namespace {\n\n"
              "alignas(4) const unsigned char kProjectImage[";
    source += std::to_string(image.size());
    source += "] = {";
    for (std::size_t i = 0; i < image.size(); ++i) {
        source += i % kBytesPerLine == 0 ? '\n' : ' ';
        const auto byte = std::to_integer<unsigned>(image[i]);
        const char hex[] = {'0', 'x', kDigits[byte >> 4], kDigits[byte & 0xF], ','};
        source.append(hex, sizeof hex);
    }
    source += "\n};\n\n"
              "} // namespace\n\n"
              "std::span<const std::byte> embeddedProject() { return "
              "std::as_bytes(std::span(kProjectImage)); }\n\n"
              "} // namespace game_window\n";
    return source;
}

/// Writes beside the output and renames, so a failed run never leaves a half-written source.
std::optional<Failure> writeFile(const std::filesystem::path& path, std::string_view content) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        out.close();
        if (!out) {
            return Failure{"cannot write " + temporary.string()};
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        return Failure{"cannot rename " + temporary.string() + ": " + error.message()};
    }
    return std::nullopt;
}

std::optional<Failure> run(std::span<char*> arguments) {
    if (arguments.size() != 2 + game_window::kSlotCount) {
        return Failure{"usage: write_description OUTPUT.cpp PIECE1.bmp ... PIECE6.bmp"};
    }
    Pictures pictures;
    for (std::size_t slot = 0; slot < pictures.size(); ++slot) {
        auto file = readFile(arguments[2 + slot]);
        if (auto* failure = std::get_if<Failure>(&file)) {
            return *failure;
        }
        pictures[slot] = std::get<Bytes>(std::move(file));
    }

    Form1Description description(std::move(pictures));
    if (auto failure = description.build()) {
        return failure;
    }
    const forms::Description& tree = description.tree();
    const Bytes bytes = forms::writeDescription(tree);
    const Bytes image = forms::writeProjectImage(bytes, tree.formId);
    if (auto failure = validate(image)) {
        return failure;
    }
    return writeFile(arguments[1], generateSource(image));
}

} // namespace

int main(int argc, char** argv) {
    if (const auto failure = run(std::span(argv, static_cast<std::size_t>(argc)))) {
        std::fprintf(stderr, "write_description: %s\n", failure->message.c_str());
        return 1;
    }
    return 0;
}
