/*
 * Checks how a work folder is made, locked, disposed and swept within a single process. Maak takes
 * a lock file beside a folder with a 32-digit hex name, Dispose removes both, and RuimOp later
 * deletes such folders under the root when their lock is not held. The root, the lock files and
 * the removal of folders are real unless a test installs a replacement, which lasts as long as its
 * Vervanging object. WachtOpOpruimen with a zero wait serves as a probe: true means that no live
 * folder is left under that root.
 */
#include "model/Werkmap.h"

#include "basis/Fouten.h"
#include "model/SorteerMap.h"
#include "platform/Mappenboom.h"
#include "platform/SlotBestand.h"
#include "testsupport/MapInhoud.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/WerkRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Kern;
using Kern::Test::MapInhoud;
using namespace std::chrono_literals;

namespace {

// Has the form a sweep accepts, so whatever carries this name is spared only for some other
// reason.
const QString guid = QStringLiteral("0123456789abcdef0123456789abcdef");

class WerkmapTest : public ::testing::Test {
protected:
    // The folder itself does not exist yet; Maak or one of the helpers that put something in it
    // brings it into being.
    Kern::Test::WerkRoot m_root;
};

// Turns a full path into the last part, which is what m_root's helpers take.
QString Naam(const QString& pad)
{
    return QFileInfo(pad).fileName();
}

} // namespace

TEST_F(WerkmapTest, MaakMaaktRootMapEnSlotEnDisposeRuimtBeideOp)
{
    std::unique_ptr<Werkmap> map = Werkmap::Maak(m_root.Pad());

    EXPECT_EQ(QFileInfo(map->Pad()).path(), m_root.Pad());
    const QString naam = Naam(map->Pad());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(naam).hasMatch()) << naam.toStdString();
    EXPECT_TRUE(QFileInfo(map->Pad()).isDir());
    EXPECT_TRUE(m_root.Bestaat(naam + QStringLiteral(".lock")));
    // The lock excludes a second opening even within the process that holds it.
    EXPECT_THROW(SlotBestand::OpenBestaand(map->Pad() + QStringLiteral(".lock")), InOutFout);

    // A file the folder did not start with shows that Dispose removes the folder with its
    // contents.
    m_root.MaakBestand(naam + QStringLiteral("/werk.db-journal"));
    map->Dispose();

    EXPECT_FALSE(m_root.Bestaat(naam));
    EXPECT_FALSE(m_root.Bestaat(naam + QStringLiteral(".lock")));
}

TEST_F(WerkmapTest, TweedeDisposeVerwijdertNietsEnMeldtNietsAf)
{
    std::unique_ptr<Werkmap> map = Werkmap::Maak(m_root.Pad());
    const QString naam = Naam(map->Pad());
    map->Dispose();
    // Puts a new folder under the old name. If Dispose or the destructor deleted by path a second
    // time, this one and its werk.db would be gone.
    m_root.MaakMap(naam);

    map->Dispose();
    map.reset();

    EXPECT_TRUE(m_root.Bestaat(naam + QStringLiteral("/werk.db")));
    // The repeated Dispose has not upset the record of live folders either: none is left to wait
    // for.
    EXPECT_TRUE(Werkmap::WachtOpOpruimen(m_root.Pad(), 0ms));
}

struct NaamGeval {
    // Becomes the suffix of the test's name, for which gtest accepts only letters, digits and
    // underscores.
    const char* naam;
    const char* mapNaam;
    bool verwijderd;
};

// Found by gtest through argument lookup, so a failure shows the case's name instead of the raw
// bytes of the struct.
inline void PrintTo(const NaamGeval& geval, std::ostream* os)
{
    *os << geval.naam;
}

class WerkmapRuimOpNaam : public WerkmapTest, public ::testing::WithParamInterface<NaamGeval> {};

TEST_P(WerkmapRuimOpNaam, RuimtAlleenMappenMetEenGuidVan32CijfersOp)
{
    const NaamGeval& geval = GetParam();
    const QString naam = QString::fromLatin1(geval.mapNaam);
    m_root.MaakMap(naam);

    // The root holds just this one folder and no lock file, so the count is 1 or 0 by its name
    // alone.
    EXPECT_EQ(Werkmap::RuimOp(m_root.Pad()), geval.verwijderd ? 1 : 0);
    EXPECT_EQ(m_root.Bestaat(naam), !geval.verwijderd);
}

