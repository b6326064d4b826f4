#include "Views/BestandsDialogen.h"
#include "ViewModels/WizardViewModel.h"
#include "Views/WizardWeergave.h"

#include "basis/Fouten.h"
#include "basis/Spoor.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLocale>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QWindow>

#include <algorithm>

namespace Quenvaris::Exchange {

QString AlsNaamFilter(const BestandsFilter& filter)
{
    QString naam = filter.naam;
    naam.replace(QLatin1Char('('), QLatin1Char('[')).replace(QLatin1Char(')'), QLatin1Char(']'));
    return naam + QStringLiteral(" (") + filter.patronen.join(QLatin1Char(' ')) + QLatin1Char(')');
}

std::optional<QString> LokaalPad(const QUrl& adres)
{
    // A name typed into Qt Quick's own save dialog comes back as the bare
    // path of the file in the dialog's folder, without the file scheme.
    const bool kaalPad = adres.scheme().isEmpty() && adres.host().isEmpty() && !adres.path().isEmpty();
    if (!adres.isLocalFile() && !kaalPad)
        return std::nullopt;
    const QString pad = kaalPad ? adres.path() : adres.toLocalFile();
    if (pad.isEmpty() || !QFileInfo(pad).isAbsolute())
        return std::nullopt;
    return QDir::cleanPath(pad);
}

QString MetStandaardExtensie(const QString& pad, const QString& extensie)
{
    if (extensie.isEmpty())
        return pad;
    const QFileInfo info(pad);
    QString naam = info.fileName();
    while (naam.endsWith(QLatin1Char('.')))
        naam.chop(1);
    QString kern = naam;
    while (kern.startsWith(QLatin1Char('.')))
        kern.remove(0, 1);
    if (kern.contains(QLatin1Char('.')))
        return pad;
    return QDir(info.path()).filePath(naam + QLatin1Char('.') + extensie);
}

namespace {

// The item named `naam` of a dialog's own view: the Qt Quick dialog builds it
// among the window's items when it first opens. A closed dialog's items stay
// until it goes, so the visible one is taken.
QQuickItem* ZoekDialoogItem(QObject* dialoog, QWindow* venster, const QString& naam)
{
    const auto zichtbaar = [](const QList<QQuickItem*>& items) -> QQuickItem* {
        for (auto* item : items)
            if (item->isVisible())
                return item;
        return items.isEmpty() ? nullptr : items.front();
    };
    if (auto* item = zichtbaar(dialoog->findChildren<QQuickItem*>(naam)))
        return item;
    return venster ? zichtbaar(venster->findChildren<QQuickItem*>(naam)) : nullptr;
}

// The dialog's own view as a pop-up: the ancestor of its file list.
QObject* DialoogPopup(QObject* dialoog, QWindow* venster)
{
    if (auto* lijst = ZoekDialoogItem(dialoog, venster, QStringLiteral("fileDialogListView")))
        for (QObject* ouder = lijst->parent(); ouder; ouder = ouder->parent())
            if (ouder->inherits("QQuickPopup"))
                return ouder;
    return nullptr;
}

// The first item of `soort` (a class name of Qt's) in the tree under `wortel`.
QQuickItem* ZoekInBoom(QQuickItem* wortel, const char* soort)
{
    if (!wortel || wortel->inherits(soort))
        return wortel;
    for (auto* kind : wortel->childItems())
        if (auto* gevonden = ZoekInBoom(kind, soort))
            return gevonden;
    return nullptr;
}

// The dialog's own view as an item: the item of its pop-up that holds its
// file list.
QQuickItem* DialoogWortel(QObject* dialoog, QWindow* venster)
{
    QQuickItem* item = ZoekDialoogItem(dialoog, venster, QStringLiteral("fileDialogListView"));
    while (item && item->parentItem() && !item->parentItem()->inherits("QQuickOverlay"))
        item = item->parentItem();
    return item;
}

// Qt's dialog words two labels of its own, the name box's and the file-type
// list's, in English, and no translation that comes with Qt holds them: they
// take the window's language. (A translator of the application's would do it
// too, but installing one makes every open dialog put back its own button
// texts.)
void ZetEigenLabels(QObject* popup, const Teksten::IExchangeTeksten& teksten)
{
    for (auto* label : popup->findChildren<QQuickItem*>()) {
        if (!label->inherits("QQuickLabel"))
            continue;
        const QString tekst = label->property("text").toString();
        if (tekst == QLatin1String("File name"))
            label->setProperty("text", teksten.BestandsnaamLabel());
        else if (tekst == QLatin1String("Filter"))
            label->setProperty("text", teksten.BestandsfilterLabel());
    }
}

// The date of one row of the dialog's file list: the text that Qt's row writes
// its file's time in, with the default locale's short format.
QQuickItem* DatumTekst(QQuickItem* rij, const QString& standaard)
{
    for (auto* kind : rij->childItems()) {
        if (kind->inherits("QQuickText") && kind->property("text").toString() == standaard)
            return kind;
        if (auto* gevonden = DatumTekst(kind, standaard))
            return gevonden;
    }
    return nullptr;
}

// Where the keyboard was when a dialog opened: the control, and how it had
// come there (a control's focusReason), so that it comes back the same way.
struct Opener {
    QPointer<QQuickItem> item;
    Qt::FocusReason reden = Qt::OtherFocusReason;
};

Opener FocusVan(QWindow* venster)
{
    auto* quick = qobject_cast<QQuickWindow*>(venster);
    QQuickItem* item = quick ? quick->activeFocusItem() : nullptr;
    if (!item || item == quick->contentItem())
        return {};
    const QVariant reden = item->property("focusReason");
    return {item, reden.isValid() ? static_cast<Qt::FocusReason>(reden.toInt()) : Qt::OtherFocusReason};
}

// The keyboard back on `opener` once the dialog has gone, unless it went
// elsewhere meanwhile (a new page's first control); the window's root holds
// it when a closed pop-up leaves it nowhere.
void GeefFocusTerug(const Opener& opener)
{
    if (!opener.item)
        return;
    QMetaObject::invokeMethod(
        opener.item.data(),
        [item = opener.item, reden = opener.reden] {
            QQuickWindow* venster = item ? item->window() : nullptr;
            if (!venster || !item->isVisible() || !item->isEnabled())
                return;
            QQuickItem* nu = venster->activeFocusItem();
            if (nu && nu != venster->contentItem() && nu->isVisible())
                return;
            item->forceActiveFocus(reden);
        },
        Qt::QueuedConnection);
}

// One dialog from opening to the user's last word: the chosen item, with the
// default extension and the question before a file is replaced, or nothing.
// It lives as the dialog's child and ends the task when it goes.
class DialoogAfloop final : public QObject {
    Q_OBJECT

public:
    DialoogAfloop(QObject* dialoog, QWindow* venster, BestandsDialoogOpties opties,
                  Wizard::Taak<std::optional<QUrl>> taak)
        : QObject(dialoog)
        , m_dialoog(dialoog)
        , m_venster(venster)
        , m_opener(FocusVan(venster))
        , m_opties(std::move(opties))
        , m_taak(std::move(taak))
    {
    }

