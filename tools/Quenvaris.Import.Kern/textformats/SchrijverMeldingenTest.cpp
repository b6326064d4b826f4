// The AAF and delimited text writers raise a notice for nearly every person in
// some exports; they hand each on as it arises and keep none, so memory stays
// flat however many persons an export holds.

#include "basis/GeheugenStroom.h"
#include "exporting/ExportBestandsSchrijver.h"
#include "textformats/AafSchrijver.h"
#include "textformats/TekstSchrijver.h"
#include "testsupport/ArgumentFouten.h"
#include "testsupport/BronVoorbeelden.h"
#include "testsupport/LijstInhoud.h"
#include "testsupport/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace Kern;
using Kern::Test::FaaltOpArgument;
using Kern::Test::LijstInhoud;

namespace {

constexpr qint32 AantalPersonen = 2500;

struct SchrijverGeval {
    const char* naam;
    std::function<std::unique_ptr<IExportFormaat>()> maak;
};
inline void PrintTo(const SchrijverGeval& g, std::ostream* os) { *os << g.naam; }

// Every person's first name holds a letter outside Latin-1 (notice 39 in AAF)
// and the text writer's delimiter (notice 40 in delimited text).
LijstInhoud InhoudMetMeldingPerPersoon()
{
    LijstInhoud inhoud;
    for (qint32 id = 1; id <= AantalPersonen; ++id)
        inhoud.PersonenLijst.push_back(Kern::Test::Persoon(id, QStringLiteral("\u0160imon;%1").arg(id)));
    return inhoud;
}

class SchrijverMeldingen : public testing::TestWithParam<SchrijverGeval> {};

} // namespace

TEST_P(SchrijverMeldingen, GeeftElkeMeldingDoorZodraZeOntstaat)
{
    LijstInhoud inhoud = InhoudMetMeldingPerPersoon();
    // How many pages of persons the writer had fetched when each notice came.
    std::vector<std::size_t> paginasBijMelding;
    std::vector<Melding> doorgegeven;
    GeheugenStroom stroom;
    GetParam().maak()->SchrijfNaarOntvanger(
        &inhoud, &stroom,
        [&](Melding melding) {
            paginasBijMelding.push_back(inhoud.PersonenOpgehaald.size());
            doorgegeven.push_back(std::move(melding));
        },
        {});

    ASSERT_EQ(doorgegeven.size(), static_cast<std::size_t>(AantalPersonen));
    // The first person's notice arrives while the first of three pages is
    // being written, not when the whole export is done.
    EXPECT_EQ(paginasBijMelding.front(), 1u);
    EXPECT_EQ(paginasBijMelding[999], 1u);
    EXPECT_EQ(paginasBijMelding[1000], 2u);
    EXPECT_EQ(paginasBijMelding.back(), 3u);
    EXPECT_EQ(doorgegeven.front().BronPersoonId, 1);
    EXPECT_EQ(doorgegeven.back().BronPersoonId, AantalPersonen);

    // The same notices in the same order, and the same bytes, as the gathering form.
    LijstInhoud opnieuw = InhoudMetMeldingPerPersoon();
    GeheugenStroom verzameld;
    EXPECT_EQ(GetParam().maak()->Schrijf(&opnieuw, &verzameld, {}), doorgegeven);
    EXPECT_EQ(verzameld.Inhoud(), stroom.Inhoud());
}

TEST_P(SchrijverMeldingen, WeigertEenOntbrekendeOntvangerVoordatErIetsIsGeschreven)
{
    LijstInhoud inhoud = InhoudMetMeldingPerPersoon();
    GeheugenStroom stroom;
    const auto schrijver = GetParam().maak();
    EXPECT_THAT([&] { schrijver->SchrijfNaarOntvanger(&inhoud, &stroom, {}, {}); },
                FaaltOpArgument<ArgumentNullFout>("ontvanger"));
    EXPECT_THAT([&] { schrijver->SchrijfNaarOntvanger(nullptr, &stroom, [](Melding) {}, {}); },
                FaaltOpArgument<ArgumentNullFout>("inhoud"));
    EXPECT_THAT([&] { schrijver->SchrijfNaarOntvanger(&inhoud, nullptr, [](Melding) {}, {}); },
                FaaltOpArgument<ArgumentNullFout>("doel"));
    EXPECT_TRUE(stroom.Inhoud().isEmpty());
    EXPECT_TRUE(inhoud.PersonenOpgehaald.empty());
}

TEST_P(SchrijverMeldingen, HetBestandKrijgtDeMeldingenViaDeOntvanger)
{
    LijstInhoud inhoud = InhoudMetMeldingPerPersoon();
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("uit"));
    const auto schrijver = GetParam().maak();
    qint64 geteld = 0;
    ExportBestandsSchrijver::Schrijf(schrijver.get(), &inhoud, pad, [&geteld](Melding) { ++geteld; }, {});
    EXPECT_EQ(geteld, AantalPersonen);

    GeheugenStroom stroom;
    LijstInhoud opnieuw = InhoudMetMeldingPerPersoon();
    GetParam().maak()->Schrijf(&opnieuw, &stroom, {});
    QFile bestand(pad);
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    EXPECT_EQ(bestand.readAll(), stroom.Inhoud());
}

INSTANTIATE_TEST_SUITE_P(
    Schrijvers, SchrijverMeldingen,
    testing::Values(SchrijverGeval{"Aaf", [] { return std::make_unique<AafSchrijver>(); }},
                    SchrijverGeval{"Tekst", [] { return std::make_unique<TekstSchrijver>(u';'); }}),
    [](const auto& info) { return std::string(info.param.naam); });

namespace {

// A format with only the gathering form: its notices reach a receiver in order
// once it has written.
class AlleenVerzamelend final : public IExportFormaat {
public:
    std::vector<Melding> meldingen;
    QString Naam() const override { return QStringLiteral("Proef"); }
    QString Extensie() const override { return QStringLiteral("proef"); }
    std::vector<Melding> Schrijf(IBronInhoud*, Stroom* doel, const AnnuleringsToken&) override
    {
        doel->Schrijf("x", 1);
        return meldingen;
    }
};

} // namespace

TEST(SchrijverMeldingenStandaard, EenVerzamelendFormaatGeeftZijnLijstInVolgordeDoor)
{
    AlleenVerzamelend formaat;
    formaat.meldingen = {Melding{MeldingSoort::ExportMappenVervallen, std::nullopt, QStringLiteral("2"),
                                 std::nullopt, std::nullopt},
                         Melding{MeldingSoort::ExportAfgeleideVervallen, std::nullopt, QStringLiteral("3"),
                                 std::nullopt, std::nullopt}};
    LijstInhoud inhoud;
    GeheugenStroom stroom;
    std::vector<Melding> ontvangen;
    formaat.SchrijfNaarOntvanger(&inhoud, &stroom, VerzamelIn(ontvangen), {});
    EXPECT_EQ(ontvangen, formaat.meldingen);
    EXPECT_EQ(stroom.Inhoud(), QByteArray("x"));
    EXPECT_THAT([&] { formaat.SchrijfNaarOntvanger(&inhoud, &stroom, {}, {}); },
                FaaltOpArgument<ArgumentNullFout>("ontvanger"));
}
