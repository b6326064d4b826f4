#pragma once

#include "ViewModels/Kit/RijenModel.h"
#include "ViewModels/Stappen/BronStap.h"
#include "ViewModels/Stappen/TekstKolomWeergave.h"
#include "ViewModels/Stappen/ToewijzingStap.h"
#include "ViewModels/WizardViewModel.h"
#include "testhulp/WizardVoorTests.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace Wizard::Test {

// A wizard on the text path of a file in a folder of its own, with the source
// step's hooks recorded.
class TekstPad {
public:
    TekstPad()
        : wizard(MaakWizard())
    {
        wizard->bron()->ToonLeesFout = [this](const Kern::BronLeesFoutException& fout) { leesFout = fout.Soort(); };
        wizard->bron()->ZetTekstSamenvatting = [this](qint64 personen, qint64 mappen) {
            samenvatting = std::pair {personen, mappen};
        };
    }

    ToewijzingStap& stap() const { return *wizard->toewijzing(); }

    QString Schrijf(const QString& naam, const QByteArray& inhoud)
    {
        const QString pad = map.filePath(naam);
        QFile bestand(pad);
        bestand.open(QIODevice::WriteOnly | QIODevice::Truncate);
        bestand.write(inhoud);
        return pad;
    }

    void VoegToe(const QString& pad, const QByteArray& regel)
    {
        QFile bestand(pad);
        bestand.open(QIODevice::Append);
        bestand.write(regel);
    }

    // What the source loading does for a text file: the first exploration
    // under a read operation, then the columns and the first preview. False
    // when the exploration failed.
    bool Start(const QString& pad, bool voorvertonen = true)
    {
        auto bewerking = wizard->StartBewerking(WizardBezigheid::Lezen);
        auto taak = stap().InitialiseerTekstPijplijnAsync(pad, bewerking->Token());
        if (!QTest::qWaitFor([&] { return taak.IsKlaar(); }, 10000))
            return false;
        bewerking->Dispose();
        if (taak.Fout())
            return false;
        stap().HerbouwTekstKolommen();
        if (!voorvertonen)
            return true;
        stap().StartTekstPreview();
        return WachtOpRust();
    }

    // Waits until no exploration or preview runs or is on its way.
    bool WachtOpRust() const
    {
        return QTest::qWaitFor(
            [&] { return wizard->LopendeVoorvertoning.IsKlaar() && wizard->Bezigheid() == WizardBezigheid::Geen; },
            10000);
    }

    TekstKolomWeergave* Kolom(int index) const
    {
        return static_cast<TekstKolomWeergave*>(stap().Kolommen()->Rij(index));
    }

    QTemporaryDir map;
    std::unique_ptr<WizardViewModel> wizard;
    std::optional<qint32> leesFout;
    std::optional<std::pair<qint64, qint64>> samenvatting;
};

} // namespace Wizard::Test
