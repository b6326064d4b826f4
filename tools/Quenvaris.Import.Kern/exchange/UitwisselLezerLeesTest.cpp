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

// Adjacent literals join at compile time, so these macros can stand between raw strings. The local
// time is the UTC time plus the offset, 10:00 and two hours, so the three values agree.
#define TIJD R"("time":{"timeZone":"Europe/Amsterdam","utc":"2000-06-01T10:00:00Z","localTime":"2000-06-01T12:00:00","utcOffset":"+02:00"})"
#define PLAATS R"("location":{"latitude":52.1,"longitude":4.3})"
// The tests expect this chart with sequence 0 to be absent from Horoscopen, which gives back only
// the other charts of a person.
#define RADIX "{\"sequence\":0," TIJD "," PLAATS "}"
#define TRANSIT "{\"sequence\":1,\"type\":\"transit\",\"label\":\"T\"," TIJD "," PLAATS "}"

// Builds a subject with a single RADIX chart, named "S" and its id. The extra text is pasted in
// after the display name, so it must begin with a comma.
QByteArray Subject(qint64 id, const QByteArray& extra = {})
{
    return "{\"id\":" + QByteArray::number(id) + ",\"displayName\":\"S" + QByteArray::number(id)
        + "\"" + extra + ",\"charts\":[" RADIX "]}";
}

// A null byte array leaves "folders" out altogether, while "[]" writes an empty list. The subjects
// are pasted in as they are, so a test can pass a record that is no object.
QByteArray Document(const QByteArray& mappen, const QList<QByteArray>& subjects, int versie = 1)
{
    QByteArray uit = "{\"format\":\"zodx\",\"version\":" + QByteArray::number(versie);
    if (!mappen.isNull())
        uit += ",\"folders\":" + mappen;
    uit += ",\"subjects\":[";
    for (qsizetype i = 0; i < subjects.size(); ++i)
        uit += QByteArray(i ? "," : "") + subjects[i];
    return uit + "]}";
}

// Writes a notice as its kind number, subject and detail, with "-" for an absent text and the
// person's id after "#", as in "80 S7 | 7 #7". The number is the enumerator's value, so
// renumbering the enum changes the expected lines.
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
    // Runs inside the read's own call to Meld, so the act falls at a known point of the read and
    // no second thread is needed.
    std::function<void(const ImportVoortgang&)> Actie;
    void Meld(const ImportVoortgang& v) override
    {
        VerzamelVoortgang::Meld(v);
        if (Actie)
            Actie(v);
    }
};

