#include "Views/OntgrendelDialogen.h"

#include "Views/MasterWachtwoordDialog.h"
#include "Views/PincodeInvoerDialog.h"

#include <QQmlEngine>

namespace Quenvaris::Exchange {

namespace {

// Until the dialogs exist: every dialog closes at once, unlocking nothing.
class GeenDialogen final : public IOntgrendelDialogen {
public:
    Wizard::Taak<PincodeDialoogUitslag> ToonPincodeDialoog(
        HoofdViewModel&, const Kern::BeveiligingsMapRij&, bool) override
    {
        return Wizard::Taak<PincodeDialoogUitslag>::Klaar({});
    }
    Wizard::Taak<bool> ToonMasterDialoog(HoofdViewModel&, qint32, const QString&) override
    {
        return Wizard::Taak<bool>::Klaar(false);
    }
};

} // namespace

std::unique_ptr<IOntgrendelDialogen> MaakOntgrendelDialogen(QQmlEngine&, QWindow&)
{
    return std::make_unique<GeenDialogen>();
}

void RegistreerOntgrendelDialogen()
{
    static const bool geregistreerd = [] {
        const char* uri = "Quenvaris.Exchange.Dialogen";
        const QString reden = QStringLiteral("Made by the program, not by QML.");
        qmlRegisterUncreatableType<PincodeInvoerDialog>(uri, 1, 0, "PincodeInvoer", reden);
        qmlRegisterUncreatableType<MasterWachtwoordDialog>(uri, 1, 0, "MasterWachtwoordInvoer", reden);
        return true;
    }();
    Q_UNUSED(geregistreerd);
}

} // namespace Quenvaris::Exchange
