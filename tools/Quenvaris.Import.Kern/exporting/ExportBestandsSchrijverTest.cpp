// The atomic file writer. The real file system does the work; a wrapper around it
// (installed through the platform seam) fails or cancels at a chosen step, or
// lets the temporary file run full after a number of bytes.

#include "exporting/ExportBestandsSchrijver.h"

#include "basis/Fouten.h"
#include "model/IExportFormaat.h"
#include "platform/BestandVervanging.h"
#include "platform/SlotBestand.h"
#include "testsupport/AndereEigenaar.h"
#include "testsupport/QtPrinters.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

using namespace Kern;

namespace {

// Used to check the generated name: exactly eight lower-case hex digits between the fixed parts,
// with both ends anchored so that nothing may come before or after.
const QRegularExpression TijdelijkeNaam(QStringLiteral("^quenvaris-export-[0-9a-f]{8}\\.tmp$"));

// The temporary file's stream, failing as a full disk does once `ruimte` bytes
// are written.
class VolleSchijf final : public INieuwBestand {
public:
    VolleSchijf(std::unique_ptr<INieuwBestand> binnen, qint64 ruimte) : m_binnen(std::move(binnen)), m_ruimte(ruimte) {}

    // Reading and seeking are reported as impossible whatever the wrapped file could do, so a
    // caller that asks first can only write in sequence.
    bool KanLezen() const override { return false; }
    bool KanZoeken() const override { return false; }
    bool KanSchrijven() const override { return m_binnen->KanSchrijven(); }
    qint64 Lees(char* doel, qint64 aantal) override { return m_binnen->Lees(doel, aantal); }
    using Stroom::Lees;
    void Schrijf(const char* bron, qint64 aantal) override
    {
        // Writes what still fits before it throws, so the file is left half-written as on a real
        // full disk. With 500 bytes left and 1000 asked, 500 go to the file, the room drops to 0
        // and the exception follows. A write that fits exactly does not throw; the next non-empty
        // one does.
        const qint64 past = std::min(aantal, m_ruimte);
        m_binnen->Schrijf(bron, past);
        m_ruimte -= past;
        if (past < aantal)
            throw InOutFout(QStringLiteral("Er is geen ruimte meer op het apparaat."));
    }
    void Spoel() override { m_binnen->Spoel(); }
    void SpoelNaarSchijf() override { m_binnen->SpoelNaarSchijf(); }
    qint64 Lengte() const override { return m_binnen->Lengte(); }
    qint64 Positie() const override { return m_binnen->Positie(); }
    void ZetPositie(qint64 positie) override { m_binnen->ZetPositie(positie); }
    qint64 Zoek(qint64 verschuiving, ZoekOorsprong oorsprong) override
    {
        return m_binnen->Zoek(verschuiving, oorsprong);
    }
    void Sluit() override { m_binnen->Sluit(); }

private:
    std::unique_ptr<INieuwBestand> m_binnen;
    qint64 m_ruimte;
};

// The real file system with a hook before each step of the writer.
class GevolgdeVervanging final : public IBestandVervanging {
public:
    // An empty hook is skipped. A hook may throw, which makes that step fail before the real file
    // system is touched.
    std::function<void()> bijOpruimen;
    std::function<void(const QString&)> bijMaken;
    std::function<void()> bijSpoelen;
    std::function<void()> bijPlaatsen;
    // Without a value the temporary file has no limit; 0 makes the first non-empty write fail.
    std::optional<qint64> ruimte;
    // Paths of files that were really created, in order. Tests compare this list with `verwijderd`
    // to see that what was made and not placed was also removed.
    QStringList gemaakt;
    QStringList verwijderd;

    QString EindDoel(const QString& pad) const override { return echt().EindDoel(pad); }

    std::unique_ptr<INieuwBestand> MaakNieuw(const QString& pad, const QString& rechtenVan) const override
    {
        // Runs before the file exists, so a hook can take the chosen name first and make the real
        // creation collide with it.
        if (bijMaken)
            bijMaken(pad);
        // The interface methods are const, but the calls must be recorded. The cast is allowed
        // because the fixture holds this object as a non-const member.
        auto* zelf = const_cast<GevolgdeVervanging*>(this);
        auto bestand = echt().MaakNieuw(pad, rechtenVan);
        // Recorded only after the real creation returned. If that throws, the path stays out of
        // the list, because the writer then owns no file.
        zelf->gemaakt.append(pad);
        if (bijSpoelen)
            bestand = std::make_unique<SpoelHaak>(std::move(bestand), bijSpoelen);
        // Wrapped last, so with both options set the space limit is the outer layer and passes
        // flushes on to the hook inside it.
        if (ruimte)
            bestand = std::make_unique<VolleSchijf>(std::move(bestand), *ruimte);
        return bestand;
    }

