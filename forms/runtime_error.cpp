#include "forms/runtime_error.h"

#include <cstdio>

namespace forms {

RuntimeError::RuntimeError(ErrorNumber number, std::string description, std::string interfaceName,
                           std::string member, Status status)
    : std::runtime_error(description)
    , m_number(number)
    , m_description(std::move(description))
    , m_interface(std::move(interfaceName))
    , m_member(std::move(member))
    , m_status(status) {}

std::string RuntimeError::message() const {
    std::string text = "Ошибка выполнения " + std::to_string(static_cast<int>(m_number)) + ": " +
                       m_description;
    if (!m_member.empty())
        text += "\nЧлен «" + m_member + "» интерфейса «" + m_interface + "»";
    if (m_status.failed()) {
        char code[16];
        std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(m_status.value));
        text += std::string(", код ") + code;
    }
    text += ".";
    return text;
}

void raiseCallError(const Interface& interface, std::string_view member, Status status) {
    throw RuntimeError(ErrorNumber::CallFailed, "сбой вызова", std::string(interface.name),
                       std::string(member), status);
}

} // namespace forms
