/*
 * Keeps one row for each folder of the current plan that was protected and hands the PINs typed
 * there back to that plan. A rebuild carries typed PINs over by folder name. Replacing the rows or
 * editing a PIN works out again whether all rows are usable, which steers forward. Without a plan
 * a rebuild leaves no rows and handing over PINs does nothing.
 */
#include "ViewModels/Stappen/PincodesStap.h"

#include "ViewModels/Kit/RijenModel.h"
#include "ViewModels/Stappen/BeveiligdeMapRij.h"
#include "ViewModels/WizardViewModel.h"

#include <QHash>

namespace Wizard {

PincodesStap::PincodesStap(WizardViewModel& wizard)
    : StapToestand(wizard)
    , m_mappen(new RijenModel(this))
{
    NeemPincodesOpInPlan = [this] { ZetPincodesInPlan(); };
}

void PincodesStap::VerversBeveiligdeMappen()
{
    // Two folders of one name may both have had a PIN; either serves.
    QHash<QString, QString> getypt;
    for (QObject* object : m_mappen->Rijen())
        if (auto* rij = qobject_cast<BeveiligdeMapRij*>(object))
            getypt.insert(rij->naam(), rij->pincode());

    std::vector<std::unique_ptr<QObject>> rijen;
    if (const auto* plan = m_wizard.Plan()) {
        for (const auto& map : plan->Mappen()) {
            if (!map.WasBeveiligd)
                continue;
            auto rij = std::make_unique<BeveiligdeMapRij>(map.Naam, map.Index);
            // A name that had no row before gives an empty PIN.
            rij->setPincode(getypt.value(map.Naam));
            rijen.push_back(std::move(rij));
        }
    }
    ZetRijen(std::move(rijen));
}

void PincodesStap::WisBeveiligdeMappen()
{
    ZetRijen({});
}

void PincodesStap::ZetRijen(std::vector<std::unique_ptr<QObject>> rijen)
{
    // The old rows stop reporting first, so none can start a recalculation halfway through the
    // replacement.
    for (QObject* rij : m_mappen->Rijen())
        disconnect(rij, nullptr, this, nullptr);
    for (const auto& rij : rijen) {
        auto* map = static_cast<BeveiligdeMapRij*>(rij.get());
        map->Toon = ToonHier();
        connect(map, &BeveiligdeMapRij::pincodeChanged, this, &PincodesStap::OpPincodeGewijzigd);
    }
    AantalBeveiligdeMappen = static_cast<qsizetype>(rijen.size());
    m_mappen->Vervang(std::move(rijen));
    // Comes after `Vervang` because it reads the rows from the model; without rows the answer is
    // true.
    OpPincodeGewijzigd();
    Q_EMIT m_wizard.heeftBeveiligdeMappenChanged();
    Q_EMIT m_wizard.stapTitelChanged();
}

void PincodesStap::OpPincodeGewijzigd()
{
    bool alle = true;
    for (QObject* object : m_mappen->Rijen())
        alle = alle && static_cast<BeveiligdeMapRij*>(object)->isBruikbaar();
    AlleMappenBruikbaar = alle;
    Q_EMIT m_wizard.kanVooruitChanged();
}

void PincodesStap::ZetPincodesInPlan()
{
    auto* plan = m_wizard.Plan();
    if (!plan)
        return;
    QHash<qint32, QString> pincodes;
    for (QObject* object : m_mappen->Rijen()) {
        const auto* rij = static_cast<BeveiligdeMapRij*>(object);
        // Stored by index and not by name, so two folders of one name each keep their own PIN.
        if (rij->IsGeldig())
            pincodes.insert(rij->mapIndex(), rij->pincode());
    }
    plan->ZetNieuwePincodes(pincodes);
}

} // namespace Wizard
