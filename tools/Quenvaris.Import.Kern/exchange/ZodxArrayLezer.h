#pragma once

#include "basis/JsonWaarde.h"
#include "basis/Stroom.h"
#include "model/BronLeesFoutException.h"

#include <QByteArrayView>
#include <QString>

#include <exception>
#include <functional>
#include <memory>

namespace Kern {

// Reads the elements of one top-level array of a ZODX file from the offset
// its opening bracket stood at in the first pass.
class ZodxArrayLezer {
public:
    ZodxArrayLezer() = delete;

    // Opens a stream of the file at a byte offset.
    using Opener = std::function<std::unique_ptr<Stroom>(qint64 offset)>;
    // Receives one element's raw UTF-8 bytes; the view holds only during the call.
    using ElementActie = std::function<void(QByteArrayView element)>;
    // Receives one element's bytes and its tree, as JsonWaarde::Lees makes it
    // from those bytes; the view holds only during the call.
    using BoomActie = std::function<void(QByteArrayView element, JsonWaarde boom)>;

    // Hands each element of the array at `offset` to `actie` and returns after
    // its closing bracket. The first pass found the file well-formed, so
    // invalid UTF-8 and a JSON or state fault of the reading itself mean the
    // file changed: kind 5. What `actie` raises passes unchanged, and so does
    // any other failure. The opened stream is always closed.
    static void LeesElementen(const Opener& opener, qint64 offset, const ElementActie& actie,
                              qsizetype voorbewerkingsBuffer, qsizetype tokenBuffer);
    // As LeesElementen, with each element's tree made from the tokens that
    // found its end, so the element is not read a second time to parse it.
    static void LeesBomen(const Opener& opener, qint64 offset, const BoomActie& actie,
                          qsizetype voorbewerkingsBuffer, qsizetype tokenBuffer);

    static BronLeesFoutException Gewijzigd(const QString& detail, std::exception_ptr binnen = nullptr);
};

} // namespace Kern
