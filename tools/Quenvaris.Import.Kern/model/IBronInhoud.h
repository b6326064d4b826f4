#pragma once

#include "basis/Reeks.h"
#include "model/BronEigenIds.h"
#include "model/BronHoroscoop.h"
#include "model/BronMap.h"
#include "model/BronPersoon.h"
#include "model/MogelijkeDubbele.h"
#include "texts/Melding.h"

#include <QtGlobal>

#include <memory>
#include <span>
#include <vector>

namespace Kern {

// A loaded source, whatever its format: what the planner, the export writers,
// the selection and the user interfaces read. Destroying it releases its storage
// (for the working file's view, the working file itself); contents are handed
// out as std::unique_ptr.
//
// Reading order is the order in which the reader stored the records; positions
// are 0-based and dense over all persons (and over all charts). The sequences
// fetch lazily and refer to the content, which must outlive every pass over them.
// A content and its sequences are not meant to be used from two threads at once.
class IBronInhoud {
public:
    virtual ~IBronInhoud() = default;

    // The folders, in source order.
    virtual std::vector<BronMap> Mappen() const = 0;
    // Persons, loose horary carriers included.
    virtual qint64 AantalPersonen() const = 0;
    virtual qint64 AantalHoroscopen() const = 0;
    // The source names chart parents explicitly as chart references.
    virtual bool OudersExpliciet() const = 0;
    // The content lives in a file on disk rather than in memory.
    virtual bool StaatOpSchijf() const = 0;

    // At most aantal persons from position begin on. A size budget may cut a
    // page short before the end, but a page holds at least one person while any
    // remain and is empty only at the end.
    virtual std::vector<BronPersoon> Personen(qint64 begin, qint32 aantal) const = 0;
    // The same for derived charts.
    virtual std::vector<BronHoroscoop> Horoscopen(qint64 begin, qint32 aantal) const = 0;
    // Every chart of that person id, in reading order.
    virtual std::vector<BronHoroscoop> HoroscopenVan(qint32 persoonId) const = 0;
    // HoroscopenVan of each of those ids, at the same positions: a content
    // that can read a page of persons' charts at once says so here.
    virtual std::vector<std::vector<BronHoroscoop>> HoroscopenVanPersonen(std::span<const qint32> persoonIds) const
    {
        std::vector<std::vector<BronHoroscoop>> lijsten;
        lijsten.reserve(persoonIds.size());
        for (const qint32 id : persoonIds)
            lijsten.push_back(HoroscopenVan(id));
        return lijsten;
    }
    // The charts whose person id names no real person, in reading order.
    virtual Reeks<BronHoroscoop> HoroscopenZonderPersoon() const = 0;
    // A person with that id exists and is not a loose horary carrier.
    virtual bool IsEchtePersoon(qint32 id) const = 0;
    // Groups of persons sharing a full name; a content that cannot tell raises
    // NietOndersteundFout.
    virtual Reeks<MogelijkeDubbele> MogelijkeDubbelen() const = 0;
    // The loose horary carriers, in reading order.
    virtual Reeks<BronPersoon> LosseUurhoeken() const = 0;
    // Every notice the read produced.
    virtual Reeks<Melding> Meldingen() const = 0;
    // The source's own ids where the records carry substitute numbers; none
    // when every id in the records is the source's own.
    virtual std::shared_ptr<const BronEigenIds> EigenIds() const { return nullptr; }
};

} // namespace Kern
