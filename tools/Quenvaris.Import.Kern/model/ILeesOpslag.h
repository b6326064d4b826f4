#pragma once

#include "basis/Reeks.h"
#include "model/BronHoroscoop.h"
#include "model/BronKaartVerwijzing.h"
#include "model/BronPersoon.h"
#include "model/MeldingStroom.h"
#include "model/Programma5b.h"
#include "texts/Melding.h"

#include <optional>
#include <span>

namespace Kern {

// What the exchange reader stores through while it reads a file: the persons and
// charts, its notices, the keys it has seen and the rows it resolves at the end.
class ILeesOpslag {
public:
    virtual ~ILeesOpslag() = default;

    // True when the id was not seen before.
    virtual bool VoegSubjectIdToe(qint32 subjectId) = 0;
    virtual void VoegOverlevendToe(qint32 subjectId, qint32 volgnummer) = 0;
    virtual void VoegDubbelToe(qint32 subjectId, qint32 volgnummer) = 0;
    // Drops the kept keys that also occurred as duplicates; once.
    virtual void SluitSleutelsAf() = 0;
    virtual bool IsBekend(qint32 subjectId, qint32 volgnummer) = 0;
    virtual void Voeg(MeldingStroom stroom, std::span<const Melding> meldingen) = 0;
    virtual void VoegProgrammaToe(const Programma5b& programma) = 0;
    virtual Reeks<Programma5b> Programmas() = 0;
    virtual void VoegPersoonToe(const BronPersoon& persoon) = 0;
    // The chart's number, from 0.
    virtual qint64 VoegHoroscoopToe(const BronHoroscoop& horoscoop) = 0;
    virtual void ZetOuders(qint64 horoscoop, const std::optional<BronKaartVerwijzing>& ouder1,
                           const std::optional<BronKaartVerwijzing>& ouder2) = 0;
    virtual void MaakIndexen() = 0;

    virtual void Dispose() = 0;
};

} // namespace Kern
