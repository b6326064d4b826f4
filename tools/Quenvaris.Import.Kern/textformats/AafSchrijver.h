#pragma once

#include "basis/BufferSchrijfStroom.h"
#include "basis/DatumTijd.h"
#include "basis/Duur.h"
#include "model/BronPersoon.h"
#include "model/IExportFormaat.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace Kern {

// Writes persons as an AAF file: per person an "A93" line with names, birth
// date and time, place and country, a "B93" line with coordinates and offset,
// and a "COM" line per line of notes; Latin-1, each line ended by LF. Folders,
// charts and chart details do not fit the format and are reported as lost.
class AafSchrijver final : public IExportFormaat {
public:
    static constexpr qint32 PaginaGrootte = 1000;

    QString Naam() const override { return QStringLiteral("AAF (Astrologisches Austauschformat)"); }
    QString Extensie() const override { return QStringLiteral("aaf"); }
    std::vector<Melding> Schrijf(IBronInhoud* inhoud, Stroom* doel, const AnnuleringsToken& token) override;
    // The same, with each notice handed on as it arises and none kept.
    void SchrijfNaarOntvanger(IBronInhoud* inhoud, Stroom* doel, const MeldingOntvanger& ontvanger,
                              const AnnuleringsToken& token) override;

    // Lines gathered and handed to the stream a buffer at a time, in Latin-1
    // with "?" for what it lacks.
    class Uitvoer {
    public:
        explicit Uitvoer(Stroom& doel);
        void SchrijfRegel(const QString& regel);
        void Spoel();

    private:
        BufferSchrijfStroom m_stroom;
    };

    // Folders and charts, once per export.
    static void VoegVerliesMeldingenToe(const IBronInhoud& inhoud, const MeldingOntvanger& meldingen);
    static void SchrijfRecord(const BronPersoon& persoon, Uitvoer& uitvoer, const MeldingOntvanger& meldingen);
    // The three lines and more of one record, or none (with notice 112) when
    // the birth date cannot be written.
    static std::optional<QStringList> Regels(const BronPersoon& persoon, const MeldingOntvanger& meldingen);

    // The first names followed by the name prefixes.
    static QString SamengesteldeVoornaam(const BronPersoon& persoon);
    // A field: commas and line ends become spaces, trimmed, characters outside
    // Latin-1 become "?" (with notice 39), "*" when nothing is left.
    static QString Veilig(const std::optional<QString>& tekst, const BronPersoon& persoon,
                          const MeldingOntvanger& meldingen);
    // The same for a note line, whose commas stay.
    static QString VeiligVrijeTekst(const std::optional<QString>& tekst, const BronPersoon& persoon,
                                    const MeldingOntvanger& meldingen);
    // Whole degrees, the letter, two-digit minutes rounded half to even.
    static QString Coordinaat(double waarde, QChar positief, QChar negatief);
    // Hours, "h", "e" or "w", then minutes and ":" seconds when they are not 0.
    static QString Offset(Duur afwijking);
    // d.m.y without leading zeros, Julian before the calendar reform.
    static std::optional<QString> DatumTekst(const DatumTijd& moment);
    // H:mm, or H:mm:ss when the seconds are not 0.
    static QString TijdTekst(const DatumTijd& moment);

private:
    static QString MaakVeilig(const std::optional<QString>& tekst, bool kommasVervangen, const BronPersoon& persoon,
                              const MeldingOntvanger& meldingen);
};

} // namespace Kern
