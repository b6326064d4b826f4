// What QML writes or calls on the main window's view models ends at the same
// boundary as a command: a failure behind it is traced, its text shows above
// the screens, and the process goes on.

#include "ViewModels/testhulp/HoofdVoorTests.h"

#include "ViewModels/HuizenSysteemKaartenModel.h"
#include "ViewModels/HuizenSysteemRijen.h"

#include "basis/Fouten.h"
#include "testsupport/DoelDatabaseBouwer.h"
#include "testsupport/SpoorOpvanger.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QTest>

#include <functional>

using namespace Quenvaris::Exchange;
using namespace Quenvaris::Exchange::Test;
using Kern::Test::DoelDatabaseBouwer;

namespace {

// The seam: whatever listens to the change fails. Connects it, in the given context.
using Verbinder = std::function<void(QObject* doel, QObject* context)>;

// Builds a connector for one signal. T comes from the class that declares the signal, so
// dataChanged gives QAbstractItemModel and still fits a model derived from it. The connected
// lambda takes no arguments, which Qt allows for a signal of any signature.
template <class T, class... A> Verbinder Bij(void (T::*signaal)(A...))
{
    return [signaal](QObject* doel, QObject* context) {
        // Guards the static_cast below: an object of another class ends the connector before it
        // connects. ASSERT leaves only this lambda, so the test itself runs on and then fails on
        // the missing error text.
        ASSERT_NE(qobject_cast<T*>(doel), nullptr);
        // Sender and context live in the same thread, so the slot runs inside the emit and the
        // exception climbs straight through the setter that raised the signal. The connection ends
        // when context is destroyed.
        QObject::connect(static_cast<T*>(doel), signaal, context,
                         [] { throw Kern::InOutFout(QStringLiteral("schijf weg")); });
    };
}

// The world of one case: a working file and the main view model opened on it. The test body makes
// a new one each time, so nothing a case changes reaches the next. Since hoofd is declared after
// bouwer, it is destroyed first.
class QmlGrensVaste {
public:
    QmlGrensVaste()
    {
        const auto werk = bouwer.VoegMapToe(QStringLiteral("Werk"));
        bouwer.VoegPersoonMetRadixToe(QStringLiteral("Anna"), QStringLiteral("Jansen"), werk);
        // Bram is added without a folder, so he can be the row PersoonGeselecteerd takes from
        // selectiePersonenZonderMap, while the folder Werk serves the two cases that look up
        // MapId.
        const auto bram = bouwer.VoegPersoonMetRadixToe(QStringLiteral("Bram"), QStringLiteral("Smit"));
        DoelDatabaseBouwer::Kaart transit;
        transit.Type = QStringLiteral("Transit");
        transit.Label = QStringLiteral("Nu");
        bouwer.VoegKaartToe(bram, transit);
        bouwer.Sluit();
        hoofd = MaakHoofd(bouwer.Pad());
        MapId = werk;
    }

