// The main of the executable's view-model tests: a fixed time zone, test
// locations, and a GUI application on the offscreen platform.

#include <QGuiApplication>
#include <QStandardPaths>
#include <QThreadPool>

#include <gmock/gmock.h>

#include <ctime>

int main(int argc, char** argv)
{
    qputenv("TZ", "UTC");
    tzset();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    const int uitkomst = RUN_ALL_TESTS();
    // Unlock checks of the last test may still run on the pool.
    QThreadPool::globalInstance()->waitForDone();
    return uitkomst;
}
