#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace Kern {

// The kinds of notice. The values are stored in working files and plan stores:
// never renumber them.
enum class MeldingSoort : qint32 {
    SpookrecordOvergeslagen = 0,
    OngeldigeCoordinaat = 1,
    NegatieveCoordinaat = 2,
    OnleesbaarMoment = 3,
    WarePlaatselijkeTijd = 4,
    RizivuzidaRijOvergeslagen = 5,
    RizivuzidaAyanamsaOnbekend = 6,
    OffsetOnleesbaar = 7,
    SubmapZonderMap = 8,
    DubbeleMapId = 9,
    OnbekendeMap = 10,
    MapPlatgeslagen = 11,
    BestaandeMapHergebruikt = 12,
    BestaandeMapOntoegankelijk = 13,
    MapKetenTeLang = 14,
    ZodxParameterOntbreekt = 15,
    ZodxVeldLeeg = 16,
    ZodxNotitieLeeg = 17,
    ZodxOudersAantalOnjuist = 18,
    ZodxLeeftijdTeGrof = 19,
    MapWasBeveiligd = 20,
    PersoonZonderGeboortegegevens = 21,
    TijdOnbekend = 22,
    TijdzoneNietGevonden = 23,
    TijdzoneWijktAf = 24,
    MogelijkDubbelePersoon = 25,
    VerweesdeHoroscoop = 26,
    AfgeleideVerlorenBijOntbrekendeRadix = 27,
    OuderKaartOnvindbaar = 28,
    HoroscoopOvergeslagen = 29,
    MomentZelfBerekend = 30,
    PincodeGezetOpBestaandeMap = 31,
    PincodeNietOvergenomenAlBeveiligd = 32,
    PersoonAlAanwezigOvergeslagen = 33,
    OuderVerwijzingOnvindbaarBijSchrijven = 34,
    OntdubbelingBeperktTotOnbeveiligdeMappen = 35,
    NieuweMapLeegOvergeslagen = 36,
    ExportMappenVervallen = 37,
    ExportAfgeleideVervallen = 38,
    ExportTekenNietInTekenset = 39,
    ExportTekenVervangen = 40,
    ZodxVersieNieuwer = 41,
    ZodxSubjectOvergeslagen = 42,
    ZodxSubjectSoortGenegeerd = 43,
    ZodxKaartsoortOvergeslagen = 44,
    ZodxModifierExtensieOnbekend = 45,
    ZodxTijdInconsistent = 46,
    ZodxRolOnbekend = 47,
    ZodxRichtingOngeldig = 48,
    AfwijkingGenormaliseerd = 49,
    ZodxTijdOnbekendGenegeerd = 50,
    ZodxZodiacOnbekend = 51,
    ZodxHuizenSysteemGenegeerd = 52,
    ZodxHuizenSysteemOpgelegd = 53,
    ZodxHuizenSysteemAfwijking = 54,
    ZodxQuenvarisEigenVeldGebruikt = 55,
    ZodxNotitieLeegOvergeslagen = 56,
    ExportOuderKoppelingOntbreekt = 57,
    ZodxNotitieFormaatOnbekend = 58,
    MapNietOntgrendeldOvergeslagen = 59,
    OuderInOntoegankelijkeMapOvergeslagen = 60,
    ZodxLeeftijdOngeldig = 61,
    ZodxOudersNietVanToepassing = 62,
    ZodxPuntOnbekend = 63,
    ZodxRekenparameterNietVastgelegd = 64,
    ZodxEigenRekenwijzeGebruikt = 65,
    ZodxKnoopVariantOnbekend = 66,
    ZodxInformatiefLidGenegeerd = 67,
    ZodxKnoopVariantGenegeerd = 68,
    ExportKnoopInstellingOnleesbaar = 69,
    ExportZonneboogHuizenOnleesbaar = 70,
    ExportGedirigeerdMcOnleesbaar = 71,
    ZodxKaartAlsTransit = 72,
    ExportCompositeHuizenOnleesbaar = 73,
    ZodxSurrogaatVervangen = 74,
    ZodxZodiacSysteemOnbekend = 75,
    ZodxHuizenSysteemOnbekend = 76,
    ZodxWortelSleutelOnbekend = 77,
    ZodxSleutelsNietBewaard = 78,
    ZodxRecordOnleesbaar = 79,
    ZodxSubjectIdDubbel = 80,
    ZodxSequenceDubbel = 81,
    ZodxWaardeOngeldig = 82,
    ZodxGeslachtGenegeerd = 83,
    ZodxGeslachtOpNietPersoon = 84,
    ZodxBronNietBewaard = 85,
    ZodxJaarBuitenBereik = 86,
    ZodxVolgnummerBuitenBereik = 87,
    ZodxMapOuderHersteld = 88,
    ZodxVerwijzingOngeldig = 89,
    ZodxAyanamsaOnbekend = 90,
    AafSubrecordOvergeslagen = 91,
    ZodxLosseUurhoekAfgeleideOvergeslagen = 92,
    ZodxTijdStandaardOnbekend = 93,
    GemiddeldePlaatselijkeTijd = 94,
    ZodxLmtAfwijkendVanPlaats = 95,
    ZodxDstNietBewaard = 96,
    ZodxTijdStandaardNietBewaard = 97,
    UurhoekZonderVragensteller = 98,
    UurhoekOvergeslagen = 99,
    VragenstellerNietBeschikbaar = 100,
    FictieveVragenstellerAangemaakt = 101,
    FictieveVragenstellerNietGeexporteerd = 102,
    UurhoekAlAanwezigOvergeslagen = 103,
    ZodxLidOnbekend = 104,
    ZodxPrecisieAfgerond = 105,
    TijdOnbekendMomentVervangen = 106,
    ExportQuickchartBeperkt = 107,
    ExportQuickchartTekensVervangen = 108,
    ExportQuickchartAfgekapt = 109,
    ExportQuickchartTijdBijgesteld = 110,
    ExportQuickchartTijdOnbekend = 111,
    ExportJaarBuitenBereik = 112,
    ExportKaartZonderPlaats = 113,
    VragenstellerInMeerdereMappen = 114,
    ExportKaartNietSchrijfbaar = 115,
    ExportSurrogaatVervangen = 116,
    // AAF records whose Julian day and zone disagree
    AafJuliaanseDagAfwijking = 117,
    AafJuliaanseDagStrijdig = 118,
};

inline constexpr int AantalMeldingSoorten = 119;

// A notice: a problem or adjustment concerning one record, or a summary over many,
// reported without failing. It holds no text; the language tables turn it into a
// sentence when it is shown. Counts in Detail and Aanvulling are plain decimal
// digits, so a count of one is exactly "1".
struct Melding {
    MeldingSoort Soort{};
    std::optional<QString> Onderwerp;
    std::optional<QString> Detail;
    std::optional<qint32> BronPersoonId;
    std::optional<QString> Aanvulling;

    // Absent and empty texts differ; texts compare ordinally.
    bool operator==(const Melding&) const = default;

    // Diagnostic form for traces and test output; nothing parses it.
    QString DiagnostischeTekst() const;
};

// The notices of one kind: the earliest one and how many there were.
struct MeldingGroep {
    MeldingSoort Soort{};
    Melding Eerste;
    qint64 Aantal = 0;

    bool operator==(const MeldingGroep&) const = default;
};

} // namespace Kern
