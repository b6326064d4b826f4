/*
 * Switches the wizard's language while it is open and checks that the texts follow. Each real
 * switch must send every text signal once, and the steps must refresh in one fixed order after the
 * current language has changed. That current language is shared by the whole process, so the tests
 * that switch it start from English and put English back at the end.
 */
#include "ViewModels/Kit/ImportTekstenObject.h"
#include "ViewModels/Stappen/AnalyseStap.h"
#include "ViewModels/Stappen/BronStap.h"
#include "ViewModels/Stappen/DoelStap.h"
#include "ViewModels/Stappen/ProgrammaStap.h"
#include "ViewModels/Stappen/ToewijzingStap.h"
#include "ViewModels/Stappen/UitvoerenStap.h"
#include "ViewModels/Stappen/VragenstellerStap.h"
#include "ViewModels/WizardViewModel.h"
#include "testhulp/WizardVoorTests.h"

#include "texts/Taal.h"

#include <QMetaProperty>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Wizard;
using Wizard::Test::MaakWizard;

namespace {

// Every text property of the wizard and of its text object, by its change signal.
std::vector<std::unique_ptr<QSignalSpy>> SpionnenOpTeksten(WizardViewModel& wizard)
{
    std::vector<std::unique_ptr<QSignalSpy>> spionnen;
    spionnen.push_back(std::make_unique<QSignalSpy>(wizard.teksten(), &ImportTekstenObject::gewijzigd));
    // The wizard's own text signals are listed by hand, so a new text property is only covered
    // once its signal is added here.
    for (const auto signaal : {&WizardViewModel::stapTitelChanged, &WizardViewModel::vooruitTekstChanged,
                               &WizardViewModel::sluitWachtTekstChanged, &WizardViewModel::bezigTekstChanged})
        spionnen.push_back(std::make_unique<QSignalSpy>(&wizard, signaal));
    return spionnen;
}

} // namespace

TEST(WizardTaal, WisselenDoorDeVierTalenMeldtElkeTekst)
{
    Kern::Taal::ZetHuidig(Kern::Taal::Engels());
    auto wizard = MaakWizard();
    wizard->programma()->GekozenProgramma = QStringLiteral("onbekend");
    wizard->ZetStap(WizardStap::Bron);
    auto spionnen = SpionnenOpTeksten(*wizard);

    int gewisseld = 0;
    for (const auto* taal : Kern::Taal::Alle()) {
        // Decided before the switch, because afterwards the wizard's table is always the one just
        // set. Tables are compared by address.
        const bool anders = taal != &wizard->Teksten();
        wizard->ZetTeksten(*taal);
        gewisseld += anders ? 1 : 0;
        SCOPED_TRACE(taal->TaalCode().toStdString());
        for (const auto& spion : spionnen)
            EXPECT_EQ(spion->count(), gewisseld);
        EXPECT_EQ(&Kern::Taal::Huidig(), taal);
        EXPECT_EQ(wizard->teksten()->volgende(), taal->Volgende());
        EXPECT_EQ(wizard->teksten()->taalCode(), taal->TaalCode());
        // Bron is the second of five steps, as no optional step is active.
        EXPECT_EQ(wizard->stapTitel(), taal->StapBron(2, 5));
        EXPECT_EQ(wizard->programma()->GekozenProgramma, QStringLiteral("onbekend"));
    }
    // Each of the four passes must be a real switch. This holds only when English, the starting
    // language, is not the first in the list; otherwise the first pass would change nothing and
    // the count would stop at 3.
    EXPECT_EQ(gewisseld, 4);
    wizard->ZetTeksten(wizard->Teksten());
    for (const auto& spion : spionnen)
        EXPECT_EQ(spion->count(), 4) << "the current table again changes nothing";
    Kern::Taal::ZetHuidig(Kern::Taal::Engels());
}

TEST(WizardTaal, DeTekstenVanHetTekstobjectZijnDeTabelVanDeTaal)
{
    auto wizard = MaakWizard();
    const auto* meta = wizard->teksten()->metaObject();
    int teksten = 0;
    // Starting at propertyOffset leaves out the properties inherited from QObject. Its objectName
    // is empty by default and would fail the check for text.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const auto eigenschap = meta->property(i);
        EXPECT_TRUE(eigenschap.hasNotifySignal()) << eigenschap.name();
        EXPECT_FALSE(eigenschap.read(wizard->teksten()).toString().isEmpty()) << eigenschap.name();
        ++teksten;
    }
    // Guards against a loop that passes because it found few properties or none.
    EXPECT_GT(teksten, 100);
}

TEST(WizardTaal, WisselenLooptDeStappenInVasteVolgordeAfMetDeTaalVoorop)
{
    for (const bool tekstbestand : {false, true}) {
        Kern::Taal::ZetHuidig(Kern::Taal::Engels());
        auto wizard = MaakWizard();
        wizard->bron()->TekstPijplijnActief = tekstbestand;
        // Has to be another language than English, since setting the current table again refreshes
        // nothing and the recorded order would stay empty.
        const auto* nieuw = Kern::Taal::Alle().front();
        QStringList volgorde;
        // Makes a recorder for one hook that also checks that the new language is already current
        // when the hook runs. The name is captured by value, because the parameter is gone once
        // haak returns.
        const auto haak = [&](const char* naam) {
            return [&, naam] {
                volgorde << QString::fromLatin1(naam);
                EXPECT_EQ(&Kern::Taal::Huidig(), nieuw) << naam;
            };
        };
        wizard->programma()->TekstenGewijzigd = haak("programma");
        wizard->programma()->VulProgrammas = haak("vulProgrammas");
        wizard->bron()->TekstenGewijzigd = haak("bron");
        wizard->analyse()->SamenvattingGewijzigd = haak("samenvatting");
        wizard->vragensteller()->VerversVragenstellerTeksten = haak("vragensteller");
        wizard->doel()->TekstenGewijzigd = haak("doel");
        wizard->uitvoeren()->TekstenGewijzigd = haak("rapport");
        wizard->analyse()->VerversPlanWeergave = haak("planWeergave");
        wizard->analyse()->VerversMapnamenSuggestieIndienOnaangeroerd = haak("mapnamen");
        wizard->toewijzing()->TekstenGewijzigd = haak("toewijzing");
        QObject::connect(wizard.get(), &WizardViewModel::bezigTekstChanged, [&] { volgorde << "bezig"; });

        wizard->ZetTeksten(*nieuw);
        // All entries come from the hooks except "bezig", which comes from a signal of the wizard.
        // Toewijzing comes last, and only with a text file.
        QStringList verwacht {"programma", "vulProgrammas", "bron", "samenvatting", "bezig", "vragensteller",
                              "doel", "rapport", "planWeergave", "mapnamen"};
        if (tekstbestand)
            verwacht << "toewijzing";
        EXPECT_EQ(volgorde, verwacht);
        Kern::Taal::ZetHuidig(Kern::Taal::Engels());
    }
}
