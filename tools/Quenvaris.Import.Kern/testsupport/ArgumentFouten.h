#pragma once

#include "basis/Fouten.h"
#include "testsupport/QtPrinters.h"

#include <gmock/gmock.h>

#include <type_traits>

namespace Kern::Test {

// Matches a failure whose message starts with, or contains, the given text.
MATCHER_P(BerichtBegintMet, begin, "whose message starts with \"" + QString(begin).toStdString() + "\"")
{
    *result_listener << "whose message is \"" << arg.Bericht().toStdString() << '"';
    return arg.Bericht().startsWith(begin);
}

MATCHER_P(BerichtBevat, deel, "whose message contains \"" + QString(deel).toStdString() + "\"")
{
    *result_listener << "whose message is \"" << arg.Bericht().toStdString() << '"';
    return arg.Bericht().contains(deel);
}

// Matches a call (a lambda without arguments) that fails with an argument
// failure of kind F naming the parameter; further matchers check the failure
// more closely:
//     EXPECT_THAT([&] { Doe(-1); }, FaaltOpArgument<ArgumentBuitenBereikFout>("index"));
template <class F = ArgumentFout, class... Verder>
auto FaaltOpArgument(const QString& parameter, Verder... verder)
{
    static_assert(std::is_base_of_v<ArgumentFout, F>, "an argument failure names its parameter");
    return ::testing::Throws<F>(
        ::testing::AllOf(::testing::Property("ParamNaam", &ArgumentFout::ParamNaam, ::testing::Eq(parameter)),
                         verder...));
}

} // namespace Kern::Test
