#pragma once

#include "platform/Vervangbaar.h"

#include <QString>

#include <optional>

namespace Kern {

// The process's environment variables.
class IOmgeving : public Vervangbaar<IOmgeving> {
public:
    virtual ~IOmgeving() = default;

    // The variable's value, or absent when it is not set (an empty value is present).
    virtual std::optional<QString> Variabele(const QString& naam) const = 0;

    static IOmgeving& Standaard();
};

} // namespace Kern
