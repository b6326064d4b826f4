#include "exchange/ZodxVoorbewerkteStroom.h"

#include "basis/Fouten.h"
#include "basis/Utf8.h"

#include <algorithm>
#include <cstring>

namespace Kern {

namespace {

// An escaped surrogate pair takes 12 bytes; the filter never looks at fewer
// before the end of the input, so a pair is never split between two fills.
constexpr qsizetype PaarLengte = 12;

// The bytes the filter judges at once when none of them is a backslash.
constexpr qsizetype Blok = 64;

// 0x80 in each byte of `woord` that equals `c`, 0 in every other: exact, as no
// carry crosses from one byte into the next.
constexpr quint64 Gelijk(quint64 woord, unsigned char c) noexcept
{
    constexpr quint64 Laag = 0x7F7F7F7F7F7F7F7Full;
    const quint64 x = woord ^ (0x0101010101010101ull * c);
    return ~(((x & Laag) + Laag) | x | Laag);
}

// Whether a word of such marks holds an odd number of them.
constexpr bool Oneven(quint64 tekens) noexcept
{
    tekens ^= tekens >> 32;
    tekens ^= tekens >> 16;
    tekens ^= tekens >> 8;
    return (tekens >> 7) & 1;
}

int Hex4(const char* p) noexcept
{
    int waarde = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = p[i];
        int cijfer;
        if (c >= '0' && c <= '9')
            cijfer = c - '0';
        else if (c >= 'a' && c <= 'f')
            cijfer = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            cijfer = c - 'A' + 10;
        else
            return -1;
        waarde = waarde * 16 + cijfer;
    }
    return waarde;
}

bool IsHoog(int waarde) noexcept
{
    return waarde >= 0xD800 && waarde <= 0xDBFF;
}

bool IsLaag(int waarde) noexcept
{
    return waarde >= 0xDC00 && waarde <= 0xDFFF;
}

} // namespace

ZodxVoorbewerkteStroom::ZodxVoorbewerkteStroom(Stroom& binnen, qsizetype bufferGrootte, bool openLaten)
    : m_binnen(binnen)
    , m_openLaten(openLaten)
    , m_buffer(static_cast<size_t>(std::max<qsizetype>(bufferGrootte, 32)))
{
}

qint64 ZodxVoorbewerkteStroom::Lees(char* doel, qint64 aantal)
{
    if (m_gesloten)
        throw ObjectVerwijderdFout(QStringLiteral("ZodxVoorbewerkteStroom"));
    if (aantal <= 0)
        return 0;
    while (m_leesPositie == m_vrijgegeven) {
        if (m_einde)
            return 0;
        Vul();
    }
    const qsizetype n = std::min<qint64>(m_vrijgegeven - m_leesPositie, aantal);
    std::memcpy(doel, m_buffer.data() + m_leesPositie, static_cast<size_t>(n));
    m_leesPositie += n;
    return n;
}

void ZodxVoorbewerkteStroom::Vul()
{
    if (m_leesPositie > 0) {
        const qsizetype weg = m_leesPositie;
        std::memmove(m_buffer.data(), m_buffer.data() + weg, static_cast<size_t>(m_gevuld - weg));
        m_vrijgegeven -= weg;
        m_filterPositie -= weg;
        m_gevalideerd -= weg;
        m_gevuld -= weg;
        m_leesPositie = 0;
    }
    const qint64 gelezen =
        m_binnen.Lees(m_buffer.data() + m_gevuld, static_cast<qint64>(m_buffer.size()) - m_gevuld);
    if (gelezen == 0)
        m_einde = true;
    m_gevuld += static_cast<qsizetype>(gelezen);
    Filter();
    ControleerUtf8();
    m_vrijgegeven = m_einde ? m_gevuld : std::min(m_gevalideerd, m_filterPositie);
}

