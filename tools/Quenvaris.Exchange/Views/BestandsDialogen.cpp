#include "Views/BestandsDialogen.h"

#include "basis/Fouten.h"
#include "basis/Spoor.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QWindow>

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

namespace {

// Hears how one dialog closed, ends its task and lets the dialog go.
class DialoogAfloop final : public QObject {
    Q_OBJECT

public:
    DialoogAfloop(QObject* dialoog, Wizard::Taak<std::optional<QUrl>> taak)
        : QObject(dialoog)
        , m_dialoog(dialoog)
        , m_taak(std::move(taak))
    {
    }

    ~DialoogAfloop() override
    {
        // A dialog that goes without closing (its window went) chose nothing.
        m_taak.Zet(std::nullopt);
    }

public Q_SLOTS:
    void Gesloten(bool gekozen, const QUrl& adres)
    {
        m_taak.Zet(gekozen ? std::optional<QUrl>(adres) : std::nullopt);
        if (m_dialoog)
            m_dialoog->deleteLater();
    }

private:
    QPointer<QObject> m_dialoog;
    Wizard::Taak<std::optional<QUrl>> m_taak;
};

class QmlBestandsDialogen final : public IBestandsDialogen {
public:
    QmlBestandsDialogen(QQmlEngine& engine, QWindow& eigenaar)
        : m_engine(&engine)
        , m_eigenaar(&eigenaar)
    {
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
        if (opslaan) {
            dialoog->setProperty("defaultSuffix", opties.standaardExtensie);
            const QString map = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            if (!map.isEmpty() && !opties.voorgesteldeNaam.isEmpty()) {
                dialoog->setProperty("currentFolder", QUrl::fromLocalFile(map));
                dialoog->setProperty("selectedFile", QUrl::fromLocalFile(QDir(map).filePath(opties.voorgesteldeNaam)));
            }
        }

        Wizard::Taak<std::optional<QUrl>> taak;
        auto* afloop = new DialoogAfloop(dialoog, taak);
        std::erase_if(m_open, [](const QPointer<QObject>& open) { return open.isNull(); });
        m_open.emplace_back(dialoog);
        QObject::connect(dialoog, SIGNAL(gesloten(bool, QUrl)), afloop, SLOT(Gesloten(bool, QUrl)));
        QMetaObject::invokeMethod(dialoog, "open");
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
