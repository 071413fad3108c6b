#include <QApplication>
#include <gtest/gtest.h>

// Window tests drive real widgets, which need a QApplication. Offscreen they
// get a screen of their own (QUILLABY_TEST_SCREEN names its file, a 1920 ×
// 1200 desktop at scale 1 by default), so that what fits on it does not
// depend on the platform's default screen.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        QByteArray screen = qgetenv("QUILLABY_TEST_SCREEN");
        if (screen.isEmpty())
            screen = QUILLABY_TEST_SCREENS "/desktop.json";
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen);
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
