#pragma once

#include "basis/DatumTijd.h"
#include "model/VragenstellerKeuze.h"
#include "planning/MapStructuur.h"
#include "texts/IImportTeksten.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>

namespace Kern {

// The user's choices for one import, as the wizard gathers them.
struct ImportOpties {
    MapStructuur Structuur = MapStructuur::BoomOvernemen;
    // The enclosing folder's name, used with OnderEenNieuweMap.
    std::optional<QString> OmhullendeMapNaam;
    // The folder that receives persons without a usable folder.
    std::optional<QString> VangnetMapNaam;
    // Whether derived charts (all but the natal chart) are imported.
    bool NeemAfgeleideHoroscopenMee = false;
    // The querent choice per loose horary chart, by the source id of the chart's
    // person; read-only and shared between copies.
    std::shared_ptr<const QHash<qint32, VragenstellerKeuze>> Vragenstellers;
    // Texts of the user's language; the Dutch texts when absent.
    std::shared_ptr<const IImportTeksten> Teksten;

    // The default name of a new folder: the name, "-import " and the date as
    // yyyy-MM-dd (the time of day is ignored).
    static QString StandaardMapNaam(const QString& naam, const DatumTijd& datum);

    bool operator==(const ImportOpties&) const = default;
};

} // namespace Kern
