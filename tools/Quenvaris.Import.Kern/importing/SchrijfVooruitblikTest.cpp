// The look ahead of a write gives the figures the write then gives, on the
// same target, for every decision the write makes only while writing.

#include "importing/DatabaseSchrijver.h"

#include "basis/Fouten.h"
#include "database/DatabaseAanmaker.h"
#include "testsupport/DoelDatabaseBouwer.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/SchrijfHulp.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Kern;
using Kern::Test::DoelDatabaseBouwer;
using Kern::Test::LeesStand;
using Kern::Test::TestPlan;

namespace {

// 1990-05-17 14:30 at +02:00: the builder's natal charts.
const Moment Geboorte(DatumTijd(1990, 5, 17, 14, 30, 0), Duur::VanUren(2));
// At offset zero, so a case can state the same instant again under another offset.
const Moment Vraag(DatumTijd(2024, 2, 3, 10, 0, 0), Duur());

// Surname and birth moment are the same for every person made here, and match the builder's Jansen
// charts. Only the first name therefore decides whether a planned person is already in the target.
GeplandePersoon Persoon(qint32 bronId, const QString& voornaam, qint32 mapIndex, int afgeleid = 0)
{
    GeplandePersoon persoon = Kern::Test::PlanPersoon(bronId, QStringLiteral("Jansen"), Geboorte, afgeleid);
    persoon.Voornaam = voornaam;
    persoon.MapIndex = mapIndex;
    return persoon;
}

// The number goes into the name as well, so charts at the same instant still differ in something
// other than their moment.
GeplandeHoroscoop Uurhoek(qint32 volgnummer, const Moment& moment)
{
    return Kern::Test::PlanKaart(QStringLiteral("Horary"), volgnummer, moment,
                                 QStringLiteral("Horary ") + QString::number(volgnummer));
}

// One target and plan to compare; vul gets a new builder and an empty plan for each case and runs
// before the target is closed.
struct Geval {
    const char* naam;
    // Fills the target and the plan.
    std::function<void(DoelDatabaseBouwer&, TestPlan&)> vul;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the bytes of the
// struct.
void PrintTo(const Geval& geval, std::ostream* os) { *os << geval.naam; }

// The result has no field for skipped persons, so they are counted from the notices. Only the
// notices in the result itself are seen, not those in the overflow, which suffices as long as a
// case stays under 1000 notices.
qint32 Overgeslagen(const SchrijfResultaat& resultaat)
{
    qint32 aantal = 0;
    if (resultaat.Meldingen)
        for (const Melding& melding : *resultaat.Meldingen)
            aantal += melding.Soort == MeldingSoort::PersoonAlAanwezigOvergeslagen ? 1 : 0;
    return aantal;
}

class VooruitblikGelijkAanSchrijven : public testing::TestWithParam<Geval> {};

TEST_P(VooruitblikGelijkAanSchrijven, GeeftDeCijfersVanHetSchrijvenEnLaatHetDoelZoalsHetWas)
{
    DoelDatabaseBouwer db;
    TestPlan plan;
    GetParam().vul(db, plan);
    // Closed before LeesStand and the writer open the same file by its path.
    db.Sluit();
    const DatabaseSchrijver schrijver({}, db.Pad());
    // The state has to be compared before Schrijf runs, since only the look ahead must leave the
    // target as it was.
    const auto voor = LeesStand(db.Pad());

    const SchrijfVooruitblik vooruitblik = schrijver.Vooruitblik(&plan);
    EXPECT_EQ(LeesStand(db.Pad()), voor);
    const SchrijfResultaat resultaat = schrijver.Schrijf(&plan);

    EXPECT_EQ(vooruitblik.NieuwePersonen, resultaat.Personen);
    EXPECT_EQ(vooruitblik.BestaandePersonen, Overgeslagen(resultaat));
    EXPECT_EQ(vooruitblik.Horoscopen, resultaat.Horoscopen);
    // TelMappen works on the plan's folders, so this also checks that the folders predicted to
    // stay are as many as the write kept.
    EXPECT_EQ(vooruitblik.TelMappen(plan.mappen).Nieuw, resultaat.Mappen);
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, VooruitblikGelijkAanSchrijven,
    testing::Values(
        Geval{"AllesNieuw",
              [](DoelDatabaseBouwer&, TestPlan& plan) {
                  plan.VoegMapToe(QStringLiteral("Import"));
                  plan.personen = {Persoon(1, QStringLiteral("Anna"), 0, 2), Persoon(2, QStringLiteral("Bert"), 0)};
              }},
        // The figures of a dry run alone: 2 persons, 2 folders; written: 1 and 1.
        Geval{"BestaandePersoonLaatZijnMapLeeg",
              [](DoelDatabaseBouwer& db, TestPlan& plan) {
                  db.VoegPersoonMetRadixToe(QStringLiteral("Jan"), QStringLiteral("Jansen"));
                  // Folders are numbered from 0 in the order they are added. Jan is already in the
                  // target, so folder 1 receives nobody and falls away; Bert keeps folder 0.
                  plan.VoegMapToe(QStringLiteral("Import"));
                  plan.VoegMapToe(QStringLiteral("Alleen Jan"));
                  plan.personen = {Persoon(1, QStringLiteral("Jan"), 1, 2), Persoon(2, QStringLiteral("Bert"), 0, 1)};
              }},
        Geval{"LegeOudermapGaatMetHaarLegeKind",
              [](DoelDatabaseBouwer& db, TestPlan& plan) {
                  db.VoegPersoonMetRadixToe(QStringLiteral("Jan"), QStringLiteral("Jansen"));
                  const qint32 ouder = plan.VoegMapToe(QStringLiteral("Ouder"));
                  // Jan is the only person in Kind and is skipped. Walking backwards, TelMappen
                  // keeps folder 2 for Bert, drops Kind, and then finds nothing left that would
                  // hold Ouder.
                  plan.VoegMapToe(QStringLiteral("Kind"), ouder);
                  plan.VoegMapToe(QStringLiteral("Anderen"));
                  plan.personen = {Persoon(1, QStringLiteral("Jan"), 1), Persoon(2, QStringLiteral("Bert"), 2)};
              }},
        Geval{"LegeMapMetPincodeBlijft",
              [](DoelDatabaseBouwer& db, TestPlan& plan) {
                  db.VoegPersoonMetRadixToe(QStringLiteral("Jan"), QStringLiteral("Jansen"));
                  // Both planned persons are the Jan of the target, so neither folder receives
                  // anyone and only the PIN can keep one. The letter in the second PIN makes it
                  // invalid, so that folder goes.
                  plan.VoegMapToe(QStringLiteral("Beveiligd"), std::nullopt, std::nullopt, QStringLiteral("0000"));
                  plan.VoegMapToe(QStringLiteral("Slechte pincode"), std::nullopt, std::nullopt,
                                  QStringLiteral("12a4"));
                  plan.personen = {Persoon(1, QStringLiteral("Jan"), 0), Persoon(2, QStringLiteral("Jan"), 1)};
              }},
        Geval{"HergebruikteMapEnNieuwKind",
              [](DoelDatabaseBouwer& db, TestPlan& plan) {
                  const qint32 bestaand = db.VoegMapToe(QStringLiteral("Klanten"));
                  // The third argument ties the planned folder to an existing one. Anna goes into
                  // the new child, which counts as new and marks its parent as filled; the parent
                  // then counts as reused.
                  const qint32 map = plan.VoegMapToe(QStringLiteral("Klanten"), std::nullopt, bestaand);
                  plan.VoegMapToe(QStringLiteral("Nieuw"), map);
                  plan.personen = {Persoon(1, QStringLiteral("Anna"), 1)};
              }},
        // A person in a protected folder is not looked at: it is written again.
        Geval{"PersoonInBeveiligdeMapTeltAlsNieuw",
              [](DoelDatabaseBouwer& db, TestPlan& plan) {
                  const qint32 beveiligd = db.VoegMapToe(QStringLiteral("Geheim"));
                  // The hash is made with the folder's id, so the folder must exist before its PIN
                  // can be set.
                  db.ZetPincode(beveiligd, DoelDatabaseBouwer::PincodeHashHuidig(beveiligd, QStringLiteral("1234")));
                  db.VoegPersoonMetRadixToe(QStringLiteral("Jan"), QStringLiteral("Jansen"), beveiligd);
                  plan.VoegMapToe(QStringLiteral("Geheim"));
                  plan.personen = {Persoon(1, QStringLiteral("Jan"), 0)};
              }},
        // Of two equal horary charts of existing persons only the first is written.
        Geval{"UurhoekenBijBestaandePersonen",
              [](DoelDatabaseBouwer& db, TestPlan& plan) {
                  const qint32 jan = db.VoegPersoonMetRadixToe(QStringLiteral("Jan"), QStringLiteral("Jansen"));
                  const qint32 piet = db.VoegPersoonMetRadixToe(QStringLiteral("Piet"), QStringLiteral("Jansen"));
                  plan.VoegMapToe(QStringLiteral("Import"));
                  GeplandePersoon bestaand = Persoon(1, QStringLiteral("Piet"), 0);
                  // Piet is skipped as a person, but his planned horary chart still has to be
                  // weighed. The same instant comes back for him below through
                  // VoegBijBestaandeToe.
                  bestaand.Afgeleid = {Uurhoek(1, Vraag)};
                  plan.personen = {bestaand};
                  plan.opslag->VoegBijBestaandeToe({jan, QStringLiteral("Jan Jansen"), Uurhoek(1, Vraag)});
                  // The same instant as Jan's first chart under another offset: 10:00 at zero is
                  // 13:00 at +03:00. Comparing clock times would miss the duplicate.
                  plan.opslag->VoegBijBestaandeToe(
                      {jan, QStringLiteral("Jan Jansen"), Uurhoek(2, Vraag.NaarAfwijking(Duur::VanUren(3)))});
                  plan.opslag->VoegBijBestaandeToe({piet, QStringLiteral("Piet Jansen"), Uurhoek(3, Vraag)});
                  // This id is not one the builder returned; it stands for a person who is no
                  // longer in the target.
                  plan.opslag->VoegBijBestaandeToe({9999, QStringLiteral("Weg"), Uurhoek(4, Vraag)});
              }}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(Vooruitblik, EenDoelDatNogNietBestaatTeltAlsDeVerseDatabaseVanDeUitvoerder)
{
    QTemporaryDir map;
    const QString pad = QDir(map.path()).filePath(QStringLiteral("astrologie.db"));
    TestPlan plan;
    plan.VoegMapToe(QStringLiteral("Import"));
    plan.VoegMapToe(QStringLiteral("Leeg"));
    // Two persons with the same name and birth in one plan both count as new: matching is against
    // the persons of the target, not within the plan.
    plan.personen = {Persoon(1, QStringLiteral("Anna"), 0, 1), Persoon(2, QStringLiteral("Anna"), 0)};
    const DatabaseSchrijver schrijver({}, pad);

    const SchrijfVooruitblik vooruitblik = schrijver.Vooruitblik(&plan);
    // The look ahead must not leave a file behind. The database is therefore made only after this
    // check, as the write needs one.
    EXPECT_FALSE(QFileInfo::exists(pad));
    DatabaseAanmaker::MaakVersDatabaseBestand(pad);
    const SchrijfResultaat resultaat = schrijver.Schrijf(&plan);

    EXPECT_EQ(vooruitblik.NieuwePersonen, 2);
    EXPECT_EQ(resultaat.Personen, 2);
    EXPECT_EQ(vooruitblik.Horoscopen, resultaat.Horoscopen);
    // Import receives both persons and stays; Leeg receives nobody and has no PIN, so it is not
    // counted.
    EXPECT_EQ(vooruitblik.TelMappen(plan.mappen), (SchrijfVooruitblik::Mappen{1, 0, 0}));
    EXPECT_EQ(resultaat.Mappen, 1);
}

TEST(Vooruitblik, NoemtNieuweMappenNaastEenBeveiligdeNaamgenootEnDeBeveiligdeMappen)
{
    DoelDatabaseBouwer db;
    const qint32 beveiligd = db.VoegMapToe(QStringLiteral("Klanten"));
    db.ZetPincode(beveiligd, DoelDatabaseBouwer::PincodeHashHuidig(beveiligd, QStringLiteral("1234")));
    const qint32 open = db.VoegMapToe(QStringLiteral("Open"));
    db.Sluit();
    TestPlan plan;
    // Differs from the protected folder only in case, and must still be seen as its namesake.
    plan.VoegMapToe(QStringLiteral("klanten"));
    const qint32 hergebruikt = plan.VoegMapToe(QStringLiteral("Open"), std::nullopt, open);
    // Has the protected folder's name too, but lies below Open, so it does not stand beside it.
    plan.VoegMapToe(QStringLiteral("Klanten"), hergebruikt);
    plan.VoegMapToe(QStringLiteral("Anders"));
    plan.personen = {Persoon(1, QStringLiteral("Anna"), 0), Persoon(2, QStringLiteral("Bert"), 2),
                     Persoon(3, QStringLiteral("Cor"), 3)};

    const SchrijfVooruitblik vooruitblik = DatabaseSchrijver({}, db.Pad()).Vooruitblik(&plan);

    EXPECT_TRUE(vooruitblik.HeeftBeveiligdeMappen);
    EXPECT_EQ(vooruitblik.NaastBeveiligdeNaamgenoot, (QSet<qint32>{0}));
    // Folders 0, 2 and 3 each receive a person and are new, folder 1 is reused through its child,
    // and of the new ones only folder 0 stands beside the protected one.
    EXPECT_EQ(vooruitblik.TelMappen(plan.mappen), (SchrijfVooruitblik::Mappen{3, 1, 1}));
}

// The target exists here, so the null plan is what the exception is about.
TEST(Vooruitblik, ZonderPlanIsEenArgumentFout)
{
    DoelDatabaseBouwer db;
    db.Sluit();
    EXPECT_THROW(DatabaseSchrijver({}, db.Pad()).Vooruitblik(nullptr), ArgumentNullFout);
}

} // namespace
