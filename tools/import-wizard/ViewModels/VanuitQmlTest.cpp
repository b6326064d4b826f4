// Every property the pages write and every function they call, on the steps
// and on their rows, run through the QML engine with a failure behind them:
// the failure stays out of QML (which would end the process), is traced, and
// shows as the error text of the step the row belongs to.

#include "ViewModels/Kit/RijenModel.h"
#include "ViewModels/Stappen/AnalyseStap.h"
#include "ViewModels/Stappen/BeveiligdeMapRij.h"
#include "ViewModels/Stappen/BronStap.h"
#include "ViewModels/Stappen/PincodesStap.h"
#include "ViewModels/Stappen/ProgrammaStap.h"
#include "ViewModels/Stappen/TekstDatumVolgordeWeergave.h"
#include "ViewModels/Stappen/TekstKolomWeergave.h"
#include "ViewModels/Stappen/UitvoerenStap.h"
#include "ViewModels/Stappen/VeldSoortKeuze.h"
#include "ViewModels/Stappen/VragenstellerLijst.h"
#include "ViewModels/Stappen/VragenstellerRij.h"
#include "ViewModels/Stappen/VragenstellerStap.h"
#include "testhulp/TekstPadVoorTests.h"

#include "planning/GeheugenPlanOpslag.h"
#include "testsupport/BronVoorbeelden.h"
#include "testsupport/LijstInhoud.h"
#include "testsupport/SpoorOpvanger.h"

#include <QMetaMethod>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>

using namespace Wizard;
using Wizard::Test::TekstPad;
using S = Kern::TekstVeldSoort;

namespace {

// The seam: a slot that fails, attached to what a write or a call raises.
class Werper : public QObject {
    Q_OBJECT

public Q_SLOTS:
    // The exception leaves through the signal that called this slot, and so comes up inside the
    // setter or function that raised it. The test looks for this exact text.
    void werp() { throw std::runtime_error("kapot achter de pagina"); }
};

// The first date can be read day first or month first, while 25/12 only fits day first. Counted
// from zero, column 0 is the name and column 3 the longitude.
const QByteArray Datums = "Naam,Datum,Breedte,Lengte\nA,03/04/1980,52.1,4.3\nB,25/12/1980,51.9,4.5\n";

// The wizard with a text file on its mapping step, and what a case needs more.
struct Opstelling {
    TekstPad t;

    WizardViewModel& wizard() const { return *t.wizard; }

    // False when the wizard does not start with the file; the makers then give null and the test
    // stops at its first assertion.
    bool MetTekstbestand() { return t.Start(t.Schrijf(u"d.csv"_qs, Datums)); }

    // A dry run with one folder that was protected in the source, and its row.
    BeveiligdeMapRij* MetBeveiligdeMap()
    {
        // The content has to be set first, since the dry run below takes it back from the wizard.
        wizard().ZetInhoud(std::make_shared<Kern::Test::LijstInhoud>());
        Kern::PlanDroogloop::Gegevens gegevens;
        gegevens.Inhoud = wizard().Inhoud();
        gegevens.Opslag = std::make_unique<Kern::GeheugenPlanOpslag>();
        Kern::GeplandeMap map;
        map.Naam = u"Prive"_qs;
        map.WasBeveiligd = true;
        gegevens.Mappen.push_back(map);
        wizard().ZetPlan(std::make_unique<Kern::PlanDroogloop>(std::move(gegevens)));
        // The rows are refreshed after the plan is set and before row 0 is fetched, as they come
        // from the plan's folders.
        wizard().pincodes()->VerversBeveiligdeMappen();
        // Gives null when row 0 is missing or of another type, which the test reports instead of
        // using a bad pointer.
        return qobject_cast<BeveiligdeMapRij*>(wizard().pincodes()->beveiligdeMappen()->Rij(0));
    }

