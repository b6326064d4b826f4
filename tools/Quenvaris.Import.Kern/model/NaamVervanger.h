#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <utility>
#include <vector>

namespace Kern {

// Replaces the full names of exported persons inside chart labels by their
// neutral names, in one pass over the label: at each place the longest full
// name that starts there is replaced and the pass goes on after it, so text
// that a replacement brought in is never searched again and overlapping names
// cannot break each other apart. The comparison is ordinal and case-sensitive.
class NaamVervanger {
public:
    // Pairs of (full name, neutral name), in export order. Pairs without a full
    // name are left out. Of persons who share a full name the first one's
    // neutral name is used.
    explicit NaamVervanger(const std::vector<std::pair<std::optional<QString>, QString>>& paren);

    QString Vervang(const QString& tekst) const;

private:
    // The longest full name that starts at position begin of tekst, as an index
    // into the names, or none.
    std::optional<std::size_t> LangsteVanaf(QStringView tekst, qsizetype begin) const;

    std::vector<QString> m_volledig;
    std::vector<QString> m_neutraal;
    // The indexes of the full names in the ordinal order of their UTF-16 code
    // units, equal names in export order: the names that continue a prefix lie
    // together, so each place of a label narrows them down by binary search
    // instead of trying every name.
    std::vector<std::size_t> m_gesorteerd;
};

} // namespace Kern