// The rule is exactly 32 hex digits in either case. 31 or 33 digits, a "g", or the dashes and
// braces of other GUID notations leave the folder alone.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, WerkmapRuimOpNaam,
    ::testing::Values(NaamGeval{"KleineLetters", "0123456789abcdef0123456789abcdef", true},
                      NaamGeval{"HoofdLetters", "0123456789ABCDEF0123456789ABCDEF", true},
                      NaamGeval{"GemengdeLetters", "0123456789AbCdEf0123456789aBcDeF", true},
                      NaamGeval{"Sorteer", "sorteer", false},
                      NaamGeval{"GewoneNaam", "bewaren", false},
                      NaamGeval{"MetStreepjes", "01234567-89ab-cdef-0123-456789abcdef", false},
                      NaamGeval{"MetAccolades", "{0123456789abcdef0123456789abcdef}", false},
                      NaamGeval{"MetStreepjesEnAccolades", "{01234567-89ab-cdef-0123-456789abcdef}", false},
                      NaamGeval{"EenCijferTeKort", "0123456789abcdef0123456789abcde", false},
                      NaamGeval{"EenCijferTeVeel", "0123456789abcdef0123456789abcdef0", false},
                      NaamGeval{"GeenHexCijfer", "0123456789abcdef0123456789abcdeg", false},
                      NaamGeval{"ArabischIndischeCijfers", "٠١٢٣٤٥٦٧٨٩abcdef0123456789abcdef", false}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST_F(WerkmapTest, EenGehoudenMapBlijftEnEenVrijeOfSlotlozeMapGaat)
{
    const QString gehouden = QStringLiteral("11111111111111111111111111111111");
    const QString vrij = QStringLiteral("22222222222222222222222222222222");
    const QString slotloos = QStringLiteral("33333333333333333333333333333333");
    m_root.MaakMap(gehouden);
    m_root.MaakMap(vrij);
    m_root.MaakMap(slotloos);
    // Has to stay in scope until the checks are done: the open object is what makes the folder
    // count as held.
    SlotBestand slot = SlotBestand::MaakNieuw(m_root.In(gehouden + QStringLiteral(".lock")));
    // A lock file that exists but that nobody holds, as a process that ended abruptly leaves it.
    m_root.MaakBestand(vrij + QStringLiteral(".lock"));

    // Two folders go: the one with the free lock and the one without a lock file.
    EXPECT_EQ(Werkmap::RuimOp(m_root.Pad()), 2);

    EXPECT_TRUE(m_root.Bestaat(gehouden + QStringLiteral("/werk.db")));
    EXPECT_TRUE(m_root.Bestaat(gehouden + QStringLiteral(".lock")));
    EXPECT_FALSE(m_root.Bestaat(vrij));
    EXPECT_FALSE(m_root.Bestaat(vrij + QStringLiteral(".lock")));
    EXPECT_FALSE(m_root.Bestaat(slotloos));
}

TEST_F(WerkmapTest, DeEigenLevendeMapOverleeftOpruimenInDitProces)
{
    std::unique_ptr<Werkmap> eerste = Werkmap::Maak(m_root.Pad());
    std::unique_ptr<Werkmap> tweede = Werkmap::Maak(m_root.Pad());

    // Both locks are held by this very process, and that protects the folders just as a lock held
    // elsewhere does.
    EXPECT_EQ(Werkmap::RuimOp(m_root.Pad()), 0);
    EXPECT_TRUE(QFileInfo(eerste->Pad()).isDir());
    EXPECT_TRUE(QFileInfo(tweede->Pad()).isDir());
    EXPECT_TRUE(QFileInfo::exists(eerste->Pad() + QStringLiteral(".lock")));
}

TEST_F(WerkmapTest, EenLosSlotGaatAlleenAlsNiemandHetHoudt)
{
    const QString vrij = QStringLiteral("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa.lock");
    const QString gehouden = QStringLiteral("bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.lock");
    const QString geenGuid = QStringLiteral("iets.lock");
    m_root.MaakBestand(vrij);
    m_root.MaakBestand(geenGuid);
    SlotBestand slot = SlotBestand::MaakNieuw(m_root.In(gehouden));

    // The result counts folders only, so it stays 0 although the free loose lock is deleted.
    EXPECT_EQ(Werkmap::RuimOp(m_root.Pad()), 0);

    EXPECT_FALSE(m_root.Bestaat(vrij));
    EXPECT_TRUE(m_root.Bestaat(gehouden));
    // A ".lock" ending is not enough: the part before it must be a GUID as well.
    EXPECT_TRUE(m_root.Bestaat(geenGuid));
}

TEST_F(WerkmapTest, EenKoppelingMetGuidNaamVerdwijntZonderZijnDoelTeRaken)
{
    QTemporaryDir elders;
    const QString bewaar = QDir(elders.path()).filePath(QStringLiteral("bewaar.txt"));
    QFile bestand(bewaar);
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    bestand.close();
    // Makes the root exist, since a link cannot be created in a folder that is not there.
    m_root.MaakMap(QStringLiteral("sorteer"));
    ASSERT_TRUE(QFile::link(elders.path(), m_root.In(guid)));

    // The link itself is removed and counted as one folder; following it would have deleted
    // bewaar.txt.
    EXPECT_EQ(Werkmap::RuimOp(m_root.Pad()), 1);

    EXPECT_FALSE(m_root.Bestaat(guid));
    EXPECT_TRUE(QFileInfo::exists(bewaar));
}

TEST_F(WerkmapTest, EenOntbrekendeRootGeeftNulEnMaakMaaktHem)
{
    // A missing root is nothing to clean, not an error, and neither sweep creates it.
    EXPECT_EQ(Werkmap::RuimOp(m_root.Pad()), 0);
    EXPECT_EQ(SorteerMap::RuimOp(m_root.Pad()), 0);
    EXPECT_FALSE(QFileInfo::exists(m_root.Pad()));

    std::unique_ptr<Werkmap> map = Werkmap::Maak(m_root.Pad());
    EXPECT_TRUE(QFileInfo(m_root.Pad()).isDir());
}

TEST_F(WerkmapTest, EenRootDieEenKoppelingIsWordtGeweigerd)
{
    QTemporaryDir elders;
    // The link's target holds one entry for each sweep, a GUID folder and a sorting file. That
    // both survive shows that neither sweep went through the link.
    const QString verweesd = QDir(elders.path()).filePath(guid);
    const QString sorteerbestand = QDir(elders.path()).filePath(QStringLiteral("sorteer/etilqs_1"));
    ASSERT_TRUE(QDir().mkpath(verweesd));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(sorteerbestand).path()));
    QFile(sorteerbestand).open(QIODevice::WriteOnly);
    // Only the parent is created, because the link has to take the root's own place.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(m_root.Pad()).path()));
    ASSERT_TRUE(QFile::link(elders.path(), m_root.Pad()));

    // Maak refuses a linked root with an exception, while the sweeps below quietly return 0.
    EXPECT_THROW(Werkmap::Maak(m_root.Pad()), ToegangGeweigerdFout);
    EXPECT_EQ(Werkmap::RuimOp(m_root.Pad()), 0);
    EXPECT_EQ(SorteerMap::RuimOp(m_root.Pad()), 0);
    EXPECT_TRUE(QFileInfo(verweesd).isDir());
    EXPECT_TRUE(QFileInfo::exists(sorteerbestand));
}

