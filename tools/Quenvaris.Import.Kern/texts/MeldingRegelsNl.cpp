/*
 * Turns a notice into Dutch text: a full sentence through Regel and a short label through Naam or
 * SoortNaam. Regel first flattens the optional fields to strings, then picks the sentence by kind
 * and fits the fields in, with singular and plural forms where a count is involved. The labels
 * come from a table indexed by the kind's number, and Naam makes one exception to it before asking
 * SoortNaam. A kind outside the known range ends in an argument failure on each of these routes.
 * The only shared data are a constant table and one constant locale, so the order of calls does
 * not matter.
 */
#include "texts/MeldingRegels.h"

#include "texts/AantalTekst.h"
#include "texts/MeldingRegelsGedeeld.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace Kern::MeldingRegelsNl {

namespace {

// The locale is built on the first call and lives until the program ends, so the returned
// reference stays valid. C++ guarantees that this first construction happens once, even when
// several threads call at the same time.
const QLocale& Cultuur()
{
    // Language and country are fixed here instead of taken from the system, so a count is grouped
    // the same way on every computer.
    static const QLocale cultuur(QLocale::Dutch, QLocale::Netherlands);
    return cultuur;
}

// Picks a word form by count, for sentences where only a few words change. The count is compared
// as text, so it has to arrive as bare digits: "1" gives the singular, while "01" would give the
// plural. "0" gives the plural too, as Dutch does ("0 mappen").
QString Meervoud(const std::optional<QString>& aantal, const QString& enkelvoud, const QString& meervoud)
{
    // An empty optional never equals a value, so an absent count needs no check of its own and
    // takes the plural.
    return aantal == u"1"_s ? enkelvoud : meervoud;
}

// Supplies the Dutch words for the shared table lookup. It takes the optional itself, because the
// lookup has to tell an absent name ("?") from a present one.
QString RizivuzidaTabelNaam(const std::optional<QString>& tabel)
{
    return MeldingRegelsGedeeld::RizivuzidaTabel(tabel, u"mappen"_s, u"personen"_s, u"horoscopen"_s);
}

// The one count a sentence re-formats, grouped the Dutch way (1.234).
QString Aantal(const std::optional<QString>& aantal)
{
    // When no formatted number comes back, the sentence gets an empty string at that spot and is
    // still built.
    return AantalTekst::Formatteer(aantal, Cultuur()).value_or(QString());
}

// Position is meaning: SoortNaam uses the numeric value of the kind as the index, so an entry
// inserted or moved in the middle shifts the label of each kind after it. One entry too many does
// not compile, but one too few does, and leaves a null pointer at the end; add the label together
// with the kind. Labels are not unique: 86 and 112 share one, and so do 74 and 116, so a label
// cannot be traced back to its kind.
constexpr std::array<const char16_t*, AantalMeldingSoorten> soortNamen = {
    u"leeg record overgeslagen", // 0
    u"onbruikbare coördinaten", // 1
    u"zuidelijke of westelijke ligging", // 2
    u"onleesbaar geboortemoment", // 3
    u"ware plaatselijke tijd", // 4
    u"rij overgeslagen", // 5
    u"ayanamsa aangenomen", // 6
    u"tijdzone-afwijking onleesbaar", // 7
    u"submap zonder map", // 8
    u"dubbel map-Id", // 9
    u"onbekende map", // 10
    u"map platgeslagen", // 11
    u"bestaande map hergebruikt", // 12
    u"bestaande map niet toegankelijk", // 13
    u"mappenketen te lang", // 14
    u"bepalende parameter ontbreekt", // 15
    u"leeg verplicht veld", // 16
    u"lege notitie", // 17
    u"verkeerd aantal gekoppelde kaarten", // 18
    u"leeftijd te grof afgerond", // 19
    u"map met pincode", // 20
    u"persoon zonder geboortegegevens", // 21
    u"geboortetijd onbekend", // 22
    u"tijdzone niet gevonden", // 23
    u"tijdzone wijkt af", // 24
    u"mogelijk dubbele persoon", // 25
    u"horoscoop zonder persoon", // 26
    u"afgeleide horoscopen verloren", // 27
    u"ouderkaart niet gevonden", // 28
    u"horoscoop overgeslagen", // 29
    u"moment zelf berekend", // 30
    u"pincode gezet op bestaande map", // 31
    u"pincode niet overgenomen (map al beveiligd)", // 32
    u"persoon al aanwezig", // 33
    u"ouderkoppeling niet gelegd", // 34
    u"ontdubbeling beperkt tot onbeveiligde mappen", // 35
    u"lege map niet aangemaakt", // 36
    u"mappen gaan niet mee", // 37
    u"afgeleide horoscopen gaan niet mee", // 38
    u"teken past niet in de tekenset", // 39
    u"tab of regeleinde vervangen", // 40
    u"zodx-versie nieuwer", // 41
    u"subject overgeslagen", // 42
    u"onderwerpsoort genegeerd", // 43
    u"kaartsoort overgeslagen", // 44
    u"betekenisveranderende uitbreiding onbekend", // 45
    u"tijd tegenstrijdig", // 46
    u"onbekende rol", // 47
    u"richting ongeldig", // 48
    u"afwijking genormaliseerd naar UTC", // 49
    u"tijd-onbekend-vlag genegeerd", // 50
    u"zodiaksysteem onbekend", // 51
    u"huizensysteem genegeerd", // 52
    u"huizensysteem opgelegd", // 53
    u"huizensysteem afwijkend", // 54
    u"Quenvaris-eigen veld gebruikt", // 55
    u"lege notitie overgeslagen", // 56
    u"ouderkoppeling ontbreekt", // 57
    u"onbekend notitieformaat", // 58
    u"map niet ontgrendeld", // 59
    u"ouder in ontoegankelijke map", // 60
    u"leeftijd ongeldig", // 61
    u"koppelingen bij kaarttype zonder koppelingen", // 62
    u"punt onbekend", // 63
    u"rekenparameter niet vastgelegd", // 64
    u"eigen instelling gebruikt", // 65
    u"knoop- of Zwarte Maan-variant onbekend", // 66
    u"ongeldig gegeven genegeerd", // 67
    u"knoop- of Zwarte Maan-variant niet per kaart bewaard", // 68
    u"knoopinstelling niet gelezen", // 69
    u"zonneboog-huizeninstelling niet gelezen", // 70
    u"gedirigeerde-MC-instelling niet gelezen", // 71
    u"kaart als transit geïmporteerd", // 72
    u"composiethuizen niet gelezen", // 73
    u"losse surrogaat vervangen", // 74
    u"zodiaksysteem onbekend (tropisch gerekend)", // 75
    u"huizensysteem onbekend", // 76
    u"onbekende sleutel in het bestand", // 77
    u"onbekende sleutels niet bewaard", // 78
    u"record onleesbaar", // 79
    u"dubbel subject-id", // 80
    u"dubbele sequence", // 81
    u"ongeldige waarde", // 82
    u"geslacht niet bewaard", // 83
    u"geslacht bij niet-persoon", // 84
    u"bronvermelding niet bewaard", // 85
    u"jaar buiten bereik", // 86
    u"volgnummer buiten bereik", // 87
    u"bovenliggende map hersteld", // 88
    u"ongeldige verwijzing", // 89
    u"ayanamsa onbekend (lahiri gerekend)", // 90
    u"afgeleide kaart overgeslagen", // 91
    u"afgeleide kaarten van losse uurhoek overgeslagen", // 92
    u"tijdstandaard onbekend", // 93
    u"gemiddelde plaatselijke tijd", // 94
    u"gemiddelde plaatselijke tijd wijkt af", // 95
    u"zomertijddeel niet bewaard", // 96
    u"tijdstandaard niet bewaard", // 97
    u"uurhoek zonder vragensteller", // 98
    u"uurhoek overgeslagen", // 99
    u"vragensteller niet beschikbaar", // 100
    u"vragensteller met fictieve geboortegegevens", // 101
    u"fictieve vragensteller niet meegenomen", // 102
    u"uurhoek al aanwezig", // 103
    u"onbekend lid niet bewaard", // 104
    u"waarde afgerond", // 105
    u"tijdstip vervangen door 12:00 uur", // 106
    u"Quick*Chart bewaart alleen naam, moment en plaats", // 107
    u"teken vervangen door vraagteken", // 108
    u"veld afgekapt", // 109
    u"wandklok enkele seconden bijgesteld", // 110
    u"onbekende geboortetijd als bekende tijd geschreven", // 111
    u"jaar buiten bereik", // 112
    u"kaart zonder plaats", // 113
    u"vragensteller in meerdere mappen", // 114
    u"horoscoop niet te schrijven", // 115
    u"losse surrogaat vervangen", // 116
    // AAF records whose Julian day and zone disagree
    u"afwijking uit juliaanse dag", // 117
    u"juliaanse dag strijdig met datum en tijd", // 118
};

} // namespace

