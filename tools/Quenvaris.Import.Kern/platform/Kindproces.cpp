/*
 * Starts a program with posix_spawn and polls for its end until a time limit. Voer prepares the
 * arguments and Startregels, spawns, then alternates WachtOp with growing pauses. Once started,
 * the child is either collected by waitpid or killed and then collected, unless waitpid itself
 * fails. Every failure gives an empty result, so the caller cannot tell a failed start from a
 * crash or a timeout.
 */
#include "platform/Kindproces.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Kern {

namespace {

    // Closes the spawn attributes however the start ends.
    struct Startregels {
        posix_spawn_file_actions_t acties{};
        posix_spawnattr_t attributen{};
        // True only when both members were initialised; the destructor relies on it, since
        // destroying an uninitialised one is undefined. If the second init fails, the constructor
        // undoes the first itself.
        bool klaar = false;

        Startregels()
        {
            if (posix_spawn_file_actions_init(&acties) != 0)
                return;
            if (posix_spawnattr_init(&attributen) != 0) {
                posix_spawn_file_actions_destroy(&acties);
                return;
            }
            klaar = true;
        }
        ~Startregels()
        {
            if (!klaar)
                return;
            posix_spawnattr_destroy(&attributen);
            posix_spawn_file_actions_destroy(&acties);
        }
        Startregels(const Startregels&) = delete;
        Startregels& operator=(const Startregels&) = delete;
    };

    // Repeats waitpid when a signal interrupts it. Gives the child's id once it has ended, 0 when
    // WNOHANG finds it still running, and -1 on a real error.
    pid_t WachtOp(pid_t kind, int& status, int vlaggen)
    {
        for (;;) {
            const pid_t klaar = waitpid(kind, &status, vlaggen);
            if (klaar >= 0 || errno != EINTR)
                return klaar;
        }
    }

} // namespace

std::optional<int> Kindproces::Voer(const QString& programma, const QStringList& argumenten,
                                    std::chrono::milliseconds limiet)
{
    const QByteArray pad = QFile::encodeName(programma);
    std::vector<QByteArray> teksten{pad};
    for (const QString& argument : argumenten)
        teksten.push_back(QFile::encodeName(argument));
    // argv points into the byte arrays of `teksten`, so it is built after that list is complete,
    // and the list must outlive the spawn. By convention the first entry is the program itself,
    // and a null pointer ends the array.
    std::vector<char*> argv;
    for (QByteArray& tekst : teksten)
        argv.push_back(tekst.data());
    argv.push_back(nullptr);

    Startregels regels;
    if (!regels.klaar)
        return std::nullopt;
    // The program reads nothing from ours, and no signal that this thread blocks
    // stays blocked there.
    sigset_t leeg;
    sigemptyset(&leeg);
    if (posix_spawn_file_actions_addopen(&regels.acties, STDIN_FILENO, "/dev/null", O_RDONLY, 0) != 0
        || posix_spawnattr_setsigmask(&regels.attributen, &leeg) != 0
        || posix_spawnattr_setflags(&regels.attributen, POSIX_SPAWN_SETSIGMASK) != 0)
        return std::nullopt;

    pid_t kind = 0;
    if (posix_spawn(&kind, pad.constData(), &regels.acties, &regels.attributen, argv.data(), environ) != 0)
        return std::nullopt;

    // Most checks end within milliseconds; the pause between looks grows from there.
    const auto einde = std::chrono::steady_clock::now() + limiet;
    auto pauze = std::chrono::milliseconds(1);
    int status = 0;
    for (;;) {
        const pid_t klaar = WachtOp(kind, status, WNOHANG);
        if (klaar == kind)
            break;
        if (klaar < 0)
            return std::nullopt;
        // Tested after the look at the child, so a program found finished still counts even when
        // the limit has just passed.
        if (std::chrono::steady_clock::now() >= einde) {
            kill(kind, SIGKILL);
            // SIGKILL cannot be caught, so this blocking wait ends soon; it collects the child,
            // which would otherwise remain as a zombie.
            WachtOp(kind, status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(pauze);
        // The pauses run 1, 2, 4, 8, 16, 20, 20 ms, so a short run is noticed quickly and a long
        // one costs few wake-ups.
        pauze = std::min(pauze * 2, std::chrono::milliseconds(20));
    }
    // The exit code has meaning only after a normal exit; an end by a signal has none.
    if (!WIFEXITED(status))
        return std::nullopt;
    return WEXITSTATUS(status);
}

} // namespace Kern
