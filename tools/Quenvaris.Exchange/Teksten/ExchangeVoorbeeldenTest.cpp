// The texts the tables give for typical and borderline arguments, one row per
// language and member, written out in full.

#include "Teksten/ExchangeTaal.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

using namespace Quenvaris::Exchange::Teksten;
using namespace Qt::StringLiterals;
using Kern::BronHoroscoopSoort;

namespace {

using T = const IExchangeTeksten&;

// One row pairs a single call with the exact text it must give. The call is stored as a function
// rather than run while the row is built, so the table is looked up inside the test body, where a
// wrong language can be reported under the row's own name.
struct Voorbeeld {
    const char* naam;
    const char* taal;
    // Members returning a plain QString and members returning an optional share this one type: a
    // returned QString converts into an optional that holds it. An empty text therefore arrives as
    // a filled optional and stays distinct from no text at all.
    std::function<std::optional<QString>(T)> tekst;
    // The filled and unfilled cases differ here too: u""_s demands an empty text, while Geen
    // demands that the member gives nothing.
    std::optional<QString> verwacht;
};

// GoogleTest finds this through the namespace of Voorbeeld, so it must stay beside the struct. It
// prints the name alone, because a std::function has no readable form and the default would be a
// dump of the object's bytes.
inline void PrintTo(const Voorbeeld& v, std::ostream* os) { *os << v.naam; }

// The fixture holds no state of its own. The four instantiations below feed the same test body,
// and their prefixes keep the groups apart in the test names.
class ExchangeVoorbeeld : public ::testing::TestWithParam<Voorbeeld> {};

TEST_P(ExchangeVoorbeeld, GeeftPreciesDezeTekst)
{
    // IExchangeTeksten is abstract, so this binds to an existing table and makes no copy. The
    // codes are plain ASCII, which fromLatin1 converts exactly.
    const IExchangeTeksten& tabel = ExchangeTaal::VoorCode(QString::fromLatin1(GetParam().taal));
    // A lookup that lands on another language must stop the test here. ASSERT returns from the
    // body, so the comparison below cannot fail with a confusing text in the wrong language.
    ASSERT_EQ(tabel.TaalCode(), QString::fromLatin1(GetParam().taal));
    // Two optionals are equal when both are empty or when both hold equal strings, so one
    // comparison covers texts and missing texts. It is exact: spaces, no-break spaces and
    // punctuation count.
    EXPECT_EQ(GetParam().tekst(tabel), GetParam().verwacht);
}

// Default construction leaves the optional without a value. It is the expected result for lookups
// that receive no key.
const std::optional<QString> Geen;

// Number and noun must agree by each language's own rule. Zero is plural in English and Dutch (0
// folders, 0 personen) but singular in French (0 personne), and -1 is plural in English yet
// singular in French. German also changes the adjective: 1 abgeleitetes Horoskop, 2 abgeleitete
// Horoskope, while Ordner keeps one form. The value 2147483647 is the largest qint32, and
// 5000000000 fits NogAndere because its parameter is 64 bits wide. GoogleTest accepts letters,
// digits and underscores in the generated names and needs them unique within a group, hence
// Negatief instead of a minus sign.
INSTANTIATE_TEST_SUITE_P(
    Aantallen, ExchangeVoorbeeld,
    ::testing::Values(
        Voorbeeld{"En_SelectieAantallen_1_0_2", "en", [](T t) { return t.SelectieAantallen(1, 0, 2); },
                  u"This exports 1 person, 0 folders and 2 derived charts."_s},
        Voorbeeld{"Nl_SelectieAantallen_1_2_0", "nl", [](T t) { return t.SelectieAantallen(1, 2, 0); },
                  u"Dit exporteert 1 persoon, 2 mappen en 0 afgeleide horoscopen."_s},
        Voorbeeld{"Nl_SelectieAantallen_0_1_2", "nl", [](T t) { return t.SelectieAantallen(0, 1, 2); },
                  u"Dit exporteert 0 personen, 1 map en 2 afgeleide horoscopen."_s},
        Voorbeeld{"De_SelectieAantallen_1_2_0", "de", [](T t) { return t.SelectieAantallen(1, 2, 0); },
                  u"Dies exportiert 1 Person, 2 Ordner und 0 abgeleitete Horoskope."_s},
        Voorbeeld{"Fr_SelectieAantallen_0_1_2", "fr", [](T t) { return t.SelectieAantallen(0, 1, 2); },
                  u"Ceci exporte 0 personne, 1 dossier et 2 thèmes dérivés."_s},
        Voorbeeld{"En_DatabaseInhoud_0_1_1", "en", [](T t) { return t.DatabaseInhoud(0, 1, 1); },
                  u"0 people, 1 folder and 1 derived chart."_s},
        Voorbeeld{"De_DatabaseInhoud_1_1_1", "de", [](T t) { return t.DatabaseInhoud(1, 1, 1); },
                  u"1 Person, 1 Ordner und 1 abgeleitetes Horoskop."_s},
        Voorbeeld{"De_DatabaseInhoud_2_2_2", "de", [](T t) { return t.DatabaseInhoud(2, 2, 2); },
                  u"2 Personen, 2 Ordner und 2 abgeleitete Horoskope."_s},
        // Counts other than the grouped search count never take separators.
        Voorbeeld{"En_DatabaseInhoud_GroteAantallen", "en", [](T t) { return t.DatabaseInhoud(-1, 1000, 2147483647); },
                  u"-1 people, 1000 folders and 2147483647 derived charts."_s},
        Voorbeeld{"Fr_DatabaseInhoud_Negatief", "fr", [](T t) { return t.DatabaseInhoud(-1, 2, 1000); },
                  u"-1 personne, 2 dossiers et 1000 thèmes dérivés."_s},
        Voorbeeld{"En_NogAndere_1", "en", [](T t) { return t.NogAndere(1); }, u"… and 1 more"_s},
        Voorbeeld{"Nl_NogAndere_1", "nl", [](T t) { return t.NogAndere(1); }, u"… en nog 1 andere"_s},
        Voorbeeld{"De_NogAndere_1", "de", [](T t) { return t.NogAndere(1); }, u"… und 1 weitere"_s},
        Voorbeeld{"Fr_NogAndere_1", "fr", [](T t) { return t.NogAndere(1); }, u"… et 1 autre"_s},
        Voorbeeld{"Fr_NogAndere_2", "fr", [](T t) { return t.NogAndere(2); }, u"… et 2 autres"_s},
        Voorbeeld{"En_NogAndere_Groot", "en", [](T t) { return t.NogAndere(5000000000); },
                  u"… and 5000000000 more"_s},
        Voorbeeld{"En_StapBronFormaat", "en", [](T t) { return t.StapBronFormaat(1, 3); },
                  u"Step 1 of 3: where from, in which format"_s},
        Voorbeeld{"Fr_StapUitvoeren", "fr", [](T t) { return t.StapUitvoeren(3, 3); },
                  u"Étape 3 sur 3\u00A0: terminé"_s}),
    [](const auto& info) { return std::string(info.param.naam); });

// The count is decided before the example: with 0 the sentence says the delimiter does not occur,
// even though that row passes x. Other counts, including -2, give the replacement sentence, and 1
// selects the singular noun. The example clause depends on whether an example is present, not on
// its content: nullopt drops the clause, while an empty string keeps it and leaves nothing between
// the colon and the full stop. German keeps its second sentence in the plural even for 1 Wert. A
// delimiter without a name of its own, such as the vertical bar, comes back as the character
// itself.
INSTANTIATE_TEST_SUITE_P(
    Scheidingsteken, ExchangeVoorbeeld,
    ::testing::Values(
        Voorbeeld{"En_Gevolg_0", "en", [](T t) { return t.ScheidingstekenGevolg(0, u"x"_s); },
                  u"Does not occur anywhere in this data."_s},
        Voorbeeld{"En_Gevolg_1_Geen", "en", [](T t) { return t.ScheidingstekenGevolg(1, std::nullopt); },
                  u"Occurs in 1 value. The delimiter is replaced there with a space when writing."_s},
        Voorbeeld{"En_Gevolg_3_x", "en", [](T t) { return t.ScheidingstekenGevolg(3, u"x"_s); },
                  u"Occurs in 3 values, for example: x. The delimiter is replaced there with a space when writing."_s},
        Voorbeeld{"En_Gevolg_Negatief", "en", [](T t) { return t.ScheidingstekenGevolg(-2, std::nullopt); },
                  u"Occurs in -2 values. The delimiter is replaced there with a space when writing."_s},
        Voorbeeld{"En_Gevolg_LeegVoorbeeld", "en", [](T t) { return t.ScheidingstekenGevolg(2, u""_s); },
                  u"Occurs in 2 values, for example: . The delimiter is replaced there with a space when writing."_s},
        Voorbeeld{"Nl_Gevolg_1_Geen", "nl", [](T t) { return t.ScheidingstekenGevolg(1, std::nullopt); },
                  u"Komt voor in 1 waarde. Het scheidingsteken wordt daar bij het schrijven vervangen door een "
                  u"spatie."_s},
        Voorbeeld{"Nl_Gevolg_0", "nl", [](T t) { return t.ScheidingstekenGevolg(0, std::nullopt); },
                  u"Komt in deze gegevens nergens voor."_s},
        Voorbeeld{"De_Gevolg_2_Geen", "de", [](T t) { return t.ScheidingstekenGevolg(2, std::nullopt); },
                  u"Kommt in 2 Werten vor. Diese werden beim Schreiben durch ein Leerzeichen ersetzt."_s},
        Voorbeeld{"De_Gevolg_1_x", "de", [](T t) { return t.ScheidingstekenGevolg(1, u"x"_s); },
                  u"Kommt in 1 Wert vor, zum Beispiel: x. Diese werden beim Schreiben durch ein Leerzeichen "
                  u"ersetzt."_s},
        Voorbeeld{"Fr_Gevolg_2_x", "fr", [](T t) { return t.ScheidingstekenGevolg(2, u"x"_s); },
                  u"Apparaît dans 2 valeurs, par exemple\u00A0: x. Ces occurrences sont remplacées par une espace "
                  u"lors de l'écriture."_s},
        Voorbeeld{"En_Naam_Tab", "en", [](T t) { return t.ScheidingstekenNaam(u'\t'); }, u"Tab"_s},
        Voorbeeld{"De_Naam_Tab", "de", [](T t) { return t.ScheidingstekenNaam(u'\t'); }, u"Tabulator"_s},
        Voorbeeld{"Fr_Naam_Puntkomma", "fr", [](T t) { return t.ScheidingstekenNaam(u';'); }, u"Point-virgule"_s},
        Voorbeeld{"En_Naam_VerticaleStreep", "en", [](T t) { return t.ScheidingstekenNaam(u'|'); }, u"|"_s}),
    [](const auto& info) { return std::string(info.param.naam); });

// Absent and unknown arguments take different paths. No chart kind means the birth chart and has a
// name, whereas no house system or format key gives Geen. An unknown format key such as csv comes
// back unchanged as a name, but its explanation is an empty text. The cast to 25 makes a value
// without an enumerator, which must appear as its number; an enum class has a fixed underlying
// type, so the cast is well defined. House names are not translated everywhere: equal stays Equal
// House in Dutch and German but becomes Maisons égales in French, where placidus remains Placidus.
INSTANTIATE_TEST_SUITE_P(
    Opzoekingen, ExchangeVoorbeeld,
    ::testing::Values(
        Voorbeeld{"En_SoortGeen", "en", [](T t) { return t.HoroscoopSoortNaam(std::nullopt); },
                  u"Birth chart (radix)"_s},
        Voorbeeld{"Nl_SoortGeen", "nl", [](T t) { return t.HoroscoopSoortNaam(std::nullopt); },
                  u"Geboortehoroscoop (radix)"_s},
        Voorbeeld{"Fr_SoortSolaar", "fr", [](T t) { return t.HoroscoopSoortNaam(BronHoroscoopSoort::Solaar); },
                  u"Révolution solaire"_s},
        Voorbeeld{"De_SoortPrenataleEclips", "de",
                  [](T t) { return t.HoroscoopSoortNaam(BronHoroscoopSoort::PrenataleEclips); },
                  u"Pränatale Finsternis"_s},
        Voorbeeld{"En_Soort25", "en", [](T t) { return t.HoroscoopSoortNaam(static_cast<BronHoroscoopSoort>(25)); },
                  u"25"_s},
        Voorbeeld{"En_HuizenPlacidusMetHoofdletter", "en", [](T t) { return t.HuizenSysteemNaam(u"Placidus"_s); },
                  u"Placidus"_s},
        Voorbeeld{"En_HuizenWholeSign", "en", [](T t) { return t.HuizenSysteemNaam(u"whole-sign"_s); },
                  u"Whole Sign"_s},
        Voorbeeld{"Fr_HuizenEqual", "fr", [](T t) { return t.HuizenSysteemNaam(u"equal"_s); }, u"Maisons égales"_s},
        Voorbeeld{"Fr_HuizenMeridian", "fr", [](T t) { return t.HuizenSysteemNaam(u"meridian"_s); }, u"Méridien"_s},
        Voorbeeld{"Fr_HuizenPlacidus", "fr", [](T t) { return t.HuizenSysteemNaam(u"placidus"_s); }, u"Placidus"_s},
        Voorbeeld{"Nl_HuizenEqual", "nl", [](T t) { return t.HuizenSysteemNaam(u"equal"_s); }, u"Equal House"_s},
        Voorbeeld{"De_HuizenEqual", "de", [](T t) { return t.HuizenSysteemNaam(u"equal"_s); }, u"Equal House"_s},
        Voorbeeld{"En_HuizenGeen", "en", [](T t) { return t.HuizenSysteemNaam(std::nullopt); }, Geen},
        Voorbeeld{"En_FormaatNaamCsv", "en", [](T t) { return t.FormaatNaam(u"csv"_s); }, u"csv"_s},
        Voorbeeld{"En_FormaatToelichtingCsv", "en", [](T t) { return t.FormaatToelichting(u"csv"_s); }, u""_s},
        Voorbeeld{"En_FormaatNaamGeen", "en", [](T t) { return t.FormaatNaam(std::nullopt); }, Geen},
        Voorbeeld{"De_FormaatNaamTekst", "de", [](T t) { return t.FormaatNaam(u"tekst"_s); },
                  u"Text mit Trennzeichen (.tsv oder .csv)"_s},
        Voorbeeld{"Fr_FormaatNaamTekst", "fr", [](T t) { return t.FormaatNaam(u"tekst"_s); },
                  u"Texte délimité (.tsv ou .csv)"_s}),
    [](const auto& info) { return std::string(info.param.naam); });

// Inserted names stand between the quotation marks of the table's language: straight ones in
// English and Dutch, low and high ones in German, guillemets with no-break spaces inside in
// French. A missing label and an empty one give different sentences: nullopt speaks of a chart
// belonging to Anna, while an empty label is still quoted as an empty pair of marks. Names do not
// alter the words around them, so French writes de Anna without elision. The failure message
// brings its own full stop, and the Dutch sentence adds no second one after it.
INSTANTIATE_TEST_SUITE_P(
    Namen, ExchangeVoorbeeld,
    ::testing::Values(
        Voorbeeld{"En_KaartRegel", "en",
                  [](T t) { return t.HuizenSysteemKaartRegel(u"Anna Berg"_s, u"Solar return"_s); },
                  u"Anna Berg — Solar return"_s},
        Voorbeeld{"En_MeegetrokkenZonderLabel", "en",
                  [](T t) { return t.MeegetrokkenRegel(u"Bert"_s, u"Anna"_s, std::nullopt); },
                  u"Bert is pulled in automatically: a chart belonging to Anna refers to them."_s},
        Voorbeeld{"En_MeegetrokkenLeegLabel", "en",
                  [](T t) { return t.MeegetrokkenRegel(u"Bert"_s, u"Anna"_s, u""_s); },
                  u"Bert is pulled in automatically: \"\" belonging to Anna refers to them."_s},
        Voorbeeld{"Nl_MeegetrokkenMetLabel", "nl",
                  [](T t) { return t.MeegetrokkenRegel(u"Bert"_s, u"Anna"_s, u"Samen"_s); },
                  u"Bert komt automatisch mee: \"Samen\" bij Anna verwijst naar hem of haar."_s},
        Voorbeeld{"De_MeegetrokkenMetLabel", "de",
                  [](T t) { return t.MeegetrokkenRegel(u"Bert"_s, u"Anna"_s, u"Zusammen"_s); },
                  u"Bert kommt automatisch mit: „Zusammen“ von Anna verweist auf diese Person."_s},
        Voorbeeld{"Fr_MeegetrokkenMetLabel", "fr",
                  [](T t) { return t.MeegetrokkenRegel(u"Bert"_s, u"Anna"_s, u"Ensemble"_s); },
                  u"Bert suit automatiquement\u00A0: «\u00A0Ensemble\u00A0», chez Anna, renvoie à cette personne."_s},
        Voorbeeld{"Fr_MeegetrokkenZonderLabel", "fr",
                  [](T t) { return t.MeegetrokkenRegel(u"Bert"_s, u"Anna"_s, std::nullopt); },
                  u"Bert suit automatiquement\u00A0: un thème de Anna renvoie à cette personne."_s},
        Voorbeeld{"En_PincodeInstructie", "en", [](T t) { return t.PincodeInstructie(u"Klanten"_s); },
                  u"Enter the PIN for \"Klanten\"."_s},
        Voorbeeld{"De_MasterInstructie", "de", [](T t) { return t.MasterInstructie(u"Kunden"_s); },
                  u"Geben Sie das Masterpasswort ein, um „Kunden“ zu entsperren."_s},
        Voorbeeld{"Fr_PincodeInstructie", "fr", [](T t) { return t.PincodeInstructie(u"Clients"_s); },
                  u"Saisissez le code pour «\u00A0Clients\u00A0»."_s},
        // A failure's own message goes in unchanged, whatever its language.
        Voorbeeld{"Nl_OpslaanMisluktEngelseMelding", "nl", [](T t) { return t.OpslaanMislukt(u"Disk full."_s); },
                  u"Opslaan is mislukt: Disk full."_s}),
    [](const auto& info) { return std::string(info.param.naam); });

// The chart kind Combine keeps its name in every language.
TEST(ExchangeVoorbeelden, CombineHeetInElkeTaalHetzelfde)
{
    // Looping over Alle includes a newly added language without a change here. EXPECT lets the
    // loop continue after a mismatch, and the streamed code tells which table failed.
    for (const IExchangeTeksten* tabel : ExchangeTaal::Alle())
        EXPECT_EQ(tabel->HoroscoopSoortNaam(BronHoroscoopSoort::Combine), u"Combine (Davison)"_s)
            << tabel->TaalCode().toStdString();
}

} // namespace
