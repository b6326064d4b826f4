/*
 * Joins the texts that a language table gives for a notice into one line, for the import report,
 * the analysis page or the export report.
 */
#include "texts/MeldingLijnen.h"

using namespace Qt::StringLiterals;

namespace Kern {

QString MeldingLijnen::RapportRegel(const IImportTeksten& teksten, const Melding& melding)
{
    return u"  ["_s + teksten.MeldingNaam(melding) + u"] "_s + teksten.MeldingRegel(melding);
}

QString MeldingLijnen::GroepRegel(const IImportTeksten& teksten, const MeldingGroep& groep)
{
    const QString zin = teksten.MeldingRegel(groep.Eerste);
    // Any count other than 1, so 0 as well, takes the long form.
    if (groep.Aantal == 1)
        return zin;
    // Named after the first notice, whose sentence the line shows.
    return QString::number(groep.Aantal) + u"× "_s + teksten.MeldingNaam(groep.Eerste) + teksten.KopScheiding()
        + zin;
}

QString MeldingLijnen::ExportRegel(const IImportTeksten& teksten, const Melding& melding)
{
    return teksten.MeldingRegel(melding);
}

} // namespace Kern
