/*
 * Pairs a field kind with its display text in a value type that a QVariant can carry, and declares
 * the list model that offers such pairs to a view.
 */
#pragma once

#include "texts/DoelDatabaseFout.h"

#include <QAbstractListModel>
#include <QMetaType>
#include <QString>

#include <vector>

namespace Wizard {

// One choice of the field-kind drop-down: a kind and its display name.
struct VeldSoortKeuze {
    Q_GADGET
    Q_PROPERTY(int soort READ soort CONSTANT)
    Q_PROPERTY(QString naam MEMBER Naam CONSTANT)

public:
    Kern::TekstVeldSoort Soort = Kern::TekstVeldSoort::Negeren;
    QString Naam;

    int soort() const { return static_cast<int>(Soort); }
    // Kind and name both count, so the same kind under another name is a different choice.
    bool operator==(const VeldSoortKeuze&) const = default;
};

// The field-kind choices, shared by every column row.
class VeldSoortOpties final : public QAbstractListModel {
    Q_OBJECT

public:
    // The numbers start past Qt::UserRole to stay clear of Qt's own roles.
    enum Rol { SoortRol = Qt::UserRole + 1, NaamRol, KeuzeRol };

    explicit VeldSoortOpties(QObject* ouder = nullptr);

    int rowCount(const QModelIndex& ouder = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int rol = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<VeldSoortKeuze>& Keuzes() const { return m_keuzes; }
    void Vervang(std::vector<VeldSoortKeuze> keuzes);

private:
    std::vector<VeldSoortKeuze> m_keuzes;
};

} // namespace Wizard

Q_DECLARE_METATYPE(Wizard::VeldSoortKeuze)
