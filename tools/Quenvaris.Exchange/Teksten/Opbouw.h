#pragma once

#include "model/BronHoroscoopSoort.h"

#include <QChar>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

namespace Quenvaris::Exchange::Teksten {

// What the four language tables build their texts from alike: numbers, the
// lock-out time, the export report's layout and the lookups of keys and kinds
// with their fall-backs. The words stay in the tables.
class Opbouw {
public:
    Opbouw() = delete;

    // The name of the birth chart, then the names of the chart kinds by number.
    using SoortNamen = std::array<QStringView, Kern::AantalBronHoroscoopSoorten + 1>;

    // A count in plain decimal digits, with a minus sign when negative.
    static QString Getal(qint64 aantal);

    // A count with its thousands grouped by `scheiding` and no decimals. The
    // separator is passed in, never read from a locale, so a table writes the
    // same text whatever the system's locale is.
    static QString Gegroepeerd(qint64 aantal, QChar scheiding);

    // The separator between the hours and the minutes of `locale`'s short time
    // format, literal quoting removed; ":" when the format has none.
    static QString TijdScheiding(const QLocale& locale);
    // The same for a time format in Qt's notation ("HH:mm", "H.mm", "HH 'h' mm").
    static QString TijdScheidingIn(const QString& tijdFormaat);

    // The time of day of `moment` (already local) as two-digit hours (00 to
    // 23), minutes and seconds, separated by `locale`'s time separator; the
    // date is not written.
    static QString Tijd(const QDateTime& moment, const QLocale& locale = QLocale::system());

    // The export report: `eersteRegel`, then an empty line, `kop` and every
    // element of `regels` after a bullet, or `nietsVerloren` when `regels` is
    // empty. Lines are joined by CR LF; the last has no line end.
    static QString Verslag(const QString& eersteRegel, QStringView kop, QStringView nietsVerloren,
                           const QStringList& regels);

    // The entry of `namen` at the position of `sleutel` among the export
    // format keys (exact comparison); another key itself, none for none.
    static std::optional<QString> FormaatNaam(const std::optional<QString>& sleutel,
                                              const std::array<QStringView, 4>& namen);
    // The same lookup for the explanations: the empty text for another key.
    static QString FormaatToelichting(const QString& sleutel, const std::array<QStringView, 4>& toelichtingen);

    // The display name of an exchange house-system key (exact comparison), the
    // same in every table that has no name of its own for it; another key
    // itself, none for none.
    static std::optional<QString> HuizenSysteemNaam(const std::optional<QString>& sleutel);

    // `namen`'s entry for the kind, the first for none; a value outside the
    // enum as its number.
    static QString HoroscoopSoortNaam(std::optional<Kern::BronHoroscoopSoort> soort, const SoortNamen& namen);

    // The name of the tab, comma or semicolon; any other character as itself.
    static QString ScheidingstekenNaam(QChar teken, QStringView tab, QStringView komma, QStringView puntkomma);
};

} // namespace Quenvaris::Exchange::Teksten