// Lets taking a lock go wrong in chosen ways; counts the attempts.
class NepSloten final : public ISlotBestanden {
public:
    // `poging` starts at 1, because the counter is raised before the call.
    std::function<SlotBestand(const QString& pad, int poging)> maakNieuw;
    // Mutable because the interface's MaakNieuw is const.
    mutable int pogingen = 0;

    SlotBestand MaakNieuw(const QString& pad) const override { return maakNieuw(pad, ++pogingen); }
    SlotBestand OpenBestaand(const QString& pad) const override { return SlotBestand::OpenBestaand(pad); }
};

struct SlotGeval {
    const char* naam;
    // The first so many attempts go wrong; with 4, attempt 5 is the first that reaches the real
    // lock.
    int mislukkendePogingen;
    bool verdwijnt; // the file is gone right after it was taken, rather than failing to be taken
    bool lukt;
};

inline void PrintTo(const SlotGeval& geval, std::ostream* os)
{
    *os << geval.naam;
}

// Separate from WerkmapTest because a parameterised test needs its own suite with the SlotGeval
// parameter.
class WerkmapNeemSlot : public WerkmapTest, public ::testing::WithParamInterface<SlotGeval> {};

TEST_P(WerkmapNeemSlot, ProbeertHoogstensVijfKeer)
{
    const SlotGeval& geval = GetParam();
    NepSloten sloten;
    sloten.maakNieuw = [&geval](const QString& pad, int poging) {
        if (poging > geval.mislukkendePogingen)
            return SlotBestand::MaakNieuw(pad);
        if (!geval.verdwijnt)
            throw InOutFout(QStringLiteral("bezet"));
        // The lock is truly held when it is handed back, but its path is gone. Maak can notice
        // this only by looking for the file after taking the lock.
        SlotBestand slot = SlotBestand::MaakNieuw(pad);
        QFile::remove(pad);
        return slot;
    };
    // Declared after `sloten`, so it is destroyed first and the replacement ends while the object
    // it refers to still exists.
    ISlotBestanden::Vervanging vervanging(sloten);

    if (geval.lukt) {
        std::unique_ptr<Werkmap> map = Werkmap::Maak(m_root.Pad());
        EXPECT_TRUE(QFileInfo(map->Pad()).isDir());
        EXPECT_TRUE(QFileInfo::exists(map->Pad() + QStringLiteral(".lock")));
    } else {
        // A try block instead of EXPECT_THROW, because the message matters: the error of a lock
        // that cannot be taken comes through unchanged, while a vanishing lock gets a message of
        // its own.
        try {
            Werkmap::Maak(m_root.Pad());
            ADD_FAILURE() << "geen fout";
        } catch (const InOutFout& fout) {
            EXPECT_EQ(fout.Bericht(), geval.verdwijnt
                          ? QStringLiteral("Het slot van een werkmap bleef niet bestaan nadat het genomen was.")
                          : QStringLiteral("bezet"));
        }
        // Giving up leaves neither a folder nor a lock file behind.
        EXPECT_TRUE(MapInhoud(m_root.Pad()).isEmpty());
    }
    // Five in all four cases: after four failures the fifth attempt succeeds, and after five there
    // is no sixth.
    EXPECT_EQ(sloten.pogingen, 5);
}

