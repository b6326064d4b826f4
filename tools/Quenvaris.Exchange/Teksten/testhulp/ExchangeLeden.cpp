/*
 * Builds one list of sample calls on a text table; an entry holds the member's name, the call
 * written out as text, and a function that makes the call on the table it is given. No table is
 * asked anything while the list is built: whoever walks the list passes a table to the functions
 * later. Small helpers add the entries whose arguments follow a pattern, and the order of the
 * statements is the order of the list. The finished list is made once and shared by its callers.
 */
#include "Teksten/testhulp/ExchangeLeden.h"

#include "exporting/ExportFormaatRegister.h"
#include "settings/QuenvarisHuisSysteemVertaling.h"

using namespace Qt::StringLiterals;

namespace Quenvaris::Exchange::Teksten::TestHulp {

namespace {

using T = const IExchangeTeksten&;

// Writes an argument for the call text. The quotes keep an empty string, shown as "", apart from a
// missing one, shown as none.
std::string Tekst(const std::optional<QString>& waarde)
{
    return waarde ? "\"" + waarde->toStdString() + "\"" : std::string("none");
}

std::string Getal(qint64 waarde) { return std::to_string(waarde); }

// A macro, because the member's name is needed both as text and as a call: LETTERLIJK(Kop) gives
// the name "Kop", the call "Kop()" and a function that returns t.Kop().
#define LETTERLIJK(lid) Lid{#lid, #lid "()", true, [](T t) { return std::optional<QString>(t.lid()); }}

// Every form a member with counts takes: none, one, two and a number that a
// grouping would split.
const qint32 Aantallen[] = {0, 1, 2, 1000};

std::vector<Lid> Maak()
{
    std::vector<Lid> leden;
    // Adds an entry for a call with arguments. The std::function type wraps a plain QString answer
    // in an optional and passes an optional answer on as it is, so none stays none.
    const auto voeg = [&leden](std::string naam, std::string argumenten,
                               std::function<std::optional<QString>(T)> tekst) {
        // Has to be put together before the next line moves naam away.
        std::string aanroep = naam + "(" + argumenten + ")";
        leden.push_back(Lid{std::move(naam), std::move(aanroep), false, std::move(tekst)});
    };
    // Takes the member as a pointer, so one helper serves the three step texts. The total is fixed
    // at 3: step 2 gives the arguments "2, 3". The stored function copies the step and the
    // pointer, because it outlives this call.
    const auto stap = [&voeg](const char* naam, qint32 stap, QString (IExchangeTeksten::*lid)(qint32, qint32) const) {
        voeg(naam, Getal(stap) + ", 3", [stap, lid](T t) { return (t.*lid)(stap, 3); });
    };
    // Adds five entries for a member: the same number in all three places for 0, 1, 2 and 1000,
    // then the mixed 1, 2, 0. The mixed call can show a noun that follows the wrong count, which
    // equal numbers would hide.
    const auto aantallen = [&voeg](const char* naam, QString (IExchangeTeksten::*lid)(qint32, qint32, qint32) const) {
        for (const qint32 n : Aantallen)
            voeg(naam, Getal(n) + ", " + Getal(n) + ", " + Getal(n), [n, lid](T t) { return (t.*lid)(n, n, n); });
        // Each count chooses its own noun's form.
        voeg(naam, "1, 2, 0", [lid](T t) { return (t.*lid)(1, 2, 0); });
    };
    const auto melding = [&voeg](const char* naam, QString (IExchangeTeksten::*lid)(const QString&) const) {
        voeg(naam, "\"MELDING.\"", [lid](T t) { return (t.*lid)(u"MELDING."_s); });
    };

    leden.push_back(LETTERLIJK(TaalCode));
    leden.push_back(LETTERLIJK(VensterTitel));
    leden.push_back(LETTERLIJK(Kop));
    leden.push_back(LETTERLIJK(ProgrammaUitleg));
    leden.push_back(LETTERLIJK(ExporterenKop));
    leden.push_back(LETTERLIJK(ExporterenUitleg));
    leden.push_back(LETTERLIJK(ExporterenKnop));
    leden.push_back(LETTERLIJK(ImporterenKop));
    leden.push_back(LETTERLIJK(ImporterenUitleg));
    leden.push_back(LETTERLIJK(ImporterenKnop));
    leden.push_back(LETTERLIJK(BronKop));
    leden.push_back(LETTERLIJK(HerlaadBronKnop));
    leden.push_back(LETTERLIJK(FormaatKop));
    // Held as optionals so that Tekst can write them, but none must not be added here: the
    // FormaatToelichting loop dereferences each key. FormaatNaam therefore gets its none in a
    // separate call.
    std::vector<std::optional<QString>> formaten;
    for (const QString& sleutel : Kern::ExportFormaatRegister::Sleutels())
        formaten.emplace_back(sleutel);
    formaten.emplace_back(u"csv"_s);
    formaten.emplace_back(u""_s);
    // The capture copies the key. A captured reference would point into this local vector, which
    // is gone once Maak returns.
    for (const auto& sleutel : formaten)
        voeg("FormaatNaam", Tekst(sleutel), [sleutel](T t) { return t.FormaatNaam(sleutel); });
    voeg("FormaatNaam", "none", [](T t) { return t.FormaatNaam(std::nullopt); });
    for (const auto& sleutel : formaten)
        voeg("FormaatToelichting", Tekst(sleutel), [sleutel](T t) { return t.FormaatToelichting(*sleutel); });
    leden.push_back(LETTERLIJK(DoelgroepKop));
    leden.push_back(LETTERLIJK(DoelgroepUitleg));
    leden.push_back(LETTERLIJK(DoelgroepQuenvarisLabel));
    leden.push_back(LETTERLIJK(DoelgroepAnderProgrammaLabel));
    leden.push_back(LETTERLIJK(HuizenSysteemKop));
    leden.push_back(LETTERLIJK(HuizenSysteemUitleg));
    leden.push_back(LETTERLIJK(HuizenSysteemStandaardTerugvalMelding));
    std::vector<std::optional<QString>> systemen;
    for (const QString& sleutel : Kern::QuenvarisHuisSysteemVertaling::Sleutels())
        systemen.emplace_back(sleutel);
    systemen.emplace_back(u"Placidus"_s);
    systemen.emplace_back(u""_s);
    // None can be part of this list, since the loop below hands the optional on without
    // dereferencing it.
    systemen.emplace_back(std::nullopt);
    for (const auto& sleutel : systemen)
        voeg("HuizenSysteemNaam", Tekst(sleutel), [sleutel](T t) { return t.HuizenSysteemNaam(sleutel); });
    leden.push_back(LETTERLIJK(HuizenSysteemAllesLabel));
    leden.push_back(LETTERLIJK(HuizenSysteemPerSoortLabel));
    leden.push_back(LETTERLIJK(HuizenSysteemPerSoortKop));
    leden.push_back(LETTERLIJK(HuizenSysteemPerSoortUitleg));
    voeg("HoroscoopSoortNaam", "none", [](T t) { return t.HoroscoopSoortNaam(std::nullopt); });
    // Runs one past both ends of the range from 0 to the count minus 1: a count of 3 would give
    // -1, 0, 1, 2 and 3. The outer two ask the member for a kind whose number lies outside that
    // range.
    for (qint32 waarde = -1; waarde <= Kern::AantalBronHoroscoopSoorten; ++waarde) {
        const auto soort = static_cast<Kern::BronHoroscoopSoort>(waarde);
        voeg("HoroscoopSoortNaam", Getal(waarde), [soort](T t) { return t.HoroscoopSoortNaam(soort); });
    }
    leden.push_back(LETTERLIJK(HuizenSysteemPerKaartLabel));
    leden.push_back(LETTERLIJK(HuizenSysteemPerKaartKop));
    leden.push_back(LETTERLIJK(HuizenSysteemPerKaartUitleg));
    voeg("HuizenSysteemKaartRegel", "\"PERSOON\", \"HOROSCOOP\"",
         [](T t) { return t.HuizenSysteemKaartRegel(u"PERSOON"_s, u"HOROSCOOP"_s); });
    leden.push_back(LETTERLIJK(ScheidingstekenKop));
    leden.push_back(LETTERLIJK(ScheidingstekenUitleg));
    leden.push_back(LETTERLIJK(Aanbevolen));
    for (const char teken : {'\t', ',', ';', '|'}) {
        // The call text shows the tab as a visible escape, while the call itself gets the real
        // character.
        const std::string naam = teken == '\t' ? std::string("'\\t'") : std::string("'") + teken + "'";
        voeg("ScheidingstekenNaam", naam, [teken](T t) { return t.ScheidingstekenNaam(QChar::fromLatin1(teken)); });
    }
    // Each count is paired with a missing and a present example, eight entries in all. The empty
    // example follows once, with the count 2, as a third case beside those.
    for (const qint32 n : Aantallen) {
        voeg("ScheidingstekenGevolg", Getal(n) + ", none",
             [n](T t) { return t.ScheidingstekenGevolg(n, std::nullopt); });
        voeg("ScheidingstekenGevolg", Getal(n) + ", \"VOORBEELD\"",
             [n](T t) { return t.ScheidingstekenGevolg(n, u"VOORBEELD"_s); });
    }
    voeg("ScheidingstekenGevolg", "2, \"\"", [](T t) { return t.ScheidingstekenGevolg(2, u""_s); });
    leden.push_back(LETTERLIJK(Vorige));
    stap("StapBronFormaat", 1, &IExchangeTeksten::StapBronFormaat);
    stap("StapSelectie", 2, &IExchangeTeksten::StapSelectie);
    stap("StapUitvoeren", 3, &IExchangeTeksten::StapUitvoeren);
    leden.push_back(LETTERLIJK(Volgende));
    leden.push_back(LETTERLIJK(Sluiten));
    leden.push_back(LETTERLIJK(AllesExporterenLabel));
    leden.push_back(LETTERLIJK(EenSelectieLabel));
    leden.push_back(LETTERLIJK(NamenVervangenLabel));
    leden.push_back(LETTERLIJK(NamenVervangenUitleg));
    leden.push_back(LETTERLIJK(SelectieKop));
    leden.push_back(LETTERLIJK(SelectieUitleg));
    leden.push_back(LETTERLIJK(ZonderMap));
    leden.push_back(LETTERLIJK(ZoekPersoonLabel));
    leden.push_back(LETTERLIJK(ZoekGeenResultaat));
    // Grouped by three digits, these numbers need no separator, one and two: 200, 1,000 and
    // 1,234,567.
    for (const qint32 n : {200, 1000, 1234567})
        voeg("ZoekMeerDanGetoond", Getal(n), [n](T t) { return t.ZoekMeerDanGetoond(n); });
    leden.push_back(LETTERLIJK(MapPersonenTonenLabel));
    leden.push_back(LETTERLIJK(ZonderMapPersonenTonenLabel));
    aantallen("SelectieAantallen", &IExchangeTeksten::SelectieAantallen);
    leden.push_back(LETTERLIJK(GeenSelectie));
    leden.push_back(LETTERLIJK(MeegetrokkenKop));
    voeg("MeegetrokkenRegel", "\"NAAM\", \"EIGENAAR\", none",
         [](T t) { return t.MeegetrokkenRegel(u"NAAM"_s, u"EIGENAAR"_s, std::nullopt); });
    voeg("MeegetrokkenRegel", "\"NAAM\", \"EIGENAAR\", \"LABEL\"",
         [](T t) { return t.MeegetrokkenRegel(u"NAAM"_s, u"EIGENAAR"_s, u"LABEL"_s); });
    for (const qint64 n : {1, 2, 1000})
        voeg("NogAndere", Getal(n), [n](T t) { return t.NogAndere(n); });
    melding("SelectieUitrekenenMislukt", &IExchangeTeksten::SelectieUitrekenenMislukt);
    leden.push_back(LETTERLIJK(GeenDatabaseGevonden));
    leden.push_back(LETTERLIJK(DatabaseLeeg));
    melding("OnleesbareDatabase", &IExchangeTeksten::OnleesbareDatabase);
    leden.push_back(LETTERLIJK(DatabaseBezet));
    leden.push_back(LETTERLIJK(SluitWachtOpExport));
    leden.push_back(LETTERLIJK(ToegangscontroleMislukt));
    aantallen("DatabaseInhoud", &IExchangeTeksten::DatabaseInhoud);
    leden.push_back(LETTERLIJK(BeveiligdeMappenNietGeteld));
    // The call text names the path only as pad. The function uses the shared constant
    // VoorbeeldPad, so a test can look for that same path in the answer.
    voeg("ExportVerslag", "pad, {}", [](T t) { return t.ExportVerslag(VoorbeeldPad, {}); });
    voeg("ExportVerslag", "pad, two lines", [](T t) { return t.ExportVerslag(VoorbeeldPad, VoorbeeldRegels); });
    leden.push_back(LETTERLIJK(ExportTzdbIngebouwd));
    leden.push_back(LETTERLIJK(NogNietsIngelezen));
    leden.push_back(LETTERLIJK(KiesEerstFormaat));
    leden.push_back(LETTERLIJK(ExportOpslaanTitel));
    leden.push_back(LETTERLIJK(LocatieNietGeschikt));
    melding("OpslaanMislukt", &IExchangeTeksten::OpslaanMislukt);
    leden.push_back(LETTERLIJK(MapVergrendeldLabel));
    leden.push_back(LETTERLIJK(OntgrendelenKnop));
    voeg("PincodeInstructie", "\"MAP\"", [](T t) { return t.PincodeInstructie(u"MAP"_s); });
    leden.push_back(LETTERLIJK(PincodeVeldFout));
    // The time in the call text is typed by hand and has to be kept equal to the time in
    // VoorbeeldTot, here and for MasterVergrendeldTekst.
    voeg("PincodeVergrendeldTekst", "14:05:09", [](T t) { return t.PincodeVergrendeldTekst(VoorbeeldTot); });
    leden.push_back(LETTERLIJK(PincodeVergetenLink));
    voeg("MasterInstructie", "\"MAP\"", [](T t) { return t.MasterInstructie(u"MAP"_s); });
    leden.push_back(LETTERLIJK(MasterVeldFout));
    voeg("MasterVergrendeldTekst", "14:05:09", [](T t) { return t.MasterVergrendeldTekst(VoorbeeldTot); });
    leden.push_back(LETTERLIJK(Ok));
    leden.push_back(LETTERLIJK(Annuleren));
    leden.push_back(LETTERLIJK(GeenBeveiligingInDoelformaat));
    // The file dialogs.
    leden.push_back(LETTERLIJK(BestandOpslaanKnop));
    voeg("BestandVervangenVraag", "\"uit.zodx\"", [](T t) { return t.BestandVervangenVraag(u"uit.zodx"_s); });
    leden.push_back(LETTERLIJK(BestandVervangenKnop));
    // The file dialog's own labels.
    leden.push_back(LETTERLIJK(BestandsnaamLabel));
    leden.push_back(LETTERLIJK(BestandsfilterLabel));
    // The open dialog.
    leden.push_back(LETTERLIJK(BestandOpenenKnop));
    return leden;
}

#undef LETTERLIJK

} // namespace

const std::vector<Lid>& ExchangeLeden()
{
    // A local static is built on the first call, once even when several threads call, and stays
    // until the program ends, so callers may keep the reference.
    static const std::vector<Lid> leden = Maak();
    return leden;
}

} // namespace Quenvaris::Exchange::Teksten::TestHulp
