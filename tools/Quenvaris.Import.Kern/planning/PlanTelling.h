#pragma once

#include <QHash>
#include <QtGlobal>

namespace Kern {

// The counts of a dry run, as the wizard shows them.
struct PlanTelling {
    qint32 AantalNieuweMappen = 0;
    qint32 AantalHergebruikteMappen = 0;
    // Planned source persons plus querents to create.
    qint64 AantalPersonen = 0;
    // One natal chart per counted person, the planned derived and horary charts,
    // and horary charts for existing target persons.
    qint64 AantalHoroscopen = 0;
    qint64 AantalZelfBerekendeMomenten = 0;
    qint64 AantalMeldingen = 0;
    // Counted persons per planned folder index.
    QHash<qint32, qint64> PersonenPerMap;

    bool operator==(const PlanTelling&) const = default;
};

} // namespace Kern
