#include "platform/Kindproces.h"

#include <cerrno>
#include <csignal>
#include <thread>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Kern {

std::optional<int> Kindproces::Voer(const std::function<int()>& werk, std::chrono::milliseconds limiet)
{
    const pid_t kind = fork();
    if (kind < 0)
        return std::nullopt;
    if (kind == 0) {
        int uitkomst = 255;
        try {
            uitkomst = werk();
        } catch (...) {
        }
        // _exit: the copy must not run this process's exit handlers or flush its buffers.
        _exit(uitkomst & 0xff);
    }

    const auto einde = std::chrono::steady_clock::now() + limiet;
    int status = 0;
    for (;;) {
        const pid_t klaar = waitpid(kind, &status, WNOHANG);
        if (klaar == kind)
            break;
        if (klaar < 0 && errno != EINTR)
            return std::nullopt;
        if (std::chrono::steady_clock::now() >= einde) {
            kill(kind, SIGKILL);
            waitpid(kind, &status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!WIFEXITED(status))
        return std::nullopt;
    return WEXITSTATUS(status);
}

} // namespace Kern
