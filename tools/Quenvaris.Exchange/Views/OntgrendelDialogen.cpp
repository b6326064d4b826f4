#include "Views/OntgrendelDialogen.h"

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

} // namespace Quenvaris::Exchange