    // One loose horary chart, its querent row, and a candidate in its list.
    VragenstellerRij* MetVragensteller()
    {
        // Replaced before the content is set, so that any recalculation this leads to is finished
        // at once and leaves no work running behind the case.
        wizard().analyse()->HerberekenPlanKernAsync = [] { return Taak<Niets>::Klaar({}); };
        auto inhoud = std::make_shared<Kern::Test::LijstInhoud>();
        inhoud->PersonenLijst.push_back(Kern::Test::Persoon(10001, u"Vrager"_qs, true, true));
        wizard().ZetInhoud(std::move(inhoud));
        wizard().vragensteller()->VerversVragenstellerRijenIndienNodig();
        // Hands in a search result directly, without a search: one import person and no more to
        // come. The case that writes gekozenKandidaat needs a candidate to pick.
        wizard().vragensteller()->PasZoekUitkomstToe({{{Kern::VragenstellerUitImport {1}, u"Ab"_qs, true}}, false});
        return wizard().vragensteller()->RijOp(0);
    }
};

// One row of the table, in one of two shapes. A property write fills waarde and leaves signaal
// null, as the signal follows from the property; a call leaves waarde empty and has to name its
// signal.
struct GrensGeval {
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // and underscores only.
    const char* naam;
    // The step whose page shows the failure.
    WizardStap stap;
    // Prepares the wizard; gives the object the page writes or calls.
    std::function<QObject*(Opstelling&)> maak;
    // The property written, or the function called.
    const char* lid;
    // The value written; none for a call.
    std::function<QVariant(QObject*)> waarde;
    // What the call raises, for a call.
    const char* signaal = nullptr;
};

// The failure hangs on the change signal, so writing true must really change the property. Where
// it could already be true, the maker first sets something else.
QVariant Waar(QObject*) { return true; }

QObject* Programma(Opstelling& o) { return o.wizard().programma(); }

QObject* Toewijzing(Opstelling& o) { return o.wizard().toewijzing(); }

QObject* Analyse(Opstelling& o)
{
    // The recalculation is replaced by a finished task, so a write on this step starts no real
    // planning.
    o.wizard().analyse()->HerberekenPlanKernAsync = [] { return Taak<Niets>::Klaar({}); };
    return o.wizard().analyse();
}

QObject* Kolom(Opstelling& o, int index)
{
    return o.MetTekstbestand() ? o.t.Kolom(index) : nullptr;
}

QObject* Datumoptie(Opstelling& o)
{
    // The file has to be loaded before the options are counted, which the order of the conditions
    // ensures. The second option is used, so there must be at least two.
    if (!o.MetTekstbestand() || o.t.stap().DatumOpties()->aantal() < 2)
        return nullptr;
    return o.t.stap().DatumOpties()->Rij(1);
}

// A querent row whose kind is first set to another than the one chosen.
std::function<QObject*(Opstelling&)> VragenstellerMetSoort(VragenstellerSoort soort)
{
    // The kind is captured by value, because the maker runs in a test, long after this function
    // has returned.
    return [soort](Opstelling& o) -> QObject* {
        auto* rij = o.MetVragensteller();
        // A missing row is passed on as null for the test's assertion to report.
        if (rij)
            rij->ZetSoort(soort);
        return rij;
    };
}

// Read by both tests: one runs each entry as a case of its own, the other collects the members
// covered. The makers run in each test on a fresh wizard, so no case depends on another.
const GrensGeval Gevallen[] = {
    {"ProgrammaGekozen", WizardStap::Programma, Programma, "gekozenProgramma",
     [](QObject*) { return QVariant(u"onbekend"_qs); }},
    {"ToewijzingUtf8", WizardStap::Toewijzing, Toewijzing, "tekstIsUtf8", [](QObject*) { return QVariant(false); }},
    {"ToewijzingWindows1252", WizardStap::Toewijzing, Toewijzing, "tekstIsWindows1252", Waar},
    {"ToewijzingScheidingstekenKeuze", WizardStap::Toewijzing, Toewijzing, "tekstScheidingstekenKeuze",
     [](QObject*) {
         return QVariant(static_cast<int>(TekstScheidingstekenKeuze::Tab));
     }},
    {"ToewijzingKomma", WizardStap::Toewijzing,
     [](Opstelling& o) -> QObject* {
         // Moves the separator to tab first, so that choosing the comma is a change. The failing
         // slot is not attached yet, so this write goes through normally.
         o.t.stap().setTekstScheidingIsTab(true);
         return o.wizard().toewijzing();
     },
     "tekstScheidingIsKomma", Waar},
    {"ToewijzingPuntkomma", WizardStap::Toewijzing, Toewijzing, "tekstScheidingIsPuntkomma", Waar},
    {"ToewijzingTab", WizardStap::Toewijzing, Toewijzing, "tekstScheidingIsTab", Waar},
    {"ToewijzingVasteBreedte", WizardStap::Toewijzing, Toewijzing, "tekstScheidingIsVasteBreedte", Waar},
    {"ToewijzingBreedtes", WizardStap::Toewijzing, Toewijzing, "tekstVasteBreedteInvoer",
     [](QObject*) { return QVariant(u"3, 4"_qs); }},
    {"ToewijzingKopregel", WizardStap::Toewijzing, Toewijzing, "tekstHeeftKopregel",
     [](QObject* doel) { return QVariant(!doel->property("tekstHeeftKopregel").toBool()); }},
    {"KolomSoort", WizardStap::Toewijzing, [](Opstelling& o) { return Kolom(o, 0); }, "soort",
     [](QObject*) { return QVariant(static_cast<int>(S::Notities)); }},
    {"KolomGekozenOptie", WizardStap::Toewijzing, [](Opstelling& o) { return Kolom(o, 0); }, "gekozenOptie",
     [](QObject* doel) {
         // The casts are unchecked and rely on the maker giving a column. The option is found by
         // using the kind's number as its position in the list; at() throws if the list is too
         // short.
         auto* opties = static_cast<VeldSoortOpties*>(static_cast<TekstKolomWeergave*>(doel)->veldSoortOpties());
         const auto& keuzes = opties->Keuzes();
         return QVariant::fromValue(keuzes.at(static_cast<std::size_t>(S::Notities)));
     }},
    {"KolomOmkerenTeken", WizardStap::Toewijzing, [](Opstelling& o) { return Kolom(o, 3); }, "omkerenTeken", Waar},
    {"DatumoptieGekozen", WizardStap::Toewijzing, Datumoptie, "isGekozen", Waar},
    {"AnalyseBoom", WizardStap::Analyse,
     [](Opstelling& o) {
         // Called first, so that the recalculation is already replaced when the next line changes
         // the choice. That change moves away from taking over the tree, which leaves the write of
         // true something to do.
         auto* stap = Analyse(o);
         o.wizard().analyse()->kiesOnderEenNieuweMap();
         return stap;
     },
     "boomOvernemen", Waar},
    {"AnalyseOnderEenNieuweMap", WizardStap::Analyse, Analyse, "onderEenNieuweMap", Waar},
    {"AnalyseOmhullendeMap", WizardStap::Analyse, Analyse, "omhullendeMapNaam",
     [](QObject*) { return QVariant(u"Alles"_qs); }},
    {"AnalyseDoelMap", WizardStap::Analyse, Analyse, "doelMapNaam", [](QObject*) { return QVariant(u"Hier"_qs); }},
    {"AnalyseAfgeleide", WizardStap::Analyse, Analyse, "neemAfgeleideMee",
     [](QObject* doel) { return QVariant(!doel->property("neemAfgeleideMee").toBool()); }},
    {"AnalyseKiesBoom", WizardStap::Analyse,
     [](Opstelling& o) {
         // Same preparation as for the property, here so that the call has a choice to change
         // back.
         auto* stap = Analyse(o);
         o.wizard().analyse()->kiesOnderEenNieuweMap();
         return stap;
     },
     "kiesBoomOvernemen", {}, "boomOvernemenChanged()"},
    {"AnalyseKiesOnderEenNieuweMap", WizardStap::Analyse, Analyse, "kiesOnderEenNieuweMap", {},
     "onderEenNieuweMapChanged()"},
    {"PincodeRij", WizardStap::Pincodes, [](Opstelling& o) -> QObject* { return o.MetBeveiligdeMap(); }, "pincode",
     [](QObject*) { return QVariant(u"12"_qs); }},
    {"VragenstellerZoekTekst", WizardStap::Vragensteller,
     [](Opstelling& o) -> QObject* {
         // Only the content and the candidate are wanted here; the row is ignored, since the page
         // writes the search text on the step.
         o.MetVragensteller();
         return o.wizard().vragensteller();
     },
     "vragenstellerZoekTekst", [](QObject*) { return QVariant(u"Ab"_qs); }},
    {"VragenstellerBestaande", WizardStap::Vragensteller, VragenstellerMetSoort(VragenstellerSoort::Nieuwe),
     "isBestaande", Waar},
    {"VragenstellerNieuwe", WizardStap::Vragensteller, VragenstellerMetSoort(VragenstellerSoort::Overslaan),
     "isNieuwe", Waar},
    {"VragenstellerOverslaan", WizardStap::Vragensteller, VragenstellerMetSoort(VragenstellerSoort::Nieuwe),
     "isOverslaan", Waar},
    {"VragenstellerKandidaat", WizardStap::Vragensteller, VragenstellerMetSoort(VragenstellerSoort::Bestaande),
     "gekozenKandidaat",
     [](QObject* doel) {
         // Takes the first candidate that is not chosen yet, as writing the chosen one again would
         // change nothing. With none left, the invalid value stops the test before the write.
         auto* rij = static_cast<VragenstellerRij*>(doel);
         for (const auto& kandidaat : rij->kandidaten()->Kandidaten())
             if (kandidaat != rij->GekozenKandidaat())
                 return QVariant::fromValue<QObject*>(kandidaat.get());
         return QVariant();
     }},
    {"VragenstellerNieuweNaam", WizardStap::Vragensteller, VragenstellerMetSoort(VragenstellerSoort::Nieuwe),
     "nieuweNaam", [](QObject*) { return QVariant(u"Iemand anders"_qs); }},
    {"VragenstellerVoorAlleVolgende", WizardStap::Vragensteller, VragenstellerMetSoort(VragenstellerSoort::Nieuwe),
     "voorAlleVolgende", Waar},
};

class PaginaGrens : public testing::TestWithParam<GrensGeval> {};

} // namespace

