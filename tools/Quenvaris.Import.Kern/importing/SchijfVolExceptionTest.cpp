/*
 * Pins down the exact message and role for each disk, and that the cause can be rethrown with its
 * own type.
 */
#include "importing/SchijfVolException.h"

#include "basis/FoutSoort.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

TEST(SchijfVolException, ZegtWelkeSchijfVolIs)
{
    const SchijfVolException werk(nullptr, SchijfRol::Werkbestand);
    EXPECT_EQ(werk.Rol(), SchijfRol::Werkbestand);
    EXPECT_EQ(werk.Bericht(), QStringLiteral("De schijf met het tijdelijke werkbestand is vol: het schrijven is "
                                             "teruggedraaid en de database is ongewijzigd."));

    const SchijfVolException doel(nullptr, SchijfRol::Doeldatabase);
    EXPECT_EQ(doel.Rol(), SchijfRol::Doeldatabase);
    EXPECT_EQ(doel.Bericht(),
              QStringLiteral("De schijf is vol: het schrijven is teruggedraaid en de database is ongewijzigd."));
    // what() must give the same text as Bericht, encoded as UTF-8.
    EXPECT_STREQ(doel.what(), doel.Bericht().toUtf8().constData());
}

TEST(SchijfVolException, BewaartDeOorzaakEnIsGeenInvoerUitvoerFout)
{
    const SchijfVolException fout(std::make_exception_ptr(InOutFout(QStringLiteral("SQLITE_FULL"))),
                                  SchijfRol::Doeldatabase);
    // Handlers that turn a failed write into "write failed" must not swallow it.
    EXPECT_FALSE(IsEenVan<InOutFout>(fout));
    EXPECT_TRUE(IsEenVan<Fout>(fout));
    // An assertion that ends the test, because rethrowing a null exception_ptr is undefined
    // behaviour.
    ASSERT_TRUE(fout.Binnen());
    // If the cause had lost its type, the handler would not match and the escaping exception would
    // fail the test.
    try {
        std::rethrow_exception(fout.Binnen());
    } catch (const InOutFout& binnen) {
        EXPECT_EQ(binnen.Bericht(), QStringLiteral("SQLITE_FULL"));
    }
}
