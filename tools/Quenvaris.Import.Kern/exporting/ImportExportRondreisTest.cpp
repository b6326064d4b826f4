// An import and an export end to end, without a window: a source file read by
// its reader, planned, imported into a new main-program database through the
// executor, read back from that database as the export source, written in its
// own format and in the exchange format through the registered formats and the
// atomic file writer, and both read back again. Persons, their birth data,
// charts and notes must survive the round.
#include "basis/BestandsStroom.h"
#include "basis/JsonWaarde.h"
#include "basis/TijdTekst.h"
#include "database/DoelDatabaseLezer.h"
#include "database/PincodeToegangService.h"
#include "exchange/UitwisselLezer.h"
#include "exporting/ExportBestandsSchrijver.h"
#include "exporting/ExportFormaatRegister.h"
#include "exporting/ZodxExportFormaat.h"
#include "importing/DatabaseSchrijver.h"
#include "importing/ImportUitvoerder.h"
#include "model/BronInhoudExtensies.h"
#include "model/BronSelecteerder.h"
#include "model/GeselecteerdeBronInhoud.h"
#include "model/IBronInhoud.h"
#include "model/MapToegankelijkheid.h"
#include "model/SelectieIndex.h"
#include "planning/ImportPlanner.h"
#include "testsupport/DoelDatabaseBouwer.h"
#include "testsupport/GegenereerdePersonen.h"
#include "testsupport/HoofdprogrammaSlotNamen.h"
#include "testsupport/LijstInhoud.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/TestData.h"
#include "textformats/AafBron.h"
#include "textformats/QuickchartBron.h"
#include "textformats/TekstBronLezer.h"
#include "textformats/TekstBronVerkenner.h"
#include "textformats/TekstDatumVerkenner.h"
#include "textformats/TekstSchrijver.h"
#include "textformats/TekstToewijzing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <memory>

using namespace Kern;
using namespace Qt::StringLiterals;

namespace {

// What must survive a round for one person: the full name, the birth instant
// to the minute, the place to the arc minute, the notes and the number of charts.
// An unknown time of birth may be replaced by the import, and a loose horary
// chart without a chosen querent is not imported, so neither takes part.
QStringList Samenvatting(const IBronInhoud& inhoud)
{
    QStringList regels;
    for (qint64 begin = 0;;) {
        const std::vector<BronPersoon> pagina = inhoud.Personen(begin, 1000);
        if (pagina.empty())
            break;
        begin += static_cast<qint64>(pagina.size());
        for (const BronPersoon& p : pagina) {
            if (p.IsLosseUurhoek)
                continue;
            QString moment = u"?"_s;
            if (p.LokaleGeboorteTijd && p.Afwijking && !p.TijdOnbekend)
                moment = QString::number(Moment(*p.LokaleGeboorteTijd, *p.Afwijking).UtcTicks()
                                         / (Duur::TicksPerSeconde * 60));
            const auto boog = [](const std::optional<double>& graden) {
                return graden ? QString::number(qRound(*graden * 60)) : u"?"_s;
            };
            // Formats keep city and country apart or in one place name, with or
            // without a comma: the words must stay.
            QString plaats = p.GeboorteStad.value_or(QString()) + u' ' + p.GeboorteLand.value_or(QString());
            plaats = plaats.replace(u',', u' ').simplified();
            regels << p.VolledigeNaam() + u'|' + moment + u'|' + boog(p.Breedtegraad) + u'|' + boog(p.Lengtegraad)
                    + u'|' + plaats + u'|' + p.Notities.value_or(QString()).trimmed()
                    + u'|' + QString::number(inhoud.HoroscopenVan(p.Id).size());
        }
    }
    regels.sort();
    return regels;
}

// Equal summaries, where a field "?" (a birth instant the source leaves to the
// time zone of the place) matches anything.
testing::AssertionResult Komtovereen(const QStringList& verwacht, const QStringList& gevonden)
{
    bool gelijk = verwacht.size() == gevonden.size();
    for (qsizetype i = 0; gelijk && i < verwacht.size(); ++i) {
        const QStringList a = verwacht[i].split(u'|');
        const QStringList b = gevonden[i].split(u'|');
        gelijk = a.size() == b.size();
        for (qsizetype k = 0; gelijk && k < a.size(); ++k)
            gelijk = a[k] == u"?"_s || a[k] == b[k];
    }
    if (gelijk)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "expected " << verwacht.join(u"; "_s).toStdString() << "\n   found "
                                       << gevonden.join(u"; "_s).toStdString();
}

class VolleSchijf final : public IVrijeRuimte {
public:
    qint64 BeschikbareBytes(const QString&) const override { return qint64(1) << 40; }
};

class RondreisTest : public testing::Test {
protected:
    QString Pad(const QString& naam) const { return QDir(m_map.path()).filePath(naam); }

    QString SchrijfBron(const QString& naam, const QByteArray& bytes) const
    {
        QFile bestand(Pad(naam));
        EXPECT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.write(bytes);
        return bestand.fileName();
    }

