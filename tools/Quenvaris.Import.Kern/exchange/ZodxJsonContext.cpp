#include "exchange/ZodxJsonContext.h"

#include "basis/JsonSchrijver.h"
#include "basis/JsonTokenizer.h"
#include "basis/JsonWaarde.h"
#include "basis/TekstRegels.h"
#include "basis/TijdTekst.h"
#include "exchange/ZodxContractFout.h"
#include "exchange/ZodxFormaat.h"
#include "exchange/ZodxKaartVoorraad.h"
#include "exchange/ZodxRuweJson.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace Kern {

namespace {

// The grammar of a record. An escaped lone surrogate reads as U+FFFD in a
// text and stays as written in a raw value, so a file that carries one loses
// nothing.
JsonTokenizer::Opties Grammatica()
{
    JsonTokenizer::Opties opties;
    opties.weigerLosseSurrogaten = false;
    return opties;
}

// ---- member tables ----

// One member of a record: its JSON name, encoded once, and where it lives.
template <class R, class V>
struct Lid {
    QString naam;
    V R::*veld;
};

template <class R, class V>
Lid<R, V> MaakLid(std::string_view naam, V R::*veld)
{
    return {QString::fromLatin1(naam.data(), static_cast<qsizetype>(naam.size())), veld};
}

// The members of each record in the order of its Json::Alle. Reader-only
// members have no entry, so they are neither written nor read.
template <class R>
auto MaakLeden();

template <>
auto MaakLeden<ZodxDocument>()
{
    using R = ZodxDocument;
    using J = R::Json;
    return std::make_tuple(MaakLid(J::Format, &R::Format), MaakLid(J::Version, &R::Version),
                           MaakLid(J::GeneratedAt, &R::GeneratedAt), MaakLid(J::Generator, &R::Generator),
                           MaakLid(J::Folders, &R::Folders), MaakLid(J::Subjects, &R::Subjects));
}

template <>
auto MaakLeden<ZodxFolder>()
{
    using R = ZodxFolder;
    using J = R::Json;
    return std::make_tuple(MaakLid(J::Id, &R::Id), MaakLid(J::Name, &R::Name), MaakLid(J::ParentId, &R::ParentId),
                           MaakLid(J::Protected, &R::Protected));
}

template <>
auto MaakLeden<ZodxSubject>()
{
    using R = ZodxSubject;
    using J = R::Json;
    return std::make_tuple(MaakLid(J::Id, &R::Id), MaakLid(J::DisplayName, &R::DisplayName),
                           MaakLid(J::Charts, &R::Charts), MaakLid(J::Kind, &R::Kind),
                           MaakLid(J::GivenName, &R::GivenName), MaakLid(J::NamePrefix, &R::NamePrefix),
                           MaakLid(J::FamilyName, &R::FamilyName), MaakLid(J::FolderId, &R::FolderId),
                           MaakLid(J::Notes, &R::Notes), MaakLid(J::Sex, &R::Sex),
                           MaakLid(J::Extensions, &R::Extensions));
}

template <>
auto MaakLeden<ZodxChart>()
{
    using R = ZodxChart;
    using J = R::Json;
    return std::make_tuple(
        MaakLid(J::Sequence, &R::Sequence), MaakLid(J::Time, &R::Time), MaakLid(J::Location, &R::Location),
        MaakLid(J::Type, &R::Type), MaakLid(J::Label, &R::Label), MaakLid(J::Parameters, &R::Parameters),
        MaakLid(J::Notes, &R::Notes), MaakLid(J::Parents, &R::Parents), MaakLid(J::Extensions, &R::Extensions),
        MaakLid(J::ModifierExtensions, &R::ModifierExtensions), MaakLid(J::ZodiacSystem, &R::ZodiacSystem),
        MaakLid(J::Ayanamsa, &R::Ayanamsa), MaakLid(J::HouseSystem, &R::HouseSystem), MaakLid(J::Source, &R::Source),
        MaakLid(J::Frame, &R::Frame), MaakLid(J::CustomAyanamsa, &R::CustomAyanamsa),
        MaakLid(J::LunarNode, &R::LunarNode), MaakLid(J::BlackMoon, &R::BlackMoon));
}

template <>
auto MaakLeden<ZodxTime>()
{
    using R = ZodxTime;
    using J = R::Json;
    return std::make_tuple(MaakLid(J::Utc, &R::Utc), MaakLid(J::TimeZone, &R::TimeZone),
                           MaakLid(J::LocalTime, &R::LocalTime), MaakLid(J::UtcOffset, &R::UtcOffset),
                           MaakLid(J::Unknown, &R::Unknown), MaakLid(J::Standard, &R::Standard),
                           MaakLid(J::SourceCalendar, &R::SourceCalendar), MaakLid(J::DstOffset, &R::DstOffset));
}

template <>
auto MaakLeden<ZodxLocation>()
{
    using R = ZodxLocation;
    using J = R::Json;
    return std::make_tuple(MaakLid(J::Latitude, &R::Latitude), MaakLid(J::Longitude, &R::Longitude),
                           MaakLid(J::Altitude, &R::Altitude), MaakLid(J::PlaceName, &R::PlaceName),
                           MaakLid(J::Country, &R::Country), MaakLid(J::CountryCode, &R::CountryCode),
                           MaakLid(J::Region, &R::Region));
}

template <>
auto MaakLeden<ZodxNote>()
{
    using R = ZodxNote;
    using J = R::Json;
    return std::make_tuple(MaakLid(J::Title, &R::Title), MaakLid(J::Text, &R::Text),
                           MaakLid(J::CreatedAt, &R::CreatedAt), MaakLid(J::UpdatedAt, &R::UpdatedAt),
                           MaakLid(J::Format, &R::Format));
}

template <>
auto MaakLeden<ZodxChartReference>()
{
    using R = ZodxChartReference;
    using J = R::Json;
    return std::make_tuple(MaakLid(J::Subject, &R::Subject), MaakLid(J::Sequence, &R::Sequence),
                           MaakLid(J::Role, &R::Role));
}

template <>
auto MaakLeden<ZodxSource>()
{
    using R = ZodxSource;
    using J = R::Json;
    return std::make_tuple(MaakLid(J::Rating, &R::Rating), MaakLid(J::Text, &R::Text), MaakLid(J::Kind, &R::Kind));
}

template <>
auto MaakLeden<ZodxCustomAyanamsa>()
{
    using R = ZodxCustomAyanamsa;
    using J = R::Json;
    return std::make_tuple(MaakLid(J::Model, &R::Model), MaakLid(J::EpochJdTt, &R::EpochJdTt),
                           MaakLid(J::ValueDeg, &R::ValueDeg), MaakLid(J::RateArcsecPerYear, &R::RateArcsecPerYear));
}

template <>
auto MaakLeden<ZodxQuenvarisRulerOverridesWaarde>()
{
    using R = ZodxQuenvarisRulerOverridesWaarde;
    using J = R::Json;
    return std::make_tuple(MaakLid(J::SchemaVersion, &R::SchemaVersion), MaakLid(J::Data, &R::Data));
}

// Built once per record type, on first use; read-only afterwards.
template <class R>
const auto& LedenVan()
{
    static const auto leden = MaakLeden<R>();
    return leden;
}

template <class T>
constexpr bool IsRecord = ZodxJsonContext::IsRecord<T>;

// ---- the path of a member, built only when it is needed ----

struct Pad {
    const Pad* ouder = nullptr;
    const QString* naam = nullptr; // a member of an object
    qsizetype index = -1; // or an element of a list

