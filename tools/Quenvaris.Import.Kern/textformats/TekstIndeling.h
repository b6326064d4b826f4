#pragma once

#include <QChar>
#include <QString>

#include <variant>
#include <vector>

namespace Kern {

// How a row of a text source splits into fields: delimited with quotes, or in
// columns of fixed widths. A default layout is of neither kind; what takes a
// layout refuses it.
class TekstIndeling {
public:
    struct Gescheiden {
        QChar Scheidingsteken;
        // The system always quotes with the double quote.
        QChar Aanhalingsteken = u'"';
        bool operator==(const Gescheiden&) const = default;
    };

    struct VasteBreedte {
        // Each at least 1; a column starts directly after the columns before it.
        std::vector<int> KolomBreedtes;
        bool operator==(const VasteBreedte&) const = default;
    };

    TekstIndeling() = default;
    TekstIndeling(Gescheiden gescheiden)
        : m_soort(gescheiden)
    {
    }
    TekstIndeling(VasteBreedte vasteBreedte)
        : m_soort(std::move(vasteBreedte))
    {
    }

    // Delimited by the character, quoted with the double quote.
    static TekstIndeling MetScheidingsteken(QChar scheidingsteken) { return Gescheiden{scheidingsteken, u'"'}; }

    const Gescheiden* AlsGescheiden() const noexcept { return std::get_if<Gescheiden>(&m_soort); }
    const VasteBreedte* AlsVasteBreedte() const noexcept { return std::get_if<VasteBreedte>(&m_soort); }
    bool IsOnbekend() const noexcept { return std::holds_alternative<std::monostate>(m_soort); }

    bool operator==(const TekstIndeling&) const = default;

    // Diagnostic form for test output.
    QString NaarTekst() const;

private:
    std::variant<std::monostate, Gescheiden, VasteBreedte> m_soort;
};

} // namespace Kern
