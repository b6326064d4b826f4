/*
 * Holds a name by keeping a Unix socket bound to it; the socket never listens or carries data.
 * Neem builds the address, binds and hands the descriptor to the object, which then owns it. A
 * descriptor of -1 means nothing is held, and moves and Sluit keep to that, so each descriptor is
 * closed once.
 */
#include "platform/EnkeleInstantieSlot.h"

#include "basis/Fouten.h"
#include "platform/Systeemfout.h"

#include <utility>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace Kern {

EnkeleInstantieSlot::EnkeleInstantieSlot(int socket, QString naam) : m_socket(socket), m_naam(std::move(naam)) {}

EnkeleInstantieSlot::~EnkeleInstantieSlot()
{
    Sluit();
}

// Leaves -1 in the source, whose destructor would otherwise close the socket and free the name
// under the new owner.
EnkeleInstantieSlot::EnkeleInstantieSlot(EnkeleInstantieSlot&& ander) noexcept
    : m_socket(std::exchange(ander.m_socket, -1)), m_naam(std::move(ander.m_naam))
{
}

EnkeleInstantieSlot& EnkeleInstantieSlot::operator=(EnkeleInstantieSlot&& ander) noexcept
{
    if (this != &ander) {
        // Frees the name held so far before taking over the other; without the self-check above,
        // assigning an object to itself would release its own name.
        Sluit();
        m_socket = std::exchange(ander.m_socket, -1);
        m_naam = std::move(ander.m_naam);
    }
    return *this;
}

std::optional<EnkeleInstantieSlot> EnkeleInstantieSlot::Neem(const QString& naam)
{
    const QByteArray bytes = naam.toUtf8();
    sockaddr_un adres {};
    adres.sun_family = AF_UNIX;
    // The leading zero byte puts the name in the abstract namespace.
    if (static_cast<std::size_t>(bytes.size()) + 1 > sizeof adres.sun_path)
        throw ArgumentBuitenBereikFout(QStringLiteral("naam"),
                                       QStringLiteral("De naam van het slot is te lang: ") + naam);
    std::memcpy(adres.sun_path + 1, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // In the abstract namespace every byte within the given length belongs to the name, so the
    // unused zeros of sun_path must stay out. With sun_path at offset 2, a name of 3 bytes gives 2
    // + 1 + 3 = 6.
    const auto lengte = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + bytes.size());

    // Close-on-exec: a started program must not keep the name after we let go.
    const int sock = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (sock < 0)
        WerpSysteemfout(errno, QStringLiteral("Het slot %1 kon niet worden gemaakt").arg(naam));
    if (::bind(sock, reinterpret_cast<const sockaddr*>(&adres), lengte) != 0) {
        // Kept aside because close may overwrite errno.
        const int fout = errno;
        ::close(sock);
        if (fout == EADDRINUSE)
            return std::nullopt;
        WerpSysteemfout(fout, QStringLiteral("Het slot %1 kon niet worden genomen").arg(naam));
    }
    return EnkeleInstantieSlot(sock, naam);
}

void EnkeleInstantieSlot::Sluit() noexcept
{
    if (m_socket >= 0)
        ::close(std::exchange(m_socket, -1));
}

namespace {

class EchteEnkeleInstantieSloten final : public IEnkeleInstantieSloten {
public:
    std::optional<EnkeleInstantieSlot> Neem(const QString& naam) const override
    {
        return EnkeleInstantieSlot::Neem(naam);
    }
};

} // namespace

IEnkeleInstantieSloten& IEnkeleInstantieSloten::Standaard()
{
    static EchteEnkeleInstantieSloten sloten;
    return sloten;
}

} // namespace Kern
