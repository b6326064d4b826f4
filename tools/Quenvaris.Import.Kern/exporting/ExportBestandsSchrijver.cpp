#include "exporting/ExportBestandsSchrijver.h"

#include "basis/BufferSchrijfStroom.h"
#include "basis/Spoor.h"
#include "basis/TekstRegels.h"
#include "platform/BestandVervanging.h"
#include "platform/Pad.h"

#include <QFileInfo>
#include <QUuid>

#include <memory>

namespace Kern {

namespace {

// Writes reach the temporary file in pieces of this size.
constexpr qsizetype BufferGrootte = 4096;

// How old a temporary file must be before a later write removes it.
constexpr qint64 OudNaSeconden = 24 * 60 * 60;

} // namespace

std::vector<Melding> ExportBestandsSchrijver::Schrijf(IExportFormaat* formaat, IBronInhoud* inhoud, const QString& pad,
                                                      const AnnuleringsToken& ct)
{
    if (formaat == nullptr)
        throw ArgumentNullFout(QStringLiteral("formaat"));
    return SchrijfAtomair(
        pad, [&](Stroom& doel) { return formaat->Schrijf(inhoud, &doel, ct); }, ct);
}

void ExportBestandsSchrijver::Schrijf(IExportFormaat* formaat, IBronInhoud* inhoud, const QString& pad,
                                      const MeldingOntvanger& ontvanger, const AnnuleringsToken& ct)
{
    if (formaat == nullptr)
        throw ArgumentNullFout(QStringLiteral("formaat"));
    SchrijfAtomair(
        pad, [&](Stroom& doel) { formaat->SchrijfNaarOntvanger(inhoud, &doel, ontvanger, ct); }, ct);
}

void ExportBestandsSchrijver::SchrijfAtomairKern(const QString& pad, const std::function<void(Stroom&)>& schrijf,
                                                 const AnnuleringsToken& ct)
{
    if (TekstRegels::IsLeegOfWit(pad))
        throw ArgumentFout(QStringLiteral("pad"), QStringLiteral("Het pad is leeg."));
    const IBestandVervanging& bestanden = IBestandVervanging::Actief();

    // The real file behind any links: it gets the new content, the links stay.
    const QString doel = bestanden.EindDoel(Pad::Volledig(pad));
    const QString map = QFileInfo(doel).path();
    RuimOudeBestandenOp(map);
    ct.WerpAlsAangevraagd();

    const QString tijdelijk = Pad::Combineer(
        map, TijdelijkVoorvoegsel + QUuid::createUuid().toString(QUuid::Id128).left(8) + TijdelijkAchtervoegsel);
    // A name that exists already fails here and stays as it is.
    std::unique_ptr<INieuwBestand> bestand = bestanden.MaakNieuw(tijdelijk, doel);
    try {
        BufferSchrijfStroom buffer(*bestand, true, BufferGrootte);
        schrijf(buffer);
        // A writer that closed the stream after all has handed its bytes over.
        if (buffer.KanSchrijven())
            buffer.Spoel();
        bestand->SpoelNaarSchijf();
        bestand->Sluit();
        ct.WerpAlsAangevraagd();
        bestanden.ZetOpPlaats(tijdelijk, doel);
    } catch (...) {
        bestanden.Verwijder(tijdelijk);
        bestand.reset();
        throw;
    }
}

bool ExportBestandsSchrijver::IsTijdelijkeNaam(QStringView naam)
{
    constexpr qsizetype Cijfers = 8;
    if (naam.size() != TijdelijkVoorvoegsel.size() + Cijfers + TijdelijkAchtervoegsel.size()
        || !naam.startsWith(TijdelijkVoorvoegsel) || !naam.endsWith(TijdelijkAchtervoegsel))
        return false;
    for (const QChar teken : naam.mid(TijdelijkVoorvoegsel.size(), Cijfers)) {
        if (!((teken >= u'0' && teken <= u'9') || (teken >= u'a' && teken <= u'f')))
            return false;
    }
    return true;
}

void ExportBestandsSchrijver::RuimOudeBestandenOp(const QString& map)
{
    const IBestandVervanging& bestanden = IBestandVervanging::Actief();
    // Left-overs are no reason to fail a write: what cannot be removed now
    // waits for the next one.
    try {
        const QDateTime grens = QDateTime::currentDateTimeUtc().addSecs(-OudNaSeconden);
        for (const GevondenBestand& gevonden : bestanden.Bestanden(map, TijdelijkVoorvoegsel, TijdelijkAchtervoegsel)) {
            if (!IsTijdelijkeNaam(gevonden.naam) || gevonden.laatstGeschrevenUtc > grens)
                continue;
            // A file someone still holds (a write in another process) stays.
            if (bestanden.VerwijderAlsVrij(Pad::Combineer(map, gevonden.naam)))
                Spoor::Info(QStringLiteral("[Export] Achtergebleven tijdelijk bestand verwijderd: ") + gevonden.naam);
        }
    } catch (const InOutFout&) {
    } catch (const ToegangGeweigerdFout&) {
    }
}

} // namespace Kern
