/*
 * Presents the charts of a selection as a flat list in which each row can deviate from the default
 * house system. The rows are replaced as a whole by Vervang, while the choices live outside the
 * model in a map keyed by chart, so they survive a rebuild. Reads combine the two and look the
 * option up by its key; writes from the view pass through setData, which updates the map. Texts
 * are asked for at each read, so after a language switch AllesGewijzigd is enough to refresh the
 * view.
 */
#include "ViewModels/HuizenSysteemKaartenModel.h"

#include "Teksten/IExchangeTeksten.h"

namespace Quenvaris::Exchange {

// The option list and the choices are held by plain pointer, so both must outlive this model.
HuizenSysteemKaartenModel::HuizenSysteemKaartenModel(Wizard::RijenModel* opties, Keuzes* keuzes,
                                                     std::function<const Teksten::IExchangeTeksten&()> teksten,
                                                     QObject* ouder)
    : QAbstractListModel(ouder)
    , m_opties(opties)
    , m_keuzes(keuzes)
    , m_teksten(std::move(teksten))
{
}

int HuizenSysteemKaartenModel::rowCount(const QModelIndex& ouder) const
{
    return ouder.isValid() ? 0 : aantal();
}

QHash<int, QByteArray> HuizenSysteemKaartenModel::roleNames() const
{
    return {{WeergaveRol, QByteArrayLiteral("weergave")},
            {WijktAfRol, QByteArrayLiteral("wijktAf")},
            {GekozenSysteemRol, QByteArrayLiteral("gekozenSysteem")}};
}

Qt::ItemFlags HuizenSysteemKaartenModel::flags(const QModelIndex& index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemNeverHasChildren;
}

QString HuizenSysteemKaartenModel::Weergave(int rij) const
{
    // The index must be valid: at() throws for a row that does not exist, and does the same for a
    // name or label index outside its list.
    const auto& r = m_inhoud.Rijen.at(static_cast<std::size_t>(rij));
    const auto& teksten = m_teksten();
    // A label index of 0 or more points into Labels; -1 means there is none, and the row is named
    // by its kind in the current language.
    const QString label = r.Label >= 0 ? m_inhoud.Labels.at(static_cast<std::size_t>(r.Label))
                                       : teksten.HoroscoopSoortNaam(r.Soort);
    return teksten.HuizenSysteemKaartRegel(m_inhoud.Namen.at(static_cast<std::size_t>(r.Naam)), label);
}

bool HuizenSysteemKaartenModel::WijktAf(int rij) const
{
    const auto keuze = m_keuzes->constFind(Sleutel(rij));
    return keuze != m_keuzes->constEnd() && keuze->WijktAf;
}

// Finds the option by key, since a refilled list holds new objects. No entry, no key or a key that
// is no longer listed all lead to the first option; null is returned only when the list is empty.
HuizenSysteemOptieRij* HuizenSysteemKaartenModel::Gekozen(int rij) const
{
    const auto keuze = m_keuzes->constFind(Sleutel(rij));
    if (keuze != m_keuzes->constEnd() && keuze->Sleutel) {
        for (auto* object : m_opties->Rijen()) {
            auto* optie = static_cast<HuizenSysteemOptieRij*>(object);
            if (optie->Optie().Sleutel == *keuze->Sleutel)
                return optie;
        }
    }
    return m_opties->aantal() > 0 ? static_cast<HuizenSysteemOptieRij*>(m_opties->Rij(0)) : nullptr;
}

std::optional<QString> HuizenSysteemKaartenModel::GekozenSleutel(int rij) const
{
    const auto* optie = Gekozen(rij);
    return optie ? std::optional<QString>(optie->Optie().Sleutel) : std::nullopt;
}

QVariant HuizenSysteemKaartenModel::data(const QModelIndex& index, int rol) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (rol) {
    case Qt::DisplayRole:
    case WeergaveRol:
        return Weergave(index.row());
    case WijktAfRol:
        return WijktAf(index.row());
    case GekozenSysteemRol:
        return QVariant::fromValue(Gekozen(index.row()));
    }
    return {};
}

bool HuizenSysteemKaartenModel::setData(const QModelIndex& index, const QVariant& waarde, int rol)
{
    // QML writes a row's roles through here.
    return Wizard::VanuitQml(
        [&] {
            if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
                return false;
            const int rij = index.row();
            // An entry holds both values, so the write starts from what the row shows now. With
            // placidus as first option, ticking a row without an entry stores placidus together
            // with the tick.
            Keuze keuze {GekozenSleutel(rij), WijktAf(rij)};
            switch (rol) {
            case WijktAfRol:
                if (!waarde.canConvert<bool>())
                    return false;
                keuze.WijktAf = waarde.toBool();
                break;
            case GekozenSysteemRol: {
                auto* optie = waarde.value<HuizenSysteemOptieRij*>();
                // Choosing nothing stores an entry without a key, and the row then shows the first
                // option again.
                keuze.Sleutel = optie ? std::optional<QString>(optie->Optie().Sleutel) : std::nullopt;
                break;
            }
            default:
                return false;
            }
            m_keuzes->insert(Sleutel(rij), keuze);
            Q_EMIT dataChanged(index, index, {rol, WeergaveRol});
            return true;
        },
        Toon);
}

void HuizenSysteemKaartenModel::zetWijktAf(int rij, bool waarde)
{
    Wizard::VanuitQml(
        [&] {
            // A row number out of range gives an invalid index, which setData turns down without
            // changing anything.
            setData(index(rij), waarde, WijktAfRol);
        },
        Toon);
}

void HuizenSysteemKaartenModel::kiesSysteem(int rij, HuizenSysteemOptieRij* optie)
{
    Wizard::VanuitQml(
        [&] {
            setData(index(rij), QVariant::fromValue(optie), GekozenSysteemRol);
        },
        Toon);
}

void HuizenSysteemKaartenModel::Vervang(Inhoud inhoud)
{
    const int vorigAantal = aantal();
    beginResetModel();
    // The old content moves into the parameter and is freed only when this method returns, after
    // the views have been told of the reset. The choices are not touched here.
    std::swap(m_inhoud, inhoud);
    endResetModel();
    if (aantal() != vorigAantal)
        Q_EMIT aantalChanged();
}

void HuizenSysteemKaartenModel::AllesGewijzigd()
{
    // An empty list has no first or last row to build the range from.
    if (aantal() > 0)
        Q_EMIT dataChanged(index(0), index(aantal() - 1));
}

} // namespace Quenvaris::Exchange
