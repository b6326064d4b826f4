#pragma once

#include "basis/Annulering.h"
#include "basis/DatumTijd.h"
#include "model/ImportVoortgang.h"
#include "planning/PlanDroogloop.h"
#include "texts/IImportTeksten.h"

#include <QString>

namespace Wizard {

// What the wizard hands its executor for one import.
struct ImportUitvoerAanvraag {
    QString DoelDatabase;
    QString BackupMap;
    const Kern::PlanDroogloop* Plan = nullptr;
    // The backup's moment, in UTC.
    Kern::DatumTijd Tijdstip;
    Kern::AnnuleringsToken Token;
    const Kern::IImportTeksten* Teksten = nullptr;
    Kern::IVoortgang* Voortgang = nullptr;
    qint64 BronBytes = 0;
};

} // namespace Wizard
