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
    // The fields of an "A93" or "B93" value, read where they stand: the line is
    // kept (shared, not copied) with the trimmed span of each field.
    class AafVelden {
    public:
        // The value starts at `begin` in the line.
        void Zet(const QString& regel, qsizetype begin);
        void Wis();
        // None when the field is absent, empty or "*".
        std::optional<QStringView> Veld(qsizetype index) const;

    private:
        QString m_regel;
        std::vector<std::pair<qsizetype, qsizetype>> m_delen;
    };

    // One record being collected. One record object serves every record in
    // turn, so that its buffers are made once.
    class AafRecord {
    public:
        explicit AafRecord(qint32 nummer);

        qint32 Nummer() const noexcept { return m_nummer; }
        // Starts the next record, forgetting everything of the one before.
        void Begin(qint32 nummer);
        void Voeg(const QString& sleutel, const QString& waarde);
        // The same, with the value starting at `waardeBegin` in the whole line.
        void Voeg(QStringView sleutel, const QString& regel, qsizetype waardeBegin);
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

        std::optional<QStringView> A93(qsizetype index) const { return m_a93.Veld(index); }
        std::optional<QStringView> B93(qsizetype index) const { return m_b93.Veld(index); }

        qint32 m_nummer;
        AafVelden m_a93;
        AafVelden m_b93;
        // The notes joined by CR LF as the person keeps them.
        QString m_notities;
        std::vector<QString> m_subrecords;
        bool m_inSubrecord = false;
    };

    // Parses all lines. The notice list handed over is reused afterwards: the
    // receiver copies what it keeps.
    static void Ontleed(const Reeks<QString>& regels, const std::function<void(const BronPersoon&)>& persoon,
                        const std::function<void(const std::vector<Melding>&)>& meldingen);

    // "#key:value" with a non-empty key; the value is kept as it stands.
    static bool ProbeerChunk(const QString& regel, QString& sleutel, QString& waarde);
    // The same in place: the key and where the value begins in the line.
    static bool ProbeerChunk(QStringView regel, QStringView& sleutel, qsizetype& waardeBegin);
    static QStringList Velden(const QString& waarde);
    // None when the field is absent, empty or "*".
    static std::optional<QString> Veld(const QStringList& velden, qsizetype index);
};

} // namespace Kern