    ~DialoogAfloop() override
    {
        // A dialog that goes without closing (its window went) chose nothing;
        // the keyboard has no window to go back to.
        m_opener = {};
        Eindig(std::nullopt);
    }

    void Open(const QString& map, const QString& naam)
    {
        if (!map.isEmpty()) {
            m_dialoog->setProperty("currentFolder", QUrl::fromLocalFile(map));
            if (!naam.isEmpty())
                m_dialoog->setProperty("selectedFile", QUrl::fromLocalFile(QDir(map).filePath(naam)));
        }
        QMetaObject::invokeMethod(m_dialoog, "open");
        if (auto* popup = DialoogPopup(m_dialoog, m_venster)) {
            if (m_opties.teksten)
                ZetEigenLabels(popup, *m_opties.teksten);
        }
        QQuickItem* wortel = DialoogWortel(m_dialoog, m_venster);
        // The folder bar's field is a plain rectangle, white whatever the
        // palette: it takes the field colour of the theme's. The bar makes
        // its separators anew for each folder: each takes its colour.
        if (auto* balk = ZoekInBoom(wortel, "QQuickFolderBreadcrumbBar"); balk && balk != m_balk) {
            if (auto* veld = balk->property("background").value<QQuickItem*>())
                veld->setProperty("color", m_dialoog->property("mapBalkVeld"));
            m_balk = balk;
            connect(balk, SIGNAL(countChanged()), this, SLOT(KleurScheidingen()));
        }
        KleurScheidingen();
        // The name box's and the file-type list's edges are the QML side's.
        m_filterLijst = ZoekInBoom(wortel, "QQuickComboBox");
        if (m_filterLijst) {
            m_filterLijst->removeEventFilter(this);
            m_filterLijst->installEventFilter(this);
        }
        m_dialoog->setProperty("filterLijst", QVariant::fromValue(m_filterLijst.data()));
        m_dialoog->setProperty("naamVeld", QVariant::fromValue(ZoekDialoogItem(m_dialoog, m_venster,
                                                                               QStringLiteral("fileNameTextField"))));
        // The style draws the list's current item on a tint of the highlight,
        // not on the highlight itself: its text takes a colour that reads there.
        // The list makes its rows as they come into view: each writes its
        // date in the window's language.
        if (auto* lijst = ZoekDialoogItem(m_dialoog, m_venster, QStringLiteral("fileDialogListView"))) {
            if (auto* palet = lijst->property("palette").value<QObject*>())
                palet->setProperty("highlightedText", m_dialoog->property("lijstKeuzeTekst"));
            auto* rijen = lijst->property("contentItem").value<QQuickItem*>();
            if (rijen && rijen != m_rijen) {
                m_rijen = rijen;
                connect(rijen, &QQuickItem::childrenChanged, this, &DialoogAfloop::PlanDatums);
            }
            PlanDatums();
        }
        // After the dialog's own start, which puts the focus in its list.
        QMetaObject::invokeMethod(this, [this, naam] { NaOpenen(naam); }, Qt::QueuedConnection);
    }

