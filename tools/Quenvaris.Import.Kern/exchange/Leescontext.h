#pragma once

#include "basis/Klok.h"
#include "basis/Moment.h"
#include "settings/KnoopInstelling.h"
#include "texts/Melding.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace Kern {

// What one read of an exchange file shares between its records: the main
// program's defaults, read once when the read starts, the moment it started,
// and the counters of what the read passed over in silence, which end the
// read as one summary notice each. One per read; not shared between threads.
class Leescontext {
public:
    // The five readers of the main program's defaults, called once per read in
    // this order. A reader that is not given counts as a setting that could not
    // be read.
    struct InstellingLezers {
        // "cusp-midpoints" or "derived-from-mc".
        std::function<std::optional<QString>()> CompositeHuizen;
        // The house system as an exchange key.
        std::function<std::optional<QString>()> HuisSysteem;
        // The lunar node and the Black Moon.
        std::function<std::optional<KnoopInstelling>()> Knopen;
        // "arc-shifted" or "from-directed-mc".
        std::function<std::optional<QString>()> ZonneboogHuizen;
        // "method-mc" or "ramc-arc".
        std::function<std::optional<QString>()> GedirigeerdMc;

        // The readers of the main program's settings file at `pad`, or of its
        // default settings file when `pad` is null.
        static InstellingLezers UitInstellingenBestand(const QString& pad = {});
    };

    // The kinds of notice the read counts instead of reporting one per record,
    // in the order their summary notices close the read.
    static const std::array<MeldingSoort, 8>& TellerSoorten();

    // Calls the readers in order and takes the start time from the clock (the
    // system clock when it is empty).
    Leescontext(const InstellingLezers& lezers, const Klok& klok = {});

    const std::optional<QString>& CompositeHuizen() const noexcept { return m_compositeHuizen; }
    const std::optional<QString>& HuisSysteem() const noexcept { return m_huisSysteem; }
    // None when the main program's node setting could not be read.
    std::optional<QString> MaansKnoop() const;
    std::optional<QString> ZwarteMaan() const;
    // Both node settings as read; none when they could not be read.
    const std::optional<KnoopInstelling>& Knopen() const noexcept { return m_knopen; }
    const std::optional<QString>& ZonneboogHuizen() const noexcept { return m_zonneboogHuizen; }
    const std::optional<QString>& GedirigeerdMc() const noexcept { return m_gedirigeerdMc; }
    // The read's start, in UTC: the creation time of notes that give none.
    const Moment& StartTijd() const noexcept { return m_startTijd; }

    // Counts one more of a kind of TellerSoorten; ArgumentFout for any other kind.
    // A count stops at the largest 32-bit value.
    void Tel(MeldingSoort soort);
    qint32 Aantal(MeldingSoort soort) const;

    // One notice per counter above zero, in the order of TellerSoorten: the
    // count in decimal digits as detail, the other fields empty.
    std::vector<Melding> TellerMeldingen() const;

private:
    static qsizetype Positie(MeldingSoort soort);

    std::optional<QString> m_compositeHuizen;
    std::optional<QString> m_huisSysteem;
    std::optional<KnoopInstelling> m_knopen;
    std::optional<QString> m_zonneboogHuizen;
    std::optional<QString> m_gedirigeerdMc;
    Moment m_startTijd;
    std::array<qint32, 8> m_tellers{};
};

} // namespace Kern