    void ZetOpPlaats(const QString& bron, const QString& doel) const override
    {
        // A hook that throws here leaves the finished temporary file unplaced and the target as it
        // was.
        if (bijPlaatsen)
            bijPlaatsen();
        echt().ZetOpPlaats(bron, doel);
    }

    void Verwijder(const QString& pad) const noexcept override
    {
        const_cast<GevolgdeVervanging*>(this)->verwijderd.append(pad);
        echt().Verwijder(pad);
    }

    std::vector<GevondenBestand> Bestanden(const QString& map, const QString& voorvoegsel,
                                           const QString& achtervoegsel) const override
    {
        // Looking for stale files starts with this listing, so a hook here acts at the clean-up
        // step, by cancelling or by playing a folder that cannot be listed.
        if (bijOpruimen)
            bijOpruimen();
        return echt().Bestanden(map, voorvoegsel, achtervoegsel);
    }

    // Not recorded: `verwijderd` holds the removals asked through Verwijder, and stale files taken
    // by the clean-up do not appear in it.
    bool VerwijderAlsVrij(const QString& pad) const noexcept override { return echt().VerwijderAlsVrij(pad); }

private:
    // Calls a hook when the file is flushed to the disk.
    class SpoelHaak final : public INieuwBestand {
    public:
        SpoelHaak(std::unique_ptr<INieuwBestand> binnen, std::function<void()> haak)
            : m_binnen(std::move(binnen)), m_haak(std::move(haak))
        {
        }
        bool KanLezen() const override { return false; }
        bool KanZoeken() const override { return false; }
        bool KanSchrijven() const override { return m_binnen->KanSchrijven(); }
        qint64 Lees(char* doel, qint64 aantal) override { return m_binnen->Lees(doel, aantal); }
        using Stroom::Lees;
        void Schrijf(const char* bron, qint64 aantal) override { m_binnen->Schrijf(bron, aantal); }
        void Spoel() override { m_binnen->Spoel(); }
        void SpoelNaarSchijf() override
        {
            // The hook goes first. If it throws, the real flush is never reached; if it only
            // cancels a token, the flush still completes and the cancellation has to be noticed
            // afterwards.
            m_haak();
            m_binnen->SpoelNaarSchijf();
        }
        qint64 Lengte() const override { return m_binnen->Lengte(); }
        qint64 Positie() const override { return m_binnen->Positie(); }
        void ZetPositie(qint64 positie) override { m_binnen->ZetPositie(positie); }
        qint64 Zoek(qint64 verschuiving, ZoekOorsprong oorsprong) override
        {
            return m_binnen->Zoek(verschuiving, oorsprong);
        }
        void Sluit() override { m_binnen->Sluit(); }

    private:
        std::unique_ptr<INieuwBestand> m_binnen;
        std::function<void()> m_haak;
    };

    static const IBestandVervanging& echt() { return IBestandVervanging::Standaard(); }
};

// A format that writes its bytes in pieces of 1000, checking the token before
// each, and can fail after a number of pieces.
class TestFormaat final : public IExportFormaat {
public:
    explicit TestFormaat(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    // The number of pieces written before the failure: 5 lets 5000 bytes out and throws ahead of
    // the sixth piece. A count equal to or above the number of pieces never fails, since the loop
    // ends first.
    std::optional<int> faalNaStukken;
    // Called once every piece has been handed over but before Schrijf returns, the last moment at
    // which the target must still be untouched.
    std::function<void()> naSchrijven;
    bool sluitStroom = false;

    QString Naam() const override { return QStringLiteral("Testformaat"); }
    QString Extensie() const override { return QStringLiteral("test"); }

    // The source is ignored, which is why the tests can pass a null one. The token is looked at
    // only before a piece, so a cancellation made in `naSchrijven` passes unseen here and the
    // format returns normally; the file writer has to catch it.
    std::vector<Melding> Schrijf(IBronInhoud*, Stroom* doel, const AnnuleringsToken& token) override
    {
        if (doel == nullptr)
            throw ArgumentNullFout(QStringLiteral("doel"));
        int stukken = 0;
        for (qsizetype begin = 0; begin < m_bytes.size(); begin += 1000) {
            token.WerpAlsAangevraagd();
            if (faalNaStukken && stukken == *faalNaStukken)
                throw FormaatFout(QStringLiteral("Het formaat kan dit niet schrijven."));
            // mid() stops at the end of the data, so 2500 bytes go out as 1000, 1000 and 500.
            const QByteArray stuk = m_bytes.mid(begin, 1000);
            doel->Schrijf(stuk.constData(), stuk.size());
            ++stukken;
        }
        if (naSchrijven)
            naSchrijven();
        if (sluitStroom)
            doel->Sluit();
        return {Melding{MeldingSoort::ExportTekenVervangen, QStringLiteral("Testformaat"), {}, {}, {}}};
    }

private:
    QByteArray m_bytes;
};

// Makes a repeating run of seven characters: from 'a' it gives abcdefgabc and so on. As 1000 is
// not a multiple of 7, neighbouring pieces start at a different character, so pieces that are
// swapped or repeated show up in a comparison.
QByteArray Bytes(qsizetype aantal, char teken)
{
    QByteArray bytes;
    bytes.reserve(aantal);
    for (qsizetype i = 0; i < aantal; ++i)
        bytes.append(static_cast<char>(teken + i % 7));
    return bytes;
}

// Gives each test its own temporary folder and puts the recording wrapper in place of the standard
// file system for as long as the test runs.
class ExportBestandsSchrijverTest : public ::testing::Test {
protected:
    QString In(const QString& naam) const { return m_map.filePath(naam); }

