/*
 * Gathers small writes in memory and passes them on in the order they came. Bytes leave the buffer
 * when the next write does not fit, or on Spoel or Sluit, so a writer has to end with one of those
 * two calls.
 */
#include "basis/BufferSchrijfStroom.h"

#include "basis/Fouten.h"

#include <algorithm>
#include <cstring>

namespace Kern {

namespace {

[[noreturn]] void NietOndersteund()
{
    throw NietOndersteundFout(QStringLiteral("Op deze stroom kan alleen vooruit geschreven worden."));
}

} // namespace

BufferSchrijfStroom::BufferSchrijfStroom(Stroom& binnen, bool openLaten, qsizetype grootte)
    : m_binnen(binnen)
    , m_openLaten(openLaten)
    , m_buffer(static_cast<size_t>(std::max<qsizetype>(grootte, 1)))
{
}

// Bytes still gathered at destruction are not written: a writer that failed
// halfway must not leave a plausible-looking partial file behind by accident.
BufferSchrijfStroom::~BufferSchrijfStroom() = default;

void BufferSchrijfStroom::ControleerOpen() const
{
    if (m_gesloten)
        throw ObjectVerwijderdFout(QStringLiteral("BufferSchrijfStroom"));
}

qint64 BufferSchrijfStroom::Lees(char*, qint64)
{
    NietOndersteund();
}

void BufferSchrijfStroom::Schrijf(const char* bron, qint64 aantal)
{
    ControleerOpen();
    if (aantal < 0)
        throw ArgumentBuitenBereikFout(QStringLiteral("aantal"));
    const auto grootte = static_cast<qint64>(m_buffer.size());
    // Handing over first keeps the bytes in order, also before a large write that skips the
    // buffer. With size 8 and 5 bytes gathered, 3 more still fit and wait; 5 more send the old 5
    // on first.
    if (m_gevuld + aantal > grootte)
        GeefDoor();
    if (aantal >= grootte) {
        m_binnen.Schrijf(bron, aantal);
    } else {
        std::memcpy(m_buffer.data() + m_gevuld, bron, static_cast<size_t>(aantal));
        m_gevuld += static_cast<qsizetype>(aantal);
    }
    m_geschreven += aantal;
}

void BufferSchrijfStroom::GeefDoor()
{
    if (m_gevuld == 0)
        return;
    m_binnen.Schrijf(m_buffer.data(), m_gevuld);
    // Reset only after the write below has returned: if that throws, the bytes still count as
    // gathered.
    m_gevuld = 0;
}

void BufferSchrijfStroom::Spoel()
{
    ControleerOpen();
    GeefDoor();
    m_binnen.Spoel();
}

qint64 BufferSchrijfStroom::Lengte() const
{
    NietOndersteund();
}

void BufferSchrijfStroom::ZetPositie(qint64)
{
    NietOndersteund();
}

qint64 BufferSchrijfStroom::Zoek(qint64, ZoekOorsprong)
{
    NietOndersteund();
}

void BufferSchrijfStroom::Sluit()
{
    if (m_gesloten)
        return;
    // Spoel refuses a closed stream, so it has to run before the flag is set. If it throws, this
    // stream stays open and the one below is not closed.
    Spoel();
    m_gesloten = true;
    if (!m_openLaten)
        m_binnen.Sluit();
}

} // namespace Kern
