/*
 * Tests the search box, the house system list and the information link of the main view against
 * the state of hoofd. The search tests type real keys and let Typ wait for the answer, which
 * arrives through the event loop. The list is tested closed, with choices passed both ways, and
 * open, with a click on an option in its popup. The link test runs once for each kind of opener,
 * which is put in place before the view loads.
 */
#include "Views/testhulp/HoofdWeergaveVoorTests.h"

#include "ViewModels/HuizenSysteemOptie.h"
#include "ViewModels/SelectiePersoonRij.h"

#include "exchange/IExterneLinkOpener.h"

#include <QDeadlineTimer>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace Quenvaris::Exchange {
namespace {

using Test::HoofdWeergaveTest;
using Stap = HoofdViewModel::ExportStap;

class Zoeken : public HoofdWeergaveTest {
protected:
    void SetUp() override
    {
        HoofdWeergaveTest::SetUp();
        // Set before anything is typed, so that the tests do not sit out the pause that normally
        // comes before a search.
        hoofd->ZoekVertraging = std::chrono::milliseconds(0);
        ASSERT_NE(Laad(), nullptr);
        NaarExportStap(Stap::Selectie);
        hoofd->setEenSelectieGekozen(true);
        Vernieuw();
    }

    // Types into the search box as a user would and waits for the answer.
    void Typ(const QString& tekst)
    {
        auto* veld = Zoek("ZoekVeld");
        BrengInBeeld(veld);
        veld->forceActiveFocus(Qt::TabFocusReason);
        // Read before the first key, so that a search started while typing is noticed as a change
        // of generation.
        const auto generatie = hoofd->ZoekGeneratie();
        // Keys are sent as Latin-1 characters, so `tekst` has to stay within that set.
        for (const QChar teken : tekst)
            QTest::keyClick(&m_venster, teken.toLatin1());
        // Both waits below share this one limit of 5000 ms. When it runs out, Typ returns without
        // a failure of its own, and the caller's checks show what is missing.
        QDeadlineTimer grens(5000);
        // A new generation alone is not enough, because each letter may start a search. For "Anna"
        // the wait goes on until the search text is the full word and not "Ann".
        while ((hoofd->ZoekGeneratie() == generatie || hoofd->zoekTekst() != tekst) && !grens.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        bool klaar = false;
        QObject::connect(hoofd.get(), &HoofdViewModel::zoekResultatenChanged, hoofd.get(), [&] { klaar = true; },
                         Qt::SingleShotConnection);
        while (!klaar && !grens.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        Vernieuw();
    }
};

TEST_F(Zoeken, TypedTextSearchesAndAHitCanBeTicked)
{
    Typ(QStringLiteral("Anna"));
    EXPECT_EQ(hoofd->zoekTekst(), QStringLiteral("Anna"));
    ASSERT_TRUE(hoofd->heeftZoekResultaten());
    EXPECT_TRUE(Zichtbaar(Zoek("ZoekResultaten")));
    EXPECT_FALSE(Zichtbaar(Zoek("ZoekGeenResultaat")));
    // The search is limited to the results list because rows in the folder tree are also named
    // PersoonRij.
    const auto treffers = ZoekAlle("PersoonRij", Zoek("ZoekResultaten"));
    ASSERT_FALSE(treffers.empty());
    // The view-model row is taken before the click, so the tick is checked on the person that was
    // clicked.
    auto* rij = treffers.front()->property("rij").value<SelectiePersoonRij*>();
    EXPECT_TRUE(treffers.front()->property("text").toString().contains(QStringLiteral("Anna")));

    Klik(treffers.front());
    EXPECT_TRUE(rij->isGeselecteerd());
}

TEST_F(Zoeken, TextWithoutHitsSaysSo)
{
    Typ(QStringLiteral("Qwxyz"));
    // The list of hits and the message replace each other: one hides when the other shows.
    EXPECT_FALSE(Zichtbaar(Zoek("ZoekResultaten")));
    EXPECT_TRUE(Zichtbaar(Zoek("ZoekGeenResultaat")));
}

// The drop-down list shows the view model's choice and writes the user's back.
TEST_F(HoofdWeergaveTest, TheHouseSystemListShowsAndWritesTheChoice)
{
    ASSERT_NE(Laad(), nullptr);
    NaarExportStap(Stap::BronFormaat);
    hoofd->setGekozenFormaat(Formaat(QStringLiteral("zodx")));
    hoofd->setIsAnderProgramma(true);
    Vernieuw();
    auto* lijst = Zoek("HuizenSysteem");
    const auto& opties = hoofd->huizenSystemen()->Rijen();
    // Indexes 2 and 1 are used below, so at least three options are needed.
    ASSERT_GE(opties.size(), 3u);

    auto* derde = qobject_cast<HuizenSysteemOptieRij*>(opties[2]);
    hoofd->setGekozenHuizenSysteem(derde);
    Vernieuw();
    EXPECT_EQ(lijst->property("currentIndex").toInt(), 2);
    EXPECT_EQ(lijst->property("displayText").toString(), derde->naam());

    // Setting currentIndex from code does not emit `activated`, which a combo box sends for a
    // user's choice. The test therefore sets the index and then emits the signal, as picking the
    // second option would.
    lijst->setProperty("currentIndex", 1);
    QMetaObject::invokeMethod(lijst, "activated", Q_ARG(int, 1));
    Vernieuw();
    EXPECT_EQ(hoofd->gekozenHuizenSysteem(), opties[1]);
    EXPECT_EQ(lijst->property("displayText").toString(), qobject_cast<HuizenSysteemOptieRij*>(opties[1])->naam());

    Klik(Zoek("VlagFrans"));
    // The choice is asked from hoofd again, since the rows in `opties` and `derde` belong to the
    // options from before the switch.
    EXPECT_EQ(lijst->property("displayText").toString(), hoofd->gekozenHuizenSysteem()->naam())
        << "the options are replaced by the language switch; the list finds the choice again";
    // A combo box without a current entry has index -1, so this demands a real position in the new
    // list.
    EXPECT_GE(lijst->property("currentIndex").toInt(), 0);
}

// The open list shows every option by its name, the chosen one marked, and a
// click on another chooses it.
TEST_F(HoofdWeergaveTest, TheOpenHouseSystemListChoosesByClick)
{
    ASSERT_NE(Laad(), nullptr);
    NaarExportStap(Stap::BronFormaat);
    hoofd->setGekozenFormaat(Formaat(QStringLiteral("zodx")));
    hoofd->setIsAnderProgramma(true);
    Vernieuw();
    auto* lijst = Zoek("HuizenSysteem");
    Klik(lijst);
    // A popup is not an item itself, so it is read as a QObject, and its contentItem is the root
    // for the search below.
    auto* popup = lijst->property("popup").value<QObject*>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->property("visible").toBool());
    auto* popupInhoud = popup->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(popupInhoud, nullptr);
    // Gives the opened list time in the event loop to create its delegates before they are
    // collected.
    QTest::qWait(50);
    Vernieuw();

    std::vector<QQuickItem*> opties;
    std::function<void(QQuickItem*)> loop = [&](QQuickItem* item) {
        // Both conditions are needed: the bound row marks an option, and the delegate type leaves
        // out inner items that may expose the same row.
        if (item->property("rij").value<HuizenSysteemOptieRij*>() && item->inherits("QQuickItemDelegate"))
            opties.push_back(item);
        for (auto* kind : item->childItems())
            loop(kind);
    };
    loop(popupInhoud);
    ASSERT_GE(opties.size(), 2u);
    for (auto* optie : opties) {
        auto* rij = optie->property("rij").value<HuizenSysteemOptieRij*>();
        // Checked both ways: the chosen option must be highlighted and every other one must not
        // be.
        EXPECT_EQ(optie->property("highlighted").toBool(), rij == hoofd->gekozenHuizenSysteem()) << rij->naam().toStdString();
    }
    QQuickItem* ander = nullptr;
    // Hidden delegates are passed over because they cannot be clicked. The last one that fits is
    // kept.
    for (auto* optie : opties)
        if (optie->property("rij").value<HuizenSysteemOptieRij*>() != hoofd->gekozenHuizenSysteem() && optie->isVisible())
            ander = optie;
    ASSERT_NE(ander, nullptr);
    // Read before the click, so the checks do not need the delegate once the list has handled it.
    auto* gewenst = ander->property("rij").value<HuizenSysteemOptieRij*>();
    Klik(ander);
    EXPECT_EQ(hoofd->gekozenHuizenSysteem(), gewenst);
    EXPECT_EQ(lijst->property("displayText").toString(), gewenst->naam());
}

// An opener with a fixed outcome: it ignores the address and opens nothing, so the test decides
// whether the link succeeds.
class VasteOpener final : public Kern::IExterneLinkOpener {
public:
    explicit VasteOpener(bool lukt)
        : m_lukt(lukt)
    {
    }
    bool OpenAsync(const QString&) override { return m_lukt; }

private:
    bool m_lukt;
};

struct LinkGeval {
    const char* naam;
    // A function and not a ready object, so that each test run makes its own opener, or none at
    // all.
    std::function<std::shared_ptr<Kern::IExterneLinkOpener>()> opener;
    bool foutZichtbaar;
};

class ZodxLink : public HoofdWeergaveTest, public ::testing::WithParamInterface<LinkGeval> {};

TEST_P(ZodxLink, TheInformationLinkShowsItsFailureOnly)
{
    hoofd->LinkOpener = GetParam().opener();
    m_verwachteSporen.append(QStringLiteral("[Zodx]"));
    ASSERT_NE(Laad(), nullptr);
    NaarExportStap(Stap::BronFormaat);
    hoofd->setGekozenFormaat(Formaat(QStringLiteral("zodx")));
    Vernieuw();
    // No message may show before the click, otherwise the failing cases would prove nothing.
    EXPECT_FALSE(Zichtbaar(Zoek("ZodxLinkFout")));
    Klik(Zoek("ZodxInformatieKnop"));
    QCoreApplication::processEvents();
    Vernieuw();
    // One comparison covers both outcomes: the message must appear on failure and stay away on
    // success.
    EXPECT_EQ(Zichtbaar(Zoek("ZodxLinkFout")), GetParam().foutZichtbaar);
    if (GetParam().foutZichtbaar) {
        EXPECT_EQ(Zoek("ZodxLinkFout")->property("text").toString(), hoofd->zodxLinkFout());
    }
}

// An opener that returns true shows no message, while one that returns false and a null pointer
// both do. The last lambda makes `naam` the end of the test name, as in
// Openers/ZodxLink.TheInformationLinkShowsItsFailureOnly/Geopend, so names must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Openers, ZodxLink,
    ::testing::Values(LinkGeval {"Geopend", [] { return std::make_shared<VasteOpener>(true); }, false},
                      LinkGeval {"Geweigerd", [] { return std::make_shared<VasteOpener>(false); }, true},
                      LinkGeval {"GeenOpener", [] { return std::shared_ptr<Kern::IExterneLinkOpener>(); }, true}),
    [](const auto& info) { return std::string(info.param.naam); });

} // namespace
} // namespace Quenvaris::Exchange