    bool eventFilter(QObject* object, QEvent* gebeurtenis) override
    {
        if (object == m_filterLijst && m_dialoog) {
            if (gebeurtenis->type() == QEvent::KeyPress)
                m_dialoog->setProperty("filterPerToetsenbord", true);
            else if (gebeurtenis->type() == QEvent::MouseButtonPress)
                m_dialoog->setProperty("filterPerToetsenbord", false);
        }
        if (object == m_lijst && gebeurtenis->type() == QEvent::FocusIn) {
            // The dialog moves the focus into its list on its own (when it has
            // opened, when its folder has been read); Enter would then open the
            // highlighted folder instead of saving the name. Only the user takes
            // the focus away from the name.
            const auto reden = static_cast<QFocusEvent*>(gebeurtenis)->reason();
            if (reden != Qt::MouseFocusReason && reden != Qt::TabFocusReason && reden != Qt::BacktabFocusReason
                && reden != Qt::ShortcutFocusReason)
                QMetaObject::invokeMethod(this, "NaamHoudtFocus", Qt::QueuedConnection);
        }
        if (object == m_naamVeld && gebeurtenis->type() == QEvent::KeyPress) {
            const int toets = static_cast<QKeyEvent*>(gebeurtenis)->key();
            if (toets == Qt::Key_Return || toets == Qt::Key_Enter) {
                NaamBevestigd();
                return true;
            }
        }
        return QObject::eventFilter(object, gebeurtenis);
    }

public Q_SLOTS:
    void KleurScheidingen()
    {
        if (!m_balk || !m_dialoog)
            return;
        const QVariant kleur = m_dialoog->property("mapScheiding");
        const int aantal = m_balk->property("count").toInt();
        for (int i = 0; i < aantal; ++i) {
            QQuickItem* item = nullptr;
            QMetaObject::invokeMethod(m_balk, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, i));
            if (item && item->inherits("QQuickIconImage"))
                item->setProperty("color", kleur);
        }
    }