    // Makes missing parent folders and overwrites an existing file. The content is on file once
    // the local QFile is closed on return. EXPECT is used because ASSERT cannot return from a
    // function with a result.
    QString MaakBestand(const QString& naam, const QByteArray& inhoud) const
    {
        const QString pad = In(naam);
        QDir().mkpath(QFileInfo(pad).path());
        QFile bestand(pad);
        EXPECT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.write(inhoud);
        return pad;
    }

    // Moves the modification time `seconden` into the past. Call it after the content is written,
    // since writing sets the time to now again. ReadWrite opens the file without emptying it.
    static void ZetLeeftijd(const QString& pad, qint64 seconden)
    {
        QFile bestand(pad);
        ASSERT_TRUE(bestand.open(QIODevice::ReadWrite));
        ASSERT_TRUE(bestand.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-seconden),
                                        QFileDevice::FileModificationTime));
    }

    // A file that cannot be opened gives a marker text instead of empty bytes, so a missing file
    // never compares equal to an empty one.
    static QByteArray Inhoud(const QString& pad)
    {
        QFile bestand(pad);
        return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray("<ontbreekt>");
    }

    // Every name in the folder and its sub-folders, links included.
    QStringList AlleNamen() const
    {
        QStringList namen;
        // QDir::System makes the listing include links whose target is missing, and without
        // FollowSymlinks the walk does not enter linked folders.
        QDirIterator lijst(m_map.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                           QDirIterator::Subdirectories);
        while (lijst.hasNext())
            namen.append(QDir(m_map.path()).relativeFilePath(lijst.next()));
        // The iterator promises no order, so the names are sorted to make lists comparable.
        namen.sort();
        return namen;
    }

    // The target is stored as given, so a relative one is resolved from the folder of the link,
    // not from the current folder.
    static void Link(const QString& doel, const QString& link)
    {
        ASSERT_EQ(::symlink(QFile::encodeName(doel).constData(), QFile::encodeName(link).constData()), 0);
    }

    QTemporaryDir m_map;
    GevolgdeVervanging m_vervanging;
    // Must stay below `m_vervanging`: members are destroyed in reverse order, so the replacement
    // ends before the wrapper it refers to is gone.
    IBestandVervanging::Vervanging m_seam{m_vervanging};
};

} // namespace

TEST_F(ExportBestandsSchrijverTest, EenNieuwDoelBestaatPasAlsHetAfIs)
{
    const QString doel = In(QStringLiteral("export.zodx"));
    const QByteArray bytes = Bytes(10000, 'a');
    TestFormaat formaat(bytes);
    // Checks the state in the middle of a write: all ten pieces are handed over, the target does
    // not exist yet and the temporary file sits in the same folder. An ASSERT that fails here
    // leaves only this lambda, not the test.
    formaat.naSchrijven = [&] {
        EXPECT_FALSE(QFileInfo::exists(doel));
        ASSERT_EQ(m_vervanging.gemaakt.size(), 1);
        const QFileInfo tijdelijk(m_vervanging.gemaakt.front());
        EXPECT_TRUE(tijdelijk.exists());
        EXPECT_EQ(tijdelijk.absolutePath(), m_map.path());
        EXPECT_TRUE(TijdelijkeNaam.match(tijdelijk.fileName()).hasMatch()) << tijdelijk.fileName().toStdString();
        // Held while it is written, so no clean-up elsewhere takes it.
        EXPECT_THROW(SlotBestand::OpenBestaand(tijdelijk.filePath()), InOutFout);
    };

    const auto meldingen = ExportBestandsSchrijver::Schrijf(&formaat, nullptr, doel, {});

    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen.front().Onderwerp, QStringLiteral("Testformaat"));
    EXPECT_EQ(Inhoud(doel), bytes);
    EXPECT_EQ(AlleNamen(), QStringList{QStringLiteral("export.zodx")});
    // After a successful placement the temporary name no longer exists, so the writer must not ask
    // for its removal either.
    EXPECT_TRUE(m_vervanging.verwijderd.isEmpty());
}

