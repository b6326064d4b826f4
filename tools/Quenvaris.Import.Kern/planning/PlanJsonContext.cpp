/*
 * Turns planned charts and horary charts for existing persons into JSON and back. The public
 * functions pass straight to PlanVorm, which supplies the shared form in OpslagJsonVorm with its
 * own record types, member tables, failure text and empty chart. One table per record serves both
 * writing and reading, so a field that is not in its table is lost on the way through the plan
 * file.
 */
#include "planning/PlanJsonContext.h"

#include "basis/Fouten.h"
#include "basis/OpslagJsonVorm.h"

#include <tuple>
#include <type_traits>

namespace Kern {

namespace {

// The plan file's form: the stored form with its own failure text and an empty
// direction method for a chart read without one.
struct PlanVorm : OpslagJsonVorm<PlanVorm> {
    using OpslagJsonVorm::LeegRecord;
    using OpslagJsonVorm::LeesWaarde;

    // Names the types that are handled member by member; each one listed needs its own LedenVan
    // below.
    template <class T>
    static constexpr bool IsRecord = std::is_same_v<T, GeplandeHoroscoop> || std::is_same_v<T, BronNotitie>
        || std::is_same_v<T, BronKaartVerwijzing> || std::is_same_v<T, GeplandeUurhoekBijBestaande>;

    // Has no general body. Every specialisation must stand before the first use that needs it, so
    // the public functions come last.
    template <class R>
    static auto LedenVan();

    // The argument completes the sentence: "object" gives "De opgeslagen planwaarde is geen
    // object."
    [[noreturn]] static void VerkeerdeVorm(const char* verwacht)
    {
        throw FormaatFout(QStringLiteral("De opgeslagen planwaarde is geen %1.").arg(QLatin1StringView(verwacht)));
    }

    // Declaring this overload would hide those of the base, were it not for the using declaration
    // above.
    static void LeesWaarde(const JsonWaarde& w, BronNotitieLijst& doel)
    {
        LeesGedeeldeLijst(w, doel, "lijst van notities");
    }

    // A chart read without a direction method has the empty one, as a chart built
    // without it does.
    static GeplandeHoroscoop LeegRecord(std::type_identity<GeplandeHoroscoop>)
    {
        // The starting value before the members are read: a DirectieMethode in the text still
        // replaces it, and an explicit null makes it absent.
        GeplandeHoroscoop kaart;
        kaart.DirectieMethode = QStringLiteral("");
        return kaart;
    }
};

// The members of each record in the order they are written.
template <>
auto PlanVorm::LedenVan<GeplandeHoroscoop>()
{
    using H = GeplandeHoroscoop;
    // The order here is the order in the text, and each name is the exact key that reading looks
    // for.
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
auto PlanVorm::LedenVan<BronNotitie>()
{
    using N = BronNotitie;
    return std::make_tuple(MaakLid(u"Titel", &N::Titel), MaakLid(u"Tekst", &N::Tekst),
                           MaakLid(u"AangemaaktOp", &N::AangemaaktOp),
                           MaakLid(u"LaatstGewijzigdOp", &N::LaatstGewijzigdOp));
}

template <>
auto PlanVorm::LedenVan<BronKaartVerwijzing>()
{
    using V = BronKaartVerwijzing;
    return std::make_tuple(MaakLid(u"PersoonId", &V::PersoonId), MaakLid(u"Volgnummer", &V::Volgnummer));
}

template <>
auto PlanVorm::LedenVan<GeplandeUurhoekBijBestaande>()
{
    using U = GeplandeUurhoekBijBestaande;
    // Kaart is written through the chart's own table, so a nested chart has the same form as a
    // separate one.
    return std::make_tuple(MaakLid(u"PersoonId", &U::PersoonId), MaakLid(u"PersoonNaam", &U::PersoonNaam),
                           MaakLid(u"Kaart", &U::Kaart));
}

} // namespace

QByteArray PlanJsonContext::Schrijf(const GeplandeHoroscoop& kaart)
{
    return PlanVorm::SchrijfRecord(kaart);
}

QByteArray PlanJsonContext::Schrijf(const GeplandeUurhoekBijBestaande& uurhoek)
{
    return PlanVorm::SchrijfRecord(uurhoek);
}

GeplandeHoroscoop PlanJsonContext::LeesHoroscoop(QByteArrayView utf8)
{
    return PlanVorm::LeesRecord<GeplandeHoroscoop>(utf8);
}

GeplandeUurhoekBijBestaande PlanJsonContext::LeesUurhoekBijBestaande(QByteArrayView utf8)
{
    return PlanVorm::LeesRecord<GeplandeUurhoekBijBestaande>(utf8);
}

} // namespace Kern
