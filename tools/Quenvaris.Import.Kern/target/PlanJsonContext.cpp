/*
 * Turns plan records into JSON and back, driven by one table of members per record type. Writing
 * walks the table and leaves out empty optional members; reading walks the members of the JSON
 * object and looks each name up in the same table, so an entry added to a table works in both
 * directions. The overloads of SchrijfWaarde and LeesWaarde are chosen by the C++ type of the
 * field and call each other for nested records and note lists. A value of the wrong shape ends the
 * whole read with a FormaatFout.
 */
#include "target/PlanJsonContext.h"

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

// Ties a JSON name to a pointer to member. The pointer is combined with a record only at the
// moment of use, so one table serves const records when writing and mutable ones when reading.
template <class R, class V>
struct Lid {
    // A view that owns nothing; it stays valid because the names in the tables are string
    // literals.
    QStringView naam;
    V R::*veld;
};

template <class R, class V>
constexpr Lid<R, V> MaakLid(QStringView naam, V R::*veld)
{
    return {naam, veld};
}

// The members of each record in the order they are written.
template <class R>
auto LedenVan();

// The table fixes both the names and the order of the output. Moving an entry changes the bytes
// written, and renaming one makes the reader skip that member in text stored under the former
// name.
template <>
auto LedenVan<GeplandeHoroscoop>()
{
    using H = GeplandeHoroscoop;
    return std::make_tuple(
        MaakLid(u"Soort", &H::Soort), MaakLid(u"Label", &H::Label), MaakLid(u"MomentUtc", &H::MomentUtc),
        MaakLid(u"TijdzoneId", &H::TijdzoneId), MaakLid(u"Breedtegraad", &H::Breedtegraad),
        MaakLid(u"Lengtegraad", &H::Lengtegraad), MaakLid(u"Plaatsnaam", &H::Plaatsnaam),
        MaakLid(u"DirectieWaarde", &H::DirectieWaarde), MaakLid(u"DirectieMethode", &H::DirectieMethode),
        MaakLid(u"MomentZelfBerekend", &H::MomentZelfBerekend), MaakLid(u"Hoogte", &H::Hoogte),
        MaakLid(u"Vraag", &H::Vraag), MaakLid(u"HeersersOverrideJson", &H::HeersersOverrideJson),
        MaakLid(u"HeersersOverrideVersie", &H::HeersersOverrideVersie), MaakLid(u"Notities", &H::Notities),
        MaakLid(u"Volgnummer", &H::Volgnummer), MaakLid(u"Ouder1", &H::Ouder1), MaakLid(u"Ouder2", &H::Ouder2),
        MaakLid(u"OudersExpliciet", &H::OudersExpliciet), MaakLid(u"ZodiacSysteem", &H::ZodiacSysteem),
        MaakLid(u"Ayanamsa", &H::Ayanamsa));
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

template <>
auto LedenVan<GeplandeUurhoekBijBestaande>()
{
    using U = GeplandeUurhoekBijBestaande;
    return std::make_tuple(MaakLid(u"PersoonId", &U::PersoonId), MaakLid(u"PersoonNaam", &U::PersoonNaam),
                           MaakLid(u"Kaart", &U::Kaart));
}

// Limits the generic object overloads to types that have a member table. A new record type needs a
// LedenVan specialization as well as an entry here.
template <class T>
constexpr bool IsRecord = std::is_same_v<T, GeplandeHoroscoop> || std::is_same_v<T, BronNotitie>
    || std::is_same_v<T, BronKaartVerwijzing> || std::is_same_v<T, GeplandeUurhoekBijBestaande>;

// ---- writing ----

void SchrijfWaarde(JsonSchrijver& s, qint32 waarde) { s.Getal(static_cast<qint64>(waarde)); }
void SchrijfWaarde(JsonSchrijver& s, bool waarde) { s.Waarheid(waarde); }
void SchrijfWaarde(JsonSchrijver& s, const QString& waarde) { s.Tekst(waarde); }
// Formatted by this system from digits and separators, with the offset.
void SchrijfWaarde(JsonSchrijver& s, const Moment& waarde) { s.OnbewerkteTekst(TijdTekst::FormatteerCompact(waarde)); }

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

// Declared ahead of its definition because the overload for note lists below calls it, while the
// definition itself reaches that overload through SchrijfLid.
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

// Name and value are left out together, since a name without a value would break the object. An
// optional that holds an empty text does have a value and is written as "".
template <class V>
void SchrijfLid(JsonSchrijver& s, QStringView naam, const std::optional<V>& waarde)
{
    if (waarde)
        SchrijfLid(s, naam, *waarde);
}

// A null pointer leaves the member out, but a pointer to an empty vector writes []. LeesWaarde
// keeps the two apart in the same way.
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
    // The fold over the comma operator runs from left to right, which is what makes the output
    // follow the table order.
    std::apply([&](const auto&... lid) { (SchrijfLid(s, lid.naam, record.*(lid.veld)), ...); }, LedenVan<R>());
    s.EindObject();
}

