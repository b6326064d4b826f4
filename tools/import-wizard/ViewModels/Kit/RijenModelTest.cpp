/*
 * Checks that RijenModel announces its changes correctly and keeps replaced rows alive until
 * deferred deletion. The first test follows the rows and the count signal through a series of
 * replacements and additions; the second watches one old row through a QPointer.
 */
#include "ViewModels/Kit/RijenModel.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Wizard;

namespace {

std::vector<std::unique_ptr<QObject>> Rijen(std::initializer_list<const char*> namen)
{
    std::vector<std::unique_ptr<QObject>> rijen;
    for (const char* naam : namen) {
        rijen.push_back(std::make_unique<QObject>());
        rijen.back()->setObjectName(QString::fromLatin1(naam));
    }
    return rijen;
}

} // namespace

TEST(RijenModel, VervangenEnToevoegenHoudenHetModelGeldig)
{
    RijenModel model;
    // Watches the model's signals from here on and aborts the test when they break the item model
    // contract.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy aantal(&model, &RijenModel::aantalChanged);

    model.Vervang(Rijen({"a", "b"}));
    model.VoegToe(Rijen({"c"}));
    model.VoegToe({});
    ASSERT_EQ(model.rowCount(), 3);
    // The count went from 0 to 2 and then to 3; the empty addition raised nothing.
    EXPECT_EQ(aantal.count(), 2);
    const auto rij = model.data(model.index(2), RijenModel::RijRol).value<QObject*>();
    ASSERT_NE(rij, nullptr);
    EXPECT_EQ(rij->objectName(), QStringLiteral("c"));
    // Row 3 is past the end, so index gives an invalid index and data an empty value.
    EXPECT_FALSE(model.data(model.index(3), RijenModel::RijRol).isValid());
    EXPECT_EQ(model.roleNames().value(RijenModel::RijRol), QByteArrayLiteral("rij"));

    model.Vervang(Rijen({"x", "y", "z"}));
    EXPECT_EQ(aantal.count(), 2) << "the same number of rows";
    model.Vervang({});
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(aantal.count(), 3);
}

TEST(RijenModel, OudeRijenGaanPasNaDeResetWeg)
{
    RijenModel model;
    model.Vervang(Rijen({"a"}));
    QPointer<QObject> oud = model.Rij(0);
    model.Vervang(Rijen({"b"}));
    EXPECT_FALSE(oud.isNull()) << "a delegate may still hold it";
    // No event loop runs here, so the deferred deletions must be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(oud.isNull());
}
