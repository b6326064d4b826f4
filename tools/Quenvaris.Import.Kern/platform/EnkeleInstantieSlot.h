#pragma once

#include "platform/Vervangbaar.h"

#include <QString>

#include <optional>

namespace Kern {

// A name that one process at a time can hold on this machine, to keep a second
// instance of a program out. It is an abstract-namespace Unix socket bound to the
// name: no file is left behind, and the kernel frees the name the moment its
// holder closes it or dies, so a crashed holder never blocks the next one. The
// socket is not tied to a thread: any thread may release it. Move-only; releasing
// on destruction.
class EnkeleInstantieSlot {
public:
    EnkeleInstantieSlot() = default;
    ~EnkeleInstantieSlot();
    EnkeleInstantieSlot(EnkeleInstantieSlot&& ander) noexcept;
    EnkeleInstantieSlot& operator=(EnkeleInstantieSlot&& ander) noexcept;
    EnkeleInstantieSlot(const EnkeleInstantieSlot&) = delete;
    EnkeleInstantieSlot& operator=(const EnkeleInstantieSlot&) = delete;

    // Takes the name; none when another holder (this process included) has it.
    // InOutFout or ToegangGeweigerdFout when the system refuses for another reason;
    // ArgumentBuitenBereikFout("naam") when the name is longer than 107 bytes in UTF-8.
    static std::optional<EnkeleInstantieSlot> Neem(const QString& naam);

    bool IsOpen() const noexcept { return m_socket >= 0; }
    const QString& Naam() const noexcept { return m_naam; }

    // Releases the name. Later calls do nothing.
    void Sluit() noexcept;

private:
    EnkeleInstantieSlot(int socket, QString naam);

    int m_socket = -1;
    QString m_naam;
};

// How single-instance names are taken; replaceable so that tests can make taking
// one fail or give each test a name of its own.
class IEnkeleInstantieSloten : public Vervangbaar<IEnkeleInstantieSloten> {
public:
    virtual ~IEnkeleInstantieSloten() = default;

    virtual std::optional<EnkeleInstantieSlot> Neem(const QString& naam) const = 0;

    static IEnkeleInstantieSloten& Standaard();
};

} // namespace Kern