    // Plans the source and imports it into a new database; gives that database's path.
    QString Importeer(const IBronInhoud& bron, const QString& naam)
    {
        const QString doel = Pad(naam + u"/astrologie.db"_s);
        auto planner = ImportPlanner::Maak();
        planner->PlanbestandRoot = m_map.path();
        ImportOpties opties;
        opties.NeemAfgeleideHoroscopenMee = true;
        const auto droogloop = planner->Droogloop(&bron, {}, opties, DatumTijd(2026, 12, 15), nullptr, {});
        const ImportUitvoerder uitvoerder(DatabaseSchrijver({}, doel), Pad(naam + u"/backups"_s), &m_ruimte,
                                          m_map.path());
        const ImportVerslag verslag = uitvoerder.Voer(droogloop.get(), DatumTijd(2026, 12, 15, 17, 45, 1));
        droogloop->Dispose();
        EXPECT_TRUE(verslag.IsGeslaagd()) << verslag.Toelichting.toStdString();
        EXPECT_FALSE(verslag.Backup);
        return doel;
    }

    // Writes the content in the format to a file of the given name, as an
    // export does; gives the writer's notices.
    std::vector<Melding> Schrijf(IBronInhoud* inhoud, const QString& sleutel, const QString& naam)
    {
        ExportFormaatRegister formaten;
        formaten.RegistreerAaf();
        formaten.RegistreerQuickchart();
        formaten.RegistreerTekst([] { return QChar(u';'); });
        ZodxExportFormaat::Registreer(formaten, [] { return ZodxExportFormaat::Keuze{}; });
        const auto formaat = formaten.Maak(sleutel);
        EXPECT_NE(formaat, nullptr) << sleutel.toStdString();
        if (!formaat)
            return {};
        return ExportBestandsSchrijver::Schrijf(formaat.get(), inhoud, Pad(naam), {});
    }

    // Exports the database in the format to a file of the given name.
    QString Exporteer(const QString& doel, const QString& sleutel, const QString& naam)
    {
        const auto inhoud = DoelDatabaseLezer(doel, m_map.path()).LeesPaginas();
        Schrijf(inhoud.get(), sleutel, naam);
        return Pad(naam);
    }

    // The target's persons come back from its exchange export as they are in the target.
    void ControleerUitwissel(const QString& doel, const QStringList& inDoel)
    {
        const QString pad = Exporteer(doel, ExportFormaatRegister::Zodx, u"terug-%1.zodx"_s.arg(++m_uitwissel));
        EXPECT_TRUE(Komtovereen(inDoel, Samenvatting(*m_uitwisselLezer.Lees(pad, nullptr, {}))));
    }

    std::unique_ptr<IBronInhoud> LeesFormaat(const QString& pad, const QString& sleutel);

