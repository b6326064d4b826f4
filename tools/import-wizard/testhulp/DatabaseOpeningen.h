#pragma once

#include <QString>

namespace Wizard::Test {

// Counts how often SQLite opens the database file at a path, on any thread,
// while it lives: it stands in as SQLite's default file system and hands every
// call on to the one it replaced. One at a time.
class DatabaseOpeningen {
public:
    explicit DatabaseOpeningen(const QString& pad);
    ~DatabaseOpeningen();
    DatabaseOpeningen(const DatabaseOpeningen&) = delete;
    DatabaseOpeningen& operator=(const DatabaseOpeningen&) = delete;

    int Aantal() const;
};

} // namespace Wizard::Test