TEST_F(ExportBestandsSchrijverTest, EenBestaandDoelBlijftHeelTotHetNieuweAfIsEnHoudtZijnRechten)
{
    const QString doel = MaakBestand(QStringLiteral("rapport.txt"), "het oude rapport");
    // An explicit mode that a new file would not normally get, so the check at the end shows that
    // the rights were carried over from the old target.
    ASSERT_EQ(::chmod(QFile::encodeName(doel).constData(), 0640), 0);

    const QString resultaat = ExportBestandsSchrijver::SchrijfAtomair(
        doel,
        [&](Stroom& stroom) {
            stroom.Schrijf("het nieuwe", 10);
            // Flushes first, so that bytes wrongly sent to the target itself would be visible in
            // the comparison that follows.
            stroom.Spoel();
            EXPECT_EQ(Inhoud(doel), QByteArray("het oude rapport"));
            return QStringLiteral("klaar");
        },
        {});

    EXPECT_EQ(resultaat, QStringLiteral("klaar"));
    EXPECT_EQ(Inhoud(doel), QByteArray("het nieuwe"));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(doel).constData(), &info), 0);
    // Masks off the file type bits that st_mode also holds, leaving the permission bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(AlleNamen(), QStringList{QStringLiteral("rapport.txt")});
}

TEST_F(ExportBestandsSchrijverTest, EenBestaandDoelHoudtZijnEigenaarEnGroep)
{
    const auto ander = Kern::Test::AndereEigenaar();
    // Changing the owner or group needs rights that an ordinary user may lack, so the test is
    // skipped rather than failed.
    if (!ander)
        GTEST_SKIP() << "this user may give a file no other owner or group";
    const QString doel = MaakBestand(QStringLiteral("gedeeld.aaf"), "van de groep");
    ASSERT_TRUE(Kern::Test::ZetEigenaar(doel, *ander));

    ExportBestandsSchrijver::SchrijfAtomair(doel, [](Stroom& stroom) { stroom.Schrijf("nieuw", 5); }, {});

    EXPECT_EQ(Inhoud(doel), QByteArray("nieuw"));
    EXPECT_TRUE(Kern::Test::EigenaarVan(doel) == *ander);
}

TEST_F(ExportBestandsSchrijverTest, EenRelatiefPadTeltVanafDeHuidigeMap)
{
    const QString vorige = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_map.path()));
    ExportBestandsSchrijver::SchrijfAtomair(QStringLiteral("relatief.txt"), [](Stroom& s) { s.Schrijf("r", 1); }, {});
    // The current folder belongs to the whole process, so it is put back before the temporary
    // folder is removed and other tests run.
    QDir::setCurrent(vorige);
    EXPECT_EQ(Inhoud(In(QStringLiteral("relatief.txt"))), QByteArray("r"));
}

TEST_F(ExportBestandsSchrijverTest, EenFormaatDatDeStroomTochSluitVerliestNiets)
{
    TestFormaat formaat(Bytes(2500, 'k'));
    // The format closes the stream while the writer still has to finish and place the file. The
    // odd half piece at the end of the 2500 bytes shows that the tail is not lost either.
    formaat.sluitStroom = true;
    ExportBestandsSchrijver::Schrijf(&formaat, nullptr, In(QStringLiteral("x.txt")), {});
    EXPECT_EQ(Inhoud(In(QStringLiteral("x.txt"))), Bytes(2500, 'k'));
}

