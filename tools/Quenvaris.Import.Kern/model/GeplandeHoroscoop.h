#pragma once

#include "basis/Moment.h"
#include "model/BronHoroscoopSoort.h"
#include "model/BronKaartVerwijzing.h"
#include "model/BronHoroscoop.h"
#include "model/BronNotitie.h"
#include "model/BronPersoon.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <tuple>

namespace Kern {

// One chart as it will be written into the main program's chart table: resolved
// to a moment, a place and the main program's type name. Its members mirror the
// table's columns, so that writing needs no decision beyond mapping the parent
// references to new chart ids.
struct GeplandeHoroscoop {
    // The main program's chart type name; see SoortNaam.
    std::optional<QString> Soort;
    std::optional<QString> Label;
    // With the offset under which the moment is stored.
    Moment MomentUtc;
    std::optional<QString> TijdzoneId;
    double Breedtegraad = 0.0;
    double Lengtegraad = 0.0;
    std::optional<QString> Plaatsnaam;
    // A harmonic chart's factor, or the age in tropical years of a direction or
    // progression (negative for a converse one); 0 otherwise.
    double DirectieWaarde = 0.0;
    // The empty text for none.
    std::optional<QString> DirectieMethode;
    // The planner computed the moment itself (a return or ingress from its year);
    // counted in the dry run, never written.
    bool MomentZelfBerekend = false;
    // 0 when the source gave none.
    double Hoogte = 0.0;
    std::optional<QString> Vraag;
    std::optional<QString> HeersersOverrideJson;
    std::optional<qint32> HeersersOverrideVersie;
    // Written as one note row each; compared by identity.
    BronNotitieLijst Notities;
    // The key by which other planned charts of the person refer to this one.
    qint32 Volgnummer = 0;
    std::optional<BronKaartVerwijzing> Ouder1;
    std::optional<BronKaartVerwijzing> Ouder2;
    // The source states parents explicitly; without it a missing first parent
    // defaults to the person's natal chart.
    bool OudersExpliciet = false;
    qint32 ZodiacSysteem = 0;
    qint32 Ayanamsa = 0;

    // Where a planned chart lies, as the planner resolved it.
    struct Ligging {
        std::optional<QString> TijdzoneId;
        double Breedtegraad = 0.0;
        double Lengtegraad = 0.0;
        std::optional<QString> Plaatsnaam;
    };

    // A derived chart of the source with the moment, place and direction the
    // planner resolved. The label falls back to the name of the chart's kind;
    // altitude, question, ruler settings, notes and zodiac come from its details
    // (0 or absent without details); number and parents from the chart.
    static GeplandeHoroscoop VanAfgeleide(const BronHoroscoop& kaart, const Moment& moment, const Ligging& ligging,
                                          double directieWaarde, const QString& directieMethode, bool zelfBerekend,
                                          bool oudersExpliciet);
    // The natal chart of a person with the moment and place the planner resolved:
    // labelled with the radix label of its details or "Radix", the rest from the
    // details. Its notes are the details' notes when there is at least one, else
    // the given ones.
    static GeplandeHoroscoop VanRadix(const BronPersoon& persoon, const Moment& moment, const Ligging& ligging,
                                      BronNotitieLijst anders);
    // The name of a kind's enum member ("Solaar", "SecundaireDirecties"): the label
    // of a chart that has none. An unknown kind raises an argument failure naming "soort".
    static QString StandaardLabel(BronHoroscoopSoort soort);

    // The type name of a natal chart.
    static QString Geboortekaart() { return QStringLiteral("Geboortekaart"); }
    // The type name of a derived chart of this kind; an unknown kind raises an
    // argument failure naming "soort".
    static QString SoortNaam(BronHoroscoopSoort soort);

    bool operator==(const GeplandeHoroscoop& ander) const noexcept;
    // Every declared member, in declaration order: what equality and the hash cover.
    auto Leden() const noexcept
    {
        return std::tie(Soort, Label, MomentUtc, TijdzoneId, Breedtegraad, Lengtegraad, Plaatsnaam, DirectieWaarde,
                        DirectieMethode, MomentZelfBerekend, Hoogte, Vraag, HeersersOverrideJson,
                        HeersersOverrideVersie, Notities, Volgnummer, Ouder1, Ouder2, OudersExpliciet, ZodiacSysteem,
                        Ayanamsa);
    }

    QString NaarTekst() const;
};

size_t qHash(const GeplandeHoroscoop& horoscoop, size_t seed = 0) noexcept;

} // namespace Kern
