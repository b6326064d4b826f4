/*
 * Checks the lock-out sentence for the pincode and the master password in four languages, word for
 * word. Each case carries the text before and after the time, and the test puts the expected time
 * in between. The master text is only compared with the pincode text, so the wording is fixed in
 * one place.
 */
#include "Teksten/ExchangeTaal.h"
#include "Teksten/Opbouw.h"
#include "testsupport/QtPrinters.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <string>

using namespace Quenvaris::Exchange::Teksten;
using namespace Qt::StringLiterals;

namespace {

struct VergrendeldGeval {
    // The code handed to ExchangeTaal::VoorCode, also used as the test's name suffix.
    const char* taal;
    // Includes the space before the time; na likewise starts with one where the language needs it.
    QString voor;
    QString na;
};

// GoogleTest finds this by overload and prints the language code instead of the raw bytes of the
// struct.
inline void PrintTo(const VergrendeldGeval& geval, std::ostream* os) { *os << geval.taal; }

class VergrendeldTekst : public ::testing::TestWithParam<VergrendeldGeval> {
protected:
    // The lock-out time follows the system locale, which the process read at
    // start; the texts below assume the ":" of every locale the program speaks.
    void SetUp() override
    {
        if (Opbouw::TijdScheiding(QLocale::system()) != u":"_s)
            GTEST_SKIP() << "the system locale separates hours and minutes otherwise than with \":\"";
    }

    const IExchangeTeksten& Tabel() const { return ExchangeTaal::VoorCode(QString::fromLatin1(GetParam().taal)); }
};

TEST_P(VergrendeldTekst, NoemtDeTijdInUrenMinutenEnSeconden)
{
    // Single-digit minutes and seconds show that zeros are padded: 14:05:09, not 14:5:9.
    const QDateTime tot(QDate(2026, 3, 4), QTime(14, 5, 9));
    EXPECT_EQ(Tabel().PincodeVergrendeldTekst(tot), GetParam().voor + u"14:05:09"_s + GetParam().na);
    // Midnight must keep all its zeros.
    const QDateTime middernacht(QDate(2026, 3, 5), QTime(0, 0, 0));
    EXPECT_EQ(Tabel().PincodeVergrendeldTekst(middernacht), GetParam().voor + u"00:00:00"_s + GetParam().na);
}

TEST_P(VergrendeldTekst, MasterpasswoordGeeftDezelfdeTekst)
{
    for (const QTime& tijd : {QTime(14, 5, 9), QTime(0, 0, 0), QTime(23, 59, 59)}) {
        const QDateTime tot(QDate(2026, 3, 4), tijd);
        EXPECT_EQ(Tabel().MasterVergrendeldTekst(tot), Tabel().PincodeVergrendeldTekst(tot));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Talen, VergrendeldTekst,
    ::testing::Values(VergrendeldGeval{"en", u"Too many incorrect attempts. Try again at "_s, u"."_s},
                      VergrendeldGeval{"nl", u"Te veel foute pogingen. Probeer het om "_s, u" opnieuw."_s},
                      VergrendeldGeval{"de", u"Zu viele falsche Versuche. Versuchen Sie es um "_s, u" erneut."_s},
                      VergrendeldGeval{"fr", u"Trop de tentatives incorrectes. Réessayez à "_s, u"."_s}),
    [](const auto& info) { return std::string(info.param.taal); });

} // namespace
