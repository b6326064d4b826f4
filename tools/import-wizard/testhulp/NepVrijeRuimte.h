#pragma once

#include "basis/Fouten.h"
#include "platform/VrijeRuimte.h"

#include <QString>

#include <map>
#include <optional>
#include <stdexcept>

namespace Wizard::Test {

// Free space by the start of a path: the longest start that matches answers.
// A path no start matches has unknown free space; a start given no bytes fails
// as a probe that cannot read its drive would.
class NepVrijeRuimte final : public Kern::IVrijeRuimte {
public:
    std::map<QString, std::optional<qint64>> PerBegin;
    // Fails every question with a failure the probe does not expect.
    bool Breekt = false;

    qint64 BeschikbareBytes(const QString& pad) const override
    {
        if (Breekt)
            throw Kern::ArgumentFout(QStringLiteral("pad"), QStringLiteral("Ongeldig pad: ") + pad);
        const std::optional<qint64>* beste = nullptr;
        qsizetype lengte = -1;
        for (const auto& [begin, bytes] : PerBegin)
            if (pad.startsWith(begin) && begin.size() > lengte) {
                beste = &bytes;
                lengte = begin.size();
            }
        if (beste == nullptr || !*beste)
            throw Kern::InOutFout(QStringLiteral("Onbekende schijf: ") + pad);
        return **beste;
    }
};

} // namespace Wizard::Test
