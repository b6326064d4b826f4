// A main-program database holding rows that a format cannot carry (coordinates
// and heights that are infinite, charts on local mean time whose local time
// leaves the years 1 to 9999, ruler settings with an escaped lone surrogate)
// is exported to every format: each writes every other person, and names what
// it left out.
#include "database/DoelDatabaseLezer.h"
#include "exchange/UitwisselLezer.h"
#include "exporting/ExportBestandsSchrijver.h"
#include "exporting/ExportFormaatRegister.h"
#include "exporting/ZodxExportFormaat.h"
#include "testsupport/DoelDatabaseBouwer.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/WerkRoot.h"
#include "textformats/AafBron.h"
#include "textformats/QuickchartBron.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

using namespace Kern;
using namespace Qt::StringLiterals;
using Kern::Test::DoelDatabaseBouwer;

namespace {

constexpr double Oneindig = std::numeric_limits<double>::infinity();

// What one export leaves for a test to check: the writer's notices, and the path where the file
// can be read back.
struct Export {
    std::vector<Melding> meldingen;
    QString pad;
};

// SetUp fills one database with seven persons, each a case of its own, and opens it as export
// source; a test then exports it in one format, compares the notices and reads the file back. The
// notices carry person ids 2 to 7, which follow the order in which SetUp adds the persons (Anna 1,
// Bram 2, up to Gijs 7), so a person inserted halfway shifts the expected ids.
class OnschrijfbareRijen : public testing::Test {
protected:
    void SetUp() override
    {
        // The control: nothing in Anna's row is out of range, so she must come back from every
        // format without a notice.
        m_db.VoegPersoonMetRadixToe(u"Anna"_s, u"Gewoon"_s);

        DoelDatabaseBouwer::Kaart buitenDeWereld;
        buitenDeWereld.Latitude = Oneindig;
        // This is Bram's only chart, so a format that cannot write it has no birth data left for
        // him.
        m_db.VoegKaartToe(m_db.VoegPersoonToe(u"Bram"_s, std::nullopt, u"Oneindig"_s), buitenDeWereld);

        // No zone: local mean time, of a longitude that is no number.
        DoelDatabaseBouwer::Kaart lmtZonderLengte;
        lmtZonderLengte.TijdzoneId = QString();
        lmtZonderLengte.Longitude = -Oneindig;
        m_db.VoegKaartToe(m_db.VoegPersoonToe(u"Carla"_s, std::nullopt, u"Lmt"_s), lmtZonderLengte);

        DoelDatabaseBouwer::Kaart hoog;
        hoog.Hoogte = Oneindig;
        m_db.VoegKaartToe(m_db.VoegPersoonToe(u"Dirk"_s, std::nullopt, u"Hoog"_s), hoog);

        // A transit on local mean time whose local time lies before the year 1.
        const qint32 eva = m_db.VoegPersoonMetRadixToe(u"Eva"_s, u"Vroeg"_s);
        DoelDatabaseBouwer::Kaart vroeg;
        vroeg.Type = u"Transit"_s;
        vroeg.Label = u"Vroege transit"_s;
        vroeg.GeboorteTijdUtc = u"0001-01-01T00:10:00.0000000+00:00"_s;
        vroeg.TijdzoneId = QString();
        // Local mean time runs 4 minutes per degree: 100 degrees west is 400 minutes, or 6:40,
        // behind. From 00:10 on 1 January of year 1 that leads to 17:30 the day before, which no
        // year from 1 on holds.
        vroeg.Longitude = -100;
        m_db.VoegKaartToe(eva, vroeg);

        // A horary chart on local mean time whose local time lies after the year 9999.
        const qint32 frits = m_db.VoegPersoonMetRadixToe(u"Frits"_s, u"Laat"_s);
        DoelDatabaseBouwer::Kaart laat;
        laat.Type = u"Horary"_s;
        laat.Label = u"Late vraag"_s;
        laat.GeboorteTijdUtc = u"9999-12-31T23:30:00.0000000+00:00"_s;
        laat.TijdzoneId = QString();
        // The mirror image of Eva's transit: 23:30 plus 6:40 is 06:10 on 1 January of the year
        // 10000.
        laat.Longitude = 100;
        m_db.VoegKaartToe(frits, laat);

        DoelDatabaseBouwer::Kaart surrogaat;
        // A raw literal, so the backslash reaches the database and the JSON holds the escape
        // itself. It names a high surrogate with no low one after it, which is no character.
        surrogaat.HeersersOverrideJson = uR"({"mars":"\ud800"})"_s;
        surrogaat.HeersersOverrideVersie = 1;
        m_db.VoegKaartToe(m_db.VoegPersoonToe(u"Gijs"_s, std::nullopt, u"Surrogaat"_s), surrogaat);
        // Closed before the reader below opens the same database by its path.
        m_db.Sluit();

        m_formaten.RegistreerAaf();
        m_formaten.RegistreerQuickchart();
        // The text test splits its lines on this same semicolon.
        m_formaten.RegistreerTekst([] { return QChar(u';'); });
        ZodxExportFormaat::Registreer(m_formaten, [] { return ZodxExportFormaat::Keuze{}; });
        m_inhoud = DoelDatabaseLezer(m_db.Pad(), m_werk.Pad()).LeesPaginas();
    }

