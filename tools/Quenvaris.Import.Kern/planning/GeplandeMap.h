#pragma once

#include <QString>

#include <optional>

namespace Kern {

// A folder of the plan: one to create, or an existing target folder to reuse.
struct GeplandeMap {
    // Position in the plan's folder list; persons name their folder by it.
    qint32 Index = 0;
    QString Naam;
    // Index of the parent in the same list; absent for a top-level folder.
    std::optional<qint32> OuderIndex;
    // Absent for the enclosing and the catch-all folder.
    std::optional<qint32> BronMapId;
    // The reused target folder; absent when the folder is to be created.
    std::optional<qint32> BestaandeId;
    // The source folder was protected by a PIN.
    bool WasBeveiligd = false;
    // The PIN the user chose; absent until the wizard sets it.
    std::optional<QString> NieuwePincode;

    bool IsNieuw() const noexcept { return !BestaandeId.has_value(); }

    bool operator==(const GeplandeMap&) const = default;
};

} // namespace Kern
