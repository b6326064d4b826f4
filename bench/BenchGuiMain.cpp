// The main of the benchmark programs on the view models: they need a GUI
// application, with no screen (the offscreen platform unless one is given), and
// the test locations, so that nothing a benchmark writes lands in a user's
// folders.

#include <QGuiApplication>
#include <QStandardPaths>
#include <QThreadPool>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Clean-ups of the last benchmark may still run on the pool.
    QThreadPool::globalInstance()->waitForDone();
    return 0;
}