// ---- reading ----

[[noreturn]] void VerkeerdeVorm(const char* verwacht)
{
    throw FormaatFout(QStringLiteral("De opgeslagen planwaarde is geen %1.").arg(QLatin1StringView(verwacht)));
}

// The whole number text must read as T; a fraction or exponent in an integer
// stops the reading early and is refused.
template <class T>
void LeesGetal(const JsonWaarde& w, T& doel, const char* verwacht)
{
    if (w.Type() != JsonWaarde::Soort::Getal)
        VerkeerdeVorm(verwacht);
    const QByteArray& tekst = w.GetalTekst();
    const auto [einde, fout] = std::from_chars(tekst.constData(), tekst.constData() + tekst.size(), doel);
    // Both results are needed. For a qint32, 2147483648 sets fout to result_out_of_range, while
    // 1.5 parses as 1 without an error and leaves einde at the point.
    if (fout != std::errc() || einde != tekst.constData() + tekst.size())
        VerkeerdeVorm(verwacht);
}

void LeesWaarde(const JsonWaarde& w, qint32& doel)
{
    LeesGetal(w, doel, "geheel getal van 32 bits");
}

void LeesWaarde(const JsonWaarde& w, double& doel)
{
    // Accepts just the three spellings that SchrijfWaarde produces, with the same capitals. Other
    // text, such as "nan" or a quoted "52.5", is refused.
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

void LeesWaarde(const JsonWaarde& w, Moment& doel)
{
    if (w.Type() != JsonWaarde::Soort::Tekst)
        VerkeerdeVorm("moment met afwijking");
    const auto moment = TijdTekst::ProbeerMoment(w.Tekst());
    if (!moment)
        VerkeerdeVorm("moment met afwijking");
    // Reached only with a value, because VerkeerdeVorm does not return.
    doel = *moment;
}

// Declared ahead for the overloads for optionals and note lists, which read nested records before
// the definition is seen.
template <class R>
    requires IsRecord<R>
void LeesWaarde(const JsonWaarde& w, R& doel);

// An explicit null clears the target. A member that is missing from the JSON never gets here and
// keeps the value LeegRecord gave it.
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
        BronNotitie notitie;
        LeesWaarde(element, notitie);
        notities.push_back(std::move(notitie));
    }
    // The list is complete before it is shared as const, so copies of the pointer can refer to the
    // same notes without one holder changing them for another.
    doel = std::make_shared<const std::vector<BronNotitie>>(std::move(notities));
}

// The starting point for reading a record: members that the JSON does not mention keep the values
// set here.
template <class R>
R LeegRecord()
{
    return R{};
}

// A chart read without a direction method has the empty one, as a chart built
// without it does.
template <>
GeplandeHoroscoop LeegRecord<GeplandeHoroscoop>()
{
    GeplandeHoroscoop kaart;
    kaart.DirectieMethode = QStringLiteral("");
    return kaart;
}

template <class R>
    requires IsRecord<R>
void LeesWaarde(const JsonWaarde& w, R& doel)
{
    if (w.Type() != JsonWaarde::Soort::Object)
        VerkeerdeVorm("object");
    // Members are collected in a fresh record and moved to doel at the end, so a failure halfway
    // leaves doel as it was.
    R record = LeegRecord<R>();
    const auto leden = LedenVan<R>();
    // Namen() and Elementen() run in step: index i gives a member's name and its value. Should a
    // name occur twice, the later value replaces the earlier one.
    for (std::size_t i = 0; i < w.Namen().size(); ++i) {
        const QString& naam = w.Namen()[i];
        const JsonWaarde& waarde = w.Elementen()[i];
        // The fold over || stops at the first name that matches, as the comma expression yields
        // true after reading. When no name matches, the value is not looked at, so an unknown
        // member of any shape is ignored.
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
    // These initial values do not last: LeesWaarde replaces the whole record, so the defaults for
    // missing members come from LeegRecord.
    R record{};
    LeesWaarde(document, record);
    return record;
}

} // namespace

QByteArray PlanJsonContext::Schrijf(const GeplandeHoroscoop& kaart)
{
    return SchrijfRecord(kaart);
}

QByteArray PlanJsonContext::Schrijf(const GeplandeUurhoekBijBestaande& uurhoek)
{
    return SchrijfRecord(uurhoek);
}

// The outermost value must be an object. A bare null is refused here, although it is accepted for
// an optional member.
GeplandeHoroscoop PlanJsonContext::LeesHoroscoop(QByteArrayView utf8)
{
    return LeesRecord<GeplandeHoroscoop>(utf8);
}

GeplandeUurhoekBijBestaande PlanJsonContext::LeesUurhoekBijBestaande(QByteArrayView utf8)
{
    return LeesRecord<GeplandeUurhoekBijBestaande>(utf8);
}

} // namespace Kern
