/*
 * Checks the link opener with a starter that records addresses instead of starting a browser. The
 * fixture supplies an item inside a window, the list of opened addresses and a chosen answer, so a
 * test can tell a refusal before the starter from an answer given by it.
 */
#include "Host/VensterLinkOpener.h"

#include "basis/Fouten.h"
#include "exchange/ZodxInformatie.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/SpoorOpvanger.h"

#include <QQuickWindow>

#include <gtest/gtest.h>

using namespace Wizard;

namespace {

class VensterLinkOpenerTest : public ::testing::Test {
protected:
    // Without this parent the item would be in no window, and the opener would stop before it
    // looks at the address.
    VensterLinkOpenerTest() { m_item.setParentItem(m_venster.contentItem()); }

    // The starter captures the fixture, so the opener must not outlive the test.
    VensterLinkOpener Opener(bool antwoord = true)
    {
        return VensterLinkOpener(&m_item, [this, antwoord](const QUrl& adres) {
            m_geopend << adres.toString();
            return antwoord;
        });
    }

    QQuickWindow m_venster;
    QQuickItem m_item;
    QStringList m_geopend;
};

TEST_F(VensterLinkOpenerTest, ZonderVensterGeeftHetOnwaarMetEenWaarschuwing)
{
    QQuickItem los;
    VensterLinkOpener opener(&los, [this](const QUrl& adres) {
        m_geopend << adres.toString();
        return true;
    });
    Kern::Test::SpoorOpvanger spoor;

    EXPECT_FALSE(opener.OpenAsync(QStringLiteral("https://example.org/")));
    // This one has the default starter, yet no browser opens: the check for a window comes first.
    EXPECT_FALSE(VensterLinkOpener(nullptr).OpenAsync(QStringLiteral("https://example.org/")));

    EXPECT_EQ(spoor.Regels(),
              QStringList(2, QStringLiteral("[Zodx] Geen venster met een launcher gevonden om https://example.org/ te openen.")));
    EXPECT_TRUE(m_geopend.isEmpty());
}

TEST_F(VensterLinkOpenerTest, GeeftEenWebadresDoorEnHetAntwoordTerug)
{
    EXPECT_TRUE(Opener(true).OpenAsync(QStringLiteral("https://example.org/zodx?taal=nl")));
    EXPECT_FALSE(Opener(false).OpenAsync(QStringLiteral("http://example.org/")));
    EXPECT_EQ(m_geopend, (QStringList{QStringLiteral("https://example.org/zodx?taal=nl"),
                                      QStringLiteral("http://example.org/")}));
}

class GeenWebadres : public VensterLinkOpenerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(GeenWebadres, BereiktDeStarterNooit)
{
    const QString adres = QString::fromUtf8(GetParam());
    EXPECT_THROW(Opener().OpenAsync(adres), Kern::ArgumentFout);
    EXPECT_TRUE(m_geopend.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Adressen, GeenWebadres,
                         ::testing::Values("file:///etc/passwd", "javascript:x", "a/b", "", "https://",
                                           "mailto:iemand@example.org", "ftp://example.org/", "/usr/bin/xterm",
                                           "https://exa mple.org/"));

TEST_F(VensterLinkOpenerTest, DeInformatiepaginaMaaktVanEenWeigeringOnwaar)
{
    // The starter fails here by throwing; the information page has to turn that into false and one
    // trace line.
    VensterLinkOpener weigert(&m_item, [](const QUrl&) -> bool { throw Kern::InOutFout(QStringLiteral("geen browser")); });
    Kern::Test::SpoorOpvanger spoor;

    EXPECT_FALSE(Kern::ZodxInformatie::OpenAsync(&weigert));
    EXPECT_EQ(spoor.Regels().size(), 1);
}

} // namespace
