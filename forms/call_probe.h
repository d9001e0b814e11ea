#pragma once
// A seam for tests: every call that gives a status passes through the probe, which can record it
// and can make a chosen call fail. Idle unless a test arms it.

#include "forms/interface.h"
#include "forms/status.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

struct CallRecord {
    std::string interfaceName;
    std::string member;
    std::string target; ///< the control's or form's name; empty for Global and Screen
    std::vector<double> arguments;
    std::size_t liveReferences = 0; ///< forms::liveReferences() as the call was made
    friend bool operator==(const CallRecord&, const CallRecord&) = default;
};

class CallProbe {
public:
    static CallProbe& instance();

    /// The `nth` call (1-based, counted from now) of `member`, on `target` if one is given, fails.
    void failNth(std::string member, int nth, std::string target = {});
    void setRecording(bool on) { m_recording = on; }
    const std::vector<CallRecord>& calls() const { return m_calls; }
    void reset();

    /// Called by each operation before it acts; a failed status means: fail without acting.
    Status enter(const Interface& interface, std::string_view member, std::string_view target,
                 std::initializer_list<double> arguments = {});

private:
    struct Fault {
        std::string member;
        std::string target;
        int remaining;
    };
    std::vector<Fault> m_faults;
    std::vector<CallRecord> m_calls;
    bool m_recording = false;
};

} // namespace forms
