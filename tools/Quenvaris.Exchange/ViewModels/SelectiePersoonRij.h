#pragma once

#include "ViewModels/Kit/Grens.h"

#include <QObject>
#include <QString>

#include <optional>

namespace Quenvaris::Exchange {

// A person in the export's selection tree or among the search results.
class SelectiePersoonRij final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(QString naam READ naam CONSTANT)
    Q_PROPERTY(bool isGeselecteerd READ isGeselecteerd WRITE setIsGeselecteerd NOTIFY isGeselecteerdChanged)
    Q_PROPERTY(bool isVergrendeld READ isVergrendeld NOTIFY isVergrendeldChanged)

public:
    SelectiePersoonRij(qint32 id, QString naam, std::optional<qint32> mapId, QObject* ouder = nullptr);

    qint32 Id() const { return m_id; }
    // Where a failure of a write from QML shows; set by the owner.
    Wizard::FoutWeergave Toon;
    const std::optional<qint32>& MapId() const { return m_mapId; }

    int id() const { return m_id; }
    QString naam() const { return m_naam; }
    bool isGeselecteerd() const { return m_isGeselecteerd; }
    void setIsGeselecteerd(bool waarde);
    // Ticked through its folder or that folder's parent: not changeable.
    bool isVergrendeld() const { return m_isVergrendeld; }
    void ZetIsVergrendeld(bool waarde);

Q_SIGNALS:
    void isGeselecteerdChanged();
    void isVergrendeldChanged();

private:
    qint32 m_id;
    QString m_naam;
    std::optional<qint32> m_mapId;
    bool m_isGeselecteerd = false;
    bool m_isVergrendeld = false;
};

} // namespace Quenvaris::Exchange
