/*
 * Carries a run-time error from the failed call to the message shown to the user. A failed status
 * is thrown with the member and interface it came from, and the message is put together only on
 * request.
 */
#include "forms/runtime_error.h"

#include "forms/guid.h"

#include <cstdio>

namespace forms {

// The base class copies the description before the member moves it, so what() returns the bare
// description.
RuntimeError::RuntimeError(ErrorNumber number, std::string description, std::string interfaceName,
                           std::string member, Status status, Guid interfaceId)
    : std::runtime_error(description)
    , m_number(number)
    , m_description(std::move(description))
    , m_interface(std::move(interfaceName))
    , m_interfaceId(interfaceId)
    , m_member(std::move(member))
    , m_status(status) {}

std::string RuntimeError::message() const {
    // "Ошибка времени выполнения 1: сбой вызова." and, for a failed call, the member and the
    // interface it belongs to on a line of their own.
    std::string text = "Ошибка времени выполнения " + std::to_string(static_cast<int>(m_number)) +
                       ": " + m_description;
    // A description that brings its own full stop does not get a second one.
    if (!text.ends_with('.'))
        text += '.';
    if (!m_member.empty()) {
        text += "\nЧлен «" + m_member + "» интерфейса «" + m_interface + "»";
        if (m_interfaceId != Guid{})
            text += " {" + formatGuid(m_interfaceId) + "}";
        // The unsigned cast shows a negative status as its bit pattern, so kFailed reads
        // 0x80004005.
        if (m_status.failed()) {
            char code[16];
            std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(m_status.value));
            text += std::string(" вернул код ошибки ") + code;
        }
        text += '.';
    }
    return text;
}

// Name and member are copied into strings, so the error owns its text while it unwinds.
void raiseCallError(const Interface& interface, std::string_view member, Status status) {
    throw RuntimeError(ErrorNumber::CallFailed, "сбой вызова", std::string(interface.name),
                       std::string(member), status, interface.id);
}

} // namespace forms
