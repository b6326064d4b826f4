#pragma once

#include "basis/Stroom.h"

#include <QIODevice>

namespace Kern {

// A read-only, sequential device over a stream, so that a QTextStream can decode
// it (byte-order marks included) while the stream counts what is read. The
// stream must outlive the device and is never closed here.
class StroomApparaat final : public QIODevice {
public:
    explicit StroomApparaat(Stroom& stroom);
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    Stroom& m_stroom;
};

} // namespace Kern
