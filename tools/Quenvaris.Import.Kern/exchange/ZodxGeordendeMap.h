#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

#include <initializer_list>
#include <utility>

namespace Kern {

// A map with text keys that remembers the order in which its keys were first added,
// so a file's parameters and extensions are written back in the order they were
// read. Keys compare exactly. Setting a key that is already there replaces its value
// in place. Two maps are equal when they hold the same pairs in the same order.
template <typename V>
class ZodxGeordendeMap {
public:
    using Paar = std::pair<QString, V>;

    ZodxGeordendeMap() = default;

    ZodxGeordendeMap(std::initializer_list<Paar> paren)
    {
        for (const auto& paar : paren)
            Zet(paar.first, paar.second);
    }

    void Zet(const QString& sleutel, V waarde)
    {
        if (const qsizetype plek = Plek(sleutel); plek >= 0) {
            m_paren[plek].second = std::move(waarde);
            return;
        }
        if (!m_index.isEmpty()) {
            m_index.insert(sleutel, m_paren.size());
        } else if (m_paren.size() == KleineMap) {
            for (qsizetype i = 0; i < m_paren.size(); ++i)
                m_index.insert(m_paren[i].first, i);
            m_index.insert(sleutel, m_paren.size());
        }
        m_paren.append(Paar{sleutel, std::move(waarde)});
    }

    // Room for this many keys, so that a map filled in one go grows once.
    void Reserveer(qsizetype aantal) { m_paren.reserve(aantal); }

    // The value of the key, or null when the map does not hold it.
    const V* Zoek(QStringView sleutel) const
    {
        const qsizetype plek = Plek(sleutel);
        return plek < 0 ? nullptr : &m_paren[plek].second;
    }

    bool Bevat(QStringView sleutel) const { return Zoek(sleutel) != nullptr; }
    qsizetype Aantal() const { return m_paren.size(); }
    bool IsLeeg() const { return m_paren.isEmpty(); }

    auto begin() const { return m_paren.cbegin(); }
    auto end() const { return m_paren.cend(); }

    bool operator==(const ZodxGeordendeMap& ander) const { return m_paren == ander.m_paren; }

private:
    // Charts hold a handful of parameters: comparing a few keys costs less
    // than hashing them, so the index is only built for larger maps.
    static constexpr qsizetype KleineMap = 16;

    qsizetype Plek(QStringView sleutel) const
    {
        if (m_index.isEmpty()) {
            for (qsizetype i = 0; i < m_paren.size(); ++i)
                if (m_paren[i].first == sleutel)
                    return i;
            return -1;
        }
        const auto gevonden = m_index.constFind(sleutel.toString());
        return gevonden == m_index.cend() ? -1 : *gevonden;
    }

    QList<Paar> m_paren;
    // Key to position, only once the map holds more than KleineMap keys.
    QHash<QString, qsizetype> m_index;
};

class ZodxRuweJson;

// A chart's "parameters": parameter key to text value.
using ZodxTekstMap = ZodxGeordendeMap<QString>;

// "extensions" and "modifierExtensions": extension key to its JSON value.
using ZodxJsonMap = ZodxGeordendeMap<ZodxRuweJson>;

} // namespace Kern
