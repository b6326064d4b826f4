/*
 * Writes the persons and charts of a plan in two passes over its pages. The first pass decides for
 * each person whether the target already holds them, reserves ids and records the decisions in
 * context.Werk by position; the second reads the pages again and inserts the rows by those
 * decisions. Because all ids are known before the first chart is inserted, a chart can refer to a
 * parent that comes later in the plan. Both passes must meet the same persons in the same order,
 * and the second stops the write when it notices a difference.
 */
#include "importing/SchrijfContext.h"

#include "basis/Fouten.h"
#include "basis/TekstRegels.h"
#include "basis/TijdTekst.h"
#include "database/DoelMapRijen.h"
#include "model/MapToegankelijkheid.h"
#include "model/PersoonsNaam.h"

#include <map>
#include <tuple>

namespace Kern {

namespace {

    // Covers the differences TweedePas can notice: too many persons, a missing decision or another
    // source id at a position, and too few persons.
    const QString AndereBladzijden = QStringLiteral(
        "De pagina's van het plan gaven de tweede keer andere personen dan de eerste keer; het schrijven is "
        "afgebroken.");

    // Both passes use this test to number a person's horary charts, so a change to it must hold
    // for both.
    bool IsUurhoek(const GeplandeHoroscoop& kaart)
    {
        return kaart.Soort == UurhoekType();
    }

    // Charts of two persons: an existing chart of this kind is never taken for
    // a planned one, since its partner may differ.
    bool IsTweePersonenKaart(const GeplandeHoroscoop& kaart)
    {
        return kaart.Soort == QStringLiteral("Composiet") || kaart.Soort == QStringLiteral("Combine")
            || kaart.Soort == QStringLiteral("Synastrie");
    }

    void MeldVoortgang(SchrijfContext& context, ImportFase fase, qint64 gedaan, qint64 totaal)
    {
        if (context.Voortgang)
            context.Voortgang->Meld(ImportVoortgang{fase, VoortgangEenheid::Personen, gedaan, totaal});
    }

    // The target's persons that a planned person may turn out to be: those
    // with a natal chart outside the blocked folders, a readable birth moment
    // and a name.
    void BepaalBestaandePersonen(SchrijfContext& context)
    {
        const auto rijen = DoelMapRijen::LeesAlle(context.Verbinding);
        const MapToegankelijkheid toegang(rijen, {}, MapToegankelijkheid::Kringen::Dicht);
        for (const BeveiligingsMapRij& rij : rijen) {
            // One protected folder is enough for the message, hence the break. Persons in such a
            // folder are not compared, so a planned person who is already in there will be written
            // as new.
            if (rij.PincodeHash && !rij.PincodeHash->isEmpty()) {
                context.Meldingen.Add(Melding{MeldingSoort::OntdubbelingBeperktTotOnbeveiligdeMappen, {}, {}, {}, {}});
                break;
            }
        }
        // The join gives one row per natal chart. A person with two natal charts thus becomes two
        // candidates, each with its own birth moment and chart id, and the sort order makes their
        // ranks repeatable.
        auto opdracht = context.Verbinding.Bereid(QStringLiteral(
            "SELECT p.Id, p.Voornaam, p.Tussenvoegsels, p.Achternaam, h.GeboorteTijdUtc, p.IsTijdOnbekend, h.Id, "
            "p.MapId FROM Personen p JOIN Horoscopen h ON h.PersoonId = p.Id AND h.Type = 'Geboortekaart' "
            "ORDER BY p.Id, h.Id"));
        qint64 rang = 0;
        while (opdracht.Stap()) {
            context.Token.WerpAlsAangevraagd();
            if (!opdracht.IsNull(7) && !toegang.IsToegankelijk(static_cast<qint32>(opdracht.Geheel(7))))
                continue;
            const auto moment = TijdTekst::ProbeerMomentSoepel(opdracht.Tekst(4).value_or(QString()));
            // Without a readable moment there is nothing to match on, so the row is left out and
            // takes no rank.
            if (!moment)
                continue;
            // Raised before the name is checked, so ranks ascend but can have gaps: if the second
            // of three readable rows has a blank name, ranks 1 and 3 are stored.
            ++rang;
            const QString naam = PersoonsNaam::Volledig(opdracht.Tekst(1), opdracht.Tekst(2), opdracht.Tekst(3));
            if (TekstRegels::IsLeegOfWit(naam))
                continue;
            context.Werk.VoegBestaandToe(rang, naam, *moment, opdracht.Geheel(5) != 0,
                                         static_cast<qint32>(opdracht.Geheel(0)),
                                         static_cast<qint32>(opdracht.Geheel(6)));
        }
    }

