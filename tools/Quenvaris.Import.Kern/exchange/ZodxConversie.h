#pragma once

#include "basis/Duur.h"
#include "basis/Moment.h"
#include "exchange/ZodxChart.h"
#include "exchange/ZodxGroteIds.h"
#include "exchange/ZodxKaartControle.h"
#include "exchange/ZodxSubject.h"
#include "model/BronHoroscoop.h"
#include "model/BronHoroscoopSoort.h"
#include "model/BronNotitie.h"
#include "model/BronPersoon.h"
#include "model/KaartDetails.h"
#include "texts/Melding.h"

#include <QList>
#include <QString>

#include <optional>
#include <vector>
#include <utility>

namespace Kern {

class Leescontext;

// Turns one checked exchange subject into the source records the working file
// keeps: the person with the details of the natal chart and one chart per
// derived chart that survives, or, for a subject of kind "horary" or one whose
// chart at sequence 0 is of type "horary", one loose horary person. Chart types the main program lacks become transits (life
// events, relocations, electional charts, returns of other bodies, minor
// progressions) or solar and lunar returns, or are passed over with a notice.
// Every chart carries its own notices and references; the storing pass files
// them. Nothing here raises for content.
class ZodxConversie {
public:
    ZodxConversie() = delete;

    // The outcome of one chart of a subject.
    struct KaartUitvoer {
        KaartUitvoer(qint32 index, bool isRadix) : Index(index), IsRadix(isRadix) {}

        // The converted derived chart; none for the natal entry and refused charts.
        std::optional<BronHoroscoop> Horoscoop;
        // The chart's parents; empty for a relocation.
        QList<ZodxChartReference> Ouders;
        // The chart a relocation moves (its "parents").
        QList<ZodxChartReference> Bronnen;
        // About references the pre-processing removed.
        std::vector<Melding> ReferentieMeldingen;
        // About the references of a relocation.
        std::vector<Melding> OuderMeldingen;
        // The chart's own notices.
        std::vector<Melding> Meldingen;
        // Unknown members of references.
        std::vector<Melding> VerwijzingMeldingen;
        // About the chart's notes.
        std::vector<Melding> NotitieMeldingen;
        // Position in the subject's "charts".
        qint32 Index = 0;
        bool IsRadix = false;
        // Set when the chart must not be stored after all.
        bool Vervalt = false;
    };

    struct SubjectResultaat {
        BronPersoon Persoon;
        // The derived entries in chart order, then the natal entry.
        QList<KaartUitvoer> Kaarten;
        // Notices about the subject itself.
        std::vector<Melding> SubjectAccept;
        // Sequence numbers that occur more than once in the subject.
        QList<qint32> DubbeleVolgnummers;
    };

    // How a chart type without a kind of the main program is imported.
    struct TransitVervanger {
        BronHoroscoopSoort Soort = BronHoroscoopSoort::Transit;
        // The chart's own type for the notice; empty when nothing need be said.
        QString Aanduiding;
        ZodxChart Kaart;
        std::optional<QString> Label;
    };

    struct TransitUitkomst {
        std::optional<TransitVervanger> Vervanger;
        // The estimated year of a moment outside the years 1 to 9999.
        std::optional<QString> JaarTekst;
    };

    struct HeersersOverride {
        std::optional<QString> Json;
        std::optional<qint32> Versie;
    };

    // None when the subject is skipped; its notices are then in `kaartControle`
    // and `overgeslagen`.
    static std::optional<SubjectResultaat> VerwerkSubject(const ZodxSubject& subject,
                                                          std::vector<Melding>& kaartControle, Leescontext& context,
                                                          const ZodxGroteIds* ids, std::vector<Melding>& overgeslagen);

    // A horary chart without a querent: the person carries its moment, place
    // and details. None when the chart cannot be built; its notices then go to
    // `meldingen`.
    static std::optional<SubjectResultaat> VerwerkLosseUurhoek(const ZodxSubject& subject, const ZodxChart& radix,
                                                               qint32 radixIndex, std::vector<Melding>& meldingen,
                                                               Leescontext& context,
                                                               const QList<qint32>& dubbeleVolgnummers);

    static std::optional<BronHoroscoop> VerwerkAfgeleideChart(const ZodxChart& kaart, const ZodxSubject& subject,
                                                              std::vector<Melding>& kaartControle,
                                                              KaartUitvoer& uitvoer, Leescontext& context,
                                                              const ZodxGroteIds* ids);

    static TransitUitkomst TransitVoor(const ZodxChart& kaart, const ZodxSubject& subject);
    // A minor progression as a transit: the natal moment moved by "age" lunar
    // months, at the natal place.
    static TransitUitkomst GeprogresseerdeTransit(const ZodxChart& kaart, const ZodxSubject& subject);

    // The type, with the body of a planet return whose body the format does not know.
    static QString KaartsoortAanduiding(const ZodxChart& kaart);
    static void MeldKaartsoortOvergeslagen(const ZodxChart& kaart, const ZodxSubject& subject,
                                           std::vector<Melding>& meldingen);

    // None only when the chart's moment lies outside the date-time range.
    // `gelezen` is what the chart checks read from this chart, if anything.
    static std::optional<BronHoroscoop> MaakHoroscoop(const ZodxChart& kaart, BronHoroscoopSoort soort,
                                                      const ZodxSubject& subject, KaartUitvoer& uitvoer,
                                                      Leescontext& context, const std::optional<QString>& label,
                                                      const ZodxKaartControle::Gelezen* gelezen = nullptr);
    static BronHoroscoop MaakHoroscoopZonderMoment(const ZodxChart& kaart, BronHoroscoopSoort soort,
                                                   const ZodxSubject& subject, KaartUitvoer& uitvoer,
                                                   Leescontext& context, const std::optional<QString>& label);

    static void TelTijdGegevens(const ZodxChart& kaart, const QString& onderwerp, std::optional<Duur> afwijking,
                                const ZodxSubject& subject, std::vector<Melding>& meldingen, Leescontext& context);

    // None when the details hold nothing worth keeping. `soort` is none for
    // the natal chart; `gelezen` is what the chart checks read from this chart.
    static std::optional<KaartDetails> BouwKaartDetails(const ZodxChart& kaart,
                                                        std::optional<BronHoroscoopSoort> soort,
                                                        const std::optional<QString>& radixLabel,
                                                        const ZodxSubject& subject, std::vector<Melding>& meldingen,
                                                        std::vector<Melding>& notitieMeldingen, Leescontext& context,
                                                        const ZodxKaartControle::Gelezen* gelezen = nullptr);

    static HeersersOverride VerwerkQuenvarisRulerOverridesExtensie(const ZodxChart& kaart);

    // The main program's zodiac-system and ayanamsa numbers, 0 for none.
    static std::pair<qint32, qint32> VerwerkAstronomie(const ZodxChart& kaart);

    static BronNotitieLijst BouwBronNotities(const ZodxLijst<ZodxNote>& notities, const ZodxSubject& subject,
                                             std::vector<Melding>& meldingen, const Moment& standaardAangemaakt);

    // Given name and family name.
    static std::pair<QString, QString> NaarNaamdelen(const ZodxSubject& subject);

    // The chart's label, else its type, else "?".
    static QString LabelOfType(const ZodxChart& kaart);

    // The sequence number as the file wrote it, when it was replaced by a
    // substitute; otherwise the number itself.
    static QString VolgnummerUitBestand(const ZodxGroteIds* ids, qint32 subjectId, qint32 volgnummer);
};

} // namespace Kern
