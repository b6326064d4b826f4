/*
 * Sets up the GUI process and starts the program. The start routine gets a factory for App, which
 * first makes the Qt application and then the view model with the window over it. The message
 * handler goes in before the application object, so messages from Qt's own start are filtered too.
 */
#include "Views/App.h"

#include "Views/HoofdVenster.h"

#include "ViewModels/HoofdViewModel.h"

#include "Host/ProgrammaSessie.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQuickStyle>

#include <cstring>

namespace Quenvaris::Exchange {

namespace {

QtMessageHandler s_vorige = nullptr;

void NaarSpoor(QtMsgType soort, const QMessageLogContext& context, const QString& bericht)
{
    // The program's trace has the category "quenvaris"; every other category is Qt's own.
    const bool eigen = context.category && std::strcmp(context.category, "quenvaris") == 0;
    // Warnings and above pass whatever their category; a debug line passes only under the
    // program's own.
    if (!eigen && (soort == QtDebugMsg || soort == QtInfoMsg))
        return;
    if (s_vorige)
        s_vorige(soort, context, bericht);
}

} // namespace

void LeidQtBerichtenNaarSpoor()
{
    QtMessageHandler vorige = qInstallMessageHandler(&NaarSpoor);
    // On a second call the previous handler is NaarSpoor itself; keeping it would make the handler
    // call itself without end.
    if (vorige != &NaarSpoor)
        s_vorige = vorige;
}

App::App(const Wizard::ProgrammaSessie& sessie)
    : m_sessie(sessie)
{
}

App::~App()
{
    m_venster.reset();
    m_model.reset();
}

std::unique_ptr<QCoreApplication> App::MaakToepassing(int& argc, char** argv)
{
    if (QCoreApplication::instance())
        return nullptr;
    LeidQtBerichtenNaarSpoor();
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    auto toepassing = std::make_unique<QGuiApplication>(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("quenvaris-exchange"));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/Quenvaris/Exchange/uitwisselicoon.ico")));
    return toepassing;
}

void App::MaakVensters()
{
    // The cast also gives null when there is no application at all.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    m_model = std::make_unique<HoofdViewModel>();
    m_venster = std::make_unique<HoofdVenster>(m_model.get(), &m_sessie);
    m_venster->show();
}

Wizard::BouwerFabriek App::Fabriek()
{
    return [](const Wizard::ProgrammaSessie& sessie) { return std::make_unique<App>(sessie); };
}

int StartProgramma(int& argc, char** argv)
{
    static const Wizard::BouwerFabriek fabriek = App::Fabriek();
    return Wizard::ProgrammaStart::Draai(fabriek, argc, argv).afsluitCode;
}

} // namespace Quenvaris::Exchange