namespace {

// Where a write goes wrong.
enum class Stap {
    FormaatFaalt,
    SchijfVolMeteen,
    SchijfVolHalverwege,
    SchijfVolNaEenBuffer,
    AnnuleringVooraf,
    AnnuleringBijOpruimen,
    AnnuleringTijdensSchrijven,
    AnnuleringNaSchrijven,
    AnnuleringBijSpoelen,
    SpoelenFaalt,
    PlaatsenFaalt,
};

struct FoutGeval {
    const char* naam;
    Stap stap;
};

// The kind of exception that must reach the caller: the original error of the format or the file
// system, or the cancellation.
enum class Verwachting { Formaat, InOut, Geannuleerd };

Verwachting VerwachtVoor(Stap stap)
{
    switch (stap) {
    case Stap::FormaatFaalt:
        return Verwachting::Formaat;
    case Stap::SchijfVolMeteen:
    case Stap::SchijfVolHalverwege:
    case Stap::SchijfVolNaEenBuffer:
    case Stap::SpoelenFaalt:
    case Stap::PlaatsenFaalt:
        return Verwachting::InOut;
    // Covers the five cancellation steps. A new step that ends in another error needs its own
    // case, or it will be expected to cancel.
    default:
        return Verwachting::Geannuleerd;
    }
}

// Pairs each step with whether the target already exists, so every failure is tried both for a new
// file and over an old one.
class MislukteSchrijf : public ExportBestandsSchrijverTest,
                        public ::testing::WithParamInterface<std::tuple<FoutGeval, bool>> {};

} // namespace

TEST_P(MislukteSchrijf, LaatHetDoelOngemoeidEnGeenTijdelijkBestandAchter)
{
    const auto& [geval, doelBestaat] = GetParam();
    const QString doel = In(QStringLiteral("export.aaf"));
    // Old and new content differ in length and share no character (A to G against n to t), so even
    // a partly overwritten target is noticed.
    const QByteArray oud = Bytes(7000, 'A');
    if (doelBestaat)
        MaakBestand(QStringLiteral("export.aaf"), oud);
    // Taken before the write: either empty or just the old target. The same list must come back
    // afterwards, which rules out both a leftover temporary file and a half-made target.
    const QStringList namenVooraf = AlleNamen();

    AnnuleringsBron bron;
    TestFormaat formaat(Bytes(9000, 'n'));
    switch (geval.stap) {
    case Stap::FormaatFaalt:
        // 5000 of the 9000 bytes have been handed over when the format throws.
        formaat.faalNaStukken = 5;
        break;
    case Stap::SchijfVolMeteen:
        m_vervanging.ruimte = 0;
        break;
    case Stap::SchijfVolHalverwege:
        // Falls inside a piece: four pieces make 4000 bytes, and only half of the fifth still
        // fits.
        m_vervanging.ruimte = 4500;
        break;
    case Stap::SchijfVolNaEenBuffer:
        // Writes that end exactly at this limit still fit whole, and the next one fails without a
        // single byte getting through.
        m_vervanging.ruimte = 4096;
        break;
    case Stap::AnnuleringVooraf:
        bron.Annuleer();
        break;
    case Stap::AnnuleringBijOpruimen:
        // Cancels while stale files are being looked up, which must be noticed before a temporary
        // file is made.
        m_vervanging.bijOpruimen = [&] { bron.Annuleer(); };
        break;
    case Stap::AnnuleringTijdensSchrijven:
        // Requested after the first bytes, seen by the format (below).
        break;
    case Stap::AnnuleringNaSchrijven:
        // The format is past its last token check and returns its messages as if all went well, so
        // the writer must check the token itself before it places the file.
        formaat.naSchrijven = [&] { bron.Annuleer(); };
        break;
    case Stap::AnnuleringBijSpoelen:
        // The real flush still succeeds after this, so the test asks for one more token check
        // between flushing and placing.
        m_vervanging.bijSpoelen = [&] { bron.Annuleer(); };
        break;
    case Stap::SpoelenFaalt:
        m_vervanging.bijSpoelen = [] { throw InOutFout(QStringLiteral("Invoer-/uitvoerfout bij fsync.")); };
        break;
    case Stap::PlaatsenFaalt:
        // Everything is written and flushed by now; only the placing fails, and the complete
        // temporary file must still be removed.
        m_vervanging.bijPlaatsen = [] { throw InOutFout(QStringLiteral("Kon niet hernoemen.")); };
        break;
    }

    // Declared as std::function because another lambda, with a type of its own, may be assigned to
    // it below.
    std::function<std::vector<Melding>(Stroom&)> schrijf = [&](Stroom& stroom) {
        return formaat.Schrijf(nullptr, &stroom, bron.Token());
    };
    // Writes five bytes outside the format and then cancels, so the format stops at its first
    // check. The temporary file has been made by then and has to be cleaned up.
    if (geval.stap == Stap::AnnuleringTijdensSchrijven) {
        schrijf = [&](Stroom& stroom) {
            stroom.Schrijf("begin", 5);
            bron.Annuleer();
            return formaat.Schrijf(nullptr, &stroom, bron.Token());
        };
    }

    const auto schrijven = [&] { ExportBestandsSchrijver::SchrijfAtomair(doel, schrijf, bron.Token()); };
    switch (VerwachtVoor(geval.stap)) {
    case Verwachting::Formaat:
        EXPECT_THROW(schrijven(), FormaatFout);
        break;
    case Verwachting::InOut:
        EXPECT_THROW(schrijven(), InOutFout);
        break;
    case Verwachting::Geannuleerd:
        EXPECT_THROW(schrijven(), GeannuleerdFout);
        break;
    }

    EXPECT_EQ(AlleNamen(), namenVooraf);
    if (doelBestaat) {
        EXPECT_EQ(Inhoud(doel), oud);
    }
    // A cancellation before the temporary file was made makes none.
    const bool vooraf = geval.stap == Stap::AnnuleringVooraf || geval.stap == Stap::AnnuleringBijOpruimen;
    // Both sides are compared as booleans: no file made for the two early cancellations, and a
    // file made in all other cases.
    EXPECT_EQ(m_vervanging.gemaakt.isEmpty(), vooraf);
    // Each file that was made is removed once, under the same path; for the early cancellations
    // both lists are empty.
    EXPECT_EQ(m_vervanging.verwijderd, m_vervanging.gemaakt);
}

