// "Export everything" from the sample database, in each format, as the main
// window does it: the database reader, the index, the plan over the whole
// content with the folder access of nothing unlocked, and the writer. Every
// person of the database is in the file or named in the report, and the file
// refers to no folder, person or chart it does not hold.
#include "basis/JsonWaarde.h"
#include "database/DoelDatabaseLezer.h"
#include "database/PincodeToegangService.h"
#include "exchange/UitwisselLezer.h"
#include "exporting/ExportBestandsSchrijver.h"
#include "exporting/ExportFormaatRegister.h"
#include "exporting/ZodxExportFormaat.h"
#include "model/BronSelecteerder.h"
#include "model/GeselecteerdeBronInhoud.h"
#include "model/MapToegankelijkheid.h"
#include "model/SelectieIndex.h"
#include "testsupport/DoelDatabaseBouwer.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/WerkRoot.h"
#include "textformats/AafBron.h"
#include "textformats/QuickchartBron.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace Kern;
using namespace Qt::Literals::StringLiterals;
using Kern::Test::DoelDatabaseBouwer;

namespace {

struct Formaat {
    std::string naam;
    QString sleutel;
};

void PrintTo(const Formaat& formaat, std::ostream* uit)
{
    *uit << formaat.naam;
}

class ExportAllesUitVoorbeeld : public ::testing::TestWithParam<Formaat> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_map.isValid());
        v = m_db.VulMetVoorbeelden();
        m_db.Sluit();
        m_formaten.RegistreerAaf();
        m_formaten.RegistreerQuickchart();
        m_formaten.RegistreerTekst([] { return QChar(u';'); });
        ZodxExportFormaat::Registreer(m_formaten, [] { return ZodxExportFormaat::Keuze{}; });
    }

    // The full names of the persons the format's own reader takes back.
    QStringList Namen(const QString& pad) const
    {
        QStringList namen;
        const auto van = [&namen](const IBronInhoud& inhoud) {
            for (const BronPersoon& persoon : inhoud.Personen(0, 100))
                namen << persoon.VolledigeNaam();
        };
        const QString& sleutel = GetParam().sleutel;
        if (sleutel == ExportFormaatRegister::Zodx) {
            van(*UitwisselLezer(nullptr, {}, {}, {}, {}, {}, {}, m_werk.Pad()).Lees(pad, nullptr, {}));
        } else if (sleutel == ExportFormaatRegister::Aaf) {
            van(*AafBron(m_werk.Pad()).Lees(pad, nullptr, {}));
        } else if (sleutel == ExportFormaatRegister::Quickchart) {
            van(*QuickchartBron(m_werk.Pad()).Lees(pad, nullptr, {}));
        } else {
            QFile bestand(pad);
            EXPECT_TRUE(bestand.open(QIODevice::ReadOnly));
            const QStringList regels = QString::fromUtf8(bestand.readAll()).split(u'\n', Qt::SkipEmptyParts);
            for (const QString& regel : regels.mid(1)) {
                const QStringList velden = regel.split(u';');
                QStringList delen;
                for (int i = 0; i < 3; ++i) {
                    if (!velden.value(i).isEmpty())
                        delen << velden.value(i);
                }
                namen << delen.join(u' ');
            }
        }
        namen.sort();
        return namen;
    }

    DoelDatabaseBouwer m_db;
    DoelDatabaseBouwer::Voorbeelden v;
    Kern::Test::WerkRoot m_werk;
    QTemporaryDir m_map;
    ExportFormaatRegister m_formaten;
};

// Every reference of an exchange document names a folder, subject or chart of
// the same document.
void ControleerVerwijzingen(const QString& pad)
{
    QFile bestand(pad);
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    const JsonWaarde root = JsonWaarde::Lees(bestand.readAll());
    QSet<QByteArray> mappen;
    for (const JsonWaarde& map : root.Lid(u"folders")->Elementen())
        mappen.insert(map.Lid(u"id")->GetalTekst());
    for (const JsonWaarde& map : root.Lid(u"folders")->Elementen()) {
        if (const JsonWaarde* ouder = map.Lid(u"parentId")) {
            EXPECT_TRUE(mappen.contains(ouder->GetalTekst())) << ouder->GetalTekst().toStdString();
        }
    }
    QSet<QByteArray> kaarten;
    for (const JsonWaarde& subject : root.Lid(u"subjects")->Elementen()) {
        for (const JsonWaarde& chart : subject.Lid(u"charts")->Elementen())
            kaarten.insert(subject.Lid(u"id")->GetalTekst() + '/' + chart.Lid(u"sequence")->GetalTekst());
    }
    for (const JsonWaarde& subject : root.Lid(u"subjects")->Elementen()) {
        if (const JsonWaarde* map = subject.Lid(u"folderId")) {
            EXPECT_TRUE(mappen.contains(map->GetalTekst())) << map->GetalTekst().toStdString();
        }
        for (const JsonWaarde& chart : subject.Lid(u"charts")->Elementen()) {
            const JsonWaarde* ouders = chart.Lid(u"parents");
            if (!ouders)
                continue;
            for (const JsonWaarde& ouder : ouders->Elementen()) {
                const QByteArray sleutel = ouder.Lid(u"subject")->GetalTekst() + '/' + ouder.Lid(u"sequence")->GetalTekst();
                EXPECT_TRUE(kaarten.contains(sleutel)) << sleutel.toStdString();
            }
        }
    }
}

} // namespace

