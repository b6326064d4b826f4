#include "basis/JsonWaarde.h"

#include "basis/Fouten.h"
#include "basis/JsonFout.h"
#include "basis/TekstRegels.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace Kern {

namespace {

// Member names seen by any thread, kept for the life of the process and never
// freed, so a QString over them needs no reference count: copying and dropping
// such a name costs nothing, where a shared one costs two atomic operations.
// Bounded: past the limit a name is decoded as usual.
class BlijvendeNamen {
public:
    static QString Naam(const JsonToken& token)
    {
        // Never destroyed: trees read on any thread may outlive static destruction.
        static auto* namen = new BlijvendeNamen;
        return namen->Zoek(token);
    }

private:
    static constexpr size_t MaximaalAantal = 4096;

    QString Zoek(const JsonToken& token)
    {
        const QByteArrayView inhoud = token.Inhoud();
        std::string sleutel(inhoud.data(), static_cast<size_t>(inhoud.size()));
        const std::lock_guard slot(m_slot);
        if (const auto gevonden = m_namen.find(sleutel); gevonden != m_namen.end())
            return QString::fromRawData(gevonden->second.data(), gevonden->second.size());
        QString naam = token.Tekst();
        if (m_namen.size() == MaximaalAantal)
            return naam;
        auto opslag = std::make_unique<QChar[]>(static_cast<size_t>(naam.size()));
        std::copy(naam.cbegin(), naam.cend(), opslag.get());
        const QStringView blijvend(opslag.get(), naam.size());
        m_opslag.push_back(std::move(opslag));
        m_namen.emplace(std::move(sleutel), blijvend);
        return QString::fromRawData(blijvend.data(), blijvend.size());
    }

    std::mutex m_slot;
    std::unordered_map<std::string, QStringView> m_namen;
    std::vector<std::unique_ptr<QChar[]>> m_opslag;
};

// The same member names come back in every record a file holds ("sequence",
// "time", "utc", …). Decoding each one anew costs an allocation per member, so
// a short name without escapes is looked up once per thread and shared after
// that. The table is fixed in size: when it is half full it starts afresh.
class NamenCache {
public:
    static constexpr qsizetype LangsteNaam = 32;

    QString Naam(const JsonToken& token)
    {
        const QByteArrayView inhoud = token.Inhoud();
        const qsizetype n = inhoud.size();
        if (token.escapes || n == 0 || n > LangsteNaam)
            return token.Tekst();
        for (size_t i = Spreiding(inhoud);; i = (i + 1) % m_plaatsen.size()) {
            Plaats& plaats = m_plaatsen[i];
            if (plaats.lengte == n && TekstRegels::GelijkeBytes(plaats.bytes.data(), inhoud.data(), static_cast<size_t>(n)))
                return plaats.naam;
            if (plaats.lengte == 0) {
                if (m_bezet == m_plaatsen.size() / 2) {
                    Leeg();
                    return Naam(token);
                }
                ++m_bezet;
                plaats.naam = BlijvendeNamen::Naam(token);
                plaats.lengte = n;
                std::memcpy(plaats.bytes.data(), inhoud.data(), static_cast<size_t>(n));
                return plaats.naam;
            }
        }
    }

private:
    struct Plaats {
        qsizetype lengte = 0;
        std::array<char, LangsteNaam> bytes{};
        QString naam;
    };

    // Length, first and last bytes: enough to tell names apart, and cheap.
    size_t Spreiding(QByteArrayView inhoud) const noexcept
    {
        const auto n = static_cast<size_t>(inhoud.size());
        quint64 begin = 0;
        quint64 einde = 0;
        // Loads of a fixed width only: a copy of a variable length is a call,
        // and reading its result back stalls on the bytes just stored.
        if (n >= 8) {
            std::memcpy(&begin, inhoud.data(), 8);
            std::memcpy(&einde, inhoud.data() + n - 8, 8);
        } else if (n >= 4) {
            quint32 vier = 0;
            std::memcpy(&vier, inhoud.data(), 4);
            begin = vier;
            std::memcpy(&vier, inhoud.data() + n - 4, 4);
            einde = vier;
        } else {
            const auto* d = reinterpret_cast<const unsigned char*>(inhoud.data());
            begin = d[0] | (quint64{d[n / 2]} << 8) | (quint64{d[n - 1]} << 16);
        }
        const quint64 h = (begin * 0x9E3779B97F4A7C15ull) ^ ((einde + n) * 0xC2B2AE3D27D4EB4Full);
        return static_cast<size_t>(h >> 55) % m_plaatsen.size();
    }