// Eleven steps times two target states give 22 tests.
INSTANTIATE_TEST_SUITE_P(
    Stappen, MislukteSchrijf,
    ::testing::Combine(::testing::Values(FoutGeval{"FormaatFaalt", Stap::FormaatFaalt},
                                         FoutGeval{"SchijfVolMeteen", Stap::SchijfVolMeteen},
                                         FoutGeval{"SchijfVolHalverwege", Stap::SchijfVolHalverwege},
                                         FoutGeval{"SchijfVolNaEenBuffer", Stap::SchijfVolNaEenBuffer},
                                         FoutGeval{"AnnuleringVooraf", Stap::AnnuleringVooraf},
                                         FoutGeval{"AnnuleringBijOpruimen", Stap::AnnuleringBijOpruimen},
                                         FoutGeval{"AnnuleringTijdensSchrijven", Stap::AnnuleringTijdensSchrijven},
                                         FoutGeval{"AnnuleringNaSchrijven", Stap::AnnuleringNaSchrijven},
                                         FoutGeval{"AnnuleringBijSpoelen", Stap::AnnuleringBijSpoelen},
                                         FoutGeval{"SpoelenFaalt", Stap::SpoelenFaalt},
                                         FoutGeval{"PlaatsenFaalt", Stap::PlaatsenFaalt}),
                       ::testing::Bool()),
    [](const auto& info) {
        // Builds names such as FormaatFaaltNieuw and FormaatFaaltOverBestaand. They must be unique
        // and hold only letters, digits and underscores.
        return std::string(std::get<0>(info.param).naam) + (std::get<1>(info.param) ? "OverBestaand" : "Nieuw");
    });

TEST_F(ExportBestandsSchrijverTest, EenBezetteTijdelijkeNaamFaaltEnBlijftStaan)
{
    const QString doel = MaakBestand(QStringLiteral("export.txt"), "oud");
    QString bezet;
    // Plays another process that takes the name between its choice and the creation of the file.
    // Creation must then fail instead of opening or emptying the file that is there.
    m_vervanging.bijMaken = [&](const QString& pad) {
        bezet = pad;
        QFile ander(pad);
        ASSERT_TRUE(ander.open(QIODevice::WriteOnly));
        ander.write("van een ander");
    };

    EXPECT_THROW(ExportBestandsSchrijver::SchrijfAtomair(doel, [](Stroom& s) { s.Schrijf("nieuw", 5); }, {}),
                 InOutFout);

    EXPECT_EQ(Inhoud(doel), QByteArray("oud"));
    EXPECT_EQ(Inhoud(bezet), QByteArray("van een ander"));
    // The writer did not make this file, so its error path must not remove it; a removal by path
    // alone would destroy the work of someone else.
    EXPECT_TRUE(m_vervanging.verwijderd.isEmpty());
}

