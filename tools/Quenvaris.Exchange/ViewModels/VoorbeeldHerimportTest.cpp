// Each sample file imported again into the sample database it was written
// from: the last page before Import states what the report then gives.

#include "ViewModels/HoofdViewModel.h"
#include "voorbeeld/VoorbeeldBestanden.h"
#include "testhulp/WizardDoorlopen.h"

#include "ViewModels/Kit/RijenModel.h"
#include "ViewModels/Stappen/BeveiligdeMapRij.h"
#include "ViewModels/Stappen/BronStap.h"
#include "ViewModels/Stappen/DoelStap.h"
#include "ViewModels/Stappen/PincodesStap.h"
#include "ViewModels/Stappen/ProgrammaStap.h"
#include "ViewModels/Stappen/UitvoerenStap.h"
#include "ViewModels/WizardViewModel.h"

#include "platform/EnkeleInstantieSlot.h"
#include "platform/ProcesLijst.h"
#include "testsupport/DoelDatabaseBouwer.h"
#include "testsupport/HoofdprogrammaSlotNamen.h"
#include "testsupport/WerkRoot.h"
#include "texts/Taal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

#include <string>

using Quenvaris::Exchange::HoofdViewModel;
using namespace Wizard;
using Wizard::Test::Vooruit;
using Wizard::Test::VooruitTotDoel;

