#include "importing/Schijfruimte.h"

#include "basis/Fouten.h"
#include "testsupport/QtPrinters.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

using namespace Kern;

namespace {

[[maybe_unused]] inline void PrintTo(const SchijfruimteTekort& tekort, std::ostream* os) { *os << tekort.NaarTekst().toStdString(); }

// Disks by mount point: a path counts for the longest mount point it lies under,
// as the real service does for a folder that is not made yet. A disk mapped to a
// negative number cannot tell its free space; a path under no mount point neither.
class VasteSchijven final : public IVrijeRuimte {
public:
    explicit VasteSchijven(std::map<QString, qint64> schijven) : m_schijven(std::move(schijven)) {}

    qint64 BeschikbareBytes(const QString& pad) const override
    {
        m_gevraagd.push_back(pad);
        const QString* beste = nullptr;
        for (const auto& [koppelpunt, vrij] : m_schijven) {
            const QString voorvoegsel = koppelpunt.endsWith(u'/') ? koppelpunt : koppelpunt + u'/';
            if ((pad == koppelpunt || pad.startsWith(voorvoegsel))
                && (beste == nullptr || koppelpunt.size() > beste->size()))
                beste = &koppelpunt;
        }
        if (beste == nullptr || m_schijven.at(*beste) < 0)
            throw InOutFout(QStringLiteral("onbekend: ") + pad);
        return m_schijven.at(*beste);
    }