// Each case first brings the wizard to rest, then attaches the failing slot to the member's
// signal, and only then writes or calls the member from QML. That order makes the write under test
// the one that meets the failure.
TEST_P(PaginaGrens, EenFoutAchterDePaginaWordtGetoondEnBlijftBuitenQml)
{
    const auto& geval = GetParam();
    Opstelling o;
    QObject* doel = geval.maak(o);
    ASSERT_NE(doel, nullptr);
    // Work begun by the preparation must end first; it could otherwise raise the signal or change
    // the error text later on.
    ASSERT_TRUE(o.t.WachtOpRust());
    o.wizard().ZetStap(geval.stap);
    auto* stap = o.wizard().StapObject(geval.stap);
    // An empty text here shows that the one found at the end came from the write or call.
    ASSERT_TRUE(stap->foutTekst().isEmpty());

    // The seam behind the member: what it raises fails.
    Werper werper;
    // The method objects are needed because the signal is known only at run time, and a connection
    // by function pointer needs it at compile time.
    const QMetaMethod werp = werper.metaObject()->method(werper.metaObject()->indexOfSlot("werp()"));
    QMetaMethod signaal;
    if (geval.signaal) {
        // A misspelled signature gives index -1 and thus an invalid method, which the check before
        // the connection catches.
        signaal = doel->metaObject()->method(doel->metaObject()->indexOfSignal(geval.signaal));
    } else {
        const QMetaProperty eigenschap
            = doel->metaObject()->property(doel->metaObject()->indexOfProperty(geval.lid));
        ASSERT_TRUE(eigenschap.isWritable()) << geval.lid;
        // A property without a change signal gives an invalid method too, so each written property
        // in the table needs one.
        signaal = eigenschap.notifySignal();
    }
    ASSERT_TRUE(signaal.isValid());
    // Sender and receiver live in the same thread, so the slot runs directly within the emit and
    // its exception reaches the code that raised the signal.
    ASSERT_TRUE(QObject::connect(doel, signaal, &werper, werp));

    // As the page does it: through the QML engine.
    Kern::Test::SpoorOpvanger spoor;
    QQmlEngine engine;
    QQmlContext context(engine.rootContext());
    context.setContextProperty(u"doel"_qs, doel);
    context.setContextProperty(u"lid"_qs, QString::fromLatin1(geval.lid));
    // The member is looked up by name, so one expression serves each call: for AnalyseKiesBoom it
    // amounts to doel["kiesBoomOvernemen"]().
    QString code = u"doel[lid]()"_qs;
    if (geval.waarde) {
        // Worked out before the expression runs, from the object's present state; the cases that
        // flip a boolean read the old value here.
        const QVariant waarde = geval.waarde(doel);
        ASSERT_TRUE(waarde.isValid());
        context.setContextProperty(u"waarde"_qs, waarde);
        code = u"doel[lid] = waarde"_qs;
    }
    QQmlExpression expressie(&context, nullptr, code);
    EXPECT_NO_THROW(expressie.evaluate());
    // Also catches a wrong member name, as calling something undefined is an error in QML.
    EXPECT_FALSE(expressie.hasError()) << expressie.error().toString().toStdString();

    // For a row the text is expected on its step, not on the row, so the failure has to be passed
    // on from the row to the step.
    EXPECT_EQ(stap->foutTekst(), u"kapot achter de pagina"_qs);
    EXPECT_TRUE(spoor.Bevat(u"kapot achter de pagina"_qs));
    // Detached before the wait, so that a signal raised by work still finishing does not meet the
    // failing slot.
    QObject::disconnect(doel, signaal, &werper, werp);
    EXPECT_TRUE(o.t.WachtOpRust());
}