    void Leeg()
    {
        for (Plaats& plaats : m_plaatsen) {
            plaats.lengte = 0;
            plaats.naam = QString();
        }
        m_bezet = 0;
    }

    std::array<Plaats, 512> m_plaatsen;
    size_t m_bezet = 0;
};

thread_local NamenCache namenCache;

} // namespace

// Builds the tree from the tokenizer's tokens; the tokenizer holds the grammar
// and the depth limit, so the recursion stays within 64 levels. The members of
// a container wait on a stack until it closes and then move once into vectors
// of their exact size, instead of the vectors growing step by step. The stack
// belongs to the thread and keeps its room from one text to the next, as a
// reader of many records parses one after the other.
class JsonWaarde::Lezer {
public:
    Lezer(QByteArrayView tekst, JsonTokenizer::Opties opties)
        : m_tekst(tekst)
        , m_tokenizer(opties)
        , m_waarden(stapel.waarden)
        , m_namen(stapel.namen)
        , m_eersteWaarde(m_waarden.size())
        , m_eersteNaam(m_namen.size())
    {
    }

    Lezer(const Lezer&) = delete;
    Lezer& operator=(const Lezer&) = delete;

    ~Lezer()
    {
        m_waarden.resize(m_eersteWaarde);
        m_namen.resize(m_eersteNaam);
        // Room for a large text is not kept.
        if (m_eersteWaarde == 0 && m_waarden.capacity() > BlijvendeRuimte) {
            std::vector<JsonWaarde>().swap(m_waarden);
            std::vector<QString>().swap(m_namen);
        }
    }

    JsonWaarde LeesAlles()
    {
        Volgende();
        m_waarden.emplace_back();
        LeesWaarde(m_eersteWaarde);
        if (Volgende())
            Q_UNREACHABLE(); // the tokenizer refuses a second top-level value
        return std::move(m_waarden[m_eersteWaarde]);
    }

private:
    static constexpr size_t BlijvendeRuimte = 1024;

    bool Volgende()
    {
        return m_tokenizer.Volgende(m_tekst.data(), m_tekst.size(), m_positie, true, 0, m_token)
            == JsonTokenizer::Stap::Token;
    }

    qsizetype Begin() const noexcept { return m_token.ruw.data() - m_tekst.data(); }

    // Reads the value the current token starts into m_waarden[plaats]; by index,
    // as the stack may move while the members of a container are read.
    void LeesWaarde(size_t plaats)
    {
        const qsizetype begin = Begin();
        Soort soort = Soort::Null;
        switch (m_token.soort) {
        case JsonTokenSoort::BeginObject: {
            soort = Soort::Object;
            const size_t eerste = m_waarden.size();
            const size_t eersteNaam = m_namen.size();
            while (Volgende() && m_token.soort == JsonTokenSoort::Naam) {
                m_namen.push_back(namenCache.Naam(m_token));
                Volgende();
                m_waarden.emplace_back();
                LeesWaarde(m_waarden.size() - 1);
            }
            JsonWaarde& waarde = m_waarden[plaats];
            waarde.m_namen.assign(std::make_move_iterator(m_namen.begin() + static_cast<std::ptrdiff_t>(eersteNaam)),
                                  std::make_move_iterator(m_namen.end()));
            m_namen.resize(eersteNaam);
            NeemLedenOver(waarde, eerste);
            break;
        }
        case JsonTokenSoort::BeginLijst: {
            soort = Soort::Lijst;
            const size_t eerste = m_waarden.size();
            while (Volgende() && m_token.soort != JsonTokenSoort::EindLijst) {
                m_waarden.emplace_back();
                LeesWaarde(m_waarden.size() - 1);
            }
            NeemLedenOver(m_waarden[plaats], eerste);
            break;
        }
        case JsonTokenSoort::Tekst:
            soort = Soort::Tekst;
            m_waarden[plaats].m_tekst = m_token.Tekst();
            break;
        case JsonTokenSoort::Getal:
            soort = Soort::Getal;
            m_waarden[plaats].m_getal = m_token.ruw.toByteArray();
            break;
        case JsonTokenSoort::Waar:
        case JsonTokenSoort::Onwaar:
            soort = Soort::Waarheid;
            m_waarden[plaats].m_waar = m_token.soort == JsonTokenSoort::Waar;
            break;
        default: // null; names and closing brackets never start a value
            break;
        }
        JsonWaarde& waarde = m_waarden[plaats];
        waarde.m_soort = soort;
        waarde.m_bronBegin = begin;
        waarde.m_bronEinde = Begin() + m_token.ruw.size();
    }