INSTANTIATE_TEST_SUITE_P(Gevallen, WerkmapNeemSlot,
                         ::testing::Values(SlotGeval{"VierKeerBezet", 4, false, true},
                                           SlotGeval{"VijfKeerBezet", 5, false, false},
                                           SlotGeval{"VierKeerVerdwenen", 4, true, true},
                                           SlotGeval{"VijfKeerVerdwenen", 5, true, false}),
                         [](const auto& info) { return std::string(info.param.naam); });

TEST_F(WerkmapTest, GeweigerdeToegangTotHetSlotGaatMeteenDoor)
{
    NepSloten sloten;
    // The return type is spelled out because a body that only throws would be deduced as void,
    // which does not fit maakNieuw.
    sloten.maakNieuw = [](const QString&, int) -> SlotBestand { throw ToegangGeweigerdFout(QStringLiteral("nee")); };
    ISlotBestanden::Vervanging vervanging(sloten);

    EXPECT_THROW(Werkmap::Maak(m_root.Pad()), ToegangGeweigerdFout);
    // Unlike the InOutFout cases above, refused access is not tried again.
    EXPECT_EQ(sloten.pogingen, 1);
}

TEST_F(WerkmapTest, MisluktHetMakenVanDeMapDanVerdwijntHetSlot)
{
    NepSloten sloten;
    // A file in the folder's place makes creating the folder fail.
    sloten.maakNieuw = [](const QString& pad, int) {
        SlotBestand slot = SlotBestand::MaakNieuw(pad);
        // Cutting the five characters of ".lock" off the lock's path leaves the path of the folder
        // that Maak is about to create.
        QFile inDeWeg(pad.chopped(5));
        inDeWeg.open(QIODevice::WriteOnly);
        return slot;
    };
    ISlotBestanden::Vervanging vervanging(sloten);

    EXPECT_THROW(Werkmap::Maak(m_root.Pad()), InOutFout);
    // Only lock files are looked for, since the file that was in the way is still in the root.
    EXPECT_TRUE(MapInhoud(m_root.Pad(), {QStringLiteral("*.lock")}).isEmpty());
    // A Maak that failed must not leave a live folder on record, or a wait at the end would last
    // until its limit.
    EXPECT_TRUE(Werkmap::WachtOpOpruimen(m_root.Pad(), 0ms));
}

TEST_F(WerkmapTest, DisposeGeeftHetSlotOokVrijAlsVerwijderenMislukt)
{
    // Makes each removal through the folder tree interface fail, as happens when a file in it is
    // in use.
    struct WeigerendeBoom final : IMappenboom {
        void Verwijder(const QString&) const override { throw InOutFout(QStringLiteral("in gebruik")); }
    } weigerend;
    std::unique_ptr<Werkmap> map = Werkmap::Maak(m_root.Pad());
    const QString naam = Naam(map->Pad());
    {
        // The inner block limits the replacement to Dispose; the sweep at the end needs the real
        // removal again. Dispose keeps the failure to itself, since an exception here would end
        // the test.
        IMappenboom::Vervanging vervanging(weigerend);
        map->Dispose();
    }

    EXPECT_TRUE(m_root.Bestaat(naam));
    EXPECT_FALSE(m_root.Bestaat(naam + QStringLiteral(".lock")));
    // The folder is still on disk, yet it no longer counts as live: waiting longer would not make
    // it go.
    EXPECT_TRUE(Werkmap::WachtOpOpruimen(m_root.Pad(), 0ms));

    // With its lock released, the leftover folder is an ordinary orphan, and the next sweep
    // removes it.
    EXPECT_EQ(Werkmap::RuimOp(m_root.Pad()), 1);
    EXPECT_FALSE(m_root.Bestaat(naam));
}