    // Once per batch of new rows, after they have been filled in.
    void PlanDatums()
    {
        if (m_datumsGepland || !m_opties.cultuur)
            return;
        m_datumsGepland = true;
        QMetaObject::invokeMethod(this, &DialoogAfloop::ZetDatums, Qt::QueuedConnection);
    }

    void ZetDatums()
    {
        m_datumsGepland = false;
        if (!m_rijen || !m_opties.cultuur)
            return;
        for (auto* rij : m_rijen->childItems()) {
            const QVariant moment = rij->property("fileModified");
            if (!moment.isValid())
                continue;
            const QDateTime tijd = moment.toDateTime();
            if (auto* datum = DatumTekst(rij, QLocale().toString(tijd, QLocale::ShortFormat)))
                datum->setProperty("text", m_opties.cultuur->toString(tijd, QLocale::ShortFormat));
        }
    }

    // The name field takes the focus with the name before its extension chosen.
    void NaamKrijgtFocus()
    {
        if (!m_naamVeld || m_klaar)
            return;
        m_naamVeld->forceActiveFocus(Qt::OtherFocusReason);
        const QString tekst = m_naamVeld->property("text").toString();
        const qsizetype punt = tekst.lastIndexOf(QLatin1Char('.'));
        QMetaObject::invokeMethod(m_naamVeld, "select", Q_ARG(int, 0),
                                  Q_ARG(int, static_cast<int>(punt > 0 ? punt : tekst.size())));
    }

    // The focus back in the name field, with what was typed there left as it is.
    void NaamHoudtFocus()
    {
        if (m_naamVeld && !m_klaar && !m_vraagt && m_lijst && m_lijst->hasActiveFocus())
            m_naamVeld->forceActiveFocus(Qt::OtherFocusReason);
    }

    void Gesloten(bool gekozen, const QUrl& adres)
    {
        if (m_klaar || m_vraagt)
            return;
        if (!gekozen) {
            Eindig(std::nullopt);
            return;
        }
        Gekozen(Opslaan() ? GetyptBestand().value_or(adres) : adres);
    }

    void VervangenBeantwoord(bool vervangen)
    {
        if (!m_vraagt)
            return;
        m_vraagt = false;
        if (vervangen) {
            Eindig(QUrl::fromLocalFile(m_vraagPad));
            return;
        }
        // Back to the dialog, where the user was, to give another name.
        const QFileInfo info(m_vraagPad);
        Open(info.path(), info.fileName());
    }

private:
    bool Opslaan() const { return m_opties.soort == BestandsDialoogOpties::Soort::Opslaan; }

    QString Map() const { return m_dialoog->property("currentFolder").toUrl().toLocalFile(); }