    Export Exporteer(const QString& sleutel)
    {
        const auto formaat = m_formaten.Maak(sleutel);
        EXPECT_NE(formaat, nullptr);
        Export uit;
        uit.pad = QDir(m_map.path()).filePath(u"export."_s + formaat->Extensie());
        uit.meldingen = ExportBestandsSchrijver::Schrijf(formaat.get(), m_inhoud.get(), uit.pad, {});
        return uit;
    }

    // The full names of the persons a format's reader takes back from the file.
    static QStringList Namen(const IBronInhoud& inhoud)
    {
        QStringList namen;
        // One page of 100 is enough for the seven persons; a larger set would need a loop over
        // pages.
        for (const BronPersoon& persoon : inhoud.Personen(0, 100))
            namen << persoon.VolledigeNaam();
        // Sorted, so that a test does not depend on the order in which a reader gives the persons.
        namen.sort();
        return namen;
    }

    // The notices of the given kinds, in order.
    static std::vector<Melding> VanSoort(const std::vector<Melding>& meldingen, std::vector<MeldingSoort> soorten)
    {
        std::vector<Melding> gekozen;
        // Other kinds of notice are left out of the comparison, but the order of those kept still
        // counts.
        std::copy_if(meldingen.begin(), meldingen.end(), std::back_inserter(gekozen), [&](const Melding& m) {
            return std::find(soorten.begin(), soorten.end(), m.Soort) != soorten.end();
        });
        return gekozen;
    }

    static Melding M(MeldingSoort soort, const QString& onderwerp, std::optional<QString> detail, qint32 persoon)
    {
        return Melding{soort, onderwerp, std::move(detail), persoon, std::nullopt};
    }

    DoelDatabaseBouwer m_db;
    Kern::Test::WerkRoot m_werk;
    QTemporaryDir m_map;
    ExportFormaatRegister m_formaten;
    // Declared last and so destroyed first, while the database and the work folder it was opened
    // with still exist.
    std::unique_ptr<WerkbestandInhoud> m_inhoud;
};

} // namespace

// Bram, Carla and Dirk lose their only chart and drop out of the file; Gijs stays, with the
// surrogate replaced and a notice about it.
TEST_F(OnschrijfbareRijen, ZodxLaatDeKaartenWegEnNoemtZe)
{
    const Export uit = Exporteer(ExportFormaatRegister::Zodx);
    using S = MeldingSoort;
    // A chart's notice has the chart's label as subject and the person's full name as detail.
    const auto weg = [](const QString& kaart, const QString& persoon, qint32 id) {
        return M(S::ExportKaartNietSchrijfbaar, kaart, persoon, id);
    };
    EXPECT_EQ(VanSoort(uit.meldingen, {S::ExportKaartNietSchrijfbaar, S::ExportSurrogaatVervangen}),
              (std::vector<Melding>{weg(u"Radix"_s, u"Bram Oneindig"_s, 2), weg(u"Radix"_s, u"Carla Lmt"_s, 3),
                                    weg(u"Radix"_s, u"Dirk Hoog"_s, 4), weg(u"Vroege transit"_s, u"Eva Vroeg"_s, 5),
                                    weg(u"Late vraag"_s, u"Frits Laat"_s, 6),
                                    M(S::ExportSurrogaatVervangen, u"Radix"_s, u"Gijs Surrogaat"_s, 7)}));

    const UitwisselLezer lezer(nullptr, {}, {}, {}, {}, {}, {}, m_werk.Pad());
    const auto gelezen = lezer.Lees(uit.pad, nullptr, {});
    EXPECT_EQ(Namen(*gelezen), (QStringList{u"Anna Gewoon"_s, u"Eva Vroeg"_s, u"Frits Laat"_s, u"Gijs Surrogaat"_s}));
    // Eva and Frits keep their natal charts only.
    EXPECT_EQ(gelezen->AantalHoroscopen(), 0);
}

