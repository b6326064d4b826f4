// The main of kern_tzdb_lading_vroeg_tests: the same tests as
// kern_tzdb_lading_tests, but the time-zone data is loaded before the application
// object exists, as a program may do in its first lines. The current folder of
// the test lies where no search from it finds a zone file.

#include "model/UitgebreideTzdbBron.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <gmock/gmock.h>

#include <ctime>

int main(int argc, char** argv)
{
    qputenv("TZ", "UTC");
    tzset();
    static_cast<void>(Kern::UitgebreideTzdbBron::Lading());
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
