// Contents written by the exchange writer and read back by the exchange reader
// come back whole: persons, charts, folders and notes.

#include "basis/GeheugenStroom.h"
#include "exchange/UitwisselLezer.h"
#include "exchange/UitwisselSchrijver.h"
#include "testsupport/GegenereerdePersonen.h"
#include "testsupport/LijstInhoud.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/TestData.h"
#include "testsupport/WerkRoot.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Kern;
using Kern::Test::LijstInhoud;

namespace {

// The first, second and fourth suppliers share one type, so a swap would compile unnoticed; their
// order is directed MC, solar arc houses, nodes, composite houses. Fixed answers keep a round trip
// independent of settings elsewhere, and a supplier that gave nothing would add a notice to the
// write.
UitwisselSchrijver Schrijver()
{
    return UitwisselSchrijver([] { return std::optional<QString>(QStringLiteral("method-mc")); },
                              [] { return std::optional<QString>(QStringLiteral("arc-shifted")); },
                              [] {
                                  return std::optional<KnoopInstelling>(
                                      KnoopInstelling{QStringLiteral("true"), QStringLiteral("mean-apogee")});
                              },
                              [] { return std::optional<QString>(QStringLiteral("derived-from-mc")); });
}

// The notes of details compare by identity; by content here, then set aside.
template <class T>
std::vector<BronNotitie> NeemNotities(T& record, std::optional<KaartDetails> T::*details)
{
    // Stays empty both for absent details and for details without a list, so a null list and an
    // empty one count as equal.
    std::vector<BronNotitie> notities;
    if (auto& d = record.*details; d && d->Notities) {
        // Copied rather than moved: the list is shared and const, and other copies of the record
        // may still point to it.
        notities = *d->Notities;
        d->Notities = nullptr;
    }
    return notities;
}

// Takes both records by value, because setting the notes aside changes them and the caller still
// prints its own. The notes must be gone from both before a == b runs, or two equal lists at
// different addresses would make the records differ. The member pointer lets one function serve
// persons and charts.
template <class T>
bool Gelijk(T a, T b, std::optional<KaartDetails> T::*details)
{
    const auto notitiesA = NeemNotities(a, details);
    const auto notitiesB = NeemNotities(b, details);
    return notitiesA == notitiesB && a == b;
}

class UitwisselRondgang : public ::testing::Test {
protected:
    // Each call gets its own file, rond0.zodx and then rond1.zodx, so a second read never
    // overwrites the file of a first whose content is still in use.
    std::unique_ptr<IBronInhoud> Lees(const QByteArray& bytes)
    {
        const QString pad = m_map.filePath(QStringLiteral("rond%1.zodx").arg(m_teller++));
        QFile bestand(pad);
        EXPECT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.write(bytes);
        bestand.close();
        const UitwisselLezer lezer(nullptr, {}, {}, {}, {}, {}, {}, m_root.Pad());
        return lezer.Lees(pad, nullptr, {});
    }

    // The fixed moment keeps the clock out of the output. With false and no house system choice,
    // the writer gives the charts no house system; its notices are dropped here.
    static QByteArray Schrijf(IBronInhoud& inhoud)
    {
        GeheugenStroom stroom;
        Schrijver().SchrijfNaarStroom(&inhoud, &stroom, Moment(DatumTijd(2026, 1, 2, 3, 4, 5), Duur()),
                                      QStringLiteral("rondgang"), false, std::nullopt);
        return stroom.Inhoud();
    }

    // Every person and chart of both contents, in order, and their folders.
    static void VerwachtGelijk(const IBronInhoud& verwacht, const IBronInhoud& gelezen)
    {
        EXPECT_EQ(gelezen.Mappen(), verwacht.Mappen());
        // These counts come first because the loops below run to the expected count. A failed
        // ASSERT leaves only this function, not the test that called it.
        ASSERT_EQ(gelezen.AantalPersonen(), verwacht.AantalPersonen());
        ASSERT_EQ(gelezen.AantalHoroscopen(), verwacht.AantalHoroscopen());
        // Shared by persons and charts: after three unequal persons, two unequal charts are still
        // reported. At five the comparing stops, but page sizes are still checked.
        int verschillen = 0;
        for (qint64 begin = 0; begin < verwacht.AantalPersonen(); begin += 1000) {
            const auto a = verwacht.Personen(begin, 1000);
            const auto b = gelezen.Personen(begin, 1000);
            // Keeps b[i] within range in the loop below.
            ASSERT_EQ(a.size(), b.size());
            for (size_t i = 0; i < a.size() && verschillen < 5; ++i)
                if (!Gelijk(a[i], b[i], &BronPersoon::RadixDetails)) {
                    ++verschillen;
                    ADD_FAILURE() << "person " << a[i].Id << "\n" << a[i].NaarTekst().toStdString()
                                  << "\n" << b[i].NaarTekst().toStdString();
                }
        }
        for (qint64 begin = 0; begin < verwacht.AantalHoroscopen(); begin += 1000) {
            const auto a = verwacht.Horoscopen(begin, 1000);
            const auto b = gelezen.Horoscopen(begin, 1000);
            ASSERT_EQ(a.size(), b.size());
            for (size_t i = 0; i < a.size() && verschillen < 5; ++i)
                if (!Gelijk(a[i], b[i], &BronHoroscoop::Details)) {
                    ++verschillen;
                    ADD_FAILURE() << "chart " << a[i].PersoonId << "/" << a[i].Volgnummer << "\n"
                                  << a[i].NaarTekst().toStdString() << "\n"
                                  << b[i].NaarTekst().toStdString();
                }
        }
    }

