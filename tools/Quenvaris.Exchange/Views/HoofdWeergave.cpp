#include "Views/HoofdWeergave.h"

#include "ViewModels/HoofdViewModel.h"
#include "Views/WizardWeergave.h"

#include <QQmlEngine>

namespace Quenvaris::Exchange {

QUrl HoofdWeergaveAdres()
{
    return QUrl(QStringLiteral("qrc:/Quenvaris/Exchange/HoofdWeergave.qml"));
}

void RegistreerHoofdWeergave()
{
    static const bool geregistreerd = [] {
        Wizard::RegistreerWizardWeergave();
        const char* uri = "Quenvaris.Exchange.Modellen";
        const QString reden = QStringLiteral("Made by the program, not by QML.");
        qmlRegisterUncreatableType<HoofdViewModel>(uri, 1, 0, "HoofdViewModel", reden);
        return true;
    }();
    Q_UNUSED(geregistreerd);
}

} // namespace Quenvaris::Exchange