TEST_P(ExportAllesUitVoorbeeld, SchrijftOfNoemtIedereen)
{
    auto inhoud = DoelDatabaseLezer(m_db.Pad(), m_werk.Pad()).LeesPaginas();
    auto index = SelectieIndex::Bouw(inhoud.get());
    const PincodeToegangService pincodes(m_db.Pad());
    const MapToegankelijkheid filter(pincodes.LeesMappen(), {});
    auto plan = BronSelecteerder::Plan(inhoud.get(), index.get(), &filter, std::nullopt);
    const QString pad = QDir(m_map.path()).filePath(u"alles"_s);
    std::vector<Melding> meldingen = plan->Meldingen();
    {
        GeselecteerdeBronInhoud selectie(inhoud.get(), index.get(), plan.get(), false);
        const auto formaat = m_formaten.Maak(GetParam().sleutel);
        ASSERT_NE(formaat, nullptr);
        const auto geschreven = ExportBestandsSchrijver::Schrijf(formaat.get(), &selectie, pad, {});
        meldingen.insert(meldingen.end(), geschreven.begin(), geschreven.end());
    }
    EXPECT_EQ(plan->AantalMeldingen(), static_cast<qint64>(plan->Meldingen().size()));
    plan->Dispose();
    index->Dispose();

    // In the file: who has a natal chart and is in no locked folder; the two
    // folders that are each other's parent and the folder that does not exist
    // keep nobody out.
    // (Quick*Chart carries a horary chart as a record of its own.)
    const QStringList namen = Namen(pad);
    for (const QString& naam : {u"Anna Jansen"_s, u"Kees van der Berg"_s, u"Daan Visser"_s, u"Spook Persoon"_s,
                                u"Rond Kring"_s})
        EXPECT_TRUE(namen.contains(naam)) << naam.toStdString() << " in " << namen.join(u", "_s).toStdString();
    EXPECT_FALSE(namen.contains(u"Jan Zonder"_s));
    EXPECT_FALSE(namen.contains(u"Hanna Geheim"_s));
    // Named: the person with only a transit chart, by id, and the locked
    // folders, which hold the rest.
    const auto genoemd = [&meldingen](MeldingSoort soort, const std::optional<QString>& onderwerp,
                                      std::optional<qint32> persoon = std::nullopt) {
        return std::any_of(meldingen.begin(), meldingen.end(), [&](const Melding& m) {
            return m.Soort == soort && m.Onderwerp == onderwerp && m.BronPersoonId == persoon;
        });
    };
    EXPECT_TRUE(genoemd(MeldingSoort::PersoonZonderGeboortegegevens, u"Jan Zonder"_s, v.ZonderRadix));
    EXPECT_TRUE(genoemd(MeldingSoort::MapNietOntgrendeldOvergeslagen, u"Prive"_s));
    // What the reader changed on the way is said too.
    EXPECT_TRUE(genoemd(MeldingSoort::OnbekendeMap, u"Spook Persoon"_s, v.InSpookMap));
    EXPECT_TRUE(genoemd(MeldingSoort::ZodxMapOuderHersteld, u"Kring A"_s));
    EXPECT_TRUE(genoemd(MeldingSoort::SpookrecordOvergeslagen, u"Daan Visser"_s, v.TweeRadixen));

    if (GetParam().sleutel == ExportFormaatRegister::Zodx)
        ControleerVerwijzingen(pad);
}

INSTANTIATE_TEST_SUITE_P(Formaten, ExportAllesUitVoorbeeld,
                         ::testing::Values(Formaat{"Uitwissel", ExportFormaatRegister::Zodx},
                                           Formaat{"Aaf", ExportFormaatRegister::Aaf},
                                           Formaat{"Quickchart", ExportFormaatRegister::Quickchart},
                                           Formaat{"Tekst", ExportFormaatRegister::Tekst}),
                         [](const auto& info) { return info.param.naam; });
