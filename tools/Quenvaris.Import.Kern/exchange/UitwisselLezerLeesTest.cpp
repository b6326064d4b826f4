// Reads of whole exchange files into a working file: what is stored, the pages,
// the notices in their streams, and the failures that leave nothing behind.

#include "basis/Annulering.h"
#include "basis/Fouten.h"
#include "exchange/UitwisselLezer.h"
#include "model/BronLeesFoutException.h"
#include "model/WerkbestandInhoud.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/VerzamelVoortgang.h"
#include "testsupport/WerkRoot.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Kern;
using Kern::Test::VerzamelVoortgang;
using Kern::Test::WerkRoot;

namespace {

#define TIJD R"("time":{"timeZone":"Europe/Amsterdam","utc":"2000-06-01T10:00:00Z","localTime":"2000-06-01T12:00:00","utcOffset":"+02:00"})"
#define PLAATS R"("location":{"latitude":52.1,"longitude":4.3})"
#define RADIX "{\"sequence\":0," TIJD "," PLAATS "}"
#define TRANSIT "{\"sequence\":1,\"type\":\"transit\",\"label\":\"T\"," TIJD "," PLAATS "}"

QByteArray Subject(qint64 id, const QByteArray& extra = {})
{
    return "{\"id\":" + QByteArray::number(id) + ",\"displayName\":\"S" + QByteArray::number(id)
        + "\"" + extra + ",\"charts\":[" RADIX "]}";
}

QByteArray Document(const QByteArray& mappen, const QList<QByteArray>& subjects, int versie = 1)
{
    QByteArray uit = "{\"format\":\"zodx\",\"version\":" + QByteArray::number(versie);
    if (!mappen.isNull())
        uit += ",\"folders\":" + mappen;
    uit += ",\"subjects\":[";
    for (qsizetype i = 0; i < subjects.size(); ++i)
        uit += (i ? "," : "") + subjects[i];
    return uit + "]}";
}

QString Regel(const Melding& m)
{
    QString regel = QString::number(static_cast<int>(m.Soort)) + u' ' + m.Onderwerp.value_or(QStringLiteral("-"))
        + QStringLiteral(" | ") + m.Detail.value_or(QStringLiteral("-"));
    if (m.BronPersoonId)
        regel += QStringLiteral(" #") + QString::number(*m.BronPersoonId);
    return regel;
}

// A progress sink that can act on a report, as a user or another program might
// while the read runs.
struct ActieVoortgang : VerzamelVoortgang {
    std::function<void(const ImportVoortgang&)> Actie;
    void Meld(const ImportVoortgang& v) override
    {
        VerzamelVoortgang::Meld(v);
        if (Actie)
            Actie(v);
    }
};

class UitwisselLezerLees : public ::testing::Test {
protected:
    QString Bestand(const QByteArray& inhoud, const QString& naam = QStringLiteral("bron.zodx"))
    {
        const QString pad = m_map.filePath(naam);
        QFile bestand(pad);
        EXPECT_TRUE(bestand.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bestand.write(inhoud);
        return pad;
    }

    UitwisselLezer Lezer() const
    {
        return UitwisselLezer(nullptr, {}, {}, {}, {}, {}, {}, m_root.Pad());
    }

    std::unique_ptr<IBronInhoud> Lees(const QString& pad, IVoortgang* voortgang = nullptr,
                                      const AnnuleringsToken& token = {})
    {
        return m_lezer.Lees(pad, voortgang, token);
    }

    // No work folder is left under the root.
    bool GeenWerkmap() const
    {
        return QDir(m_root.Pad()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty();
    }

    static QStringList Meldingen(const IBronInhoud& inhoud)
    {
        QStringList uit;
        for (const Melding& m : inhoud.Meldingen())
            uit.append(Regel(m));
        return uit;
    }

    QTemporaryDir m_map;
    WerkRoot m_root;
    UitwisselLezer m_lezer = Lezer();
};

TEST_F(UitwisselLezerLees, StoresPersonsChartsFoldersAndNoticesInStreamOrder)
{
    const QByteArray mappen = R"([{"id":3,"name":"A"},{"id":4,"name":"B","parentId":3},{"id":3,"name":"C"},)"
                              R"({"id":5,"name":"D","parentId":99,"colour":"red"}])";
    const QList<QByteArray> subjects{
        R"({"id":7,"displayName":"S7","folderId":4,"charts":[)" RADIX "," TRANSIT R"(,{"sequence":2,"type":"composite","label":"K","parents":[{"subject":8,"sequence":0,"role":"parent"},{"subject":7,"sequence":0,"role":"parent"}]}]})",
        "42",
        R"({"displayName":"Zonder id","charts":[)" RADIX "]}",
        Subject(7),
        Subject(8, R"(,"mood":1)"),
        R"({"id":9,"displayName":"N","charts":[)" RADIX ",null]}",
    };
    const QString pad = Bestand(Document(mappen, subjects, 1).replace("\"version\":1", "\"version\":1,\"extra\":0"));
    const auto inhoud = Lees(pad);

    std::vector<qint32> ids;
    for (const BronPersoon& p : inhoud->Personen(0, 100))
        ids.push_back(p.Id);
    EXPECT_EQ(ids, (std::vector<qint32>{7, 8}));
    const auto kaarten = inhoud->Horoscopen(0, 100);
    ASSERT_EQ(kaarten.size(), 2u);
    EXPECT_EQ(kaarten[0].Volgnummer, 1);
    EXPECT_EQ(kaarten[1].Volgnummer, 2);
    // The composite's parents are resolved after the last page, forwards too.
    ASSERT_TRUE(kaarten[1].Ouder1 && kaarten[1].Ouder2);
    EXPECT_EQ(kaarten[1].Ouder1->PersoonId, 8);
    EXPECT_EQ(kaarten[1].Ouder2->PersoonId, 7);
    EXPECT_TRUE(inhoud->OudersExpliciet());

    const auto folders = inhoud->Mappen();
    ASSERT_EQ(folders.size(), 3u);
    EXPECT_EQ(folders[0].Naam, QStringLiteral("A"));
    EXPECT_EQ(folders[1].OuderId, std::optional<qint32>(3));
    EXPECT_EQ(folders[2].OuderId, std::nullopt);

    EXPECT_EQ(Meldingen(*inhoud),
              (QStringList{
                  // Kop
                  "77 - | extra",
                  // E1: not an object, the invalid null
                  "79 subjects[1] | geen object",
                  "79 subjects[5] | subjects[5].charts[1] is null",
                  // E2
                  "79 subjects[2] | \u2018id\u2019 ontbreekt",
                  // Map: the duplicate, then the parent repair
                  "9 C | 3",
                  "88 D | 99",
                  // Stap4
                  "80 S7 | 7 #7",
                  // Stap5c
                  "104 D | colour",
                  "64 K | houses #7",
                  "104 S8 | mood #8",
              }));
    const auto statistiek = m_lezer.LeesStatistiek();
    EXPECT_EQ(statistiek.MappenPaginas, 1);
    EXPECT_EQ(statistiek.SubjectPaginas, 1);
    EXPECT_EQ(statistiek.GeparseerdeRecords, 4 + 5);
}

} // namespace
