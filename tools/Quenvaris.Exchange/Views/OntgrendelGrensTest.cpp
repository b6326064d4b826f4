// What the unlock dialogs' windows call ends at the QML boundary: a failure
// behind it is traced and shown on the dialog's error line, and the program
// goes on. So does the main window's unlock button, whose failure shows above
// the screens.

#include "Views/HoofdVenster.h"
#include "Views/MasterWachtwoordDialog.h"
#include "Views/PincodeInvoerDialog.h"
#include "Views/testhulp/DialoogVoorTests.h"

#include "testhulp/ProgrammaSessieVoorTests.h"
#include "testhulp/WeergaveVoorTests.h"

#include "basis/Fouten.h"
#include "testsupport/Sanitizers.h"
#include "testsupport/SpoorOpvanger.h"

#include <functional>

using namespace Quenvaris::Exchange;
using namespace Quenvaris::Exchange::Test;

namespace {

// The seam: whatever listens to the change fails.
template <class T, class... A> void WerpBij(T& dialoog, void (T::*signaal)(A...), QObject& context)
{
    QObject::connect(&dialoog, signaal, &context, [] { throw Kern::InOutFout(QStringLiteral("schijf weg")); });
}

struct DialoogGrensGeval {
    const char* naam;
    // Opens the dialog, sets the seam, calls as the window does, and gives the dialog's error line.
    std::function<QString(DialoogTest&, QObject& context)> roep;
};

class OntgrendelGrens : public DialoogTest, public ::testing::WithParamInterface<DialoogGrensGeval> {
public:
    QQmlEngine& Engine() { return engine; }
    HoofdViewModel& Hoofd() { return *hoofd; }
    QWindow& Eigenaar() { return eigenaar; }
    const Kern::Test::DoelDatabaseBouwer::Voorbeelden& Scene() const { return v; }
};

TEST_P(OntgrendelGrens, EenFoutAchterEenAanroepVanHetVensterWordtGetoond)
{
    Kern::Test::SpoorOpvanger spoor;
    QObject context;
    QString fout;
    {
        // The seam throws out of a slot, through Qt's emission of the signal.
        const Kern::Test::LekkenGenegeerd genegeerd;
        EXPECT_NO_THROW(fout = GetParam().roep(*this, context));
    }
    EXPECT_EQ(fout, QStringLiteral("schijf weg"));
    EXPECT_TRUE(spoor.Bevat(QStringLiteral("InOutFout: schijf weg"))) << spoor.Regels().join('\n').toStdString();
}

std::function<QString(DialoogTest&, QObject&)> Pincode(const char* methode,
                                                       void (PincodeInvoerDialog::*signaal)())
{
    return [methode, signaal](DialoogTest& t, QObject& context) {
        auto& test = static_cast<OntgrendelGrens&>(t);
        const auto map = test.Hoofd().ZoekBeveiligingsMap(test.Scene().Beveiligd);
        auto dialoog = std::make_unique<PincodeInvoerDialog>(test.Engine(), test.Hoofd(), *map, true);
        dialoog->Toon(&test.Eigenaar());
        Toon(*dialoog->Venster());
        WerpBij(*dialoog, signaal, context);
        if (QByteArray(methode) == "bevestig")
            QMetaObject::invokeMethod(dialoog.get(), methode, Q_ARG(QString, QStringLiteral("1234")));
        else
            QMetaObject::invokeMethod(dialoog.get(), methode);
        return dialoog->foutTekst();
    };
}

std::function<QString(DialoogTest&, QObject&)> Master(const char* methode, void (MasterWachtwoordDialog::*signaal)())
{
    return [methode, signaal](DialoogTest& t, QObject& context) {
        auto& test = static_cast<OntgrendelGrens&>(t);
        auto dialoog = std::make_unique<MasterWachtwoordDialog>(test.Engine(), test.Hoofd(), test.Scene().Beveiligd,
                                                                QStringLiteral("Prive"));
        dialoog->Toon(&test.Eigenaar());
        Toon(*dialoog->Venster());
        WerpBij(*dialoog, signaal, context);
        if (QByteArray(methode) == "bevestig")
            QMetaObject::invokeMethod(dialoog.get(), methode, Q_ARG(QString, QStringLiteral("geheim")));
        else
            QMetaObject::invokeMethod(dialoog.get(), methode);
        return dialoog->foutTekst();
    };
}

// The seam behind the window's unlock button: the PIN dialog fails, at once
// or once it was shown.
class WerpendeOntgrendelDialogen final : public IOntgrendelDialogen {
public:
    explicit WerpendeOntgrendelDialogen(bool later)
        : m_later(later)
    {
    }
    Wizard::Taak<PincodeDialoogUitslag> ToonPincodeDialoog(HoofdViewModel&, const Kern::BeveiligingsMapRij&,
                                                           bool) override
    {
        auto fout = std::make_exception_ptr(Kern::InOutFout(QStringLiteral("schijf weg")));
        if (!m_later)
            std::rethrow_exception(fout);
        return Wizard::Taak<PincodeDialoogUitslag>::Mislukt(std::move(fout));
    }
    Wizard::Taak<bool> ToonMasterDialoog(HoofdViewModel&, qint32, const QString&) override
    {
        return Wizard::Taak<bool>::Klaar(false);
    }

private:
    bool m_later;
};

// The window's unlock button, called as the folder row's QML calls it; gives
// the error line above the screens.
std::function<QString(DialoogTest&, QObject&)> Venster(bool later)
{
    return [later](DialoogTest& t, QObject&) {
        auto& test = static_cast<OntgrendelGrens&>(t);
        const auto sessie = Wizard::ProgrammaSessieVoorTests::Maak();
        auto venster = std::make_unique<HoofdVenster>(&test.Hoofd(), sessie.get());
        venster->ZetOntgrendelDialogen(std::make_unique<WerpendeOntgrendelDialogen>(later));
        QObject* rij = test.Hoofd().MapRij(test.Scene().Beveiligd);
        EXPECT_NE(rij, nullptr);
        EXPECT_TRUE(QMetaObject::invokeMethod(venster.get(), "ontgrendelMap", Q_ARG(QObject*, rij)));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !test.Hoofd().foutTekst().isEmpty(); }, 10000));
        // The view goes while the window can still free what it drew.
        delete venster->Weergave();
        Wizard::Test::RuimOpInVenster(*venster);
        venster.reset();
        return test.Hoofd().foutTekst();
    };
}

INSTANTIATE_TEST_SUITE_P(
    Aanroepen, OntgrendelGrens,
    ::testing::Values(
        DialoogGrensGeval {"PincodeBevestig", Pincode("bevestig", &PincodeInvoerDialog::toestandChanged)},
        DialoogGrensGeval {"PincodeAnnuleer", Pincode("annuleer", &PincodeInvoerDialog::Gesloten)},
        DialoogGrensGeval {"PincodeVergeten", Pincode("vergeten", &PincodeInvoerDialog::Gesloten)},
        DialoogGrensGeval {"PincodeMagSluiten", Pincode("magSluiten", &PincodeInvoerDialog::Gesloten)},
        DialoogGrensGeval {"MasterBevestig", Master("bevestig", &MasterWachtwoordDialog::toestandChanged)},
        DialoogGrensGeval {"MasterAnnuleer", Master("annuleer", &MasterWachtwoordDialog::Gesloten)},
        DialoogGrensGeval {"VensterOntgrendelMap", Venster(false)},
        DialoogGrensGeval {"VensterOntgrendelMapNaDeDialoog", Venster(true)}),
    [](const auto& info) { return std::string(info.param.naam); });

} // namespace
