#pragma once

#include <QMarginsF>
#include <QObject>
#include <QString>

namespace Wizard {

// One line of the analysis's folder preview: a folder's label, indented by its
// level below the top.
class BoomRegel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString tekst READ tekst CONSTANT)
    Q_PROPERTY(int niveau READ niveau CONSTANT)
    Q_PROPERTY(QMarginsF inspringing READ inspringing CONSTANT)

public:
    static constexpr double InspringingPerNiveau = 20.0;

    BoomRegel(QString tekst, int niveau)
        : m_tekst(std::move(tekst))
        , m_niveau(niveau)
    {
    }

    QString tekst() const { return m_tekst; }
    int niveau() const { return m_niveau; }
    QMarginsF inspringing() const { return QMarginsF(m_niveau * InspringingPerNiveau, 0, 0, 0); }

private:
    const QString m_tekst;
    const int m_niveau;
};

} // namespace Wizard
