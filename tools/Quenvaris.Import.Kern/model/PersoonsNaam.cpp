/*
 * Joins the name parts in a fixed order, adding a space only once something has been written.
 */
#include "model/PersoonsNaam.h"

#include "basis/TekstRegels.h"

namespace Kern {

QString PersoonsNaam::Volledig(const std::optional<QString>& voornaam, const std::optional<QString>& tussenvoegsels,
                               const std::optional<QString>& achternaam)
{
    QString naam;
    for (const auto* deel : {&voornaam, &tussenvoegsels, &achternaam}) {
        // Absent parts are skipped here too, so the dereference below has a value. "Anna", " " and
        // "Berg" give "Anna Berg" without a double space.
        if (TekstRegels::IsLeegOfWit(*deel))
            continue;
        if (!naam.isEmpty())
            naam += u' ';
        naam += **deel;
    }
    return naam;
}

} // namespace Kern
