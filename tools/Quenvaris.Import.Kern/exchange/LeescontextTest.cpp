/*
 * Exercises the settings snapshot and the counters of Leescontext. The readers are lambdas, left
 * empty, or built on a temporary settings file, and a fixed clock makes the start time
 * predictable. The counter tests cover order, repeated counts and refused kinds.
 */
#include "exchange/Leescontext.h"

#include "basis/Fouten.h"
#include "testsupport/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using namespace Kern;

namespace Kern {
// GoogleTest finds this through argument-dependent lookup, so it has to stand in the namespace of
// Melding; failures then show the notice as text.
static void PrintTo(const Melding& m, std::ostream* os)
{
    *os << m.DiagnostischeTekst().toStdString();
}
} // namespace Kern

namespace {

std::optional<QString> T(const char* tekst)
{
    return QString::fromUtf8(tekst);
}

// 14:30 at an offset of two hours is 12:30 UTC. The offset is not zero, so a missing conversion to
// UTC would show in the start-time test.
Moment VasteTijd()
{
    return Moment(DatumTijd(2026, 3, 1, 14, 30), Duur::VanUren(2));
}

} // namespace

TEST(Leescontext, RoeptDeVijfLezersEenmaalInVolgordeAan)
{
    // Each reader adds its own number when it runs, so this records both the order and the number
    // of the calls.
    std::vector<int> volgorde;
    Leescontext::InstellingLezers lezers;
    lezers.CompositeHuizen = [&] { volgorde.push_back(1); return T("cusp-midpoints"); };
    lezers.HuisSysteem = [&] { volgorde.push_back(2); return T("koch"); };
    lezers.Knopen = [&] {
        volgorde.push_back(3);
        return std::optional<KnoopInstelling>(KnoopInstelling{QStringLiteral("true"), QStringLiteral("mean-apogee")});
    };
    lezers.ZonneboogHuizen = [&] { volgorde.push_back(4); return T("arc-shifted"); };
    lezers.GedirigeerdMc = [&] { volgorde.push_back(5); return T("ramc-arc"); };

    const Leescontext context(lezers, VasteTijd);

    EXPECT_EQ(volgorde, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(context.CompositeHuizen(), T("cusp-midpoints"));
    EXPECT_EQ(context.HuisSysteem(), T("koch"));
    EXPECT_EQ(context.MaansKnoop(), T("true"));
    EXPECT_EQ(context.ZwarteMaan(), T("mean-apogee"));
    EXPECT_EQ(context.ZonneboogHuizen(), T("arc-shifted"));
    EXPECT_EQ(context.GedirigeerdMc(), T("ramc-arc"));
    // Reading the settings again reads nothing again.
    (void)context.HuisSysteem();
    EXPECT_EQ(volgorde.size(), 5u);
}

TEST(Leescontext, EenOntbrekendeLezerGeeftGeenInstelling)
{
    // All five functions are empty here, so this also shows that the constructor does not call an
    // empty one.
    const Leescontext context(Leescontext::InstellingLezers{}, VasteTijd);

    EXPECT_EQ(context.CompositeHuizen(), std::nullopt);
    EXPECT_EQ(context.HuisSysteem(), std::nullopt);
    EXPECT_EQ(context.MaansKnoop(), std::nullopt);
    EXPECT_EQ(context.ZwarteMaan(), std::nullopt);
    EXPECT_EQ(context.ZonneboogHuizen(), std::nullopt);
    EXPECT_EQ(context.GedirigeerdMc(), std::nullopt);
}

TEST(Leescontext, NeemtDeStarttijdInUtcVanDeKlok)
{
    const Leescontext context(Leescontext::InstellingLezers{}, VasteTijd);

    // The two hours must be gone from both the time and the offset.
    EXPECT_TRUE(context.StartTijd().IsExactGelijk(Moment(DatumTijd(2026, 3, 1, 12, 30), Duur())));
}

TEST(Leescontext, LeestHetInstellingenbestandVanHetHoofdprogramma)
{
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("instellingen.json"));
    QFile bestand(pad);
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    // The file uses other spellings than the exchange keys: "Equal" must come out as "equal", the
    // number 1 as "ramc-arc" and "VanuitMc" as "from-directed-mc".
    bestand.write(R"({"HuisSysteem":"Equal","composiet":{"gebruikMcMiddelpuntMethode":true},)"
                  R"("gedirigeerdMc":1,"ZonneboogHuizen":"VanuitMc","GebruikWareNode":true})");
    // Closing flushes the buffered text to disk; without it the readers could find an empty file.
    bestand.close();

    const Leescontext context(Leescontext::InstellingLezers::UitInstellingenBestand(pad), VasteTijd);

    EXPECT_EQ(context.HuisSysteem(), T("equal"));
    EXPECT_EQ(context.CompositeHuizen(), T("derived-from-mc"));
    EXPECT_EQ(context.GedirigeerdMc(), T("ramc-arc"));
    EXPECT_EQ(context.ZonneboogHuizen(), T("from-directed-mc"));
    EXPECT_EQ(context.MaansKnoop(), T("true"));
    // The file says nothing about the Black Moon, so this is the value given when its setting is
    // left out.
    EXPECT_EQ(context.ZwarteMaan(), T("mean-apogee"));
}

TEST(Leescontext, TeltPerSoortEnMeldtDeTellersInDeVasteVolgorde)
{
    Leescontext context(Leescontext::InstellingLezers{}, VasteTijd);
    // Counted in the reverse of the fixed order, so notices listed in order of counting would fail
    // the comparison below.
    context.Tel(MeldingSoort::ZodxTijdStandaardNietBewaard);
    context.Tel(MeldingSoort::ZodxKnoopVariantGenegeerd);
    context.Tel(MeldingSoort::ZodxHuizenSysteemGenegeerd);
    context.Tel(MeldingSoort::ZodxHuizenSysteemGenegeerd);

    EXPECT_EQ(context.Aantal(MeldingSoort::ZodxHuizenSysteemGenegeerd), 2);
    // A kind that was not counted reads as zero and gets no notice in the list below.
    EXPECT_EQ(context.Aantal(MeldingSoort::ZodxBronNietBewaard), 0);
    const std::vector<Melding> verwacht{
        Melding{MeldingSoort::ZodxHuizenSysteemGenegeerd, std::nullopt, QStringLiteral("2"), std::nullopt, std::nullopt},
        Melding{MeldingSoort::ZodxKnoopVariantGenegeerd, std::nullopt, QStringLiteral("1"), std::nullopt, std::nullopt},
        Melding{MeldingSoort::ZodxTijdStandaardNietBewaard, std::nullopt, QStringLiteral("1"), std::nullopt,
                std::nullopt},
    };
    EXPECT_EQ(context.TellerMeldingen(), verwacht);
}

TEST(Leescontext, KentElkeTellerEnWeigertAndereSoorten)
{
    Leescontext context(Leescontext::InstellingLezers{}, VasteTijd);
    // Each kind must read 1 right after its own count; if two kinds shared a counter, the second
    // would read 2.
    for (const MeldingSoort soort : Leescontext::TellerSoorten()) {
        context.Tel(soort);
        EXPECT_EQ(context.Aantal(soort), 1);
    }
    EXPECT_EQ(context.TellerMeldingen().size(), 8u);
    // Tel and Aantal look up the kind in the same way, so both must refuse one that is not in
    // TellerSoorten.
    EXPECT_THROW(context.Tel(MeldingSoort::ZodxLidOnbekend), ArgumentFout);
    EXPECT_THROW((void)context.Aantal(MeldingSoort::AfwijkingGenormaliseerd), ArgumentFout);
}
