/*
 * Checks which import sources each offered program covers and how the list of programs behaves. A
 * stub source carries little more than a key, Programma fetches an entry from
 * Bronprogramma::Alle() by its key, and Omvat is asked about the pair. The other tests pin the
 * letter-case rule, the order of the list and the comparison of key lists by pointer.
 */
#include "model/Bronprogramma.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

namespace {

// Omvat asks a source only for its key, so the other overrides return the least that satisfies the
// interface.
class SleutelBron : public IImportBron {
public:
    explicit SleutelBron(QString sleutel)
        : m_sleutel(std::move(sleutel))
    {
    }
    QString Sleutel() const override { return m_sleutel; }
    QString Naam() const override { return m_sleutel; }
    std::vector<QString> Extensies() const override { return {}; }
    bool Herkent(const QString&) const override { return false; }
    std::unique_ptr<IBronInhoud> LeesPaginasAsync(const QString&, IVoortgang*, const AnnuleringsToken&) const override
    {
        return nullptr;
    }

private:
    QString m_sleutel;
};

// The reference points into the static list and stays valid for the whole run. A key that is not
// in the list throws, which fails the test that asked.
const Bronprogramma& Programma(const char* sleutel)
{
    for (const auto& p : Bronprogramma::Alle())
        if (p.Sleutel == QLatin1StringView(sleutel))
            return p;
    throw std::logic_error(sleutel);
}

struct OmvatGeval {
    const char* naam;
    const char* programma;
    // Whether it covers quickchart, aaf and zodx.
    bool quickchart, aaf, zodx;
};
inline void PrintTo(const OmvatGeval& g, std::ostream* os) { *os << g.naam; }

class BronprogrammaOmvat : public testing::TestWithParam<OmvatGeval> {};

TEST_P(BronprogrammaOmvat, DektAlleenZijnEigenBronnen)
{
    const auto& g = GetParam();
    const Bronprogramma& programma = Programma(g.programma);
    EXPECT_EQ(programma.Omvat(SleutelBron(QStringLiteral("quickchart"))), g.quickchart);
    EXPECT_EQ(programma.Omvat(SleutelBron(QStringLiteral("aaf"))), g.aaf);
    EXPECT_EQ(programma.Omvat(SleutelBron(QStringLiteral("zodx"))), g.zodx);
}

// The entry onbekend has an empty key list and so covers all three; rizivuzida lists only its own
// key, which none of the three stubs carries.
INSTANTIATE_TEST_SUITE_P(Geval, BronprogrammaOmvat,
                         testing::Values(OmvatGeval{"Onbekend", "onbekend", true, true, true},
                                         OmvatGeval{"ViaAaf", "via-aaf", false, true, false},
                                         OmvatGeval{"ViaQuickchart", "via-quickchart", true, false, false},
                                         OmvatGeval{"ViaZodx", "via-zodx", false, false, true},
                                         OmvatGeval{"Rizivuzida", "rizivuzida", false, false, false}),
                         [](const auto& info) { return std::string(info.param.naam); });

TEST(Bronprogramma, VergelijktSleutelsZonderOpHoofdlettersTeLetten)
{
    EXPECT_TRUE(Programma("via-aaf").Omvat(SleutelBron(QStringLiteral("AAF"))));
    // Only letter case is ignored: the trailing space makes this a different key.
    EXPECT_FALSE(Programma("via-aaf").Omvat(SleutelBron(QStringLiteral("aaf "))));
}

TEST(Bronprogramma, AlleStaatVastInDezeVolgorde)
{
    std::vector<QString> sleutels;
    for (const auto& p : Bronprogramma::Alle())
        sleutels.push_back(p.Sleutel);
    EXPECT_EQ(sleutels, (std::vector<QString>{u"rizivuzida"_qs, u"via-quickchart"_qs, u"via-zodx"_qs, u"via-aaf"_qs,
                                              u"onbekend"_qs}));
    EXPECT_EQ(&Bronprogramma::Alle(), &Bronprogramma::Alle());
    EXPECT_TRUE(Programma("onbekend").BronSleutels->empty());
}

TEST(Bronprogramma, VergelijktDeSleutellijstOpIdentiteit)
{
    const Bronprogramma& origineel = Programma("via-zodx");
    const Bronprogramma kopie = origineel;
    EXPECT_EQ(kopie, origineel);
    Bronprogramma gelijkeLijst = origineel;
    // A new allocation with equal keys: the defaulted operator== compares the shared pointers, not
    // the strings behind them.
    gelijkeLijst.BronSleutels = std::make_shared<const std::vector<QString>>(*origineel.BronSleutels);
    EXPECT_NE(gelijkeLijst, origineel);
}

} // namespace
