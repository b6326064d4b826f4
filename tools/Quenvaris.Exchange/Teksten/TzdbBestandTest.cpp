// The export report's note on the built-in time-zone data names the file the
// program looks for, as the import texts do, so that a user who puts that
// file in place sees the note go away.

#include "Teksten/ExchangeTaal.h"
#include "model/UitgebreideTzdbBron.h"
#include "texts/Taal.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <string>

using namespace Quenvaris::Exchange::Teksten;
using namespace Qt::StringLiterals;

namespace {

class ExportTzdbIngebouwd : public ::testing::TestWithParam<const char*> {};

TEST_P(ExportTzdbIngebouwd, NoemtHetZonebestandDatHetProgrammaLeest)
{
    const QString code = QString::fromLatin1(GetParam());
    const QString bestand = u"(resources/"_s + Kern::UitgebreideTzdbBron::BestandsNaam + u")"_s;
    const QString tekst = ExchangeTaal::VoorCode(code).ExportTzdbIngebouwd();
    EXPECT_TRUE(tekst.contains(bestand)) << tekst.toStdString();
    // The same file as the import side's note in the same language.
    EXPECT_TRUE(Kern::Taal::KiesVoor(code).RapportTzdbIngebouwd().contains(bestand));
    EXPECT_FALSE(tekst.contains(u"tzdb.nzd"_s)) << tekst.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Talen, ExportTzdbIngebouwd, ::testing::Values("nl", "en", "de", "fr"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
