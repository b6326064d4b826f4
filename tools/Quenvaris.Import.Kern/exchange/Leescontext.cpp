/*
 * Takes a snapshot of the settings at construction and keeps a fixed set of counters beside it.
 * The getters return what the readers gave then, so a setting that changes during a read does not
 * affect it. Tel and Aantal find their counter through Positie, which searches TellerSoorten, and
 * TellerMeldingen walks that same array, so an index means the same kind everywhere.
 */
#include "exchange/Leescontext.h"

#include "basis/Fouten.h"
#include "settings/GlobaalHuisSysteemLezer.h"
#include "settings/GlobaleCompositeHuizenLezer.h"
#include "settings/GlobaleGedirigeerdMcLezer.h"
#include "settings/GlobaleKnopenLezer.h"
#include "settings/GlobaleZonneboogHuizenLezer.h"

#include <algorithm>
#include <limits>

namespace Kern {

namespace {

template <class T>
std::optional<T> Roep(const std::function<std::optional<T>()>& lezer)
{
    // Calling an empty std::function would throw, so a reader that is not given becomes none here.
    return lezer ? lezer() : std::nullopt;
}

} // namespace

Leescontext::InstellingLezers Leescontext::InstellingLezers::UitInstellingenBestand(const QString& pad)
{
    InstellingLezers lezers;
    // The path is captured by value because the readers run later, after this function has
    // returned; nothing is read from the file yet.
    lezers.CompositeHuizen = [pad] { return GlobaleCompositeHuizenLezer::Lees(pad); };
    lezers.HuisSysteem = [pad] { return std::optional<QString>(GlobaalHuisSysteemLezer::Lees(pad).Sleutel); };
    lezers.Knopen = [pad] { return GlobaleKnopenLezer::Lees(pad); };
    lezers.ZonneboogHuizen = [pad] { return GlobaleZonneboogHuizenLezer::Lees(pad); };
    lezers.GedirigeerdMc = [pad] { return GlobaleGedirigeerdMcLezer::Lees(pad); };
    return lezers;
}

const std::array<MeldingSoort, 8>& Leescontext::TellerSoorten()
{
    // A kind's place here is its index in m_tellers, so both arrays must keep the same size.
    static const std::array<MeldingSoort, 8> soorten{
        MeldingSoort::ZodxHuizenSysteemGenegeerd, MeldingSoort::ZodxKnoopVariantGenegeerd,
        MeldingSoort::ZodxSubjectSoortGenegeerd,  MeldingSoort::ZodxSleutelsNietBewaard,
        MeldingSoort::ZodxGeslachtGenegeerd,      MeldingSoort::ZodxBronNietBewaard,
        MeldingSoort::ZodxDstNietBewaard,         MeldingSoort::ZodxTijdStandaardNietBewaard,
    };
    return soorten;
}

// Members are initialised in the order the header declares them, not the order written here, so
// moving a field there would change the order of the reader calls.
Leescontext::Leescontext(const InstellingLezers& lezers, const Klok& klok)
    : m_compositeHuizen(Roep(lezers.CompositeHuizen))
    , m_huisSysteem(Roep(lezers.HuisSysteem))
    , m_knopen(Roep(lezers.Knopen))
    , m_zonneboogHuizen(Roep(lezers.ZonneboogHuizen))
    , m_gedirigeerdMc(Roep(lezers.GedirigeerdMc))
    , m_startTijd(KlokNuUtc(klok))
{
}

std::optional<QString> Leescontext::MaansKnoop() const
{
    return m_knopen ? std::optional<QString>(m_knopen->LunarNode) : std::nullopt;
}

std::optional<QString> Leescontext::ZwarteMaan() const
{
    return m_knopen ? std::optional<QString>(m_knopen->BlackMoon) : std::nullopt;
}

qsizetype Leescontext::Positie(MeldingSoort soort)
{
    const auto& soorten = TellerSoorten();
    const auto gevonden = std::find(soorten.begin(), soorten.end(), soort);
    if (gevonden == soorten.end())
        throw ArgumentFout(QStringLiteral("soort"),
                           QStringLiteral("Deze soort melding wordt niet geteld: %1").arg(static_cast<int>(soort)));
    return gevonden - soorten.begin();
}

void Leescontext::Tel(MeldingSoort soort)
{
    qint32& teller = m_tellers[static_cast<size_t>(Positie(soort))];
    // Stopping at the maximum avoids signed overflow, which is undefined behaviour.
    if (teller < std::numeric_limits<qint32>::max())
        ++teller;
}

qint32 Leescontext::Aantal(MeldingSoort soort) const
{
    return m_tellers[static_cast<size_t>(Positie(soort))];
}

std::vector<Melding> Leescontext::TellerMeldingen() const
{
    std::vector<Melding> meldingen;
    const auto& soorten = TellerSoorten();
    for (size_t i = 0; i < soorten.size(); ++i) {
        if (m_tellers[i] > 0)
            meldingen.push_back(
                Melding{soorten[i], std::nullopt, QString::number(m_tellers[i]), std::nullopt, std::nullopt});
    }
    return meldingen;
}

} // namespace Kern
