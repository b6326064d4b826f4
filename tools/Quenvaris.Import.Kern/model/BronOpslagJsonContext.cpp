/*
 * Fixes how persons and charts are written to and read from JSON blobs. The public functions pass
 * the record to BronOpslagVorm, which hands itself to the base template OpslagJsonVorm; the base
 * does the reading and writing, guided by the member tables that LedenVan returns. Only the chart
 * kind and the note list get their own handling here. The member names and the kind numbers are
 * part of stored data, so changing one changes what existing blobs mean.
 */
#include "model/BronOpslagJsonContext.h"

#include "basis/Fouten.h"
#include "basis/JsonSchrijver.h"
#include "basis/OpslagJsonVorm.h"

#include <tuple>
#include <type_traits>

namespace Kern {

namespace {

// The working file's form: the stored form with the chart kind as its number.
struct BronOpslagVorm : OpslagJsonVorm<BronOpslagVorm> {
    using OpslagJsonVorm::LeesWaarde;
    using OpslagJsonVorm::SchrijfWaarde;

    // The records written as a JSON object. Each type named here has its own LedenVan below; a new
    // one needs both, and a place in KentType.
    template <class T>
    static constexpr bool IsRecord = std::is_same_v<T, BronPersoon> || std::is_same_v<T, BronHoroscoop>
        || std::is_same_v<T, KaartDetails> || std::is_same_v<T, BronNotitie> || std::is_same_v<T, BronKaartVerwijzing>;

    // Declared without a body: the return type is deduced, so each specialisation must stand
    // before the functions at the end that use it.
    template <class R>
    static auto LedenVan();

    // Never returns, so a caller can go on as if the value were right. The argument completes the
    // sentence, as in "De opgeslagen waarde is geen soort horoscoop."
    [[noreturn]] static void VerkeerdeVorm(const char* verwacht)
    {
        throw FormaatFout(QStringLiteral("De opgeslagen waarde is geen %1.").arg(QLatin1StringView(verwacht)));
    }

    // The number is the enumerator's value, 10 for Uurhoek, so reordering the kinds would give
    // stored charts another kind.
    static void SchrijfWaarde(JsonSchrijver& s, BronHoroscoopSoort waarde) { s.Getal(static_cast<qint64>(waarde)); }

    static void LeesWaarde(const JsonWaarde& w, BronHoroscoopSoort& doel)
    {
        qint32 getal = 0;
        // Goes to the base's reader for a qint32, visible through the using declarations above; a
        // text, null or fraction fails there with its own message.
        LeesWaarde(w, getal);
        // Only the defined kinds: any other number would be a kind nothing handles.
        if (getal < 0 || getal >= AantalBronHoroscoopSoorten)
            VerkeerdeVorm("soort horoscoop");
        // Reached only with a number in range, so a refused value leaves doel untouched.
        doel = static_cast<BronHoroscoopSoort>(getal);
    }

