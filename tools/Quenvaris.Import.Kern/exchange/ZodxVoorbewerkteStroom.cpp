/*
 * Hands out the bytes of an inner stream after overwriting lone surrogate escapes and checking
 * UTF-8, all within one buffer. Lees copies from the released part and calls Vul once that is used
 * up. Vul moves the leftover bytes to the front, reads more behind them, and runs Filter before
 * ControleerUtf8, because the check goes no further than the filter has come. Whether the filter
 * stands inside a string carries over from one fill to the next.
 */
#include "exchange/ZodxVoorbewerkteStroom.h"

#include "basis/Fouten.h"
#include "basis/Utf8.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Kern {

namespace {

// An escaped surrogate pair takes 12 bytes; the filter never looks at fewer
// before the end of the input, so a pair is never split between two fills.
constexpr qsizetype PaarLengte = 12;

// The bytes the filter judges at once when none of them is a backslash.
constexpr qsizetype Blok = 64;

// Where the quotes and backslashes of a block stand: bit n for byte n.
struct Tekens {
    quint64 quotes = 0;
    quint64 backslashes = 0;
};

Tekens ZoekTekens(const char* blok) noexcept
{
    static_assert(Blok == 64);
    Tekens t;
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    for (int i = 0; i < 4; ++i) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(blok + 16 * i));
        t.quotes |= quint64(quint32(_mm_movemask_epi8(_mm_cmpeq_epi8(v, quote)))) << (16 * i);
        t.backslashes |= quint64(quint32(_mm_movemask_epi8(_mm_cmpeq_epi8(v, backslash)))) << (16 * i);
    }
#else
    for (int i = 0; i < Blok; ++i) {
        t.quotes |= quint64{blok[i] == '"'} << i;
        t.backslashes |= quint64{blok[i] == '\\'} << i;
    }
#endif
    return t;
}

// Each step folds the bits onto a lower half, so bit 0 ends up as the parity of the whole. For
// 1011 the shifts by 2 and 1 give 1001 and 1101, whose last bit is 1: an odd count.
constexpr bool Oneven(quint64 bits) noexcept
{
    for (int schuif = 32; schuif > 0; schuif /= 2)
        bits ^= bits >> schuif;
    return bits & 1;
}

// Gives 0 to 65535, or -1 at the first byte that is no hexadecimal digit; -1 lies outside both
// surrogate ranges, so it can go to IsLaag unchecked. Four bytes must be readable at `p`.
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

// The minimum of 32 bytes keeps room for every read: at most 11 bytes wait for the filter and 3
// more for the rest of a UTF-8 sequence. In a full buffer a read of 0 bytes would be taken for the
// end of the input.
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
    // A fill can release nothing: when the inner stream gives one byte at a time, the first 11 are
    // all held back. The loop makes a positive request get 0 only at the end of the input.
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
            const Tekens t = ZoekTekens(m_buffer.data() + p);
            if (t.backslashes == 0) {
                m_inTekst ^= Oneven(t.quotes);
                p += Blok;
                continue;
            }
            // Up to the first backslash likewise; from there on, byte by byte
            // as far as the backslash takes it.
            const int voor = std::countr_zero(t.backslashes);
            m_inTekst ^= Oneven(t.quotes & ((quint64{1} << voor) - 1));
            p += voor;
            // Inside a string this passes the whole escape, up to 12 bytes; outside one, just the
            // backslash. On false `p` has not moved, so going on would loop forever.
            if (!FilterTot(p, p + 1))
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
    // At the end of the input the whole rest is judged, so a sequence cut off there counts as
    // invalid.
    qsizetype einde = m_gevuld;
    if (!m_einde) {
        einde = Utf8::ZonderOnvolledigeStaart(
            QByteArrayView(m_buffer.data(), std::min(m_gevuld, m_filterPositie)));
        einde = std::max(einde, m_gevalideerd);
    }
    // Once the flag is set the check is skipped, but the position still moves on, since before the
    // end Vul releases nothing beyond it.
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
    // Set before the inner stream is closed, so a second call does nothing even if that close
    // throws.
    m_gesloten = true;
    if (!m_openLaten)
        m_binnen.Sluit();
}

} // namespace Kern