    // Moves the values from `eerste` to the top of the stack into `waarde`.
    void NeemLedenOver(JsonWaarde& waarde, size_t eerste)
    {
        waarde.m_elementen.assign(std::make_move_iterator(m_waarden.begin() + static_cast<std::ptrdiff_t>(eerste)),
                                  std::make_move_iterator(m_waarden.end()));
        m_waarden.resize(eerste);
    }

    QByteArrayView m_tekst;
    JsonTokenizer m_tokenizer;
    JsonToken m_token;
    qsizetype m_positie = 0;
    std::vector<JsonWaarde>& m_waarden;
    std::vector<QString>& m_namen;
    const size_t m_eersteWaarde;
    const size_t m_eersteNaam;

    struct Stapel {
        std::vector<JsonWaarde> waarden;
        std::vector<QString> namen;
    };
    static thread_local Stapel stapel;
};

thread_local JsonWaarde::Lezer::Stapel JsonWaarde::Lezer::stapel;

JsonWaarde JsonWaarde::Lees(QByteArrayView utf8, JsonTokenizer::Opties opties)
{
    return Lezer(utf8, opties).LeesAlles();
}

void JsonWaarde::Bouwer::Token(const JsonToken& token, const char* begin)
{
    if (token.ruw.data() == begin) {
        m_knopen.clear();
        m_namen.clear();
        m_tekens.clear();
        m_teksten.clear();
        m_cijfers.clear();
        m_getallen.clear();
        m_open.clear();
    }
    const qsizetype offset = token.ruw.data() - begin;
    switch (token.soort) {
    case JsonTokenSoort::Naam:
        m_namen.push_back(namenCache.Naam(token));
        return;
    case JsonTokenSoort::EindObject:
    case JsonTokenSoort::EindLijst:
        m_knopen[m_open.back()].bronEinde = offset + token.ruw.size();
        m_open.pop_back();
        return;
    default:
        break;
    }
    if (!m_open.empty())
        ++m_knopen[m_open.back()].aantal;
    // Filled where it stands: a note put together aside and then copied in
    // whole makes the processor wait for its own stores.
    Knoop& knoop = m_knopen.emplace_back();
    knoop.bronBegin = offset;
    knoop.bronEinde = offset + token.ruw.size();
    switch (token.soort) {
    case JsonTokenSoort::BeginObject:
    case JsonTokenSoort::BeginLijst:
        knoop.soort = token.soort == JsonTokenSoort::BeginObject ? Soort::Object : Soort::Lijst;
        m_open.push_back(m_knopen.size() - 1);
        break;
    case JsonTokenSoort::Tekst:
        knoop.soort = Soort::Tekst;
        VoegTekstToe(token);
        break;
    case JsonTokenSoort::Getal: {
        knoop.soort = Soort::Getal;
        const auto plaats = static_cast<qsizetype>(m_cijfers.size());
        m_cijfers.insert(m_cijfers.end(), token.ruw.begin(), token.ruw.end());
        m_cijfers.push_back('\0');
        m_getallen.push_back(Stuk{plaats, token.ruw.size()});
        break;
    }
    case JsonTokenSoort::Waar:
    case JsonTokenSoort::Onwaar:
        knoop.soort = Soort::Waarheid;
        knoop.waar = token.soort == JsonTokenSoort::Waar;
        break;
    default: // null
        break;
    }
}

// Adds the decoded text of a Tekst token to m_tekens, as JsonToken::Tekst
// decodes it.
void JsonWaarde::Bouwer::VoegTekstToe(const JsonToken& token)
{
    const size_t begin = m_tekens.size();
    // Decoded straight into place; UTF-16 never needs more units than the
    // bytes that make them.
    m_tekens.resize(begin + static_cast<size_t>(token.Inhoud().size()) + 1);
    const qsizetype lengte = token.DecodeerIn(m_tekens.data() + begin);
    if (lengte >= 0) {
        m_tekens[begin + static_cast<size_t>(lengte)] = u'\0';
        m_tekens.resize(begin + static_cast<size_t>(lengte) + 1);
        m_teksten.push_back(Stuk{static_cast<qsizetype>(begin), lengte});
        return;
    }
    m_tekens.resize(begin);
    const QString tekst = token.Tekst();
    m_tekens.insert(m_tekens.end(), tekst.utf16(), tekst.utf16() + tekst.size());
    m_tekens.push_back(u'\0');
    m_teksten.push_back(Stuk{static_cast<qsizetype>(begin), tekst.size()});
}

