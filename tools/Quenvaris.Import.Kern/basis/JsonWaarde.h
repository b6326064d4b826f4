#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

namespace Kern {

// One value of a strictly read JSON text (RFC 8259: no comments, no trailing
// commas, no byte-order mark, valid UTF-8, one value with only white space around
// it). Numbers keep their text, so the caller decides how to read them and "-0"
// stays apart from "0".
class JsonWaarde {
public:
    enum class Soort {
        Null,
        Waarheid,
        Getal,
        Tekst,
        Object,
        Lijst,
    };

    // Deeper nesting than this is refused rather than followed.
    static constexpr int MaximaleDiepte = 64;

    // Raises FormaatFout for anything but exactly one JSON value.
    static JsonWaarde Lees(QByteArrayView utf8);

    Soort Type() const noexcept { return m_soort; }
    bool IsNull() const noexcept { return m_soort == Soort::Null; }
    // For Waarheid.
    bool Waar() const noexcept { return m_waar; }
    // The number as written, for Getal.
    const QByteArray& GetalTekst() const noexcept { return m_getal; }
    // The decoded text, for Tekst.
    const QString& Tekst() const noexcept { return m_tekst; }
    // The members of an Object in written order (names may repeat).
    const std::vector<QString>& Namen() const noexcept { return m_namen; }
    // The member values of an Object (parallel to Namen) or the elements of a Lijst.
    const std::vector<JsonWaarde>& Elementen() const noexcept { return m_elementen; }

private:
    class Lezer;

    Soort m_soort = Soort::Null;
    bool m_waar = false;
    QByteArray m_getal;
    QString m_tekst;
    std::vector<QString> m_namen;
    std::vector<JsonWaarde> m_elementen;
};

} // namespace Kern