    DoelDatabaseBouwer bouwer;
    std::unique_ptr<HoofdViewModel> hoofd;
    qint32 MapId = 0;
};

// One row of the table. The test calls doel, then seam, then actie. Changes made in doel come
// before the seam is connected and so do not throw; doel must also leave a state that actie really
// changes, or no signal would come.
struct GrensGeval {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores, as GoogleTest requires.
    const char* naam;
    // Prepares the object QML talks to and gives it.
    std::function<QObject*(QmlGrensVaste&)> doel;
    // The change the seam listens to.
    Verbinder seam;
    // What QML does: a property write or a call.
    std::function<void(QObject*)> actie;
};

// Makes an action that writes one property by name. The lambda keeps the bare pointer to the name,
// so pass a string literal, but holds its own copy of the value.
std::function<void(QObject*)> Schrijf(const char* eigenschap, QVariant waarde)
{
    return [eigenschap, waarde](QObject* doel) {
        const auto* meta = doel->metaObject();
        const auto index = meta->indexOfProperty(eigenschap);
        // indexOfProperty gives -1 for an unknown name. Without this check a renamed property
        // would write nothing, and the case would fail later without saying which name was wrong.
        ASSERT_GE(index, 0) << eigenschap;
        // The path QML takes: the meta-object's write.
        meta->property(index).write(doel, waarde);
    };
}

QObject* Hoofd(QmlGrensVaste& v) { return v.hoofd.get(); }

// Brings the view model to the choice per kind of card and gives the first row of that list. Both
// setters run before the seam is connected, so their own signals do no harm.
QObject* EersteSoortRij(QmlGrensVaste& v)
{
    v.hoofd->setIsAnderProgramma(true);
    v.hoofd->setIsPerKaartsoort(true);
    return v.hoofd->huizenSysteemSoorten()->Rijen().front();
}

// Gives the list of cards once it is filled. The cards load in the background, so this keeps the
// event loop running for at most ten seconds. The checks are EXPECT because a function that
// returns a value cannot use ASSERT.
QObject* KaartenModel(QmlGrensVaste& v)
{
    v.hoofd->setIsAnderProgramma(true);
    v.hoofd->setIsPerKaart(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !v.hoofd->huizenSysteemKaartenLaden(); }, 10000));
    // The actions on this model address row 0, which must exist.
    EXPECT_GT(v.hoofd->huizenSysteemKaarten()->aantal(), 0);
    return v.hoofd->huizenSysteemKaarten();
}

// Empty on purpose of the table: it only carries the parameter, while the state lives in
// QmlGrensVaste, which the functions of a case can receive.
class QmlGrens : public ::testing::TestWithParam<GrensGeval> {
};

// Runs one case: prepare the object, make its change signal throw, act as QML would, then look for
// the failure on the main view model and in the trace.
TEST_P(QmlGrens, EenFoutAchterEenSchrijfactieOfAanroepWordtGetoondEnHetProgrammaLooptDoor)
{
    const auto& geval = GetParam();
    QmlGrensVaste vaste;
    auto* doel = geval.doel(vaste);
    ASSERT_NE(doel, nullptr);
    // Declared after vaste, so it is destroyed first. That cuts the throwing connection before the
    // view models go, and a signal during their destruction cannot throw.
    QObject context;
    geval.seam(doel, &context);
    // Shows that the text found below comes from the action and not from the preparation.
    ASSERT_TRUE(vaste.hoofd->foutTekst().isEmpty());

    Kern::Test::SpoorOpvanger spoor;
    // The exception must stop behind the setter or method. One that got through would end up in
    // Qt's own call path.
    EXPECT_NO_THROW(geval.actie(doel));

    // Checked on the main view model even when the object written to was a row or the cards model.
    EXPECT_EQ(vaste.hoofd->foutTekst(), QStringLiteral("schijf weg"));
    // The trace names the exception's type before the message, while the screen shows the message
    // alone.
    EXPECT_TRUE(spoor.Bevat(QStringLiteral("InOutFout: schijf weg"))) << spoor.Regels().join('\n').toStdString();
}

