#pragma once

#include "ViewModels/WizardViewModel.h"

#include "model/IImportBron.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>

namespace Wizard::Test {

// A source whose recogniser and reader the test gives, and which counts how
// often they were asked.
class NepBron final : public Kern::IImportBron {
public:
    using Lezer = std::function<std::unique_ptr<Kern::IBronInhoud>(const QString& pad, Kern::IVoortgang* voortgang,
                                                                   const Kern::AnnuleringsToken& token)>;

    NepBron(QString sleutel, QString naam, std::function<bool(const QString&)> herkent, Lezer lees = {})
        : m_sleutel(std::move(sleutel))
        , m_naam(std::move(naam))
        , m_herkent(std::move(herkent))
        , m_lees(std::move(lees))
    {
    }

    QString Sleutel() const override { return m_sleutel; }
    QString Naam() const override { return m_naam; }
    std::vector<QString> Extensies() const override { return {}; }
    bool Herkent(const QString& pad) const override
    {
        ++AantalHerkend;
        return m_herkent(pad);
    }
    std::unique_ptr<Kern::IBronInhoud> LeesPaginasAsync(const QString& pad, Kern::IVoortgang* voortgang,
                                                        const Kern::AnnuleringsToken& token) const override
    {
        ++AantalGelezen;
        return m_lees(pad, voortgang, token);
    }

    mutable std::atomic<int> AantalHerkend = 0;
    mutable std::atomic<int> AantalGelezen = 0;

private:
    QString m_sleutel;
    QString m_naam;
    std::function<bool(const QString&)> m_herkent;
    Lezer m_lees;
};

// A wizard over the given sources, with a target that is never looked at and
// a main program that does not run.
inline std::unique_ptr<WizardViewModel> MaakWizardMet(WizardViewModel::Bronnen bronnen)
{
    WizardOmgeving omgeving;
    omgeving.StandaardDoel = [] { return QStringLiteral("/nergens/astrologie.db"); };
    omgeving.Probe = [] { return Kern::SlotUitkomst::Verkregen; };
    return std::make_unique<WizardViewModel>(std::move(bronnen), std::move(omgeving));
}

} // namespace Wizard::Test