    QTemporaryDir m_map;
    const QString m_achtervoegsel = QUuid::createUuid().toString(QUuid::Id128);
    Kern::Test::EigenSlotNamen m_namen{m_achtervoegsel};
    IEnkeleInstantieSloten::Vervanging m_sloten{m_namen};
    Kern::Test::VasteProcessen m_geen;
    IProcesLijst::Vervanging m_processen{m_geen};
    VolleSchijf m_ruimte;
    const UitwisselLezer m_uitwisselLezer{nullptr, {}, {}, {}, {}, {}, {}, m_map.path()};
    int m_uitwissel = 0;
};

TEST_F(RondreisTest, Aaf)
{
    const AafBron lezer(m_map.path());
    const QString bron = SchrijfBron(u"bron.aaf"_s, "#A93:M\xFCller,Zo\xEB,*,15.3.1990,14:30,K\xF6ln,DE\n"
                                                   "#B93:*,50n56,6e57,1he,0\n"
                                                   "#COM:Eerste notitie\n"
                                                   "#A93:Jansen,Piet van,*,1.7.1975,08:05,Amsterdam,NL\n"
                                                   "#B93:*,52n22,4e54,2he,0\n");
    const auto inhoud = lezer.Lees(bron, nullptr, {});
    const QStringList voor = Samenvatting(*inhoud);
    ASSERT_EQ(voor.size(), 2);

    const QString doel = Importeer(*inhoud, u"aaf"_s);
    const QStringList inDoel = Samenvatting(*DoelDatabaseLezer(doel, m_map.path()).LeesPaginas());
    EXPECT_TRUE(Komtovereen(voor, inDoel));

    const QString terug = Exporteer(doel, ExportFormaatRegister::Aaf, u"terug.aaf"_s);
    EXPECT_TRUE(Komtovereen(inDoel, Samenvatting(*lezer.Lees(terug, nullptr, {}))));
    ControleerUitwissel(doel, inDoel);
}

TEST_F(RondreisTest, Quickchart)
{
    const QuickchartBron lezer(m_map.path());
    const auto record = [](const QByteArray& naam, const QByteArray& rest, const QByteArray& plaats) {
        return naam.leftJustified(23, ' ') + rest + plaats.leftJustified(25, ' ');
    };
    const QString bron = SchrijfBron(
        u"bron.qc"_s, record("Jansen", "MAR 15, 199002:30:00 PM CET-01:00004E54'15 52N22'03 ", "Amsterdam") + "\n"
                          + record("Smit", "JUL 01, 197508:05:00 AM CEST-02:00004E54'15 52N22'03 ", "Utrecht") + "\n");
    const auto inhoud = lezer.Lees(bron, nullptr, {});
    const QStringList voor = Samenvatting(*inhoud);
    ASSERT_EQ(voor.size(), 2);

    const QString doel = Importeer(*inhoud, u"qc"_s);
    const QStringList inDoel = Samenvatting(*DoelDatabaseLezer(doel, m_map.path()).LeesPaginas());
    EXPECT_TRUE(Komtovereen(voor, inDoel));
    EXPECT_FALSE(inDoel.join(QString()).contains(u"|?|"_s)) << "every birth instant is known in the target";

    const QString terug = Exporteer(doel, ExportFormaatRegister::Quickchart, u"terug.qc"_s);
    EXPECT_TRUE(Komtovereen(inDoel, Samenvatting(*lezer.Lees(terug, nullptr, {}))));
    ControleerUitwissel(doel, inDoel);
}

// The text format's own columns, as its writer lays them out, for the source
// and for reading its export back.
TekstToewijzing TekstKolommen()
{
    TekstToewijzing t;
    t.Indeling = TekstIndeling::MetScheidingsteken(u';');
    t.Tekenset = Tekenset::Utf8;
    t.HeeftKopregel = true;
    t.DatumVolgorde = TekstDatumVolgorde::DagMaandJaar;
    using S = TekstVeldSoort;
    const S soorten[] = {S::Voornaam, S::Tussenvoegsels, S::Achternaam,   S::Datum,       S::Tijd,
                         S::Tijdzone, S::Plaats,         S::Land,         S::Breedtegraad, S::Lengtegraad,
                         S::Map,      S::Submap,         S::Notities};
    for (qint32 i = 0; i < static_cast<qint32>(std::size(soorten)); ++i)
        t.Kolommen.push_back(TekstKolomToewijzing{i, soorten[i], false});
    return t;
}

TEST_F(RondreisTest, Csv)
{
    const TekstToewijzing toewijzing = TekstKolommen();
    const auto lees = [&](const QString& pad) {
        const auto stroom = BestandsStroom::OpenVoorLezen(pad);
        return TekstBronLezer::LeesStroom(stroom.get(), &toewijzing, 64 * 1024, m_map.path(), 1000, 1 << 20, {});
    };
    const QString bron = SchrijfBron(
        u"bron.csv"_s,
        "Voornaam;Tussenvoegsels;Achternaam;Datum;Tijd;Tijdzone;Plaats;Land;Breedtegraad;Lengtegraad;Map;Submap;"
        "Notities\n"
        "Piet;van;Jansen;15-03-1990;14:30;+01:00;Amsterdam;NL;52.3676;4.9041;Klanten;;\"Eerste, met komma\"\n"
        "Zo\xC3\xAB;;M\xC3\xBCller;01-07-1975;08:05;+02:00;K\xC3\xB6ln;DE;50.9333;6.95;Klanten;Duitsland;\n");
    const auto inhoud = lees(bron);
    const QStringList voor = Samenvatting(*inhoud);
    ASSERT_EQ(voor.size(), 2);

    const QString doel = Importeer(*inhoud, u"csv"_s);
    const QStringList inDoel = Samenvatting(*DoelDatabaseLezer(doel, m_map.path()).LeesPaginas());
    EXPECT_TRUE(Komtovereen(voor, inDoel));
    SqliteVerbinding verbinding(doel, SqliteVerbinding::Modus::AlleenLezen);
    EXPECT_EQ(verbinding.GeheelVan(u"SELECT COUNT(*) FROM Mappen"_s), 2) << "Klanten and Duitsland below it";

    const QString terug = Exporteer(doel, ExportFormaatRegister::Tekst, u"terug.csv"_s);
    EXPECT_TRUE(Komtovereen(inDoel, Samenvatting(*lees(terug))));
    ControleerUitwissel(doel, inDoel);
}

TEST_F(RondreisTest, Zodx)
{
    // The writer's example: every chart kind, parents, notes, nested folders.
    const auto inhoud =
        m_uitwisselLezer.Lees(Kern::Test::KernBron(u"exchange/testdata/uitwissel-voorbeeld.zodx"_s), nullptr, {});
    const QStringList voor = Samenvatting(*inhoud);
    ASSERT_FALSE(voor.isEmpty());

    const QString doel = Importeer(*inhoud, u"zodx"_s);
    const QStringList inDoel = Samenvatting(*DoelDatabaseLezer(doel, m_map.path()).LeesPaginas());
    EXPECT_TRUE(Komtovereen(voor, inDoel));
    ControleerUitwissel(doel, inDoel);
}

// One text format's round over persons born around the world: the first file
// as our own writer writes it, read as the program reads it, imported into a
// new target, exported in the same format and read again.
struct ZoneFormaat {
    const char* naam;
    QString sleutel;
    QString extensie;
    // The format keeps first name, prefixes and family name apart; else it has
    // one name column and only the full name can come back.
    bool naamInDelen;
};

inline void PrintTo(const ZoneFormaat& formaat, std::ostream* os)
{
    *os << formaat.naam;
}

Reeks<BronPersoon> Alle(const IBronInhoud& inhoud)
{
    return BronInhoudExtensies::AllePersonen(&inhoud, 1000);
}

// Per person its name, its birth instant to the minute and its offset, sorted:
// the order of persons is the target's to choose.
QStringList NaamMomentAfwijking(const Reeks<BronPersoon>& personen, bool naamInDelen)
{
    QStringList regels;
    for (const BronPersoon& p : personen) {
        const QString naam = naamInDelen ? p.Voornaam.value_or(QString()) + u" / "_s
                                               + p.Tussenvoegsels.value_or(QString()) + u" / "_s
                                               + p.Achternaam.value_or(QString())
                                         : p.VolledigeNaam();
        QString moment = u"no birth instant"_s;
        QString afwijking = u"no offset"_s;
        if (p.LokaleGeboorteTijd && p.Afwijking) {
            const qint64 utc = (*p.LokaleGeboorteTijd - *p.Afwijking).Ticks();
            moment = TijdTekst::FormatteerCompact(
                DatumTijd::VanTicks(utc - utc % Duur::TicksPerMinuut, DatumTijdSoort::Utc));
            const qint64 seconden = p.Afwijking->Ticks() / Duur::TicksPerSeconde;
            const qint64 absoluut = std::abs(seconden);
            afwijking = u"%1%2:%3:%4"_s.arg(seconden < 0 ? u"-"_s : u"+"_s)
                            .arg(absoluut / 3600, 2, 10, QChar(u'0'))
                            .arg(absoluut / 60 % 60, 2, 10, QChar(u'0'))
                            .arg(absoluut % 60, 2, 10, QChar(u'0'));
        }
        regels << naam + u" | "_s + moment + u" | "_s + afwijking
                    + (p.TijdOnbekend ? u" | time unknown"_s : QString());
    }
    regels.sort();
    return regels;
}

// Equal sorted lists; else what one has and the other lacks, a few of each.
testing::AssertionResult ZelfdeRegels(const QStringList& verwacht, const QStringList& gevonden)
{
    if (verwacht == gevonden)
        return testing::AssertionSuccess();
    QStringList ontbreekt;
    QStringList teveel;
    std::set_difference(verwacht.begin(), verwacht.end(), gevonden.begin(), gevonden.end(),
                        std::back_inserter(ontbreekt));
    std::set_difference(gevonden.begin(), gevonden.end(), verwacht.begin(), verwacht.end(),
                        std::back_inserter(teveel));
    return testing::AssertionFailure() << verwacht.size() << " expected, " << gevonden.size() << " found; "
                                       << ontbreekt.size() << " missing, e.g.\n  "
                                       << ontbreekt.mid(0, 5).join(u"\n  "_s).toStdString() << "\n"
                                       << teveel.size() << " unexpected, e.g.\n  "
                                       << teveel.mid(0, 5).join(u"\n  "_s).toStdString();
}

// The writer's notices about persons and values. What a format leaves out
// whatever the persons, such as the folder an import puts them in for a format
// without folders, says nothing of them.
testing::AssertionResult NietsAangepast(std::vector<Melding> meldingen)
{
    std::erase_if(meldingen, [](const Melding& m) {
        return m.Soort == MeldingSoort::ExportQuickchartBeperkt || m.Soort == MeldingSoort::ExportMappenVervallen;
    });
    if (meldingen.empty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << meldingen.size() << " notices, the first "
                                       << meldingen.front().DiagnostischeTekst().toStdString();
}

// Reads a file of the format as the program does: the format's own
// recogniser must claim it and the other's not; a delimited text file,
// which neither claims, is explored and its columns mapped by their header.
std::unique_ptr<IBronInhoud> RondreisTest::LeesFormaat(const QString& pad, const QString& sleutel)
{
    if (sleutel == ExportFormaatRegister::Zodx)
        return m_uitwisselLezer.Lees(pad, nullptr, {});
    const AafBron aaf(m_map.path());
    const QuickchartBron quickchart(m_map.path());
    EXPECT_EQ(aaf.Herkent(pad), sleutel == ExportFormaatRegister::Aaf);
    EXPECT_EQ(quickchart.Herkent(pad), sleutel == ExportFormaatRegister::Quickchart);
    if (sleutel == ExportFormaatRegister::Aaf)
        return aaf.Lees(pad, nullptr, {});
    if (sleutel == ExportFormaatRegister::Quickchart)
        return quickchart.Lees(pad, nullptr, {});

    const auto stroom = BestandsStroom::OpenVoorLezen(pad);
    const TekstVerkenning verkenning = TekstBronVerkenner::VerkenStroom(stroom.get(), std::nullopt, 64 * 1024,
                                                                        1 << 20, {});
    EXPECT_EQ(verkenning.Tekenset, Tekenset::Utf8);
    EXPECT_TRUE(verkenning.IndelingIsZeker);
    EXPECT_TRUE(verkenning.VoorgesteldeKopregel);
    if (verkenning.Voorbeeldregels.empty() || !verkenning.VoorgesteldeIndeling) {
        ADD_FAILURE() << "nothing to map";
        return nullptr;
    }
    // Our writer's header, so the columns are the ones TekstKolommen maps.
    EXPECT_EQ(verkenning.Voorbeeldregels.front(), TekstSchrijver::Koppen());
    const auto datumKolom = TekstSchrijver::Koppen().indexOf(u"Datum"_s);
    std::vector<QString> datums;
    for (std::size_t i = 1; i < verkenning.Voorbeeldregels.size(); ++i)
        datums.push_back(verkenning.Voorbeeldregels[i].value(datumKolom));
    const TekstDatumKolomVerkenning datumVerkenning =
        TekstDatumVerkenner::Verken(Reeks<QString>::VanLijst(datums));
    EXPECT_FALSE(datumVerkenning.MoetBevestigen);

    TekstToewijzing toewijzing = TekstKolommen();
    toewijzing.Indeling = *verkenning.VoorgesteldeIndeling;
    toewijzing.Tekenset = verkenning.Tekenset;
    toewijzing.HeeftKopregel = verkenning.VoorgesteldeKopregel;
    toewijzing.DatumVolgorde = datumVerkenning.VoorgesteldeVolgorde;
    stroom->ZetPositie(0);
    return TekstBronLezer::LeesStroom(stroom.get(), &toewijzing, 64 * 1024, m_map.path(), 1000, 1 << 20, {});
}

class ZonesRondreisTest : public RondreisTest, public testing::WithParamInterface<ZoneFormaat> {
protected:
    std::unique_ptr<IBronInhoud> Lees(const QString& pad) { return LeesFormaat(pad, GetParam().sleutel); }
};

// Names, birth instants and offsets survive every step. The offset is the one
// the person was written with in the first file: the zone's offset at that
// instant, daylight time included, half and three-quarter hours included.
TEST_P(ZonesRondreisTest, HoudtNamenMomentenEnAfwijkingen)
{
    const ZoneFormaat& formaat = GetParam();
    Kern::Test::LijstInhoud personen;
    personen.PersonenLijst = Kern::Test::GegenereerdePersonenInZones(1000);
    const QStringList verwacht = NaamMomentAfwijking(Alle(personen), formaat.naamInDelen);

    const QString bron = u"bron."_s + formaat.extensie;
    EXPECT_TRUE(NietsAangepast(Schrijf(&personen, formaat.sleutel, bron))) << "writing the first file";
    const auto inhoud = Lees(Pad(bron));
    ASSERT_NE(inhoud, nullptr);
    EXPECT_TRUE(ZelfdeRegels(verwacht, NaamMomentAfwijking(Alle(*inhoud), formaat.naamInDelen)))
        << "read from the first file";

    const QString doel = Importeer(*inhoud, QString::fromLatin1(formaat.naam));
    const auto uitDoel = DoelDatabaseLezer(doel, m_map.path()).LeesPaginas();
    EXPECT_TRUE(ZelfdeRegels(verwacht, NaamMomentAfwijking(Alle(*uitDoel), formaat.naamInDelen)))
        << "read from the target";

    const QString terug = u"terug."_s + formaat.extensie;
    EXPECT_TRUE(NietsAangepast(Schrijf(uitDoel.get(), formaat.sleutel, terug))) << "exporting the target";
    const auto terugGelezen = Lees(Pad(terug));
    ASSERT_NE(terugGelezen, nullptr);
    EXPECT_TRUE(ZelfdeRegels(verwacht, NaamMomentAfwijking(Alle(*terugGelezen), formaat.naamInDelen)))
        << "read from the export";
}

INSTANTIATE_TEST_SUITE_P(
    Formaat, ZonesRondreisTest,
    testing::Values(ZoneFormaat{"GescheidenTekst", ExportFormaatRegister::Tekst, u"csv"_s, true},
                    ZoneFormaat{"Aaf", ExportFormaatRegister::Aaf, u"aaf"_s, true},
                    ZoneFormaat{"Quickchart", ExportFormaatRegister::Quickchart, u"qck"_s, false}),
    [](const auto& info) { return std::string(info.param.naam); });

// A birth as the main program stores it: the clock time with its own offset,
// and the zone (none for local mean time).
struct KloktijdGeval {
    const char* naam;
    QString opgeslagen;
    QString zone;
    double breedte;
    double lengte;
};

struct KloktijdFormaat {
    const char* naam;
    QString sleutel;
    QString extensie;
};

class KloktijdRondreisTest : public RondreisTest,
                             public testing::WithParamInterface<std::tuple<KloktijdGeval, KloktijdFormaat>> {};

// Database, file of the format, database: the birth keeps its clock time, its
// offset and its instant.
TEST_P(KloktijdRondreisTest, HoudtKloktijdAfwijkingEnMoment)
{
    const auto& [geval, formaat] = GetParam();
    const QString bronDb = Pad(u"bron/astrologie.db"_s);
    QDir().mkpath(Pad(u"bron"_s));
    {
        Kern::Test::DoelDatabaseBouwer db;
        const qint32 p = db.VoegPersoonToe(u"Klok"_s, std::nullopt, u"Tijd"_s);
        Kern::Test::DoelDatabaseBouwer::Kaart radix;
        radix.GeboorteTijdUtc = geval.opgeslagen;
        radix.TijdzoneId = geval.zone;
        radix.Latitude = geval.breedte;
        radix.Longitude = geval.lengte;
        db.VoegKaartToe(p, radix);
        db.Sluit();
        ASSERT_TRUE(QFile::copy(db.Pad(), bronDb));
    }
    const auto verwacht = TijdTekst::ProbeerMomentSoepel(geval.opgeslagen);
    ASSERT_TRUE(verwacht);

    const QString bestand = u"klok."_s + formaat.extensie;
    Schrijf(DoelDatabaseLezer(bronDb, m_map.path()).LeesPaginas().get(), formaat.sleutel, bestand);
    const auto gelezen = LeesFormaat(Pad(bestand), formaat.sleutel);
    ASSERT_NE(gelezen, nullptr);
    const QString doel = Importeer(*gelezen, u"doel"_s);

    SqliteVerbinding verbinding(doel, SqliteVerbinding::Modus::AlleenLezen);
    auto opdracht = verbinding.Bereid(u"SELECT GeboorteTijdUtc FROM Horoscopen WHERE Type = 'Geboortekaart'"_s);
    ASSERT_TRUE(opdracht.Stap()) << "no natal chart in the target";
    const auto tekst = opdracht.Tekst(0);
    ASSERT_TRUE(tekst);
    const auto moment = TijdTekst::ProbeerMomentSoepel(*tekst);
    ASSERT_TRUE(moment) << tekst->toStdString();
    EXPECT_EQ(TijdTekst::FormatteerRondreis(*moment), TijdTekst::FormatteerRondreis(*verwacht));
    EXPECT_EQ(moment->UtcTicks(), verwacht->UtcTicks());
}

INSTANTIATE_TEST_SUITE_P(
    Geval, KloktijdRondreisTest,
    testing::Combine(
        testing::Values(
            KloktijdGeval{"HeelUur", u"1990-03-15T14:30:00.0000000+01:00"_s, u"Europe/Amsterdam"_s, 52.37, 4.9},
            // The zone's rules give -03:30:52 for this instant.
            KloktijdGeval{"HistorischeAfwijking", u"1905-07-19T18:55:00.0000000-02:30"_s, u"America/St_Johns"_s,
                          47.5667, -52.7167},
            KloktijdGeval{"DubbeleZomertijd", u"1944-06-06T10:00:00.0000000+02:00"_s, u"Europe/London"_s, 51.5,
                          -0.1167},
            // 11°15' east: 45 minutes of local mean time.
            KloktijdGeval{"GemiddeldePlaatselijkeTijd", u"1850-03-25T10:00:00.0000000+00:45"_s, QString(), 43.7667,
                          11.25},
            KloktijdGeval{"Voor1583", u"1550-03-25T10:00:00.0000000+00:45"_s, QString(), 43.7667, 11.25}),
        testing::Values(KloktijdFormaat{"Uitwissel", ExportFormaatRegister::Zodx, u"zodx"_s},
                        KloktijdFormaat{"Aaf", ExportFormaatRegister::Aaf, u"aaf"_s},
                        KloktijdFormaat{"Quickchart", ExportFormaatRegister::Quickchart, u"qck"_s},
                        KloktijdFormaat{"GescheidenTekst", ExportFormaatRegister::Tekst, u"csv"_s})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).naam) + "_" + std::get<1>(info.param).naam;
    });