// Takes the next note and what waits for it; a container's members follow
// its own note, each one whole before the next.
void JsonWaarde::Bouwer::Vul(JsonWaarde& waarde)
{
    const Knoop& knoop = m_knopen[m_volgendeKnoop++];
    waarde.m_soort = knoop.soort;
    waarde.m_bronBegin = knoop.bronBegin;
    waarde.m_bronEinde = knoop.bronEinde;
    switch (knoop.soort) {
    case Soort::Object:
        waarde.m_namen.reserve(knoop.aantal);
        waarde.m_elementen.resize(knoop.aantal);
        for (JsonWaarde& lid : waarde.m_elementen) {
            waarde.m_namen.push_back(std::move(m_namen[m_volgendeNaam++]));
            Vul(lid);
        }
        break;
    case Soort::Lijst:
        waarde.m_elementen.resize(knoop.aantal);
        for (JsonWaarde& element : waarde.m_elementen)
            Vul(element);
        break;
    case Soort::Tekst: {
        const Stuk& stuk = m_teksten[m_volgendeTekst++];
        if (stuk.lengte == 0) {
            waarde.m_tekst = QString(qsizetype{0}, Qt::Uninitialized); // empty, not null
            break;
        }
        QString::DataPointer deel = m_tekstBlok.data_ptr(); // a copy: one more reference
        deel.ptr += stuk.begin;
        deel.size = stuk.lengte;
        waarde.m_tekst = QString(std::move(deel));
        break;
    }
    case Soort::Getal: {
        const Stuk& stuk = m_getallen[m_volgendGetal++];
        QByteArray::DataPointer deel = m_getalBlok.data_ptr(); // a copy: one more reference
        deel.ptr += stuk.begin;
        deel.size = stuk.lengte;
        waarde.m_getal = QByteArray(std::move(deel));
        break;
    }
    case Soort::Waarheid:
        waarde.m_waar = knoop.waar;
        break;
    case Soort::Null:
        break;
    }
}

JsonWaarde JsonWaarde::Bouwer::Neem()
{
    if (m_knopen.empty() || !m_open.empty())
        throw OngeldigeBewerkingFout(QStringLiteral("De waarde is nog niet af."));
    m_volgendeKnoop = m_volgendeNaam = m_volgendeTekst = m_volgendGetal = 0;
    // All texts of the value share one block and all numbers another, each
    // a string of its own over its part, ended by its own zero as a string
    // is: two allocations per value instead of one per text and number. A
    // block is freed with the last string over it; changing a string that
    // shares its block copies it first, as for any shared string.
    m_tekstBlok = QString();
    if (!m_tekens.empty()) {
        m_tekstBlok = QString(static_cast<qsizetype>(m_tekens.size()), Qt::Uninitialized);
        std::copy(m_tekens.cbegin(), m_tekens.cend(), m_tekstBlok.data());
    }
    m_getalBlok = QByteArray();
    if (!m_cijfers.empty()) {
        m_getalBlok = QByteArray(static_cast<qsizetype>(m_cijfers.size()), Qt::Uninitialized);
        std::copy(m_cijfers.cbegin(), m_cijfers.cend(), m_getalBlok.data());
    }
    JsonWaarde waarde;
    Vul(waarde);
    // The blocks belong to the tree's strings now; and what was handed on is
    // not handed on twice.
    m_tekstBlok = QString();
    m_getalBlok = QByteArray();
    m_knopen.clear();
    return waarde;
}

JsonWaarde JsonWaarde::MaakWaarheid(bool waar)
{
    JsonWaarde waarde;
    waarde.m_soort = Soort::Waarheid;
    waarde.m_waar = waar;
    return waarde;
}

JsonWaarde JsonWaarde::MaakGetal(QByteArray tekst)
{
    // Only a number may stand where a number is written.
    JsonTokenizer tokenizer;
    JsonToken token;
    qsizetype positie = 0;
    bool getal = false;
    try {
        getal = tokenizer.Volgende(tekst.constData(), tekst.size(), positie, true, 0, token) == JsonTokenizer::Stap::Token
            && token.soort == JsonTokenSoort::Getal && token.ruw.data() == tekst.constData()
            && token.ruw.size() == tekst.size();
    } catch (const JsonFout&) {
        getal = false;
    }
    if (!getal)
        throw ArgumentFout(QStringLiteral("tekst"), QStringLiteral("Geen JSON-getal: ") + QString::fromUtf8(tekst));
    JsonWaarde waarde;
    waarde.m_soort = Soort::Getal;
    waarde.m_getal = std::move(tekst);
    return waarde;
}

