// The main of every test binary that needs a QApplication: the offscreen platform, one
// application for all tests, the run time's own set-up.
#include "forms/entry.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    QApplication application(argc, argv);
    forms::initialiseApplication();
    return RUN_ALL_TESTS();
}
