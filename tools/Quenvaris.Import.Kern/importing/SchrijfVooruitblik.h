#pragma once

#include "planning/GeplandeMap.h"

#include <QSet>
#include <QtGlobal>

#include <vector>

namespace Kern {

// What a write of a dry run into one target would do, worked out by the
// writer's own first pass without writing: the figures its report will give.
struct SchrijfVooruitblik {
    // Persons the write creates, and those the target already holds (skipped).
    qint32 NieuwePersonen = 0;
    qint32 BestaandePersonen = 0;
    // Natal, derived and horary charts the write inserts.
    qint64 Horoscopen = 0;
    // The plan's folders (by index) that receive a new person.
    QSet<qint32> MappenMetPersonen;
    // The plan's new folders that stand beside a protected target folder of
    // the same name, which the import may not use.
    QSet<qint32> NaastBeveiligdeNaamgenoot;
    // The target has protected folders: persons inside them are not looked at
    // for duplicates.
    bool HeeftBeveiligdeMappen = false;

    struct Mappen {
        // New folders the write creates and keeps.
        qint32 Nieuw = 0;
        // Existing folders that receive new persons or new folders.
        qint32 Hergebruikt = 0;
        // Of the new ones, those beside a protected folder of the same name.
        qint32 NaastBeveiligd = 0;
        bool operator==(const Mappen&) const = default;
    };

    // The folders as the write leaves them, with the PINs the plan's folders
    // have now: a new folder stays when it receives a person, keeps a new
    // folder below it or was given a PIN; every other new folder is removed
    // again after the write.
    Mappen TelMappen(const std::vector<GeplandeMap>& mappen) const;

    bool operator==(const SchrijfVooruitblik&) const = default;
};

} // namespace Kern
