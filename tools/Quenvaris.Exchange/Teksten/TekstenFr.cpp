/*
 * Supplies the French wording for the export and import screens, the access prompts, the reports
 * and the file dialogs. Sentences are joined from literals and values, with Opbouw formatting
 * numbers and times, while Aantal applies the French rule for singular and plural. Formats and
 * chart kinds are looked up through Opbouw in ordered tables; house system names are first sought
 * in a small French table and then among the shared names. The methods keep no state between
 * calls, so their order doesn't matter.
 */
#include "Teksten/TekstenFr.h"

#include "Teksten/Opbouw.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

// French typography: a no-break space (U+00A0) before a colon and inside « »,
// a narrow no-break space (U+202F) before a semicolon and a question mark.

namespace Quenvaris::Exchange::Teksten {

namespace {

// Indexed like Kern::ExportFormaatRegister::Sleutels().
constexpr std::array<QStringView, 4> FormaatNamen{
    u"Quenvaris EXchange Format (.zodx)",
    u"AAF (Astrologisches Austauschformat)",
    u"Texte délimité (.tsv ou .csv)",
    u"Quick*Chart (.qck)",
};

constexpr std::array<QStringView, 4> FormaatToelichtingen{
    u"Porte tout\u00A0: dossiers, thèmes dérivés, notes mises en forme. Le choix pour une seconde "
    u"installation de Quenvaris, et pour tout autre programme qui lit le ZODX.",
    u"Le seul des quatre avec une spécification publique complète, lu notamment par Astrolog, SolaNova et "
    u"AstroWorx. Ne porte que les données de naissance.",
    u"Pour un tableur, ou un programme qui attend sa propre disposition de colonnes. Porte les personnes "
    u"et la structure des dossiers, aucun thème dérivé.",
    u"Pour Solar Fire et Astrolog. Ne porte que le nom, le moment de naissance et le lieu, un thème par "
    u"ligne\u00A0: ni notes, ni dossiers, ni thèmes dérivés. Un thème horaire est écrit comme thème "
    u"distinct.",
};

// The birth chart first, then the kinds by their numbers.
constexpr Opbouw::SoortNamen SoortNamen{
    u"Thème de naissance (radix)",
    u"Révolution solaire",
    u"Révolution lunaire",
    u"Ingrès",
    u"Thème harmonique",
    u"Direction primaire",
    u"Progression secondaire",
    u"Arc solaire",
    u"Transit",
    u"Synastrie",
    u"Composite",
    u"Horaire",
    u"Mondial",
    u"Combine (Davison)",
    u"Progression tertiaire",
    u"Progression mineure",
    u"Syzygie prénatale",
    u"Lunaison prénatale",
    u"Éclipse prénatale",
};

// The house systems whose French names differ from the shared ones.
constexpr std::array<std::pair<QStringView, QStringView>, 5> EigenHuizenSysteemNamen{{
    {u"whole-sign", u"Signe entier"},
    {u"azimuthal", u"Azimutal"},
    {u"porphyry", u"Porphyre"},
    {u"meridian", u"Méridien"},
    {u"equal", u"Maisons égales"},
}};

} // namespace

// The condition <= 1 is the one difference from the English rule: 0 gives "0 personne" where
// English has "0 people", 1 gives "1 personne" and 2 gives "2 personnes". Copying the English == 1
// here would produce the wrong form for 0.
QString TekstenFr::Aantal(qint32 aantal, QStringView enkelvoud, QStringView meervoud)
{
    // French takes the singular for 0 as well as for 1.
    return Opbouw::Getal(aantal) + u' ' + (aantal <= 1 ? enkelvoud : meervoud).toString();
}

QString TekstenFr::TaalCode() const { return u"fr"_s; }
QString TekstenFr::VensterTitel() const { return u"Quenvaris Exchange"_s; }
QString TekstenFr::Kop() const { return u"Quenvaris Exchange"_s; }

// The no-break space before the colon keeps it on the same line as the word before it. An ordinary
// space would let the text wrap there and start a line with the colon.
QString TekstenFr::ProgrammaUitleg() const
{
    return u"Ce programme importe des données provenant d'autres sources vers la base de données de "
           u"Quenvaris et exporte des données de la base de données de Quenvaris vers un fichier d'export. Il "
           u"fonctionne sur n'importe quelle plateforme et ne connaît délibérément pas Rizivuzida\u00A0: ce "
           u"format repose sur un composant Access 32 bits qui n'existe que sous Windows, et c'est à cela que "
           u"sert Quenvaris-Import."_s;
}

QString TekstenFr::ExporterenKop() const { return u"Exporter des données"_s; }

QString TekstenFr::ExporterenUitleg() const
{
    return u"Exportez vos personnes et vos thèmes vers un fichier\u00A0: vers une seconde installation de "
           u"Quenvaris, vers un autre programme d'astrologie, ou vers un fichier texte délimité."_s;
}

QString TekstenFr::ExporterenKnop() const { return u"Exporter…"_s; }
QString TekstenFr::ImporterenKop() const { return u"Importer des données"_s; }

QString TekstenFr::ImporterenUitleg() const
{
    return u"Lisez un fichier que vous avez reçu d'un autre programme ou d'une autre installation de "
           u"Quenvaris."_s;
}

QString TekstenFr::ImporterenKnop() const { return u"Importer…"_s; }
QString TekstenFr::BronKop() const { return u"D'où viennent les données"_s; }
QString TekstenFr::HerlaadBronKnop() const { return u"Recharger"_s; }
QString TekstenFr::FormaatKop() const { return u"Dans quel format"_s; }
QString TekstenFr::DoelgroepKop() const { return u"Pour qui est ce fichier"_s; }

// Ends by pointing to the choice "ci-dessous", so the text relies on the house system options
// standing underneath it, just as their own explanations rely on the default standing above them.
QString TekstenFr::DoelgroepUitleg() const
{
    return u"Pour une seconde installation de Quenvaris, laissez le système de maisons de côté\u00A0: "
           u"cette installation a son propre réglage, qui peut changer à tout moment, et ce fichier ne doit pas "
           u"s'y substituer. Un autre logiciel d'astrologie n'a pas cette liberté — il attend un système fixe "
           u"par thème, que vous indiquez ci-dessous."_s;
}

QString TekstenFr::DoelgroepQuenvarisLabel() const { return u"Une seconde installation de Quenvaris"_s; }
QString TekstenFr::DoelgroepAnderProgrammaLabel() const { return u"Un autre logiciel d'astrologie"_s; }
QString TekstenFr::HuizenSysteemKop() const { return u"Quel système de maisons"_s; }

QString TekstenFr::HuizenSysteemUitleg() const
{
    return u"Ce système est inscrit sur chaque thème du fichier, car le logiciel de destination ne "
           u"connaît pas la notion \"suivre votre propre préférence\"."_s;
}

// The narrow no-break space belongs to the semicolon that follows it. The sentence names Placidus
// itself and takes no parameter, so it has to stay in step with the system that is actually
// suggested.
QString TekstenFr::HuizenSysteemStandaardTerugvalMelding() const
{
    return u"Impossible de lire le réglage du système de maisons de Quenvaris\u202F; Placidus est donc "
           u"proposé ici par défaut — vérifiez que cela convient."_s;
}

QString TekstenFr::HuizenSysteemAllesLabel() const { return u"Un seul système pour tous les thèmes"_s; }
QString TekstenFr::HuizenSysteemPerSoortLabel() const { return u"Un système différent par type de thème"_s; }
QString TekstenFr::HuizenSysteemPerSoortKop() const { return u"Quel système par type de thème"_s; }

// "Ce que vous ne cochez pas" covers the chart types left unchecked in the list: they get the
// default chosen above. The first sentence explains why a type the user knows may be absent from
// the list.
QString TekstenFr::HuizenSysteemPerSoortUitleg() const
{
    return u"Seuls les types de thème présents dans cette base de données figurent ci-dessous. Ce que "
           u"vous ne cochez pas reçoit simplement le système choisi ci-dessus comme défaut."_s;
}

QString TekstenFr::HuizenSysteemPerKaartLabel() const { return u"Un système différent par thème individuel"_s; }
QString TekstenFr::HuizenSysteemPerKaartKop() const { return u"Quel système par thème"_s; }

// Speaks of the charts that the current selection really exports, so what it describes depends on
// the selection and on which folders are unlocked. The sentence about locked folders is there to
// explain a chart that seems to be missing.
QString TekstenFr::HuizenSysteemPerKaartUitleg() const
{
    return u"Seuls les thèmes réellement exportés avec la sélection actuelle figurent ci-dessous — pas ce "
           u"qui se trouve dans un dossier encore verrouillé. Ce que vous ne cochez pas reçoit simplement le "
           u"système choisi ci-dessus comme défaut."_s;
}

QString TekstenFr::ScheidingstekenKop() const { return u"Quel séparateur"_s; }

// Makes clear that the figures come from the user's own data, so the best delimiter can differ
// from one database to the next. "Une espace" is correct: the typographic space is feminine in
// French.
QString TekstenFr::ScheidingstekenUitleg() const
{
    return u"Ce qui figure ci-dessous n'est pas une règle générale mais un décompte dans vos propres "
           u"données. Un caractère qui apparaît dans une note est remplacé par une espace lors de "
           u"l'écriture\u202F; un saut de ligne subit cela de toute façon, quel que soit le choix."_s;
}

QString TekstenFr::Aanbevolen() const { return u"recommandé"_s; }
QString TekstenFr::Vorige() const { return u"Précédent"_s; }
QString TekstenFr::Volgende() const { return u"Suivant"_s; }
QString TekstenFr::Sluiten() const { return u"Fermer"_s; }
QString TekstenFr::AllesExporterenLabel() const { return u"Tout exporter"_s; }
QString TekstenFr::EenSelectieLabel() const { return u"Une sélection de dossiers et de personnes"_s; }
QString TekstenFr::NamenVervangenLabel() const { return u"Remplacer les noms"_s; }

QString TekstenFr::NamenVervangenUitleg() const
{
    return u"Pratique pour envoyer un signalement de problème\u00A0: chaque personne devient "
           u"«\u00A0Persoon 1\u00A0», «\u00A0Persoon 2\u00A0», etc., chaque dossier devient «\u00A0Map 1\u00A0», "
           u"«\u00A0Map 2\u00A0», etc. (ces désignations restent identiques quelle que soit la langue "
           u"d'affichage, tout comme le nom de fichier de l'export lui-même), le libellé d'un thème horaire (qui "
           u"porte la question littérale de la ou du client) devient une désignation neutre, et les notes (de la "
           u"personne et des thèmes individuels) sont omises. La date, l'heure et le lieu de naissance ainsi que "
           u"les positions calculées restent inchangés — ils sont nécessaires pour reproduire le problème."_s;
}

QString TekstenFr::SelectieKop() const { return u"Que voulez-vous exporter\u202F?"_s; }

// Names the three chart kinds that tie two people together, and gives the reason for adding the
// second one: the chart would otherwise refer to someone who is not in the file.
QString TekstenFr::SelectieUitleg() const
{
    return u"Choisissez une personne et tous ses thèmes sont exportés avec elle. Un thème composite, "
           u"Combine ou de synastrie appartient à deux personnes — n'en choisir qu'une entraîne l'autre "
           u"automatiquement. Sinon ce thème pointerait, dans le fichier, vers quelqu'un qui n'y figure pas."_s;
}

QString TekstenFr::ZonderMap() const { return u"Sans dossier"_s; }
QString TekstenFr::ZoekPersoonLabel() const { return u"Rechercher une personne par son nom"_s; }
QString TekstenFr::ZoekGeenResultaat() const { return u"Aucune personne ne porte ce nom."_s; }
QString TekstenFr::MapPersonenTonenLabel() const { return u"Afficher ou masquer les personnes de ce dossier"_s; }
QString TekstenFr::ZonderMapPersonenTonenLabel() const { return u"Afficher ou masquer les personnes sans dossier"_s; }
QString TekstenFr::GeenSelectie() const { return u"Rien n'a encore été sélectionné pour l'export."_s; }
QString TekstenFr::MeegetrokkenKop() const { return u"Ajouts automatiques"_s; }

QString TekstenFr::GeenDatabaseGevonden() const
{
    return u"Aucune base de données Quenvaris ne se trouve encore à cet endroit, il n'y a donc rien à "
           u"exporter. Si votre base de données se trouve ailleurs, choisissez ce fichier."_s;
}

QString TekstenFr::DatabaseLeeg() const { return u"Cette base de données ne contient encore aucune personne."_s; }

// Asks the user to choose the file again after waiting, because the wait alone doesn't reload
// anything according to this text.
QString TekstenFr::DatabaseBezet() const
{
    return u"La base de données est actuellement utilisée par un autre programme, par exemple par "
           u"Quenvaris Import pendant une importation. Attendez que celui-ci ait terminé, puis choisissez à "
           u"nouveau ce fichier."_s;
}

QString TekstenFr::SluitWachtOpExport() const
{
    return u"La fenêtre se fermera dès que l'exportation sera terminée ou annulée."_s;
}

// Says "désactivé" and not "limité": as long as it is unknown which folders are protected, the
// export as a whole stays off. A milder wording would suggest that the unprotected folders can
// still be exported.
QString TekstenFr::ToegangscontroleMislukt() const
{
    return u"Le statut code PIN/mot de passe principal des dossiers n'a pas pu être lu\u202F; il est donc "
           u"impossible de déterminer quels dossiers sont protégés. Pour ne rien exporter qui devrait rester "
           u"sous clé, l'export est désactivé pour le moment. Réessayez, ou choisissez un autre fichier."_s;
}

QString TekstenFr::BeveiligdeMappenNietGeteld() const
{
    return u"Un ou plusieurs dossiers protégés ne sont pas inclus dans ce total. Déverrouillez-les à "
           u"l'étape suivante pour les exporter aussi."_s;
}

// Reports on an export that has been made, hence the past tense. It names the file that could not
// be used, so the user can restore it and export again if old time zones matter.
QString TekstenFr::ExportTzdbIngebouwd() const
{
    return u"La base de données des fuseaux horaires (resources/zoneinfo64.res) était absente ou "
           u"illisible. Cette exportation a utilisé les données de fuseaux horaires intégrées, dont l'historique "
           u"des anciens fuseaux (avant 1970) est moins complet."_s;
}

QString TekstenFr::NogNietsIngelezen() const { return u"Rien n'a encore été lu pour être écrit."_s; }
QString TekstenFr::KiesEerstFormaat() const { return u"Choisissez d'abord un format."_s; }
QString TekstenFr::ExportOpslaanTitel() const { return u"Enregistrer l'export"_s; }

QString TekstenFr::LocatieNietGeschikt() const
{
    return u"Impossible d'écrire un fichier ordinaire à cet emplacement."_s;
}

QString TekstenFr::MapVergrendeldLabel() const { return u"(verrouillé)"_s; }
QString TekstenFr::OntgrendelenKnop() const { return u"Déverrouiller…"_s; }
QString TekstenFr::PincodeVeldFout() const { return u"Code incorrect."_s; }
QString TekstenFr::PincodeVergetenLink() const { return u"Code oublié\u202F?"_s; }
QString TekstenFr::MasterVeldFout() const { return u"Mot de passe principal incorrect."_s; }
QString TekstenFr::Ok() const { return u"OK"_s; }
QString TekstenFr::Annuleren() const { return u"Annuler"_s; }

// Warns that a folder's lock doesn't travel with its contents: once unlocked and exported to such
// a format, they can be read without a code.
QString TekstenFr::GeenBeveiligingInDoelformaat() const
{
    return u"Ce format ne connaît pas la sécurité des dossiers\u00A0: ce qui est écrit ci-dessus se "
           u"retrouve dans le fichier de destination sans code ni aucun autre verrou."_s;
}

// Consists only of the two names and a dash, so nothing in it needs translating and the line has
// the same form as in English.
QString TekstenFr::HuizenSysteemKaartRegel(const QString& persoon, const QString& horoscoop) const
{
    return persoon + u" — "_s + horoscoop;
}

// The number of values decides the sentence. Zero returns at once with a text of its own, so the
// comparison with 1 further down only has to separate one value from several and doesn't meet the
// French rule for 0.
QString TekstenFr::ScheidingstekenGevolg(qint32 aantal, const std::optional<QString>& voorbeeld) const
{
    if (aantal == 0)
        return u"N'apparaît nulle part dans ces données."_s;
    // For 1 and the example "a;b" this gives "Apparaît dans 1 valeur, par exemple : a;b." followed
    // by the sentence about the replacement. The voorbeeld test comes before its dereference, and
    // both branches must yield a QString for the conditional to compile, hence the explicit
    // QString().
    return u"Apparaît dans "_s + Opbouw::Getal(aantal) + (aantal == 1 ? u" valeur"_s : u" valeurs"_s)
        + (voorbeeld ? u", par exemple\u00A0: "_s + *voorbeeld : QString())
        + u". Ces occurrences sont remplacées par une espace lors de l'écriture."_s;
}

// The colon and its no-break space open the last literal, because the number before them comes
// from Opbouw::Getal. The steps are shown as passed: 2 and 3 give "Étape 2 sur 3".
QString TekstenFr::StapBronFormaat(qint32 stap, qint32 totaal) const
{
    return u"Étape "_s + Opbouw::Getal(stap) + u" sur "_s + Opbouw::Getal(totaal) + u"\u00A0: d'où, dans quel format"_s;
}

QString TekstenFr::StapSelectie(qint32 stap, qint32 totaal) const
{
    return u"Étape "_s + Opbouw::Getal(stap) + u" sur "_s + Opbouw::Getal(totaal) + u"\u00A0: quoi exporter"_s;
}

QString TekstenFr::StapUitvoeren(qint32 stap, qint32 totaal) const
{
    return u"Étape "_s + Opbouw::Getal(stap) + u" sur "_s + Opbouw::Getal(totaal) + u"\u00A0: terminé"_s;
}

// The separator is given as a code point because a narrow no-break space can't be told from an
// ordinary one in the source. It also keeps the number together: 1000 can't be split over two
// lines after the 1.
QString TekstenFr::ZoekMeerDanGetoond(qint32 aantal) const
{
    // fr-FR groups thousands with a narrow no-break space; the count comes before the noun.
    return u"Seules les "_s + Opbouw::Gegroepeerd(aantal, QChar(0x202F))
        + u" premières personnes sont affichées. Saisissez davantage de lettres du nom pour affiner la "
          u"recherche."_s;
}

// DatabaseInhoud brings the final full stop. For 1, 0 and 2 the result is "Ceci exporte 1
// personne, 0 dossier et 2 thèmes dérivés.", with the singular after 0.
QString TekstenFr::SelectieAantallen(qint32 personen, qint32 mappen, qint32 afgeleid) const
{
    return u"Ceci exporte "_s + DatabaseInhoud(personen, mappen, afgeleid);
}

// The person pulled in opens the sentence, and eigenaar owns the chart that refers to them. "Cette
// personne" points back to naam and avoids a pronoun that would have to agree with a gender the
// method doesn't know.
QString TekstenFr::MeegetrokkenRegel(const QString& naam, const QString& eigenaar,
                                     const std::optional<QString>& label) const
{
    // An absent label gets a sentence about "un thème", so no empty quotes appear. Past this
    // return label is known to hold a value and can be dereferenced.
    if (!label)
        return naam + u" suit automatiquement\u00A0: un thème de "_s + eigenaar + u" renvoie à cette personne."_s;
    return naam + u" suit automatiquement\u00A0: «\u00A0"_s + *label + u"\u00A0», chez "_s + eigenaar
        + u", renvoie à cette personne."_s;
}

// French needs agreement where the English "more" has one form: 1 gives "… et 1 autre" and 3 gives
// "… et 3 autres".
QString TekstenFr::NogAndere(qint64 aantal) const
{
    return u"… et "_s + Opbouw::Getal(aantal) + (aantal == 1 ? u" autre"_s : u" autres"_s);
}

// The text of melding is followed directly by a space and a new sentence, so it must carry its own
// closing punctuation. The message is inserted as received and is not translated here.
QString TekstenFr::SelectieUitrekenenMislukt(const QString& melding) const
{
    return u"La sélection n'a pas pu être calculée\u00A0: "_s + melding
        + u" Le disque contenant les fichiers temporaires est-il plein ou occupé\u202F? Libérez de l'espace, puis "
          u"relisez la source."_s;
}

QString TekstenFr::OnleesbareDatabase(const QString& melding) const
{
    return u"Ce fichier ne peut pas être lu comme une base de données Quenvaris\u00A0: "_s + melding
        + u" Choisissez un autre fichier."_s;
}

// The three nouns go to Aantal separately, so each agrees with its own number. "Thème dérivé" is
// passed as a whole phrase because noun and adjective both take the plural.
QString TekstenFr::DatabaseInhoud(qint32 personen, qint32 mappen, qint32 afgeleid) const
{
    return Aantal(personen, u"personne", u"personnes") + u", "_s + Aantal(mappen, u"dossier", u"dossiers")
        + u" et "_s + Aantal(afgeleid, u"thème dérivé", u"thèmes dérivés") + u"."_s;
}

// Both closing texts, the heading for what was lost and the sentence for no losses, go along with
// every call, and regels holds the details. The layout is left to Opbouw::Verslag, so it isn't
// repeated per language.
QString TekstenFr::ExportVerslag(const QString& pad, const QStringList& regels) const
{
    return Opbouw::Verslag(u"Écrit dans "_s + pad + u"."_s, u"Ce qui a été abandonné en chemin\u00A0:",
                           u"Rien n'a été perdu.", regels);
}

QString TekstenFr::OpslaanMislukt(const QString& melding) const
{
    return u"L'enregistrement a échoué\u00A0: "_s + melding;
}

// The no-break spaces sit inside the literals on either side of the folder name, so the quotation
// marks stay attached to it even when the name itself wraps.
QString TekstenFr::PincodeInstructie(const QString& map) const
{
    return u"Saisissez le code pour «\u00A0"_s + map + u"\u00A0»."_s;
}

QString TekstenFr::PincodeVergrendeldTekst(const QDateTime& tot) const
{
    return u"Trop de tentatives incorrectes. Réessayez à "_s + Opbouw::Tijd(tot) + u"."_s;
}

QString TekstenFr::MasterInstructie(const QString& map) const
{
    return u"Saisissez le mot de passe principal pour déverrouiller «\u00A0"_s + map + u"\u00A0»."_s;
}

// Works because the shared sentence speaks only of "tentatives incorrectes". It has to remain free
// of words such as "code" to fit the master password as well.
QString TekstenFr::MasterVergrendeldTekst(const QDateTime& tot) const { return PincodeVergrendeldTekst(tot); }

std::optional<QString> TekstenFr::FormaatNaam(const std::optional<QString>& sleutel) const
{
    return Opbouw::FormaatNaam(sleutel, FormaatNamen);
}

QString TekstenFr::FormaatToelichting(const QString& sleutel) const
{
    return Opbouw::FormaatToelichting(sleutel, FormaatToelichtingen);
}

// Looks for a French name first and falls back on the shared names. The order matters: asking
// Opbouw first could return the shared name for a key such as "porphyry" and leave the table here
// without effect.
std::optional<QString> TekstenFr::HuizenSysteemNaam(const std::optional<QString>& sleutel) const
{
    // An absent key skips the search, because dereferencing an empty optional is undefined
    // behaviour. It then goes on to Opbouw like a key that isn't in the table.
    if (sleutel) {
        // Five entries are few enough for a plain scan, and their order has no meaning because the
        // keys differ from one another.
        for (const auto& [eigenSleutel, naam] : EigenHuizenSysteemNamen) {
            // The comparison is exact and case-sensitive: "equal" gives "Maisons égales", while
            // "Equal" matches nothing here and goes on to the shared lookup.
            if (*sleutel == eigenSleutel)
                return naam.toString();
        }
    }
    // Receives the original optional, not the dereferenced key, so the shared lookup also decides
    // what an absent key yields.
    return Opbouw::HuizenSysteemNaam(sleutel);
}

// The names are found by their place in SoortNamen, so the French list must follow the same order
// as the English one. A swapped pair would compile and simply show the wrong chart kind.
QString TekstenFr::HoroscoopSoortNaam(std::optional<Kern::BronHoroscoopSoort> soort) const
{
    return Opbouw::HoroscoopSoortNaam(soort, SoortNamen);
}

// Passes the French words for tab, comma and semicolon in that fixed order. The three parameters
// are all plain text, so the compiler wouldn't notice two of them changing places.
QString TekstenFr::ScheidingstekenNaam(QChar teken) const
{
    return Opbouw::ScheidingstekenNaam(teken, u"Tabulation", u"Virgule", u"Point-virgule");
}

// ---- the file dialogs ----

QString TekstenFr::BestandOpslaanKnop() const { return u"Enregistrer"_s; }
QString TekstenFr::BestandVervangenKnop() const { return u"Remplacer"_s; }

// The narrow no-break space precedes the question mark, while the quotation marks use the wider
// U+00A0. The name is inserted by joining, so percent signs in it have no special meaning.
QString TekstenFr::BestandVervangenVraag(const QString& naam) const
{
    return u"«\u00A0"_s + naam + u"\u00A0» existe déjà. Voulez-vous le remplacer\u202F?"_s;
}

// The file dialog's own labels.
QString TekstenFr::BestandsnaamLabel() const { return u"Nom du fichier"_s; }
QString TekstenFr::BestandsfilterLabel() const { return u"Type de fichier"_s; }

// The open dialog.
QString TekstenFr::BestandOpenenKnop() const { return u"Ouvrir"_s; }

} // namespace Quenvaris::Exchange::Teksten
