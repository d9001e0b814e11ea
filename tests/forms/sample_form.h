#pragma once
// Form1's whole tree of 24 records as a Description, with the captions, rectangles, colours, fonts
// and focus order numbers of the real window and tiny bitmaps in place of the picture pieces.

#include "forms/description.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace forms::test {

class SampleForm {
public:
    SampleForm();
    // The tree's views point into this object's own storage.
    SampleForm(const SampleForm&) = delete;
    SampleForm& operator=(const SampleForm&) = delete;

    const Description& description() const { return m_description; }

private:
    Text text(std::u16string_view value);
    Picture picture(std::int32_t width, std::int32_t height);
    void add(std::string_view name, format::ClassCode classCode, std::size_t parent,
             Properties properties);

    std::deque<std::string> m_texts;
    std::deque<std::vector<std::byte>> m_bitmaps;
    Description m_description;
};

} // namespace forms::test
