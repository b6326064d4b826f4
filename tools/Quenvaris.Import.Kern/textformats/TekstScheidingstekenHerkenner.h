#pragma once

#include <QChar>
#include <QStringView>

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace Kern {

struct TekstScheidingstekenVerkenning {
    // Absent when no candidate qualifies.
    std::optional<QChar> Scheidingsteken;
    // Every counted line has the same number of fields under the winner.
    bool IsZeker = false;
    bool operator==(const TekstScheidingstekenVerkenning&) const = default;
};

// Proposes the delimiter of a text source among comma, semicolon and TAB.
class TekstScheidingstekenHerkenner {
public:
    static constexpr std::array<char16_t, 3> Kandidaten{u',', u';', u'\t'};

    // Counts, per candidate, how many lines have each number of fields.
    class Teller {
    public:
        // One record (a physical line, or the lines a quoted field joins), parsed
        // per candidate with quotes honoured; an empty or white-space one is ignored.
        void Voeg(QStringView regel);
        // Per candidate the most frequent field count (on a tie the one seen first);
        // it qualifies above 1 field. The winner has the most lines at its count, then
        // the larger count, then the earlier candidate.
        TekstScheidingstekenVerkenning Resultaat() const;

        qint64 AantalRegels() const noexcept { return m_regels; }

    private:
        struct Kandidaat {
            std::map<qsizetype, qint64> perAantal;
            std::vector<qsizetype> eersteKeer;
        };
        qint64 m_regels = 0;
        std::array<Kandidaat, Kandidaten.size()> m_kandidaten;
    };
};

} // namespace Kern