// Builds the sentence by joining fixed text and field values. Joining leaves the values as they
// are: a name that contains "%1" comes through unchanged, where a chain of arg calls could fill it
// in. What a field means depends on the kind; Detail may be a count, a list of numbers, a field
// name or a person. Nothing checks that the fields a kind needs are present: an absent one leaves
// an empty spot between the fixed words.
QString Regel(const Melding& m)
{
    // After this step an absent field and an empty one look the same. Branches that need the
    // difference therefore read the optional in m again instead of these strings.
    const QString o = MeldingRegelsGedeeld::Tekst(m.Onderwerp);
    const QString d = MeldingRegelsGedeeld::Tekst(m.Detail);
    const QString a = MeldingRegelsGedeeld::Tekst(m.Aanvulling);
    // An id is a key and not an amount, so it keeps its digits without grouping: 12345 stays
    // "12345" and does not become "12.345".
    const QString id = MeldingRegelsGedeeld::Getal(m.BronPersoonId);

    // There is no default branch on purpose of the check it allows: compilers that warn about
    // unhandled enum values can then point at a new kind without a sentence. A value outside the
    // enum matches no case and reaches the throwing call below the switch. The cases are bound by
    // name, so their order is free, unlike the order of soortNamen.
    switch (m.Soort) {
    case MeldingSoort::SpookrecordOvergeslagen:
        // The main-database reader raises this kind for a person with more than
        // one birth chart; such a notice names the person and the charts left out.
        if (m.Onderwerp) {
            // The shared opening ends in "en ", so each continuation below has to be a clause that
            // can follow it and close the sentence.
            const QString begin = u"‘"_s + o + u"’ heeft meer dan één geboortehoroscoop in Quenvaris; de eerste is gebruikt en "_s;
            // This test has to come first. An empty string contains no comma either, so it would
            // otherwise reach the singular form and leave a gap where the number belongs.
            if (d.isEmpty())
                return begin + u"de andere zijn overgeslagen."_s;
            // The comma decides between plural and singular: "12,15" gives "de geboortehoroscopen
            // met de nummers 12,15 zijn", while "12" gives "de geboortehoroscoop met nummer 12
            // is". A list with another separator would read as a single number.
            if (d.contains(u','))
                return begin + u"de geboortehoroscopen met de nummers "_s + d + u" zijn overgeslagen."_s;
            return begin + u"de geboortehoroscoop met nummer "_s + d + u" is overgeslagen."_s;
        }
        // Reached only when the notice has no subject at all. Presence is the test, as in
        // IsExtraRadix, so the sentence and the label from Naam always describe the same case,
        // even for a subject that is an empty string.
        return u"Een leeg maprecord is overgeslagen: een overblijfsel van een verwijderde map."_s;
    case MeldingSoort::OngeldigeCoordinaat:
        return o + u": onbruikbare coördinaten ("_s + d + u"); niet geïmporteerd."_s;
    case MeldingSoort::NegatieveCoordinaat:
        // Unlike the unusable coordinates above, this sentence does not say that the record was
        // left out; it only asks for a check. Detail carries the coordinates, so that the reader
        // can compare them with the source.
        return o + u" ligt op het zuidelijk halfrond of op westerlengte ("_s + d + u"). Controleer deze horoscoop: het onderzochte bronbestand bevatte alleen noord en oost, dus de tekenconventie kon niet aan echte gegevens worden getoetst."_s;
    case MeldingSoort::OnleesbaarMoment:
        return o + u": het geboortemoment kan niet worden omgerekend; niet geïmporteerd."_s;
    case MeldingSoort::WarePlaatselijkeTijd:
        // Here the stored offset is said to be kept. That differs from GemiddeldePlaatselijkeTijd,
        // where the offset is said to be calculated from the longitude.
        return o + u" staat op ware plaatselijke tijd. De opgeslagen afwijking is aangehouden; controleer deze horoscoop."_s;
    case MeldingSoort::RizivuzidaRijOvergeslagen:
        // Passes m.Onderwerp and not o, because o has already turned an absent table name into an
        // empty string and the lookup could no longer answer "?". With "Person" the sentence reads
        // "Eén rij in tabel ‘personen’".
        return u"Eén rij in tabel ‘"_s + RizivuzidaTabelNaam(m.Onderwerp) + u"’ kon niet worden gelezen ("_s + d + u") en is overgeslagen; de rest van de tabel is gewoon geïmporteerd."_s;
    case MeldingSoort::RizivuzidaAyanamsaOnbekend:
        // Besides the name, this sentence needs BronPersoonId; without it nothing follows the word
        // "persoon" between the brackets.
        return u"‘"_s + o + u"’ (persoon "_s + id + u") is siderisch berekend, maar Rizivuzida slaat niet op welke ayanamsa is gebruikt; Lahiri is aangenomen. Controleer deze horoscoop."_s;
    case MeldingSoort::OffsetOnleesbaar:
        // The offset is shown literally and in quotes, since it is the text that could not be
        // read. The reader needs it to judge how far the assumed UTC is from the real time.
        return o + u": de tijdzone-afwijking ‘"_s + d + u"’ kon niet worden gelezen. De tijd is behandeld alsof de afwijking nul is (UTC); controleer deze horoscoop."_s;
    case MeldingSoort::SubmapZonderMap:
        return u"‘"_s + o + u"’ stond alleen in de kolom voor submappen, zonder bijbehorende map op die regel; daarom is het als gewone map op het hoogste niveau geplaatst."_s;
    case MeldingSoort::DubbeleMapId:
        return u"‘"_s + o + u"’ had een dubbel map-Id ("_s + d + u") in het bronbestand en is overgeslagen; de eerst gevonden map met dat Id is aangehouden."_s;
    case MeldingSoort::OnbekendeMap:
        // Presence decides here, not content: a Detail that holds an empty string still gets the
        // brackets, and only an absent one leads to the shorter sentence.
        if (m.Detail.has_value())
            return o + u" verwijst naar een map die niet in het bestand staat ("_s + d + u"); het komt op het hoogste niveau of in de opvangmap terecht."_s;
        return o + u" verwijst naar een map die niet in het bestand staat; het komt op het hoogste niveau of in de opvangmap terecht."_s;
    case MeldingSoort::MapPlatgeslagen:
        // The two names have different roles: Onderwerp is the folder that was moved, Detail the
        // folder it now sits under. Swapping them would give a sentence that reads well but tells
        // the opposite.
        return u"Map ‘"_s + o + u"’ lag drie niveaus diep; Quenvaris ondersteunt er twee. De map is onder ‘"_s + d + u"’ geplaatst."_s;
    case MeldingSoort::BestaandeMapHergebruikt:
        return u"Map ‘"_s + o + u"’ bestaat al in Quenvaris; de personen worden daaraan toegevoegd in plaats van een tweede map met dezelfde naam aan te maken."_s;
    case MeldingSoort::BestaandeMapOntoegankelijk:
        // Uses none of the fields. A folder name in Onderwerp would therefore not appear in the
        // text, which only says that the folder is protected with a pincode.
        return u"Een bestaande map was niet toegankelijk (beveiligd met een pincode); in plaats daarvan is een nieuwe map aangemaakt."_s;
    case MeldingSoort::MapKetenTeLang:
        return u"De mappenboom rond ‘"_s + o + u"’ is ongewoon diep; de rest van de keten is vanaf hier niet verder gevolgd, dus deze map komt op het hoogste niveau terecht."_s;
    case MeldingSoort::ZodxParameterOntbreekt:
        return u"‘"_s + o + u"’ mist de parameter ‘"_s + d + u"’ die dit kaarttype bepaalt; de kaart is overgeslagen. Zonder die parameter is de kaart niet na te bouwen, en zelf een waarde kiezen zou een kaart opleveren waar niemand om heeft gevraagd."_s;
    case MeldingSoort::ZodxVeldLeeg:
        return u"‘"_s + o + u"’ heeft een leeg veld ‘"_s + d + u"’ waar inhoud hoort; dit record is overgeslagen. Leeg is niet hetzelfde als weggelaten: een veld weglaten mag, het leeg laten betekent dat er bij het schrijven iets is misgegaan."_s;
    case MeldingSoort::ZodxNotitieLeeg:
        return u"Een notitie bij ‘"_s + o + u"’ had geen titel en geen tekst en is overgeslagen. Eén van beide mag ontbreken, maar niet allebei."_s;
    case MeldingSoort::ZodxOudersAantalOnjuist:
        return u"‘"_s + o + u"’ heeft "_s + d + u" gekoppelde kaarten, en dat past niet bij wat dit kaarttype toestaat; de kaart is overgeslagen. Welke ervan bedoeld waren, is niet te achterhalen, en gokken zou een kaart opleveren die niet klopt en niet herkenbaar is."_s;
    case MeldingSoort::ZodxLeeftijdTeGrof:
        return u"‘"_s + o + u"’ heeft een leeftijd met te weinig decimalen ("_s + d + u"); de kaart is overgeslagen. De leeftijd was al afgerond voordat die hier aankwam, en dat valt hier niet terug te draaien."_s;
    case MeldingSoort::MapWasBeveiligd:
        return u"Map ‘"_s + o + u"’ was beveiligd met een pincode. Die beveiliging gaat niet mee in het bestand: een code van vier cijfers is uit elke meegestuurde versleutelde vorm terug te rekenen, dus meesturen zou neerkomen op het meesturen van de code zelf. Je kunt zo meteen een nieuwe pincode instellen."_s;
    case MeldingSoort::PersoonZonderGeboortegegevens:
        return o + u" heeft geen bruikbare geboortedatum of -plaats en is niet geïmporteerd. Quenvaris verwacht voor elke persoon een geboortehoroscoop."_s;
    case MeldingSoort::TijdOnbekend:
        // For a person without any birth time. When a time was given but replaced by 12:00,
        // TijdOnbekendMomentVervangen applies and shows the time that was dropped.
        return o + u" heeft geen geboortetijd; 12:00 uur is gebruikt en de tijd is als onbekend gemarkeerd."_s;
    case MeldingSoort::TijdzoneNietGevonden:
        return u"Voor "_s + o + u" is geen tijdzone bij de coördinaten gevonden; ‘"_s + d + u"’ aangehouden. Het geboortemoment zelf klopt."_s;
    case MeldingSoort::TijdzoneWijktAf:
        return o + u": de tijdzone geeft een andere afwijking dan het bronbestand ("_s + d + u"). Het moment uit de bron is aangehouden; controleer deze horoscoop."_s;
    case MeldingSoort::MogelijkDubbelePersoon:
        // Aanvulling counts the numbers that did not fit in Detail. With Detail "12, 15, 18" and
        // Aanvulling "1234" the brackets read "nummers 12, 15, 18 en nog 1.234 andere". The count
        // goes through Aantal and is grouped; the list holds ids and goes in untouched. An absent
        // or empty Aanvulling means the list is complete, so the second sentence leaves that part
        // out.
        if (!a.isEmpty())
            return u"‘"_s + o + u"’ komt meer dan eens voor in de bron (nummers "_s + d + u" en nog "_s + Aantal(m.Aanvulling) + u" andere). Alle exemplaren worden geïmporteerd; voeg ze desgewenst zelf samen in Quenvaris."_s;
        return u"‘"_s + o + u"’ komt meer dan eens voor in de bron (nummers "_s + d + u"). Alle exemplaren worden geïmporteerd; voeg ze desgewenst zelf samen in Quenvaris."_s;
    case MeldingSoort::VerweesdeHoroscoop:
        return u"‘"_s + o + u"’ hoort bij persoon "_s + id + u", die niet meer in het bestand staat; overgeslagen."_s;
    case MeldingSoort::AfgeleideVerlorenBijOntbrekendeRadix:
        // Three whole sentences, because Dutch changes the verb along with the noun: "gaat ook 1
        // afgeleide horoscoop" against "gaan ook 3 afgeleide horoscopen". Zero gets its own form,
        // in which no derived charts are mentioned but the notes still are. The tests compare
        // text, so any value other than "0" or "1", an absent one included, ends up in the last
        // form.
        if (d == u"0"_s)
            return u"‘"_s + o + u"’ heeft geen bruikbare geboortehoroscoop en is niet geïmporteerd; eventuele notities bij deze persoon gaan daardoor ook niet mee."_s;
        if (d == u"1"_s)
            return u"‘"_s + o + u"’ heeft geen bruikbare geboortehoroscoop en is niet geïmporteerd; daardoor gaat ook 1 afgeleide horoscoop van deze persoon niet mee, en evenmin eventuele notities."_s;
        return u"‘"_s + o + u"’ heeft geen bruikbare geboortehoroscoop en is niet geïmporteerd; daardoor gaan ook "_s + d + u" afgeleide horoscopen van deze persoon niet mee, en evenmin eventuele notities."_s;
    case MeldingSoort::OuderKaartOnvindbaar:
        return u"‘"_s + o + u"’ verwijst naar een ouderkaart (nummer "_s + d + u") die niet in de uitwisseling zit; de kaart zelf is geïmporteerd, alleen zonder die koppeling."_s;
    case MeldingSoort::HoroscoopOvergeslagen:
        // Detail is not a value here but what the chart belongs to: the sentence reads "‘chart’
        // van person". The export kinds further down that use "van" follow the same pattern.
        return u"‘"_s + o + u"’ van "_s + d + u" heeft geen bruikbaar moment of jaartal en is overgeslagen."_s;
    case MeldingSoort::MomentZelfBerekend:
        return u"‘"_s + o + u"’: de bron slaat hier alleen het jaar op, dus het exacte moment is zelf berekend ("_s + d + u")."_s;
    case MeldingSoort::PincodeGezetOpBestaandeMap:
        return u"‘"_s + o + u"’ bestond al in Quenvaris en had nog geen pincode; de code die je hebt ingetypt, is erop gezet."_s;
    case MeldingSoort::PincodeNietOvergenomenAlBeveiligd:
        // Like BestaandeMapOntoegankelijk, this text inserts no field, so it does not name the
        // protected folder.
        return u"Een bestaande map bleek al een eigen pincode te hebben, die ongewijzigd is gelaten. De code die je bij deze import hebt ingetypt, is niet gebruikt — de map is dus nog steeds beveiligd, alleen met de code die hij al had."_s;
    case MeldingSoort::PersoonAlAanwezigOvergeslagen:
        // The count includes the birth chart itself. "1" therefore means that there was nothing
        // but the birth chart, and the sentence names just that one; "4" means the birth chart and
        // three others, which is why the plural form says "inclusief de geboortehoroscoop".
        if (d == u"1"_s)
            return u"‘"_s + o + u"’ bestond al in Quenvaris; de geboortehoroscoop van deze persoon is niet opnieuw aangemaakt."_s;
        return u"‘"_s + o + u"’ bestond al in Quenvaris; deze persoon en de "_s + d + u" bijbehorende horoscopen (inclusief de geboortehoroscoop) zijn niet opnieuw aangemaakt."_s;
    case MeldingSoort::OuderVerwijzingOnvindbaarBijSchrijven:
        // Close to OuderKaartOnvindbaar, which says that the parent is not in the exchange at all.
        // This one says that it could not be found within this import. In both cases the chart
        // itself is kept and only the link is missing.
        return u"‘"_s + o + u"’ verwijst naar een ouderkaart ("_s + d + u") die in deze import niet te vinden was; de koppeling is niet gelegd, liever dan de verkeerde kaart te gokken."_s;
    case MeldingSoort::OntdubbelingBeperktTotOnbeveiligdeMappen:
        return u"De controle op personen die al aanwezig zijn, kijkt alleen in mappen zonder pincode; mappen met een pincode zijn bij deze controle overgeslagen."_s;
    case MeldingSoort::NieuweMapLeegOvergeslagen:
        return u"‘"_s + o + u"’ is niet aangemaakt: de map bleef leeg (geen personen, geen submappen, geen pincode)."_s;
    case MeldingSoort::ExportMappenVervallen:
        // Only the noun follows the count. The verb belongs to "de indeling" and stays singular:
        // "de indeling in 5 mappen gaat niet mee".
        return u"Dit formaat kent geen mappen, dus de indeling in "_s + d + u" "_s + Meervoud(m.Detail, u"map"_s, u"mappen"_s) + u" gaat niet mee. Iedereen die erin zit, gaat wel mee."_s;
    case MeldingSoort::ExportAfgeleideVervallen:
        // Here the charts are the subject, so noun and verb both follow the count: "1 afgeleide
        // horoscoop ... gaat" against "3 afgeleide horoscopen ... gaan". Both calls read the same
        // field and so cannot disagree.
        return u"Dit formaat bevat alleen geboortegegevens, dus "_s + d + u" "_s + Meervoud(m.Detail, u"afgeleide horoscoop"_s, u"afgeleide horoscopen"_s) + u" (revoluties, directies, composieten) "_s + Meervoud(m.Detail, u"gaat"_s, u"gaan"_s) + u" niet mee."_s;
    case MeldingSoort::ExportTekenNietInTekenset:
        return u"‘"_s + o + u"’ bevat tekens die niet in de tekenset van dit formaat passen (‘"_s + d + u"’); die zijn vervangen door een vraagteken. AAF is Latin-1 en kan bijvoorbeeld geen Cyrillisch of Chinees schrift bevatten."_s;
    case MeldingSoort::ExportTekenVervangen:
        return u"‘"_s + o + u"’ had een tab of regeleinde binnen een veld; dat is vervangen door een spatie, omdat het anders de opbouw van het bestand zou breken. In de praktijk is dit bijna altijd een notitie van meerdere regels."_s;
    case MeldingSoort::ZodxVersieNieuwer:
        return u"Dit .zodx-bestand is geschreven met formaatversie "_s + d + u", nieuwer dan dit programma kent. Er wordt zoveel mogelijk gelezen; volledige getrouwheid is niet gegarandeerd."_s;
    case MeldingSoort::ZodxSubjectOvergeslagen:
        return u"‘"_s + o + u"’ heeft geen kaart, of meer dan één kaart, met sequence 0 ("_s + d + u") en is overgeslagen."_s;
    case MeldingSoort::ZodxSubjectSoortGenegeerd:
        // A total for the whole file, so no subject is named. Kinds of this sort write out two
        // full sentences when noun, verb and pronoun change together. The first has the number 1
        // as fixed text, the second starts with Detail and also takes zero.
        if (d == u"1"_s)
            return u"1 subject had een ‘kind’ anders dan ‘person’; die informatie is bij het importeren niet bewaard."_s;
        return d + u" subjects hadden een ‘kind’ anders dan ‘person’; die informatie is bij het importeren niet bewaard."_s;
    case MeldingSoort::ZodxKaartsoortOvergeslagen:
        return u"‘"_s + o + u"’: kaartsoort ‘"_s + d + u"’ is onbekend, of is een geldige .zodx-sleutel zonder tegenhanger in Quenvaris; deze kaart is overgeslagen."_s;
    case MeldingSoort::ZodxModifierExtensieOnbekend:
        return u"‘"_s + o + u"’: bevat een onbekende betekenisveranderende uitbreiding (‘"_s + d + u"’); deze kaart is overgeslagen."_s;
    case MeldingSoort::ZodxTijdInconsistent:
        return u"‘"_s + o + u"’ ("_s + d + u"): de opgeslagen tijd is intern tegenstrijdig (utc + offset komt niet overeen met de lokale tijd); deze kaart is overgeslagen."_s;
    case MeldingSoort::ZodxRolOnbekend:
        return u"‘"_s + o + u"’: een gekoppelde kaart heeft een onbekende rol (‘"_s + d + u"’) en is niet als ouder overgenomen."_s;
    case MeldingSoort::ZodxRichtingOngeldig:
        // One sentence covers both a missing and an unknown value. An absent Detail leaves the
        // quotes empty, which fits the missing case.
        return u"‘"_s + o + u"’: de parameter ‘direction’ ontbreekt of heeft een onbekende waarde (‘"_s + d + u"’); deze kaart is overgeslagen in plaats van stilzwijgend als ‘direct’ te worden behandeld."_s;
    case MeldingSoort::AfwijkingGenormaliseerd:
        // An offset such as +00:19:32 is not a whole number of minutes. The sentence says that the
        // offset is replaced by UTC while the moment stays exact, so what changes is the clock
        // time on display and not the chart.
        return u"‘"_s + o + u"’ had een afwijking tot op de seconde (‘"_s + d + u"’); Quenvaris slaat hele minuten op en heeft die genormaliseerd naar zuiver UTC. Het moment zelf blijft exact."_s;
    case MeldingSoort::ZodxTijdOnbekendGenegeerd:
        return u"‘"_s + o + u"’: ‘time.unknown’ kon voor deze afgeleide kaart niet worden bewaard."_s;
    case MeldingSoort::ZodxZodiacOnbekend:
        // Does not name the field and speaks only of a default value. ZodxZodiacSysteemOnbekend is
        // the specific variant, which names ‘zodiacSystem’ and says that the chart was calculated
        // as tropical.
        return u"‘"_s + o + u"’: onbekende waarde (‘"_s + d + u"’); de standaardwaarde is gebruikt."_s;
    case MeldingSoort::ZodxHuizenSysteemGenegeerd:
        if (d == u"1"_s)
            return u"1 kaart had een huizensysteem dat Quenvaris niet per kaart kan opslaan; die is getekend met je algemene instelling voor het huizensysteem."_s;
        return d + u" kaarten hadden een huizensysteem dat Quenvaris niet per kaart kan opslaan; die zijn getekend met je algemene instelling voor het huizensysteem."_s;
    case MeldingSoort::ZodxHuizenSysteemOpgelegd:
        // Onderwerp is the default house system here and not the name of a chart; Detail counts
        // the charts that received it. A chart that got a different system is reported by
        // ZodxHuizenSysteemAfwijking, where Onderwerp is the chart again.
        if (d == u"1"_s)
            return u"Huizensysteem toegevoegd aan 1 kaart, standaard ‘"_s + o + u"’. Quenvaris slaat dit niet per kaart op; bij ons is het een algemene instelling."_s;
        return u"Huizensysteem toegevoegd aan "_s + d + u" kaarten, standaard ‘"_s + o + u"’. Quenvaris slaat dit niet per kaart op; bij ons is het een algemene instelling."_s;
    case MeldingSoort::ZodxHuizenSysteemAfwijking:
        return u"‘"_s + o + u"’ heeft huizensysteem ‘"_s + d + u"’ gekregen, afwijkend van de standaard voor deze export."_s;
    case MeldingSoort::ZodxQuenvarisEigenVeldGebruikt:
        // Onderwerp is the name of the field, Detail the number of charts on which it was used.
        if (d == u"1"_s)
            return u"Het Quenvaris-eigen veld ‘"_s + o + u"’ is op 1 kaart gebruikt; een ander programma herkent dit waarschijnlijk niet."_s;
        return u"Het Quenvaris-eigen veld ‘"_s + o + u"’ is op "_s + d + u" kaarten gebruikt; een ander programma herkent dit waarschijnlijk niet."_s;
    case MeldingSoort::ZodxNotitieLeegOvergeslagen:
        return u"‘"_s + o + u"’: een notitie had geen titel en geen tekst; die is overgeslagen."_s;
    case MeldingSoort::ExportOuderKoppelingOntbreekt:
        return u"‘"_s + o + u"’ heeft geen volledige ouderkoppeling meer — bijvoorbeeld omdat een gekoppelde persoon in Quenvaris is verwijderd — en wordt daarom zonder die koppeling geëxporteerd (of met maar de helft ervan). De kaart zelf blijft geldig, met een eigen geboortemoment en eigen coördinaten."_s;
    case MeldingSoort::ZodxNotitieFormaatOnbekend:
        return u"Notitie ‘"_s + o + u"’ heeft een onbekend tekstformaat (‘"_s + d + u"’); de tekst is ongewijzigd overgenomen, er is geen opmaakcode aangeraakt."_s;
    case MeldingSoort::MapNietOntgrendeldOvergeslagen:
        return u"‘"_s + o + u"’ is overgeslagen: deze map is voor deze export niet ontgrendeld."_s;
    case MeldingSoort::OuderInOntoegankelijkeMapOvergeslagen:
        return u"‘"_s + o + u"’ is overgeslagen: een ouder staat in een map die voor deze export niet ontgrendeld is."_s;
    case MeldingSoort::ZodxLeeftijdOngeldig:
        return u"‘"_s + o + u"’: de parameter ‘age’ is negatief of geen getal (‘"_s + d + u"’); de kaart is overgeslagen. Een leeftijd is nooit negatief, en de richting staat in ‘direction’, niet in het teken."_s;
    case MeldingSoort::ZodxOudersNietVanToepassing:
        return u"‘"_s + o + u"’ heeft "_s + d + u" gekoppelde kaarten, maar dit kaarttype kent geen koppelingen; de kaart is behouden, de koppelingen niet."_s;
    case MeldingSoort::ZodxPuntOnbekend:
        return u"‘"_s + o + u"’: de parameter ‘point’ heeft een onbekende waarde (‘"_s + d + u"’); de kaart is overgeslagen. Voor een onbekend punt is er geen standaard om op terug te vallen."_s;
    case MeldingSoort::ZodxRekenparameterNietVastgelegd:
        // Detail stands after a colon and without quotes, so it can be one item or a list without
        // changing the sentence.
        return u"‘"_s + o + u"’: niet vastgelegd, of een waarde buiten het register: "_s + d + u"; Quenvaris berekent dit op zijn eigen manier."_s;
    case MeldingSoort::ZodxEigenRekenwijzeGebruikt:
        return u"‘"_s + o + u"’: Quenvaris kan dit niet per kaart opslaan of berekenen ("_s + d + u"); de kaart is geïmporteerd en berekend met je eigen instellingen in Quenvaris."_s;
    case MeldingSoort::ZodxKnoopVariantOnbekend:
        return u"‘"_s + o + u"’: ‘"_s + d + u"’ staat niet in het register; behandeld alsof het veld ontbrak, de kaart is gewoon geïmporteerd."_s;
    case MeldingSoort::ZodxInformatiefLidGenegeerd:
        return u"‘"_s + o + u"’: ‘"_s + d + u"’ is leeg of ongeldig en is genegeerd, alsof het ontbrak; het record is gewoon geïmporteerd."_s;
    case MeldingSoort::ZodxKnoopVariantGenegeerd:
        // The ending changes along with the count as well: "de kaart is getekend" for one chart,
        // "ze zijn getekend" for more. That is why the sentence is written out twice instead of
        // built with Meervoud.
        if (d == u"1"_s)
            return u"1 kaart had een knoop- of Zwarte Maan-variant die afwijkt van je algemene instelling; Quenvaris bewaart die niet per kaart, dus de kaart is getekend met je algemene instelling."_s;
        return d + u" kaarten hadden een knoop- of Zwarte Maan-variant die afwijkt van je algemene instelling; Quenvaris bewaart die niet per kaart, dus ze zijn getekend met je algemene instelling."_s;
    case MeldingSoort::ExportKnoopInstellingOnleesbaar:
        return u"Je instelling voor de knopen en de Zwarte Maan kon niet worden gelezen; ‘lunarNode’ en ‘blackMoon’ zijn niet geschreven."_s;
    case MeldingSoort::ExportZonneboogHuizenOnleesbaar:
        return u"Je instelling voor de huizen van een zonneboogkaart kon niet worden gelezen; ‘houses’ is niet geschreven bij zonneboogkaarten."_s;
    case MeldingSoort::ExportGedirigeerdMcOnleesbaar:
        return u"Je instelling voor de gedirigeerde MC kon niet worden gelezen; ‘angles’ is niet geschreven bij primaire directies."_s;
    case MeldingSoort::ZodxKaartAlsTransit:
        // Aanvulling lists what else could not be stored or calculated for the chart. When it is
        // filled, an extra sentence about it follows; when absent or empty, the text stops after
        // the transit. The first part is the same in both forms, so a change of wording has to be
        // made in both.
        if (!a.isEmpty())
            return u"‘"_s + o + u"’: het kaarttype ‘"_s + d + u"’ heeft geen tegenhanger in Quenvaris; de kaart is geïmporteerd als transit op het moment en de plaats uit het bestand. Quenvaris kan dit ook niet per kaart opslaan of berekenen ("_s + a + u"); de kaart is berekend met je eigen instellingen in Quenvaris."_s;
        return u"‘"_s + o + u"’: het kaarttype ‘"_s + d + u"’ heeft geen tegenhanger in Quenvaris; de kaart is geïmporteerd als transit op het moment en de plaats uit het bestand."_s;
    case MeldingSoort::ExportCompositeHuizenOnleesbaar:
        return u"Je instelling voor de huizen van een composiet kon niet worden gelezen; ‘houses’ is niet geschreven."_s;
    case MeldingSoort::ZodxSurrogaatVervangen:
        return u"Het bestand bevat "_s + d + u" "_s + Meervoud(m.Detail, u"losse surrogaat"_s, u"losse surrogaten"_s) + u" in een \\u-escape; Quenvaris kan zulke tekens niet opslaan en heeft er U+FFFD voor in de plaats gezet."_s;
    case MeldingSoort::ZodxZodiacSysteemOnbekend:
        return u"‘"_s + o + u"’: ‘zodiacSystem’ heeft een onbekende waarde (‘"_s + d + u"’); de kaart is geïmporteerd en tropisch berekend."_s;
    case MeldingSoort::ZodxHuizenSysteemOnbekend:
        return u"‘"_s + o + u"’: ‘houseSystem’ heeft een onbekende waarde (‘"_s + d + u"’); behandeld alsof het veld ontbrak."_s;
    case MeldingSoort::ZodxWortelSleutelOnbekend:
        return u"Het bestand bevat sleutels op het hoogste niveau die versie 1 niet kent (‘"_s + d + u"’); die zijn genegeerd en de rest is gewoon gelezen."_s;
    case MeldingSoort::ZodxSleutelsNietBewaard:
        // The count is of charts and not of keys, so "sleutels" stays plural even for one chart.
        if (d == u"1"_s)
            return u"1 kaart had onbekende sleutels in ‘parameters’ of ‘extensions’; Quenvaris kan die niet opslaan, dus ze zijn niet overgenomen."_s;
        return d + u" kaarten hadden onbekende sleutels in ‘parameters’ of ‘extensions’; Quenvaris kan die niet opslaan, dus ze zijn niet overgenomen."_s;
    case MeldingSoort::ZodxRecordOnleesbaar:
        return u"‘"_s + o + u"’ kon niet worden gelezen ("_s + d + u"); dit record is overgeslagen en de rest van het bestand is gewoon verwerkt."_s;
    case MeldingSoort::ZodxSubjectIdDubbel:
        // The subject named is the later one, which was skipped; Detail is the id it shares with
        // the one that was kept. The last sentence warns of the side effect, namely that
        // references to this id lead nowhere.
        return u"‘"_s + o + u"’ heeft een subject-id dat eerder in het bestand al voorkwam ("_s + d + u"); dit subject is overgeslagen en het eerste met dat id is aangehouden. Verwijzingen naar dat id komen daardoor nergens uit."_s;
    case MeldingSoort::ZodxSequenceDubbel:
        return u"‘"_s + o + u"’ heeft twee kaarten met sequence "_s + d + u"; de latere is overgeslagen en de eerste is aangehouden. Verwijzingen naar dat nummer komen daardoor nergens uit."_s;
    case MeldingSoort::ZodxWaardeOngeldig:
        return u"‘"_s + o + u"’: ‘"_s + d + u"’ heeft een waarde die het formaat niet toestaat; dit record is overgeslagen."_s;
    case MeldingSoort::ZodxGeslachtGenegeerd:
        if (d == u"1"_s)
            return u"1 subject had een geslacht (‘sex’); Quenvaris kan dat niet opslaan, dus het is niet overgenomen."_s;
        return d + u" subjects hadden een geslacht (‘sex’); Quenvaris kan dat niet opslaan, dus het is niet overgenomen."_s;
    case MeldingSoort::ZodxGeslachtOpNietPersoon:
        return u"‘"_s + o + u"’ is geen persoon maar heeft wel een geslacht (‘sex’); dat is genegeerd."_s;
    case MeldingSoort::ZodxBronNietBewaard:
        if (d == u"1"_s)
            return u"1 kaart had een bronvermelding (‘source’); Quenvaris kan die niet opslaan, dus die is niet overgenomen."_s;
        return d + u" kaarten hadden een bronvermelding (‘source’); Quenvaris kan die niet opslaan, dus die zijn niet overgenomen."_s;
    case MeldingSoort::ZodxJaarBuitenBereik:
        return u"‘"_s + o + u"’ ligt in het jaar "_s + d + u"; Quenvaris kan geen jaren vóór 1 bevatten, dus de kaart is overgeslagen."_s;
    case MeldingSoort::ZodxVolgnummerBuitenBereik:
        // 2147483647 is the largest number a signed 32-bit integer can hold, so 2147483648 is the
        // first sequence that no longer fits.
        return u"‘"_s + o + u"’ heeft sequence "_s + d + u"; Quenvaris kan geen sequence boven 2147483647 bevatten, dus de kaart is overgeslagen."_s;
    case MeldingSoort::ZodxMapOuderHersteld:
        return u"De bovenliggende map van ‘"_s + o + u"’ ("_s + d + u") bestaat niet of leidt terug naar de map zelf; de map staat nu op het hoogste niveau."_s;
    case MeldingSoort::ZodxVerwijzingOngeldig:
        return u"‘"_s + o + u"’: een gekoppelde kaart mist een veld of heeft een ongeldig nummer ("_s + d + u"); die verwijzing is overgeslagen."_s;
    case MeldingSoort::ZodxAyanamsaOnbekend:
        return u"‘"_s + o + u"’: de ayanamsa ‘"_s + d + u"’ is onbekend; de kaart is geïmporteerd en berekend met lahiri, de standaard van Quenvaris."_s;
    case MeldingSoort::AafSubrecordOvergeslagen:
        return u"‘"_s + o + u"’: het AAF-bestand bevat een afgeleide horoscoop ("_s + d + u"). Afgeleide horoscopen uit AAF worden nog niet geïmporteerd; dat subrecord is overgeslagen en de eigen gegevens van de persoon zijn ongewijzigd gelezen."_s;
    case MeldingSoort::ZodxLosseUurhoekAfgeleideOvergeslagen:
        // Besides the count, the pronoun, the verb and the noun in the explanation change too, so
        // both forms are written out in full. The hour chart itself is kept in either case.
        if (d == u"1"_s)
            return u"‘"_s + o + u"’ is een losse uurhoek (zonder vragensteller) en bevat 1 afgeleide kaart; die is overgeslagen, omdat Quenvaris geen afgeleide kaart aan een uurhoek zonder persoon kan hangen. De uurhoek zelf is gelezen."_s;
        return u"‘"_s + o + u"’ is een losse uurhoek (zonder vragensteller) en bevat "_s + d + u" afgeleide kaarten; die zijn overgeslagen, omdat Quenvaris geen afgeleide kaarten aan een uurhoek zonder persoon kan hangen. De uurhoek zelf is gelezen."_s;
    case MeldingSoort::ZodxTijdStandaardOnbekend:
        return u"‘"_s + o + u"’: de tijdstandaard ‘"_s + d + u"’ (‘time.standard’) is onbekend en is genegeerd. Het moment zelf (‘utc’) is ongewijzigd gebruikt."_s;
    case MeldingSoort::GemiddeldePlaatselijkeTijd:
        // Four minutes per degree follows from 1440 minutes in a day over 360 degrees: 4.9 degrees
        // east gives 19.6 minutes, or 19 minutes and 36 seconds ahead of UTC. The equation of time
        // is the difference between mean and true solar time, so leaving it out is what makes this
        // mean time.
        return o + u" staat op gemiddelde plaatselijke tijd (LMT). De afwijking is berekend uit de lengtegraad (vier minuten per graad); de tijdsvereffening is niet toegepast. Controleer deze horoscoop."_s;
    case MeldingSoort::ZodxLmtAfwijkendVanPlaats:
        // Detail has to hold both values, the one from the file first and the one of the place
        // second, because the fixed text in front of it announces them in that order.
        return u"‘"_s + o + u"’: de gemiddelde plaatselijke tijd in het bestand wijkt af van die van de plaats van de kaart (bestand ≠ plaats: "_s + d + u"); Quenvaris berekent die zelf uit de lengtegraad. Het moment (‘utc’) is ongewijzigd, maar de getoonde kloktijd kan afwijken."_s;
    case MeldingSoort::ZodxDstNietBewaard:
        if (d == u"1"_s)
            return u"1 kaart had een zomertijddeel (‘dstOffset’); Quenvaris kan dat niet opslaan, dus het is niet overgenomen."_s;
        return d + u" kaarten hadden een zomertijddeel (‘dstOffset’); Quenvaris kan dat niet opslaan, dus het is niet overgenomen."_s;
    case MeldingSoort::ZodxTijdStandaardNietBewaard:
        if (d == u"1"_s)
            return u"1 kaart gaf de tijd in ware plaatselijke tijd (‘lat’); Quenvaris slaat alleen zonetijd en gemiddelde plaatselijke tijd op. Het moment (‘utc’) is ongewijzigd."_s;
        return d + u" kaarten gaven de tijd in ware plaatselijke tijd (‘lat’); Quenvaris slaat alleen zonetijd en gemiddelde plaatselijke tijd op. Het moment (‘utc’) is ongewijzigd."_s;
    case MeldingSoort::UurhoekZonderVragensteller:
        return u"De uurhoek ‘"_s + o + u"’ is niet geïmporteerd: er is geen vragensteller gekozen."_s;
    case MeldingSoort::UurhoekOvergeslagen:
        return u"De uurhoek ‘"_s + o + u"’ is overgeslagen, zoals je hebt gekozen."_s;
    case MeldingSoort::VragenstellerNietBeschikbaar:
        return u"De uurhoek ‘"_s + o + u"’ is niet geïmporteerd: de gekozen vragensteller is niet beschikbaar (die persoon is zelf niet geïmporteerd, of staat in een map die niet ontgrendeld is)."_s;
    case MeldingSoort::FictieveVragenstellerAangemaakt:
        // The fictitious birth data are fixed text and do not come from the notice. They have to
        // stay equal to the data with which such a person is really created, or the sentence tells
        // the user something untrue.
        return u"‘"_s + o + u"’ is aangemaakt als vragensteller van "_s + d + u" "_s + Meervoud(m.Detail, u"uurhoek"_s, u"uurhoeken"_s) + u", met fictieve geboortegegevens (1 januari 1800, 12:00 uur, Amsterdam). Een notitie bij de horoscoop vermeldt dat."_s;
    case MeldingSoort::FictieveVragenstellerNietGeexporteerd:
        return u"‘"_s + o + u"’ was alleen vastgelegd als vragensteller met fictieve geboortegegevens en is weggelaten: dit formaat kent geen losse uurhoek, en de fictieve gegevens verlaten Quenvaris nooit."_s;
    case MeldingSoort::UurhoekAlAanwezigOvergeslagen:
        return u"De uurhoek ‘"_s + o + u"’ staat al onder ‘"_s + d + u"’ en is niet opnieuw geschreven."_s;
    case MeldingSoort::ZodxLidOnbekend:
        return u"‘"_s + o + u"’ bevat een lid dat het formaat niet kent (‘"_s + d + u"’). Het record is gelezen, het lid is niet bewaard."_s;
    case MeldingSoort::ZodxPrecisieAfgerond:
        return u"‘"_s + o + u"’: ‘"_s + d + u"’ had meer cijfers dan Quenvaris kan opslaan en is afgerond."_s;
    case MeldingSoort::TijdOnbekendMomentVervangen:
        // Only meant for a time that differs from 12:00, as the sentence says so itself. Detail is
        // the time as given, which the user can no longer find in the imported chart.
        return o + u": de opgegeven tijd (‘"_s + d + u"’) was niet 12:00 uur en is vervangen door 12:00 uur."_s;
    case MeldingSoort::ExportQuickchartBeperkt:
        return u"Quick*Chart bewaart alleen naam, geboortemoment en plaats. Notities, mappen, afgeleide horoscopen en rekeninstellingen gaan niet mee. Een uurhoek wordt als aparte horoscoop geschreven, met het label als naam."_s;
    case MeldingSoort::ExportQuickchartTekensVervangen:
        // Three words follow the count and have to change together: "1 teken ... paste ... is
        // vervangen" against "3 tekens ... pasten ... zijn vervangen". Each call reads m.Detail,
        // so they agree.
        return d + u" "_s + Meervoud(m.Detail, u"teken"_s, u"tekens"_s) + u" in namen of plaatsen "_s + Meervoud(m.Detail, u"paste"_s, u"pasten"_s) + u" niet in Windows-1252, de tekenset van dit formaat, en "_s + Meervoud(m.Detail, u"is"_s, u"zijn"_s) + u" vervangen door een vraagteken."_s;
    case MeldingSoort::ExportQuickchartAfgekapt:
        // The widths 23 and 25 are fixed text here. If the column widths of the format are ever
        // changed where the file is written, this sentence has to follow.
        return d + u" "_s + Meervoud(m.Detail, u"veld"_s, u"velden"_s) + u" (naam of plaats) "_s + Meervoud(m.Detail, u"was"_s, u"waren"_s) + u" te lang voor de vaste kolommen (23 tekens voor de naam, 25 voor de plaats) en "_s + Meervoud(m.Detail, u"is"_s, u"zijn"_s) + u" afgekapt."_s;
    case MeldingSoort::ExportQuickchartTijdBijgesteld:
        // The 30 seconds fit rounding to the nearest whole minute, which shifts by half a minute
        // at most: an offset of 19 minutes and 32 seconds becomes 20 minutes, a shift of 28
        // seconds. The clock time moves by the same amount, which keeps the UTC moment equal. The
        // verb "paste" belongs to the offset and not to the charts, so it does not follow the
        // count.
        return u"Bij "_s + d + u" "_s + Meervoud(m.Detail, u"horoscoop"_s, u"horoscopen"_s) + u" paste de tijdzone-afwijking niet in hele minuten, of de lengtegraad niet in hele boogseconden. De kloktijd is enkele seconden bijgesteld (hooguit 30), zodat het UTC-moment precies gelijk blijft."_s;
    case MeldingSoort::ExportQuickchartTijdOnbekend:
        // Detail is what the file now states as the birth time. It is the object of the sentence
        // and therefore has no quotes or brackets.
        return u"‘"_s + o + u"’ heeft een onbekende geboortetijd, maar Quick*Chart kan een tijd niet als onbekend markeren. Het bestand bevat "_s + d + u", alsof die tijd bekend was."_s;
    case MeldingSoort::ExportJaarBuitenBereik:
        // This range has two ends, 1 and 9999, while ZodxJaarBuitenBereik only concerns years
        // before 1. Both kinds carry the same short label, so the sentence is what tells them
        // apart.
        return u"‘"_s + o + u"’ valt in het jaar "_s + d + u"; dit formaat kent alleen de jaren 1 tot en met 9999. Deze horoscoop is overgeslagen."_s;
    case MeldingSoort::ExportKaartZonderPlaats:
        return u"‘"_s + o + u"’ van "_s + d + u" heeft geen plaats (breedte- en lengtegraad) en is niet geëxporteerd."_s;
    case MeldingSoort::VragenstellerInMeerdereMappen:
        // Detail goes in twice, because one person is made per folder and both numbers are equal:
        // "in 3 mappen en is daarom als 3 personen". There is no singular form, since the kind
        // presupposes more than one folder.
        return u"‘"_s + o + u"’ komt als vragensteller voor in "_s + d + u" mappen en is daarom als "_s + d + u" personen aangemaakt, één per map."_s;
    case MeldingSoort::ExportKaartNietSchrijfbaar:
        // Covers two causes in one sentence, a year outside the range and a number that is
        // infinite or not a number, without saying which applied. The consequence reaches further
        // for a birth chart: the person is then left out too.
        return u"‘"_s + o + u"’ van "_s + d + u" heeft een moment buiten de jaren 1 tot en met 9999, of een coördinaat, hoogte of ander getal dat oneindig of geen getal is. Dit formaat kan dat niet bevatten: de horoscoop is niet geëxporteerd, en als het de geboortehoroscoop is, de persoon ook niet."_s;
    case MeldingSoort::ExportSurrogaatVervangen:
        // Detail is the person again, and the backslash is doubled for the same reason as in
        // ZodxSurrogaatVervangen.
        return u"‘"_s + o + u"’ van "_s + d + u": de opgeslagen heerserinstellingen bevatten een losse surrogaat in een \\u-escape, die geen geldige tekst kan bevatten; die is als U+FFFD geëxporteerd."_s;
    // AAF records whose Julian day and zone disagree
    case MeldingSoort::AafJuliaanseDagAfwijking:
        // Detail is the offset that results when the local time is set against the moment of the
        // Julian day: 14:00 local time and 12:30 UTC give +01:30. Local date, time and moment can
        // all be kept that way; only the zone's own offset gives way.
        return u"‘"_s + o + u"’: de juliaanse dag in het bestand past niet bij de plaatselijke tijd in de tijdzone van het bestand. De plaatselijke datum en tijd zijn behouden, met de afwijking die ze met de juliaanse dag geven ("_s + d + u"); het moment is dat van de juliaanse dag."_s;
    case MeldingSoort::AafJuliaanseDagStrijdig:
        // The fields appear in reverse order: Aanvulling holds the Julian day and comes first,
        // Detail holds the local date and time. No plausible offset can bridge the two here, so
        // the sentence says that the Julian day was used in UTC and asks for a check of the date.
        return u"‘"_s + o + u"’: de juliaanse dag in het bestand ("_s + a + u") en de plaatselijke datum en tijd ("_s + d + u") liggen verder uit elkaar dan een tijdzone kan verklaren. Het moment van de juliaanse dag is gebruikt, in UTC; controleer de geboortedatum."_s;
    }
    // Every known kind returns above.
    MeldingRegelsGedeeld::WeigerSoort(m.Soort, u"melding"_s);
}

