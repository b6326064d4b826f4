/*
 * Checks the parent and source references of charts in two passes and links parents once the
 * charts are known. ToetsOpPagina decides whether a chart survives and reports blank roles;
 * BouwProgramma then turns the references of a kept chart into a Programma5b row. LosOp later
 * walks the stored rows, looks references up with IsBekend and writes the parents it found. The
 * class holds no state: the row carries everything the second pass needs. LosOp has to wait for
 * the last page, since a forward reference would otherwise be reported as unfindable.
 */
#include "exchange/ZodxKaartVerwijzingen.h"

#include "exchange/ZodxRecordControle.h"

namespace Kern {

namespace {

// Roles are compared exactly, case included, so "Parent" matches neither of these two.
const QString OuderRol = QStringLiteral("parent");
const QString BronRol = QStringLiteral("source");

bool IsLeeg(const std::optional<QString>& rol)
{
    return ZodxRecordControle::IsLeegMaarAanwezig(rol);
}

Melding KaartMelding(const BronHoroscoop& kaart, MeldingSoort soort, const QString& detail)
{
    return Melding{soort, kaart.Label, detail, kaart.PersoonId, {}};
}

// After the last page only the row is at hand, so it carries its own copy of the label and person
// id. Notices from both stages therefore name the chart in the same way.
Melding RijMelding(const Programma5b& rij, MeldingSoort soort, const QString& detail)
{
    return Melding{soort, rij.Label, detail, rij.PersoonId, {}};
}

// References with a blank role are left out here; the blank role itself is reported by
// MeldLegeRollen or MeldLegeBronnen.
void MeldOnbekendeLedenMetRol(const BronHoroscoop& kaart, const QList<ZodxChartReference>& verwijzingen,
                              std::vector<Melding>& meldingen)
{
    for (const ZodxChartReference& verwijzing : verwijzingen)
        if (!IsLeeg(verwijzing.Role))
            ZodxRecordControle::MeldOnbekendeLeden(verwijzing.OnbekendeLeden, kaart.Label, kaart.PersoonId,
                                                   meldingen);
}

// The sequence lookup takes the subject as well, because a sequence is only meaningful within its
// subject. With subject -3 mapped to 9007199254740991 and its sequence 5 to 8589934592, the text
// becomes "subject 9007199254740991, sequence 8589934592".
QString Onvindbaar(const VerwijzingRegel& regel, const ZodxGroteIds* ids)
{
    return QStringLiteral("subject ") + ZodxRecordControle::SubjectUitBestand(ids, regel.Subject)
        + QStringLiteral(", sequence ")
        + ZodxRecordControle::VolgnummerUitBestand(ids, regel.Subject, regel.Sequence);
}

} // namespace

bool ZodxKaartVerwijzingen::IsOuderSoort(BronHoroscoopSoort soort) noexcept
{
    return soort == BronHoroscoopSoort::Synastrie || soort == BronHoroscoopSoort::Composiet
        || soort == BronHoroscoopSoort::Combine;
}

bool ZodxKaartVerwijzingen::ToetsOpPagina(const BronHoroscoop* kaart, bool isRadix,
                                          std::span<const Melding> ouderMeldingen,
                                          std::span<const Melding> referentieMeldingen,
                                          const QList<ZodxChartReference>& ouders,
                                          const QList<ZodxChartReference>& bronnen, std::vector<Melding>& meldingen)
{
    // These come first and unconditionally, so they are reported even for a chart that is dropped
    // or was refused (null).
    meldingen.insert(meldingen.end(), ouderMeldingen.begin(), ouderMeldingen.end());
    if (kaart) {
        // The drop test must run before the reference notices are appended; otherwise a dropped
        // chart would report more than its one drop notice.
        if (SneuveltOpAantalOuders(*kaart, ouders, meldingen))
            return true;
        meldingen.insert(meldingen.end(), referentieMeldingen.begin(), referentieMeldingen.end());
        MeldLegeRollen(*kaart, ouders, meldingen);
        MeldLegeBronnen(*kaart, bronnen, meldingen);
    } else if (isRadix) {
        meldingen.insert(meldingen.end(), referentieMeldingen.begin(), referentieMeldingen.end());
    }
    return false;
}

bool ZodxKaartVerwijzingen::SneuveltOpAantalOuders(const BronHoroscoop& kaart,
                                                   const QList<ZodxChartReference>& ouders,
                                                   std::vector<Melding>& meldingen)
{
    if (!IsOuderSoort(kaart.Soort))
        return false;
    int aantalOuders = 0;
    for (const ZodxChartReference& ouder : ouders) {
        // One "source" settles it at once, whatever was counted before: parent, parent, parent,
        // source gives ZodxWaardeOngeldig and not the notice about the number.
        if (ouder.Role == BronRol) {
            meldingen.push_back(KaartMelding(kaart, MeldingSoort::ZodxWaardeOngeldig, QStringLiteral("parents.role")));
            return true;
        }
        if (ouder.Role == OuderRol)
            ++aantalOuders;
    }
    // Only exact "parent" roles count, so two parents plus a blank or unknown role stay within the
    // limit. The second pass relies on this bound of two.
    if (aantalOuders >= 3) {
        meldingen.push_back(KaartMelding(kaart, MeldingSoort::ZodxOudersAantalOnjuist, QString::number(aantalOuders)));
        return true;
    }
    return false;
}

void ZodxKaartVerwijzingen::MeldLegeRollen(const BronHoroscoop& kaart, const QList<ZodxChartReference>& ouders,
                                           std::vector<Melding>& meldingen)
{
    if (!IsOuderSoort(kaart.Soort))
        return;
    for (const ZodxChartReference& ouder : ouders)
        if (IsLeeg(ouder.Role))
            meldingen.push_back(KaartMelding(kaart, MeldingSoort::ZodxVeldLeeg, QStringLiteral("parents.role")));
}

// Unlike MeldLegeRollen this does not look at the kind of chart, so a blank source role is
// reported for every kind.
void ZodxKaartVerwijzingen::MeldLegeBronnen(const BronHoroscoop& kaart, const QList<ZodxChartReference>& bronnen,
                                            std::vector<Melding>& meldingen)
{
    for (const ZodxChartReference& bron : bronnen)
        if (IsLeeg(bron.Role))
            meldingen.push_back(KaartMelding(kaart, MeldingSoort::ZodxVeldLeeg, QStringLiteral("parents.role")));
}

void ZodxKaartVerwijzingen::ToetsBronnenLokaal(const BronHoroscoop& kaart, const QList<ZodxChartReference>& bronnen,
                                               std::vector<Melding>& verwijzingMeldingen)
{
    MeldOnbekendeLedenMetRol(kaart, bronnen, verwijzingMeldingen);
}

bool ZodxKaartVerwijzingen::KoppelOudersLokaal(const BronHoroscoop& kaart, const QList<ZodxChartReference>& ouders,
                                               std::vector<Melding>& verwijzingMeldingen,
                                               std::vector<Melding>& meldingen)
{
    // Tested before the kind, so a chart without parents of a kind that cannot have them gets no
    // notice.
    if (ouders.isEmpty())
        return false;
    if (IsOuderSoort(kaart.Soort)) {
        MeldOnbekendeLedenMetRol(kaart, ouders, verwijzingMeldingen);
        return true;
    }
    // The detail is the length of the whole list, blank and unknown roles included, and goes to
    // the chart's own notices instead of the reference notices.
    meldingen.push_back(
        KaartMelding(kaart, MeldingSoort::ZodxOudersNietVanToepassing, QString::number(ouders.size())));
    return false;
}

// Blank references are kept as rows with their flag set, not filtered out, and the order of the
// file is preserved: KoppelOudersGlobaal takes the first two parents by position.
std::vector<VerwijzingRegel> ZodxKaartVerwijzingen::NaarVerwijzingRegels(const QList<ZodxChartReference>& verwijzingen)
{
    std::vector<VerwijzingRegel> regels;
    regels.reserve(static_cast<size_t>(verwijzingen.size()));
    for (const ZodxChartReference& verwijzing : verwijzingen)
        regels.push_back(VerwijzingRegel{IsLeeg(verwijzing.Role), verwijzing.Role, verwijzing.Subject,
                                         verwijzing.Sequence});
    return regels;
}

std::optional<Programma5b> ZodxKaartVerwijzingen::BouwProgramma(const BronHoroscoop& kaart, qint64 rijIndex,
                                                                const QList<ZodxChartReference>& ouders,
                                                                const QList<ZodxChartReference>& bronnen,
                                                                std::vector<Melding>& verwijzingMeldingen,
                                                                std::vector<Melding>& meldingen)
{
    ToetsBronnenLokaal(kaart, bronnen, verwijzingMeldingen);
    const bool koppelen = KoppelOudersLokaal(kaart, ouders, verwijzingMeldingen, meldingen);
    // Either list is reason enough for a row. A chart with one source and parents that do not
    // apply still gets a row, with Ouders left empty so that LosOp sets nothing for it.
    if (bronnen.isEmpty() && !koppelen)
        return std::nullopt;
    return Programma5b{rijIndex, kaart.Label, kaart.PersoonId, NaarVerwijzingRegels(bronnen),
                       koppelen ? NaarVerwijzingRegels(ouders) : std::vector<VerwijzingRegel>{}};
}

void ZodxKaartVerwijzingen::ToetsBronnenGlobaal(const Programma5b& rij, ILeesOpslag& opslag,
                                                std::vector<Melding>& meldingen, const ZodxGroteIds* ids)
{
    for (const VerwijzingRegel& bron : rij.Bronnen) {
        if (bron.Leeg)
            continue;
        // A reference without any role also differs from "source" and is reported with an empty
        // detail. The store is asked only when the role is right, so one reference yields at most
        // one notice.
        if (bron.Rol != BronRol)
            meldingen.push_back(RijMelding(rij, MeldingSoort::ZodxRolOnbekend, bron.Rol.value_or(QString())));
        else if (!opslag.IsBekend(bron.Subject, bron.Sequence))
            meldingen.push_back(RijMelding(rij, MeldingSoort::OuderKaartOnvindbaar, Onvindbaar(bron, ids)));
    }
}

std::pair<std::optional<BronKaartVerwijzing>, std::optional<BronKaartVerwijzing>>
ZodxKaartVerwijzingen::KoppelOudersGlobaal(const Programma5b& rij, ILeesOpslag& opslag,
                                           std::vector<Melding>& meldingen, const ZodxGroteIds* ids)
{
    // The position is the meaning: index 0 is the first parent, index 1 the second, and a parent
    // that was not found leaves its place empty.
    std::optional<BronKaartVerwijzing> gevonden[2];
    int geteld = 0;
    for (const VerwijzingRegel& ouder : rij.Ouders) {
        if (ouder.Leeg)
            continue;
        // This comes before the limit of two, so for parent, parent, x the x is still reported. In
        // parent, parent, parent, x the third parent ends the loop and x is never reached.
        if (ouder.Rol != OuderRol) {
            meldingen.push_back(RijMelding(rij, MeldingSoort::ZodxRolOnbekend, ouder.Rol.value_or(QString())));
            continue;
        }
        // The page stage dropped charts with more than two; any later ones are
        // no parent of this chart.
        if (geteld == 2)
            break;
        if (opslag.IsBekend(ouder.Subject, ouder.Sequence))
            gevonden[geteld] = BronKaartVerwijzing{ouder.Subject, ouder.Sequence};
        else
            meldingen.push_back(RijMelding(rij, MeldingSoort::OuderKaartOnvindbaar, Onvindbaar(ouder, ids)));
        // Counts unfindable parents too. If the first is unknown and the second known, the result
        // is {none, second}; counting only the found ones would move the second into the first
        // place.
        ++geteld;
    }
    return {gevonden[0], gevonden[1]};
}

// Must run after all charts are in the store. The pointer `ids` is only used for the text of
// notices about unfindable charts, not for the lookup itself.
void ZodxKaartVerwijzingen::LosOp(ILeesOpslag& opslag, std::vector<Melding>& meldingen, const ZodxGroteIds* ids)
{
    for (const Programma5b& rij : opslag.Programmas()) {
        ToetsBronnenGlobaal(rij, opslag, meldingen, ids);
        if (rij.Ouders.empty())
            continue;
        const auto [ouder1, ouder2] = KoppelOudersGlobaal(rij, opslag, meldingen, ids);
        // A row with index -1 belongs to a chart that was not stored. Its references have been
        // checked and reported by now, but there is no chart to write parents to. For a stored
        // chart ZetOuders is called even when neither parent was found.
        if (rij.HoroscoopIndex >= 0)
            opslag.ZetOuders(rij.HoroscoopIndex, ouder1, ouder2);
    }
}

} // namespace Kern
