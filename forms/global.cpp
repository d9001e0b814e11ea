/*
 * Answers for the screen's width and height in twips and hands out the objects that lead to them.
 * Each getter first asks the call probe, which can fail the call, and only then produces a value.
 * Width and height share one helper, in which an override held in this file's variables comes
 * before the real screen.
 */
#include "forms/global.h"

#include "forms/call_probe.h"
#include "forms/interface.h"
#include "forms/runtime.h"
#include "forms/twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace forms {
namespace {
// Empty means that this side comes from the real screen; either side can be overridden alone.
std::optional<float> g_widthOverride;
std::optional<float> g_heightOverride;

QSize screenPixels() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}
} // namespace

void Screen::overrideSize(std::optional<float> width, std::optional<float> height) {
    g_widthOverride = width;
    g_heightOverride = height;
}

namespace {

// One side of the screen, in twips: the test's size if it gave one, or the whole screen's.
Status screenSide(std::string_view member, const std::optional<float>& override,
                  int (QSize::*side)() const, float& twips) {
    if (const Status status = CallProbe::instance().enter(interfaces::Screen, member, {});
        status.failed())
        return status;
    if (override) {
        twips = *override;
        return kOk;
    }
    const QSize size = screenPixels();
    // Without a primary screen the size is a default QSize, which counts as empty, so the call
    // fails and leaves `twips` untouched.
    if (size.isEmpty())
        return kFailed;
    twips = static_cast<float>(twipsFromPixels((size.*side)()));
    return kOk;
}

} // namespace

Status Screen::getWidth(float& twips) const {
    return screenSide("Width", g_widthOverride, &QSize::width, twips);
}

Status Screen::getHeight(float& twips) const {
    return screenSide("Height", g_heightOverride, &QSize::height, twips);
}

Status Global::getScreen(Ref<Screen>& screen) {
    if (const Status status = CallProbe::instance().enter(interfaces::Global, "Screen", {});
        status.failed())
        return status;
    // The reference only counts: `m_screen` is a member of this object and lives exactly as long
    // as it does.
    screen = Ref<Screen>(&m_screen);
    return kOk;
}

Ref<Global> lookupGlobal(GlobalInstance& variable) {
    // Later lookups through the same variable find the pointer set and create nothing.
    if (!variable.global)
        variable.global = Runtime::instance().createGlobal(variable);
    return Ref<Global>(variable.global);
}

} // namespace forms
