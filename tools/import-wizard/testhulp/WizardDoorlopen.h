#pragma once

// Going through the wizard's steps as a user who accepts what each step offers.

#include "ViewModels/Stappen/BeveiligdeMapRij.h"
#include "ViewModels/Stappen/PincodesStap.h"
#include "ViewModels/WizardViewModel.h"
#include "testhulp/DoelControle.h"

#include <QTest>

#include <gtest/gtest.h>

namespace Wizard::Test {

// Waits until the wizard is idle and may go on, then goes forward, and waits
// for the checks of the target that arriving on its step starts on a worker
// (the dry run against the target starts once they are in).
inline void Vooruit(WizardViewModel& wizard)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return !wizard.isWerkBezig() && wizard.kanVooruit(); }, 60000))
        << "stap " << static_cast<int>(wizard.Stap()) << ": "
        << wizard.StapObject(wizard.Stap())->foutTekst().toStdString();
    const auto taak = wizard.VooruitAsync();
    ASSERT_TRUE(QTest::qWaitFor([&] { return taak.IsKlaar(); }, 60000));
    ASSERT_TRUE(WachtOpDoelControle(*wizard.doel(), 60000));
}

// Goes forward, at most `stappen` times, until the target step. The steps in
// between appear only when the source needs them: new PINs for protected
// folders (each gets 1234), querents for loose horary charts (every proposal
// is taken).
inline void VooruitTotDoel(WizardViewModel& wizard, int stappen)
{
    for (int i = 0; i < stappen && wizard.Stap() != WizardStap::Doel; ++i) {
        Vooruit(wizard);
        if (wizard.Stap() == WizardStap::Pincodes) {
            RijenModel* rijen = wizard.pincodes()->beveiligdeMappen();
            for (int r = 0; r < rijen->rowCount(); ++r)
                static_cast<BeveiligdeMapRij*>(rijen->Rij(r))->setPincode(QStringLiteral("1234"));
        } else if (wizard.Stap() == WizardStap::Vragensteller) {
            wizard.vragenstellerAllesVoorgesteldCommand()->voerUit();
        }
    }
}

} // namespace Wizard::Test
