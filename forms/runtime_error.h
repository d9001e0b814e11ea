#pragma once
// The run time's error. A program has no handling of its own: raising it ends the handler, and
// the run time's event delivery reports it and ends the program.

#include "forms/interface.h"
#include "forms/status.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace forms {

enum class ErrorNumber : int {
    CallFailed = 1,
    InvalidOperation = 2, ///< floating point
    DivisionByZero = 3,   ///< floating point
    Overflow = 4,         ///< floating point
    TypeMismatch = 5,
    BadDescription = 6,
    MessageBoxFailed = 7,
};

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(ErrorNumber number, std::string description, std::string interfaceName = {},
                 std::string member = {}, Status status = kOk, Guid interfaceId = {});

    ErrorNumber number() const { return m_number; }
    const std::string& description() const { return m_description; }
    const std::string& interfaceName() const { return m_interface; }
    /// All zero where the interface has no identifier.
    const Guid& interfaceId() const { return m_interfaceId; }
    const std::string& member() const { return m_member; }
    Status status() const { return m_status; }

    /// The text of the run time's standard message, in Russian.
    std::string message() const;

private:
    ErrorNumber m_number;
    std::string m_description;
    std::string m_interface;
    Guid m_interfaceId;
    std::string m_member;
    Status m_status;
};

/// Raises the error for a failed call of `member` on `interface`.
[[noreturn]] void raiseCallError(const Interface& interface, std::string_view member,
                                 Status status);

/// The one check a program makes after each call that gives a status.
inline void check(Status status, const Interface& interface, std::string_view member) {
    if (status.failed())
        raiseCallError(interface, member, status);
}

} // namespace forms
