#include "Views/HoofdWeergave.h"

#include <gtest/gtest.h>

#include <QFile>

namespace Quenvaris::Exchange {
namespace {

// The view lives in a static library's resources: the program finds it only
// when the library's resource objects are linked in.
TEST(HoofdWeergave, LigtInDeBronnen)
{
    const QUrl adres = HoofdWeergaveAdres();
    EXPECT_TRUE(QFile::exists(QLatin1Char(':') + adres.path())) << adres.toString().toStdString();
}

} // namespace
} // namespace Quenvaris::Exchange
