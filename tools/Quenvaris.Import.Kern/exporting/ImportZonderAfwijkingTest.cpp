// A birth-data list without an offset column, imported into a new target and
// read back as the export source: each birth instant must be the one the birth
// place's zone gives that local time, not the local clock time taken as UTC.
#include "basis/BestandsStroom.h"
#include "basis/TijdTekst.h"
#include "database/DoelDatabaseLezer.h"
#include "importing/DatabaseSchrijver.h"
#include "importing/ImportUitvoerder.h"
#include "model/IBronInhoud.h"
#include "model/UitgebreideTzdbBron.h"
#include "planning/ImportPlanner.h"
#include "testsupport/HoofdprogrammaSlotNamen.h"
#include "testsupport/QtPrinters.h"
#include "textformats/TekstBronLezer.h"
#include "textformats/TekstToewijzing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

using namespace Kern;
using namespace Qt::StringLiterals;

namespace {

struct ZoneGeval {
    const char* naam;
    // The CSV cells: date (day-month-year), time (empty: unknown), latitude, longitude.
    const char* datum;
    const char* tijd;
    const char* breedte;
    const char* lengte;
    QString zone;
    // The instant the zone's rules give, in UTC, and the offset in force then.
    DatumTijd utc;
    Duur afwijking;
};

inline void PrintTo(const ZoneGeval& geval, std::ostream* os)
{
    *os << geval.naam;
}

DatumTijd Utc(int jaar, int maand, int dag, int uur, int minuut)
{
    return DatumTijd(jaar, maand, dag, uur, minuut, 0, DatumTijdSoort::Utc);
}

class VolleSchijf final : public IVrijeRuimte {
public:
    qint64 BeschikbareBytes(const QString&) const override { return qint64(1) << 40; }
};

// Name, date, time, place and coordinates: the columns most birth-data lists have.
TekstToewijzing ZonderAfwijkingKolom()
{
    TekstToewijzing t;
    t.Indeling = TekstIndeling::MetScheidingsteken(u';');
    t.Tekenset = Tekenset::Utf8;
    t.HeeftKopregel = true;
    t.DatumVolgorde = TekstDatumVolgorde::DagMaandJaar;
    using S = TekstVeldSoort;
    const S soorten[] = {S::Naam, S::Datum, S::Tijd, S::Plaats, S::Breedtegraad, S::Lengtegraad};
    for (qint32 i = 0; i < static_cast<qint32>(std::size(soorten)); ++i)
        t.Kolommen.push_back(TekstKolomToewijzing{i, soorten[i], false});
    return t;
}

class ImportZonderAfwijking : public testing::TestWithParam<ZoneGeval> {
protected:
    QString Pad(const QString& naam) const { return QDir(m_map.path()).filePath(naam); }