    void NaOpenen(const QString& naam)
    {
        if (m_klaar || !m_dialoog)
            return;
        // Wide enough for the filters' names, within the window.
        QObject* popup = DialoogPopup(m_dialoog, m_venster);
        if (popup && m_venster)
            popup->setProperty("width", std::min(900, m_venster->width() - 40));
        if (!Opslaan())
            return;
        m_naamVeld = ZoekDialoogItem(m_dialoog, m_venster, QStringLiteral("fileNameTextField"));
        if (!m_naamVeld)
            return;
        m_naamVeld->removeEventFilter(this);
        m_naamVeld->installEventFilter(this);
        m_lijst = ZoekDialoogItem(m_dialoog, m_venster, QStringLiteral("fileDialogListView"));
        if (m_lijst) {
            m_lijst->removeEventFilter(this);
            m_lijst->installEventFilter(this);
        }
        // The name is where the user starts: Enter saves it, typing replaces
        // the name and keeps the extension.
        if (!naam.isEmpty()) {
            m_naamVeld->setProperty("text", naam);
            QMetaObject::invokeMethod(m_naamVeld, "editingFinished");
        }
        NaamKrijgtFocus();
        // The dialog gives the focus to its list once its opening has ended,
        // which on a busy machine can come after this: the name takes it back.
        if (popup && !popup->property("opened").toBool())
            connect(popup, SIGNAL(opened()), this, SLOT(NaamKrijgtFocus()), Qt::UniqueConnection);
    }

    // The file the name field names in the dialog's folder; none without a name.
    std::optional<QUrl> GetyptBestand() const
    {
        if (!m_naamVeld)
            return std::nullopt;
        const QString naam = m_naamVeld->property("text").toString().trimmed();
        const QString map = Map();
        if (naam.isEmpty() || map.isEmpty())
            return std::nullopt;
        return QUrl::fromLocalFile(QDir(map).filePath(naam));
    }

    // Enter in the name field: a folder opens, a file is the choice.
    void NaamBevestigd()
    {
        const auto bestand = GetyptBestand();
        if (!bestand)
            return;
        const QString pad = bestand->toLocalFile();
        if (QFileInfo(pad).isDir()) {
            m_dialoog->setProperty("currentFolder", QUrl::fromLocalFile(pad));
            m_naamVeld->setProperty("text", QString());
            return;
        }
        QMetaObject::invokeMethod(m_dialoog, "accept");
    }

    void Gekozen(const QUrl& adres)
    {
        const auto pad = Opslaan() ? LokaalPad(adres) : std::nullopt;
        if (!pad) {
            Eindig(adres);
            return;
        }
        const QString volledig = MetStandaardExtensie(*pad, m_opties.standaardExtensie);
        if (!QFileInfo::exists(volledig) || !m_opties.teksten) {
            Eindig(QUrl::fromLocalFile(volledig));
            return;
        }
        m_vraagt = true;
        m_vraagPad = volledig;
        QMetaObject::invokeMethod(m_dialoog, "vraagVervangen",
                                  Q_ARG(QVariant, m_opties.teksten->BestandVervangenVraag(QFileInfo(volledig).fileName())));
    }

    void Eindig(const std::optional<QUrl>& adres)
    {
        if (m_klaar)
            return;
        m_klaar = true;
        // Before the task's end, which may bring a new page that takes the
        // keyboard on its own first control.
        GeefFocusTerug(m_opener);
        m_taak.Zet(adres);
        if (m_dialoog)
            m_dialoog->deleteLater();
    }

    QPointer<QObject> m_dialoog;
    QPointer<QWindow> m_venster;
    QPointer<QQuickItem> m_naamVeld;
    QPointer<QQuickItem> m_lijst;
    QPointer<QQuickItem> m_balk;
    QPointer<QQuickItem> m_filterLijst;
    QPointer<QQuickItem> m_rijen;
    Opener m_opener;
    const BestandsDialoogOpties m_opties;
    Wizard::Taak<std::optional<QUrl>> m_taak;
    bool m_klaar = false;
    bool m_vraagt = false;
    bool m_datumsGepland = false;
    QString m_vraagPad;
};

class QmlBestandsDialogen final : public IBestandsDialogen {
public:
    QmlBestandsDialogen(QQmlEngine& engine, QWindow& eigenaar)
        : m_engine(&engine)
        , m_eigenaar(&eigenaar)
    {
        // The dialog takes the theme's colours, which the wizard's types give.
        Wizard::RegistreerWizardWeergave();
    }