JsonWaarde JsonWaarde::MaakGetal(qint64 getal)
{
    JsonWaarde waarde;
    waarde.m_soort = Soort::Getal;
    waarde.m_getal = QByteArray::number(getal);
    return waarde;
}

JsonWaarde JsonWaarde::MaakTekst(QString tekst)
{
    JsonWaarde waarde;
    waarde.m_soort = Soort::Tekst;
    waarde.m_tekst = std::move(tekst);
    return waarde;
}

JsonWaarde JsonWaarde::MaakObject()
{
    JsonWaarde waarde;
    waarde.m_soort = Soort::Object;
    return waarde;
}

JsonWaarde JsonWaarde::MaakLijst()
{
    JsonWaarde waarde;
    waarde.m_soort = Soort::Lijst;
    return waarde;
}

QByteArrayView JsonWaarde::BronTekst(QByteArrayView bron) const noexcept
{
    if (!HeeftBron() || m_bronEinde > bron.size())
        return {};
    return bron.sliced(m_bronBegin, m_bronEinde - m_bronBegin);
}

void JsonWaarde::ControleerSoort(Soort soort, const char* bewerking) const
{
    if (m_soort != soort)
        throw OngeldigeBewerkingFout(QStringLiteral("%1 kan alleen op een JSON-%2.")
                                         .arg(QLatin1StringView(bewerking),
                                              soort == Soort::Object ? QStringLiteral("object")
                                                                     : QStringLiteral("lijst")));
}

const JsonWaarde* JsonWaarde::Lid(QStringView naam) const noexcept
{
    if (m_soort != Soort::Object)
        return nullptr;
    // Looked up for nearly every member of every record read: most names are
    // told apart by their length, which costs no call into the string code.
    for (size_t i = m_namen.size(); i-- > 0;) {
        if (TekstRegels::GelijkOrdinaal(m_namen[i], naam))
            return &m_elementen[i];
    }
    return nullptr;
}

JsonWaarde* JsonWaarde::Lid(QStringView naam)
{
    auto* lid = const_cast<JsonWaarde*>(std::as_const(*this).Lid(naam));
    if (lid)
        Gewijzigd();
    return lid;
}

void JsonWaarde::ZetLid(const QString& naam, JsonWaarde waarde)
{
    ControleerSoort(Soort::Object, "ZetLid");
    Gewijzigd();
    if (JsonWaarde* lid = Lid(naam)) {
        *lid = std::move(waarde);
        return;
    }
    m_namen.push_back(naam);
    m_elementen.push_back(std::move(waarde));
}

int JsonWaarde::VerwijderLid(QStringView naam)
{
    ControleerSoort(Soort::Object, "VerwijderLid");
    int weg = 0;
    size_t naar = 0;
    for (size_t i = 0; i < m_namen.size(); ++i) {
        if (m_namen[i] == naam) {
            ++weg;
            continue;
        }
        if (naar != i) {
            m_namen[naar] = std::move(m_namen[i]);
            m_elementen[naar] = std::move(m_elementen[i]);
        }
        ++naar;
    }
    m_namen.resize(naar);
    m_elementen.resize(naar);
    if (weg > 0)
        Gewijzigd();
    return weg;
}

void JsonWaarde::VoegLidToe(QString naam, JsonWaarde waarde)
{
    ControleerSoort(Soort::Object, "VoegLidToe");
    Gewijzigd();
    m_namen.push_back(std::move(naam));
    m_elementen.push_back(std::move(waarde));
}

JsonWaarde& JsonWaarde::Element(size_t index)
{
    if (index >= m_elementen.size())
        throw ArgumentBuitenBereikFout(QStringLiteral("index"));
    Gewijzigd();
    return m_elementen[index];
}

void JsonWaarde::VoegToe(JsonWaarde element)
{
    ControleerSoort(Soort::Lijst, "VoegToe");
    Gewijzigd();
    m_elementen.push_back(std::move(element));
}

void JsonWaarde::VerwijderElement(size_t index)
{
    ControleerSoort(Soort::Lijst, "VerwijderElement");
    if (index >= m_elementen.size())
        throw ArgumentBuitenBereikFout(QStringLiteral("index"));
    Gewijzigd();
    m_elementen.erase(m_elementen.begin() + static_cast<std::ptrdiff_t>(index));
}

} // namespace Kern
