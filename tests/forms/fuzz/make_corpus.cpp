// Writes the fuzzer's seed corpus: a few small valid descriptions.
// Usage: forms_fuzz_corpus <directory>

#include "forms/description_writer.h"
#include "forms/guid.h"
#include "tests/forms/sample_form.h"
#include "tests/forms/small_form.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

// Does not create the directory: opening a file in one that does not exist puts the stream in its
// failed state, and the result is false. The line is printed in either case.
bool save(const std::filesystem::path& path, const std::vector<std::byte>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    std::printf("%s: %zu bytes\n", path.string().c_str(), bytes.size());
    return static_cast<bool>(out);
}

// The parent is an index into the records of the description, or kNoParent for the form.
forms::ControlRecord record(std::string_view name, forms::format::ClassCode classCode,
                            std::size_t parent, forms::Properties properties) {
    forms::ControlRecord r;
    r.name = name;
    r.classCode = classCode;
    r.parent = parent;
    r.properties = std::move(properties);
    return r;
}

} // namespace

// Returns 2 for a wrong call, 1 if saving a seed reported failure and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <directory>\n", argv[0]);
        return 2;
    }
    using forms::format::ClassCode;
    const std::filesystem::path dir = argv[1];
    bool ok = true;

    const forms::test::SampleForm sample;
    // The &= always evaluates its right side, so the remaining seeds are still written after one
    // fails.
    ok &= save(dir / "form1_24_records", forms::writeDescription(sample.description()));
    ok &= save(dir / "small_form", forms::test::buildSmallForm().block());

    // A form alone, which gives a block without any list of children.
    forms::Description bare;
    bare.classId = forms::kFormClassId;
    forms::FormProperties caption;
    caption.caption = forms::Text{"?"};
    bare.records.push_back(record("Form1", ClassCode::Form, forms::kNoParent, caption));
    ok &= save(dir / "form_only", forms::writeDescription(bare));

    // Starts as a copy of the lone form and puts Label1 three levels down. C1 then returns to the
    // form, so two lists close in a row.
    forms::Description nested = bare;
    forms::LabelProperties label;
    // The size is in ten-thousandths of a point: 180000 is 18 points.
    label.font = forms::Font{204, 0x06, 700, 180000, "Arial"};
    nested.records.push_back(record("Frame1", ClassCode::Frame, 0, forms::FrameProperties{}));
    nested.records.push_back(record("Frame2", ClassCode::Frame, 1, forms::FrameProperties{}));
    nested.records.push_back(record("Label1", ClassCode::Label, 2, label));
    nested.records.push_back(
        record("C1", ClassCode::CommandButton, 0, forms::CommandButtonProperties{}));
    ok &= save(dir / "nested_frames", forms::writeDescription(nested));
    return ok ? 0 : 1;
}