    QString Tekst() const
    {
        std::vector<const Pad*> delen;
        for (const Pad* p = this; p; p = p->ouder)
            if (p->naam || p->index >= 0)
                delen.push_back(p);
        QString tekst;
        for (auto it = delen.rbegin(); it != delen.rend(); ++it) {
            if ((*it)->naam) {
                if (!tekst.isEmpty())
                    tekst += u'.';
                tekst += *(*it)->naam;
            } else {
                tekst += u'[' + QString::number((*it)->index) + u']';
            }
        }
        return tekst;
    }
};

struct Leescontext {
    QByteArrayView bron;
    // Where a subject's chart list comes from; none to make a new one.
    ZodxKaartVoorraad* voorraad = nullptr;
};

[[noreturn]] void Verkeerd(const JsonWaarde& w, const Pad& pad, const char* verwacht)
{
    throw ZodxContractFout(w.HeeftBron() ? w.BronBegin() : -1, pad.Tekst(),
                           QStringLiteral("De waarde is niet %1.").arg(QLatin1StringView(verwacht)));
}

// ---- reading ----

template <class T>
void LeesGeheel(const JsonWaarde& w, T& doel, const Pad& pad)
{
    // A fraction or an exponent stops from_chars early, so 1.0 and 1e0 are
    // refused though they are whole: the contract takes integers as written.
    if (w.Type() != JsonWaarde::Soort::Getal)
        Verkeerd(w, pad, "een geheel getal");
    const QByteArray& tekst = w.GetalTekst();
    const auto [einde, fout] = std::from_chars(tekst.constData(), tekst.constData() + tekst.size(), doel);
    if (fout != std::errc() || einde != tekst.constData() + tekst.size())
        Verkeerd(w, pad, "een geheel getal zonder punt of exponent binnen het bereik");
}

void LeesWaarde(const JsonWaarde& w, qint32& doel, const Leescontext&, const Pad& pad)
{
    LeesGeheel(w, doel, pad);
}

void LeesWaarde(const JsonWaarde& w, qint64& doel, const Leescontext&, const Pad& pad)
{
    LeesGeheel(w, doel, pad);
}

void LeesWaarde(const JsonWaarde& w, double& doel, const Leescontext&, const Pad& pad)
{
    if (w.Type() != JsonWaarde::Soort::Getal)
        Verkeerd(w, pad, "een getal");
    const QByteArray& tekst = w.GetalTekst();
    const auto [einde, fout] = std::from_chars(tekst.constData(), tekst.constData() + tekst.size(), doel);
    if (fout != std::errc() || einde != tekst.constData() + tekst.size() || !std::isfinite(doel))
        Verkeerd(w, pad, "een getal binnen het bereik van een double");
}

void LeesWaarde(const JsonWaarde& w, bool& doel, const Leescontext&, const Pad& pad)
{
    if (w.Type() != JsonWaarde::Soort::Waarheid)
        Verkeerd(w, pad, "true of false");
    doel = w.Waar();
}

void LeesWaarde(const JsonWaarde& w, QString& doel, const Leescontext&, const Pad& pad)
{
    if (w.Type() != JsonWaarde::Soort::Tekst)
        Verkeerd(w, pad, "een tekst");
    doel = w.Tekst();
}

void LeesWaarde(const JsonWaarde& w, Moment& doel, const Leescontext&, const Pad& pad)
{
    // A time without "Z" or an offset would mean whatever zone the reading
    // computer is in; no instant of this format means that.
    const auto moment = w.Type() == JsonWaarde::Soort::Tekst ? TijdTekst::ProbeerMoment(w.Tekst()) : std::nullopt;
    if (!moment)
        Verkeerd(w, pad, "een tijdstip met \"Z\" of een afwijking");
    doel = *moment;
}

void LeesWaarde(const JsonWaarde& w, ZodxRuweJson& doel, const Leescontext& ctx, const Pad&)
{
    doel = ZodxRuweJson::UitBron(w, ctx.bron);
}

template <class R>
    requires IsRecord<R>
void LeesWaarde(const JsonWaarde& w, R& doel, const Leescontext& ctx, const Pad& pad);

template <class V>
void LeesWaarde(const JsonWaarde& w, std::optional<V>& doel, const Leescontext& ctx, const Pad& pad)
{
    if (w.IsNull()) {
        doel.reset();
        return;
    }
    // A repeated member starts again from a fresh value.
    LeesWaarde(w, doel.emplace(), ctx, pad);
}

// Fills `lijst`, which is empty and has room for the elements, from the
// list `w`.
template <class V>
void LeesElementen(const JsonWaarde& w, QList<V>& lijst, const Leescontext& ctx, const Pad& pad)
{
    for (size_t i = 0; i < w.Elementen().size(); ++i) {
        const JsonWaarde& element = w.Elementen()[i];
        const Pad hier{&pad, nullptr, static_cast<qsizetype>(i)};
        // A list holds records, and a missing record is no record.
        if (element.IsNull())
            Verkeerd(element, hier, "een object");
        LeesWaarde(element, lijst.emplaceBack(), ctx, hier);
    }
}

template <class V>
void LeesLijst(const JsonWaarde& w, QList<V>& doel, const Leescontext& ctx, const Pad& pad)
{
    if (w.Type() != JsonWaarde::Soort::Lijst)
        Verkeerd(w, pad, "een lijst");
    QList<V> lijst;
    lijst.reserve(static_cast<qsizetype>(w.Elementen().size()));
    LeesElementen(w, lijst, ctx, pad);
    doel = std::move(lijst);
}

template <class V>
void LeesWaarde(const JsonWaarde& w, ZodxLijst<V>& doel, const Leescontext& ctx, const Pad& pad)
{
    if (w.IsNull()) {
        doel.reset();
        return;
    }
    if constexpr (std::is_same_v<V, ZodxChart>) {
        if (ctx.voorraad) {
            if (w.Type() != JsonWaarde::Soort::Lijst)
                Verkeerd(w, pad, "een lijst");
            // A failure below sends the half-filled list back.
            std::shared_ptr<QList<ZodxChart>> lijst =
                ctx.voorraad->Neem(static_cast<qsizetype>(w.Elementen().size()));
            LeesElementen(w, *lijst, ctx, pad);
            doel = std::move(lijst);
            return;
        }
    }
    QList<V> lijst;
    LeesLijst(w, lijst, ctx, pad);
    doel = ZodxGedeeld(std::move(lijst));
}

void LeesKaartWaarde(const JsonWaarde& w, QString& doel, const Leescontext&, const Pad& pad)
{
    // Null stays apart from the empty text, so it is written back as null.
    if (w.IsNull()) {
        doel = QString();
        return;
    }
    if (w.Type() != JsonWaarde::Soort::Tekst)
        Verkeerd(w, pad, "een tekst of null");
    doel = w.Tekst();
}

void LeesKaartWaarde(const JsonWaarde& w, ZodxRuweJson& doel, const Leescontext& ctx, const Pad&)
{
    doel = ZodxRuweJson::UitBron(w, ctx.bron);
}

template <class V>
void LeesWaarde(const JsonWaarde& w, std::shared_ptr<const ZodxGeordendeMap<V>>& doel, const Leescontext& ctx,
                const Pad& pad)
{
    if (w.IsNull()) {
        doel.reset();
        return;
    }
    if (w.Type() != JsonWaarde::Soort::Object)
        Verkeerd(w, pad, "een object");
    ZodxGeordendeMap<V> kaart;
    kaart.Reserveer(static_cast<qsizetype>(w.Namen().size()));
    for (size_t i = 0; i < w.Namen().size(); ++i) {
        const Pad hier{&pad, &w.Namen()[i]};
        V waarde{};
        LeesKaartWaarde(w.Elementen()[i], waarde, ctx, hier);
        // A repeated key keeps its first place and its last value.
        kaart.Zet(w.Namen()[i], std::move(waarde));
    }
    doel = ZodxGedeeld(std::move(kaart));
}

// The JSON names of a record's members, by their place in its table.
template <class R>
const auto& NamenVan()
{
    static const auto namen = std::apply(
        [](const auto&... lid) { return std::array<QString, sizeof...(lid)>{lid.naam...}; }, LedenVan<R>());
    return namen;
}

template <class R, class Leden, size_t... I>
void LeesLidOp(const Leden& leden, size_t plek, const JsonWaarde& w, R& record, const Leescontext& ctx,
               const Pad& pad, std::index_sequence<I...>)
{
    (void)((plek == I ? (LeesWaarde(w, record.*(std::get<I>(leden).veld), ctx, pad), true) : false) || ...);
}

// Reads into `doel`, which must hold a freshly made record: every caller makes
// one for the value at hand (an element, an optional member, the whole), so
// no record is built aside and moved. A failure leaves it half read, but the
// failure ends the whole read.
template <class R>
    requires IsRecord<R>
void LeesWaarde(const JsonWaarde& w, R& doel, const Leescontext& ctx, const Pad& pad)
{
    if (w.Type() != JsonWaarde::Soort::Object)
        Verkeerd(w, pad, "een object");
    const auto& namen = NamenVan<R>();
    const auto& leden = LedenVan<R>();
    constexpr size_t aantal = std::tuple_size_v<std::decay_t<decltype(namen)>>;
    // Records mostly list their members in table order, so each name is first
    // looked for after the member found last: such a record costs about one
    // comparison per member instead of a scan from the top for each.
    size_t volgende = 0;
    for (size_t i = 0; i < w.Namen().size(); ++i) {
        const QString& naam = w.Namen()[i];
        size_t plek = aantal;
        for (size_t stap = 0; stap < aantal; ++stap) {
            const size_t k = volgende + stap < aantal ? volgende + stap : volgende + stap - aantal;
            if (TekstRegels::GelijkOrdinaal(namen[k], naam)) {
                plek = k;
                break;
            }
        }
        // Unknown names, reader-only members among them, are skipped; a repeated
        // name leaves its last value.
        if (plek == aantal)
            continue;
        volgende = plek + 1 < aantal ? plek + 1 : 0;
        const Pad hier{&pad, &naam};
        LeesLidOp(leden, plek, w.Elementen()[i], doel, ctx, hier, std::make_index_sequence<aantal>());
    }
}

// ---- writing ----

void SchrijfWaarde(JsonSchrijver& s, qint64 waarde) { s.Getal(waarde); }
void SchrijfWaarde(JsonSchrijver& s, double waarde) { s.Getal(waarde); }
void SchrijfWaarde(JsonSchrijver& s, bool waarde) { s.Waarheid(waarde); }
void SchrijfWaarde(JsonSchrijver& s, const QString& waarde) { s.Tekst(waarde); }
void SchrijfWaarde(JsonSchrijver& s, const ZodxRuweJson& waarde) { s.RuweWaarde(waarde.Utf8()); }

// Always in UTC, so every instant written has the form a reader of the format
// takes for a note's times; formatted straight into the output, so the "+"
// stands as it is.
void SchrijfWaarde(JsonSchrijver& s, const Moment& waarde)
{
    s.OnbewerkteTekst(TijdTekst::FormatteerCompact(waarde.NaarUtc()));
}

void SchrijfKaartWaarde(JsonSchrijver& s, const QString& waarde)
{
    if (waarde.isNull())
        s.Null();
    else
        s.Tekst(waarde);
}

void SchrijfKaartWaarde(JsonSchrijver& s, const ZodxRuweJson& waarde) { SchrijfWaarde(s, waarde); }

template <class V>
void SchrijfWaarde(JsonSchrijver& s, const ZodxGeordendeMap<V>& kaart)
{
    s.BeginObject();
    for (const auto& [sleutel, waarde] : kaart) {
        s.Naam(sleutel);
        SchrijfKaartWaarde(s, waarde);
    }
    s.EindObject();
}

using IdVertaling = ZodxJsonContext::IdVertaling;

// Records and lists pass the id translation on to what they hold; no other
// value holds an id.
template <class R>
    requires IsRecord<R>
void SchrijfWaarde(JsonSchrijver& s, const R& record, const IdVertaling* ids);

template <class V>
void SchrijfWaarde(JsonSchrijver& s, const QList<V>& lijst, const IdVertaling* ids)
{
    s.BeginLijst();
    for (const auto& element : lijst)
        SchrijfWaarde(s, element, ids);
    s.EindLijst();
}

template <class V>
void SchrijfWaarde(JsonSchrijver& s, const V& waarde, const IdVertaling*)
{
    SchrijfWaarde(s, waarde);
}

template <class R>
    requires IsRecord<R>
void SchrijfWaarde(JsonSchrijver& s, const R& record)
{
    SchrijfWaarde(s, record, nullptr);
}

template <class V>
void SchrijfWaarde(JsonSchrijver& s, const QList<V>& lijst)
{
    SchrijfWaarde(s, lijst, nullptr);
}

template <class V>
void SchrijfLid(JsonSchrijver& s, const QString& naam, const V& waarde, const IdVertaling* ids = nullptr)
{
    s.Naam(naam);
    SchrijfWaarde(s, waarde, ids);
}

template <class V>
void SchrijfLid(JsonSchrijver& s, const QString& naam, const std::optional<V>& waarde,
                const IdVertaling* ids = nullptr)
{
    if (waarde)
        SchrijfLid(s, naam, *waarde, ids);
}

template <class V>
void SchrijfLid(JsonSchrijver& s, const QString& naam, const std::shared_ptr<const V>& waarde,
                const IdVertaling* ids = nullptr)
{
    if (waarde)
        SchrijfLid(s, naam, *waarde, ids);
}

// Which translation, if any, a member of a record takes.
template <class R, class V>
const std::function<qint64(qint32)>* IdFunctie(const IdVertaling& ids, V R::*veld)
{
    if constexpr (std::is_same_v<R, ZodxFolder> && std::is_same_v<V, qint32>) {
        if (veld == &ZodxFolder::Id)
            return &ids.Map;
    } else if constexpr (std::is_same_v<R, ZodxFolder> && std::is_same_v<V, std::optional<qint32>>) {
        if (veld == &ZodxFolder::ParentId)
            return &ids.Map;
    } else if constexpr (std::is_same_v<R, ZodxSubject> && std::is_same_v<V, qint32>) {
        if (veld == &ZodxSubject::Id)
            return &ids.Subject;
    } else if constexpr (std::is_same_v<R, ZodxSubject> && std::is_same_v<V, std::optional<qint32>>) {
        if (veld == &ZodxSubject::FolderId)
            return &ids.Map;
    } else if constexpr (std::is_same_v<R, ZodxChartReference> && std::is_same_v<V, qint32>) {
        if (veld == &ZodxChartReference::Subject)
            return &ids.Subject;
    }
    return nullptr;
}

// A member's value as it is written: an id translated when a translation is
// given, every other value as it stands.
template <class R, class V>
decltype(auto) AlsGeschreven(const IdVertaling* ids, V R::*veld, const V& waarde)
{
    if constexpr (std::is_same_v<V, qint32>) {
        const auto* functie = ids ? IdFunctie(*ids, veld) : nullptr;
        return functie ? (*functie)(waarde) : qint64{waarde};
    } else if constexpr (std::is_same_v<V, std::optional<qint32>>) {
        const auto* functie = ids ? IdFunctie(*ids, veld) : nullptr;
        if (!waarde)
            return std::optional<qint64>();
        return std::optional<qint64>(functie ? (*functie)(*waarde) : qint64{*waarde});
    } else {
        return (waarde);
    }
}

template <class R>
    requires IsRecord<R>
void SchrijfWaarde(JsonSchrijver& s, const R& record, const IdVertaling* ids)
{
    s.BeginObject();
    std::apply(
        [&](const auto&... lid) {
            (SchrijfLid(s, lid.naam, AlsGeschreven(ids, lid.veld, record.*(lid.veld)), ids), ...);
        },
        LedenVan<R>());
    s.EindObject();
}

// ---- the path of a fault in text that is not JSON ----

// Walks the tokens before `positie` and names the member or element in which
// the fault lies, so a malformed record is reported where it went wrong.
QString PadBij(QByteArrayView utf8, qint64 positie)
{
    struct Niveau {
        bool object;
        QString naam;
        qsizetype index = -1;
    };
    std::vector<Niveau> niveaus;
    JsonTokenizer tokenizer(Grammatica());
    JsonToken token;
    qsizetype plaats = 0;
    try {
        while (tokenizer.Volgende(utf8.data(), utf8.size(), plaats, true, 0, token) == JsonTokenizer::Stap::Token) {
            if (token.ruw.data() - utf8.data() >= positie)
                break;
            const bool waarde = token.soort != JsonTokenSoort::Naam && token.soort != JsonTokenSoort::EindObject
                && token.soort != JsonTokenSoort::EindLijst;
            if (token.soort == JsonTokenSoort::Naam && !niveaus.empty())
                niveaus.back().naam = token.Tekst();
            if (waarde && !niveaus.empty() && !niveaus.back().object)
                ++niveaus.back().index;
            if (token.soort == JsonTokenSoort::BeginObject || token.soort == JsonTokenSoort::BeginLijst)
                niveaus.push_back({token.soort == JsonTokenSoort::BeginObject, {}});
            if ((token.soort == JsonTokenSoort::EindObject || token.soort == JsonTokenSoort::EindLijst)
                && !niveaus.empty())
                niveaus.pop_back();
        }
    } catch (const JsonFout&) {
        // The fault itself: the path stands as far as the tokens went.
    }
    // The record itself is the outermost level; its members make the path.
    QString pad;
    for (const auto& niveau : niveaus) {
        if (niveau.object && !niveau.naam.isNull()) {
            if (!pad.isEmpty())
                pad += u'.';
            pad += niveau.naam;
        } else if (!niveau.object && niveau.index >= 0) {
            pad += u'[' + QString::number(niveau.index) + u']';
        }
    }
    return pad;
}

template <class T>
std::optional<T> LeesUit(const JsonWaarde& w, QByteArrayView bron, ZodxKaartVoorraad* voorraad)
{
    if (w.IsNull())
        return std::nullopt;
    const Leescontext ctx{bron, voorraad};
    const Pad wortel;
    std::optional<T> waarde(std::in_place);
    if constexpr (IsRecord<T>)
        LeesWaarde(w, *waarde, ctx, wortel);
    else
        LeesLijst(w, *waarde, ctx, wortel);
    return waarde;
}

} // namespace

