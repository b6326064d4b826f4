/*
 * Wraps the data of one selectable person in a shared QObject with a display text, and lists such
 * objects for a view. MaakKandidaat builds the object with its deferred deleter and then lets
 * Ververs compose the text. The model holds shared pointers, so one candidate can stand in several
 * lists at once.
 */
#include "ViewModels/Stappen/VragenstellerKandidaat.h"

#include <QCoreApplication>
#include <QThread>

namespace Wizard {

namespace {

// Atomic, because the constructors that raise it may run on several threads at the same time.
std::atomic<int> g_buitenUiDraad = 0;

} // namespace

void TelDraadVanMaken()
{
    const auto* app = QCoreApplication::instance();
    // Without an application object there is no UI thread to compare with, so the object counts as
    // made elsewhere.
    if (!app || QThread::currentThread() != app->thread())
        ++g_buitenUiDraad;
}

int VragenstellerKandidaat::AantalBuitenUiDraad()
{
    return g_buitenUiDraad;
}

VragenstellerKandidaat::VragenstellerKandidaat(KandidaatGegevens gegevens)
    : m_gegevens(std::move(gegevens))
    , m_weergave(m_gegevens.Naam)
{
    TelDraadVanMaken();
}

void VragenstellerKandidaat::Ververs(const QString& uitDezeImportTekst)
{
    const QString weergave = m_gegevens.UitDezeImport
        ? m_gegevens.Naam + QStringLiteral(" (") + uitDezeImportTekst + QLatin1Char(')')
        : m_gegevens.Naam;
    if (weergave == m_weergave)
        return;
    m_weergave = weergave;
    Q_EMIT weergaveChanged();
}

KandidaatPtr MaakKandidaat(KandidaatGegevens gegevens, const QString& uitDezeImportTekst)
{
    // A view may still hold it when the last list lets go: it goes later.
    KandidaatPtr kandidaat(new VragenstellerKandidaat(std::move(gegevens)),
                           [](VragenstellerKandidaat* k) { k->deleteLater(); });
    kandidaat->Ververs(uitDezeImportTekst);
    return kandidaat;
}

KandidatenModel::KandidatenModel(QObject* ouder)
    : QAbstractListModel(ouder)
{
}

int KandidatenModel::rowCount(const QModelIndex& ouder) const
{
    return ouder.isValid() ? 0 : aantal();
}

QVariant KandidatenModel::data(const QModelIndex& index, int rol) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto& kandidaat = m_kandidaten.at(static_cast<std::size_t>(index.row()));
    switch (rol) {
    case Qt::DisplayRole:
        return kandidaat->weergave();
    case KandidaatRol:
        // The view gets a bare pointer and no share in ownership, so the list has to keep the
        // candidate alive while the view shows it.
        return QVariant::fromValue(static_cast<QObject*>(kandidaat.get()));
    default:
        return {};
    }
}

QHash<int, QByteArray> KandidatenModel::roleNames() const
{
    return {{Qt::DisplayRole, QByteArrayLiteral("weergave")}, {KandidaatRol, QByteArrayLiteral("kandidaat")}};
}

KandidaatPtr KandidatenModel::Zoek(const QObject* kandidaat) const
{
    // Compares addresses and does not read the given object; null or a stranger gives an empty
    // pointer.
    for (const auto& k : m_kandidaten)
        if (k.get() == kandidaat)
            return k;
    return {};
}

void KandidatenModel::Vervang(std::vector<KandidaatPtr> kandidaten)
{
    const int vorigAantal = aantal();
    beginResetModel();
    std::vector<KandidaatPtr> oud;
    oud.swap(m_kandidaten);
    m_kandidaten = std::move(kandidaten);
    endResetModel();
    oud.clear();
    if (aantal() != vorigAantal)
        Q_EMIT aantalChanged();
}

} // namespace Wizard
