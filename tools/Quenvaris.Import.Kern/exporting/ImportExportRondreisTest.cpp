// An import and an export end to end, without a window: a source file read by
// its reader, planned, imported into a new main-program database through the
// executor, read back from that database as the export source, written in its
// own format and in the exchange format through the registered formats and the
// atomic file writer, and both read back again. Persons, their birth data,
// charts and notes must survive the round.
#include "basis/BestandsStroom.h"
#include "database/DoelDatabaseLezer.h"
#include "exchange/UitwisselLezer.h"
#include "exporting/ExportBestandsSchrijver.h"
#include "exporting/ExportFormaatRegister.h"
#include "exporting/ZodxExportFormaat.h"
#include "importing/DatabaseSchrijver.h"
#include "importing/ImportUitvoerder.h"
#include "model/IBronInhoud.h"
#include "planning/ImportPlanner.h"
#include "testsupport/HoofdprogrammaSlotNamen.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/TestData.h"
#include "textformats/AafBron.h"
#include "textformats/QuickchartBron.h"
#include "textformats/TekstBronLezer.h"
#include "textformats/TekstToewijzing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <functional>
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

    // Exports the database in the format to a file of the given name.
    QString Exporteer(const QString& doel, const QString& sleutel, const QString& naam)
    {
        ExportFormaatRegister formaten;
        formaten.RegistreerAaf();
        formaten.RegistreerQuickchart();
        formaten.RegistreerTekst([] { return QChar(u';'); });
        ZodxExportFormaat::Registreer(formaten, [] { return ZodxExportFormaat::Keuze{}; });
        const auto inhoud = DoelDatabaseLezer(doel, m_map.path()).LeesPaginas();
        const QString pad = Pad(naam);
        const auto formaat = formaten.Maak(sleutel);
        EXPECT_NE(formaat, nullptr) << sleutel.toStdString();
        ExportBestandsSchrijver::Schrijf(formaat.get(), inhoud.get(), pad, {});
        return pad;
    }

    // The target's persons come back from its exchange export as they are in the target.
    void ControleerUitwissel(const QString& doel, const QStringList& inDoel)
    {
        const QString pad = Exporteer(doel, ExportFormaatRegister::Zodx, u"terug-%1.zodx"_s.arg(++m_uitwissel));
        EXPECT_TRUE(Komtovereen(inDoel, Samenvatting(*m_uitwisselLezer.Lees(pad, nullptr, {}))));
    }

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

} // namespace
