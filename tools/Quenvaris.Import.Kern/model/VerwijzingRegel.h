#pragma once

#include <QString>

#include <optional>

namespace Kern {

// One chart reference of an exchange subject as the exchange reader keeps it
// until all subjects are known.
struct VerwijzingRegel {
    // The reference was empty in the file.
    bool Leeg = false;
    std::optional<QString> Rol;
    qint32 Subject = 0;
    qint32 Sequence = 0;

    bool operator==(const VerwijzingRegel&) const = default;
    QString NaarTekst() const;
};

} // namespace Kern
