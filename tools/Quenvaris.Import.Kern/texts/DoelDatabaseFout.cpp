/*
 * Builds the exceptions for an unusable target database. Each factory composes the Dutch sentence,
 * passes it with the kind to the private constructor, and then fills just the fields that belong
 * to that kind. Fields it does not touch stay absent or empty, so a reader checks the kind first
 * and then takes the matching fields.
 */
#include "texts/DoelDatabaseFout.h"

#include <utility>

namespace Kern {

// The sentence is moved into the base class, which the factories leave alone afterwards; they only
// set the fields declared here.
DoelDatabaseFoutException::DoelDatabaseFoutException(DoelDatabaseFoutSoort soort, QString bericht)
    : Fout(std::move(bericht))
    , m_soort(soort)
{
}

DoelDatabaseFoutException DoelDatabaseFoutException::NietGevonden(const QString& pad)
{
    DoelDatabaseFoutException fout(DoelDatabaseFoutSoort::NietGevonden,
                                   QStringLiteral("Database niet gevonden: ") + pad);
    fout.m_pad = pad;
    return fout;
}

DoelDatabaseFoutException DoelDatabaseFoutException::OnbekendSchema(qint32 gevonden, qint32 verwacht)
{
    // Both versions have the same type, so the compiler cannot catch a swap: found comes first,
    // expected second. OnbekendSchema(20, 21) says the database has 20 and the program is made for
    // 21.
    DoelDatabaseFoutException fout(
        DoelDatabaseFoutSoort::OnbekendSchema,
        QStringLiteral("De database heeft schemaversie ") + QString::number(gevonden)
            + QStringLiteral("; dit importprogramma is gemaakt voor versie ") + QString::number(verwacht)
            + QStringLiteral(". Werk Quenvaris of het importprogramma bij \u2014 importeren tegen een onbekend "
                             "schema is niet veilig."));
    fout.m_gevondenVersie = gevonden;
    fout.m_verwachteVersie = verwacht;
    return fout;
}

DoelDatabaseFoutException DoelDatabaseFoutException::TabelOntbreekt(const QString& tabel)
{
    DoelDatabaseFoutException fout(
        DoelDatabaseFoutSoort::TabelOntbreekt,
        QStringLiteral("Tabel '") + tabel + QStringLiteral("' ontbreekt. Is dit wel een Quenvaris-database?"));
    fout.m_tabel = tabel;
    return fout;
}

DoelDatabaseFoutException DoelDatabaseFoutException::KolommenOntbreken(const QString& tabel,
                                                                       const std::optional<QStringList>& kolommen)
{
    // An absent list becomes an empty one, so the field can be read without a check. The sentence
    // then has nothing between "kolom(men) " and the full stop, while Naam and MapId are joined as
    // "Naam, MapId".
    const QStringList lijst = kolommen.value_or(QStringList());
    DoelDatabaseFoutException fout(DoelDatabaseFoutSoort::KolommenOntbreken,
                                   QStringLiteral("Tabel '") + tabel + QStringLiteral("' mist de kolom(men) ")
                                       + lijst.join(QStringLiteral(", ")) + QStringLiteral(". ")
                                       + QStringLiteral("Het schema van Quenvaris is gewijzigd; werk het "
                                                        "importprogramma bij."));
    fout.m_tabel = tabel;
    fout.m_kolommen = lijst;
    return fout;
}

DoelDatabaseFoutException DoelDatabaseFoutException::AlleenLezen(const QString& pad)
{
    DoelDatabaseFoutException fout(DoelDatabaseFoutSoort::AlleenLezen,
                                   QStringLiteral("De database ") + pad
                                       + QStringLiteral(" is alleen-lezen; het importprogramma kan er niet in "
                                                        "schrijven."));
    fout.m_pad = pad;
    return fout;
}

DoelDatabaseFoutException DoelDatabaseFoutException::MapAlleenLezen(const QString& map)
{
    DoelDatabaseFoutException fout(DoelDatabaseFoutSoort::MapAlleenLezen,
                                   QStringLiteral("In de map ") + map
                                       + QStringLiteral(" kan niet geschreven worden; het journaal van de import "
                                                        "komt naast de database."));
    // The folder shares the field that holds the file path for other kinds; only the kind tells
    // the two apart.
    fout.m_pad = map;
    return fout;
}

DoelDatabaseFoutException DoelDatabaseFoutException::Vergrendeld(const QString& pad)
{
    DoelDatabaseFoutException fout(DoelDatabaseFoutSoort::Vergrendeld,
                                   QStringLiteral("Een andere verbinding houdt de database ") + pad
                                       + QStringLiteral(" vergrendeld om te schrijven."));
    fout.m_pad = pad;
    return fout;
}

} // namespace Kern
