/*
 * Gives integers too large for 32 bits a 32-bit substitute and remembers which original each one
 * replaces. A table first notes values through Zie, keeping taken and big ones apart; Wijs then
 * assigns the substitutes, and until it has run TussenVoor and Vervang find nothing. A value noted
 * after Wijs comes too late, since its number may already have been handed out. References without
 * a table get a fixed number chosen by sign.
 */
#include "exchange/ZodxGroteGetallen.h"

#include "basis/Fouten.h"
#include "exchange/ZodxGetalTekst.h"
#include "exchange/ZodxGroteIds.h"

namespace Kern {

const ZodxGroteIds& ZodxGroteIds::Leeg()
{
    static const ZodxGroteIds leeg{std::make_shared<const IdMap>(), std::make_shared<const IdMap>(), nullptr,
                                   nullptr};
    return leeg;
}

std::optional<qint64> ZodxGroteGetallen::WaardeVanTekst(QByteArrayView tekst)
{
    return ZodxGetalTekst::ProbeerVeiligGeheel(tekst);
}

std::optional<qint64> ZodxGroteGetallen::Waarde(const JsonWaarde* knoop)
{
    if (knoop == nullptr || knoop->Type() != JsonWaarde::Soort::Getal)
        return std::nullopt;
    return WaardeVanTekst(knoop->GetalTekst());
}

JsonWaarde ZodxGroteGetallen::Getal(qint64 waarde)
{
    return JsonWaarde::MaakGetal(waarde);
}

bool ZodxGroteGetallen::VervangVolgnummerZonderDoel(JsonWaarde& verwijzing)
{
    if (verwijzing.Type() != JsonWaarde::Soort::Object)
        return false;
    const JsonWaarde* volgnummer = std::as_const(verwijzing).Lid(u"sequence");
    if (volgnummer == nullptr || volgnummer->Type() != JsonWaarde::Soort::Getal)
        return false;
    // Beyond 2^53 - 1 too: only the sign matters here.
    bool negatief;
    // Numbers that are not plain 64-bit integers go through a double, so 9223372036854775808 is
    // still seen as positive and becomes 2147483647. A text that gives no finite whole value, such
    // as 1.5 or 1e400, is left as it is.
    if (const auto geheel = ZodxGetalTekst::ProbeerGeheel64Tekst(volgnummer->GetalTekst())) {
        if (Past(*geheel))
            return false;
        negatief = *geheel < 0;
    } else if (const auto dubbel = ZodxGetalTekst::ProbeerBinary64Geheel(volgnummer->GetalTekst())) {
        if (*dubbel >= std::numeric_limits<qint32>::min() && *dubbel <= std::numeric_limits<qint32>::max())
            return false;
        negatief = *dubbel < 0;
    } else {
        return false;
    }
    verwijzing.ZetLid(QStringLiteral("sequence"), Getal(negatief ? -1 : std::numeric_limits<qint32>::max()));
    return true;
}

void ZodxGroteGetallen::TussenNummers::Zie(const JsonWaarde* knoop)
{
    const auto waarde = Waarde(knoop);
    if (!waarde)
        return;
    // Plain digits can give a value beyond 2^53 - 1, which fits neither group: it is dropped here,
    // gets no substitute, and Vervang later leaves it alone.
    if (Past(*waarde))
        m_bezet.insert(*waarde);
    else if (IsGroot(*waarde))
        m_groot.insert(*waarde);
}

void ZodxGroteGetallen::TussenNummers::Zie(qint64 waarde)
{
    if (Past(waarde))
        m_bezet.insert(waarde);
    else
        m_groot.insert(waarde);
}

qint32 ZodxGroteGetallen::TussenNummers::Volgende(qint64& kandidaat, qint64 ondergrens)
{
    while (kandidaat >= ondergrens && m_bezet.contains(kandidaat))
        --kandidaat;
    // Only more than two thousand million distinct values of one kind get here.
    if (kandidaat < ondergrens)
        throw OngeldigeBewerkingFout(QStringLiteral("Er zijn geen vrije vervangende nummers meer."));
    const auto tussen = static_cast<qint32>(kandidaat);
    m_bezet.insert(kandidaat);
    // Moves the caller's candidate past the number just used, so the next search does not start
    // from the top again.
    --kandidaat;
    return tussen;
}

// The set is ascending, so negative values come first and one iterator serves both loops: the
// second goes on where the first stopped. When signs are not kept, the first loop is skipped and
// negative values draw from the positive end too. With 2147483647 taken, 3000000000 and 5000000000
// become 2147483646 and 2147483645. A second call would renumber them, since the earlier
// substitutes then count as taken.
void ZodxGroteGetallen::TussenNummers::Wijs()
{
    constexpr qint64 Kleinste = std::numeric_limits<qint32>::min();
    auto positief = m_groot.begin();
    if (m_behoudTeken) {
        qint64 kandidaat = -1;
        for (; positief != m_groot.end() && *positief < 0; ++positief)
            m_toewijzing[*positief] = Volgende(kandidaat, Kleinste);
    }
    qint64 kandidaat = std::numeric_limits<qint32>::max();
    for (; positief != m_groot.end(); ++positief)
        m_toewijzing[*positief] = Volgende(kandidaat, m_behoudTeken ? 1 : Kleinste);
}

std::optional<qint32> ZodxGroteGetallen::TussenNummers::TussenVoor(qint64 waarde) const
{
    const auto plek = m_toewijzing.find(waarde);
    if (plek == m_toewijzing.end())
        return std::nullopt;
    return plek->second;
}

bool ZodxGroteGetallen::TussenNummers::Vervang(JsonWaarde& object, QStringView naam) const
{
    if (object.Type() != JsonWaarde::Soort::Object)
        return false;
    const auto waarde = Waarde(std::as_const(object).Lid(naam));
    if (!waarde)
        return false;
    const auto tussen = TussenVoor(*waarde);
    if (!tussen)
        return false;
    object.ZetLid(naam.toString(), Getal(*tussen));
    return true;
}

std::map<qint32, qint64> ZodxGroteGetallen::TussenNummers::TussenNaarOorspronkelijk() const
{
    std::map<qint32, qint64> uit;
    // Substitutes are distinct, so turning the pairs round loses none.
    for (const auto& [waarde, tussen] : m_toewijzing)
        uit.emplace(tussen, waarde);
    return uit;
}

} // namespace Kern