    // A dialog still open goes before the engine that made it; its task ends
    // with nothing chosen.
    ~QmlBestandsDialogen() override
    {
        for (const auto& dialoog : m_open)
            delete dialoog.data();
    }

    Wizard::Taak<std::optional<QUrl>> Toon(const BestandsDialoogOpties& opties) override
    {
        if (!m_engine || !m_eigenaar)
            return Wizard::Taak<std::optional<QUrl>>::Klaar(std::nullopt);
        QQmlComponent component(m_engine, QUrl(QStringLiteral("qrc:/Quenvaris/Exchange/BestandsDialoog.qml")));
        QObject* dialoog = component.create();
        if (!dialoog) {
            // Failures of the platform's dialog reach the step that asked.
            const QString bericht = component.errorString();
            Kern::Spoor::Fout(QStringLiteral("[Bestandskeuze] ") + bericht);
            return Wizard::Taak<std::optional<QUrl>>::Mislukt(
                std::make_exception_ptr(Kern::OngeldigeBewerkingFout(bericht)));
        }
        QQmlEngine::setObjectOwnership(dialoog, QQmlEngine::CppOwnership);
        // The dialog's view is made in the window's pop-up layer and takes the
        // window's palette, not the theme's that the window's content sets:
        // the window gets the theme's, light or dark, before the view is made.
        m_eigenaar->setProperty("palette", dialoog->property("palet"));
        dialoog->setParent(m_eigenaar);

        QStringList naamFilters;
        for (const auto& filter : opties.filters)
            naamFilters << AlsNaamFilter(filter);
        const bool opslaan = opties.soort == BestandsDialoogOpties::Soort::Opslaan;
        dialoog->setProperty("parentWindow", QVariant::fromValue(m_eigenaar.data()));
        dialoog->setProperty("title", opties.titel);
        dialoog->setProperty("nameFilters", naamFilters);
        // FileDialog.OpenFile and FileDialog.SaveFile.
        dialoog->setProperty("fileMode", opslaan ? 2 : 0);
        if (opties.teksten) {
            dialoog->setProperty("acceptLabel", opslaan ? opties.teksten->BestandOpslaanKnop()
                                                        : opties.teksten->BestandOpenenKnop());
            dialoog->setProperty("rejectLabel", opties.teksten->Annuleren());
            dialoog->setProperty("vervangKnop", opties.teksten->BestandVervangenKnop());
            dialoog->setProperty("annuleerKnop", opties.teksten->Annuleren());
        }
        QString map = opties.startMap;
        if (map.isEmpty() && opslaan)
            map = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (opslaan) {
            // The dialog adds it itself only on some platforms; the save adds it too.
            dialoog->setProperty("defaultSuffix", opties.standaardExtensie);
        }

        Wizard::Taak<std::optional<QUrl>> taak;
        auto* afloop = new DialoogAfloop(dialoog, m_eigenaar, opties, taak);
        std::erase_if(m_open, [](const QPointer<QObject>& open) { return open.isNull(); });
        m_open.emplace_back(dialoog);
        QObject::connect(dialoog, SIGNAL(gesloten(bool, QUrl)), afloop, SLOT(Gesloten(bool, QUrl)));
        QObject::connect(dialoog, SIGNAL(vervangenBeantwoord(bool)), afloop, SLOT(VervangenBeantwoord(bool)));
        afloop->Open(map, opslaan ? opties.voorgesteldeNaam : QString());
        return taak;
    }

private:
    QPointer<QQmlEngine> m_engine;
    QPointer<QWindow> m_eigenaar;
    std::vector<QPointer<QObject>> m_open;
};

} // namespace

std::unique_ptr<IBestandsDialogen> MaakBestandsDialogen(QQmlEngine& engine, QWindow& eigenaar)
{
    return std::make_unique<QmlBestandsDialogen>(engine, eigenaar);
}

} // namespace Quenvaris::Exchange

#include "BestandsDialogen.moc"