// Gives the label of a kind by itself, without looking at a notice. Kind 0 therefore always gets
// the label for an empty record here; to tell the surplus birth chart apart, Naam is needed.
QString SoortNaam(MeldingSoort soort)
{
    // The check has to come before the lookup. The array's index operator does not test its
    // bounds, and a negative kind would become a huge index through the cast to an unsigned type.
    MeldingRegelsGedeeld::ControleerSoort(soort, u"soort"_s);
    // Without a length, fromUtf16 reads up to the terminating zero and copies the text, so the
    // result does not depend on the table.
    return QString::fromUtf16(soortNamen[static_cast<std::size_t>(soort)]);
}

// The label to use when the whole notice is at hand. It differs from SoortNaam only for kind 0
// with a subject.
QString Naam(const Melding& melding)
{
    // SoortNaam checks the kind again, but would report a failure under the parameter name
    // "soort". Checking here first makes the failure name "melding", the argument this caller
    // really passed.
    MeldingRegelsGedeeld::ControleerSoort(melding.Soort, u"melding"_s);
    // This has to precede the table lookup, since the table has one label per number and would
    // call the surplus birth chart of a person an empty record.
    if (MeldingRegelsGedeeld::IsExtraRadix(melding))
        return u"extra geboortehoroscoop overgeslagen"_s;
    return SoortNaam(melding.Soort);
}

} // namespace Kern::MeldingRegelsNl