namespace {

struct Voorbeeld {
    // Ends the generated test's name, so it must be unique in the list and hold only letters,
    // digits and underscores.
    const char* naam;
    // The format key of the sample file and the program that reads it.
    const char* formaat;
    const char* programma;
};

// GoogleTest finds this by argument lookup and prints the name in its messages instead of the
// bytes of the struct.
void PrintTo(const Voorbeeld& voorbeeld, std::ostream* os) { *os << voorbeeld.naam; }


// Counts the messages about a person who was already there. A result without a message list gives
// 0; a list of three messages, two of them of this kind, gives 2.
qint32 Overgeslagen(const Kern::SchrijfResultaat& resultaat)
{
    qint32 aantal = 0;
    if (resultaat.Meldingen)
        for (const Kern::Melding& melding : *resultaat.Meldingen)
            aantal += melding.Soort == Kern::MeldingSoort::PersoonAlAanwezigOvergeslagen ? 1 : 0;
    return aantal;
}

class VoorbeeldHerimport : public testing::TestWithParam<Voorbeeld> {};

TEST_P(VoorbeeldHerimport, DeLaatstePaginaVoorImporterenGeeftDeCijfersVanHetRapport)
{
    // A fresh UUID in the slot names keeps test processes that run side by side from meeting on
    // one name. Each replacement below is declared after the object it is given, so it is
    // destroyed before that object.
    Kern::Test::EigenSlotNamen namen{QUuid::createUuid().toString(QUuid::Id128)};
    Kern::IEnkeleInstantieSloten::Vervanging sloten{namen};
    Kern::Test::VasteProcessen geen;
    Kern::IProcesLijst::Vervanging processen{geen};
    Kern::Test::WerkRoot werk;
    // The last expectation compares with the English overview, so the language is set before the
    // wizard makes any text.
    Kern::Taal::ZetHuidig(Kern::Taal::Engels());

    QTemporaryDir map;
    const QString doel = QDir(map.path()).filePath(QStringLiteral("astrologie.db"));
    {
        // The builder is closed before its file is copied, and is gone at the end of this block:
        // everything after it works on the copy.
        Kern::Test::DoelDatabaseBouwer bouwer;
        bouwer.VulMetVoorbeelden();
        bouwer.Sluit();
        ASSERT_TRUE(QFile::copy(bouwer.Pad(), doel));
    }
    QString bron;
    // The sample files are written from the target itself, so their persons are already there when
    // the import runs. The loop keeps the path whose key equals the parameter's; a key that is not
    // among them leaves the path empty and stops the test below.
    for (const auto& [sleutel, pad] :
         Quenvaris::Exchange::SchrijfVoorbeeldbestanden(doel, QDir(map.path()).filePath(QStringLiteral("bestanden"))))
        if (sleutel == QLatin1String(GetParam().formaat))
            bron = pad;
    ASSERT_FALSE(bron.isEmpty());

    WizardOmgeving omgeving;
    omgeving.StandaardDoel = [doel] { return doel; };
    omgeving.Probe = [] { return Kern::SlotUitkomst::Verkregen; };
    WizardViewModel wizard(HoofdViewModel::ImportBronnen(), std::move(omgeving));
    wizard.programma()->setGekozenProgramma(QString::fromLatin1(GetParam().programma));
    Vooruit(wizard);
    ASSERT_EQ(wizard.Stap(), WizardStap::Bron);
    const auto laden = wizard.bron()->LaadBronAsync(bron);
    ASSERT_TRUE(QTest::qWaitFor([&] { return laden.IsKlaar(); }, 60000));
    VooruitTotDoel(wizard, 6);
    ASSERT_EQ(wizard.Stap(), WizardStap::Doel);
    // The preview is read only once the wizard's work has ended.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !wizard.isWerkBezig(); }, 60000));
    const auto vooruitblik = wizard.doel()->Vooruitblik();
    ASSERT_TRUE(vooruitblik.has_value()) << wizard.doel()->overzichtTekst().toStdString();
    ASSERT_NE(wizard.Plan(), nullptr);
    // Counts and text are kept as values before Import, so that what the import writes cannot
    // change the forecast it is compared with.
    const auto mappen = vooruitblik->TelMappen(wizard.Plan()->Mappen());
    const QString overzicht = wizard.doel()->overzichtTekst();

    Vooruit(wizard);
    ASSERT_EQ(wizard.Stap(), WizardStap::Uitvoeren);
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard.uitvoeren()->isVoltooid() && !wizard.isWerkBezig(); }, 60000));
    const auto& verslag = wizard.uitvoeren()->Verslag();
    ASSERT_TRUE(verslag && verslag->Geschreven) << wizard.uitvoeren()->rapport().toStdString();
    const Kern::SchrijfResultaat& geschreven = *verslag->Geschreven;

    EXPECT_EQ(vooruitblik->NieuwePersonen, geschreven.Personen) << overzicht.toStdString();
    EXPECT_EQ(vooruitblik->BestaandePersonen, Overgeslagen(geschreven)) << overzicht.toStdString();
    // Without this, a preview of 0 and a report of 0 skipped persons would agree and prove
    // nothing.
    EXPECT_GT(vooruitblik->BestaandePersonen, 0) << "the sample database holds the file's persons already";
    EXPECT_EQ(vooruitblik->Horoscopen, geschreven.Horoscopen) << overzicht.toStdString();
    EXPECT_EQ(mappen.Nieuw, geschreven.Mappen) << overzicht.toStdString();
    // The sentence is rebuilt from the report's numbers. Only the count of reused folders comes
    // from the preview itself, so that one number is not checked against the report here.
    EXPECT_EQ(overzicht, Kern::Taal::Engels().DoelOverzicht(geschreven.Personen, geschreven.Horoscopen,
                                                             geschreven.Mappen, mappen.Hergebruikt,
                                                             Overgeslagen(geschreven)));
    // Ends the wizard while the temporary folder and the replaced slots and process list still
    // exist.
    wizard.Dispose();
}

INSTANTIATE_TEST_SUITE_P(Voorbeelden, VoorbeeldHerimport,
                         testing::Values(Voorbeeld{"Uitwissel", "zodx", "via-zodx"},
                                         Voorbeeld{"Aaf", "aaf", "via-aaf"},
                                         Voorbeeld{"Quickchart", "quickchart", "via-quickchart"},
                                         Voorbeeld{"Tekst", "tekst", "onbekend"}),
                         [](const auto& info) { return std::string(info.param.naam); });

} // namespace
