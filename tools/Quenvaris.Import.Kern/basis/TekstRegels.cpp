#include "basis/TekstRegels.h"

#include <QChar>
#include <QHashFunctions>

#include <algorithm>

namespace Kern {

namespace {

    // Walks a text code point by code point and hands out the UTF-16 units of each
    // case-folded code point. Simple folding never moves a code point between the
    // basic plane and the others, so the folded text has the same length and a
    // lone surrogate passes unchanged.
    class Vouwer {
    public:
        explicit Vouwer(QStringView tekst) noexcept
            : m_tekst(tekst)
        {
        }

        // The next folded unit; false at the end.
        bool Volgende(char16_t& eenheid) noexcept
        {
            if (m_wachtend != 0) {
                eenheid = m_wachtend;
                m_wachtend = 0;
                return true;
            }
            if (m_pos >= m_tekst.size())
                return false;
            const char16_t hoog = m_tekst[m_pos].unicode();
            if (QChar::isHighSurrogate(hoog) && m_pos + 1 < m_tekst.size()
                && QChar::isLowSurrogate(m_tekst[m_pos + 1].unicode())) {
                const char32_t punt
                    = QChar::toCaseFolded(QChar::surrogateToUcs4(hoog, m_tekst[m_pos + 1].unicode()));
                m_pos += 2;
                eenheid = QChar::highSurrogate(punt);
                m_wachtend = QChar::lowSurrogate(punt);
                return true;
            }
            ++m_pos;
            eenheid = static_cast<char16_t>(QChar::toCaseFolded(static_cast<char32_t>(hoog)));
            return true;
        }

    private:
        QStringView m_tekst;
        qsizetype m_pos = 0;
        char16_t m_wachtend = 0;
    };

    quint64 Fnv1a(quint64 hash, char16_t eenheid) noexcept
    {
        constexpr quint64 priem = 1099511628211ULL;
        hash = (hash ^ (eenheid & 0xFFu)) * priem;
        return (hash ^ (eenheid >> 8)) * priem;
    }

} // namespace

int TekstRegels::VergelijkOrdinaal(QStringView a, QStringView b) noexcept
{
    return a.compare(b, Qt::CaseSensitive);
}

int TekstRegels::VergelijkNegeerHoofdletters(QStringView a, QStringView b) noexcept
{
    Vouwer va(a);
    Vouwer vb(b);
    for (;;) {
        char16_t ea = 0;
        char16_t eb = 0;
        const bool meerA = va.Volgende(ea);
        const bool meerB = vb.Volgende(eb);
        if (!meerA || !meerB)
            return meerA ? 1 : (meerB ? -1 : 0);
        if (ea != eb)
            return ea < eb ? -1 : 1;
    }
}

bool TekstRegels::GelijkNegeerHoofdletters(QStringView a, QStringView b) noexcept
{
    return a.size() == b.size() && VergelijkNegeerHoofdletters(a, b) == 0;
}

bool TekstRegels::BevatNegeerHoofdletters(QStringView tekst, QStringView deel) noexcept
{
    // Folding keeps lengths, so every match starts at a code-unit position of the
    // original text and spans as many units as the part.
    for (qsizetype begin = 0; begin + deel.size() <= tekst.size(); ++begin) {
        if (GelijkNegeerHoofdletters(tekst.sliced(begin, deel.size()), deel))
            return true;
    }
    return false;
}

quint64 TekstRegels::HashNegeerHoofdletters(QStringView tekst) noexcept
{
    quint64 hash = 14695981039346656037ULL ^ static_cast<quint64>(QHashSeed::globalSeed());
    Vouwer vouwer(tekst);
    char16_t eenheid = 0;
    while (vouwer.Volgende(eenheid))
        hash = Fnv1a(hash, eenheid);
    return hash;
}

qint32 TekstRegels::Hash32NegeerHoofdletters(QStringView tekst) noexcept
{
    const quint64 hash = HashNegeerHoofdletters(tekst);
    return static_cast<qint32>(static_cast<quint32>(hash ^ (hash >> 32)));
}

bool TekstRegels::IsWitruimte(QChar teken) noexcept
{
    const char16_t c = teken.unicode();
    return (c >= 0x0009 && c <= 0x000D) || c == 0x0020 || c == 0x0085 || c == 0x00A0 || c == 0x1680
        || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool TekstRegels::IsLeegOfWit(const std::optional<QString>& tekst) noexcept
{
    return !tekst || IsLeegOfWit(QStringView(*tekst));
}

bool TekstRegels::IsLeegOfWit(QStringView tekst) noexcept
{
    for (const QChar teken : tekst) {
        if (!IsWitruimte(teken))
            return false;
    }
    return true;
}

QString TekstRegels::Ingekort(const QString& tekst, qsizetype tekens)
{
    if (tekst.size() <= tekens)
        return tekst;
    qsizetype lengte = std::max<qsizetype>(tekens, 0);
    if (lengte > 0 && tekst.at(lengte - 1).isHighSurrogate() && tekst.at(lengte).isLowSurrogate())
        --lengte;
    return tekst.left(lengte) + QChar(u'\u2026');
}

} // namespace Kern