    using KaartSleutel = std::tuple<QString, qint64, double>;

    // An existing person's derived charts by (type, instant, value), for the
    // planned charts that have exactly one counterpart.
    std::map<KaartSleutel, std::vector<qint32>> AfgeleideKaartenPerSleutel(SchrijfContext& context, qint32 persoonId)
    {
        // Prepared for the first existing person and kept in the context; later persons only bind
        // another id.
        if (!context.AfgeleidenVanPersoon.IsGeldig())
            context.AfgeleidenVanPersoon = context.Verbinding.Bereid(
                QStringLiteral("SELECT Id, Type, GeboorteTijdUtc, DirectieWaarde FROM Horoscopen "
                               "WHERE PersoonId = $persoon AND Type <> 'Geboortekaart' ORDER BY Id"));
        auto& opdracht = context.AfgeleidenVanPersoon;
        opdracht.Bind("$persoon", persoonId);
        std::map<KaartSleutel, std::vector<qint32>> perSleutel;
        while (opdracht.Stap()) {
            const auto moment = TijdTekst::ProbeerMomentSoepel(opdracht.Tekst(2).value_or(QString()));
            if (!moment)
                continue;
            // The value is part of the key as an exact double, without tolerance. Charts that
            // share type, instant and value gather under one key, so the caller can see that a
            // match is ambiguous.
            perSleutel[KaartSleutel{opdracht.Tekst(1).value_or(QString()), moment->UtcTicks(), opdracht.Getal(3)}]
                .push_back(static_cast<qint32>(opdracht.Geheel(0)));
        }
        return perSleutel;
    }

    // First pass for a person that the target already holds: only its new
    // horary charts are written; references to its other charts point to the
    // existing ones where that is unambiguous.
    void KenBestaandToe(SchrijfContext& context, const GeplandePersoon& persoon, qint64 positie,
                        const SchrijfWerk::BestaandePersoon& bestaand)
    {
        const QString naam = persoon.VolledigeNaam();
        qint32 uurhoekPositie = 0;
        // Starts at 1 for the natal chart, which is not written either. A person with a natal
        // chart, three other derived charts and two horary charts reports 4; horary charts that
        // are skipped have their own message.
        qint32 nietGeschreven = 1;
        for (const GeplandeHoroscoop& kaart : persoon.Afgeleid) {
            if (!IsUurhoek(kaart)) {
                ++nietGeschreven;
                continue;
            }
            context.Token.WerpAlsAangevraagd();
            // Counts skipped horary charts too, because SchrijfBestaande numbers them the same
            // way. If the second of three is already present, ids are stored under 0 and 2, and
            // the second pass finds nothing under 1.
            const qint32 k = uurhoekPositie++;
            // The target alone is not enough: a horary chart accepted earlier in this pass has
            // only a reserved id and is not in the table yet. Without the first test, two planned
            // charts for the same person and instant would both be written.
            if (context.Werk.UurhoekDezeRun(bestaand.Id, kaart.MomentUtc)
                || BestaatUurhoekAl(context, bestaand.Id, kaart.MomentUtc)) {
                context.Meldingen.Add(Melding{MeldingSoort::UurhoekAlAanwezigOvergeslagen, kaart.Label, naam, {}, {}});
                continue;
            }
            const qint32 id = context.KaartReeks.Neem();
            ++context.ToegekendeHoroscopen;
            context.Werk.VoegUurhoekBesluitToe(positie, k, id);
            context.Werk.MarkeerUurhoekDezeRun(bestaand.Id, kaart.MomentUtc);
            context.Werk.ZetKoppeling(persoon.BronId, kaart.Volgnummer, id);
        }
        // The final 0 takes the place of the first chart id, which SchrijfBestaande does not use.
        context.Werk.VoegBesluitToe(positie, persoon.BronId, SchrijfWerk::Bestaand, bestaand.Id, 0);
        ++context.BestaandePersonen;
        context.Meldingen.Add(Melding{MeldingSoort::PersoonAlAanwezigOvergeslagen, naam,
                                      QString::number(nietGeschreven), persoon.BronId, {}});
        // Number 0 stands for the natal chart. Planned charts that name it as a parent will now
        // point to the existing one.
        context.Werk.ZetKoppeling(persoon.BronId, 0, bestaand.RadixHoroscoopId);

        const auto bestaandePerSleutel = AfgeleideKaartenPerSleutel(context, bestaand.Id);
        // Counted in full before any link is made, so that duplicates in the plan are known. Two
        // planned charts with the same key both stay unlinked, as does a single planned chart with
        // two existing counterparts.
        std::map<KaartSleutel, int> gepland;
        for (const GeplandeHoroscoop& kaart : persoon.Afgeleid)
            ++gepland[KaartSleutel{kaart.Soort.value_or(QString()), kaart.MomentUtc.UtcTicks(), kaart.DirectieWaarde}];
        // Horary charts pass through here as well, so one skipped above as already present can
        // still be linked to the existing chart.
        for (const GeplandeHoroscoop& kaart : persoon.Afgeleid) {
            if (IsTweePersonenKaart(kaart))
                continue;
            const KaartSleutel sleutel{kaart.Soort.value_or(QString()), kaart.MomentUtc.UtcTicks(), kaart.DirectieWaarde};
            if (gepland[sleutel] != 1)
                continue;
            const auto gevonden = bestaandePerSleutel.find(sleutel);
            if (gevonden != bestaandePerSleutel.end() && gevonden->second.size() == 1)
                context.Werk.ZetKoppeling(persoon.BronId, kaart.Volgnummer, gevonden->second.front());
        }
    }

