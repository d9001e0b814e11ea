/*
 * Keeps one process-wide list of armed faults and one of recorded calls, both consulted or filled
 * as operations pass through enter.
 */
#include "forms/call_probe.h"

#include "forms/object.h"

namespace forms {

CallProbe& CallProbe::instance() {
    static CallProbe probe;
    return probe;
}

void CallProbe::failNth(std::string member, int nth, std::string target) {
    m_faults.push_back({std::move(member), std::move(target), nth});
}

void CallProbe::reset() {
    m_faults.clear();
    m_calls.clear();
    m_recording = false;
}

Status CallProbe::enter(const Interface& interface, std::string_view member,
                        std::string_view target, std::initializer_list<double> arguments) {
    // Recorded before the faults are consulted, so a call made to fail is listed too.
    if (m_recording)
        m_calls.push_back({std::string(interface.name), std::string(member), std::string(target),
                           std::vector<double>(arguments), liveReferences()});
    Status result = kOk;
    for (Fault& fault : m_faults) {
        if (fault.member != member || (!fault.target.empty() && fault.target != target))
            continue;
        // Fires once: armed with 2, it drops to 1, then to 0 and fails, and stays idle afterwards.
        if (fault.remaining > 0 && --fault.remaining == 0)
            result = kFailed;
    }
    return result;
}

} // namespace forms
