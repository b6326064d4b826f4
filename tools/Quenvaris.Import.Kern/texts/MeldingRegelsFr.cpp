/*
 * Puts the notices of an import or export into French, each as a short label and as a full
 * sentence. The kind of a notice selects its label by position in a table and its sentence through
 * one large switch, which then fills in the subject, detail, supplement and source person number
 * the notice carries. Small helpers settle singular or plural and quotation marks, while turning
 * fields into text and checking kinds is left to MeldingRegelsGedeeld. Nothing here changes
 * between calls except a constant locale built on first use, so calls can come in any order. A new
 * kind needs both a table entry and a case, since neither is derived from the other.
 */
#include "texts/MeldingRegels.h"

#include "texts/AantalTekst.h"
#include "texts/MeldingRegelsGedeeld.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

// French typography throughout: a no-break space (U+00A0) before a colon and
// inside « », a narrow no-break space (U+202F) before a semicolon and a question mark.

namespace Kern::MeldingRegelsFr {

namespace {


// French counts nothing and one alike: "0 dossier", "1 dossier", "2 dossiers".
bool Enkelvoud(const std::optional<QString>& aantal)
{
    // The comparison is on text, not on a number, so the count has to arrive as bare digits: "1"
    // is singular, but "01" or "1,0" would read as plural. An absent count equals neither string
    // and therefore also gives the plural.
    return aantal == u"0"_s || aantal == u"1"_s;
}

// Picks one of two ready-made word forms by the count. Callers hand in the raw optional from the
// notice rather than its text form, and repeat the call for each word that must agree, so that
// noun and verb follow the same rule. With "0" or "1" it returns enkelvoud, with "2" meervoud.
QString Meervoud(const std::optional<QString>& aantal, const QString& enkelvoud, const QString& meervoud)
{
    return Enkelvoud(aantal) ? enkelvoud : meervoud;
}

// Supplies the three French table words and leaves the choice among them to the shared function,
// which keeps the recognition of table keys out of the language files. The words are passed by
// position: folders, persons, charts. Swapping two of them would still compile and would name the
// wrong table in the sentence.
QString RizivuzidaTabelNaam(const std::optional<QString>& tabel)
{
    return MeldingRegelsGedeeld::RizivuzidaTabel(tabel, u"dossiers"_s, u"personnes"_s, u"thèmes"_s);
}

// The one count a sentence re-formats, grouped the French way (1 234).
QString Aantal(const std::optional<QString>& aantal)
{
    // The locale is fixed to France instead of following the system, so the grouping matches the
    // French sentence whatever the user's own settings are. Being a function-local static it is
    // built once, on the first call, and the language guarantees that this happens once even when
    // several threads arrive together.
    static const QLocale cultuur(QLocale::French, QLocale::France);
    // When Formatteer yields no value the result is an empty string, so the sentence then shows a
    // gap where the count would be. The one caller avoids an empty supplement by testing for it
    // first.
    return AantalTekst::Formatteer(aantal, cultuur).value_or(QString());
}

// A value between guillemets, with the no-break spaces French puts inside them.
QString Citaat(const QString& tekst)
{
    // The spaces are written as escapes because a no-break space can't be told from an ordinary
    // one in an editor. They keep a guillemet from being separated from its text at a line end.
    // There is no test for empty text: that yields the two guillemets with two no-break spaces
    // between them.
    return u"«\u00A0"_s + tekst + u"\u00A0»"_s;
}

// The position in this table is the numeric value of the kind, so an entry belongs at the index
// its enumerator has; inserting one halfway shifts every later label. Too many entries fail to
// compile, but too few don't: the remaining pointers would silently be null. The labels aren't
// unique: positions 74 and 116 share a text, as do 86 and 112, so a label can't serve as a key to
// find the kind again.
constexpr std::array<const char16_t*, AantalMeldingSoorten> soortNamen = {
    u"enregistrement vide ignoré", // 0
    u"coordonnées inutilisables", // 1
    u"position au sud ou à l'ouest", // 2
    u"moment de naissance illisible", // 3
    u"temps solaire vrai", // 4
    u"ligne ignorée", // 5
    u"ayanamsa supposé", // 6
    u"décalage horaire illisible", // 7
    u"sous-dossier sans dossier", // 8
    u"identifiant de dossier en double", // 9
    u"dossier inconnu", // 10
    u"dossier aplati", // 11
    u"dossier existant réutilisé", // 12
    u"dossier existant inaccessible", // 13
    u"chaîne de dossiers trop longue", // 14
    u"paramètre déterminant manquant", // 15
    u"champ obligatoire vide", // 16
    u"note vide", // 17
    u"nombre de thèmes liés incorrect", // 18
    u"âge arrondi trop grossièrement", // 19
    u"dossier protégé par un code", // 20
    u"personne sans données de naissance", // 21
    u"heure de naissance inconnue", // 22
    u"fuseau horaire introuvable", // 23
    u"fuseau horaire différent", // 24
    u"doublon possible", // 25
    u"thème sans personne", // 26
    u"thèmes dérivés perdus", // 27
    u"thème parent introuvable", // 28
    u"thème ignoré", // 29
    u"moment calculé ici", // 30
    u"code appliqué à un dossier existant", // 31
    u"code non repris (dossier déjà protégé)", // 32
    u"personne déjà présente", // 33
    u"lien parent non établi", // 34
    u"dédoublonnage limité aux dossiers non protégés", // 35
    u"dossier vide non créé", // 36
    u"les dossiers ne sont pas repris", // 37
    u"les thèmes dérivés ne sont pas repris", // 38
    u"caractère hors du jeu de caractères", // 39
    u"tabulation ou saut de ligne remplacé", // 40
    u"version ZODX plus récente", // 41
    u"sujet ignoré", // 42
    u"«\u00A0kind\u00A0» de sujet ignoré", // 43
    u"type de thème ignoré", // 44
    u"extension modificatrice inconnue", // 45
    u"heure incohérente", // 46
    u"rôle inconnu", // 47
    u"direction non valide", // 48
    u"décalage normalisé en UTC", // 49
    u"indicateur d'heure inconnue ignoré", // 50
    u"valeur de zodiaque inconnue", // 51
    u"système de maisons ignoré", // 52
    u"système de maisons imposé", // 53
    u"système de maisons différent", // 54
    u"champ propre à Quenvaris utilisé", // 55
    u"note vide ignorée", // 56
    u"lien parent manquant", // 57
    u"format de note inconnu", // 58
    u"dossier non déverrouillé", // 59
    u"parent dans un dossier inaccessible", // 60
    u"âge non valide", // 61
    u"liens sur un type de thème sans liens", // 62
    u"point inconnu", // 63
    u"paramètre de calcul non enregistré", // 64
    u"réglage propre utilisé", // 65
    u"variante de nœud ou de Lune noire inconnue", // 66
    u"donnée non valide ignorée", // 67
    u"variante de nœud ou de Lune noire non conservée par thème", // 68
    u"réglage des nœuds non lu", // 69
    u"réglage des maisons d'arc solaire non lu", // 70
    u"réglage du MC dirigé non lu", // 71
    u"thème importé comme transit", // 72
    u"maisons composites non lues", // 73
    u"substitut isolé remplacé", // 74
    u"système zodiacal inconnu (calculé en tropical)", // 75
    u"système de maisons inconnu", // 76
    u"clé inconnue dans le fichier", // 77
    u"clés inconnues non conservées", // 78
    u"enregistrement illisible", // 79
    u"identifiant de sujet en double", // 80
    u"numéro d'ordre en double", // 81
    u"valeur non valide", // 82
    u"sexe non conservé", // 83
    u"sexe sur autre chose qu'une personne", // 84
    u"source non conservée", // 85
    u"année hors limites", // 86
    u"numéro d'ordre hors limites", // 87
    u"dossier parent réparé", // 88
    u"référence non valide", // 89
    u"ayanamsa inconnu (calculé avec lahiri)", // 90
    u"thème dérivé ignoré", // 91
    u"thèmes dérivés d'un thème horaire isolé ignorés", // 92
    u"norme horaire non reconnue", // 93
    u"temps moyen local", // 94
    u"temps moyen local différent", // 95
    u"part d'heure d'été non conservée", // 96
    u"norme horaire non conservée", // 97
    u"thème horaire sans consultant", // 98
    u"thème horaire ignoré", // 99
    u"consultant non disponible", // 100
    u"consultant avec données de naissance fictives", // 101
    u"consultant fictif laissé de côté", // 102
    u"thème horaire déjà présent", // 103
    u"membre inconnu non conservé", // 104
    u"valeur arrondie", // 105
    u"heure remplacée par 12:00", // 106
    u"Quick*Chart ne garde que le nom, le moment et le lieu", // 107
    u"caractère remplacé par un point d'interrogation", // 108
    u"champ tronqué", // 109
    u"heure ajustée de quelques secondes", // 110
    u"heure de naissance inconnue écrite comme connue", // 111
    u"année hors limites", // 112
    u"thème sans lieu", // 113
    u"consultant dans plusieurs dossiers", // 114
    u"thème impossible à écrire", // 115
    u"substitut isolé remplacé", // 116
    // AAF records whose Julian day and zone disagree
    u"décalage tiré du jour julien", // 117
    u"jour julien en conflit avec la date et l'heure", // 118
};

// Builds the full sentence for one notice. What each field means depends on the kind: Onderwerp
// may be a person, a folder, a house system or a field name, and Detail may be a count, a name, a
// value or a reason. Whoever raises a kind and the case that words it must therefore agree on the
// contents, because nothing here checks them.
QString RegelVanSoort(const Melding& m)
{
    // The fields are converted once, up front, so the cases can simply join strings. Cases that
    // must tell an absent field from an empty one, or that need the count for Meervoud, go back to
    // the optional in m itself.
    const QString o = MeldingRegelsGedeeld::Tekst(m.Onderwerp);
    const QString d = MeldingRegelsGedeeld::Tekst(m.Detail);
    // Used by three kinds: possible duplicates, a chart imported as a transit, and a Julian day
    // that contradicts the date. The first two treat it as optional and test for empty text; the
    // third puts it into its sentence without a test.
    const QString a = MeldingRegelsGedeeld::Tekst(m.Aanvulling);
    // The number of the person in the source, needed by two kinds: a sidereal chart without a
    // recorded ayanamsa and a chart whose person is gone. In the second it is the sole pointer to
    // that person, since no name is left to show.
    const QString id = MeldingRegelsGedeeld::Getal(m.BronPersoonId);
    // The quoted form of the subject. Cases use co where the subject is a title or key that has to
    // stand apart from the sentence, and plain o where it reads as the grammatical subject itself.
    // The choice is made per case, so changing Citaat affects the first group and not the second.
    const QString co = Citaat(o);
    // Sentences with a whole form per count take it for exactly "1", as in every
    // language; only the word-level choice (Meervoud) reads "0" as singular.
    const bool enkel = m.Detail == u"1"_s;

    // There is deliberately no default label: a compiler that warns about unhandled enumerators
    // can then point out a kind that was added without a sentence. A value that matches no case
    // leaves the switch and reaches WeigerSoort below it.
    switch (m.Soort) {
    case MeldingSoort::SpookrecordOvergeslagen:
        // The main-database reader raises this kind for a person with more than
        // one natal chart; such a notice names the person and the charts left out.
        if (m.Onderwerp) {
            // The test above is on presence, so a subject that is present but empty also takes
            // this branch. This opening is shared by the three endings below and stops right after
            // "et", so each ending has to be a complete clause of its own.
            const QString begin = co + u" a plus d'un thème natal dans Quenvaris\u202F; le premier a été utilisé et "_s;
            // Without chart numbers the sentence still tells that charts were left out, just not
            // which ones.
            if (d.isEmpty())
                return begin + u"les autres ont été ignorés."_s;
            // A comma is taken as the sign of more than one number. "2, 3" gives "les thèmes
            // natals numéros 2, 3 ont été ignorés", while "2" has no comma and falls through to
            // the singular. A list joined by another separator would be worded as one chart.
            if (d.contains(u','))
                return begin + u"les thèmes natals numéros "_s + d + u" ont été ignorés."_s;
            return begin + u"le thème natal numéro "_s + d + u" a été ignoré."_s;
        }
        // Reached when the notice has no subject. An empty leftover record has no name to show, so
        // the sentence is fixed text.
        return u"Un enregistrement de dossier vide a été ignoré\u00A0: un reste d'un dossier supprimé."_s;
    case MeldingSoort::OngeldigeCoordinaat:
        return o + u"\u00A0: coordonnées inutilisables ("_s + d + u")\u202F; non importé."_s;
    case MeldingSoort::NegatieveCoordinaat:
        // This is a request to check, not a rejection: unlike the case above it, the sentence
        // doesn't say the chart was left out. It gives the reason for the doubt, namely that with
        // only north and east positions in the examined source there was nothing to confirm what a
        // minus sign stands for.
        return o + u" se trouve dans l'hémisphère sud ou à une longitude ouest ("_s + d + u"). Veuillez vérifier ce thème\u00A0: le fichier source examiné ne contenait que des positions nord et est, si bien que la convention de signe n'a pas pu être confirmée par des données."_s;
    case MeldingSoort::OnleesbaarMoment:
        return o + u"\u00A0: le moment de naissance ne peut pas être converti\u202F; non importé."_s;
    case MeldingSoort::WarePlaatselijkeTijd:
        return o + u" est réglé sur le temps solaire vrai. Le décalage enregistré a été conservé\u202F; veuillez vérifier ce thème."_s;
    case MeldingSoort::RizivuzidaRijOvergeslagen:
        // Here the subject is the key of a table and not a name to show as it stands, so it is
        // first turned into a French word and quoted after that. The raw optional is passed on
        // because the helper takes it in that form.
        return u"Une ligne de la table "_s + Citaat(RizivuzidaTabelNaam(m.Onderwerp)) + u" n'a pas pu être lue ("_s + d + u") et a été ignorée\u202F; le reste de la table a été importé normalement."_s;
    case MeldingSoort::RizivuzidaAyanamsaOnbekend:
        return co + u" (personne "_s + id + u") a été calculé en mode sidéral, mais Rizivuzida n'enregistre pas quel ayanamsa a été utilisé\u202F; Lahiri a été retenu. Vérifiez ce thème."_s;
    case MeldingSoort::OffsetOnleesbaar:
        // With the offset taken as zero, a local time of 14:00 is read as 14:00 UTC. For a place
        // that was really one hour ahead the moment is then an hour off, which is why the sentence
        // shows the unreadable text and asks for a check.
        return o + u"\u00A0: le décalage horaire "_s + Citaat(d) + u" n'a pas pu être lu. L'heure a été traitée comme si le décalage était nul (UTC)\u202F; veuillez vérifier ce thème."_s;
    case MeldingSoort::SubmapZonderMap:
        return co + u" ne figurait que dans la colonne des sous-dossiers, sans dossier correspondant sur cette ligne\u202F; il a donc été placé comme dossier ordinaire au premier niveau."_s;
    case MeldingSoort::DubbeleMapId:
        return co + u" avait un identifiant de dossier en double ("_s + d + u") dans le fichier source et a été ignoré\u202F; le premier dossier trouvé avec cet identifiant a été conservé."_s;
    case MeldingSoort::OnbekendeMap:
        // Tests the optional itself rather than d, so the part in brackets appears as soon as a
        // detail is present, even an empty one. Apart from that part the two sentences are the
        // same, and a change to one belongs in the other too.
        if (m.Detail.has_value())
            return o + u" renvoie à un dossier qui ne figure pas dans le fichier ("_s + d + u")\u202F; il va au premier niveau ou dans le dossier de repli."_s;
        return o + u" renvoie à un dossier qui ne figure pas dans le fichier\u202F; il va au premier niveau ou dans le dossier de repli."_s;
    case MeldingSoort::MapPlatgeslagen:
        // Two folder names take part: the subject is the folder that was moved and the detail is
        // the folder it now sits under. Exchanging them would report the move the wrong way round.
        return u"Le dossier "_s + co + u" se trouvait à trois niveaux de profondeur\u202F; Quenvaris en prend deux en charge. Il a été placé sous "_s + Citaat(d) + u"."_s;
    case MeldingSoort::BestaandeMapHergebruikt:
        return u"Le dossier "_s + co + u" existe déjà dans Quenvaris\u202F; les personnes y sont ajoutées au lieu de créer un second dossier du même nom."_s;
    case MeldingSoort::BestaandeMapOntoegankelijk:
        return u"Un dossier existant n'était pas accessible (protégé par un code)\u202F; un nouveau dossier a été créé à la place."_s;
    case MeldingSoort::MapKetenTeLang:
        return u"L'arborescence des dossiers autour de "_s + co + u" est inhabituellement profonde\u202F; la suite de la chaîne n'a pas été suivie au-delà de ce point, ce dossier se retrouve donc au premier niveau."_s;
    case MeldingSoort::ZodxParameterOntbreekt:
        return u"Il manque à "_s + co + u" le paramètre "_s + Citaat(d) + u" qui définit ce type de thème\u202F; le thème a été ignoré. Sans lui, le thème ne peut pas être reconstruit, et choisir une valeur produirait un thème que personne n'a demandé."_s;
    case MeldingSoort::ZodxVeldLeeg:
        return co + u" a un champ "_s + Citaat(d) + u" vide là où un contenu est attendu\u202F; cet enregistrement a été ignoré. Vide n'est pas la même chose qu'omis\u00A0: omettre un champ est permis, le laisser vide signifie que quelque chose s'est mal passé lors de l'écriture."_s;
    case MeldingSoort::ZodxNotitieLeeg:
        return u"Une note de "_s + co + u" n'avait ni titre ni texte et a été ignorée. L'un des deux peut manquer, mais pas les deux."_s;
    case MeldingSoort::ZodxOudersAantalOnjuist:
        // The count appears twice: as digits through d, and through m.Detail to choose the noun.
        // "3" gives "3 thèmes liés" and "0" gives "0 thème lié", because Meervoud follows the
        // French rule for nothing.
        return co + u" a "_s + d + u" "_s + Meervoud(m.Detail, u"thème lié"_s, u"thèmes liés"_s) + u", ce qui ne correspond pas à ce que permet ce type de thème\u202F; le thème a été ignoré. Impossible de retrouver lesquels étaient voulus, et deviner produirait un thème ni correct ni reconnaissable."_s;
    case MeldingSoort::ZodxLeeftijdTeGrof:
        return co + u" porte un âge avec trop peu de décimales ("_s + d + u")\u202F; le thème a été ignoré. Il avait déjà été arrondi avant de nous parvenir, et cela ne peut pas être annulé ici."_s;
    case MeldingSoort::MapWasBeveiligd:
        // Four digits allow no more than 10,000 codes, few enough to try them all against any
        // encrypted form. That is the reason the sentence gives for leaving the lock out of the
        // file, and it has to stay in step with the length of the codes.
        return u"Le dossier "_s + co + u" était protégé par un code. Le verrou ne voyage pas avec le fichier\u00A0: un code à quatre chiffres peut être retrouvé à partir de n'importe quelle forme chiffrée envoyée avec lui, si bien que le transmettre reviendrait à transmettre le code lui-même. Vous pourrez définir un nouveau code dans un instant."_s;
    case MeldingSoort::PersoonZonderGeboortegegevens:
        return o + u" n'a pas de date ou de lieu de naissance utilisable et n'a pas été importé. Quenvaris attend un thème natal pour chaque personne."_s;
    case MeldingSoort::TijdOnbekend:
        return o + u" n'a pas d'heure de naissance\u202F; 12:00 a été utilisé et l'heure est marquée comme inconnue."_s;
    case MeldingSoort::TijdzoneNietGevonden:
        // The detail is the zone that was used instead, not the one that was looked for. The
        // closing remark matters to the reader: a substitute zone affects how the time is
        // displayed, while the moment of birth is reported as correct.
        return u"Aucun fuseau horaire n'a été trouvé pour "_s + o + u" à ces coordonnées\u202F; "_s + Citaat(d) + u" a été utilisé. Le moment de naissance lui-même est correct."_s;
    case MeldingSoort::TijdzoneWijktAf:
        return o + u"\u00A0: le fuseau horaire donne un autre décalage que le fichier source ("_s + d + u"). Le moment du fichier source a été conservé\u202F; veuillez vérifier ce thème."_s;
    case MeldingSoort::MogelijkDubbelePersoon:
        // The supplement counts further copies beyond the numbers listed in the detail. It is
        // compared as raw text for "autre" or "autres" but printed through Aantal, so "1234"
        // appears grouped while the test still sees plain digits. Formatting it before the
        // comparison would make the test depend on the locale.
        if (!a.isEmpty())
            return co + u" apparaît plus d'une fois dans la source (numéros "_s + d + u" et "_s + Aantal(m.Aanvulling) + (a == u"1"_s ? u" autre"_s : u" autres"_s) + u"). Toutes les copies sont importées\u202F; fusionnez-les vous-même dans Quenvaris si vous le souhaitez."_s;
        return co + u" apparaît plus d'une fois dans la source (numéros "_s + d + u"). Toutes les copies sont importées\u202F; fusionnez-les vous-même dans Quenvaris si vous le souhaitez."_s;
    case MeldingSoort::VerweesdeHoroscoop:
        return co + u" appartient à la personne "_s + id + u", qui ne figure plus dans le fichier\u202F; ignoré."_s;
    case MeldingSoort::AfgeleideVerlorenBijOntbrekendeRadix:
        // Nothing lost, one lost and several lost each get a whole sentence, because more changes
        // than a noun. "0" leaves out the derived charts and mentions only possible notes, "1" has
        // the verb in the singular, and "4" goes to the last form with "4 thèmes dérivés".
        // Meervoud would treat "0" like "1" and so can't make this three-way choice.
        if (d == u"0"_s)
            return co + u" n'a pas de thème natal utilisable et n'a pas été importé\u202F; les éventuelles notes de cette personne ne sont donc pas reprises non plus."_s;
        if (d == u"1"_s)
            return co + u" n'a pas de thème natal utilisable et n'a pas été importé\u202F; de ce fait, 1 thème dérivé de cette personne n'est pas repris non plus, pas plus que ses éventuelles notes."_s;
        return co + u" n'a pas de thème natal utilisable et n'a pas été importé\u202F; de ce fait, "_s + d + u" thèmes dérivés de cette personne ne sont pas repris non plus, pas plus que ses éventuelles notes."_s;
    case MeldingSoort::OuderKaartOnvindbaar:
        return co + u" renvoie à un thème parent (numéro "_s + d + u") qui ne fait pas partie de l'échange\u202F; le thème lui-même a été importé, simplement sans ce lien."_s;
    case MeldingSoort::HoroscoopOvergeslagen:
        return co + u" de "_s + d + u" n'a pas de moment ou d'année utilisable et a été ignoré."_s;
    case MeldingSoort::MomentZelfBerekend:
        return co + u"\u00A0: la source n'enregistre ici que l'année, le moment exact a donc été calculé ("_s + d + u")."_s;
    case MeldingSoort::PincodeGezetOpBestaandeMap:
        // Counterpart of the next case. An existing folder without a code receives the one the
        // user entered; a folder that already has a code keeps it, and the entered one goes
        // unused. The two sentences must stay clearly different, or the user may try the wrong
        // code later.
        return co + u" existait déjà dans Quenvaris et n'avait pas encore de code\u202F; le code que vous avez saisi y a été appliqué."_s;
    case MeldingSoort::PincodeNietOvergenomenAlBeveiligd:
        return u"Un dossier existant s'est avéré avoir déjà son propre code, qui a été laissé inchangé. Le code que vous avez saisi pendant cette importation n'a pas été utilisé — le dossier reste donc protégé, simplement avec le code qu'il avait déjà."_s;
    case MeldingSoort::PersoonAlAanwezigOvergeslagen:
        // The count includes the natal chart itself. "1" therefore means that there was nothing
        // beyond the natal chart, and the sentence names just that; "3" means the natal chart and
        // two others, which is what "thème natal compris" makes clear.
        if (d == u"1"_s)
            return co + u" existait déjà dans Quenvaris\u202F; le thème natal de cette personne n'a pas été créé à nouveau."_s;
        return co + u" existait déjà dans Quenvaris\u202F; cette personne et les "_s + d + u" thèmes qui lui appartiennent (thème natal compris) n'ont pas été créés à nouveau."_s;
    case MeldingSoort::OuderVerwijzingOnvindbaarBijSchrijven:
        return co + u" renvoie à un thème parent ("_s + d + u") introuvable dans cette importation\u202F; le lien n'a pas été établi, plutôt que de deviner le mauvais thème."_s;
    case MeldingSoort::OntdubbelingBeperktTotOnbeveiligdeMappen:
        return u"La recherche de personnes déjà présentes ne couvre que les dossiers sans code\u202F; les dossiers protégés par un code ont été exclus de cette vérification."_s;
    case MeldingSoort::NieuweMapLeegOvergeslagen:
        return co + u" n'a pas été créé\u00A0: le dossier est resté vide (aucune personne, aucun sous-dossier, aucun code)."_s;
    case MeldingSoort::ExportMappenVervallen:
        return u"Ce format ne connaît pas de dossiers, la répartition en "_s + d + u" "_s + Meervoud(m.Detail, u"dossier"_s, u"dossiers"_s) + u" n'est donc pas reprise. Toutes les personnes concernées sont bien exportées."_s;
    case MeldingSoort::ExportAfgeleideVervallen:
        // Noun and verb stand on either side of the bracketed list, so the count is consulted
        // twice. "1" gives "1 thème dérivé (...) n'est donc pas repris" and "5" gives "5 thèmes
        // dérivés (...) ne sont donc pas repris". Changing one call without the other breaks the
        // agreement.
        return u"Ce format ne porte que les données de naissance, "_s + d + u" "_s + Meervoud(m.Detail, u"thème dérivé"_s, u"thèmes dérivés"_s) + u" (révolutions, directions, composites) "_s + Meervoud(m.Detail, u"n'est donc pas repris"_s, u"ne sont donc pas repris"_s) + u"."_s;
    case MeldingSoort::ExportTekenNietInTekenset:
        // The second half names AAF and Latin-1 outright, while the first half speaks of "ce
        // format". Latin-1 ends at U+00FF, so Cyrillic and Chinese characters have no place in it.
        // Raising this kind for a format with another character set would make that second half
        // untrue.
        return co + u" contient des caractères qui n'entrent pas dans le jeu de caractères de ce format ("_s + Citaat(d) + u")\u202F; ils ont été remplacés par un point d'interrogation. L'AAF est en Latin-1 et ne peut pas porter, par exemple, d'écriture cyrillique ou chinoise."_s;
    case MeldingSoort::ExportTekenVervangen:
        return co + u" contenait une tabulation ou un saut de ligne dans un champ\u202F; il a été remplacé par une espace, car il aurait sinon brisé la structure du fichier. En pratique, il s'agit presque toujours d'une note sur plusieurs lignes."_s;
    case MeldingSoort::ZodxVersieNieuwer:
        return u"Ce fichier .zodx a été écrit avec la version de format "_s + d + u", plus récente que celle que connaît ce programme. Tout ce qui peut l'être est lu\u202F; une fidélité complète n'est pas garantie."_s;
    case MeldingSoort::ZodxSubjectOvergeslagen:
        // One sentence covers two opposite situations, no chart at sequence number 0 and more than
        // one, because both leave it undecided which chart is the natal one. The detail in
        // brackets is what tells them apart.
        return co + u" n'a aucun thème, ou plus d'un thème, au numéro d'ordre 0 ("_s + d + u") et a été ignoré."_s;
    case MeldingSoort::ZodxSubjectSoortGenegeerd:
        // From here on, kinds that sum up a whole file put the count in the detail and choose
        // between two complete sentences. As enkel is true for "1" alone, a "0" would take the
        // plural sentence, unlike the nouns chosen by Meervoud.
        if (enkel)
            return d + u" sujet avait un «\u00A0kind\u00A0» autre que «\u00A0person\u00A0»\u202F; cette information n'a pas été conservée lors de l'importation."_s;
        return d + u" sujets avaient un «\u00A0kind\u00A0» autre que «\u00A0person\u00A0»\u202F; cette information n'a pas été conservée lors de l'importation."_s;
    case MeldingSoort::ZodxKaartsoortOvergeslagen:
        return co + u"\u00A0: le type de thème "_s + Citaat(d) + u" est inconnu, ou c'est une clé .zodx valide sans équivalent dans Quenvaris\u202F; ce thème a été ignoré."_s;
    case MeldingSoort::ZodxModifierExtensieOnbekend:
        return co + u"\u00A0: le thème porte une extension inconnue qui en change le sens ("_s + Citaat(d) + u")\u202F; ce thème a été ignoré."_s;
    case MeldingSoort::ZodxTijdInconsistent:
        return co + u" ("_s + d + u")\u00A0: l'heure enregistrée est incohérente en elle-même (utc + décalage ne correspond pas à l'heure locale)\u202F; ce thème a été ignoré."_s;
    case MeldingSoort::ZodxRolOnbekend:
        return co + u"\u00A0: un thème lié a un rôle inconnu ("_s + Citaat(d) + u") et n'a pas été retenu comme parent."_s;
    case MeldingSoort::ZodxRichtingOngeldig:
        // The parameter name and the value "direct" are spelled as in the file and stay
        // untranslated, so the user can look them up there. The chart is dropped because assuming
        // "direct" could turn a converse chart into a different one without anyone noticing.
        return co + u"\u00A0: le paramètre «\u00A0direction\u00A0» est absent ou a une valeur inconnue ("_s + Citaat(d) + u")\u202F; ce thème a été ignoré plutôt que d'être traité sans le dire comme «\u00A0direct\u00A0»."_s;
    case MeldingSoort::AfwijkingGenormaliseerd:
        // Whole minutes can't hold an offset such as 00:19:32. Storing the moment with offset zero
        // avoids rounding: 12:00:00 local at that offset is 11:40:28 UTC, and that instant is kept
        // to the second. What gets lost is the original local notation.
        return co + u" avait un décalage à la seconde près ("_s + Citaat(d) + u")\u202F; Quenvaris enregistre des minutes entières et l'a normalisé en UTC pur. Le moment lui-même reste exact."_s;
    case MeldingSoort::ZodxTijdOnbekendGenegeerd:
        return co + u"\u00A0: «\u00A0time.unknown\u00A0» n'a pas pu être conservé pour ce thème dérivé."_s;
    case MeldingSoort::ZodxZodiacOnbekend:
        return co + u"\u00A0: valeur inconnue ("_s + Citaat(d) + u")\u202F; la valeur par défaut a été utilisée."_s;
    case MeldingSoort::ZodxHuizenSysteemGenegeerd:
        if (enkel)
            return d + u" thème portait un système de maisons que Quenvaris ne peut pas enregistrer par thème\u202F; il a été dessiné avec votre réglage global du système de maisons."_s;
        return d + u" thèmes portaient un système de maisons que Quenvaris ne peut pas enregistrer par thème\u202F; ils ont été dessinés avec votre réglage global du système de maisons."_s;
    case MeldingSoort::ZodxHuizenSysteemOpgelegd:
        // The subject is the house system and the detail the number of charts. The singular
        // sentence has "1 thème" written into it instead of using d, which gives the same text
        // because enkel holds for "1" alone.
        if (enkel)
            return u"Système de maisons ajouté à 1 thème, par défaut "_s + co + u". Quenvaris ne l'enregistre pas par thème, c'est chez nous un réglage global."_s;
        return u"Système de maisons ajouté à "_s + d + u" thèmes, par défaut "_s + co + u". Quenvaris ne l'enregistre pas par thème, c'est chez nous un réglage global."_s;
    case MeldingSoort::ZodxHuizenSysteemAfwijking:
        return co + u" a reçu le système de maisons "_s + Citaat(d) + u", qui s'écarte du système par défaut de cet export."_s;
    case MeldingSoort::ZodxQuenvarisEigenVeldGebruikt:
        if (enkel)
            return u"Le champ propre à Quenvaris "_s + co + u" a été utilisé sur 1 thème\u202F; un autre programme ne le reconnaîtra probablement pas."_s;
        return u"Le champ propre à Quenvaris "_s + co + u" a été utilisé sur "_s + d + u" thèmes\u202F; un autre programme ne le reconnaîtra probablement pas."_s;
    case MeldingSoort::ZodxNotitieLeegOvergeslagen:
        return co + u"\u00A0: une note n'avait ni titre ni texte\u202F; elle a été ignorée."_s;
    case MeldingSoort::ExportOuderKoppelingOntbreekt:
        return co + u" n'a plus de lien parent complet — par exemple parce qu'une personne liée a été supprimée dans Quenvaris — il est donc exporté sans ce lien (ou avec seulement la moitié de celui-ci). Le thème lui-même reste valable, avec son propre moment de naissance et ses propres coordonnées."_s;
    case MeldingSoort::ZodxNotitieFormaatOnbekend:
        return u"La note "_s + co + u" a un format de texte inconnu ("_s + Citaat(d) + u")\u202F; le texte a été copié tel quel, aucune balise de mise en forme n'a été touchée."_s;
    case MeldingSoort::MapNietOntgrendeldOvergeslagen:
        return co + u" a été ignoré\u00A0: ce dossier n'est pas déverrouillé pour cet export."_s;
    case MeldingSoort::OuderInOntoegankelijkeMapOvergeslagen:
        return co + u" a été ignoré\u00A0: un parent se trouve dans un dossier qui n'est pas déverrouillé pour cet export."_s;
    case MeldingSoort::ZodxLeeftijdOngeldig:
        // Two rules of the format come together here: an age is zero or more, and the direction of
        // time is a separate parameter. An age of -30 is therefore refused rather than read as 30
        // years backwards.
        return co + u"\u00A0: le paramètre «\u00A0age\u00A0» est négatif ou n'est pas un nombre ("_s + Citaat(d) + u")\u202F; le thème a été ignoré. Un âge n'est jamais négatif et le sens se trouve dans «\u00A0direction\u00A0», pas dans le signe."_s;
    case MeldingSoort::ZodxOudersNietVanToepassing:
        return co + u" porte "_s + d + u" "_s + Meervoud(m.Detail, u"thème lié"_s, u"thèmes liés"_s) + u", mais ce type de thème n'a pas de liens\u202F; le thème a été conservé, les liens non."_s;
    case MeldingSoort::ZodxPuntOnbekend:
        return co + u"\u00A0: le paramètre «\u00A0point\u00A0» a une valeur inconnue ("_s + Citaat(d) + u")\u202F; le thème a été ignoré. Il n'existe pas de valeur par défaut pour un point inconnu."_s;
    case MeldingSoort::ZodxRekenparameterNietVastgelegd:
        // The detail is printed without guillemets here, unlike in the unknown-value cases around
        // it, where a literal value from the file is quoted.
        return co + u"\u00A0: non enregistré, ou valeur hors du registre\u00A0: "_s + d + u"\u202F; Quenvaris le calcule à sa façon."_s;
    case MeldingSoort::ZodxEigenRekenwijzeGebruikt:
        return co + u"\u00A0: Quenvaris ne peut ni enregistrer ni calculer cela par thème ("_s + d + u")\u202F; le thème a été importé et calculé avec vos propres réglages de Quenvaris."_s;
    case MeldingSoort::ZodxKnoopVariantOnbekend:
        return co + u"\u00A0: "_s + Citaat(d) + u" ne figure pas dans le registre\u202F; traité comme si le champ était absent, le thème a été importé normalement."_s;
    case MeldingSoort::ZodxInformatiefLidGenegeerd:
        return co + u"\u00A0: "_s + Citaat(d) + u" est vide ou non valide et a été ignoré, comme s'il était absent\u202F; l'enregistrement a été importé normalement."_s;
    case MeldingSoort::ZodxKnoopVariantGenegeerd:
        if (enkel)
            return d + u" thème portait une variante de nœud ou de Lune noire différente de votre réglage global\u202F; Quenvaris n'en conserve aucune par thème, le thème a donc été dessiné avec votre réglage global."_s;
        return d + u" thèmes portaient une variante de nœud ou de Lune noire différente de votre réglage global\u202F; Quenvaris n'en conserve aucune par thème, ils ont donc été dessinés avec votre réglage global."_s;
    case MeldingSoort::ExportKnoopInstellingOnleesbaar:
        // This sentence and the other unreadable-setting ones use no field of the notice, since
        // they concern the user's own settings and not a chart. The key names are the literal ones
        // from the file. Their guillemets are typed out with the no-break spaces because Citaat is
        // meant for values that are filled in at run time.
        return u"Votre réglage des nœuds et de la Lune noire n'a pas pu être lu\u202F; «\u00A0lunarNode\u00A0» et «\u00A0blackMoon\u00A0» n'ont pas été écrits."_s;
    case MeldingSoort::ExportZonneboogHuizenOnleesbaar:
        return u"Votre réglage des maisons d'un thème d'arc solaire n'a pas pu être lu\u202F; «\u00A0houses\u00A0» n'a pas été écrit sur les thèmes d'arc solaire."_s;
    case MeldingSoort::ExportGedirigeerdMcOnleesbaar:
        return u"Votre réglage du MC dirigé n'a pas pu être lu\u202F; «\u00A0angles\u00A0» n'a pas été écrit sur les directions primaires."_s;
    case MeldingSoort::ZodxKaartAlsTransit:
        // A chart can have two things wrong at once: a type without an equivalent, and a
        // calculation setting that can't be kept. The supplement carries the second, so both end
        // up in one notice. Without it the shorter sentence suffices, whose text is also the start
        // of the longer one.
        if (!a.isEmpty())
            return co + u"\u00A0: le type de thème "_s + Citaat(d) + u" n'a pas d'équivalent dans Quenvaris\u202F; le thème a été importé comme un transit au moment et au lieu indiqués dans le fichier. Quenvaris ne peut pas non plus enregistrer ni calculer cela par thème ("_s + a + u")\u202F; il a été calculé avec vos propres réglages de Quenvaris."_s;
        return co + u"\u00A0: le type de thème "_s + Citaat(d) + u" n'a pas d'équivalent dans Quenvaris\u202F; le thème a été importé comme un transit au moment et au lieu indiqués dans le fichier."_s;
    case MeldingSoort::ExportCompositeHuizenOnleesbaar:
        return u"Votre réglage des maisons d'un thème composite n'a pas pu être lu\u202F; «\u00A0houses\u00A0» n'a pas été écrit."_s;
    case MeldingSoort::ZodxSurrogaatVervangen:
        // The count governs two separate pieces: the noun, and the pair of pronouns and verbs
        // further on. "1" gives "l'enregistrer et l'a remplacé", "2" gives "les enregistrer et les
        // a remplacés". The doubled backslash prints a single one; written once, it would start a
        // character escape and fail to compile.
        return u"Le fichier contient "_s + d + u" "_s + Meervoud(m.Detail, u"substitut isolé"_s, u"substituts isolés"_s) + u" dans un échappement \\u\u202F; Quenvaris ne peut pas "_s + Meervoud(m.Detail, u"l'enregistrer et l'a remplacé"_s, u"les enregistrer et les a remplacés"_s) + u" par U+FFFD."_s;
    case MeldingSoort::ZodxZodiacSysteemOnbekend:
        return co + u"\u00A0: «\u00A0zodiacSystem\u00A0» a une valeur inconnue ("_s + Citaat(d) + u")\u202F; le thème a été importé et calculé en tropical."_s;
    case MeldingSoort::ZodxHuizenSysteemOnbekend:
        return co + u"\u00A0: «\u00A0houseSystem\u00A0» a une valeur inconnue ("_s + Citaat(d) + u")\u202F; traité comme si le champ était absent."_s;
    case MeldingSoort::ZodxWortelSleutelOnbekend:
        return u"Le fichier porte des clés de premier niveau que la version 1 ne définit pas ("_s + Citaat(d) + u")\u202F; elles ont été ignorées et le reste a été lu normalement."_s;
    case MeldingSoort::ZodxSleutelsNietBewaard:
        if (enkel)
            return d + u" thème portait des clés inconnues dans «\u00A0parameters\u00A0» ou «\u00A0extensions\u00A0»\u202F; Quenvaris ne peut pas les enregistrer, elles n'ont donc pas été reprises."_s;
        return d + u" thèmes portaient des clés inconnues dans «\u00A0parameters\u00A0» ou «\u00A0extensions\u00A0»\u202F; Quenvaris ne peut pas les enregistrer, elles n'ont donc pas été reprises."_s;
    case MeldingSoort::ZodxRecordOnleesbaar:
        return co + u" n'a pas pu être lu ("_s + d + u")\u202F; cet enregistrement a été ignoré et le reste du fichier a été traité normalement."_s;
    case MeldingSoort::ZodxSubjectIdDubbel:
        return co + u" a un identifiant de sujet qui figurait déjà plus haut dans le fichier ("_s + d + u")\u202F; ce sujet a été ignoré et le premier portant cet identifiant a été conservé. Les références à cet identifiant ne mènent donc nulle part."_s;
    case MeldingSoort::ZodxSequenceDubbel:
        // The second chart with a sequence number is dropped, and references to that number are
        // then not resolved to the first one either, because they may have meant the dropped
        // chart. The last part of the sentence announces these broken links, so the user can
        // connect them with this notice.
        return co + u" a deux thèmes au numéro d'ordre "_s + d + u"\u202F; le second a été ignoré et le premier a été conservé. Les références à ce numéro ne mènent donc nulle part."_s;
    case MeldingSoort::ZodxWaardeOngeldig:
        return co + u"\u00A0: "_s + Citaat(d) + u" a une valeur que le format n'autorise pas\u202F; cet enregistrement a été ignoré."_s;
    case MeldingSoort::ZodxGeslachtGenegeerd:
        if (enkel)
            return d + u" sujet portait un sexe («\u00A0sex\u00A0»)\u202F; Quenvaris ne peut pas l'enregistrer, il n'a donc pas été repris."_s;
        return d + u" sujets portaient un sexe («\u00A0sex\u00A0»)\u202F; Quenvaris ne peut pas l'enregistrer, il n'a donc pas été repris."_s;
    case MeldingSoort::ZodxGeslachtOpNietPersoon:
        return co + u" n'est pas une personne mais porte un sexe («\u00A0sex\u00A0»)\u202F; il a été ignoré."_s;
    case MeldingSoort::ZodxBronNietBewaard:
        // Looks like the sentence for "sex" above but can't share it: "source" is feminine, so it
        // needs "elle" and "reprise" where the other has "il" and "repris". The same holds for the
        // summer time part further down.
        if (enkel)
            return d + u" thème portait une source («\u00A0source\u00A0»)\u202F; Quenvaris ne peut pas l'enregistrer, elle n'a donc pas été reprise."_s;
        return d + u" thèmes portaient une source («\u00A0source\u00A0»)\u202F; Quenvaris ne peut pas l'enregistrer, elle n'a donc pas été reprise."_s;
    case MeldingSoort::ZodxJaarBuitenBereik:
        // The lower limit is year 1, so year 0 and negative years are refused. The export kind for
        // years further on has an upper limit as well, 9999, which is why the two have separate
        // sentences although their labels are the same.
        return co + u" se situe en l'an "_s + d + u"\u202F; Quenvaris ne peut pas enregistrer d'années antérieures à 1, le thème a donc été ignoré."_s;
    case MeldingSoort::ZodxVolgnummerBuitenBereik:
        // The limit printed here is the largest value of a signed 32-bit integer. It is part of
        // the text, so storing sequence numbers in a wider type would mean changing this sentence
        // as well.
        return co + u" a le numéro d'ordre "_s + d + u"\u202F; Quenvaris ne peut pas enregistrer de numéro d'ordre supérieur à 2147483647, le thème a donc été ignoré."_s;
    case MeldingSoort::ZodxMapOuderHersteld:
        return u"Le dossier parent de "_s + co + u" ("_s + d + u") n'existe pas ou ramène au dossier lui-même\u202F; le dossier se trouve désormais au premier niveau."_s;
    case MeldingSoort::ZodxVerwijzingOngeldig:
        return co + u"\u00A0: il manque un champ à un thème lié, ou son numéro n'est pas valide ("_s + d + u")\u202F; cette référence a été ignorée."_s;
    case MeldingSoort::ZodxAyanamsaOnbekend:
        return co + u"\u00A0: l'ayanamsa "_s + Citaat(d) + u" est inconnu\u202F; le thème a été importé et calculé avec lahiri, le réglage par défaut de Quenvaris."_s;
    case MeldingSoort::AafSubrecordOvergeslagen:
        return co + u"\u00A0: le fichier AAF contient un thème dérivé ("_s + d + u"). Les thèmes dérivés de l'AAF ne sont pas encore importés\u202F; ce sous-enregistrement a été ignoré et les données propres de la personne ont été lues sans changement."_s;
    case MeldingSoort::ZodxLosseUurhoekAfgeleideOvergeslagen:
        // Here the count stands in the middle and the pronoun after it changes too, "il a été
        // ignoré" against "ils ont été ignorés", so a whole sentence per count is clearer than
        // several word choices. Both forms end by saying that the horary chart itself was kept.
        if (enkel)
            return co + u" est un thème horaire isolé (sans consultant) et porte "_s + d + u" thème dérivé\u202F; il a été ignoré, car Quenvaris ne peut pas rattacher un thème dérivé à un thème horaire sans personne. Le thème horaire lui-même a été lu."_s;
        return co + u" est un thème horaire isolé (sans consultant) et porte "_s + d + u" thèmes dérivés\u202F; ils ont été ignorés, car Quenvaris ne peut pas rattacher des thèmes dérivés à un thème horaire sans personne. Le thème horaire lui-même a été lu."_s;
    case MeldingSoort::ZodxTijdStandaardOnbekend:
        return co + u"\u00A0: la norme horaire "_s + Citaat(d) + u" («\u00A0time.standard\u00A0») n'est pas reconnue\u202F; elle a été ignorée. Le moment lui-même («\u00A0utc\u00A0») a été utilisé sans changement."_s;
    case MeldingSoort::GemiddeldePlaatselijkeTijd:
        // Four minutes per degree follows from 360 degrees in 24 hours: a longitude of 15 degrees
        // east puts local mean time 60 minutes ahead of UTC. The equation of time is what
        // separates mean from true solar time, and the sentence states that it is left out.
        return o + u" est en temps moyen local (LMT). Le décalage a été calculé à partir de la longitude (quatre minutes par degré)\u202F; l'équation du temps n'est pas appliquée. Veuillez vérifier ce thème."_s;
    case MeldingSoort::ZodxLmtAfwijkendVanPlaats:
        // The text in brackets is announced as file first, place second, so the detail has to hold
        // the two values in that order. The moment stays as it was; it is the displayed local time
        // that can shift.
        return co + u"\u00A0: le temps moyen local du fichier diffère de celui du lieu du thème (fichier ≠ lieu\u00A0: "_s + d + u")\u202F; Quenvaris le calcule lui-même à partir de la longitude. Le moment («\u00A0utc\u00A0») est inchangé, mais l'heure affichée peut différer."_s;
    case MeldingSoort::ZodxDstNietBewaard:
        if (enkel)
            return d + u" thème portait une part d'heure d'été («\u00A0dstOffset\u00A0»)\u202F; Quenvaris ne peut pas l'enregistrer, elle n'a donc pas été reprise."_s;
        return d + u" thèmes portaient une part d'heure d'été («\u00A0dstOffset\u00A0»)\u202F; Quenvaris ne peut pas l'enregistrer, elle n'a donc pas été reprise."_s;
    case MeldingSoort::ZodxTijdStandaardNietBewaard:
        // In this format "lat" stands for true solar time and not for latitude, which is easy to
        // misread next to coordinates. The value is quoted as it appears in the file.
        if (enkel)
            return d + u" thème donnait son heure en temps solaire vrai («\u00A0lat\u00A0»)\u202F; Quenvaris n'enregistre que l'heure du fuseau et le temps moyen local. Le moment («\u00A0utc\u00A0») est inchangé."_s;
        return d + u" thèmes donnaient leur heure en temps solaire vrai («\u00A0lat\u00A0»)\u202F; Quenvaris n'enregistre que l'heure du fuseau et le temps moyen local. Le moment («\u00A0utc\u00A0») est inchangé."_s;
    case MeldingSoort::UurhoekZonderVragensteller:
        return u"Le thème horaire "_s + co + u" n'a pas été importé\u00A0: aucun consultant n'a été choisi."_s;
    case MeldingSoort::UurhoekOvergeslagen:
        return u"Le thème horaire "_s + co + u" a été ignoré, comme vous l'avez choisi."_s;
    case MeldingSoort::VragenstellerNietBeschikbaar:
        return u"Le thème horaire "_s + co + u" n'a pas été importé\u00A0: le consultant choisi n'est pas disponible (cette personne n'a pas été importée elle-même, ou se trouve dans un dossier qui n'est pas déverrouillé)."_s;
    case MeldingSoort::FictieveVragenstellerAangemaakt:
        // The invented birth data are written into the sentence and don't come from the notice.
        // They have to match what is really stored for such a person, so a change there must be
        // repeated here.
        return co + u" a été créé comme consultant de "_s + d + u" "_s + Meervoud(m.Detail, u"thème horaire"_s, u"thèmes horaires"_s) + u", avec des données de naissance fictives (1er janvier 1800, 12:00, Amsterdam). Une note sur le thème l'indique."_s;
    case MeldingSoort::FictieveVragenstellerNietGeexporteerd:
        return co + u" n'était enregistré que comme consultant avec des données de naissance fictives et a été laissé de côté\u00A0: ce format ne connaît pas de thème horaire autonome, et les données fictives ne quittent jamais Quenvaris."_s;
    case MeldingSoort::UurhoekAlAanwezigOvergeslagen:
        return u"Le thème horaire "_s + co + u" se trouve déjà sous "_s + Citaat(d) + u" et n'a pas été écrit à nouveau."_s;
    case MeldingSoort::ZodxLidOnbekend:
        return co + u" contient un membre que le format ne définit pas ("_s + Citaat(d) + u"). L'enregistrement a été lu, le membre n'a pas été conservé."_s;
    case MeldingSoort::ZodxPrecisieAfgerond:
        return co + u"\u00A0: "_s + Citaat(d) + u" avait plus de chiffres que Quenvaris ne peut en enregistrer et a été arrondi."_s;
    case MeldingSoort::TijdOnbekendMomentVervangen:
        return o + u"\u00A0: l'heure fournie ("_s + Citaat(d) + u") n'était pas 12:00 et a été remplacée par 12:00."_s;
    case MeldingSoort::ExportQuickchartBeperkt:
        return u"Quick*Chart n'enregistre que le nom, le moment et le lieu de naissance. Les notes, les dossiers, les thèmes dérivés et les réglages de calcul ne sont pas repris. Un thème horaire est écrit comme thème distinct, avec son libellé comme nom."_s;
    case MeldingSoort::ExportQuickchartTekensVervangen:
        // One count steers three words: "caractère", "entrait" and "a été remplacé" all turn
        // plural together. With "1" the result reads "1 caractère des noms ou des lieux n'entrait
        // pas dans Windows-1252 (...) et a été remplacé".
        return d + u" "_s + Meervoud(m.Detail, u"caractère"_s, u"caractères"_s) + u" des noms ou des lieux "_s + Meervoud(m.Detail, u"n'entrait"_s, u"n'entraient"_s) + u" pas dans Windows-1252, le jeu de caractères de ce format, et "_s + Meervoud(m.Detail, u"a été remplacé"_s, u"ont été remplacés"_s) + u" par un point d'interrogation."_s;
    case MeldingSoort::ExportQuickchartAfgekapt:
        // The widths 23 and 25 are plain text here, so a change to the column layout of the
        // written file doesn't reach this sentence by itself.
        return d + u" "_s + Meervoud(m.Detail, u"champ (nom ou lieu) était trop long"_s, u"champs (nom ou lieu) étaient trop longs"_s) + u" pour les colonnes fixes (23 caractères pour le nom, 25 pour le lieu) et "_s + Meervoud(m.Detail, u"a été tronqué"_s, u"ont été tronqués"_s) + u"."_s;
    case MeldingSoort::ExportQuickchartTijdBijgesteld:
        // The adjustment keeps UTC fixed while the offset is rounded. Take 12:00:00 local with
        // offset 00:19:32, which is 11:40:28 UTC: with the offset rounded to 00:20 the local time
        // has to become 12:00:28. Rounding to the nearest minute shifts an offset by 30 seconds at
        // the most, in line with the limit mentioned.
        return u"Pour "_s + d + u" "_s + Meervoud(m.Detail, u"thème"_s, u"thèmes"_s) + u", le décalage horaire ne tombait pas sur des minutes entières, ou la longitude sur des secondes d'arc entières. L'heure a été ajustée de quelques secondes (30 au plus) pour que le moment UTC reste exactement le même."_s;
    case MeldingSoort::ExportQuickchartTijdOnbekend:
        return co + u" a une heure de naissance inconnue, mais Quick*Chart ne permet pas de marquer une heure comme inconnue. Le fichier contient "_s + d + u", comme si cette heure était connue."_s;
    case MeldingSoort::ExportJaarBuitenBereik:
        return co + u" se situe en l'an "_s + d + u"\u202F; ce format ne connaît que les années 1 à 9999. Ce thème a été ignoré."_s;
    case MeldingSoort::ExportKaartZonderPlaats:
        return co + u" de "_s + d + u" n'a pas de lieu (latitude et longitude) et n'a pas été exporté."_s;
    case MeldingSoort::VragenstellerInMeerdereMappen:
        // The same count is used for folders and for persons, because one person is created per
        // folder. "2" therefore gives "2 dossiers" and "2 personnes", and the two nouns are chosen
        // by separate calls on the same detail.
        return co + u" apparaît comme consultant dans "_s + d + u" "_s + Meervoud(m.Detail, u"dossier"_s, u"dossiers"_s) + u" et a donc été créé sous la forme de "_s + d + u" "_s + Meervoud(m.Detail, u"personne"_s, u"personnes"_s) + u", une par dossier."_s;
    case MeldingSoort::ExportKaartNietSchrijfbaar:
        // Several causes share this sentence: a year outside the range, or a number that is
        // infinite or not a number. The ending covers a consequence that depends on the chart:
        // losing a natal chart means that the person isn't exported either, whereas losing another
        // chart costs that chart alone.
        return co + u" de "_s + d + u" a un moment hors des années 1 à 9999, ou une coordonnée, une altitude ou un autre nombre infini ou qui n'est pas un nombre. Ce format ne peut pas le contenir\u00A0: le thème n'a pas été exporté et, s'il s'agit du thème natal, la personne non plus."_s;
    case MeldingSoort::ExportSurrogaatVervangen:
        return co + u" de "_s + d + u"\u00A0: les réglages de maîtrise enregistrés contiennent un substitut isolé dans un échappement \\u, qu'aucun texte valide ne peut contenir\u202F; il a été exporté sous la forme U+FFFD."_s;
    // AAF records whose Julian day and zone disagree
    case MeldingSoort::AafJuliaanseDagAfwijking:
        // The detail is the offset derived from the two values in the record. If the local time is
        // 14:00 and the Julian day gives 12:30 UTC, the offset that reconciles them is +01:30. The
        // local date and time survive unchanged and the stated zone gives way.
        return co + u"\u00A0: le jour julien du fichier ne correspond pas à l'heure locale dans le fuseau horaire du fichier. La date et l'heure locales ont été conservées, avec le décalage qu'elles donnent avec le jour julien ("_s + d + u")\u202F; le moment est celui du jour julien."_s;
    case MeldingSoort::AafJuliaanseDagStrijdig:
        // The supplement is the value from the Julian day and the detail is the local date and
        // time, so the two fields appear in the opposite order to their place in the notice. When
        // they differ by more than a zone can explain there is no offset to derive, and the moment
        // is kept in UTC instead.
        return co + u"\u00A0: le jour julien du fichier ("_s + a + u") et la date et l'heure locales ("_s + d + u") sont plus éloignés qu'un fuseau horaire ne peut l'expliquer. Le moment du jour julien a été utilisé, en UTC\u202F; veuillez vérifier la date de naissance."_s;
    }
    // Every known kind returns above.
    MeldingRegelsGedeeld::WeigerSoort(m.Soort, u"melding"_s);
}

} // namespace

// The public way to the sentence. The switch sits in the unnamed namespace and is invisible
// outside this file, so its signature can change without touching the header.
QString Regel(const Melding& melding)
{
    return RegelVanSoort(melding);
}

// Gives the label from the kind alone, for callers that have no notice at hand. Because it can't
// see the fields, it returns the general label for a kind even where Naam would choose a more
// specific one.
QString SoortNaam(MeldingSoort soort)
{
    // The check has to come before the lookup: operator[] of std::array doesn't test its index, so
    // a value outside the enum would read beyond the table. The second argument is the word handed
    // along to say what was being checked.
    MeldingRegelsGedeeld::ControleerSoort(soort, u"soort"_s);
    // No length is passed, so the text is read up to its terminating zero, which every literal
    // has. The result is a copy that the caller owns.
    return QString::fromUtf16(soortNamen[static_cast<std::size_t>(soort)]);
}

// Label for a concrete notice. It differs from SoortNaam in one respect: a person with surplus
// natal charts shares its kind with the empty leftover record, and the table label for that kind
// would describe the wrong thing.
QString Naam(const Melding& melding)
{
    // SoortNaam checks again, but the special case below can return before getting there. Checking
    // here first covers both paths and passes the word for a notice instead of the one for a bare
    // kind.
    MeldingRegelsGedeeld::ControleerSoort(melding.Soort, u"melding"_s);
    // This test has to agree with the one on Onderwerp in the first case of RegelVanSoort. If they
    // drifted apart, a notice could carry the label for an extra natal chart above the sentence
    // about an empty record.
    if (MeldingRegelsGedeeld::IsExtraRadix(melding))
        return u"thème natal supplémentaire ignoré"_s;
    return SoortNaam(melding.Soort);
}

} // namespace Kern::MeldingRegelsFr