    // The existing person a planned one turns out to be: same full name, and
    // the same birth instant or, with an unknown time on both sides, the same
    // local birth date. A querent the import makes for loose horary charts
    // (a negative source id) is new by the user's choice and never matched.
    std::optional<SchrijfWerk::BestaandePersoon> ZoekBestaandePersoon(SchrijfContext& context,
                                                                      const GeplandePersoon& persoon)
    {
        // With no candidates in the target, nothing can match and the name need not be built.
        if (!context.Werk.HeeftBestaande())
            return std::nullopt;
        const QString naam = persoon.VolledigeNaam();
        if (TekstRegels::IsLeegOfWit(naam) || (persoon.IsTijdOnbekend && persoon.BronId < 0))
            return std::nullopt;
        return context.Werk.ZoekBestaand(naam, persoon.Radix.MomentUtc, persoon.IsTijdOnbekend);
    }

    // Takes one id for the natal chart and then one for each derived chart, in plan order.
    // SchrijfNieuwe recomputes these ids by counting up from the first: natal chart 40 with three
    // derived charts means 41, 42 and 43. Nothing else may take an id from KaartReeks in between.
    void KenNieuwToe(SchrijfContext& context, const GeplandePersoon& persoon, qint64 positie)
    {
        const qint32 persoonId = context.PersoonReeks.Neem();
        const qint32 radixId = context.KaartReeks.Neem();
        context.Werk.ZetKoppeling(persoon.BronId, 0, radixId);
        for (const GeplandeHoroscoop& kaart : persoon.Afgeleid) {
            context.Token.WerpAlsAangevraagd();
            context.Werk.ZetKoppeling(persoon.BronId, kaart.Volgnummer, context.KaartReeks.Neem());
        }
        context.Werk.VoegBesluitToe(positie, persoon.BronId, SchrijfWerk::Nieuw, persoonId, radixId);
        ++context.ToegekendePersonen;
        context.ToegekendeHoroscopen += 1 + static_cast<qint64>(persoon.Afgeleid.size());
        // Only new persons are placed in a folder of the plan. A folder whose persons all turn out
        // to exist already does not enter this set.
        context.MappenMetPersonen.insert(persoon.MapIndex);
    }