// Each test has its own source folder and its own work root, so GeenWerkmap sees only what the
// reads of that test left behind.
class UitwisselLezerLees : public ::testing::Test {
protected:
    // The file closes when the local object goes out of scope, so a read that follows finds it
    // complete. A second call with the same name overwrites the first file.
    QString Bestand(const QByteArray& inhoud, const QString& naam = QStringLiteral("bron.zodx"))
    {
        const QString pad = m_map.filePath(naam);
        QFile bestand(pad);
        EXPECT_TRUE(bestand.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bestand.write(inhoud);
        return pad;
    }

    // The reader holds a mutex and cannot be copied or moved; returning it as a temporary builds
    // it directly in m_lezer.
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
        // Looks at folders only; a loose file directly under the root would not be noticed.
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
    // Must stay below m_root: members are initialised in the order of declaration, and Lezer()
    // asks m_root for its path.
    UitwisselLezer m_lezer = Lezer();
};

// Mixes records that are stored with records that are refused, so that one read fills several
// notice streams. Of the six subjects only 7 and 8 remain: 42 is no object, the third has no id,
// the fourth repeats 7 and the sixth holds a null chart.
TEST_F(UitwisselLezerLees, StoresPersonsChartsFoldersAndNoticesInStreamOrder)
{
    // The second folder with id 3 is dropped in favour of the first. Folder 5 names a parent that
    // does not exist and is kept without one.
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
    // The unknown root member needs version 1, since a newer version leaves such members
    // unreported.
    const QString pad = Bestand(Document(mappen, subjects, 1).replace("\"version\":1", "\"version\":1,\"extra\":0"));
    const auto inhoud = Lees(pad);

    std::vector<qint32> ids;
    for (const BronPersoon& p : inhoud->Personen(0, 100))
        ids.push_back(p.Id);
    EXPECT_EQ(ids, (std::vector<qint32>{7, 8}));
    const auto kaarten = inhoud->Horoscopen(0, 100);
    // The transit and the composite of person 7.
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

    // The order follows the streams and not the place in the file: subjects[5] comes before
    // subjects[2] because its null chart is reported in the same stream as the record that is no
    // object.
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
    // Four folders and five subjects. The bare 42 is not counted, but the records refused for a
    // missing id, a repeated id or a null chart are.
    EXPECT_EQ(statistiek.GeparseerdeRecords, 4 + 5);
}

// ---- pages ----

struct PaginaGeval {
    const char* naam;
    int mappen;
    int subjects;
    // Padding of each record, in bytes.
    int opvulling;
    // The expected number of pages; an empty folder list counts as no page at all.
    int mappenPaginas;
    int subjectPaginas;
};

// GoogleTest finds this function by its name and prints the case's name where it would otherwise
// dump the bytes of the struct.
void PrintTo(const PaginaGeval& g, std::ostream* os) { *os << g.naam; }

class UitwisselLezerPaginas : public UitwisselLezerLees, public ::testing::WithParamInterface<PaginaGeval> {};

// Each case reaches either the count limit or the byte budget of a page, for folders or for
// subjects, and checks that the split loses no record.
TEST_P(UitwisselLezerPaginas, ClosesPagesByCountOrByRawBytes)
{
    const auto& g = GetParam();
    // Version 2 leaves unknown members unreported, so the padding costs no notices.
    const QByteArray opvulling = ",\"opvulling\":\"" + QByteArray(g.opvulling, 'x') + "\"";
    QByteArray mappen = "[";
    for (int i = 1; i <= g.mappen; ++i)
        mappen += QByteArray(i > 1 ? "," : "") + "{\"id\":" + QByteArray::number(i) + ",\"name\":\"M\"" + opvulling + "}";
    mappen += "]";
    QList<QByteArray> subjects;
    for (int i = 1; i <= g.subjects; ++i)
        subjects.append(Subject(i, opvulling));
    VerzamelVoortgang voortgang;
    const auto inhoud = Lees(Bestand(Document(mappen, subjects, 2)), &voortgang);

    EXPECT_EQ(inhoud->AantalPersonen(), g.subjects);
    EXPECT_EQ(inhoud->Mappen().size(), static_cast<size_t>(g.mappen));
    EXPECT_EQ(m_lezer.LeesStatistiek().MappenPaginas, g.mappenPaginas);
    EXPECT_EQ(m_lezer.LeesStatistiek().SubjectPaginas, g.subjectPaginas);
    EXPECT_EQ(m_lezer.LeesStatistiek().GeparseerdeRecords, g.mappen + g.subjects);
    EXPECT_EQ(Meldingen(*inhoud), QStringList{"41 - | 2"});

    // Persons are reported after each page and once more at the end.
    std::vector<qint64> personen;
    for (const ImportVoortgang& v : voortgang.Meldingen)
        if (v.Eenheid == VoortgangEenheid::Personen) {
            EXPECT_EQ(v.Totaal, g.subjects);
            personen.push_back(v.Gedaan);
        }
    // One report of 0 at the start, one for each page and one at the end: 2500 subjects in three
    // pages give five reports.
    ASSERT_EQ(personen.size(), static_cast<size_t>(g.subjectPaginas + 2));
    EXPECT_EQ(personen.front(), 0);
    EXPECT_EQ(personen.back(), g.subjects);
}

// By count, 2500 subjects make pages of 1000, 1000 and 500, and 2001 folders leave one record for
// a third page. By bytes, twenty records of slightly over 1 MiB fill the budget of 8 MiB twice and
// leave a rest, so they need three pages as well.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, UitwisselLezerPaginas,
    ::testing::Values(PaginaGeval{"PerDuizend", 0, 2500, 1000, 0, 3},
                      PaginaGeval{"AchtMiB", 0, 20, 1 << 20, 0, 3},
                      // Large folder records close their pages at the byte budget too.
                      PaginaGeval{"MappenAchtMiB", 20, 1, 1 << 20, 3, 1},
                      PaginaGeval{"MappenPerDuizend", 2001, 1, 0, 3, 1}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST_F(UitwisselLezerLees, CountsRecordPathsAcrossPages)
{
    QList<QByteArray> subjects;
    // Record 1001 is the first beyond a full page of 1000. Its path must read subjects[1000],
    // counted from zero over the whole list; a count that restarted with each page would give
    // subjects[0].
    for (int i = 1; i <= 1002; ++i)
        subjects.append(i == 1001 ? QByteArray("\"x\"") : Subject(i));
    // Without a "folders" member there are no folder pages, which the zero below checks.
    const auto inhoud = Lees(Bestand(Document({}, subjects)));
    EXPECT_EQ(inhoud->AantalPersonen(), 1001);
    EXPECT_EQ(Meldingen(*inhoud), QStringList{"79 subjects[1000] | geen object"});
    EXPECT_EQ(m_lezer.LeesStatistiek().MappenPaginas, 0);
    EXPECT_EQ(m_lezer.LeesStatistiek().SubjectPaginas, 2);
    EXPECT_TRUE(inhoud->Mappen().empty());
}

// Subjects are stored in groups as they are read; what one record does to a
// later one (a repeated id) and the order of the notices do not depend on
// where a group ends.
TEST_F(UitwisselLezerLees, KeepsRecordsAndNoticesInOrderWithinAPage)
{
    QList<QByteArray> subjects;
    // Two records are no objects, and record 140 repeats id 3 from much earlier in the same page.
    for (int i = 1; i <= 150; ++i) {
        if (i == 65 || i == 129)
            subjects.append("\"x\"");
        else
            subjects.append(Subject(i == 140 ? 3 : i));
    }
    const auto inhoud = Lees(Bestand(Document({}, subjects)));
    // Of the 150 records two are no objects and one repeats an id, which leaves 147. The repeated
    // one is still parsed before it is refused, so the parsed count is 148.
    EXPECT_EQ(inhoud->AantalPersonen(), 147);
    EXPECT_EQ(Meldingen(*inhoud), (QStringList{"79 subjects[64] | geen object", "79 subjects[128] | geen object",
                                               "80 S3 | 3 #3"}));
    EXPECT_EQ(m_lezer.LeesStatistiek().SubjectPaginas, 1);
    EXPECT_EQ(m_lezer.LeesStatistiek().GeparseerdeRecords, 148);
}

// ---- big numbers ----

TEST_F(UitwisselLezerLees, ReadsBigIdsAsSubstitutesAndNamesTheFileNumbers)
{
    // Both large ids lie above 2147483647, the highest value of the qint32 that the stored ids
    // use, so they can only be stored under substitutes.
    const QByteArray mappen = R"([{"id":6000000000,"name":"Groot"},{"id":2,"name":"Klein","parentId":6000000000}])";
    const QList<QByteArray> subjects{
        R"({"id":5000000000,"displayName":"G","folderId":6000000000,"charts":[)" RADIX "," TRANSIT "]}",
        Subject(5000000000),
        R"({"id":3,"displayName":"K","charts":[)" RADIX R"(,{"sequence":2,"type":"composite","label":"C","parents":[{"subject":5000000000,"sequence":1,"role":"parent"},{"subject":5000000000,"sequence":9,"role":"parent"}]}]})",
    };
    const auto inhoud = Lees(Bestand(Document(mappen, subjects)));

    const auto personen = inhoud->Personen(0, 10);
    ASSERT_EQ(personen.size(), 2u);
    const qint32 groot = personen[0].Id;
    // The value of the substitute is not fixed by the test; it only may not collide with id 3,
    // which the file itself uses.
    EXPECT_NE(groot, 3);
    EXPECT_EQ(personen[1].Id, 3);
    const auto folders = inhoud->Mappen();
    ASSERT_EQ(folders.size(), 2u);
    // Each reference to a big number must lead to the same substitute as the record that carries
    // it, for a parent folder, a person's folder and a composite's parent alike.
    EXPECT_EQ(folders[1].OuderId, std::optional<qint32>(folders[0].Id));
    EXPECT_EQ(personen[0].MapId, std::optional<qint32>(folders[0].Id));
    const auto kaarten = inhoud->Horoscopen(0, 10);
    ASSERT_EQ(kaarten.size(), 2u);
    ASSERT_TRUE(kaarten[1].Ouder1);
    EXPECT_EQ(kaarten[1].Ouder1->PersoonId, groot);
    // Person 5000000000 has no chart with sequence 9, so the second parent stays empty and a
    // notice reports it.
    EXPECT_EQ(kaarten[1].Ouder2, std::nullopt);
    // Notices give the numbers as the file wrote them.
    EXPECT_EQ(Meldingen(*inhoud), (QStringList{"80 S5000000000 | 5000000000 #" + QString::number(groot),
                                               "28 C | subject 5000000000, sequence 9 #3",
                                               "64 C | houses #3"}));
}

// ---- failures ----

TEST_F(UitwisselLezerLees, FailsForAMissingFileAndAnotherFormatWord)
{
    // Both failures come before a working file is made, so the work root must still be empty at
    // the end.
    const QString weg = m_map.filePath(QStringLiteral("weg.zodx"));
    try {
        Lees(weg);
        FAIL() << "no failure";
    } catch (const BronLeesFoutException& fout) {
        EXPECT_EQ(fout.Soort(), BronLeesFoutException::Algemeen);
        EXPECT_EQ(fout.Bericht(), QStringLiteral("Bestand niet gevonden: ") + weg);
    }
    // The format word is compared exactly. Herkent says no although the file is named "bron.zodx",
    // because the extension counts only when the content could not decide.
    const QString hoofdletters = Bestand(Document({}, {Subject(1)}).replace("\"zodx\"", "\"ZODX\""));
    EXPECT_FALSE(m_lezer.Herkent(hoofdletters));
    try {
        Lees(hoofdletters);
        FAIL() << "no failure";
    } catch (const BronLeesFoutException& fout) {
        EXPECT_EQ(fout.Soort(), BronLeesFoutException::Algemeen);
        EXPECT_EQ(fout.Bericht(), QStringLiteral("Dit is geen .zodx-bestand (format='ZODX')."));
    }
    EXPECT_TRUE(GeenWerkmap());
}

TEST_F(UitwisselLezerLees, ReadsANewerVersionWithItsNotice)
{
    // The unknown member "nieuw" gives no notice of its own in version 2; the notice of the newer
    // version is the only one.
    const auto inhoud = Lees(Bestand(Document({}, {Subject(1, R"(,"nieuw":1)")}, 2)));
    EXPECT_EQ(inhoud->AantalPersonen(), 1);
    EXPECT_EQ(Meldingen(*inhoud), QStringList{"41 - | 2"});
}

// Overwrites bytes in place and gives the file its former write time back, so
// that only the block digests can see the change.
void WijzigOngemerkt(const QString& pad, qint64 positie, const QByteArray& bytes)
{
    QFile bestand(pad);
    ASSERT_TRUE(bestand.open(QIODevice::ReadWrite));
    const QDateTime tijd = bestand.fileTime(QFileDevice::FileModificationTime);
    bestand.seek(positie);
    bestand.write(bytes);
    // Flushed before the time is set, because bytes still in the buffer would be written
    // afterwards and give the file a new write time.
    bestand.flush();
    ASSERT_TRUE(bestand.setFileTime(tijd, QFileDevice::FileModificationTime));
}

// The replacement is as long as the original, "T2" for "S2", and the write time is put back, so
// neither length nor time betrays the change and the failure has to come from the digests.
TEST_F(UitwisselLezerLees, FailsWithKindFiveWhenTheSubjectsChangeBetweenPasses)
{
    const QByteArray document = Document({}, {Subject(1), Subject(2)});
    const QString pad = Bestand(document);
    ActieVoortgang voortgang;
    voortgang.Actie = [&](const ImportVoortgang& v) {
        // The report of 0 persons comes after the scan has taken its digests and before the
        // subjects are stored, which places the change between the two passes.
        if (v.Eenheid == VoortgangEenheid::Personen && v.Gedaan == 0)
            WijzigOngemerkt(pad, document.indexOf("S2"), "T2");
    };
    try {
        Lees(pad, &voortgang);
        FAIL() << "no failure";
    } catch (const BronLeesFoutException& fout) {
        EXPECT_EQ(fout.Soort(), BronLeesFoutException::Gewijzigd);
        EXPECT_TRUE(fout.Bericht().startsWith(
            QStringLiteral("Het .zodx-bestand is veranderd terwijl het gelezen werd: ")))
            << fout.Bericht().toStdString();
    }
    EXPECT_TRUE(GeenWerkmap());
}

TEST_F(UitwisselLezerLees, FailsWithKindFiveWhenTheFileGrowsAfterTheStoringPass)
{
    const QString pad = Bestand(Document({}, {Subject(1)}));
    ActieVoortgang voortgang;
    voortgang.Actie = [&](const ImportVoortgang& v) {
        // The single subject has been stored by now, so the final check of the file as a whole has
        // to find the growth. The added spaces would leave the JSON valid; the length alone gives
        // the change away.
        if (v.Eenheid == VoortgangEenheid::Personen && v.Gedaan == 1) {
            QFile bestand(pad);
            ASSERT_TRUE(bestand.open(QIODevice::Append));
            bestand.write("  ");
        }
    };
    try {
        Lees(pad, &voortgang);
        FAIL() << "no failure";
    } catch (const BronLeesFoutException& fout) {
        EXPECT_EQ(fout.Soort(), BronLeesFoutException::Gewijzigd);
        EXPECT_TRUE(fout.Bericht().contains(QStringLiteral("de lengte was"))) << fout.Bericht().toStdString();
    }
    EXPECT_TRUE(GeenWerkmap());
}

// With 1500 subjects the report of 1000 comes after the first page while 500 records are still to
// be read, so the cancellation falls when the working file already holds data.
TEST_F(UitwisselLezerLees, CancellingDuringTheStoringPassLeavesNoWorkingFile)
{
    QList<QByteArray> subjects;
    for (int i = 1; i <= 1500; ++i)
        subjects.append(Subject(i));
    const QString pad = Bestand(Document({}, subjects));
    AnnuleringsBron bron;
    ActieVoortgang voortgang;
    voortgang.Actie = [&](const ImportVoortgang& v) {
        if (v.Eenheid == VoortgangEenheid::Personen && v.Gedaan == 1000)
            bron.Annuleer();
    };
    EXPECT_THROW(Lees(pad, &voortgang, bron.Token()), GeannuleerdFout);
    EXPECT_TRUE(GeenWerkmap());
}

// Calls through the interface, without progress and with a default token. The content is complete
// as soon as the call returns, and it reports that it stands on disk.
TEST_F(UitwisselLezerLees, IsAnImportSourceThatReadsOnTheCallersThread)
{
    const IImportBron& bron = m_lezer;
    const auto inhoud = bron.LeesPaginasAsync(Bestand(Document({}, {Subject(1)})), nullptr, {});
    EXPECT_EQ(inhoud->AantalPersonen(), 1);
    EXPECT_TRUE(inhoud->StaatOpSchijf());
}

} // namespace