TEST_F(ExportBestandsSchrijverTest, RuimtAlleenOudeVrijeTijdelijkeBestandenOp)
{
    constexpr qint64 Dag = 24 * 60 * 60;
    struct Bestand {
        const char* naam;
        qint64 leeftijd;
        bool blijft;
    };
    // The first two rows go: right name and more than a day old. The next two are too young. The
    // others are old enough but miss the form of the name (capitals, wrong length, a letter that
    // is not hex, extra extension) or lie in a sub-folder. The 60 seconds on either side of a day
    // leave room for the time the test takes. The capital variants need a file system that tells
    // case apart.
    const std::vector<Bestand> bestanden{
        {"quenvaris-export-0a1b2c3d.tmp", 2 * Dag, false},
        {"quenvaris-export-99999999.tmp", Dag + 60, false},
        {"quenvaris-export-0a1b2c3e.tmp", 60 * 60, true},
        {"quenvaris-export-0a1b2c3f.tmp", Dag - 60, true},
        {"quenvaris-export-0A1B2C3D.tmp", 2 * Dag, true},
        {"quenvaris-export-abc.tmp", 2 * Dag, true},
        {"quenvaris-export-0a1b2c3g.tmp", 2 * Dag, true},
        {"quenvaris-export-0a1b2c3d0.tmp", 2 * Dag, true},
        {"quenvaris-export-0a1b2c3d.tmp.txt", 2 * Dag, true},
        {"Quenvaris-export-0a1b2c3d.tmp", 2 * Dag, true},
        {"sub/quenvaris-export-0a1b2c3d.tmp", 2 * Dag, true},
    };
    for (const Bestand& bestand : bestanden) {
        const QString pad = MaakBestand(QString::fromUtf8(bestand.naam), "over");
        ZetLeeftijd(pad, bestand.leeftijd);
    }
    // One that another write still holds, and a link in the form of the name.
    const QString gehouden = MaakBestand(QStringLiteral("quenvaris-export-12345678.tmp"), "bezig");
    ZetLeeftijd(gehouden, 2 * Dag);
    // Old enough and well named, so the hold on the file is the only thing that keeps it from
    // being removed.
    SlotBestand slot = SlotBestand::OpenBestaand(gehouden);
    const QString elders = MaakBestand(QStringLiteral("sub/elders.txt"), "elders");
    // The link target is old too, so code that followed the link would find a file of sufficient
    // age behind a matching name.
    ZetLeeftijd(elders, 2 * Dag);
    Link(elders, In(QStringLiteral("quenvaris-export-87654321.tmp")));

    // The clean-up has no call of its own here; it comes along with an ordinary write into the
    // same folder.
    ExportBestandsSchrijver::SchrijfAtomair(In(QStringLiteral("export.txt")), [](Stroom& s) { s.Schrijf("x", 1); },
                                            {});

    for (const Bestand& bestand : bestanden) {
        SCOPED_TRACE(bestand.naam);
        EXPECT_EQ(QFileInfo::exists(In(QString::fromUtf8(bestand.naam))), bestand.blijft);
    }
    EXPECT_TRUE(QFileInfo::exists(gehouden));
    // exists() would follow the link and report on its target, so the link itself is tested.
    EXPECT_TRUE(QFileInfo(In(QStringLiteral("quenvaris-export-87654321.tmp"))).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(elders));

    // Once nobody holds it, the next write removes it.
    slot = SlotBestand();
    // Makes sure the file is old enough for the second write, so that the released hold is what
    // decides.
    ZetLeeftijd(gehouden, 2 * Dag);
    ExportBestandsSchrijver::SchrijfAtomair(In(QStringLiteral("export.txt")), [](Stroom& s) { s.Schrijf("y", 1); },
                                            {});
    EXPECT_FALSE(QFileInfo::exists(gehouden));
}

TEST_F(ExportBestandsSchrijverTest, EenOnleesbareMapLaatHetOpruimenStilVallen)
{
    // Makes the listing itself fail. Clean-up is a side matter, so the error must not reach the
    // caller or stop the export.
    m_vervanging.bijOpruimen = [] { throw ToegangGeweigerdFout(QStringLiteral("Geen toegang.")); };
    ExportBestandsSchrijver::SchrijfAtomair(In(QStringLiteral("export.txt")), [](Stroom& s) { s.Schrijf("x", 1); },
                                            {});
    EXPECT_EQ(Inhoud(In(QStringLiteral("export.txt"))), QByteArray("x"));
}

