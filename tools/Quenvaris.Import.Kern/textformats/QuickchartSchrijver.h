#pragma once

#include "basis/BufferSchrijfStroom.h"
#include "basis/DatumTijd.h"
#include "basis/Duur.h"
#include "model/BronHoroscoop.h"
#include "model/BronPersoon.h"
#include "model/IExportFormaat.h"
#include "textformats/KalenderDatum.h"

#include <QByteArray>
#include <QChar>
#include <QString>

#include <optional>
#include <vector>

namespace Kern {

// Writes persons, and their horary charts, as a Quick*Chart file: one line of
// 101 characters in fixed columns per chart, in code page 1252, each ended by LF.
// The format holds a name, a moment, an offset, a zone abbreviation, coordinates
// and a place; what does not fit is made to fit and counted.
class QuickchartSchrijver final : public IExportFormaat {
public:
    static constexpr qint32 PaginaGrootte = 1000;
    static constexpr qsizetype RegelLengte = 101;
    static constexpr qsizetype NaamBreedte = 23;
    static constexpr qsizetype PlaatsBreedte = 25;
    static inline const QString NaamloosStandaard = QStringLiteral("(naamloos)");

    QString Naam() const override { return QStringLiteral("Quick*Chart (.qck)"); }
    QString Extensie() const override { return QStringLiteral("qck"); }
    std::vector<Melding> Schrijf(IBronInhoud* inhoud, Stroom* doel, const AnnuleringsToken& token) override;

    // What had to be changed to make the values fit, over one export.
    struct Tellers {
        qint64 vervangen = 0;
        qint64 afgekapt = 0;
        qint64 bijgesteld = 0;
    };

    // The lines are gathered here and handed to the stream a buffer at a time.
    class Uitvoer {
    public:
        explicit Uitvoer(Stroom& doel);
        // Every character must be one that code page 1252 holds.
        void SchrijfRegel(const QString& regel);
        void Spoel();

    private:
        BufferSchrijfStroom m_stroom;
        QByteArray m_bytes;
    };

    // The person's line, or a notice why there is none.
    static void SchrijfPersoon(const BronPersoon& persoon, Uitvoer& uitvoer, std::vector<Melding>& meldingen,
                               Tellers& tellers);
    static void SchrijfUurhoek(const BronHoroscoop& kaart, const BronPersoon& persoon, bool isFictief,
                               Uitvoer& uitvoer, std::vector<Melding>& meldingen, Tellers& tellers);
    // One line from a local time and its offset; gives the local time written, or
    // none (with notice 112) when the moment cannot be written.
    static std::optional<DatumTijd> SchrijfRegel(const QString& naam, const DatumTijd& lokaal, Duur afwijking,
                                                 const std::optional<QString>& zoneId, bool isLmt, double breedte,
                                                 double lengte, const QString& plaats, const QString& onderwerp,
                                                 qint32 persoonId, Uitvoer& uitvoer, std::vector<Melding>& meldingen,
                                                 Tellers& tellers);
    // The line's text without writing it, or none when the moment cannot be
    // written; `geschreven` receives the local time written.
    static std::optional<QString> BouwRegel(const QString& naam, const DatumTijd& lokaal, Duur afwijking,
                                            const std::optional<QString>& zoneId, bool isLmt, double breedte,
                                            double lengte, const QString& plaats, Tellers& tellers,
                                            DatumTijd* geschreven = nullptr);

    // The written date of a moment: Julian before the calendar reform,
    // Gregorian from then on; none when its year is not 1 to 9999.
    static std::optional<KalenderDatum::Delen> Datum(const DatumTijd& moment);
    // "hh:mm:ss AM" on the 12-hour clock.
    static QString Tijd(const DatumTijd& moment);
    // Positive west: "+" for an offset east of UTC of 0 or less, then hh:mm of
    // its size; seconds are dropped.
    static QString AfwijkingTekst(Duur afwijking);
    struct HoekTekst {
        QString tekst;
        // The value rounded to whole arc seconds, with its sign.
        double afgerond = 0.0;
    };
    // Degrees padded to `cijfers` digits, the letter, minutes, "'" and seconds.
    static HoekTekst Hoek(double waarde, QChar positief, QChar negatief, int cijfers);
    // The zone's three-letter abbreviation at that instant, or three spaces.
    static QString Zone(const std::optional<QString>& zoneId, const DatumTijd& utc);
    // The text fitted to its column: controls as spaces, characters outside code
    // page 1252 as "?", trimmed, the default when empty, cut and padded.
    static QString TekstVeld(const std::optional<QString>& tekst, qsizetype breedte, const QString& standaard,
                             Tellers& tellers);
    static bool PastInTekenset(char32_t teken);
    // "stad, land", or whichever of the two holds more than white space.
    static QString PlaatsTekst(const std::optional<QString>& stad, const std::optional<QString>& land);
};

} // namespace Kern