// Ids as the main program's database may hold them: a small one, one whose
// low 32 bits are the small one, and one near the top of 64 bits. The export
// source gives the last two substitute numbers; a format that carries ids
// writes the database's own ones where it can.
constexpr qint64 KleinId = 7;
constexpr qint64 Boven31Id = qint64{1} << 31;
constexpr qint64 Boven32Id = (qint64{1} << 32) + 7;
constexpr qint64 Bijna63Id = std::numeric_limits<qint64>::max() - 7;
constexpr qint64 GroteKaartId = (qint64{1} << 62) + 11;

struct GrootIdFormaat {
    const char* naam;
    QString sleutel;
    QString extensie;
    // The format carries a person's folder and its parent.
    bool mappen;
    // The format carries charts with their parent links, and ids.
    bool kaartenEnIds;
};

inline void PrintTo(const GrootIdFormaat& formaat, std::ostream* os)
{
    *os << formaat.naam;
}

class GroteIdsRondreisTest : public RondreisTest, public testing::WithParamInterface<GrootIdFormaat> {
protected:
    // Two folder trees, Boven > Zeven and Bijna > Onder (the main program keeps
    // two levels), persons Zeven in Zeven, Boven in Onder and Bijna in Bijna,
    // and a synastry of Zeven with the other two; renumbered to the ids above.
    void BouwBron(const QString& pad)
    {
        using Kern::Test::DoelDatabaseBouwer;
        DoelDatabaseBouwer db(DoelDatabaseBouwer::Journaal::Terugdraai, DoelDatabaseBouwer::Sleutels::Zonder);
        const qint32 mapBoven = db.VoegMapToe(u"Map Boven"_s);
        const qint32 mapZeven = db.VoegMapToe(u"Map Zeven"_s, mapBoven);
        const qint32 mapBijna = db.VoegMapToe(u"Map Bijna"_s);
        const qint32 mapOnder = db.VoegMapToe(u"Map Onder"_s, mapBijna);
        const auto persoon = [&db](const QString& naam, qint32 map, const QString& geboren) {
            const qint32 id = db.VoegPersoonToe(naam, std::nullopt, u"Persoon"_s, map);
            Kern::Test::DoelDatabaseBouwer::Kaart radix;
            radix.GeboorteTijdUtc = geboren;
            return std::pair(id, db.VoegKaartToe(id, radix));
        };
        const auto [zeven, radixZeven] = persoon(u"Zeven"_s, mapZeven, u"1970-01-07T07:00:00.0000000+01:00"_s);
        const auto [boven, radixBoven] = persoon(u"Boven"_s, mapOnder, u"1980-02-08T08:00:00.0000000+01:00"_s);
        const auto [bijna, radixBijna] = persoon(u"Bijna"_s, mapBijna, u"1990-03-09T09:00:00.0000000+01:00"_s);
        Kern::Test::DoelDatabaseBouwer::Kaart synastrie;
        synastrie.Type = u"Synastrie"_s;
        synastrie.Label = u"Drie"_s;
        synastrie.OuderRadix1Id = radixBoven;
        synastrie.OuderRadix2Id = radixBijna;
        db.VoegKaartToe(zeven, synastrie);
        (void)radixZeven;

        const auto hernummer = [&db](const QString& tabel, const QStringList& verwijzingen, qint64 oud, qint64 nieuw) {
            db.VoerUit(u"UPDATE %1 SET Id = %2 WHERE Id = %3"_s.arg(tabel).arg(nieuw).arg(oud));
            for (const QString& verwijzing : verwijzingen) {
                const QStringList deel = verwijzing.split(u'.');
                db.VoerUit(u"UPDATE %1 SET %2 = %3 WHERE %2 = %4"_s.arg(deel[0], deel[1]).arg(nieuw).arg(oud));
            }
        };
        const QStringList naarMap{u"Mappen.ParentMapId"_s, u"Personen.MapId"_s};
        const QStringList naarPersoon{u"Horoscopen.PersoonId"_s};
        for (const auto& [oud, nieuw] : {std::pair<qint64, qint64>(mapZeven, KleinId), {mapBoven, Boven32Id},
                                         {mapBijna, Bijna63Id}, {mapOnder, Boven31Id}})
            hernummer(u"Mappen"_s, naarMap, oud, nieuw);
        for (const auto& [oud, nieuw] : {std::pair<qint64, qint64>(zeven, KleinId), {boven, Boven32Id},
                                         {bijna, Bijna63Id}})
            hernummer(u"Personen"_s, naarPersoon, oud, nieuw);
        hernummer(u"Horoscopen"_s, {u"Horoscopen.OuderRadix1Id"_s, u"Horoscopen.OuderRadix2Id"_s}, radixBijna,
                  GroteKaartId);
        db.Sluit();
        ASSERT_TRUE(QFile::copy(db.Pad(), pad));
    }

