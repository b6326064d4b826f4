#pragma once

#include "basis/JsonTokenizer.h"

#include <QString>

#include <optional>
#include <vector>

namespace Kern {

// One member of a ZODX file's root object, as the header scan met it.
struct WortelLid {
    // The name, unescaped.
    QString Naam;
    // Only for "format", "version", "generator" and "generatedAt" with a scalar
    // value: a string as its JSON literal (quoted and escaped), anything else
    // as the token's raw text.
    std::optional<QString> Waarde;
    // The kind of the value's first token.
    JsonTokenSoort TokenSoort = JsonTokenSoort::Null;

    bool operator==(const WortelLid&) const = default;
};

// What the header scan learns of a ZODX file without storing any record.
struct ZodxKop {
    // The root object's members in document order.
    std::vector<WortelLid> WortelLeden;
    // Offsets in the file of the "[" of the root arrays "folders" and
    // "subjects" (a byte-order mark counted); -1 when there is none.
    qint64 MappenBegin = -1;
    qint64 SubjectsBegin = -1;
    // The largest folder or subject record, and the largest single name,
    // string or number token anywhere, in bytes; 0 when there is none.
    qint64 GrootsteOmvang = 0;
    // Elements of the two arrays, objects or not.
    int AantalMappen = 0;
    int AantalSubjects = 0;
    // Escapes of lone surrogates rewritten to \uFFFD.
    int Vervangingen = 0;
    bool HadBom = false;
    bool WortelIsObject = false;
    // An id, parent id, folder id, sequence or parent reference holds an
    // integer outside 32 bits that a substitute number can stand for.
    bool HeeftGroteGetallen = false;
};

} // namespace Kern
