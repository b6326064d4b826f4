/*
 * Checks that the object which offers the texts to QML matches the language tables, and that it
 * follows a change of language. The first test compares its properties with the list from
 * ExchangeLeden, the second switches the language through the main view model.
 */
#include "ViewModels/ExchangeTekstenObject.h"

#include "Teksten/ExchangeTaal.h"
#include "Teksten/testhulp/ExchangeLeden.h"
#include "ViewModels/HoofdViewModel.h"
#include "ViewModels/testhulp/HoofdVoorTests.h"

#include "testsupport/DoelDatabaseBouwer.h"

#include <QMetaProperty>
#include <QSet>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace Quenvaris::Exchange {
namespace {

using Teksten::TestHulp::ExchangeLeden;

// The member "Kop" becomes the property "kop": only the first letter changes. The name must not be
// empty.
QByteArray PropertyNaam(const std::string& lid)
{
    QByteArray naam = QByteArray::fromStdString(lid);
    naam[0] = static_cast<char>(QChar::toLower(static_cast<char32_t>(naam[0])));
    return naam;
}

// Every text without arguments, and nothing else, is a property whose value
// is the table's own, in each language.
TEST(ExchangeTekstenObject, EveryFixedTextIsAPropertyWithTheTablesValue)
{
    QSet<QByteArray> verwacht;
    for (const auto& lid : ExchangeLeden())
        if (lid.letterlijk)
            verwacht.insert(PropertyNaam(lid.naam));
    QSet<QByteArray> eigenschappen;
    const QMetaObject& meta = ExchangeTekstenObject::staticMetaObject;
    // Counting starts at the class's own first property, so inherited ones such as QObject's
    // objectName stay out of the comparison.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        eigenschappen.insert(meta.property(i).name());
    EXPECT_EQ(eigenschappen, verwacht);

    for (const char* code : {"nl", "en", "de", "fr"}) {
        const auto& tabel = Teksten::ExchangeTaal::VoorCode(QLatin1String(code));
        ExchangeTekstenObject object(tabel);
        for (const auto& lid : ExchangeLeden()) {
            if (!lid.letterlijk)
                continue;
            // Reading by name goes through the meta-object, the way QML finds a property.
            EXPECT_EQ(object.property(PropertyNaam(lid.naam).constData()).toString(), lid.tekst(tabel).value())
                << code << " " << lid.naam;
        }
    }
}

TEST(ExchangeTekstenObject, TheViewModelsObjectFollowsTheLanguageWithOneSignal)
{
    Kern::Test::DoelDatabaseBouwer bouwer;
    bouwer.Sluit();
    auto hoofd = Quenvaris::Exchange::Test::MaakHoofd(bouwer.Pad());
    auto* teksten = hoofd->exchangeTeksten();
    ASSERT_NE(teksten, nullptr);
    EXPECT_EQ(teksten->kop(), Quenvaris::Exchange::Test::Engels().Kop());
    // The spy is made after loading, so it counts only the signals of the switches below.
    QSignalSpy gewijzigd(teksten, &ExchangeTekstenObject::gewijzigd);

    hoofd->setIsFrans(true);
    EXPECT_EQ(gewijzigd.count(), 1);
    EXPECT_EQ(teksten->kop(), Teksten::ExchangeTaal::VoorCode(QStringLiteral("fr")).Kop());
    EXPECT_EQ(teksten->taalCode(), QStringLiteral("fr"));

    // The count stays at 1, so setting the same language sends no second signal.
    hoofd->setIsFrans(true);
    EXPECT_EQ(gewijzigd.count(), 1) << "the same language again changes nothing";
    EXPECT_EQ(hoofd->exchangeTeksten(), teksten) << "one object for the view model's life";
}

} // namespace
} // namespace Quenvaris::Exchange
