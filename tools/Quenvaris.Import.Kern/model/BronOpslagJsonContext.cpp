#include "model/BronOpslagJsonContext.h"

#include "basis/Fouten.h"
#include "basis/JsonSchrijver.h"
#include "basis/JsonWaarde.h"
#include "basis/TijdTekst.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <tuple>

namespace Kern {

namespace {

// One member of a record's form: its JSON name and where it lives.
template <class R, class V>
struct Lid {
    QStringView naam;
    V R::*veld;
};

template <class R, class V>
constexpr Lid<R, V> MaakLid(QStringView naam, V R::*veld)
{
    return {naam, veld};
}

// The members of each record in the order they are written. Members that can be
// absent (optional values, the note list) are left out when absent; all others
// are always written. Derived members have no entry, so they are neither written
// nor read.
template <class R>
auto LedenVan();

template <>
auto LedenVan<BronPersoon>()
{
    using P = BronPersoon;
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
auto LedenVan<BronHoroscoop>()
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
auto LedenVan<KaartDetails>()
{
    using K = KaartDetails;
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
auto LedenVan<BronNotitie>()
{
    using N = BronNotitie;
    return std::make_tuple(MaakLid(u"Titel", &N::Titel), MaakLid(u"Tekst", &N::Tekst),
                           MaakLid(u"AangemaaktOp", &N::AangemaaktOp),
                           MaakLid(u"LaatstGewijzigdOp", &N::LaatstGewijzigdOp));
}

template <>
auto LedenVan<BronKaartVerwijzing>()
{
    using V = BronKaartVerwijzing;
    return std::make_tuple(MaakLid(u"PersoonId", &V::PersoonId), MaakLid(u"Volgnummer", &V::Volgnummer));
}

template <class T>
constexpr bool IsRecord = std::is_same_v<T, BronPersoon> || std::is_same_v<T, BronHoroscoop>
    || std::is_same_v<T, KaartDetails> || std::is_same_v<T, BronNotitie> || std::is_same_v<T, BronKaartVerwijzing>;

// ---- writing ----

void SchrijfWaarde(JsonSchrijver& s, qint32 waarde) { s.Getal(static_cast<qint64>(waarde)); }
void SchrijfWaarde(JsonSchrijver& s, bool waarde) { s.Waarheid(waarde); }
void SchrijfWaarde(JsonSchrijver& s, const QString& waarde) { s.Tekst(waarde); }
void SchrijfWaarde(JsonSchrijver& s, BronHoroscoopSoort waarde) { s.Getal(static_cast<qint64>(waarde)); }
// Time values are formatted straight into the output, so the "+" of an offset
// stands as it is rather than escaped like the same character in a name.
void SchrijfWaarde(JsonSchrijver& s, const DatumTijd& waarde) { s.OnbewerkteTekst(TijdTekst::FormatteerCompact(waarde)); }
void SchrijfWaarde(JsonSchrijver& s, const Moment& waarde) { s.OnbewerkteTekst(TijdTekst::FormatteerCompact(waarde)); }
void SchrijfWaarde(JsonSchrijver& s, Duur waarde) { s.OnbewerkteTekst(TijdTekst::FormatteerDuur(waarde)); }

void SchrijfWaarde(JsonSchrijver& s, double waarde)
{
    // JSON has no literal for these, so they travel as strings.
    if (std::isnan(waarde))
        s.Tekst(u"NaN");
    else if (std::isinf(waarde))
        s.Tekst(waarde > 0 ? u"Infinity" : u"-Infinity");
    else
        s.Getal(waarde);
}

template <class R>
    requires IsRecord<R>
void SchrijfWaarde(JsonSchrijver& s, const R& record);

void SchrijfWaarde(JsonSchrijver& s, const std::vector<BronNotitie>& notities)
{
    s.BeginLijst();
    for (const auto& notitie : notities)
        SchrijfWaarde(s, notitie);
    s.EindLijst();
}

template <class V>
void SchrijfLid(JsonSchrijver& s, QStringView naam, const V& waarde)
{
    s.Naam(naam);
    SchrijfWaarde(s, waarde);
}

template <class V>
void SchrijfLid(JsonSchrijver& s, QStringView naam, const std::optional<V>& waarde)
{
    if (waarde)
        SchrijfLid(s, naam, *waarde);
}

void SchrijfLid(JsonSchrijver& s, QStringView naam, const BronNotitieLijst& waarde)
{
    if (waarde)
        SchrijfLid(s, naam, *waarde);
}

template <class R>
    requires IsRecord<R>
void SchrijfWaarde(JsonSchrijver& s, const R& record)
{
    s.BeginObject();
    std::apply([&](const auto&... lid) { (SchrijfLid(s, lid.naam, record.*(lid.veld)), ...); }, LedenVan<R>());
    s.EindObject();
}

// ---- reading ----

[[noreturn]] void VerkeerdeVorm(const char* verwacht)
{
    throw FormaatFout(QStringLiteral("De opgeslagen waarde is geen %1.").arg(QLatin1StringView(verwacht)));
}

// The whole number text must read as T and fit it. For an integer a fraction or
// an exponent stops the reading early, so 1.0 and 1e2 are refused even though
// they are whole.
template <class T>
void LeesGetal(const JsonWaarde& w, T& doel, const char* verwacht)
{
    if (w.Type() != JsonWaarde::Soort::Getal)
        VerkeerdeVorm(verwacht);
    const QByteArray& tekst = w.GetalTekst();
    const auto [einde, fout] = std::from_chars(tekst.constData(), tekst.constData() + tekst.size(), doel);
    if (fout != std::errc() || einde != tekst.constData() + tekst.size())
        VerkeerdeVorm(verwacht);
}

void LeesWaarde(const JsonWaarde& w, qint32& doel)
{
    LeesGetal(w, doel, "geheel getal van 32 bits");
}

void LeesWaarde(const JsonWaarde& w, double& doel)
{
    if (w.Type() == JsonWaarde::Soort::Tekst) {
        if (w.Tekst() == u"NaN")
            doel = std::numeric_limits<double>::quiet_NaN();
        else if (w.Tekst() == u"Infinity")
            doel = std::numeric_limits<double>::infinity();
        else if (w.Tekst() == u"-Infinity")
            doel = -std::numeric_limits<double>::infinity();
        else
            VerkeerdeVorm("getal");
        return;
    }
    LeesGetal(w, doel, "getal binnen het bereik van een double");
}

void LeesWaarde(const JsonWaarde& w, bool& doel)
{
    if (w.Type() != JsonWaarde::Soort::Waarheid)
        VerkeerdeVorm("waarheidswaarde");
    doel = w.Waar();
}

void LeesWaarde(const JsonWaarde& w, QString& doel)
{
    if (w.Type() != JsonWaarde::Soort::Tekst)
        VerkeerdeVorm("tekst");
    doel = w.Tekst();
}

void LeesWaarde(const JsonWaarde& w, BronHoroscoopSoort& doel)
{
    qint32 getal = 0;
    LeesWaarde(w, getal);
    // Only the defined kinds: any other number would be a kind nothing handles.
    if (getal < 0 || getal >= AantalBronHoroscoopSoorten)
        VerkeerdeVorm("soort horoscoop");
    doel = static_cast<BronHoroscoopSoort>(getal);
}

template <class V, class Probeer>
void LeesTijdTekst(const JsonWaarde& w, V& doel, Probeer probeer, const char* verwacht)
{
    if (w.Type() != JsonWaarde::Soort::Tekst)
        VerkeerdeVorm(verwacht);
    const auto waarde = probeer(w.Tekst());
    if (!waarde)
        VerkeerdeVorm(verwacht);
    doel = *waarde;
}

void LeesWaarde(const JsonWaarde& w, DatumTijd& doel)
{
    LeesTijdTekst(w, doel, &TijdTekst::ProbeerDatumTijd, "datum en tijd");
}

void LeesWaarde(const JsonWaarde& w, Moment& doel)
{
    LeesTijdTekst(w, doel, &TijdTekst::ProbeerMoment, "moment met afwijking");
}

void LeesWaarde(const JsonWaarde& w, Duur& doel)
{
    LeesTijdTekst(w, doel, &TijdTekst::ProbeerDuur, "tijdsduur");
}

template <class R>
    requires IsRecord<R>
void LeesWaarde(const JsonWaarde& w, R& doel);

template <class V>
void LeesWaarde(const JsonWaarde& w, std::optional<V>& doel)
{
    if (w.IsNull()) {
        doel.reset();
        return;
    }
    V waarde{};
    LeesWaarde(w, waarde);
    doel = std::move(waarde);
}

void LeesWaarde(const JsonWaarde& w, BronNotitieLijst& doel)
{
    if (w.IsNull()) {
        doel.reset();
        return;
    }
    if (w.Type() != JsonWaarde::Soort::Lijst)
        VerkeerdeVorm("lijst van notities");
    std::vector<BronNotitie> notities;
    notities.reserve(w.Elementen().size());
    for (const auto& element : w.Elementen()) {
        // A list element cannot be absent: a missing note is no note.
        BronNotitie notitie;
        LeesWaarde(element, notitie);
        notities.push_back(std::move(notitie));
    }
    doel = std::make_shared<const std::vector<BronNotitie>>(std::move(notities));
}

template <class R>
    requires IsRecord<R>
void LeesWaarde(const JsonWaarde& w, R& doel)
{
    if (w.Type() != JsonWaarde::Soort::Object)
        VerkeerdeVorm("object");
    R record{};
    const auto leden = LedenVan<R>();
    for (std::size_t i = 0; i < w.Namen().size(); ++i) {
        const QString& naam = w.Namen()[i];
        const JsonWaarde& waarde = w.Elementen()[i];
        // Unknown names, derived members among them, are skipped; a repeated name
        // leaves the last value.
        std::apply(
            [&](const auto&... lid) {
                (void)((naam == lid.naam ? (LeesWaarde(waarde, record.*(lid.veld)), true) : false) || ...);
            },
            leden);
    }
    doel = std::move(record);
}

template <class R>
QByteArray SchrijfRecord(const R& record)
{
    JsonSchrijver schrijver;
    SchrijfWaarde(schrijver, record);
    return schrijver.Uitvoer();
}

template <class R>
R LeesRecord(QByteArrayView utf8)
{
    const JsonWaarde document = JsonWaarde::Lees(utf8);
    // A stored record is never null; a null blob would hand callers a record that
    // is not there.
    R record{};
    LeesWaarde(document, record);
    return record;
}

} // namespace

QByteArray BronOpslagJsonContext::Schrijf(const BronPersoon& persoon)
{
    return SchrijfRecord(persoon);
}

QByteArray BronOpslagJsonContext::Schrijf(const BronHoroscoop& horoscoop)
{
    return SchrijfRecord(horoscoop);
}

QByteArrayView BronOpslagJsonContext::Schrijf(const BronPersoon& persoon, JsonSchrijver& schrijver)
{
    schrijver.BeginOpnieuw();
    SchrijfWaarde(schrijver, persoon);
    return schrijver.Uitvoer();
}

QByteArrayView BronOpslagJsonContext::Schrijf(const BronHoroscoop& horoscoop, JsonSchrijver& schrijver)
{
    schrijver.BeginOpnieuw();
    SchrijfWaarde(schrijver, horoscoop);
    return schrijver.Uitvoer();
}

BronPersoon BronOpslagJsonContext::LeesPersoon(QByteArrayView utf8)
{
    return LeesRecord<BronPersoon>(utf8);
}

BronHoroscoop BronOpslagJsonContext::LeesHoroscoop(QByteArrayView utf8)
{
    return LeesRecord<BronHoroscoop>(utf8);
}

} // namespace Kern
