#pragma once

#include "Views/BestandsDialogen.h"
#include "Views/OntgrendelDialogen.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace Quenvaris::Exchange::Test {

// Answers the file dialogs in the user's place: each call takes the next
// answer (none: the user cancelled) and records what the dialog was asked.
class NepBestandsDialogen final : public IBestandsDialogen {
public:
    Wizard::Taak<std::optional<QUrl>> Toon(const BestandsDialoogOpties& opties) override
    {
        Gevraagd.push_back(opties);
        if (BijTonen)
            BijTonen();
        std::optional<QUrl> antwoord;
        if (!Antwoorden.empty()) {
            antwoord = Antwoorden.front();
            Antwoorden.pop_front();
        }
        return Wizard::Taak<std::optional<QUrl>>::Klaar(antwoord);
    }

    std::deque<std::optional<QUrl>> Antwoorden;
    std::vector<BestandsDialoogOpties> Gevraagd;
    // Runs while the dialog is "open".
    std::function<void()> BijTonen;
};

// Plays the unlock dialogs from a script: each dialog takes the next outcome
// and writes a line to the log ("pincode 12 master" for a PIN dialog of folder
// 12 offering the forgot link, "master 12 Naam" for a master dialog).
class NepOntgrendelDialogen final : public IOntgrendelDialogen {
public:
    Wizard::Taak<PincodeDialoogUitslag> ToonPincodeDialoog(HoofdViewModel&, const Kern::BeveiligingsMapRij& map,
                                                           bool masterBestaat) override
    {
        Log << QStringLiteral("pincode %1%2").arg(map.Id).arg(masterBestaat ? QStringLiteral(" master") : QString());
        PincodeDialoogUitslag uitslag;
        if (!Pincodes.empty()) {
            uitslag = Pincodes.front();
            Pincodes.pop_front();
        }
        return Wizard::Taak<PincodeDialoogUitslag>::Klaar(uitslag);
    }

    Wizard::Taak<bool> ToonMasterDialoog(HoofdViewModel&, qint32 mapId, const QString& mapNaam) override
    {
        Log << QStringLiteral("master %1 %2").arg(mapId).arg(mapNaam);
        bool uitslag = false;
        if (!Masters.empty()) {
            uitslag = Masters.front();
            Masters.pop_front();
        }
        return Wizard::Taak<bool>::Klaar(uitslag);
    }

    std::deque<PincodeDialoogUitslag> Pincodes;
    std::deque<bool> Masters;
    QStringList Log;
};

} // namespace Quenvaris::Exchange::Test
