// What the unlock dialogs' windows call ends at the QML boundary: a failure
// behind it is traced and shown on the dialog's error line, and the program
// goes on.

#include "Views/MasterWachtwoordDialog.h"
#include "Views/PincodeInvoerDialog.h"
#include "Views/testhulp/DialoogVoorTests.h"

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

INSTANTIATE_TEST_SUITE_P(
    Aanroepen, OntgrendelGrens,
    ::testing::Values(
        DialoogGrensGeval {"PincodeBevestig", Pincode("bevestig", &PincodeInvoerDialog::toestandChanged)},
        DialoogGrensGeval {"PincodeAnnuleer", Pincode("annuleer", &PincodeInvoerDialog::Gesloten)},
        DialoogGrensGeval {"PincodeVergeten", Pincode("vergeten", &PincodeInvoerDialog::Gesloten)},
        DialoogGrensGeval {"PincodeMagSluiten", Pincode("magSluiten", &PincodeInvoerDialog::Gesloten)},
        DialoogGrensGeval {"MasterBevestig", Master("bevestig", &MasterWachtwoordDialog::toestandChanged)},
        DialoogGrensGeval {"MasterAnnuleer", Master("annuleer", &MasterWachtwoordDialog::Gesloten)}),
    [](const auto& info) { return std::string(info.param.naam); });

} // namespace
