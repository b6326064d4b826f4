#pragma once

#include "basis/Stroom.h"

#include <QIODevice>

#include <exception>

namespace Kern {

// A read-only, sequential device over a stream, so that a QTextStream can decode
// it (byte-order marks included) while the stream counts what is read. The
// stream must outlive the device and is never closed here. A failure of the
// stream is not thrown through Qt's frames: the device reports the end of its
// data and keeps the failure, which WerpAlsMislukt raises afterwards.
class StroomApparaat final : public QIODevice {
public:
    explicit StroomApparaat(Stroom& stroom);
    bool isSequential() const override { return true; }
    // Raises the failure the stream gave while it was read, if any.
    void WerpAlsMislukt() const;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    Stroom& m_stroom;
    std::exception_ptr m_fout;
};

} // namespace Kern
