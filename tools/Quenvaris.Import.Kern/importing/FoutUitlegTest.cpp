// The failures users meet most reach the window in the user's language: each
// case makes the failure through the real reader or check, and every language
// but Dutch words it without a Dutch sentence, keeping the low-level detail.
// The Dutch table shows the core's own sentence unchanged.

#include "basis/Sqlite.h"
#include "exchange/UitwisselLezer.h"
#include "importing/DatabaseSchrijver.h"
#include "importing/ImportUitvoerder.h"
#include "model/BronLeesFoutException.h"
#include "model/FoutHerkenning.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/WerkRoot.h"
#include "texts/Taal.h"
#include "textformats/AafBron.h"
#include "textformats/QuickchartBron.h"
#include "textformats/TekstDatumWaarden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include <unistd.h>

using namespace Kern;
using namespace Qt::StringLiterals;

namespace {

// Writes the bytes unchanged, so a case decides on encoding and line ends itself. The QFile closes
// when the function returns, which flushes its buffer before a reader opens the path.
QString Schrijf(const Kern::Test::WerkRoot& root, const QString& naam, const QByteArray& bytes)
{
    const QString pad = root.In(naam);
    QDir().mkpath(root.Pad());
    QFile bestand(pad);
    // A short write throws too; otherwise a case could fail on a file cut off by accident and seem
    // to prove something else.
    if (!bestand.open(QIODevice::WriteOnly) || bestand.write(bytes) != bytes.size())
        throw InOutFout(QStringLiteral("testbestand niet geschreven: ") + pad);
    return pad;
}

// A valid header and one complete subject, then a cut inside the name of the second. The text is
// 94 bytes long, and the test expects that number as the detail of the failure.
QByteArray ZodxBegin()
{
    return R"({"format":"zodx","version":1,"subjects":[{"id":1,"name":"Anna","charts":[]},{"id":2,"name":"Be)";
}

// One row of the table below. A maak that returns null says that the failure cannot be made on
// this machine; the test accepts that for the two reasons that depend on the system and fails for
// the others.
struct FoutGeval {
    const char* naam;
    FoutReden reden;
    // Makes the failure and hands it back; the root is the case's own folder.
    std::function<std::exception_ptr(const Kern::Test::WerkRoot&)> maak;
    // What of the detail must stand in every language.
    QString detail;
};
// GoogleTest finds this through the argument's type and prints the case name instead of the raw
// bytes of the struct.
inline void PrintTo(const FoutGeval& g, std::ostream* os) { *os << g.naam; }

