#include "forms/global.h"

#include "forms/call_probe.h"
#include "forms/interface.h"
#include "forms/runtime.h"
#include "forms/twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace forms {
namespace {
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

Status Screen::getWidth(float& twips) const {
    if (const Status status = CallProbe::instance().enter(interfaces::Screen, "Width", {});
        status.failed())
        return status;
    if (g_widthOverride) {
        twips = *g_widthOverride;
        return kOk;
    }
    const QSize size = screenPixels();
    if (size.isEmpty())
        return kFailed;
    twips = static_cast<float>(twipsFromPixels(size.width()));
    return kOk;
}

Status Screen::getHeight(float& twips) const {
    if (const Status status = CallProbe::instance().enter(interfaces::Screen, "Height", {});
        status.failed())
        return status;
    if (g_heightOverride) {
        twips = *g_heightOverride;
        return kOk;
    }
    const QSize size = screenPixels();
    if (size.isEmpty())
        return kFailed;
    twips = static_cast<float>(twipsFromPixels(size.height()));
    return kOk;
}

Status Global::getScreen(Ref<Screen>& screen) {
    if (const Status status = CallProbe::instance().enter(interfaces::Global, "Screen", {});
        status.failed())
        return status;
    screen = Ref<Screen>(&m_screen);
    return kOk;
}

Ref<Global> lookupGlobal(GlobalInstance& variable) {
    if (!variable.global)
        variable.global = Runtime::instance().createGlobal(variable);
    return Ref<Global>(variable.global);
}

} // namespace forms