    // Tests hold their contents as locals, so those are destroyed before these directories go.
    QTemporaryDir m_map;
    Kern::Test::WerkRoot m_root;
    int m_teller = 0;
};

TEST_F(UitwisselRondgang, TheWritersExampleReadsBackAndWritesTheSameContentAgain)
{
    QFile goud(Kern::Test::KernBron(QStringLiteral("exchange/testdata/uitwissel-voorbeeld.zodx")));
    ASSERT_TRUE(goud.open(QIODevice::ReadOnly));
    const auto eerste = Lees(goud.readAll());
    // Tied to the example file: changing its folders means changing this number.
    EXPECT_EQ(eerste->Mappen().size(), 6u);
    EXPECT_GT(eerste->AantalHoroscopen(), 10);
    const auto personen = eerste->Personen(0, 100);
    ASSERT_FALSE(personen.empty());
    EXPECT_EQ(personen[0].Voornaam, QStringLiteral("Anna"));
    EXPECT_TRUE(personen[0].Notities.has_value());
    ASSERT_TRUE(personen[0].RadixDetails && personen[0].RadixDetails->Notities);
    EXPECT_EQ(personen[0].RadixDetails->Notities->size(), 2u);
    // A horary chart without a querent is written as a subject of its own, with the question as
    // its only parameter.
    const auto uurhoek =
        std::find_if(personen.begin(), personen.end(), [](const BronPersoon& p) { return p.IsLosseUurhoek; });
    ASSERT_NE(uurhoek, personen.end());
    EXPECT_EQ(uurhoek->RadixDetails->Vraag, QStringLiteral("Krijg ik de baan?"));

    const auto tweede = Lees(Schrijf(*eerste));
    VerwachtGelijk(*eerste, *tweede);
}

TEST_F(UitwisselRondgang, TenThousandGeneratedPersonsComeBackUnchanged)
{
    LijstInhoud inhoud;
    // Far more than the writer's pages of 1000 and the storing pass's groups of 64, so many
    // boundaries are crossed.
    inhoud.PersonenLijst = Kern::Test::GegenereerdePersonen(10'000);
    const auto gelezen = Lees(Schrijf(inhoud));

    // Persons without usable birth data are not written; the others come back
    // in order with their names, birth moment and place.
    std::vector<BronPersoon> verwacht;
    // The same test the writer applies first. A person it drops for another reason, such as a
    // moment outside the years 1 to 9999, would break the count below.
    for (const BronPersoon& p : inhoud.PersonenLijst)
        if (p.HeeftBruikbareGeboortegegevens())
            verwacht.push_back(p);
    ASSERT_EQ(gelezen->AantalPersonen(), static_cast<qint64>(verwacht.size()));
    int verschillen = 0;
    for (qint64 begin = 0; begin < gelezen->AantalPersonen(); begin += 1000) {
        const auto pagina = gelezen->Personen(begin, 1000);
        for (size_t i = 0; i < pagina.size() && verschillen < 5; ++i) {
            // Position in the whole list: begin 2000 and i 5 give person 2005.
            const BronPersoon& a = verwacht[static_cast<size_t>(begin) + i];
            const BronPersoon& b = pagina[i];
            // Whole records may differ after a first export, since the writer fills in a missing
            // time zone and leaves out empty texts.
            const bool gelijk = a.Id == b.Id && a.VolledigeNaam() == b.VolledigeNaam() && a.MapId == b.MapId
                && a.LokaleGeboorteTijd == b.LokaleGeboorteTijd && a.Breedtegraad == b.Breedtegraad
                && a.Lengtegraad == b.Lengtegraad && a.GeboorteStad == b.GeboorteStad
                && a.TijdOnbekend == b.TijdOnbekend;
            if (!gelijk) {
                ++verschillen;
                ADD_FAILURE() << a.NaarTekst().toStdString() << "\n" << b.NaarTekst().toStdString();
            }
        }
    }

    // What was read once comes back whole from a second export.
    const auto tweede = Lees(Schrijf(*gelezen));
    VerwachtGelijk(*gelezen, *tweede);
}

} // namespace