// Some properties are two sides of one choice and share a signal: allesExporteren written false
// and eenSelectieGekozen written true both raise allesExporterenChanged. A new case needs a value
// that differs from the state its doel leaves.
INSTANTIATE_TEST_SUITE_P(
    Alle, QmlGrens,
    ::testing::Values(
        GrensGeval {"DatabasePad", Hoofd, Bij(&HoofdViewModel::databasePadChanged),
                    Schrijf("databasePad", QStringLiteral("/elders.db"))},
        GrensGeval {"SluitenTegengehouden", Hoofd, Bij(&HoofdViewModel::sluitenTegengehoudenChanged),
                    Schrijf("sluitenTegengehouden", true)},
        GrensGeval {"Nederlands", Hoofd, Bij(&HoofdViewModel::taalChanged), Schrijf("isNederlands", true)},
        GrensGeval {"Engels",
                    [](QmlGrensVaste& v) -> QObject* {
                        // Moves away from English first, so that writing isEngels is a change and
                        // raises taalChanged.
                        v.hoofd->setIsFrans(true);
                        return v.hoofd.get();
                    },
                    Bij(&HoofdViewModel::taalChanged), Schrijf("isEngels", true)},
        GrensGeval {"Duits", Hoofd, Bij(&HoofdViewModel::taalChanged), Schrijf("isDuits", true)},
        GrensGeval {"Frans", Hoofd, Bij(&HoofdViewModel::taalChanged), Schrijf("isFrans", true)},
        GrensGeval {"AllesExporteren", Hoofd, Bij(&HoofdViewModel::allesExporterenChanged),
                    Schrijf("allesExporteren", false)},
        GrensGeval {"EenSelectieGekozen", Hoofd, Bij(&HoofdViewModel::allesExporterenChanged),
                    Schrijf("eenSelectieGekozen", true)},
        GrensGeval {"NamenVervangen", Hoofd, Bij(&HoofdViewModel::namenVervangenChanged),
                    Schrijf("namenVervangen", true)},
        GrensGeval {"ZonderMapUitgeklapt", Hoofd, Bij(&HoofdViewModel::zonderMapUitgeklaptChanged),
                    Schrijf("zonderMapUitgeklapt", true)},
        GrensGeval {"GekozenFormaat", Hoofd, Bij(&HoofdViewModel::gekozenFormaatChanged),
                    [](QObject* doel) {
                        auto* hoofd = static_cast<HoofdViewModel*>(doel);
                        auto* ander = hoofd->formaten()->Rijen().back();
                        // If the last format were already the chosen one, the write would change
                        // nothing.
                        ASSERT_NE(ander, hoofd->gekozenFormaat());
                        // The value is known only now, so the writer is built here and called at
                        // once. The cast gives the QVariant the pointer type ExportKeuzeRij*.
                        Schrijf("gekozenFormaat", QVariant::fromValue(static_cast<ExportKeuzeRij*>(ander)))(doel);
                    }},
        GrensGeval {"GekozenScheidingsteken",
                    [](QmlGrensVaste& v) -> QObject* {
                        // Choosing the text format makes a delimiter chosen, so writing null below
                        // is a change.
                        v.hoofd->KiesFormaat(QStringLiteral("tekst"));
                        EXPECT_NE(v.hoofd->gekozenScheidingsteken(), nullptr);
                        return v.hoofd.get();
                    },
                    Bij(&HoofdViewModel::gekozenScheidingstekenChanged),
                    Schrijf("gekozenScheidingsteken", QVariant::fromValue<ScheidingstekenKeuze*>(nullptr))},
        GrensGeval {"AndereQuenvarisInstallatie", Hoofd, Bij(&HoofdViewModel::isAndereQuenvarisInstallatieChanged),
                    Schrijf("isAndereQuenvarisInstallatie", false)},
        GrensGeval {"AnderProgramma", Hoofd, Bij(&HoofdViewModel::isAndereQuenvarisInstallatieChanged),
                    Schrijf("isAnderProgramma", true)},
        GrensGeval {"GekozenHuizenSysteem", Hoofd, Bij(&HoofdViewModel::gekozenHuizenSysteemChanged),
                    Schrijf("gekozenHuizenSysteem", QVariant::fromValue<HuizenSysteemOptieRij*>(nullptr))},
        GrensGeval {"EenSysteemVoorAlles",
                    [](QmlGrensVaste& v) -> QObject* {
                        // Leaves the choice of one system for everything, so that the action can
                        // return to it.
                        v.hoofd->setIsPerKaartsoort(true);
                        return v.hoofd.get();
                    },
                    Bij(&HoofdViewModel::huizenSysteemGranulariteitChanged), Schrijf("isEenSysteemVoorAlles", true)},
        GrensGeval {"PerKaartsoort", Hoofd, Bij(&HoofdViewModel::huizenSysteemGranulariteitChanged),
                    Schrijf("isPerKaartsoort", true)},
        GrensGeval {"PerKaart", Hoofd, Bij(&HoofdViewModel::huizenSysteemGranulariteitChanged),
                    Schrijf("isPerKaart", true)},
        GrensGeval {"ZoekTekst", Hoofd, Bij(&HoofdViewModel::zoekTekstChanged),
                    Schrijf("zoekTekst", QStringLiteral("An"))},
        GrensGeval {"MapGeselecteerd", [](QmlGrensVaste& v) -> QObject* { return Map(*v.hoofd, v.MapId); },
                    Bij(&SelectieMapRij::isGeselecteerdChanged), Schrijf("isGeselecteerd", true)},
        GrensGeval {"MapUitgeklapt", [](QmlGrensVaste& v) -> QObject* { return Map(*v.hoofd, v.MapId); },
                    Bij(&SelectieMapRij::isUitgeklaptChanged), Schrijf("isUitgeklapt", true)},
        GrensGeval {"PersoonGeselecteerd",
                    [](QmlGrensVaste& v) -> QObject* {
                        // Unfolds the people without a folder before the first of their rows is
                        // taken.
                        v.hoofd->setZonderMapUitgeklapt(true);
                        return v.hoofd->selectiePersonenZonderMap()->Rijen().front();
                    },
                    Bij(&SelectiePersoonRij::isGeselecteerdChanged), Schrijf("isGeselecteerd", true)},
        GrensGeval {"SoortWijktAf", EersteSoortRij, Bij(&HuizenSysteemRij::wijktAfChanged), Schrijf("wijktAf", true)},
        GrensGeval {"SoortGekozenSysteem", EersteSoortRij, Bij(&HuizenSysteemRij::gekozenSysteemChanged),
                    Schrijf("gekozenSysteem", QVariant::fromValue<HuizenSysteemOptieRij*>(nullptr))},
        GrensGeval {"KaartZetWijktAf", KaartenModel, Bij(&QAbstractItemModel::dataChanged),
                    [](QObject* doel) {
                        // True means that the method was found and called. The failure stays
                        // inside it, so the call still counts as made.
                        EXPECT_TRUE(QMetaObject::invokeMethod(doel, "zetWijktAf", Q_ARG(int, 0), Q_ARG(bool, true)));
                    }},
        GrensGeval {"KaartKiesSysteem", KaartenModel, Bij(&QAbstractItemModel::dataChanged),
                    [](QObject* doel) {
                        // Takes a row from the options the model itself offers and passes it by
                        // pointer.
                        auto* kaarten = static_cast<HuizenSysteemKaartenModel*>(doel);
                        auto* optie = static_cast<HuizenSysteemOptieRij*>(kaarten->opties()->Rijen().back());
                        EXPECT_TRUE(QMetaObject::invokeMethod(doel, "kiesSysteem", Q_ARG(int, 0),
                                                              Q_ARG(Quenvaris::Exchange::HuizenSysteemOptieRij*,
                                                                    optie)));
                    }},
        GrensGeval {"KaartRolSchrijven", KaartenModel, Bij(&QAbstractItemModel::dataChanged),
                    [](QObject* doel) {
                        // Unlike the invoked methods, setData has a result of its own to give: a
                        // failure stopped at the boundary comes back as false.
                        auto* kaarten = static_cast<HuizenSysteemKaartenModel*>(doel);
                        EXPECT_FALSE(
                            kaarten->setData(kaarten->index(0), true, HuizenSysteemKaartenModel::WijktAfRol));
                    }}),
    [](const ::testing::TestParamInfo<GrensGeval>& info) { return std::string(info.param.naam); });

} // namespace