void ZodxVoorbewerkteStroom::Filter()
{
    qsizetype p = m_filterPositie;
    // Bytes from here to `grens` may be examined now.
    const qsizetype grens = m_einde ? m_gevuld : std::max<qsizetype>(m_gevuld - PaarLengte + 1, p);
    while (p < grens) {
        // Only an escape can need a repair, and escapes are rare: a block
        // without a backslash merely flips the string state once per quote.
        if (grens - p >= Blok) {
            quint64 woorden[Blok / 8];
            std::memcpy(woorden, m_buffer.data() + p, Blok);
            quint64 backslashes = 0;
            quint64 quotes = 0;
            for (const quint64 woord : woorden) {
                backslashes |= Gelijk(woord, '\\');
                quotes ^= Gelijk(woord, '"');
            }
            if (backslashes == 0) {
                m_inTekst ^= Oneven(quotes);
                p += Blok;
                continue;
            }
            if (!FilterTot(p, p + Blok))
                break;
            continue;
        }
        FilterTot(p, grens);
        break;
    }
    m_filterPositie = p;
}

bool ZodxVoorbewerkteStroom::FilterTot(qsizetype& p, qsizetype tot)
{
    char* b = m_buffer.data();
    while (p < tot) {
        if (!m_inTekst) {
            const void* quote = std::memchr(b + p, '"', static_cast<size_t>(tot - p));
            if (!quote) {
                p = tot;
                break;
            }
            p = static_cast<const char*>(quote) - b + 1;
            m_inTekst = true;
            continue;
        }
        while (p < tot && b[p] != '"' && b[p] != '\\')
            ++p;
        if (p == tot)
            break;
        if (b[p] == '"') {
            m_inTekst = false;
            ++p;
            continue;
        }
        if (p + 1 >= m_gevuld)
            return false; // only at the end of the input
        const int waarde = b[p + 1] == 'u' && p + 6 <= m_gevuld ? Hex4(b + p + 2) : -1;
        if (waarde < 0) {
            // Any other escape, \" included, is passed over whole.
            p += 2;
            continue;
        }
        if (IsHoog(waarde) && p + PaarLengte <= m_gevuld && b[p + 6] == '\\' && b[p + 7] == 'u'
            && IsLaag(Hex4(b + p + 8))) {
            p += PaarLengte;
            continue;
        }
        if (IsHoog(waarde) || IsLaag(waarde)) {
            std::memcpy(b + p + 2, "FFFD", 4);
            ++m_vervangingen;
        }
        p += 6;
    }
    return true;
}

void ZodxVoorbewerkteStroom::ControleerUtf8()
{
    qsizetype einde = m_gevuld;
    if (!m_einde) {
        einde = Utf8::ZonderOnvolledigeStaart(
            QByteArrayView(m_buffer.data(), std::min(m_gevuld, m_filterPositie)));
        einde = std::max(einde, m_gevalideerd);
    }
    if (einde > m_gevalideerd && !m_ongeldigUtf8)
        m_ongeldigUtf8 = !Utf8::IsGeldig(QByteArrayView(m_buffer.data() + m_gevalideerd, einde - m_gevalideerd));
    m_gevalideerd = einde;
}

void ZodxVoorbewerkteStroom::NietOndersteund()
{
    throw NietOndersteundFout(QStringLiteral("De voorbewerkte stroom kan alleen vooruit lezen."));
}

void ZodxVoorbewerkteStroom::Schrijf(const char*, qint64)
{
    NietOndersteund();
}

qint64 ZodxVoorbewerkteStroom::Lengte() const
{
    NietOndersteund();
}

qint64 ZodxVoorbewerkteStroom::Positie() const
{
    NietOndersteund();
}

void ZodxVoorbewerkteStroom::ZetPositie(qint64)
{
    NietOndersteund();
}

qint64 ZodxVoorbewerkteStroom::Zoek(qint64, ZoekOorsprong)
{
    NietOndersteund();
}

void ZodxVoorbewerkteStroom::Sluit()
{
    if (m_gesloten)
        return;
    m_gesloten = true;
    if (!m_openLaten)
        m_binnen.Sluit();
}

} // namespace Kern
