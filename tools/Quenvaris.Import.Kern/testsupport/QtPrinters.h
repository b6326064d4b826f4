#pragma once

// GoogleTest printers for Qt types, so a failed comparison shows the text.
// Include this in every test file that compares QString or QByteArray values.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& tekst, std::ostream* os)
{
    *os << '"' << tekst.toUtf8().constData() << '"';
}

inline void PrintTo(const QStringList& lijst, std::ostream* os)
{
    *os << '[';
    for (qsizetype i = 0; i < lijst.size(); ++i) {
        if (i > 0)
            *os << ", ";
        PrintTo(lijst[i], os);
    }
    *os << ']';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    *os << "QByteArray(\"" << bytes.toStdString() << "\")";
}