    // Returns the number of persons actually met. TweedePas checks against that number, while
    // totaal serves only the progress reports, which come once per page.
    qint64 EerstePas(const IPlanPaginas& plan, SchrijfContext& context, qint64 totaal)
    {
        MeldVoortgang(context, ImportFase::Toekennen, 0, totaal);
        qint64 positie = 0;
        for (const std::vector<GeplandePersoon>& pagina : plan.Paginas(context.Token)) {
            for (const GeplandePersoon& persoon : pagina) {
                context.Token.WerpAlsAangevraagd();
                const auto bestaand = ZoekBestaandePersoon(context, persoon);
                if (bestaand)
                    KenBestaandToe(context, persoon, positie, *bestaand);
                else
                    KenNieuwToe(context, persoon, positie);
                // Runs on across pages, since the position is the key under which the second pass
                // finds the decision.
                ++positie;
            }
            MeldVoortgang(context, ImportFase::Toekennen, positie, totaal);
        }
        return positie;
    }

    void SchrijfBestaande(SchrijfContext& context, const GeplandePersoon& persoon, qint64 positie,
                          const SchrijfWerk::Besluit& besluit)
    {
        const auto gereserveerd = context.Werk.LeesUurhoekBesluiten(positie);
        qint32 uurhoekPositie = 0;
        for (const GeplandeHoroscoop& kaart : persoon.Afgeleid) {
            if (!IsUurhoek(kaart))
                continue;
            context.Token.WerpAlsAangevraagd();
            // The counter moves for every horary chart, whether or not an id was reserved. Raising
            // it only for written charts would give later charts the wrong id.
            const auto id = gereserveerd.constFind(uurhoekPositie++);
            if (id == gereserveerd.cend())
                continue;
            // Parents are not looked up here, so the chart is stored without them and no message
            // about an unknown parent arises.
            VoegKaartIn(context, besluit.PersoonId, kaart, *id, std::nullopt, false);
        }
    }

    void SchrijfNieuwe(SchrijfContext& context, const GeplandePersoon& persoon, const SchrijfWerk::Besluit& besluit)
    {
        // Translates the plan's folder index to the folder's id in the target.
        const auto map = context.MappenMap.constFind(persoon.MapIndex);
        if (map == context.MappenMap.cend())
            throw OngeldigeBewerkingFout(QStringLiteral("Het plan noemt map ") + QString::number(persoon.MapIndex)
                                         + QStringLiteral(" die niet tot het plan behoort; het schrijven is afgebroken."));
        // The person goes in before the charts, which carry this id as their owner.
        context.Invoeg.VoegPersoonIn(besluit.PersoonId, persoon, map->Id);
        ++context.Personen;
        VoegKaartIn(context, besluit.PersoonId, persoon.Radix, besluit.EersteKaartId, std::nullopt, true);
        // The ids were reserved one after another in the first pass.
        qint64 id = besluit.EersteKaartId;
        for (const GeplandeHoroscoop& kaart : persoon.Afgeleid) {
            context.Token.WerpAlsAangevraagd();
            // Raised before use, so the first derived chart gets the id right after the natal
            // chart. The natal chart is also passed as the default first parent.
            VoegKaartIn(context, besluit.PersoonId, kaart, static_cast<qint32>(++id), besluit.EersteKaartId, true);
        }
    }

    void TweedePas(const IPlanPaginas& plan, SchrijfContext& context, qint64 aantal, qint64 totaal)
    {
        MeldVoortgang(context, ImportFase::Schrijven, 0, totaal);
        qint64 positie = 0;
        for (const std::vector<GeplandePersoon>& pagina : plan.Paginas(context.Token)) {
            for (const GeplandePersoon& persoon : pagina) {
                context.Token.WerpAlsAangevraagd();
                // Tested before the decision is read, so a surplus person stops the write instead
                // of being handled without a decision.
                if (positie >= aantal)
                    throw OngeldigeBewerkingFout(AndereBladzijden);
                const auto besluit = context.Werk.LeesBesluit(positie);
                // Comparing the source id catches pages that return as many persons in another
                // order; otherwise one person's ids would go to another.
                if (!besluit || besluit->BronId != persoon.BronId)
                    throw OngeldigeBewerkingFout(AndereBladzijden);
                if (besluit->Soort == SchrijfWerk::Bestaand)
                    SchrijfBestaande(context, persoon, positie, *besluit);
                else
                    SchrijfNieuwe(context, persoon, *besluit);
                ++positie;
            }
            MeldVoortgang(context, ImportFase::Schrijven, positie, totaal);
        }
        // Too few persons show only at the end, when rows have already been inserted. The
        // exception therefore counts on the caller to roll back the transaction.
        if (positie != aantal)
            throw OngeldigeBewerkingFout(AndereBladzijden);
    }

