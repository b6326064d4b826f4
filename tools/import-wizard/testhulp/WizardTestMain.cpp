// The main of the test programs on the wizard: the core tests' fixed time
// zone and test locations, a GUI application (the platform comes from
// QT_QPA_PLATFORM: offscreen, or xcb under a virtual X server) and Qt Quick
// Controls in the style the program uses.

#include <QGuiApplication>
#include <QQuickStyle>
#include <QStandardPaths>
#include <QThreadPool>

#include <gmock/gmock.h>

#include <ctime>

namespace {

// Objects released with deleteLater (a closed window, its QML engine) go at
// the end of each test, as the event loop would take them in the program.
class UitgesteldeVerwijderingen : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        for (int ronde = 0; ronde < 3; ++ronde)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("TZ", "UTC");
    tzset();
    // Listing the tests (at build time) needs no screen either.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new UitgesteldeVerwijderingen);
    const int uitkomst = RUN_ALL_TESTS();
    // Clean-ups of the last test may still run on the pool; they end before
    // the application does.
    QThreadPool::globalInstance()->waitForDone();
    return uitkomst;
}
