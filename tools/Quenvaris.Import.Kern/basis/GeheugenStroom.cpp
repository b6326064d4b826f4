/*
 * Keeps one byte array and one position, which reading, writing and seeking share: a read or write
 * starts at the position and moves it on by the bytes handled. These calls first pass
 * ControleerOpen, which throws once the stream is closed.
 */
#include "basis/GeheugenStroom.h"

#include "basis/Fouten.h"
#include "basis/StroomPositie.h"

#include <algorithm>
#include <cstring>

namespace Kern {

GeheugenStroom::GeheugenStroom(QByteArray inhoud)
    : m_inhoud(std::move(inhoud))
{
}

void GeheugenStroom::ControleerOpen() const
{
    if (m_gesloten)
        throw ObjectVerwijderdFout(QStringLiteral("GeheugenStroom"));
}

qint64 GeheugenStroom::Lees(char* doel, qint64 aantal)
{
    ControleerOpen();
    if (aantal < 0)
        throw ArgumentBuitenBereikFout(QStringLiteral("aantal"));
    // A position past the end would make the difference negative: 10 bytes at position 12 give -2,
    // raised to 0, so the read returns 0 and the position stays.
    const qint64 beschikbaar = std::max<qint64>(0, m_inhoud.size() - m_positie);
    const qint64 gelezen = std::min(aantal, beschikbaar);
    if (gelezen > 0)
        std::memcpy(doel, m_inhoud.constData() + m_positie, static_cast<size_t>(gelezen));
    m_positie += gelezen;
    return gelezen;
}

void GeheugenStroom::Schrijf(const char* bron, qint64 aantal)
{
    ControleerOpen();
    if (aantal < 0)
        throw ArgumentBuitenBereikFout(QStringLiteral("aantal"));
    // A gap between the old end and the position becomes zero bytes: 3 bytes, position 5 and a
    // write of 2 give 7 bytes, of which those at offsets 3 and 4 are zero.
    if (m_positie + aantal > m_inhoud.size())
        m_inhoud.resize(m_positie + aantal, '\0');
    if (aantal > 0)
        std::memcpy(m_inhoud.data() + m_positie, bron, static_cast<size_t>(aantal));
    m_positie += aantal;
}

qint64 GeheugenStroom::Lengte() const
{
    ControleerOpen();
    return m_inhoud.size();
}

qint64 GeheugenStroom::Positie() const
{
    ControleerOpen();
    return m_positie;
}

void GeheugenStroom::ZetPositie(qint64 positie)
{
    ControleerOpen();
    StroomPositie::ControleerPositie(positie);
    m_positie = positie;
}

qint64 GeheugenStroom::Zoek(qint64 verschuiving, ZoekOorsprong oorsprong)
{
    ControleerOpen();
    m_positie = StroomPositie::NaZoeken(m_positie, m_inhoud.size(), verschuiving, oorsprong);
    return m_positie;
}

} // namespace Kern
