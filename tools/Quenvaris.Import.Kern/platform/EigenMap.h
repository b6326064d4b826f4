#pragma once

#include <QString>

// Folders that belong to the current user alone. Work folders are removed
// recursively, so their root must never be a folder that someone else controls.
namespace Kern::EigenMap {

// Creates the folder with its missing parents; an existing folder is fine.
// Failures: ToegangGeweigerdFout when access is refused, otherwise InOutFout.
void Maak(const QString& pad);

// Refuses (ToegangGeweigerdFout) a folder that is a symbolic link, that is no
// folder, or that another user owns. InOutFout when it cannot be inspected.
void Controleer(const QString& pad);

// True when the folder exists and Controleer accepts it; for clean-ups, which
// leave a folder they cannot trust alone instead of failing.
bool IsEigen(const QString& pad) noexcept;

// The user's private folder inside `basis` ("quenvaris-" and the user's number):
// created with mode 0700 when missing, refused as by Controleer, and narrowed to
// mode 0700 when it is ours but open to others. Gives its path.
QString PriveOnder(const QString& basis);

} // namespace Kern::EigenMap