// An infinite height does not keep Dirk out here, unlike in the exchange format: only the two
// without a usable place are missing.
TEST_F(OnschrijfbareRijen, AafSchrijftAllePersonenOpAarde)
{
    const Export uit = Exporteer(ExportFormaatRegister::Aaf);
    using S = MeldingSoort;
    EXPECT_EQ(VanSoort(uit.meldingen, {S::PersoonZonderGeboortegegevens}),
              (std::vector<Melding>{M(S::PersoonZonderGeboortegegevens, u"Bram Oneindig"_s, std::nullopt, 2),
                                    M(S::PersoonZonderGeboortegegevens, u"Carla Lmt"_s, std::nullopt, 3)}));
    EXPECT_EQ(Namen(*AafBron(m_werk.Pad()).Lees(uit.pad, nullptr, {})),
              (QStringList{u"Anna Gewoon"_s, u"Dirk Hoog"_s, u"Eva Vroeg"_s, u"Frits Laat"_s, u"Gijs Surrogaat"_s}));
}

TEST_F(OnschrijfbareRijen, QuickchartSchrijftAllePersonenOpAardeEnDeLateVraagNiet)
{
    const Export uit = Exporteer(ExportFormaatRegister::Quickchart);
    using S = MeldingSoort;
    // The year in the notice is 9999, that of the stored UTC instant, although the local time
    // falls in 10000. Frits himself is still written, from his natal chart.
    EXPECT_EQ(VanSoort(uit.meldingen, {S::PersoonZonderGeboortegegevens, S::ExportJaarBuitenBereik}),
              (std::vector<Melding>{M(S::PersoonZonderGeboortegegevens, u"Bram Oneindig"_s, std::nullopt, 2),
                                    M(S::PersoonZonderGeboortegegevens, u"Carla Lmt"_s, std::nullopt, 3),
                                    M(S::ExportJaarBuitenBereik, u"Late vraag"_s, u"9999"_s, 6)}));
    EXPECT_EQ(Namen(*QuickchartBron(m_werk.Pad()).Lees(uit.pad, nullptr, {})),
              (QStringList{u"Anna Gewoon"_s, u"Dirk Hoog"_s, u"Eva Vroeg"_s, u"Frits Laat"_s, u"Gijs Surrogaat"_s}));
}

// The text format writes every person, with an empty field for a coordinate
// that is no finite number.
TEST_F(OnschrijfbareRijen, TekstSchrijftIedereenMetLegeVeldenVoorWatGeenGetalIs)
{
    const Export uit = Exporteer(ExportFormaatRegister::Tekst);
    QFile bestand(uit.pad);
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    const QStringList regels = QString::fromUtf8(bestand.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // The header and seven persons. The empty part after a final line break is skipped by the
    // split.
    ASSERT_EQ(regels.size(), 8);
    QStringList namen;
    for (const QString& regel : regels.mid(1)) {
        const QStringList velden = regel.split(u';');
        // Must hold before the fields are indexed below. A plain split will do because no value in
        // these rows contains a semicolon.
        ASSERT_EQ(velden.size(), 13) << regel.toStdString();
        namen << velden[0] + u' ' + velden[2];
        const bool leeg = velden[0] == u"Bram" || velden[0] == u"Carla";
        // Fields 8 and 9 are latitude and longitude. Bram lacks the first and Carla the second, so
        // one empty field is enough; for everyone else, Dirk included, both must be filled.
        EXPECT_EQ(velden[8].isEmpty() || velden[9].isEmpty(), leeg) << regel.toStdString();
    }
    // Not sorted, unlike the names in the other tests: the lines must follow the order in which
    // the persons were added.
    EXPECT_EQ(namen, (QStringList{u"Anna Gewoon"_s, u"Bram Oneindig"_s, u"Carla Lmt"_s, u"Dirk Hoog"_s,
                                  u"Eva Vroeg"_s, u"Frits Laat"_s, u"Gijs Surrogaat"_s}));
}
