// The main of every test binary that needs a QApplication: the offscreen platform, one
// application for all tests, the run time's own set-up.
#include "forms/entry.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    // Settings of the desktop that change sizes, fonts or keys stay out of the tests.
    for (const char* name :
         {"QT_FONT_DPI", "QT_SCREEN_SCALE_FACTORS", "QT_QPA_PLATFORMTHEME", "XDG_CURRENT_DESKTOP"})
        qunsetenv(name);
    QApplication application(argc, argv);
    forms::initialiseApplication();
    return RUN_ALL_TESTS();
}