    static void LeesWaarde(const JsonWaarde& w, BronNotitieLijst& doel)
    {
        // The text names the expected form in the failure when the value is not a list.
        LeesGedeeldeLijst(w, doel, "lijst van notities");
    }
};

// The members of each record in the order they are written. Members that can be
// absent (optional values, the note list) are left out when absent; all others
// are always written. Derived members have no entry, so they are neither written
// nor read.
template <>
auto BronOpslagVorm::LedenVan<BronPersoon>()
{
    using P = BronPersoon;
    // A name is matched exactly when read: rename one and older blobs skip it as unknown, leaving
    // the member at its default.
    return std::make_tuple(MaakLid(u"Id", &P::Id), MaakLid(u"Voornaam", &P::Voornaam),
                           MaakLid(u"Tussenvoegsels", &P::Tussenvoegsels), MaakLid(u"Achternaam", &P::Achternaam),
                           MaakLid(u"MapId", &P::MapId), MaakLid(u"LokaleGeboorteTijd", &P::LokaleGeboorteTijd),
                           MaakLid(u"Afwijking", &P::Afwijking), MaakLid(u"Breedtegraad", &P::Breedtegraad),
                           MaakLid(u"Lengtegraad", &P::Lengtegraad), MaakLid(u"GeboorteStad", &P::GeboorteStad),
                           MaakLid(u"GeboorteLand", &P::GeboorteLand), MaakLid(u"Notities", &P::Notities),
                           MaakLid(u"TijdOnbekend", &P::TijdOnbekend), MaakLid(u"RadixDetails", &P::RadixDetails),
                           MaakLid(u"IsLosseUurhoek", &P::IsLosseUurhoek));
}

template <>
auto BronOpslagVorm::LedenVan<BronHoroscoop>()
{
    using H = BronHoroscoop;
    return std::make_tuple(
        MaakLid(u"PersoonId", &H::PersoonId), MaakLid(u"Volgnummer", &H::Volgnummer), MaakLid(u"Label", &H::Label),
        MaakLid(u"Soort", &H::Soort), MaakLid(u"LokaalMoment", &H::LokaalMoment), MaakLid(u"Jaar", &H::Jaar),
        MaakLid(u"Seizoenspunt", &H::Seizoenspunt), MaakLid(u"Harmonische", &H::Harmonische),
        MaakLid(u"Breedtegraad", &H::Breedtegraad), MaakLid(u"Lengtegraad", &H::Lengtegraad),
        MaakLid(u"Stad", &H::Stad), MaakLid(u"Land", &H::Land), MaakLid(u"MomentUtc", &H::MomentUtc),
        MaakLid(u"Details", &H::Details), MaakLid(u"Ouder1", &H::Ouder1), MaakLid(u"Ouder2", &H::Ouder2),
        MaakLid(u"Ouder1OnvindbaarAlGemeld", &H::Ouder1OnvindbaarAlGemeld),
        MaakLid(u"Ouder2OnvindbaarAlGemeld", &H::Ouder2OnvindbaarAlGemeld));
}

template <>
auto BronOpslagVorm::LedenVan<KaartDetails>()
{
    using K = KaartDetails;
    // Notities here is the shared note list, read by the overload above; the person's member of
    // that name is plain text.
    return std::make_tuple(MaakLid(u"TijdzoneId", &K::TijdzoneId), MaakLid(u"Hoogte", &K::Hoogte),
                           MaakLid(u"Vraag", &K::Vraag), MaakLid(u"DirectieWaarde", &K::DirectieWaarde),
                           MaakLid(u"DirectieMethode", &K::DirectieMethode),
                           MaakLid(u"HeersersOverrideJson", &K::HeersersOverrideJson),
                           MaakLid(u"HeersersOverrideVersie", &K::HeersersOverrideVersie),
                           MaakLid(u"Notities", &K::Notities), MaakLid(u"RadixLabel", &K::RadixLabel),
                           MaakLid(u"ZodiacSysteem", &K::ZodiacSysteem), MaakLid(u"Ayanamsa", &K::Ayanamsa),
                           MaakLid(u"IsLmt", &K::IsLmt));
}

template <>
auto BronOpslagVorm::LedenVan<BronNotitie>()
{
    using N = BronNotitie;
    return std::make_tuple(MaakLid(u"Titel", &N::Titel), MaakLid(u"Tekst", &N::Tekst),
                           MaakLid(u"AangemaaktOp", &N::AangemaaktOp),
                           MaakLid(u"LaatstGewijzigdOp", &N::LaatstGewijzigdOp));
}

template <>
auto BronOpslagVorm::LedenVan<BronKaartVerwijzing>()
{
    using V = BronKaartVerwijzing;
    return std::make_tuple(MaakLid(u"PersoonId", &V::PersoonId), MaakLid(u"Volgnummer", &V::Volgnummer));
}

} // namespace

QByteArray BronOpslagJsonContext::Schrijf(const BronPersoon& persoon)
{
    return BronOpslagVorm::SchrijfRecord(persoon);
}

QByteArray BronOpslagJsonContext::Schrijf(const BronHoroscoop& horoscoop)
{
    return BronOpslagVorm::SchrijfRecord(horoscoop);
}

QByteArrayView BronOpslagJsonContext::Schrijf(const BronPersoon& persoon, JsonSchrijver& schrijver)
{
    // The view points into the writer, so a caller that keeps the bytes copies them first.
    return BronOpslagVorm::SchrijfRecord(persoon, schrijver);
}

QByteArrayView BronOpslagJsonContext::Schrijf(const BronHoroscoop& horoscoop, JsonSchrijver& schrijver)
{
    return BronOpslagVorm::SchrijfRecord(horoscoop, schrijver);
}

BronPersoon BronOpslagJsonContext::LeesPersoon(QByteArrayView utf8)
{
    return BronOpslagVorm::LeesRecord<BronPersoon>(utf8);
}

BronHoroscoop BronOpslagJsonContext::LeesHoroscoop(QByteArrayView utf8)
{
    return BronOpslagVorm::LeesRecord<BronHoroscoop>(utf8);
}

} // namespace Kern