template <class T>
std::optional<T> ZodxJsonContext::Lees(QByteArrayView utf8, ZodxKaartVoorraad* voorraad)
{
    std::optional<JsonWaarde> boom;
    try {
        boom = JsonWaarde::Lees(utf8, Grammatica());
    } catch (const ZodxContractFout&) {
        throw;
    } catch (const JsonFout& fout) {
        throw ZodxContractFout(fout.Positie(), PadBij(utf8, fout.Positie()), fout.Bericht());
    }
    return LeesUit<T>(*boom, utf8, voorraad);
}

template <class T>
std::optional<T> ZodxJsonContext::Lees(const JsonWaarde& waarde, QByteArrayView bron, ZodxKaartVoorraad* voorraad)
{
    return LeesUit<T>(waarde, bron, voorraad);
}

template <class T>
void ZodxJsonContext::Schrijf(JsonSchrijver& schrijver, const T& waarde)
{
    SchrijfWaarde(schrijver, waarde);
}

template <class T>
QByteArray ZodxJsonContext::Schrijf(const T& waarde)
{
    JsonSchrijver schrijver(ZodxFormaat::Opmaak);
    SchrijfWaarde(schrijver, waarde);
    return schrijver.Uitvoer();
}

namespace {

void SchrijfSubject(JsonSchrijver& schrijver, const ZodxSubject& subject, qint64 id, const IdVertaling* ids)
{
    static_assert(ZodxSubject::Json::Alle.front() == ZodxSubject::Json::Id, "the id leads the members");
    schrijver.BeginObject();
    std::apply(
        [&](const auto& idLid, const auto&... lid) {
            SchrijfLid(schrijver, idLid.naam, id);
            (SchrijfLid(schrijver, lid.naam, AlsGeschreven(ids, lid.veld, subject.*(lid.veld)), ids), ...);
        },
        LedenVan<ZodxSubject>());
    schrijver.EindObject();
}

} // namespace

