#pragma once

namespace Kern {

// What the process's allocator holds.
class Geheugen {
public:
    // Gives memory that was freed but that the C library's allocator keeps back to
    // the operating system, in every arena. After a single allocation of many
    // megabytes (a line or a cell of a text file) the allocator raises its bound
    // for mapping blocks of their own, and the freed buffers of such a size stay
    // in the arenas of the threads that used them. It walks every arena, so it is
    // meant for after exceptional work, not for every row. Does nothing where the
    // C library offers no such call.
    static void GeefVrijTerug() noexcept;
};

} // namespace Kern
