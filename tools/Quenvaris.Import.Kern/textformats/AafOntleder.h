#pragma once

#include "basis/DatumTijd.h"
#include "basis/Reeks.h"
#include "model/BronPersoon.h"
#include "texts/Melding.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace Kern {

// Turns the lines of an AAF file into persons: lines into chunks, chunks into
// records ("A93" opens one), one person per record with a notice for whatever
// of it cannot be used.
class AafOntleder {
public:
    // One record being collected.
    class AafRecord {
    public:
        explicit AafRecord(qint32 nummer);

        qint32 Nummer() const noexcept { return m_nummer; }
        void Voeg(const QString& sleutel, const QString& waarde);
        // "sub", in any case, then one or more digits and right after them "_".
        static bool ProbeerSubrecord(QStringView sleutel);
        // The person, with the record's notices added to the list.
        BronPersoon NaarPersoon(std::vector<Melding>& meldingen) const;

        struct Coordinaten {
            double breedte;
            double lengte;
        };
        // Both coordinates, or none; the flag tells whether both fields were there.
        std::optional<Coordinaten> LeesCoordinaten(bool& beideAanwezig) const;

    private:
        QString Weergavenaam() const;
        // The instant of the Julian day in "B93" field 0, in universal time.
        std::optional<DatumTijd> JuliaansMoment() const;

        qint32 m_nummer;
        QStringList m_a93;
        QStringList m_b93;
        std::vector<QString> m_notities;
        std::vector<QString> m_subrecords;
        bool m_inSubrecord = false;
    };

    // Parses all lines. The notice list handed over is reused afterwards: the
    // receiver copies what it keeps.
    static void Ontleed(const Reeks<QString>& regels, const std::function<void(const BronPersoon&)>& persoon,
                        const std::function<void(const std::vector<Melding>&)>& meldingen);

    // "#key:value" with a non-empty key; the value is kept as it stands.
    static bool ProbeerChunk(const QString& regel, QString& sleutel, QString& waarde);
    static QStringList Velden(const QString& waarde);
    // None when the field is absent, empty or "*".
    static std::optional<QString> Veld(const QStringList& velden, qsizetype index);
};

} // namespace Kern
