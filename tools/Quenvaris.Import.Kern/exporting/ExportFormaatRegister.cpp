/*
 * Keeps a table from format key to a function that makes the format, and builds a new format on
 * each request. The specific registrations all go through Registreer, which checks key and maker
 * first. Maak can therefore call whatever it finds without testing it.
 */
#include "exporting/ExportFormaatRegister.h"

#include "basis/Fouten.h"
#include "textformats/AafSchrijver.h"
#include "textformats/QuickchartSchrijver.h"
#include "textformats/TekstSchrijver.h"

namespace Kern {

const QStringList& ExportFormaatRegister::Sleutels()
{
    static const QStringList sleutels{Zodx, Aaf, Tekst, Quickchart};
    return sleutels;
}

void ExportFormaatRegister::Registreer(const QString& sleutel, Maker maker)
{
    if (!Sleutels().contains(sleutel))
        throw ArgumentFout(QStringLiteral("sleutel"), QStringLiteral("Onbekend exportformaat: ") + sleutel);
    if (!maker)
        throw ArgumentNullFout(QStringLiteral("maker"));
    // Reached only after both checks, so a refused registration leaves an earlier maker in place.
    m_makers.insert_or_assign(sleutel, std::move(maker));
}

void ExportFormaatRegister::RegistreerQuickchart()
{
    Registreer(Quickchart, [] { return std::make_unique<QuickchartSchrijver>(); });
}

void ExportFormaatRegister::RegistreerAaf()
{
    Registreer(Aaf, [] { return std::make_unique<AafSchrijver>(); });
}

bool ExportFormaatRegister::IsGeregistreerd(QStringView sleutel) const
{
    return m_makers.find(sleutel) != m_makers.end();
}

std::unique_ptr<IExportFormaat> ExportFormaatRegister::Maak(QStringView sleutel) const
{
    const auto gevonden = m_makers.find(sleutel);
    if (gevonden == m_makers.end())
        return nullptr;
    return gevonden->second();
}

void ExportFormaatRegister::RegistreerTekst(std::function<QChar()> scheidingsteken)
{
    // Checked here because the lambda below is never empty itself, so Registreer would accept it
    // even around a missing supplier.
    if (!scheidingsteken)
        throw ArgumentNullFout(QStringLiteral("scheidingsteken"));
    Registreer(Tekst, [kies = std::move(scheidingsteken)] { return std::make_unique<TekstSchrijver>(kies()); });
}

} // namespace Kern
