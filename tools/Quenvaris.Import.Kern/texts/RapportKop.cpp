/*
 * Builds one header line by padding the label to a column, with a separator that opens with a
 * no-break space moved onto the label first.
 */
#include "texts/RapportKop.h"

#include "basis/Fouten.h"

namespace Kern {

namespace {

// Strips U+0020 alone; QString::trimmed() would also take the no-break space that must stay.
QString ZonderGewoneSpatiesAanRanden(const QString& tekst)
{
    qsizetype begin = 0;
    qsizetype eind = tekst.size();
    while (begin < eind && tekst.at(begin) == u' ')
        ++begin;
    while (eind > begin && tekst.at(eind - 1) == u' ')
        --eind;
    return tekst.mid(begin, eind - begin);
}

} // namespace

QString RapportKop::Regel(const std::optional<QString>& label, qint32 breedte, const std::optional<QString>& scheiding,
                          const std::optional<QString>& waarde)
{
    if (!label)
        throw ArgumentNullFout(QStringLiteral("label"));
    if (!scheiding)
        throw ArgumentNullFout(QStringLiteral("scheiding"));

    QString kop = *label;
    QString tussen = *scheiding;
    qint64 kolom = breedte;
    if (!tussen.isEmpty() && tussen.front() == QChar(0x00A0)) {
        kop += ZonderGewoneSpatiesAanRanden(tussen);
        // Keeps the column: with width 9 and a three-character separator the label part fills 11,
        // one space follows, and the value starts at index 12, which is 9 + 3.
        kolom += tussen.size() - 1;
        tussen = QStringLiteral(" ");
    }
    if (kop.size() < kolom)
        kop += QString(kolom - kop.size(), u' ');
    return kop + tussen + waarde.value_or(QString());
}

} // namespace Kern
