#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace Kern {

// Base of every failure the program raises. The message is a Dutch sentence for
// traces and logs; what() gives it as UTF-8.
class Fout : public std::exception {
public:
    explicit Fout(QString bericht);
    const QString& Bericht() const noexcept { return m_bericht; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_bericht;
    QByteArray m_utf8;
};

// A caller passed an unusable argument; ParamNaam names the parameter.
class ArgumentFout : public Fout {
public:
    ArgumentFout(QString paramNaam, QString bericht);
    const QString& ParamNaam() const noexcept { return m_paramNaam; }

private:
    QString m_paramNaam;
};

// A required argument was absent.
class ArgumentNullFout : public ArgumentFout {
public:
    explicit ArgumentNullFout(QString paramNaam);
};

// An argument lies outside the range the operation accepts.
class ArgumentBuitenBereikFout : public ArgumentFout {
public:
    explicit ArgumentBuitenBereikFout(QString paramNaam, QString bericht = {});
};

// The object is not in a state that allows the call.
class OngeldigeBewerkingFout : public Fout {
public:
    using Fout::Fout;
};

// The object was disposed; ObjectNaam names its type (such as "Werkbestand").
class ObjectVerwijderdFout : public OngeldigeBewerkingFout {
public:
    explicit ObjectVerwijderdFout(QString objectNaam);
    const QString& ObjectNaam() const noexcept { return m_objectNaam; }

private:
    QString m_objectNaam;
};

// The operation was cancelled through its cancellation token. This is an outcome
// of its own, never an error to report.
class GeannuleerdFout : public Fout {
public:
    GeannuleerdFout();
};

// A failure on a file that keeps, where its thrower knows them, the file's
// path and the system's own message apart from the sentence (empty otherwise),
// so that a window can word the failure in the user's language.
class BestandsFout : public Fout {
public:
    using Fout::Fout;
    BestandsFout(QString bericht, QString pad, QString systeemBericht);
    const QString& Pad() const noexcept { return m_pad; }
    const QString& SysteemBericht() const noexcept { return m_systeemBericht; }

private:
    QString m_pad;
    QString m_systeemBericht;
};

// Reading or writing a file or device failed.
class InOutFout : public BestandsFout {
public:
    using BestandsFout::BestandsFout;
};

// Access to a file or folder was refused.
class ToegangGeweigerdFout : public BestandsFout {
public:
    using BestandsFout::BestandsFout;
};

// The object does not support the operation (such as seeking a forward-only stream).
class NietOndersteundFout : public Fout {
public:
    using Fout::Fout;
};

// A text was not in the form the operation parses.
class FormaatFout : public Fout {
public:
    using Fout::Fout;
};

// An arithmetic result does not fit its type.
class OverloopFout : public Fout {
public:
    using Fout::Fout;
};

} // namespace Kern