    const std::vector<QString>& Gevraagd() const { return m_gevraagd; }

private:
    std::map<QString, qint64> m_schijven;
    mutable std::vector<QString> m_gevraagd;
};

struct Geval {
    std::string naam;
    qint64 bronBytes;
    std::map<QString, qint64> schijven;
    QString werkMap;
    QString doelPad;
    std::optional<SchijfruimteTekort> verwacht;
    // The paths the check must ask about, in order.
    std::vector<QString> gevraagd;
};

void PrintTo(const Geval& g, std::ostream* os) { *os << g.naam; }

const QString Werk = QStringLiteral("/werk/import");
const QString Doel = QStringLiteral("/doel/astrologie.db");

class SchijfruimteGevallen : public testing::TestWithParam<Geval> {};

TEST_P(SchijfruimteGevallen, Controleert)
{
    const Geval& g = GetParam();
    VasteSchijven schijven(g.schijven);
    EXPECT_EQ(Schijfruimte::Controleer(g.bronBytes, g.werkMap, g.doelPad, &schijven), g.verwacht);
    EXPECT_EQ(schijven.Gevraagd(), g.gevraagd);
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, SchijfruimteGevallen,
    testing::Values(
        Geval{"Genoeg", 1000, {{"/werk", 5000}, {"/doel", 5000}}, Werk, Doel, std::nullopt, {Werk, Doel}},
        Geval{"PreciesTweeKeerIsGenoeg", 1000, {{"/werk", 2000}, {"/doel", 2000}}, Werk, Doel, std::nullopt,
              {Werk, Doel}},
        // The first shortfall ends the check: the target's disk is not asked.
        Geval{"TekortOpDeWerkschijf", 1000, {{"/werk", 1999}, {"/doel", 0}}, Werk, Doel,
              SchijfruimteTekort{SchijfRol::Werkbestand, Werk, 2000, 1999}, {Werk}},
        Geval{"TekortOpDeDoelschijf", 1000, {{"/werk", 2000}, {"/doel", 1500}}, Werk, Doel,
              SchijfruimteTekort{SchijfRol::Doeldatabase, Doel, 2000, 1500}, {Werk, Doel}},
        // Both on one disk: it needs twice the source, not four times.
        Geval{"BeideOpEenSchijfTellenEenKeer", 1000, {{"/", 2500}}, Werk, Doel, std::nullopt, {Werk, Doel}},
        Geval{"BeideOpEenKleineSchijf", 1000, {{"/", 1999}}, Werk, Doel,
              SchijfruimteTekort{SchijfRol::Werkbestand, Werk, 2000, 1999}, {Werk}},
        Geval{"OnbekendeWerkschijfWordtOvergeslagen", 1000, {{"/werk", -1}, {"/doel", 2000}}, Werk, Doel,
              std::nullopt, {Werk, Doel}},
        Geval{"OnbekendeWerkschijfDoelschijfTeKlein", 1000, {{"/werk", -1}, {"/doel", 1500}}, Werk, Doel,
              SchijfruimteTekort{SchijfRol::Doeldatabase, Doel, 2000, 1500}, {Werk, Doel}},
        Geval{"PadOpGeenBekendeSchijf", 1000, {{"/werk", 2000}}, Werk, QStringLiteral("//server/deel/a.db"),
              std::nullopt, {Werk, QStringLiteral("//server/deel/a.db")}},
        // The path is reported as given, not as the disk it was counted on.
        Geval{"DoelmapNogNietGemaakt", 1000, {{"/werk", 2000}, {"/doel", 1000}, {"/doel/oud", 9000}}, Werk,
              QStringLiteral("/doel/nieuw/map/astrologie.db"),
              SchijfruimteTekort{SchijfRol::Doeldatabase, QStringLiteral("/doel/nieuw/map/astrologie.db"), 2000,
                                 1000},
              {Werk, QStringLiteral("/doel/nieuw/map/astrologie.db")}},
        Geval{"LangsteKoppelpuntWint", 1000, {{"/doel", 0}, {"/doel/mount", 2000}, {"/werk", 2000}}, Werk,
              QStringLiteral("/doel/mount/data/x.db"), std::nullopt,
              {Werk, QStringLiteral("/doel/mount/data/x.db")}},
        // An unknown source size checks nothing at all.
        Geval{"OnbekendeBronomvang", 0, {{"/werk", 0}, {"/doel", 0}}, Werk, Doel, std::nullopt, {}},
        Geval{"NegatieveBronomvang", -5, {{"/werk", 0}, {"/doel", 0}}, Werk, Doel, std::nullopt, {}}),
    [](const testing::TestParamInfo<Geval>& info) { return info.param.naam; });

TEST(Schijfruimte, ZonderBronVanVrijeRuimteIsEenArgumentFout)
{
    try {
        Schijfruimte::Controleer(1000, Werk, Doel, nullptr);
        FAIL() << "geen fout";
    } catch (const ArgumentNullFout& fout) {
        EXPECT_EQ(fout.ParamNaam(), QStringLiteral("ruimte"));
    }
}

TEST(Schijfruimte, TweeKeerDeBronomvangMoetIn64BitsPassen)
{
    VasteSchijven schijven({{"/", std::numeric_limits<qint64>::max()}});
    const qint64 grootste = std::numeric_limits<qint64>::max() / 2;
    EXPECT_EQ(Schijfruimte::Controleer(grootste, Werk, Doel, &schijven), std::nullopt);
    EXPECT_THROW(Schijfruimte::Controleer(grootste + 1, Werk, Doel, &schijven), OverloopFout);
}

// The real service with a target whose folder is not made yet: its disk is that
// of the nearest existing folder, so its free space is known and checked.
TEST(Schijfruimte, EenNogNietGemaakteDoelmapTeltVoorDeSchijfErboven)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    const QString doel = QDir(map.path()).filePath(QStringLiteral("nieuw/sub/astrologie.db"));

    // The work folder's disk is made unknown so that the target is reached.
    struct AlleenDoel final : IVrijeRuimte {
        explicit AlleenDoel(QString doel) : doel(std::move(doel)) {}
        qint64 BeschikbareBytes(const QString& pad) const override
        {
            if (pad != doel)
                throw InOutFout(QStringLiteral("onbekend"));
            return IVrijeRuimte::Standaard().BeschikbareBytes(pad);
        }
        QString doel;
    } ruimte(doel);

    const qint64 vrij = IVrijeRuimte::Standaard().BeschikbareBytes(map.path());
    ASSERT_GT(vrij, 0);
    EXPECT_EQ(Schijfruimte::Controleer(1, map.path(), doel, &ruimte), std::nullopt);
    const std::optional<SchijfruimteTekort> tekort =
        Schijfruimte::Controleer(std::numeric_limits<qint64>::max() / 2, map.path(), doel, &ruimte);
    ASSERT_TRUE(tekort.has_value());
    EXPECT_EQ(tekort->Rol, SchijfRol::Doeldatabase);
    EXPECT_EQ(tekort->Pad, doel);
    EXPECT_GT(tekort->VrijBytes, 0);
}

} // namespace