TEST_F(ExportBestandsSchrijverTest, EenLinkBlijftEenLink)
{
    const QString echt = MaakBestand(QStringLiteral("elders/echt.qck"), "oud");
    ASSERT_TRUE(QDir(m_map.path()).mkdir(QStringLiteral("hier")));
    // Relative to the folder `hier`, so the writer must resolve the link from there and not from
    // the current folder.
    Link(QStringLiteral("../elders/echt.qck"), In(QStringLiteral("hier/export.qck")));
    // A stale file beside the real file goes; one beside the link stays.
    ZetLeeftijd(MaakBestand(QStringLiteral("elders/quenvaris-export-00000001.tmp"), ""), 3 * 24 * 60 * 60);
    ZetLeeftijd(MaakBestand(QStringLiteral("hier/quenvaris-export-00000002.tmp"), ""), 3 * 24 * 60 * 60);

    ExportBestandsSchrijver::SchrijfAtomair(In(QStringLiteral("hier/export.qck")),
                                            [&](Stroom& s) {
                                                // The temporary file must lie beside the real file,
                                                // not beside the link, so that placing it stays
                                                // within one folder. value(0) gives an empty string
                                                // if no file was made, where an index would be out
                                                // of range.
                                                EXPECT_EQ(QFileInfo(m_vervanging.gemaakt.value(0)).canonicalPath(),
                                                          QFileInfo(echt).canonicalPath());
                                                s.Schrijf("nieuw", 5);
                                            },
                                            {});

    const QFileInfo link(In(QStringLiteral("hier/export.qck")));
    EXPECT_TRUE(link.isSymLink());
    EXPECT_EQ(link.symLinkTarget(), QFileInfo(echt).canonicalFilePath());
    EXPECT_EQ(Inhoud(echt), QByteArray("nieuw"));
    // The full list proves three things at once: no temporary file is left, the stale one in
    // `elders` is gone and the one in `hier` was not looked at.
    EXPECT_EQ(AlleNamen(), (QStringList{QStringLiteral("elders"), QStringLiteral("elders/echt.qck"),
                                        QStringLiteral("hier"), QStringLiteral("hier/export.qck"),
                                        QStringLiteral("hier/quenvaris-export-00000002.tmp")}));
}

TEST_F(ExportBestandsSchrijverTest, EenLinkNaarEenNogOntbrekendBestandMaaktDatBestand)
{
    // The target does not exist yet. The write must create it under its own name and keep the
    // link, instead of putting a regular file in the place of the link.
    Link(QStringLiteral("komt-nog.txt"), In(QStringLiteral("link.txt")));
    ExportBestandsSchrijver::SchrijfAtomair(In(QStringLiteral("link.txt")), [](Stroom& s) { s.Schrijf("er", 2); }, {});
    EXPECT_TRUE(QFileInfo(In(QStringLiteral("link.txt"))).isSymLink());
    EXPECT_EQ(Inhoud(In(QStringLiteral("komt-nog.txt"))), QByteArray("er"));
}

TEST_F(ExportBestandsSchrijverTest, WeigertOntbrekendeEnLegeArgumenten)
{
    const auto schrijf = [](Stroom& s) { s.Schrijf("x", 1); };
    // Returns the parameter name in the exception and whether it was the null kind. Handlers are
    // tried in order, so the specific one stands above the general one.
    const auto paramNaam = [](const std::function<void()>& aanroep) -> std::pair<QString, bool> {
        try {
            aanroep();
        } catch (const ArgumentNullFout& fout) {
            return {fout.ParamNaam(), true};
        } catch (const ArgumentFout& fout) {
            return {fout.ParamNaam(), false};
        }
        return {QStringLiteral("<geen fout>"), false};
    };

    using Uitkomst = std::pair<QString, bool>;
    // A null QString counts as a missing argument; a path that is there but holds no usable text
    // gives the general argument error, as the next two cases show.
    EXPECT_EQ(paramNaam([&] { ExportBestandsSchrijver::SchrijfAtomair(QString(), schrijf, {}); }),
              Uitkomst(QStringLiteral("pad"), true));
    EXPECT_EQ(paramNaam([&] { ExportBestandsSchrijver::SchrijfAtomair(QStringLiteral(""), schrijf, {}); }),
              Uitkomst(QStringLiteral("pad"), false));
    EXPECT_EQ(paramNaam([&] { ExportBestandsSchrijver::SchrijfAtomair(QStringLiteral(" \t"), schrijf, {}); }),
              Uitkomst(QStringLiteral("pad"), false));
    // With no lambda to deduce from, the result type of the empty function has to be spelled out.
    EXPECT_EQ(paramNaam([&] {
                  ExportBestandsSchrijver::SchrijfAtomair(In(QStringLiteral("x")), std::function<int(Stroom&)>(), {});
              }),
              Uitkomst(QStringLiteral("schrijf"), true));
    EXPECT_EQ(paramNaam([&] { ExportBestandsSchrijver::Schrijf(nullptr, nullptr, In(QStringLiteral("x")), {}); }),
              Uitkomst(QStringLiteral("formaat"), true));
    // Refusal comes before any work on files: nothing is created in the folder, not even for a
    // moment.
    EXPECT_TRUE(AlleNamen().isEmpty());
    EXPECT_TRUE(m_vervanging.gemaakt.isEmpty());
}
