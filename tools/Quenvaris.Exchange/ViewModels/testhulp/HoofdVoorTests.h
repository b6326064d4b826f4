#pragma once

#include "Teksten/ExchangeTaal.h"
#include "ViewModels/HoofdViewModel.h"
#include "ViewModels/SelectieMapRij.h"
#include "ViewModels/SelectiePersoonRij.h"

#include "basis/DatumTijd.h"
#include "basis/Moment.h"
#include "texts/Taal.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace Quenvaris::Exchange::Test {

// Waits until the read of the database that runs on its worker is shown.
inline void WachtOpLezen(const HoofdViewModel& hoofd)
{
    EXPECT_TRUE(QTest::qWaitFor([&] { return !hoofd.isDatabaseLezen(); }, 120000)) << "the read never ended";
}

// Reload, until its outcome is shown.
inline void Herlaad(HoofdViewModel& hoofd)
{
    hoofd.HerlaadDatabase();
    WachtOpLezen(hoofd);
}

// As MaakHoofd, with its first read of the database still running.
inline std::unique_ptr<HoofdViewModel> MaakHoofdTijdensLezen(const QString& databasePad)
{
    Kern::Taal::ZetHuidig(Kern::Taal::Engels());
    static QTemporaryDir instellingen;
    auto hoofd = std::make_unique<HoofdViewModel>(instellingen.filePath(QStringLiteral("instellingen.json")),
                                                  databasePad);
    hoofd->WizardOmgeving.StandaardDoel = [] { return QStringLiteral("/nergens/astrologie.db"); };
    hoofd->WizardOmgeving.Probe = [] { return Kern::SlotUitkomst::Verkregen; };
    hoofd->Klok = [] { return Kern::Moment::VanUtc(Kern::DatumTijd(2026, 3, 1, 12, 0, 0)); };
    return hoofd;
}

// A main view model over the given database, English texts, a settings file
// that does not exist, a wizard that never looks at the real target, and a
// fixed clock for the unlock checks; the database is read.
inline std::unique_ptr<HoofdViewModel> MaakHoofd(const QString& databasePad)
{
    auto hoofd = MaakHoofdTijdensLezen(databasePad);
    WachtOpLezen(*hoofd);
    return hoofd;
}

inline const Teksten::IExchangeTeksten& Engels()
{
    return Teksten::ExchangeTaal::VoorCode(QStringLiteral("en"));
}

inline SelectieMapRij* Map(const HoofdViewModel& hoofd, qint32 id)
{
    return hoofd.MapRij(id);
}

// The shown person row of that id in the given folder row, or none.
inline SelectiePersoonRij* Persoon(const SelectieMapRij& map, qint32 id)
{
    for (auto* rij : map.PersoonRijen())
        if (rij->Id() == id)
            return rij;
    return nullptr;
}

inline std::vector<qint32> SubmapIds(const SelectieMapRij& map)
{
    std::vector<qint32> ids;
    for (auto* rij : map.submappen()->Rijen())
        ids.push_back(static_cast<SelectieMapRij*>(rij)->Id());
    return ids;
}

} // namespace Quenvaris::Exchange::Test
