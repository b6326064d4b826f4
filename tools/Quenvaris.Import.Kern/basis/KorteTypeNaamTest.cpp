/*
 * Checks the short type name and the trace text, for the library's own failures and for standard
 * exceptions.
 */
#include "basis/KorteTypeNaam.h"

#include "basis/Fouten.h"
#include "basis/Sqlite.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Kern;

TEST(KorteTypeNaam, NoemtDeEigenKlasseZonderNaamruimte)
{
    EXPECT_EQ(KorteTypeNaam(InOutFout(QStringLiteral("x"))), QStringLiteral("InOutFout"));
    EXPECT_EQ(KorteTypeNaam(SqliteFout(1, 1, QStringLiteral("x"))), QStringLiteral("SqliteFout"));
    // The static type is the base here, so the test passes only if the name comes from the
    // object's dynamic type.
    const Fout& alsBasis = ToegangGeweigerdFout(QStringLiteral("x"));
    EXPECT_EQ(KorteTypeNaam(alsBasis), QStringLiteral("ToegangGeweigerdFout"));
    EXPECT_EQ(KorteTypeNaam(std::runtime_error("x")), QStringLiteral("runtime_error"));
}

TEST(FoutTekst, NoemtTypeEnBerichtOokVanVreemdeFouten)
{
    EXPECT_EQ(FoutTekst(InOutFout(QStringLiteral("De schijf is vol."))), QStringLiteral("InOutFout: De schijf is vol."));
    // The two bytes become one é when the local 8-bit encoding is UTF-8.
    EXPECT_EQ(FoutTekst(std::runtime_error("kapot \xc3\xa9")), QStringLiteral("runtime_error: kapot \u00e9"));
}
