#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace Kern {

// ISO 8859-1: every byte is the character of the same number.
class Latijn1 {
public:
    static QString Decodeer(QByteArrayView bytes);
    // A character above U+00FF becomes "?" (a surrogate pair one "?"); this never fails.
    static QByteArray Codeer(QStringView tekst);
};

} // namespace Kern
