#pragma once

#include <QList>
#include <QStringList>

namespace Kern {

// What sanitising did to one folder or subject record: the paths of the
// informative members it set aside ("name", "time.timeZone", "notes[3]"), for
// the record itself, per chart and per note of each chart, and whether the JSON
// object was changed.
struct ZodxSanering {
    // The record's own members, in the order found.
    QStringList GenegeerdeLeden;
    // One list per element of the subject's "charts", in array order, also for
    // elements that are not objects (empty for those); empty for a folder.
    QList<QStringList> GenegeerdPerKaart;
    // Per element of "charts", one list per note object of its "notes".
    QList<QList<QStringList>> GenegeerdPerNotitie;
    // Some list is not empty, or a change was made that no list shows.
    bool Gewijzigd = false;

    bool operator==(const ZodxSanering&) const = default;
};

} // namespace Kern
