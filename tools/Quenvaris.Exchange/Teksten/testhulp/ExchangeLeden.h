#pragma once

// Every member of IExchangeTeksten in slot order, the members with arguments
// once for each set of fixed arguments that reaches one of their forms, for
// tests that walk all texts of a table.

#include "Teksten/IExchangeTeksten.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Quenvaris::Exchange::Teksten::TestHulp {

struct Lid {
    std::string naam;
    std::string aanroep;
    // A member without arguments: a fixed text that must never be empty.
    bool letterlijk;
    // None only where the member itself answers none.
    std::function<std::optional<QString>(const IExchangeTeksten&)> tekst;
};

const std::vector<Lid>& ExchangeLeden();

// The fixed arguments, for tests that check a member's answer to them.
inline const QString VoorbeeldPad = QStringLiteral("/home/anna/quenvaris-export-20260304-0905.zodx");
inline const QStringList VoorbeeldRegels{QStringLiteral("First line given up."),
                                         QStringLiteral("Second line given up.")};
inline const QDateTime VoorbeeldTot{QDate(2026, 3, 4), QTime(14, 5, 9)};

} // namespace Quenvaris::Exchange::Teksten::TestHulp
