#pragma once

#include "basis/Annulering.h"
#include "basis/DatumTijd.h"
#include "model/ImportVoortgang.h"
#include "planning/PlanDroogloop.h"
#include "texts/IImportTeksten.h"

#include <QString>

#include <memory>

namespace Wizard {

// What the wizard hands its executor for one import. Built on the UI thread
// and read on a worker, so it holds nothing of the view model.
struct ImportUitvoerAanvraag {
    const Kern::PlanDroogloop* Plan = nullptr;
    QString DoelDatabase;
    QString BackupMap;
    // The backup's moment.
    Kern::DatumTijd TijdstipUtc;
    const Kern::IImportTeksten* Teksten = nullptr;
    qint64 BronBytes = 0;
    std::shared_ptr<Kern::IVoortgang> Voortgang;
    Kern::AnnuleringsToken Ct;

    // The folder "backups" beside the target; a bare file name gets it in the
    // current folder.
    static QString BackupMapVoor(const QString& doelDatabase);

    bool operator==(const ImportUitvoerAanvraag& ander) const
    {
        return Plan == ander.Plan && DoelDatabase == ander.DoelDatabase && BackupMap == ander.BackupMap
            && TijdstipUtc == ander.TijdstipUtc && Teksten == ander.Teksten && BronBytes == ander.BronBytes
            && Voortgang == ander.Voortgang && Ct.StopToken() == ander.Ct.StopToken();
    }
};

} // namespace Wizard