    // Gives, for example, "12:3" for chart 3 of person 12.
    QString VerwijzingTekst(const BronKaartVerwijzing& verwijzing)
    {
        return QString::number(verwijzing.PersoonId) + QLatin1Char(':') + QString::number(verwijzing.Volgnummer);
    }

} // namespace

// The candidates must be gathered first, because EerstePas matches each planned person against
// them. Nothing here inserts a person or chart; the result is the number of persons decided on.
qint64 KenPersonenToe(const IPlanPaginas& plan, SchrijfContext& context)
{
    BepaalBestaandePersonen(context);
    return EerstePas(plan, context, plan.AantalPersonen());
}

void SchrijfPersonen(const IPlanPaginas& plan, SchrijfContext& context)
{
    const qint64 aantal = KenPersonenToe(plan, context);
    TweedePas(plan, context, aantal, plan.AantalPersonen());
}

// Inserts one chart with its notes under an id reserved earlier. A parent reference that has no
// link gives a message, but the chart is still written, without that parent. Links must be
// complete beforehand, since a parent may belong to a person later in the plan.
void VoegKaartIn(SchrijfContext& context, qint32 persoonId, const GeplandeHoroscoop& kaart, qint32 id,
                 std::optional<qint32> standaardOuder1, bool ouderZoeken)
{
    std::optional<qint32> ouder1;
    std::optional<qint32> ouder2;
    if (ouderZoeken) {
        std::optional<qint32> gekoppeld1;
        std::optional<qint32> gekoppeld2;
        if (kaart.Ouder1) {
            gekoppeld1 = context.Werk.LeesKoppeling(kaart.Ouder1->PersoonId, kaart.Ouder1->Volgnummer);
            if (!gekoppeld1)
                context.Meldingen.Add(Melding{MeldingSoort::OuderVerwijzingOnvindbaarBijSchrijven, kaart.Label,
                                              VerwijzingTekst(*kaart.Ouder1), {}, {}});
        }
        if (kaart.Ouder2) {
            gekoppeld2 = context.Werk.LeesKoppeling(kaart.Ouder2->PersoonId, kaart.Ouder2->Volgnummer);
            if (!gekoppeld2)
                context.Meldingen.Add(Melding{MeldingSoort::OuderVerwijzingOnvindbaarBijSchrijven, kaart.Label,
                                              VerwijzingTekst(*kaart.Ouder2), {}, {}});
        }
        // A named first parent that cannot be found stays empty and is not replaced by the
        // default. The default applies only when no first parent is named and the plan does not
        // mark the parents as explicit; the second parent has no default.
        if (kaart.Ouder1)
            ouder1 = gekoppeld1;
        else if (!kaart.OudersExpliciet)
            ouder1 = standaardOuder1;
        ouder2 = gekoppeld2;
    }
    context.Invoeg.VoegHoroscoopIn(id, persoonId, kaart, ouder1, ouder2);
    ++context.Horoscopen;
    // Notes follow the chart because they are stored under its id.
    context.Notities += context.Invoeg.VoegNotitiesIn(id, kaart.Notities, context.Token);
}

// Compares instants in UTC ticks rather than the stored text, so different notations of one moment
// count as equal. A stored moment that cannot be read matches nothing.
bool BestaatUurhoekAl(SchrijfContext& context, qint32 persoonId, const Moment& moment)
{
    if (!context.UurhoekenVanPersoon.IsGeldig())
        context.UurhoekenVanPersoon = context.Verbinding.Bereid(
            QStringLiteral("SELECT GeboorteTijdUtc FROM Horoscopen WHERE PersoonId = $persoon AND Type = 'Horary'"));
    auto& opdracht = context.UurhoekenVanPersoon;
    opdracht.Bind("$persoon", persoonId);
    while (opdracht.Stap()) {
        const auto bestaand = TijdTekst::ProbeerMomentSoepel(opdracht.Tekst(0).value_or(QString()));
        if (bestaand && bestaand->UtcTicks() == moment.UtcTicks()) {
            // The statement is shared between calls and may still have rows left here, so it is
            // reset before the next call binds another person.
            opdracht.Reset();
            return true;
        }
    }
    return false;
}

} // namespace Kern
