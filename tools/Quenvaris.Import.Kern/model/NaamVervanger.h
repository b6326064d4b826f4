#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace Kern {

// Replaces the full names of exported persons inside chart labels by their
// neutral names. The comparison is ordinal and case-sensitive.
class NaamVervanger {
public:
    // Which UTF-16 code units a text holds: one bit per unit below 256, and one
    // flag for every unit from 256 up. A name can only occur in a text whose
    // mask holds all of the name's bits, which four word comparisons tell
    // before any string search.
    struct TekenMasker {
        std::array<quint64, 4> Woorden{};
        bool Hoog = false;

        static TekenMasker Van(QStringView tekst) noexcept;
        static bool PastIn(const TekenMasker& naam, const TekenMasker& tekst) noexcept;
        TekenMasker& operator|=(const TekenMasker& ander) noexcept;
        bool operator==(const TekenMasker&) const = default;
    };

    // Pairs of (full name, neutral name), in export order. Pairs without a full
    // name are left out.
    explicit NaamVervanger(const std::vector<std::pair<std::optional<QString>, QString>>& paren);

    QString Vervang(const QString& tekst) const;

private:
    // In the order they are tried: longer names first, so that a name inside a
    // longer one ("Ann" in "Anna Smit") cannot break the longer one apart.
    std::vector<QString> m_volledig;
    std::vector<QString> m_neutraal;
    std::vector<TekenMasker> m_maskers;
    // Every unit a neutral name can bring into a text.
    TekenMasker m_neutraalMasker;
};

} // namespace Kern