    QTemporaryDir m_map;
    const QString m_achtervoegsel = QUuid::createUuid().toString(QUuid::Id128);
    Kern::Test::EigenSlotNamen m_namen{m_achtervoegsel};
    IEnkeleInstantieSloten::Vervanging m_sloten{m_namen};
    Kern::Test::VasteProcessen m_geen;
    IProcesLijst::Vervanging m_processen{m_geen};
    VolleSchijf m_ruimte;
};

TEST_P(ImportZonderAfwijking, HetMomentVolgtDeZoneVanDeGeboorteplaats)
{
    const ZoneGeval& g = GetParam();
    const QString bron = Pad(u"bron.csv"_s);
    {
        QFile bestand(bron);
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.write("Naam;Datum;Tijd;Plaats;Breedtegraad;Lengtegraad\n");
        bestand.write(QByteArray("Persoon;") + g.datum + ';' + g.tijd + ";Ergens;" + g.breedte + ';' + g.lengte
                      + '\n');
    }
    const TekstToewijzing toewijzing = ZonderAfwijkingKolom();
    const auto stroom = BestandsStroom::OpenVoorLezen(bron);
    const auto inhoud = TekstBronLezer::LeesStroom(stroom.get(), &toewijzing, 64 * 1024, m_map.path(), 1000,
                                                   1 << 20, {});

    auto planner = ImportPlanner::Maak();
    planner->PlanbestandRoot = m_map.path();
    const auto droogloop = planner->Droogloop(inhoud.get(), {}, ImportOpties{}, DatumTijd(2026, 12, 15), nullptr, {});
    // The source stated no offset, so there is none for the zone to differ from.
    for (const Melding& melding : droogloop->Meldingen()) {
        EXPECT_NE(melding.Soort, MeldingSoort::TijdzoneWijktAf) << melding.Detail.value_or(QString()).toStdString();
        EXPECT_NE(melding.Soort, MeldingSoort::TijdzoneNietGevonden);
    }

    const QString doel = Pad(u"doel/astrologie.db"_s);
    const ImportUitvoerder uitvoerder(DatabaseSchrijver({}, doel), Pad(u"doel/backups"_s), &m_ruimte, m_map.path());
    const ImportVerslag verslag = uitvoerder.Voer(droogloop.get(), DatumTijd(2026, 12, 15, 17, 45, 1));
    droogloop->Dispose();
    ASSERT_TRUE(verslag.IsGeslaagd()) << verslag.Toelichting.toStdString();

    const auto terug = DoelDatabaseLezer(doel, m_map.path()).LeesPaginas();
    const std::vector<BronPersoon> personen = terug->Personen(0, 10);
    ASSERT_EQ(personen.size(), 1u);
    const BronPersoon& p = personen[0];
    ASSERT_TRUE(p.LokaleGeboorteTijd && p.Afwijking);
    ASSERT_TRUE(p.RadixDetails);
    EXPECT_EQ(p.RadixDetails->TijdzoneId, g.zone);
    const DatumTijd utc = (*p.LokaleGeboorteTijd - *p.Afwijking).MetSoort(DatumTijdSoort::Utc);
    EXPECT_EQ(TijdTekst::FormatteerRondreis(utc), TijdTekst::FormatteerRondreis(g.utc));
    EXPECT_EQ(p.Afwijking, g.afwijking);

    // And the zone's own rules agree: that offset is in force at that instant.
    const auto zone = UitgebreideTzdbBron::Lading().Provider->Zone(g.zone);
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->AfwijkingOp(g.utc), g.afwijking);
}

INSTANTIATE_TEST_SUITE_P(
    Plaats, ImportZonderAfwijking,
    testing::Values(
        ZoneGeval{"AmsterdamInJanuari", "15-01-2024", "14:30", "52.3676", "4.9041", u"Europe/Amsterdam"_s,
                  Utc(2024, 1, 15, 13, 30), Duur::VanUren(1)},
        ZoneGeval{"AmsterdamInJuli", "15-07-2024", "14:30", "52.3676", "4.9041", u"Europe/Amsterdam"_s,
                  Utc(2024, 7, 15, 12, 30), Duur::VanUren(2)},
        ZoneGeval{"NewYork", "15-01-2024", "09:00", "40.7128", "-74.006", u"America/New_York"_s,
                  Utc(2024, 1, 15, 14, 0), -Duur::VanUren(5)},
        ZoneGeval{"Kolkata", "15-01-2024", "10:00", "22.5726", "88.3639", u"Asia/Kolkata"_s,
                  Utc(2024, 1, 15, 4, 30), Duur(5, 30, 0)},
        ZoneGeval{"Kathmandu", "15-01-2024", "10:00", "27.7172", "85.324", u"Asia/Kathmandu"_s,
                  Utc(2024, 1, 15, 4, 15), Duur(5, 45, 0)},
        // 02:30 never came that night: read with the offset before the change,
        // it lands one hour later on the clock, at 03:30 summer time.
        ZoneGeval{"AmsterdamInDeVoorjaarssprong", "31-03-2024", "02:30", "52.3676", "4.9041",
                  u"Europe/Amsterdam"_s, Utc(2024, 3, 31, 1, 30), Duur::VanUren(2)},
        // 02:30 came twice that night: the earlier one, still in summer time.
        ZoneGeval{"AmsterdamInDeNajaarsoverlap", "27-10-2024", "02:30", "52.3676", "4.9041",
                  u"Europe/Amsterdam"_s, Utc(2024, 10, 27, 0, 30), Duur::VanUren(2)},
        // The open Atlantic lies in a nautical zone of three hours west.
        ZoneGeval{"OpZee", "15-01-2024", "12:00", "30", "-37.5", u"Etc/GMT+3"_s, Utc(2024, 1, 15, 15, 0),
                  -Duur::VanUren(3)},
        // An unknown time becomes noon, which on the day the clocks go forward
        // is already summer time.
        ZoneGeval{"OnbekendeTijdOpDeDagVanDeVoorjaarssprong", "31-03-2024", "", "52.3676", "4.9041",
                  u"Europe/Amsterdam"_s, Utc(2024, 3, 31, 10, 0), Duur::VanUren(2)}),
    [](const auto& info) { return std::string(info.param.naam); });

} // namespace