// Names each case after its entry, for example ElkLid/PaginaGrens, then the test's name, then
// ProgrammaGekozen.
INSTANTIATE_TEST_SUITE_P(ElkLid, PaginaGrens, testing::ValuesIn(Gevallen),
                         [](const testing::TestParamInfo<GrensGeval>& info) { return std::string(info.param.naam); });

// The table above holds every member that a page may write or call on these
// types: a new one is added to it, or this fails.
TEST(PaginaGrensTabel, DekElkBeschrijfbaarLidEnElkeAanroep)
{
    std::set<std::string> gedekt;
    for (const auto& geval : Gevallen) {
        Opstelling o;
        QObject* doel = geval.maak(o);
        ASSERT_NE(doel, nullptr) << geval.naam;
        // The key is the object's actual class with the member, so a maker has to give an object
        // of one of the types listed below. An object of a derived class would be counted under
        // that other name.
        gedekt.insert(std::string(doel->metaObject()->className()) + "::" + geval.lid);
        // Lets the work of this preparation end before its wizard is destroyed at the end of the
        // round.
        EXPECT_TRUE(o.t.WachtOpRust());
    }
    // BronStap, PincodesStap and UitvoerenStap have no entry in the table. They are listed so that
    // a first writable property or public function on them fails here.
    const QMetaObject* typen[] = {
        &ProgrammaStap::staticMetaObject,        &BronStap::staticMetaObject,
        &ToewijzingStap::staticMetaObject,       &AnalyseStap::staticMetaObject,
        &PincodesStap::staticMetaObject,         &VragenstellerStap::staticMetaObject,
        &UitvoerenStap::staticMetaObject,        &TekstKolomWeergave::staticMetaObject,
        &TekstDatumVolgordeWeergave::staticMetaObject, &BeveiligdeMapRij::staticMetaObject,
        &VragenstellerRij::staticMetaObject,
    };
    for (const QMetaObject* type : typen) {
        const std::string naam = type->className();
        // Starts after QObject's own properties, as objectName is writable but no concern of the
        // pages. Properties inherited from classes in between are still checked.
        for (int i = QObject::staticMetaObject.propertyCount(); i < type->propertyCount(); ++i) {
            const QMetaProperty eigenschap = type->property(i);
            if (eigenschap.isWritable()) {
                EXPECT_TRUE(gedekt.count(naam + "::" + eigenschap.name())) << naam << "::" << eigenschap.name();
            }
        }
        // Skips QObject's own methods in the same way, among them the public slot deleteLater.
        for (int i = QObject::staticMetaObject.methodCount(); i < type->methodCount(); ++i) {
            const QMetaMethod methode = type->method(i);
            // Invokable functions and public slots can both be called from QML; signals are left
            // out.
            if (methode.access() == QMetaMethod::Public
                && (methode.methodType() == QMetaMethod::Method || methode.methodType() == QMetaMethod::Slot)) {
                // Compares the name without its parameters, so one entry covers all overloads of a
                // function.
                EXPECT_TRUE(gedekt.count(naam + "::" + methode.name().toStdString()))
                    << naam << "::" << methode.name().toStdString();
            }
        }
    }
}

#include "VanuitQmlTest.moc"
