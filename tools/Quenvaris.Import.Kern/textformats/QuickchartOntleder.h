#pragma once

#include "basis/Annulering.h"
#include "basis/Reeks.h"
#include "model/BronPersoon.h"
#include "texts/Melding.h"

#include <QString>
#include <QTextStream>

#include <functional>
#include <optional>
#include <vector>

namespace Kern {

// Turns the lines of a Quick*Chart file into persons: one per non-blank line,
// with a notice for every column that cannot be used.
class QuickchartOntleder {
public:
    // Far above the 101 characters of a record, so that only a file that is no
    // Quick*Chart file at all fails on it.
    static constexpr qsizetype GrootsteRegel = 64 * 1024;

    // The reader's lines (read as Latin-1), a UTF-8 byte-order mark taken off the
    // first and the name and place columns decoded again. Cancellation is
    // checked after each line; a line longer than `grootsteRegel` as read (a
    // mark included) fails. The reader must outlive every pass.
    static Reeks<QString> RegelsUitStroom(QTextStream& lezer, const AnnuleringsToken& token,
                                          qsizetype grootsteRegel = GrootsteRegel);

    // The line with the column [begin, begin + breedte) decoded again from its
    // bytes: as UTF-8 when they are valid UTF-8, else as Windows-1252; padded
    // with spaces so that the later columns keep their positions.
    static QString HerlesTekstveld(const QString& regel, qsizetype begin, qsizetype breedte);

    // Blank lines are skipped and get no number. The notice list handed over is
    // reused afterwards: the receiver copies what it keeps.
    static void Ontleed(const Reeks<QString>& regels, const std::function<void(const BronPersoon&)>& persoon,
                        const std::function<void(const std::vector<Melding>&)>& meldingen);

    // The person of line n, or none for a line too short to be a record.
    static std::optional<BronPersoon> OntleedRegel(const QString& regel, qint32 n, std::vector<Melding>& meldingen);
};

} // namespace Kern
