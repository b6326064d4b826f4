#include "ViewModels/Stappen/VragenstellerVoorstel.h"

#include "basis/Fouten.h"
#include "importing/DatabaseSchrijver.h"
#include "model/PersoonOpzoekerExtensies.h"

#include <QFileInfo>

namespace Wizard {

std::optional<Kern::VragenstellerKeuze> NaarKeuze(VragenstellerSoort soort,
                                                  const std::optional<Kern::VragenstellerKeuze>& kandidaat,
                                                  const QString& naam)
{
    switch (soort) {
    case VragenstellerSoort::Bestaande:
        return kandidaat;
    case VragenstellerSoort::Nieuwe: {
        const QString getrimd = naam.trimmed();
        if (getrimd.isEmpty())
            return std::nullopt;
        return Kern::NieuweVragensteller {getrimd};
    }
    case VragenstellerSoort::Overslaan:
        return Kern::UurhoekOverslaan {};
    }
    return std::nullopt;
}

bool IsZelfdeDoel(const QString& a, const QString& b)
{
    const auto canoniek = [](const QString& pad) {
        const QFileInfo info(pad);
        const QString echt = info.canonicalFilePath();
        return echt.isEmpty() ? info.absoluteFilePath() : echt;
    };
    return canoniek(a) == canoniek(b);
}

std::shared_ptr<const Kern::BestaandeNaamIndex> NaamIndexCache::Voor(const QString& doelPad,
                                                                     const Kern::DatabaseSchrijver& schrijver,
                                                                     const Kern::AnnuleringsToken& token)
{
    std::lock_guard slot(m_slot);
    if (m_geldig && IsZelfdeDoel(m_pad, doelPad))
        return m_index;
    auto index = std::make_shared<const Kern::BestaandeNaamIndex>(schrijver.LeesNaamIndex(token));
    ++m_gelezen;
    m_index = std::move(index);
    m_pad = doelPad;
    m_geldig = true;
    return m_index;
}

void NaamIndexCache::Wis()
{
    std::lock_guard slot(m_slot);
    m_geldig = false;
    m_pad.clear();
    m_index.reset();
}

std::optional<Kern::BestaandeVragensteller> BestaandVoorstel(NaamIndexCache& cache, const QString& doelPad,
                                                             const QString& naam, const Kern::AnnuleringsToken& token)
{
    if (doelPad.isEmpty() || !QFileInfo(doelPad).isFile())
        return std::nullopt;
    try {
        const Kern::DatabaseSchrijver schrijver({}, doelPad);
        const auto index = cache.Voor(doelPad, schrijver, token);
        const auto gevonden = schrijver.ZoekBestaandePersoonMetNaam(index.get(), naam, token);
        if (!gevonden)
            return std::nullopt;
        return Kern::BestaandeVragensteller {gevonden->Id, gevonden->Naam};
    } catch (const Kern::GeannuleerdFout&) {
        throw;
    } catch (const std::exception&) {
        // A target that cannot be read proposes nobody from it.
        return std::nullopt;
    }
}

VoorstelUitkomst Voorstel(const Kern::IBronInhoud* inhoud, const QString& doelPad, const QString& naam,
                          const Kern::AnnuleringsToken& token, NaamIndexCache& cache)
{
    const QString getrimd = naam.trimmed();
    if (!getrimd.isEmpty()) {
        if (inhoud) {
            if (const auto persoon = Kern::PersoonOpzoekerExtensies::EerstePersoonMetNaam(inhoud, getrimd))
                return {KandidaatGegevens {Kern::VragenstellerUitImport {persoon->Id}, persoon->Naam, true}, {},
                        VragenstellerSoort::Bestaande};
        }
        if (const auto bestaand = BestaandVoorstel(cache, doelPad, getrimd, token))
            return {KandidaatGegevens {*bestaand, bestaand->Naam.value_or(QString()), false}, {},
                    VragenstellerSoort::Bestaande};
    }
    return {std::nullopt, getrimd, VragenstellerSoort::Nieuwe};
}

ZoekUitkomst ZoekKandidaten(const Kern::IBronInhoud* inhoud, const QString& doelPad, const QString& tekst,
                            const Kern::AnnuleringsToken& token)
{
    ZoekUitkomst uitkomst;
    if (inhoud) {
        const auto personen = Kern::PersoonOpzoekerExtensies::ZoekKandidaten(inhoud, tekst, ZoekMaximum + 1, token);
        for (const auto& persoon : personen) {
            if (static_cast<qint32>(uitkomst.Kandidaten.size()) == ZoekMaximum) {
                uitkomst.Meer = true;
                break;
            }
            uitkomst.Kandidaten.push_back({Kern::VragenstellerUitImport {persoon.Id}, persoon.Naam, true});
        }
    }
    if (uitkomst.Meer || doelPad.isEmpty() || !QFileInfo(doelPad).isFile())
        return uitkomst;
    try {
        const Kern::DatabaseSchrijver schrijver({}, doelPad);
        for (const auto& persoon : schrijver.ZoekBestaandePersonen(tekst, ZoekMaximum + 1, token)) {
            if (static_cast<qint32>(uitkomst.Kandidaten.size()) >= ZoekMaximum) {
                uitkomst.Meer = true;
                break;
            }
            uitkomst.Kandidaten.push_back(
                {Kern::BestaandeVragensteller {persoon.Id, persoon.Naam}, persoon.Naam, false});
        }
    } catch (const Kern::GeannuleerdFout&) {
        throw;
    } catch (const std::exception&) {
        // The target's persons are an extra: what the import gave stands.
    }
    return uitkomst;
}

} // namespace Wizard
