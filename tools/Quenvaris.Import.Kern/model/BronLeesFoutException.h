#pragma once

#include "basis/Fouten.h"
#include "texts/FoutUitleg.h"

#include <QString>

#include <exception>
#include <optional>

namespace Kern {

// The one failure of a source read. The import wizard chooses its text by Soort:
//   0 general (the message says it all)     4 the file does not fit in memory
//   1 a record is larger than the limit     5 the file changed while it was read
//   2 a line is longer than the limit       6 the working file could not be made or written
//   3 the file could not be read            7 an unexpected failure while exploring or reading a text file
// The numbers are fixed: the wizard switches on them.
class BronLeesFoutException : public Fout {
public:
    static constexpr qint32 Algemeen = 0;
    static constexpr qint32 RecordTeGroot = 1;
    static constexpr qint32 RegelTeLang = 2;
    static constexpr qint32 NietLeesbaar = 3;
    static constexpr qint32 GeheugenTekort = 4;
    static constexpr qint32 Gewijzigd = 5;
    static constexpr qint32 Werkbestand = 6;
    static constexpr qint32 Onverwacht = 7;

    // A general failure (kind 0).
    explicit BronLeesFoutException(QString bericht, std::exception_ptr binnen = nullptr);
    BronLeesFoutException(qint32 soort, QString bericht, qint64 recordMib, qint64 grensMib,
                          std::optional<QString> detail, std::exception_ptr binnen);

    qint32 Soort() const noexcept { return m_soort; }
    // Kind 1: the offending record's size in MiB, rounded up.
    qint64 RecordMib() const noexcept { return m_recordMib; }
    // Kinds 1 and 2: the limit in MiB.
    qint64 GrensMib() const noexcept { return m_grensMib; }
    // Kinds 3, 6 and 7: the message of the underlying failure.
    const std::optional<QString>& Detail() const noexcept { return m_detail; }
    // The failure that caused this one, if any.
    std::exception_ptr Binnen() const noexcept { return m_binnen; }
    // The common kind of failure the language tables word, when the thrower knows
    // it; the message stays the core's Dutch sentence.
    const std::optional<FoutUitleg>& Uitleg() const noexcept { return m_uitleg; }
    // This failure with its kind; the Dutch sentence of the kind is the message
    // (kind 0) or the detail (kinds 3, 6 and 7).
    BronLeesFoutException MetUitleg(FoutReden reden, QString detail = {}) &&;

private:
    qint32 m_soort = Algemeen;
    qint64 m_recordMib = 0;
    qint64 m_grensMib = 0;
    std::optional<QString> m_detail;
    std::exception_ptr m_binnen;
    std::optional<FoutUitleg> m_uitleg;
};

} // namespace Kern