    // "Export everything" as the main window runs it: the source read, its
    // selection index, a plan over all of it and the selected content.
    void ExporteerAlles(const QString& bronDb, const QString& sleutel, const QString& bestand)
    {
        const auto inhoud = DoelDatabaseLezer(bronDb, m_map.path()).LeesPaginas();
        auto index = SelectieIndex::Bouw(inhoud.get());
        const MapToegankelijkheid filter(PincodeToegangService(bronDb).LeesMappen(), {});
        auto plan = BronSelecteerder::Plan(inhoud.get(), index.get(), &filter, std::nullopt);
        {
            GeselecteerdeBronInhoud selectie(inhoud.get(), index.get(), plan.get(), false);
            Schrijf(&selectie, sleutel, bestand);
        }
        plan->Dispose();
        index->Dispose();
    }
};

// Database, file of the format, database: no two persons merge, each keeps
// its birth, its folder path (as far as the format carries folders) and its
// chart's parent links; an exchange file carries the database's own ids where
// a reader can take them back, and a collision-free number for the id near
// 2^63, which no reader of the format could.
TEST_P(GroteIdsRondreisTest, PersonenMappenEnKoppelingenBlijvenApart)
{
    const GrootIdFormaat& formaat = GetParam();
    QDir().mkpath(Pad(u"bron"_s));
    const QString bronDb = Pad(u"bron/astrologie.db"_s);
    BouwBron(bronDb);
    const QString bestand = u"groot."_s + formaat.extensie;
    ExporteerAlles(bronDb, formaat.sleutel, bestand);
    const auto gelezen = LeesFormaat(Pad(bestand), formaat.sleutel);
    ASSERT_NE(gelezen, nullptr);
    const QString doel = Importeer(*gelezen, u"doel"_s);

    SqliteVerbinding db(doel, SqliteVerbinding::Modus::AlleenLezen);
    std::map<qint64, std::pair<QString, std::optional<qint64>>> mappen;
    for (auto rij = db.Bereid(u"SELECT Id, Naam, ParentMapId FROM Mappen"_s); rij.Stap();)
        mappen[rij.Geheel(0)] = {rij.Tekst(1).value_or(QString()),
                                 rij.IsNull(2) ? std::nullopt : std::optional<qint64>(rij.Geheel(2))};
    const auto pad = [&mappen](std::optional<qint64> map) {
        QStringList namen;
        for (int diepte = 0; map && mappen.contains(*map) && diepte < 10; ++diepte) {
            namen.prepend(mappen.at(*map).first);
            map = mappen.at(*map).second;
        }
        return namen;
    };
    QStringList personen;
    // Quick*Chart keeps only the full name.
    for (auto rij = db.Bereid(u"SELECT trim(coalesce(p.Voornaam, '') || ' ' || coalesce(p.Achternaam, '')),"
                               " p.MapId, substr(h.GeboorteTijdUtc, 1, 4) FROM Personen p"
                               " JOIN Horoscopen h ON h.PersoonId = p.Id AND h.Type = 'Geboortekaart'"_s);
         rij.Stap();) {
        const QString mapPad = pad(rij.IsNull(1) ? std::nullopt : std::optional<qint64>(rij.Geheel(1))).join(u'/');
        personen << rij.Tekst(0).value_or(QString()) + u' ' + rij.Tekst(2).value_or(QString())
                        + (formaat.mappen ? u" in "_s + mapPad : QString());
    }
    personen.sort();
    const QStringList verwacht = formaat.mappen
        ? QStringList{u"Bijna Persoon 1990 in Map Bijna"_s, u"Boven Persoon 1980 in Map Bijna/Map Onder"_s,
                      u"Zeven Persoon 1970 in Map Boven/Map Zeven"_s}
        : QStringList{u"Bijna Persoon 1990"_s, u"Boven Persoon 1980"_s, u"Zeven Persoon 1970"_s};
    EXPECT_EQ(personen, verwacht);
    if (!formaat.kaartenEnIds)
        return;

    auto ouders = db.Bereid(u"SELECT e.Voornaam, a.Voornaam, b.Voornaam FROM Horoscopen h"
                             " JOIN Personen e ON e.Id = h.PersoonId"
                             " JOIN Horoscopen ha ON ha.Id = h.OuderRadix1Id JOIN Personen a ON a.Id = ha.PersoonId"
                             " JOIN Horoscopen hb ON hb.Id = h.OuderRadix2Id JOIN Personen b ON b.Id = hb.PersoonId"
                             " WHERE h.Type = 'Synastrie'"_s);
    ASSERT_TRUE(ouders.Stap()) << "the synastry lost its parents";
    EXPECT_EQ(QStringList({*ouders.Tekst(0), *ouders.Tekst(1), *ouders.Tekst(2)}),
              (QStringList{u"Zeven"_s, u"Boven"_s, u"Bijna"_s}));

    // The ids in the file.
    QFile bron(Pad(bestand));
    ASSERT_TRUE(bron.open(QIODevice::ReadOnly));
    const JsonWaarde root = JsonWaarde::Lees(bron.readAll());
    const auto getal = [](const JsonWaarde* waarde) -> std::optional<qint64> {
        if (!waarde)
            return std::nullopt;
        return waarde->GetalTekst().toLongLong();
    };
    std::map<QString, std::pair<std::optional<qint64>, std::optional<qint64>>> mapIds;
    for (const JsonWaarde& map : root.Lid(u"folders")->Elementen())
        mapIds[map.Lid(u"name")->Tekst()] = {getal(map.Lid(u"id")), getal(map.Lid(u"parentId"))};
    std::map<QString, std::pair<std::optional<qint64>, std::optional<qint64>>> subjectIds;
    std::vector<std::optional<qint64>> ouderIds;
    for (const JsonWaarde& subject : root.Lid(u"subjects")->Elementen()) {
        subjectIds[subject.Lid(u"givenName")->Tekst()] = {getal(subject.Lid(u"id")), getal(subject.Lid(u"folderId"))};
        for (const JsonWaarde& chart : subject.Lid(u"charts")->Elementen()) {
            if (const JsonWaarde* verwijzingen = chart.Lid(u"parents")) {
                for (const JsonWaarde& verwijzing : verwijzingen->Elementen())
                    ouderIds.push_back(getal(verwijzing.Lid(u"subject")));
            }
        }
    }
    using Ids = std::pair<std::optional<qint64>, std::optional<qint64>>;
    ASSERT_EQ(mapIds.size(), 4u);
    ASSERT_EQ(subjectIds.size(), 3u);
    const std::optional<qint64> mapBijna = mapIds.at(u"Map Bijna"_s).first;
    const std::optional<qint64> bijna = subjectIds.at(u"Bijna"_s).first;
    EXPECT_EQ(mapIds.at(u"Map Boven"_s), Ids(Boven32Id, std::nullopt));
    EXPECT_EQ(mapIds.at(u"Map Zeven"_s), Ids(KleinId, Boven32Id));
    EXPECT_EQ(mapIds.at(u"Map Bijna"_s).second, std::nullopt);
    EXPECT_EQ(mapIds.at(u"Map Onder"_s), Ids(Boven31Id, mapBijna));
    ASSERT_TRUE(mapBijna && bijna);
    // Beyond what a double holds, a number stands in: 32 bits, no other id.
    EXPECT_TRUE(*mapBijna != KleinId && *mapBijna >= 0 && *mapBijna <= std::numeric_limits<qint32>::max());
    EXPECT_TRUE(*bijna != KleinId && *bijna >= 0 && *bijna <= std::numeric_limits<qint32>::max());
    EXPECT_EQ(subjectIds.at(u"Zeven"_s), Ids(KleinId, KleinId));
    EXPECT_EQ(subjectIds.at(u"Boven"_s), Ids(Boven32Id, Boven31Id));
    EXPECT_EQ(subjectIds.at(u"Bijna"_s), Ids(bijna, mapBijna));
    EXPECT_EQ(ouderIds, (std::vector<std::optional<qint64>>{Boven32Id, bijna}));
}

INSTANTIATE_TEST_SUITE_P(
    Formaat, GroteIdsRondreisTest,
    testing::Values(GrootIdFormaat{"Uitwissel", ExportFormaatRegister::Zodx, u"zodx"_s, true, true},
                    GrootIdFormaat{"GescheidenTekst", ExportFormaatRegister::Tekst, u"csv"_s, true, false},
                    GrootIdFormaat{"Aaf", ExportFormaatRegister::Aaf, u"aaf"_s, false, false},
                    GrootIdFormaat{"Quickchart", ExportFormaatRegister::Quickchart, u"qck"_s, false, false}),
    [](const auto& info) { return std::string(info.param.naam); });

} // namespace
