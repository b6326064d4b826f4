#pragma once

#include "basis/Annulering.h"
#include "basis/Stroom.h"

#include <QIODevice>
#include <QString>
#include <QTextStream>

#include <exception>
#include <functional>

namespace Kern {

class IVoortgang;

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

// Whether the bytes from the stream's position to its end are well-formed
// UTF-8 that does not begin with a byte-order mark (a mark names its encoding
// itself), read in blocks with the token checked before each; the position is
// left where the look ended. Bytes of ASCII alone count, and read the same as
// UTF-8 or Latin-1.
bool IsUtf8Tekst(Stroom& stroom, const AnnuleringsToken& token);

// One pass over a line-based source file as the text readers make it: progress
// in bytes from 0 to the file's length, the file decoded as Latin-1 (or, when
// `unicodeHerkennen`, as the Unicode encoding a byte-order mark names, and
// without a mark as UTF-8 when the whole file is well-formed UTF-8), a read
// failure raised after the pass, and the kind-5 failure when the file changed
// meanwhile (`formaatNaam` names the format in it).
void LeesTekstbestand(const QString& pad, IVoortgang* voortgang, bool unicodeHerkennen, const QString& formaatNaam,
                      const AnnuleringsToken& token, const std::function<void(QTextStream&)>& ontleed);

} // namespace Kern
