#pragma once
// The result of a fallible read: a value, or the first error with the offset where it was found.

#include <cstddef>
#include <string>
#include <utility>
#include <variant>

namespace forms {

struct ReadError {
    std::size_t offset = 0; ///< byte offset in the block being read
    std::string message;    ///< the whole message, offset and context included
    friend bool operator==(const ReadError&, const ReadError&) = default;
};

template <typename T> class [[nodiscard]] ReadResult {
public:
    ReadResult(T value)
        : m_value(std::move(value)) {}
    ReadResult(ReadError error)
        : m_value(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(m_value); }
    explicit operator bool() const { return ok(); }
    const T& value() const& { return std::get<T>(m_value); }
    T&& value() && { return std::get<T>(std::move(m_value)); }
    const ReadError& error() const { return std::get<ReadError>(m_value); }

private:
    std::variant<T, ReadError> m_value;
};

} // namespace forms
