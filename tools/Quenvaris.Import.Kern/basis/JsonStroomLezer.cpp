/*
 * Manages the sliding buffer from which the tokenizer loops read a stream. Consumed bytes are
 * dropped from the front, the rest moves to the start and the free space is refilled; only a full
 * buffer without consumed bytes makes it grow, up to the cap. Because bytes move, pointers into
 * the buffer do not survive a refill.
 */
#include "basis/JsonStroomLezer.h"

#include <algorithm>
#include <cstring>

namespace Kern {

TokenTeGrootException::TokenTeGrootException()
    : Fout(QStringLiteral("Een token is groter dan de grens per record."))
{
}

JsonStroomLezer::JsonStroomLezer(Stroom& stroom, qsizetype beginGrootte, bool slaBomOver, qint64 grens,
                                 JsonTokenizer::Opties opties)
    : m_stroom(stroom)
    , m_slaBomOver(slaBomOver)
    , m_tokenizer(opties)
{
    if (grens < 0)
        throw ArgumentBuitenBereikFout(QStringLiteral("grens"));
    const qsizetype grootte = std::clamp<qsizetype>(beginGrootte, 16, GrootsteBuffer);
    // Comparing first keeps the addition from overflowing when there is no limit. A limit of 100
    // with a small start buffer gives 65,636.
    m_plafond = grens >= GrootsteGrens ? GrootsteBuffer : std::max<qsizetype>(grens + 65536, grootte);
    m_buffer.reset(new char[static_cast<size_t>(grootte)]);
    m_grootte = grootte;
}

void JsonStroomLezer::Begin()
{
    if (m_begonnen)
        return;
    m_begonnen = true;
    Lees();
    // The first fill goes on until the buffer is full or the stream ends, so a mark that arrives
    // in pieces is still recognised.
    if (m_slaBomOver && m_gevuld >= 3 && std::memcmp(m_buffer.get(), "\xEF\xBB\xBF", 3) == 0) {
        m_hadBom = true;
        m_positie = 3;
    }
}

void JsonStroomLezer::Lees()
{
    if (m_positie > 0) {
        std::memmove(m_buffer.get(), m_buffer.get() + m_positie, static_cast<size_t>(Onverbruikt()));
        // Keeps offsets counting from the start of the stream after the move.
        m_basis += m_positie;
        m_gevuld -= m_positie;
        m_positie = 0;
    }
    if (m_einde)
        return;
    if (m_gevuld == BufferGrootte())
        Groei();
    while (!m_einde && m_gevuld < BufferGrootte()) {
        const qint64 gelezen = m_stroom.Lees(m_buffer.get() + m_gevuld, BufferGrootte() - m_gevuld);
        if (gelezen == 0)
            m_einde = true;
        m_gevuld += static_cast<qsizetype>(gelezen);
    }
}

void JsonStroomLezer::Groei()
{
    // Checked before allocating, so a refused token leaves the buffer at the cap.
    if (BufferGrootte() >= m_plafond)
        throw TokenTeGrootException();
    const qsizetype grootte = std::min(2 * BufferGrootte(), m_plafond);
    std::unique_ptr<char[]> groter(new char[static_cast<size_t>(grootte)]);
    std::memcpy(groter.get(), m_buffer.get(), static_cast<size_t>(m_gevuld));
    m_buffer = std::move(groter);
    m_grootte = grootte;
}

void JsonStroomLezer::GeenArray()
{
    throw OngeldigeBewerkingFout(QStringLiteral("De stroom staat niet op het begin van een array."));
}

void JsonStroomLezer::ArrayNietAf()
{
    throw OngeldigeBewerkingFout(QStringLiteral("Het einde van de array ontbreekt."));
}

} // namespace Kern