template <class Actie>
std::exception_ptr Vang(Actie actie)
{
    // Turns a throw into a value that a case can return and the test can rethrow later. Null means
    // that the action ended without throwing.
    try {
        actie();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

// A file this process may not read, or none where there is no such file: one of
// its own without any rights, or, for root, whom file rights do not stop, a
// write-only attribute of the kernel's.
std::optional<QString> OnleesbaarBestand(const Kern::Test::WerkRoot& root)
{
    // Root may read a file whatever its permission bits say, so the file without rights serves for
    // other users only.
    if (geteuid() != 0) {
        const QString pad = Schrijf(root, u"geheim.zodx"_s, "{}");
        QFile::setPermissions(pad, {});
        return pad;
    }
    for (const QString& pad : {u"/sys/bus/pci/rescan"_s, u"/sys/bus/platform/uevent"_s, u"/sys/bus/cpu/uevent"_s}) {
        QFile bestand(pad);
        // Being present is not enough: the path counts only if opening it for reading really fails
        // here. A container may lack these files or show them differently, and then the case is
        // skipped.
        if (QFileInfo(pad).isFile() && !bestand.open(QIODevice::ReadOnly))
            return pad;
    }
    return std::nullopt;
}

// A file that opens but whose first read fails in the system: this process's
// memory at address 0, which is never mapped.
const QString OnleesbareInhoud = u"/proc/self/mem"_s;

std::exception_ptr LeesZodx(const Kern::Test::WerkRoot& root, const QByteArray& inhoud)
{
    // The name ends in .zodx because the case with a wrong root expects that ending in the
    // message.
    const QString pad = Schrijf(root, u"kop.zodx"_s, inhoud);
    return Vang([&] { UitwisselLezer({}, {}, {}, {}, {}, {}, {}, root.Pad()).Lees(pad, nullptr, {}); });
}

// A failure the wizard meets unexpectedly while it reads a source, wrapped as
// it wraps one.
template <class Actie>
std::exception_ptr OnverwachtBijHetLezen(Actie actie)
{
    // The action has to throw: rethrow_exception below may not be given a null pointer.
    const std::exception_ptr binnen = Vang(actie);
    QString bericht;
    try {
        // A Fout supplies its own message and another standard exception its what(). Any other
        // type would leave this function.
        std::rethrow_exception(binnen);
    } catch (const Fout& f) {
        bericht = f.Bericht();
    } catch (const std::exception& f) {
        bericht = QString::fromUtf8(f.what());
    }
    // The caught exception travels along as the inner one, so the original stays reachable behind
    // the wrapper.
    return std::make_exception_ptr(
        BronLeesFoutException(BronLeesFoutException::Onverwacht, bericht, 0, 0, bericht, binnen));
}

// Words that only a Dutch sentence holds.
const QStringList DutchWoorden{u"niet"_s, u"geen"_s, u"het "_s, u"bestand"_s, u"Kon "_s, u"mislukt"_s,
                               u"Ongeldige"_s, u"gewoon"_s, u"staan"_s, u"uitvoeren"_s, u"onverwacht"_s};

class FoutUitlegInElkeTaal : public testing::TestWithParam<FoutGeval> {};

// Follows a failure along the whole path: the case makes it, HerkenFout turns it into a reason
// with a detail, and each language table words that result.
TEST_P(FoutUitlegInElkeTaal, GeenNederlandseZinBuitenHetNederlands)
{
    const FoutGeval& geval = GetParam();
    const Kern::Test::WerkRoot root;
    const std::exception_ptr fout = geval.maak(root);
    // A null pointer excuses only the case that needs an unreadable file; in other cases it
    // reaches the assertion below and fails.
    if (!fout && geval.reden == FoutReden::GeenLeestoegang)
        GTEST_SKIP() << "no file here that this process may not read";
    // Here the path itself must be missing. If it exists and still gives no failure, the test
    // fails instead of being skipped.
    if (!fout && geval.reden == FoutReden::BestandLeesFout && !QFileInfo::exists(OnleesbareInhoud))
        GTEST_SKIP() << "no " << OnleesbareInhoud.toStdString() << " here";
    ASSERT_TRUE(fout) << "no failure";
    QString bericht;
    try {
        // The message is kept for the output of the assertion below. An exception that is no Fout
        // passes this catch and fails the test.
        std::rethrow_exception(fout);
    } catch (const Fout& f) {
        bericht = f.Bericht();
    }
    const std::optional<FoutUitleg> uitleg = HerkenFout(fout);
    ASSERT_TRUE(uitleg.has_value()) << bericht.toStdString();
    EXPECT_EQ(uitleg->Reden, geval.reden);
    // A cut exchange file names the byte where it ends.
    if (geval.reden == FoutReden::ZodxGeenJson) {
        // The cut file is 94 bytes long, so the detail must read "94".
        EXPECT_EQ(uitleg->Detail, QString::number(ZodxBegin().size()));
    }

    for (const IImportTeksten* tabel : Taal::Alle()) {
        SCOPED_TRACE(tabel->TaalCode().toStdString());
        const QString tekst = tabel->FoutUitlegTekst(*uitleg);
        // The low-level detail stays, in every language. A file's detail joins
        // its path and the system's message, which the core's sentence has apart.
        const bool bestandsDetail =
            uitleg->Reden == FoutReden::GeenLeestoegang || uitleg->Reden == FoutReden::BestandLeesFout;
        // Leaves out one combination: a file failure in Dutch. The fixed fragment of the case is
        // still required there by the next check.
        if (!bestandsDetail || tabel->TaalCode() != u"nl"_s) {
            EXPECT_TRUE(tekst.contains(uitleg->Detail)) << tekst.toStdString();
        }
        EXPECT_TRUE(tekst.contains(geval.detail)) << tekst.toStdString();
        if (tabel->TaalCode() == u"nl"_s) {
            // Dutch ends here: its text must equal the core's sentence, and the word list below
            // would reject it.
            EXPECT_EQ(tekst, uitleg->Bericht);
            continue;
        }
        // Searches for parts of text, with regard to case. The message may quote a path, so the
        // file name of a new case must not contain a word from the list, such as "bestand".
        for (const QString& woord : DutchWoorden)
            EXPECT_FALSE(tekst.contains(woord)) << tekst.toStdString();
    }
}

// The last argument makes the test name from naam, so each name must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, FoutUitlegInElkeTaal,
    testing::Values(
        FoutGeval{"ZodxAfgekapt", FoutReden::ZodxGeenJson,
                  [](const Kern::Test::WerkRoot& root) {
                      const QString pad = Schrijf(root, u"afgekapt.zodx"_s, ZodxBegin());
                      return Vang([&] { UitwisselLezer({}, {}, {}, {}, {}, {}, {}, root.Pad()).Lees(pad, nullptr, {}); });
                  },
                  QString()},
        FoutGeval{"ZodxGeenUtf8", FoutReden::ZodxGeenUtf8,
                  [](const Kern::Test::WerkRoot& root) {
                      // The single byte E9 is an é in Latin-1. In UTF-8 it opens a sequence of
                      // three bytes, but a quotation mark follows, so the text is invalid. The
                      // byte stands in an ordinary literal between two raw ones because a raw
                      // literal does not process escapes.
                      const QString pad = Schrijf(
                          root, u"latijn.zodx"_s,
                          R"({"format":"zodx","version":1,"subjects":[{"id":1,"name":"Ren)" "\xe9" R"(","charts":[]}]})");
                      return Vang([&] { UitwisselLezer({}, {}, {}, {}, {}, {}, {}, root.Pad()).Lees(pad, nullptr, {}); });
                  },
                  u".zodx"_s},
        FoutGeval{"AafKleineLetters", FoutReden::GeenAafRecords,
                  [](const Kern::Test::WerkRoot& root) {
                      // The lines are laid out as records, but their tags #a93 and #b93 are in
                      // lower case and therefore do not count, which leaves a file without
                      // records.
                      const QString pad = Schrijf(root, u"klein.aaf"_s,
                                                  "#a93:Anna,*,f,1.1.1980,12:00,Delft,NL\r\n"
                                                  "#b93:*,52n01,4e22,1hE00,0\r\n");
                      return Vang([&] { AafBron(root.Pad()).Lees(pad, nullptr, {}); });
                  },
                  u"AAF"_s},
        FoutGeval{"QuickchartZonderRegels", FoutReden::GeenQuickchartRegels,
                  [](const Kern::Test::WerkRoot& root) {
                      // The file is not empty but holds line ends only, so there is no record to
                      // read.
                      const QString pad = Schrijf(root, u"leeg.qcd"_s, "\r\n\r\n");
                      return Vang([&] { QuickchartBron(root.Pad()).Lees(pad, nullptr, {}); });
                  },
                  u"Quick*Chart"_s},
        FoutGeval{"MapAlsBron", FoutReden::BestandNietGevonden,
                  [](const Kern::Test::WerkRoot& root) {
                      // The path exists, but as a folder; the reader must report it as a file that
                      // was not found.
                      const QString map = root.MaakMap(u"map.aaf"_s);
                      return Vang([&] { AafBron(root.Pad()).Lees(map, nullptr, {}); });
                  },
                  u"map.aaf"_s},
        FoutGeval{"DoelIsGeenDatabase", FoutReden::GeenDatabase,
                  [](const Kern::Test::WerkRoot& root) {
                      // SQLite would take a file of zero bytes for a new, empty database. These
                      // 4096 bytes are enough for a header, and it is a wrong one.
                      const QString pad = Schrijf(root, u"astrologie.db"_s, QByteArray(4096, 'x'));
                      return Vang([&] { ImportUitvoerder::ControleerDoel(DatabaseSchrijver({}, pad)); });
                  },
                  u"file is not a database"_s},
        FoutGeval{"DatabaseBezet", FoutReden::DatabaseBezet,
                  [](const Kern::Test::WerkRoot&) {
                      // Built directly, so no second connection has to hold a lock; 5 is SQLite's
                      // SQLITE_BUSY. The bare system message is passed apart from the Dutch
                      // sentence, so other languages can quote it without "mislukt".
                      return std::make_exception_ptr(SqliteFout(5, 5, u"SQL-stap mislukt: database is locked"_s,
                                                                u"database is locked"_s));
                  },
                  u"database is locked"_s},
        // Reading a source file, its exchange header, and failures of no known kind.
        FoutGeval{"GeenLeestoegang", FoutReden::GeenLeestoegang,
                  [](const Kern::Test::WerkRoot& root) -> std::exception_ptr {
                      // The lambda names its return type because one branch gives nullptr and the
                      // other an exception_ptr, which could not be deduced together.
                      const std::optional<QString> pad = OnleesbaarBestand(root);
                      if (!pad)
                          return nullptr;
                      return Vang([&] { UitwisselLezer({}, {}, {}, {}, {}, {}, {}, root.Pad()).Lees(*pad, nullptr, {}); });
                  },
                  u"/"_s},
        FoutGeval{"InvoerUitvoerFout", FoutReden::BestandLeesFout,
                  [](const Kern::Test::WerkRoot& root) -> std::exception_ptr {
                      if (!QFileInfo::exists(OnleesbareInhoud))
                          return nullptr;
                      return Vang([&] { AafBron(root.Pad()).Lees(OnleesbareInhoud, nullptr, {}); });
                  },
                  OnleesbareInhoud},
        FoutGeval{"ZodxWortelGeenObject", FoutReden::ZodxWortelGeenObject,
                  [](const Kern::Test::WerkRoot& root) { return LeesZodx(root, "[]"); }, u".zodx"_s},
        FoutGeval{"ZodxFormatOntbreekt", FoutReden::ZodxFormatOntbreekt,
                  [](const Kern::Test::WerkRoot& root) { return LeesZodx(root, R"({"version":1,"subjects":[]})"); },
                  u"format"_s},
        FoutGeval{"ZodxAnderFormaat", FoutReden::ZodxAnderFormaat,
                  [](const Kern::Test::WerkRoot& root) {
                      // The rest of the header is correct, so the format is the one thing to
                      // refuse, and the message must quote the value that was found.
                      return LeesZodx(root, R"({"format":"zodiac","version":1,"subjects":[]})");
                  },
                  u"zodiac"_s},
        FoutGeval{"ZodxVersieOngeldig", FoutReden::ZodxVersieOngeldig,
                  [](const Kern::Test::WerkRoot& root) {
                      // The version is present and a number, but 0 is not accepted.
                      return LeesZodx(root, R"({"format":"zodx","version":0,"subjects":[]})");
                  },
                  u"version"_s},
        FoutGeval{"ZodxSubjectsOntbreekt", FoutReden::ZodxSubjectsOntbreekt,
                  [](const Kern::Test::WerkRoot& root) { return LeesZodx(root, R"({"format":"zodx","version":1})"); },
                  u"subjects"_s},
        FoutGeval{"ZodxFoldersGeenLijst", FoutReden::ZodxFoldersGeenLijst,
                  [](const Kern::Test::WerkRoot& root) {
                      // An object where a list belongs. The subjects are a proper list, so the
                      // message has to be about the folders.
                      return LeesZodx(root, R"({"format":"zodx","version":1,"folders":{},"subjects":[]})");
                  },
                  u"folders"_s},
        FoutGeval{"ZodxDubbeleNaam", FoutReden::ZodxDubbeleNaam,
                  [](const Kern::Test::WerkRoot& root) {
                      // Both values are the same, and yet the repeated name is an error.
                      return LeesZodx(root, R"({"format":"zodx","version":1,"version":1,"subjects":[]})");
                  },
                  u"version"_s},
        FoutGeval{"OnverwachtInDeKern", FoutReden::Onverwacht,
                  [](const Kern::Test::WerkRoot&) {
                      return OnverwachtBijHetLezen([] {
                          DatumTijd datum;
                          // The cast passes a value for the order that makes this call throw
                          // instead of reporting an unreadable date, which gives a failure from
                          // the core's own code.
                          TekstDatumWaarden::ProbeerNumeriekMetVolgorde(u"1/2/1980", static_cast<TekstDatumVolgorde>(9),
                                                                         datum);
                      });
                  },
                  QString()},
        FoutGeval{"OnverwachtBuitenDeKern", FoutReden::Onverwacht,
                  [](const Kern::Test::WerkRoot&) {
                      // Calling an empty std::function throws std::bad_function_call. That
                      // exception comes from the standard library, so its message is taken from
                      // what().
                      return OnverwachtBijHetLezen([] { std::function<void()>()(); });
                  },
                  u"bad_function_call"_s}),
    [](const auto& info) { return std::string(info.param.naam); });

} // namespace
