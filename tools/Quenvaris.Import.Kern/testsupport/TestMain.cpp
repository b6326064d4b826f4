// The main of every core test program: a fixed time zone, Qt's test locations for
// standard paths, and a QCoreApplication for tests that need an event loop.

#include <QCoreApplication>
#include <QStandardPaths>

#include <gmock/gmock.h>

#include <ctime>

int main(int argc, char** argv)
{
    qputenv("TZ", "UTC");
    tzset();
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