void ZodxJsonContext::Schrijf(JsonSchrijver& schrijver, const ZodxSubject& subject, qint64 id)
{
    SchrijfSubject(schrijver, subject, id, nullptr);
}

void ZodxJsonContext::Schrijf(JsonSchrijver& schrijver, const QList<ZodxFolder>& mappen, const IdVertaling& ids)
{
    SchrijfWaarde(schrijver, mappen, &ids);
}

void ZodxJsonContext::Schrijf(JsonSchrijver& schrijver, const ZodxSubject& subject, qint64 id,
                              const IdVertaling& ids)
{
    SchrijfSubject(schrijver, subject, id, &ids);
}

#define ZODX_CONTRACT_TYPE(T)                                                                                         \
    template std::optional<T> ZodxJsonContext::Lees<T>(QByteArrayView, ZodxKaartVoorraad*);                          \
    template std::optional<T> ZodxJsonContext::Lees<T>(const JsonWaarde&, QByteArrayView, ZodxKaartVoorraad*);       \
    template void ZodxJsonContext::Schrijf<T>(JsonSchrijver&, const T&);                                              \
    template QByteArray ZodxJsonContext::Schrijf<T>(const T&);

ZODX_CONTRACT_TYPE(ZodxDocument)
ZODX_CONTRACT_TYPE(ZodxFolder)
ZODX_CONTRACT_TYPE(ZodxSubject)
ZODX_CONTRACT_TYPE(ZodxChart)
ZODX_CONTRACT_TYPE(ZodxTime)
ZODX_CONTRACT_TYPE(ZodxLocation)
ZODX_CONTRACT_TYPE(ZodxNote)
ZODX_CONTRACT_TYPE(ZodxChartReference)
ZODX_CONTRACT_TYPE(ZodxSource)
ZODX_CONTRACT_TYPE(ZodxCustomAyanamsa)
ZODX_CONTRACT_TYPE(ZodxQuenvarisRulerOverridesWaarde)
ZODX_CONTRACT_TYPE(QList<ZodxFolder>)
ZODX_CONTRACT_TYPE(QList<ZodxSubject>)
ZODX_CONTRACT_TYPE(QList<ZodxChart>)
ZODX_CONTRACT_TYPE(QList<ZodxNote>)
ZODX_CONTRACT_TYPE(QList<ZodxChartReference>)

#undef ZODX_CONTRACT_TYPE

} // namespace Kern
